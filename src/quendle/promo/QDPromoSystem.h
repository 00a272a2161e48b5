#pragma once
// The cross-promotion: at start it downloads this app's catalogue from the promotion server,
// makes sure every picture it names is cached in the data folder (fetching the missing ones,
// one at a time; pictures are decoded and encoded off the frame loop) and announces each group once
// its pictures are done. A failed download leaves the feature empty for the run, with a log line;
// the game never waits for it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "quendle/promo/IPromoController.h"
#include "quendle/promo/PromoSettings.h"
#include "yamble/core/ISystem.h"
#include "yamble/promo/ImageDownloader.h"
#include "yamble/promo/JsonDownloader.h"
#include "yamble/promo/PromoModels.h"

namespace Quendle::Promo {

class QDPromoSystem : public Engine::Component, public Yamble::Core::ISystem {
  public:
    // Raised once per group, in file order, when its pictures are cached (or failed).
    Engine::Event<Yamble::Promo::PromoGroupModel&> OnGroupDownloaded;
    Yamble::Core::NoxEngine* Engine = nullptr;  // kept at start
    std::string appId;  // this app's folder on the server; empty: the setting promo.appId

    void InitSystem() override {}
    void StartSystem(Yamble::Core::NoxEngine& engine) override;
    void UpdateSystem(float dt) override;

    // The routine of the run: the catalogue, then each group's pictures.
    Engine::Routine DownloadData();

    template <class T>
    T* GetController(bool assertIfNull = true) const {
        for (IPromoController* c : _controllers)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        if (assertIfNull) ReportMissingController();
        return nullptr;
    }
    // The catalogue once it has arrived.
    const Yamble::Promo::PromoAppModel* AppModel() const {
        return _appModel ? &*_appModel : nullptr;
    }
    bool Done() const { return _routine.Done(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("appId", &QDPromoSystem::appId);
    }

  private:
    // Parameters by value: the routine outlives the caller's expression.
    Engine::Routine CachePicture(std::string baseUrl, Yamble::Promo::PromoImageModel image);
    void ReportMissingController() const;

    std::vector<IPromoController*> _controllers;
    PromoSettings _settings;
    Engine::BackgroundWork _work;  // pictures decoded and encoded; outlives what uses it
    std::unique_ptr<Yamble::Promo::JsonDownloader<Yamble::Promo::PromoAppModel>> _showingDownloader;
    std::unique_ptr<Yamble::Promo::ImageDownloader> _imgDownloader;
    std::optional<Yamble::Promo::PromoAppModel> _appModel;
    Engine::Routine _routine;  // goes first
};

}  // namespace Quendle::Promo
