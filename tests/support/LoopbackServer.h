#pragma once
// A real HTTP server on 127.0.0.1 and a free port, for the tests of what downloads. Handlers
// that keep a request waiting (a server that never answers, a slow trickle) hold it only
// until the test ends (`Held`), so the server always stops.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/HttpClient.h"

namespace TestSupport {

class LoopbackServer {
  public:
    LoopbackServer() {
        server.set_tcp_nodelay(true);  // no waiting for acknowledgements between small writes
        server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        released = true;
        server.stop();
        thread.join();
    }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }
    // A handler waits here; true while the test still runs, for at most `limit`.
    bool Held(std::chrono::milliseconds limit) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!released && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !released;
    }

    httplib::Server server;
    int port = 0;
    std::atomic<int> requests{0};
    std::atomic<bool> released{false};

  private:
    std::thread thread;
};

// Polls like the frame loop until `done` holds, for at most `seconds`; false on time-out.
template <class Done>
bool PollUntil(Engine::HttpClient& client, Done done, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int frame = 0; frame < 1000000 && !done(); ++frame) {
        if (std::chrono::steady_clock::now() > until) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace TestSupport
