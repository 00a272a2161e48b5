// The HTTP client against a real server on the loopback address: bodies, redirects, and every
// way a server or a network can go wrong, each ending the request with a reason in bounded time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoopbackServer.h"
#include "TestPictures.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpClient.h"
#include "engine/resources/ImageCodec.h"

namespace {

using Engine::HttpFailure;
using Engine::HttpResponse;
using TestSupport::LoopbackServer;
using TestSupport::PollUntil;
using namespace std::chrono_literals;

using TestSupport::Png;

// Runs requests as coroutines against a loopback server and checks the response each one ends
// with. The fixture registers one route per behaviour; Get starts a Fetch routine and polls the
// client until the optional is filled. Two tests skip Get, because they need a request still
// pending when the routine or the client is destroyed. The optional must outlive the routine,
// which writes to it by reference after the await, while the url is taken by value so that the
// coroutine keeps its own copy.
Engine::Routine Fetch(Engine::HttpClient& client, std::string url, Engine::HttpLimits limits,
                      std::optional<HttpResponse>& out) {
    out = co_await client.Get(std::move(url), limits);
}

struct HttpClientTest : ::testing::Test {
    HttpClientTest() {
        log.SetEcho(false);
        limits.connectTimeoutMs = 2000;
        // Together with the one-second window this catches /trickle, which sends one byte every
        // 200 ms, about 5 bytes per second.
        limits.lowSpeedBytesPerSecond = 100;
        limits.lowSpeedTimeSeconds = 1;
        // Longer than the 5 s bound in FaultsEndWithAReason, so a fault that only this limit ends
        // fails that test.
        limits.totalTimeoutMs = 8000;
        // 1048576 bytes; /big sends exactly one byte more.
        limits.maxBodyBytes = 1 << 20;
        auto& s = server.server;
        s.Get("/text", [](auto&, auto& res) { res.set_content("hello", "text/plain"); });
        s.Get("/pic", [](auto&, auto& res) { res.set_content(Png(3, 2), "image/png"); });
        s.Get("/missing", [](auto&, auto& res) { res.status = 404; });
        s.Get("/big", [](auto&, auto& res) {
            res.set_content(std::string((1 << 20) + 1, 'x'), "text/plain");
        });
        // Chunked replies declare no total length, so the client has to count what arrives.
        // Sixteen blocks of 65536 bytes fill the limit exactly and the seventeenth breaks it.
        s.Get("/big-chunked", [](auto&, auto& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t, auto& sink) {
                const std::string block(64 << 10, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        s.Get("/cut", [](auto&, auto& res) {
            res.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, auto& sink) {
                sink.write("0123456789", 10);
                return false;  // the connection closes 90 bytes short
            });
        });
        // The handler sends nothing while it is held, so no status arrives and the case expects 0.
        s.Get("/silent", [this](auto&, auto&) { server.Held(10s); });
        s.Get("/trickle", [this](auto&, auto& res) {
            res.set_chunked_content_provider("text/plain", [this](std::size_t, auto& sink) {
                if (!server.Held(200ms)) return false;
                return sink.write("x", 1);
            });
        });
        s.Get("/to-file", [](auto&, auto& res) { res.set_redirect("file:///etc/passwd"); });
        s.Get("/loop", [](auto&, auto& res) { res.set_redirect("/loop"); });
        s.Get("/to-text", [](auto&, auto& res) { res.set_redirect("/text"); });
    }

    // Drives one request to its end. If polling gives up, the default response is returned, so the
    // caller's checks still run without reading an empty optional.
    HttpResponse Get(const std::string& url) {
        std::optional<HttpResponse> out;
        Engine::Routine r = Fetch(client, url, limits, out);
        r.Start();
        EXPECT_TRUE(PollUntil(client, [&] { return out.has_value(); })) << url;
        EXPECT_EQ(client.InFlight(), 0u);
        return out.value_or(HttpResponse{});
    }

    LoopbackServer server;
    Engine::Log log;
    // Declared after log, which it is constructed with, and so destroyed before log and server.
    Engine::HttpClient client{log};
    Engine::HttpLimits limits;
};

TEST_F(HttpClientTest, BodiesAndRedirects) {
    const HttpResponse text = Get(server.Url("/text"));
    EXPECT_EQ(text.failure, HttpFailure::None);
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "hello");
    EXPECT_TRUE(text.error.empty());

    const HttpResponse pic = Get(server.Url("/pic"));
    EXPECT_EQ(pic.failure, HttpFailure::None) << pic.error;
    EXPECT_EQ(pic.body, Png(3, 2));

    // The status is that of the last response, not the 302 that led to it.
    const HttpResponse followed = Get(server.Url("/to-text"));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "hello");
}

TEST_F(HttpClientTest, FaultsEndWithAReason) {
    const struct {
        const char* path;
        HttpFailure failure;
        // The last status received before the end: 302 where a redirect is not followed any
        // further.
        long status;
        // A fragment looked for in the error text; "edirects" leaves off the first letter so that
        // either case matches.
        const char* reason;
    } cases[] = {
        {"/missing", HttpFailure::None, 404, ""},
        {"/big", HttpFailure::DataProcessing, 200, "body larger than"},
        {"/big-chunked", HttpFailure::DataProcessing, 200, "body larger than"},
        {"/cut", HttpFailure::Protocol, 200, ""},
        {"/silent", HttpFailure::Connection, 0, "too slow"},
        {"/trickle", HttpFailure::Connection, 200, "too slow"},
        {"/to-file", HttpFailure::Protocol, 302, "file"},
        {"/loop", HttpFailure::Protocol, 302, "edirects"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse r = Get(server.Url(c.path));
        EXPECT_EQ(r.failure, c.failure) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.path << ": " << r.error;
        // An error text must be present exactly when there is a failure, so a 404 that was served
        // properly has none.
        EXPECT_EQ(r.failure == HttpFailure::None, r.error.empty()) << c.path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << c.path;
    }
}

TEST_F(HttpClientTest, RefusesWhatIsNotAWebAddress) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", ""}) {
        // A refused address must still complete the routine, or Get would report that no response
        // came.
        const HttpResponse r = Get(url);
        EXPECT_NE(r.failure, HttpFailure::None) << url;
        EXPECT_FALSE(r.error.empty()) << url;
    }
    EXPECT_EQ(server.requests, 0);
}

TEST_F(HttpClientTest, RefusedConnection) {
    std::string url;
    {
        // Lends a port that was in use a moment ago: the server is gone at the closing brace, the
        // url stays.
        LoopbackServer gone;
        url = gone.Url("/text");
    }
    const HttpResponse r = Get(url);
    EXPECT_EQ(r.failure, HttpFailure::Connection);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, DroppingTheRoutineCancelsItsRequest) {
    std::optional<HttpResponse> out;
    {
        Engine::Routine r = Fetch(client, server.Url("/silent"), limits, out);
        r.Start();
        // Waits until the server has counted the request, so that the cancel hits one already
        // under way.
        EXPECT_TRUE(PollUntil(client, [&] { return server.requests == 1; }));
        EXPECT_EQ(client.InFlight(), 1u);
    }
    // Destroying the routine has to remove the request at once, before another Poll.
    EXPECT_EQ(client.InFlight(), 0u);
    // A further Poll must not resume the destroyed coroutine or fill out.
    client.Poll();
    EXPECT_FALSE(out.has_value());
}

TEST_F(HttpClientTest, NamesResolveWithoutBlockingTheFrame) {
    EXPECT_TRUE(Engine::HttpClient::ResolvesInBackground());
    const HttpResponse r = Get("http://localhost:" + std::to_string(server.port) + "/text");
    EXPECT_EQ(r.body, "hello") << r.error;
}

TEST_F(HttpClientTest, TheClientGoingFirstLeavesTheRoutineWaiting) {
    std::optional<HttpResponse> out;
    // On the heap so that it can be destroyed while the routine is still suspended on it.
    auto early = std::make_unique<Engine::HttpClient>(log);
    Engine::Routine r = Fetch(*early, server.Url("/silent"), limits, out);
    r.Start();
    early.reset();
    EXPECT_FALSE(out.has_value());
    EXPECT_FALSE(r.Done());
}

}  // namespace
