#pragma once
// Fetches a picture once and keeps it in the data folder under the last part of its file
// name, re-encoded: as PNG when the name says "png", as JPEG otherwise. The file is written
// atomically, so an interrupted run leaves the old file or none, never half of one.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/HttpClient.h"
#include "engine/resources/ImageCodec.h"
#include "yamble/promo/DownloadResponse.h"

namespace Engine {
class DataFolder;
class Log;
}  // namespace Engine

namespace Yamble::Promo {

using TexturePtr = std::shared_ptr<const Engine::Texture>;

class ImageDownloader {
  public:
    ImageDownloader(Engine::HttpClient& http, const Engine::HttpLimits& limits,
                    Engine::DataFolder& data, Engine::Log& log)
        : m_http(http), m_limits(limits), m_data(data), m_log(log) {}

    bool Downloading = false;

    // The part of `filename` after its last "/"; empty when that is no safe file name
    // (empty, control characters, "." or "..").
    static std::string LocalName(const std::string& filename);

    // `exist` instead of a request when the file is there; `result` once a request ends.
    Engine::Routine Download(std::string url, std::string filename,
                             std::function<void(DownloadResponse<TexturePtr>)> result,
                             std::function<void()> exist);

  private:
    bool Store(const std::string& filename, const std::string& path, const Engine::Texture& t,
               Engine::HttpResponse& request);

    Engine::HttpClient& m_http;
    Engine::HttpLimits m_limits;
    Engine::DataFolder& m_data;
    Engine::Log& m_log;
};

}  // namespace Yamble::Promo
