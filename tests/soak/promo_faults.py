#!/usr/bin/env python3
"""promo_faults.py MODE SITE [--port-file FILE] [--max-requests N] [--max-seconds S]

A promotion server that misbehaves, for the soak. It serves the sample site (SITE,
tools/promo-server/site, its catalogue's BASE_URL placeholder filled in with the served address)
on a free port of 127.0.0.1 and writes its base URL to --port-file (or stdout). MODE:
  up        answers every request (the sample server, for comparison)
  down      accepts nothing: the port is taken and closed again, so connections are refused
  slow      every answer trickles out a byte at a time, then stops (below the client's
            low-speed limit, so each request is given up)
  flapping  up for 3 requests, then refuses (resets) the next 2, and so on
  garbage   200 with bytes that are neither JSON nor a picture
The server ends by itself after --max-requests requests or --max-seconds seconds, whichever
comes first, so a soak that dies leaves nothing running.
"""
import argparse
import http.server
import os
import pathlib
import socket
import struct
import sys
import threading
import time

UP, DOWN = 3, 2  # flapping: requests answered, then requests refused


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        server = self.server
        with server.lock:
            server.count += 1
            n = server.count
        if server.mode == "flapping" and (n - 1) % (UP + DOWN) >= UP:
            # A reset, as a server that went away mid-connection gives.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                       struct.pack("ii", 1, 0))
            self.close_connection = True
            return
        if server.mode == "garbage":
            self.send_bytes(bytes(range(256)) * 8)
            return
        if server.mode == "slow":
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            deadline = time.monotonic() + server.slow_seconds
            while time.monotonic() < deadline and not server.stopping.is_set():
                try:
                    self.wfile.write(b" ")
                    self.wfile.flush()
                except OSError:
                    return
                time.sleep(1.0)
            return
        if self.path.endswith("/cp.json"):
            self.send_bytes(server.catalogue)
            return
        super().do_GET()

    def send_bytes(self, body):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def serve(a, url_out):
    handler = lambda *args, **kw: Handler(*args, directory=a.site, **kw)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    server.mode, server.count, server.lock = a.mode, 0, threading.Lock()
    server.stopping, server.slow_seconds = threading.Event(), a.slow_seconds
    server.timeout = 0.2
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    catalogue = pathlib.Path(a.site, "dunkora", "cp.json").read_text()
    server.catalogue = catalogue.replace("BASE_URL/", url).encode()
    url_out(url)
    deadline = time.monotonic() + a.max_seconds
    while time.monotonic() < deadline and server.count < a.max_requests:
        server.handle_request()
    server.stopping.set()
    server.server_close()


def down(a, url_out):
    # A port that was free a moment ago and is closed now: every connection is refused.
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    url_out(f"http://127.0.0.1:{port}/")
    time.sleep(min(a.max_seconds, 1))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("mode", choices=["up", "down", "slow", "flapping", "garbage"])
    ap.add_argument("site")
    ap.add_argument("--port-file")
    ap.add_argument("--max-requests", type=int, default=2000)
    ap.add_argument("--max-seconds", type=float, default=1800)
    ap.add_argument("--slow-seconds", type=float, default=30)
    a = ap.parse_args()
    if not pathlib.Path(a.site, "dunkora", "cp.json").is_file():
        ap.error(f"{a.site} holds no dunkora/cp.json")

    def url_out(url):
        if a.port_file:
            tmp = a.port_file + ".tmp"
            pathlib.Path(tmp).write_text(url + "\n")
            os.replace(tmp, a.port_file)
        else:
            print(url, flush=True)

    (down if a.mode == "down" else serve)(a, url_out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
