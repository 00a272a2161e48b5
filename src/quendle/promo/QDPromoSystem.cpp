/*
 * Runs the promotion's download as a coroutine beside the frame loop and feeds the result to the
 * controllers below this object. StartSystem lets them subscribe, reads the settings and starts
 * DownloadData, which fetches the catalogue, then caches each group's pictures through
 * CachePicture before announcing the group. UpdateSystem polls the background work and drives the
 * controllers on each frame, even when nothing is downloaded. The catalogue lives in _appModel,
 * and controllers receive its groups by reference and may move links out of them.
 */
#include "quendle/promo/QDPromoSystem.h"

#include <utility>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "yamble/utils/Assert.h"
#include "yamble/utils/Print.h"

namespace Quendle::Promo {

using Yamble::Promo::DownloadResponse;
using Yamble::Promo::PromoAppModel;
using Yamble::Promo::PromoImageModel;

void QDPromoSystem::StartSystem(Yamble::Core::NoxEngine& engine) {
    Engine = &engine;
    _controllers = Object().GetComponentsInChildren<IPromoController>(true);
    // Controllers subscribe here, before the routine starts, so that no group is announced
    // unheard. They also find Engine already set.
    for (IPromoController* c : _controllers) c->InitPromoController(*this);

    Engine::Runtime& rt = Engine::CurrentRun();
    _settings = PromoSettings::Read(rt.buildSettings);
    // An id set on the component wins over the one from the settings.
    if (appId.empty()) appId = _settings.appId;
    if (_settings.baseUrl.empty() || appId.empty()) {
        rt.log.Info(std::string("promo: no ") +
                    (_settings.baseUrl.empty() ? "server base URL" : "app id") +
                    " in the settings; nothing is downloaded this run");
        return;
    }
    _showingDownloader = std::make_unique<Yamble::Promo::JsonDownloader<PromoAppModel>>(
        rt.http, _settings.catalogue, _work, rt.log);
    _imgDownloader = std::make_unique<Yamble::Promo::ImageDownloader>(rt.http, _settings.pictures,
                                                                      _work, rt.data, rt.log);
    _routine = DownloadData();
    _routine.Start();
}

void QDPromoSystem::UpdateSystem(float dt) {
    _work.Poll();
    // The routine is reset once its failure is logged, so that the same fault is not logged again
    // on the next frame.
    if (_routine.Done() && _routine.Failure()) {
        Engine::CurrentRun().log.Error("promo: the download stopped on an unexpected fault");
        _routine.Reset();
    }
    for (IPromoController* c : _controllers) c->UpdatePromoController(dt);
}

Engine::Routine QDPromoSystem::DownloadData() {
    const std::string url = _settings.baseUrl + appId + "/cp.json";
    std::optional<DownloadResponse<PromoAppModel>> got;
    co_await _showingDownloader->Download(url, [&](auto response) { got = std::move(response); });
    // An empty got means the callback never ran; it is logged as "no answer" with status 0.
    if (!got || got->IsError) {
        const std::string error = got ? got->Error : std::string("no answer");
        Yamble::Core::Print::Log("cyan", "error when downloading " + url + ", err = " + error);
        Engine::CurrentRun().log.Warning("promo: no catalogue from " + url + " (status " +
                                         std::to_string(got ? got->ResponseCode : 0) + ", " +
                                         error + "); nothing is shown this run");
        co_return;
    }
    _appModel = std::move(got->Data);
    for (Yamble::Promo::PromoGroupModel& group : _appModel->groups) {
        // Each picture is awaited before the next begins. A picture that fails does not hold back
        // the announcement.
        for (const Yamble::Promo::PromoLinkModel& link : group.Links())
            co_await CachePicture(_appModel->baseUrl, link.ImageModel);
        OnGroupDownloaded.Invoke(group);
    }
}

Engine::Routine QDPromoSystem::CachePicture(std::string baseUrl, PromoImageModel image) {
    const std::string name = image.Filename();
    if (name.empty()) {
        Engine::CurrentRun().log.Warning("promo: picture \"" + image.id +
                                         "\" has no usable cache name; it is not fetched");
        co_return;
    }
    if (image.FileExists()) {  // it must decode, or it counts as missing
        const std::string path = image.FilePath();
        bool readable = false;
        std::string why;
        // The lambda writes to this coroutine's locals, which stay alive while it is suspended
        // here.
        co_await _work.Run([&] {
            Engine::Texture texture;
            readable = Engine::DecodeImageFile(path, texture, why);
        });
        if (readable) co_return;
        // An unreadable file is discarded with its reason, and control falls through to a fresh
        // download.
        image.Discard(why);
    }
    // An empty base stays empty, so image.id then serves as the whole address.
    if (!baseUrl.empty() && baseUrl.back() != '/') baseUrl += '/';
    co_await _imgDownloader->Download(baseUrl + image.id, name, nullptr, nullptr);
}

// The constant null makes the assertion fail on every call; GetController decides whether to call
// it.
void QDPromoSystem::ReportMissingController() const {
    Yamble::Core::Assert::Null(static_cast<const IPromoController*>(nullptr), &Object(),
                               "promo controller not found");
}

}  // namespace Quendle::Promo
