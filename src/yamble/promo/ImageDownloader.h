#pragma once
// Fetches a picture once and keeps it in the data folder under the last part of its file
// name, re-encoded: as PNG when the name says "png", as JPEG otherwise. Decoding and encoding
// run on a worker, so no frame waits for them. The file is written atomically (without a
// sync: a cache file that a crash left damaged does not decode and is fetched again).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BackgroundWork.h"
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
    // `work` decodes and encodes; the owner polls it every frame.
    ImageDownloader(Engine::HttpClient& http, const Engine::HttpLimits& limits,
                    Engine::BackgroundWork& work, Engine::DataFolder& data, Engine::Log& log)
        : m_http(http), m_limits(limits), m_work(work), m_data(data), m_log(log) {}

    bool Downloading = false;

    // The part of `filename` after its last "/"; empty when that is no safe file name
    // (empty, control characters, "." or a name holding "..").
    static std::string LocalName(const std::string& filename);

    // `exist` instead of a request when the file is there; `result` once a request ends.
    Engine::Routine Download(std::string url, std::string filename,
                             std::function<void(DownloadResponse<TexturePtr>)> result,
                             std::function<void()> exist);

  private:
    // On the worker: the body decoded (within the codec's limits) and encoded again.
    static std::string Convert(const std::string& body, bool png, Engine::Texture& texture,
                               std::vector<unsigned char>& bytes);

    Engine::HttpClient& m_http;
    Engine::HttpLimits m_limits;
    Engine::BackgroundWork& m_work;
    Engine::DataFolder& m_data;
    Engine::Log& m_log;
};

}  // namespace Yamble::Promo
