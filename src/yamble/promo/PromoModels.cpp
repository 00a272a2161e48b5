/*
 * Ties the catalogue's records to the picture cache and merges edited records into them. A sprite
 * is reached through Texture, FileExists, FilePath and Filename in turn, so an id without a usable
 * name yields no sprite and never reaches the data folder. Records are matched by CompareStandard
 * rather than by plain equality. The cache lookups need a current run.
 */
#include "yamble/promo/PromoModels.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/promo/ImageDownloader.h"

namespace Yamble::Promo {

using Core::StringExt;

std::string PromoImageModel::Filename() const {
    const std::string name = ImageDownloader::LocalName(id);
    return name.empty() ? name : std::to_string(ver) + "_" + name;
}

std::string PromoImageModel::FilePath() const {
    const std::string name = Filename();
    return name.empty() ? name : Engine::CurrentRun().data.PathOf(name);
}

bool PromoImageModel::FileExists() const {
    const std::string path = FilePath();
    return !path.empty() && Engine::CurrentRun().data.Exists(path);
}

bool PromoImageModel::IsCached() const {
    // Decodes the whole picture to find out, so it costs as much as Texture and may remove the
    // file.
    return Texture().has_value();
}

std::optional<Engine::Texture> PromoImageModel::Texture() const {
    // Tested first so that a picture not yet fetched is a quiet miss, not a decoding failure that
    // Discard would log.
    if (!FileExists()) return std::nullopt;
    Engine::Texture texture;
    std::string why;
    if (Engine::DecodeImageFile(FilePath(), texture, why)) return texture;
    Discard(why);
    return std::nullopt;
}

void PromoImageModel::Discard(const std::string& why) const {
    Engine::Runtime& rt = Engine::CurrentRun();
    rt.log.Warning("promo picture " + FilePath() + ": " + why + "; removed, to be fetched again");
    rt.data.Remove(FilePath());
}

Engine::SpritePtr PromoImageModel::Sprite() const {
    const std::optional<Engine::Texture> texture = Texture();
    return texture ? Engine::MakeSprite(*texture, FilePath()) : nullptr;
}

Engine::SpritePtr PromoModel::GetSpriteByType(const std::string& type) const {
    for (const PromoImageModel& image : images)
        if (StringExt::CompareStandard(image.type, type)) return image.Sprite();
    return nullptr;
}

bool PromoModel::AddImage(const PromoImageModel& im) {
    for (PromoImageModel& own : images) {
        if (!StringExt::CompareStandard(own.id, im.id)) continue;
        own.type = im.type;
        own.ver = im.ver;
        return false;
    }
    images.push_back(im);
    return true;
}

void PromoModel::UpdateImage(const std::vector<PromoImageModel>& list) {
    for (PromoImageModel& own : images)
        for (const PromoImageModel& other : list)
            if (StringExt::CompareStandard(own.id, other.id)) {
                own.type = other.type;
                own.ver = other.ver;
                // The first namesake in `list` wins; later duplicates are ignored.
                break;
            }
}

// `priority` belongs to the derived unit, so a group's unit keeps its place when its app's data is
// refreshed.
void PromoModel::Update(const PromoModel& other) {
    title = other.title;
    desc = other.desc;
    iosUrl = other.iosUrl;
    googleUrl = other.googleUrl;
    amazonUrl = other.amazonUrl;
    images = other.images;
}

// Model and picture are held as copies, so a link stays valid when the group's units are later
// sorted, updated or removed.
PromoLinkModel::PromoLinkModel(const PromoModel& model, const PromoImageModel& image)
    : Model(model), ImageModel(image) {
    _url.ios = model.iosUrl;
    _url.google = model.googleUrl;
    _url.amazon = model.amazonUrl;
}

std::vector<PromoLinkModel> PromoGroupModel::Links() {
    // Reorders the group's own units, not a copy: priorities 2, 1, 1 put the second unit first,
    // the third next and the first last. A unit without pictures gives no link.
    std::stable_sort(units.begin(), units.end(),
                     [](const auto& a, const auto& b) { return a.priority < b.priority; });
    std::vector<PromoLinkModel> links;
    for (const PromoGroupUnitModel& unit : units)
        for (const PromoImageModel& image : unit.images) links.emplace_back(unit, image);
    return links;
}

bool PromoGroupModel::AddPromo(const PromoModel* p) {
    if (!p) return false;
    for (const PromoGroupUnitModel& unit : units)
        if (StringExt::CompareStandard(unit.id, p->id)) return false;
    PromoGroupUnitModel& unit = units.emplace_back();
    // Assigns only the PromoModel part, which leaves the new unit's priority at its default.
    static_cast<PromoModel&>(unit) = *p;
    return true;
}

void PromoGroupModel::Update(const std::vector<PromoModel>& promos) {
    const auto namesake = [&](const PromoModel& unit) {
        return std::find_if(promos.begin(), promos.end(), [&](const PromoModel& p) {
            return StringExt::CompareStandard(unit.id, p.id);
        });
    };
    // Must come before the updates: once units without a namesake are gone, the lookup below
    // cannot return end(), which must not be dereferenced.
    std::erase_if(units, [&](const PromoGroupUnitModel& u) { return namesake(u) == promos.end(); });
    for (PromoGroupUnitModel& unit : units) unit.Update(*namesake(unit));
}

void PromoAppModel::Update(const std::vector<PromoModel>& promos) {
    for (PromoGroupModel& group : groups) group.Update(promos);
}

}  // namespace Yamble::Promo
