#pragma once
// Fetches a JSON document and reads it into a new T (members by exact name; others ignored;
// missing ones keep their defaults). A body that is not JSON, or not of T's shape, is an
// error response like a failed request, and is logged. The body is parsed on the worker.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpClient.h"
#include "yamble/promo/DownloadResponse.h"
#include "yamble/serialization/JsonRecord.h"

namespace Yamble::Promo {

template <class T>
class JsonDownloader {
  public:
    JsonDownloader(Engine::HttpClient& http, const Engine::HttpLimits& limits,
                   Engine::BackgroundWork& work, Engine::Log& log)
        : m_http(http), m_limits(limits), m_work(work), m_log(log) {}

    bool Downloading = false;

    // The downloader outlives the routine (both belong to the same owner).
    Engine::Routine Download(std::string url, std::function<void(DownloadResponse<T>)> result) {
        const DownloadingFlag downloading(Downloading);
        Engine::HttpResponse request = co_await m_http.Get(url, m_limits);
        T data{};
        if (!WebRequestExt::HasErrors(request, true)) {
            std::string problem;
            co_await m_work.Run([&] { problem = Parse(request.body, data); });
            if (!problem.empty()) Fail(url, request, problem, data);
        }
        Downloading = false;
        if (result) result(DownloadResponse<T>(std::move(data), request));
    }

  private:
    // On the worker: touches only the body and the record. Empty when it was read.
    static std::string Parse(const std::string& body, T& data) {
        const auto doc = Serialization::Document::parse(body, nullptr, false);
        std::string problem;
        if (doc.is_discarded())
            problem = "not valid JSON";
        else if (!Serialization::FromJson(doc, data, problem) && problem.empty())
            problem = "not a document of the expected shape";
        return problem;
    }
    void Fail(const std::string& url, Engine::HttpResponse& request, const std::string& problem,
              T& data) {
        data = T{};
        request.failure = Engine::HttpFailure::DataProcessing;
        request.error = problem;
        m_log.Warning("download: " + url + ": " + problem);
    }

    Engine::HttpClient& m_http;
    Engine::HttpLimits m_limits;
    Engine::BackgroundWork& m_work;
    Engine::Log& m_log;
};

}  // namespace Yamble::Promo
