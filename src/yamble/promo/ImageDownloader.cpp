/*
 * Turns a picture URL into a cached file and a texture. Download settles the cache name and looks
 * for the file before it makes a request. A good reply then passes through Convert and the file
 * write on the worker, and the routine resumes to report the outcome. Failures in these steps are
 * stored in the request itself, so a bad picture or a failed write reaches the callback in the
 * same form as a failed connection.
 */
#include "yamble/promo/ImageDownloader.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "yamble/utils/Print.h"

namespace Yamble::Promo {

// Takes "promo/a/icon.png" to "icon.png"; "promo/" leaves nothing after the slash and so gives the
// empty, refused name.
std::string ImageDownloader::LocalName(const std::string& filename) {
    const auto slash = filename.find_last_of('/');
    std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // Without the cast, a platform with signed char would see UTF-8 bytes from 0x80 up as
        // negative and refuse them as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\';
    });
    // The data folder refuses any name holding "..", so such a name is no cache name either.
    if (name.empty() || control || name == "." || name.find("..") != std::string::npos) return {};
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
    // Only presence is tested here, and `exist` receives no texture: the caller loads the file
    // itself and finds out then whether it decodes.
    if (m_data.Exists(path)) {
        if (exist) exist();
        co_return;
    }
    const DownloadingFlag downloading(Downloading);
    Engine::HttpResponse request = co_await m_http.Get(url, m_limits);
    TexturePtr texture;
    if (!WebRequestExt::HasErrors(request, true)) {
        Engine::Texture decoded;
        std::string why;
        Engine::DataFolder::Written written;
        const bool png = filename.find("png") != std::string::npos;
        // Decoded, encoded and written on the worker: the frame only reports the outcome.
        co_await m_work.Run([&] {
            std::vector<unsigned char> bytes;
            why = Convert(request.body, png, decoded, bytes);
            const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            if (why.empty()) written = Engine::DataFolder::Write(path, file, false);
        });
        // Report needs a write that took place, so a failed Convert skips it and keeps its own
        // reason.
        if (why.empty() && !m_data.Report(path, written)) why = "cannot write " + path;
        if (why.empty()) {
            texture = std::make_shared<const Engine::Texture>(std::move(decoded));
        } else {
            // The status is still 200 here, so this field alone makes the response's IsError true.
            request.failure = Engine::HttpFailure::DataProcessing;
            request.error = why;
        }
    }
    if (!texture) {
        Core::Print::Log("yellow", "download error: " + request.error + ", url " + url);
        m_log.Warning("download error: " + request.error + ", url " + url);
    }
    // Cleared before the callback, so `result` already sees the download as finished; the guard
    // would clear it only when the routine ends.
    Downloading = false;
    if (result) result(DownloadResponse<TexturePtr>(std::move(texture), request));
}

// Gives the reason for a failure, or an empty string on success. `texture` stays the picture as
// first decoded, so a JPEG's encoding loss shows only when the file is loaded later.
std::string ImageDownloader::Convert(const std::string& body, bool png, Engine::Texture& texture,
                                     std::vector<unsigned char>& bytes) {
    std::string why;
    const auto* data = reinterpret_cast<const unsigned char*>(body.data());
    if (!Engine::DecodeImage({data, body.size()}, texture, why))
        return "not a picture we can read: " + why;
    if (!(png ? Engine::EncodePng(texture, bytes, why) : Engine::EncodeJpeg(texture, bytes, why)))
        return "cannot encode the picture: " + why;
    return {};
}

}  // namespace Yamble::Promo
