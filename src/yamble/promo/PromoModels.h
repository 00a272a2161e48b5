#pragma once
// The promotion catalogue ("cp.json"): the app's groups of promoted apps and their pictures,
// read member by member (exact names; others ignored; missing ones keep the defaults below).
// A picture is cached in the data folder as "{ver}_{last part of its id}", so a new version
// is a new file and two pictures with the same name and version share one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "yamble/utils/PlatformBasedString.h"

namespace Yamble::Promo {

struct PromoImageModel {
    std::string id;    // path below the catalogue's picture base URL
    std::string type;  // "icon", "thumb", ...
    int ver = 0;

    // "{ver}_{name}"; empty when the id's last part is no safe file name (empty, control
    // characters, "." or ".."), so nothing is fetched or read for it.
    std::string Filename() const;
    std::string FilePath() const;  // in the run's data folder; empty with no Filename
    bool FileExists() const;
    // A cached file that does not decode counts as missing: it is removed (and logged), so
    // the next look fetches it again.
    bool IsCached() const;
    // Loaded from the cache on every call; none when missing or undecodable.
    std::optional<Engine::Texture> Texture() const;
    Engine::SpritePtr Sprite() const;
    // Removes the cached file that does not decode, saying why.
    void Discard(const std::string& why) const;

    template <class F>
    static void JsonMembers(F& f) {
        f.Member("id", &PromoImageModel::id);
        f.Member("type", &PromoImageModel::type);
        f.Member("ver", &PromoImageModel::ver);
    }
};

// One promoted app.
struct PromoModel {
    std::string id;
    std::string title;
    std::string desc;
    std::string iosUrl, googleUrl, amazonUrl;
    std::vector<PromoImageModel> images;

    // The sprite of the first picture of `type` (trimmed, lower-cased), or none.
    Engine::SpritePtr GetSpriteByType(const std::string& type) const;

    // Authoring: a picture of the same id takes `im`'s type and version (false), else `im` is
    // appended (true).
    bool AddImage(const PromoImageModel& im);
    // Each own picture with a namesake in `list` takes that one's type and version.
    void UpdateImage(const std::vector<PromoImageModel>& list);
    // Everything but the id, the pictures as a copy.
    void Update(const PromoModel& other);

    template <class Self = PromoModel, class F>
    static void ModelMembers(F& f) {
        f.Member("id", static_cast<std::string Self::*>(&PromoModel::id));
        f.Member("title", static_cast<std::string Self::*>(&PromoModel::title));
        f.Member("desc", static_cast<std::string Self::*>(&PromoModel::desc));
        f.Member("iosUrl", static_cast<std::string Self::*>(&PromoModel::iosUrl));
        f.Member("googleUrl", static_cast<std::string Self::*>(&PromoModel::googleUrl));
        f.Member("amazonUrl", static_cast<std::string Self::*>(&PromoModel::amazonUrl));
        f.Member("images", static_cast<std::vector<PromoImageModel> Self::*>(&PromoModel::images));
    }
    template <class F>
    static void JsonMembers(F& f) {
        ModelMembers<PromoModel>(f);
    }
};

// An app as a group lists it.
struct PromoGroupUnitModel : PromoModel {
    int priority = 0;  // lowest first

    template <class F>
    static void JsonMembers(F& f) {
        ModelMembers<PromoGroupUnitModel>(f);
        f.Member("priority", &PromoGroupUnitModel::priority);
    }
};

// One app and one of its pictures, as the views show them.
class PromoLinkModel {
  public:
    PromoLinkModel(const PromoModel& model, const PromoImageModel& image);

    PromoModel Model;
    PromoImageModel ImageModel;

    // The app's store page for the run's platform.
    std::string Link() const { return _url.Get(); }
    Engine::SpritePtr Sprite() const { return ImageModel.Sprite(); }

  private:
    Core::PlatformBasedString _url;
};

struct PromoGroupModel {
    std::string id;
    std::vector<PromoGroupUnitModel> units;

    // Sorts the units by priority (equal ones keep their file order) and gives one link per
    // unit and picture, in that order.
    std::vector<PromoLinkModel> Links();

    // Authoring: false for none or a known id, else a unit copied from `p` (priority 0).
    bool AddPromo(const PromoModel* p);
    // Units with a namesake in `promos` are updated from it; the others are removed.
    void Update(const std::vector<PromoModel>& promos);

    template <class F>
    static void JsonMembers(F& f) {
        f.Member("id", &PromoGroupModel::id);
        f.Member("units", &PromoGroupModel::units);
    }
};

struct PromoAppModel {
    std::string baseUrl;  // of the pictures
    std::vector<PromoGroupModel> groups;

    // Every group updated from the master list.
    void Update(const std::vector<PromoModel>& promos);

    template <class F>
    static void JsonMembers(F& f) {
        f.Member("baseUrl", &PromoAppModel::baseUrl);
        f.Member("groups", &PromoAppModel::groups);
    }
};

}  // namespace Yamble::Promo
