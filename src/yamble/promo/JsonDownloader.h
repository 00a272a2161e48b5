#pragma once
// Fetches a JSON document and reads it into a new T (members by exact name; others ignored;
// missing ones keep their defaults). A body that is not JSON, or not of T's shape, is an
// error response like a failed request, and is logged.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpClient.h"
#include "yamble/promo/DownloadResponse.h"
#include "yamble/serialization/JsonRecord.h"

namespace Yamble::Promo {

template <class T>
class JsonDownloader {
  public:
    JsonDownloader(Engine::HttpClient& http, const Engine::HttpLimits& limits, Engine::Log& log)
        : m_http(http), m_limits(limits), m_log(log) {}

    bool Downloading = false;

    // The downloader outlives the routine (both belong to the same owner).
    Engine::Routine Download(std::string url, std::function<void(DownloadResponse<T>)> result) {
        Downloading = true;
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } clear{Downloading};
        Engine::HttpResponse request = co_await m_http.Get(url, m_limits);
        T data{};
        if (!WebRequestExt::HasErrors(request, true) && !Read(url, request, data)) data = T{};
        Downloading = false;
        if (result) result(DownloadResponse<T>(std::move(data), request));
    }

  private:
    bool Read(const std::string& url, Engine::HttpResponse& request, T& data) {
        const auto doc = Serialization::Document::parse(request.body, nullptr, false);
        std::string problem;
        if (doc.is_discarded())
            problem = "not valid JSON";
        else if (!Serialization::FromJson(doc, data, problem) && problem.empty())
            problem = "not a document of the expected shape";
        if (problem.empty()) return true;
        request.failure = Engine::HttpFailure::DataProcessing;
        request.error = problem;
        m_log.Warning("download: " + url + ": " + problem);
        return false;
    }

    Engine::HttpClient& m_http;
    Engine::HttpLimits m_limits;
    Engine::Log& m_log;
};

}  // namespace Yamble::Promo
