/*
 * Runs GET requests for coroutines. `Get` prepares a curl handle but sends nothing; awaiting the
 * result calls `Begin`, which adds it to the multi handle, and `Poll` later drives it, lets
 * `Finish` fill in the response and resumes the waiter. The awaiter owns the transfer while the
 * client keeps bare pointers in two lists, so whichever goes first must cut the tie: `Cancel`
 * takes the transfer off the lists, and a closing client clears `client`. The lists have no lock,
 * so all of this belongs on one thread.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

struct HttpTransfer {
    HttpClient* client = nullptr;  // none once the client has gone or the request ended
    CURL* easy = nullptr;
    HttpLimits limits;
    HttpResponse response;
    std::coroutine_handle<> waiter;
    char errorText[CURL_ERROR_SIZE] = {};
    bool overLimit = false;
};

void HttpTransferDeleter::operator()(HttpTransfer* transfer) const {
    // The easy handle goes first, because it still points into the transfer, at its error buffer
    // among others.
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    delete transfer;
}

namespace {

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransfer*>(user);
    const std::size_t bytes = size * count;
    // Counted as the bytes arrive, since a server need not announce the size. With a limit of
    // 4194304 and 4190000 bytes held, a chunk of 4304 still fits and one of 4305 ends the
    // transfer.
    if (transfer.response.body.size() + bytes > transfer.limits.maxBodyBytes) {
        transfer.overLimit = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

HttpFailure Classify(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpFailure::Connection;
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpFailure::DataProcessing;
        default:
            return HttpFailure::Protocol;
    }
}

void Configure(HttpTransfer& t, const std::string& url) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for its time-outs, which does not go well with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, t.limits.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t.limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, t.limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, t.limits.lowSpeedTimeSeconds);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t.limits.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    // Lets `Poll` get from a finished easy handle back to its transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
}

void Fail(HttpResponse& response, HttpFailure failure, std::string error) {
    response.failure = failure;
    response.error = std::move(error);
}

}  // namespace

HttpGet::~HttpGet() {
    // A moved-from awaiter has no transfer, and a finished or detached one has no client to tell.
    if (m_transfer && m_transfer->client) m_transfer->client->Cancel(*m_transfer);
}

bool HttpGet::await_suspend(std::coroutine_handle<> waiter) {
    if (m_transfer->client && m_transfer->client->Begin(*m_transfer, waiter)) return true;
    // `Begin` gives its own reason when it refuses; without one, the client was already gone.
    if (m_transfer->response.failure == HttpFailure::None)
        Fail(m_transfer->response, HttpFailure::Connection, "the HTTP client has closed");
    return false;
}

HttpResponse HttpGet::await_resume() {
    return std::move(m_transfer->response);
}

HttpClient::HttpClient(Log& log) : m_log(log) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    if (!m_multi) m_log.Error("HTTP: the client could not be set up; nothing will download");
    if (!ResolvesInBackground())
        m_log.Warning("HTTP: this curl resolves names on the frame thread; frames may stall");
    m_running.reserve(16);
    m_finished.reserve(16);
}

HttpClient::~HttpClient() {
    // The transfers belong to their awaiters, so they are only detached here. Their routines are
    // not resumed, and the awaiters' destructors then find no client to call.
    for (HttpTransfer* t : m_running) {
        curl_multi_remove_handle(m_multi, t->easy);
        t->client = nullptr;
    }
    for (HttpTransfer* t : m_finished) t->client = nullptr;
    if (m_multi) curl_multi_cleanup(m_multi);
}

bool HttpClient::ResolvesInBackground() {
    return (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS) != 0;
}

HttpGet HttpClient::Get(std::string url, const HttpLimits& limits) {
    std::unique_ptr<HttpTransfer, HttpTransferDeleter> t(new HttpTransfer);
    t->client = this;
    t->limits = limits;
    // Without a multi handle there is no easy handle either, so `Begin` refuses before it could
    // pass curl a null one.
    t->easy = m_multi ? curl_easy_init() : nullptr;
    if (t->easy) Configure(*t, url);  // curl copies the URL
    return HttpGet(std::move(t));
}

bool HttpClient::Begin(HttpTransfer& t, std::coroutine_handle<> waiter) {
    if (!t.easy || curl_multi_add_handle(m_multi, t.easy) != CURLM_OK) {
        Fail(t.response, HttpFailure::Connection, "the request could not be sent");
        t.client = nullptr;
        return false;
    }
    t.waiter = waiter;
    m_running.push_back(&t);
    return true;
}

// Also covers a finished request whose routine has not been resumed yet: left in `m_finished`, it
// would make `Poll` resume a routine that is gone.
void HttpClient::Cancel(HttpTransfer& t) {
    auto running = std::find(m_running.begin(), m_running.end(), &t);
    if (running != m_running.end()) {
        curl_multi_remove_handle(m_multi, t.easy);
        m_running.erase(running);
    }
    std::erase(m_finished, &t);
    t.client = nullptr;
}

void HttpClient::Poll() {
    if (m_running.empty()) return;
    int active = 0;
    curl_multi_perform(m_multi, &active);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied now, because `Finish` removes the handle and the message does not outlive that.
        const CURLcode code = message->data.result;
        HttpTransfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) Finish(*t, code);
    }
    // A resumed routine may end or start other requests, so take one at a time.
    while (!m_finished.empty()) {
        HttpTransfer* t = m_finished.front();
        // Off the list and detached before the resume, which may destroy the awaiter and the
        // transfer with it; `t` must not be touched afterwards. A request the routine starts goes
        // to `m_running` and moves on at the next poll.
        m_finished.erase(m_finished.begin());
        t->client = nullptr;
        std::exchange(t->waiter, {}).resume();
    }
}

void HttpClient::Finish(HttpTransfer& t, int curlCode) {
    curl_multi_remove_handle(m_multi, t.easy);
    std::erase(m_running, &t);
    HttpResponse& r = t.response;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    const auto code = static_cast<CURLcode>(curlCode);
    // The refusal in `OnBody` reaches here as a plain write error, so the flag is checked first to
    // name the limit. An answer such as 404 comes with CURLE_OK and is no failure: the caller must
    // look at `status`.
    if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        Fail(r, HttpFailure::DataProcessing,
             "body larger than " + std::to_string(t.limits.maxBodyBytes) + " bytes");
    } else if (code != CURLE_OK) {
        Fail(r, Classify(code), t.errorText[0] ? t.errorText : curl_easy_strerror(code));
    }
    if (r.failure != HttpFailure::None) r.body.clear();
    m_finished.push_back(&t);
}

}  // namespace Engine
