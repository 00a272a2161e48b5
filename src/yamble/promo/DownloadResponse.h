#pragma once
// The outcome of one finished request, and the one test of whether it failed.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/platform/HttpClient.h"

namespace Yamble::Promo {

struct WebRequestExt {
    // A failed connection, protocol or reading of the body; with `checkStatusCode`, also any
    // status but 200 (a 204 or 304 carries nothing to show).
    static bool HasErrors(const Engine::HttpResponse& request, bool checkStatusCode) {
        if (checkStatusCode && request.status != 200) return true;
        return request.failure != Engine::HttpFailure::None;
    }
};

// Sets a downloader's `Downloading` for as long as its routine runs, also when the routine is
// dropped half-way.
class DownloadingFlag {
  public:
    explicit DownloadingFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~DownloadingFlag() { m_flag = false; }
    DownloadingFlag(const DownloadingFlag&) = delete;
    DownloadingFlag& operator=(const DownloadingFlag&) = delete;

  private:
    bool& m_flag;
};

template <class T>
struct DownloadResponse {
    DownloadResponse(T data, const Engine::HttpResponse& request)
        : Data(std::move(data)),
          Error(request.error),
          ResponseCode(request.status),
          IsError(WebRequestExt::HasErrors(request, true)) {}

    T Data{};
    std::string Error;
    std::int64_t ResponseCode = 0;
    bool IsError = false;
};

}  // namespace Yamble::Promo
