#pragma once
// HTTP GET on libcurl's multi interface. Nothing here blocks: `Poll`, once per frame, moves
// every request on as far as the sockets allow (names resolve on curl's resolver thread) and
// resumes the routines whose requests have finished. Every response is outside input, so
// each request has time-outs, a body limit, a small redirect limit and only http and https,
// also where a redirect points.
#include <coroutine>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Log;

struct HttpLimits {
    long connectTimeoutMs = 10000;
    // A transfer slower than this many bytes a second for this long is given up.
    long lowSpeedBytesPerSecond = 256;
    long lowSpeedTimeSeconds = 15;
    long totalTimeoutMs = 120000;
    std::size_t maxBodyBytes = 4u << 20;
    long maxRedirects = 3;
};

enum class HttpFailure { None, Connection, Protocol, DataProcessing };

struct HttpResponse {
    long status = 0;  // 0 when no answer came
    HttpFailure failure = HttpFailure::None;
    std::string error;  // the client's reason; empty without a failure
    std::string body;
};

struct HttpTransfer;
struct HttpTransferDeleter {
    void operator()(HttpTransfer* transfer) const;
};

class HttpClient;

// `co_await client.Get(...)` sends the request and yields its response. Dropping the awaiter
// (with the routine that waits on it) cancels the request.
class HttpGet {
  public:
    HttpGet(HttpGet&&) = default;
    HttpGet& operator=(HttpGet&&) = delete;
    ~HttpGet();

    bool await_ready() const noexcept { return false; }
    // False (go on at once) when the request could not even be sent.
    bool await_suspend(std::coroutine_handle<> waiter);
    HttpResponse await_resume();

  private:
    friend class HttpClient;
    explicit HttpGet(std::unique_ptr<HttpTransfer, HttpTransferDeleter> transfer)
        : m_transfer(std::move(transfer)) {}

    std::unique_ptr<HttpTransfer, HttpTransferDeleter> m_transfer;
};

class HttpClient {
  public:
    explicit HttpClient(Log& log);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpGet Get(std::string url, const HttpLimits& limits);
    // Once per frame: moves the requests on and resumes the routines of finished ones.
    void Poll();
    std::size_t InFlight() const { return m_running.size(); }
    // Whether this curl resolves names off the frame thread (it is logged at set-up if not).
    static bool ResolvesInBackground();

  private:
    friend class HttpGet;
    bool Begin(HttpTransfer& transfer, std::coroutine_handle<> waiter);
    void Cancel(HttpTransfer& transfer);
    void Finish(HttpTransfer& transfer, int curlCode);

    Log& m_log;
    void* m_multi = nullptr;
    std::vector<HttpTransfer*> m_running;
    std::vector<HttpTransfer*> m_finished;  // waiting to be resumed in this poll
};

}  // namespace Engine
