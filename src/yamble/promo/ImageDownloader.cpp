#include "yamble/promo/ImageDownloader.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "yamble/utils/Print.h"

namespace Yamble::Promo {

std::string ImageDownloader::LocalName(const std::string& filename) {
    const auto slash = filename.find_last_of('/');
    std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\';
    });
    if (name.empty() || control || name == "." || name == "..") return {};
    return name;
}

Engine::Routine ImageDownloader::Download(std::string url, std::string filename,
                                          std::function<void(DownloadResponse<TexturePtr>)> result,
                                          std::function<void()> exist) {
    const std::string name = LocalName(filename);
    const std::string path = name.empty() ? std::string() : m_data.PathOf(name);
    if (path.empty()) {
        m_log.Warning("download: " + url + ": refused the cache name \"" + filename + "\"");
        Engine::HttpResponse refused;
        refused.failure = Engine::HttpFailure::DataProcessing;
        refused.error = "refused cache name";
        if (result) result(DownloadResponse<TexturePtr>(nullptr, refused));
        co_return;
    }
    if (m_data.Exists(path)) {
        if (exist) exist();
        co_return;
    }
    Downloading = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{Downloading};
    Engine::HttpResponse request = co_await m_http.Get(url, m_limits, Engine::HttpBody::Picture);
    TexturePtr texture;
    if (WebRequestExt::HasErrors(request, true)) {
        Core::Print::Log("yellow", "download error: " + request.error + ", url " + url);
        m_log.Warning("download error: " + request.error + ", url " + url);
    } else if (Store(filename, path, request.picture, request)) {
        texture = std::make_shared<const Engine::Texture>(std::move(request.picture));
    }
    Downloading = false;
    if (result) result(DownloadResponse<TexturePtr>(std::move(texture), request));
}

bool ImageDownloader::Store(const std::string& filename, const std::string& path,
                            const Engine::Texture& t, Engine::HttpResponse& request) {
    std::vector<unsigned char> bytes;
    std::string why;
    const bool png = filename.find("png") != std::string::npos;
    bool ok = png ? Engine::EncodePng(t, bytes, why) : Engine::EncodeJpeg(t, bytes, why);
    if (ok &&
        !m_data.WriteAtomic(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        ok = false;
        why = "cannot write " + path;
    }
    if (ok) return true;
    request.failure = Engine::HttpFailure::DataProcessing;
    request.error = why;
    m_log.Warning("download: " + path + ": " + why);
    return false;
}

}  // namespace Yamble::Promo
