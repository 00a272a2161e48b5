// The catalogue's models: reading "cp.json", the cache names of pictures, links by priority,
// pictures read back from the cache, and the authoring rules.
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessRun.h"
#include "TestPictures.h"
#include "yamble/promo/PromoAuthoring.h"
#include "yamble/promo/PromoModels.h"
#include "yamble/serialization/JsonRecord.h"

namespace {

using namespace Yamble::Promo;
namespace Serialization = Yamble::Serialization;

// Reads in two steps, text to document and then document to model. Only the second step's outcome
// is returned, with its message in problem when it fails.
bool Parse(const std::string& text, PromoAppModel& out, std::string& problem) {
    return Serialization::FromJson(Serialization::Document::parse(text), out, problem);
}

TEST(PromoModels, ReadsACatalogueDroppingUnknownMembers) {
    PromoAppModel app;
    std::string problem;
    // Unknown members appear at two levels, "extra" in the catalogue and "stars" in a unit, so
    // both levels have to ignore them.
    ASSERT_TRUE(Parse(R"({"baseUrl": "https://p.example/img", "extra": 1, "groups": [
        {"id": "main", "units": [{"id": "cake", "title": "Cake", "priority": 2, "stars": 5,
                                   "images": [{"id": "cake/icon.png", "type": "icon", "ver": 3}]},
                                  {"id": "pie"}]},
        {"id": "empty"}]})",
                      app, problem))
        << problem;
    EXPECT_EQ(app.baseUrl, "https://p.example/img");
    // The sizes are asserted before the lists are indexed, so a short list ends the test instead
    // of being read past its end.
    ASSERT_EQ(app.groups.size(), 2u);
    ASSERT_EQ(app.groups[0].units.size(), 2u);
    const PromoGroupUnitModel& cake = app.groups[0].units[0];
    EXPECT_EQ(cake.title, "Cake");
    EXPECT_EQ(cake.priority, 2);
    ASSERT_EQ(cake.images.size(), 1u);
    EXPECT_EQ(cake.images[0].ver, 3);
    EXPECT_EQ(app.groups[0].units[1].priority, 0);  // missing members keep their defaults
    EXPECT_TRUE(app.groups[0].units[1].images.empty());
    EXPECT_TRUE(app.groups[1].units.empty());
}

TEST(PromoModels, ACatalogueOfTheWrongShapeIsRefusedWhole) {
    // problem is only a part of the expected message. It names the member or element at fault and
    // not the list around it: a bad "ver" inside groups, units and images is reported as "ver".
    // 4294967296 is 2 to the power 32, which a 32-bit int cannot hold, and 1.5 must not be cut
    // down to 1.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"groups": {}})", "member \"groups\""},
        {R"({"groups": [3]})", "element 0"},
        {R"({"groups": [{"units": [{"priority": "high"}]}]})", "member \"priority\""},
        {R"({"groups": [{"units": [{"priority": 4294967296}]}]})", "member \"priority\""},
        {R"({"groups": [{"units": [{"images": [{"ver": 1.5}]}]}]})", "member \"ver\""},
        {R"({"baseUrl": null})", "member \"baseUrl\""},
        {R"([])", "expected an object"},
    };
    for (const auto& c : cases) {
        PromoAppModel app;
        std::string problem;
        EXPECT_FALSE(Parse(c.text, app, problem)) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
    }
}

TEST(PromoModels, ACacheNameIsTheVersionAndTheLastPartOfTheId) {
    // The refused rows have an empty last part, a control character such as 0x7f, ".." or a
    // backslash. The version in front keeps versions of one picture apart in the cache: version 3
    // gives "3_icon.png", and version 4 would give "4_icon.png".
    const struct {
        const char* id;
        int ver;
        const char* name;  // empty: refused
    } cases[] = {
        {"cake/icon.png", 3, "3_icon.png"},
        {"icon.png", 0, "0_icon.png"},
        {"a/b/c.jpg", 12, "12_c.jpg"},
        {"a/", 1, ""},
        {"", 1, ""},
        {"a/b\n.png", 1, ""},
        {"a/\x7f.png", 1, ""},
        {"a/..", 1, ""},
        {"a/x..", 1, ""},  // the data folder takes no name with "..", so none is given
        {"a\\b.png", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ((PromoImageModel{c.id, "icon", c.ver}.Filename()), c.name) << c.id;
}

TEST(PromoModels, LinksFollowPriorityThenEachAppsPictures) {
    PromoGroupModel group;
    // The lowest number goes first, so -2 leads. "c" and "b" share priority 5, and "c" is listed
    // first, which an unstable sort could turn round.
    for (auto [id, priority] : {std::pair{"c", 5}, {"a", 1}, {"b", 5}, {"d", -2}}) {
        PromoGroupUnitModel& unit = group.units.emplace_back();
        unit.id = id;
        unit.priority = priority;
        unit.images = {{std::string(id) + "1", "icon", 1}, {std::string(id) + "2", "thumb", 1}};
    }
    std::string order;
    // The call reorders group.units, so a reference or index to a unit taken before it may mean
    // another unit afterwards.
    for (const PromoLinkModel& link : group.Links()) order += link.ImageModel.id + " ";
    EXPECT_EQ(order, "d1 d2 a1 a2 c1 c2 b1 b2 ");  // equal priorities keep the file's order
    EXPECT_EQ(group.units[0].id, "d");             // sorted in place
}

TEST(PromoModels, PicturesAreReadFromTheCacheAndAnUndecodableOneIsRemoved) {
    // The models are given no folder or log of their own, so this run has to exist before they
    // look for a picture and stay alive until the last check.
    Testing::HeadlessRun run;
    const auto put = [&](const char* name, const std::string& bytes) {
        // The stream is a temporary, so the file is closed at the end of this statement and its
        // bytes can be read by the next one.
        std::ofstream(run.dataDir + "/" + name, std::ios::binary) << bytes;
    };
    // The names have to match what Filename() gives: "a/icon.png" at version 1 is "1_icon.png",
    // and "a/thumb.png" at version 2 is "2_thumb.png".
    put("1_icon.png", TestSupport::Png(4, 4));
    put("2_thumb.png", "not a picture");
    PromoModel app;
    app.images = {{"a/thumb.png", "thumb", 2}, {"a/icon.png", " ICON ", 1}};
    EXPECT_NE(app.GetSpriteByType("icon"), nullptr);  // trimmed and lower-cased
    EXPECT_EQ(app.GetSpriteByType("banner"), nullptr);
    // Existence is judged without decoding, so a file that holds no picture still counts until it
    // has been asked for as a sprite.
    EXPECT_TRUE(app.images[0].FileExists());
    EXPECT_EQ(app.GetSpriteByType("thumb"), nullptr);
    EXPECT_FALSE(app.images[0].FileExists());  // counts as missing from now on
    EXPECT_TRUE(run.rt.log.Contains("2_thumb.png"));
}

// Builds an app whose texts contain its id, so that a later check can tell which app a text was
// copied from.
PromoModel App(const std::string& id, std::vector<PromoImageModel> images = {}) {
    PromoModel m;
    m.id = id;
    m.title = "title " + id;
    m.iosUrl = "ios " + id;
    m.images = std::move(images);
    return m;
}

TEST(PromoAuthoring, AddingAPictureOfAKnownIdUpdatesIt) {
    // Ids are matched without regard to case or surrounding blanks, so " A.PNG " is the known
    // "a.png" and adds nothing.
    const struct {
        const char* id;
        bool added;
        int ver;           // of the picture with that id afterwards
        const char* type;  // PromoModel: taken from the new picture
        // The containers treat the version of a known picture differently: the app takes 7 from
        // the new picture, while the folder raises its own 2 to 3 and leaves the 7 aside. A
        // picture that is new to them keeps its 7 in both.
        int folderVer;     // SubFolder: the old one's raised by 1
    } cases[] = {{"a.png", false, 7, "thumb", 3},
                 {" A.PNG ", false, 7, "thumb", 3},
                 {"b.png", true, 7, "thumb", 7}};
    for (const auto& c : cases) {
        PromoModel app = App("x", {{"a.png", "icon", 2}});
        YPromoImages::SubFolder folder{"icon", {{"a.png", "icon", 2}}};
        const PromoImageModel im{c.id, "thumb", 7};
        EXPECT_EQ(app.AddImage(im), c.added) << c.id;
        EXPECT_EQ(folder.AddImage(im), c.added) << c.id;
        // With nothing added the list holds one picture, so back() is the updated one; otherwise
        // it is the new one.
        EXPECT_EQ(app.images.back().ver, c.ver) << c.id;
        EXPECT_EQ(app.images.back().type, c.type) << c.id;
        EXPECT_EQ(folder.data.back().ver, c.folderVer) << c.id;
        EXPECT_EQ(app.images.size(), c.added ? 2u : 1u) << c.id;
    }
}

TEST(PromoAuthoring, UpdatesCopyFromTheMasterList) {
    PromoModel app = App("x", {{"a.png", "icon", 1}, {"b.png", "icon", 1}});
    // Only pictures the app already has are changed: "B.png" matches "b.png", "c.png" is not
    // added, and "a.png", which the list lacks, stays at version 1.
    app.UpdateImage({{"B.png", "thumb", 4}, {"c.png", "icon", 9}});
    EXPECT_EQ(app.images[0].ver, 1);
    EXPECT_EQ(app.images[1].type, "thumb");
    EXPECT_EQ(app.images[1].ver, 4);
    EXPECT_EQ(app.images.size(), 2u);

    PromoModel other = App("y", {{"z.png", "icon", 1}});
    app.Update(other);
    EXPECT_EQ(app.id, "x");  // everything but the id
    EXPECT_EQ(app.title, "title y");
    EXPECT_EQ(app.iosUrl, "ios y");
    // The picture list is replaced and not merged, so two pictures become the one from the other
    // app.
    ASSERT_EQ(app.images.size(), 1u);
    EXPECT_EQ(app.images[0].id, "z.png");
}

TEST(PromoAuthoring, AGroupTakesEachAppOnceAndFollowsTheMasterList) {
    PromoGroupModel group;
    const PromoModel a = App("a"), b = App("b");
    const struct {
        const PromoModel* p;
        bool added;
    } adds[] = {{&a, true}, {&b, true}, {nullptr, false}, {&a, false}};
    // A null pointer and an app that is already in the group are both refused, which leaves the
    // group with a and b.
    for (const auto& add : adds) EXPECT_EQ(group.AddPromo(add.p), add.added);
    // Set on the group's own unit. The update from the master list has to keep it while it
    // replaces the title.
    group.units[1].priority = 5;
    ASSERT_EQ(group.units.size(), 2u);
    EXPECT_EQ(group.units[0].priority, 0);

    PromoAppModel app;
    // The same group twice, so the update has to reach every group and not stop at the first
    // match.
    app.groups = {group, group};
    const PromoAppModel copy(app);
    // Matches "b" once trimmed and lower-cased. The list passed to Update holds this app alone, so
    // a is dropped from both groups.
    PromoModel renamed = App(" B ");
    renamed.title = "new b";
    app.Update({renamed});
    for (const PromoGroupModel& g : app.groups) {
        ASSERT_EQ(g.units.size(), 1u);  // a is not in the list any more
        EXPECT_EQ(g.units[0].title, "new b");
        EXPECT_EQ(g.units[0].priority, 5);
    }
    EXPECT_EQ(copy.groups[0].units.size(), 2u);  // the copy has groups of its own
}

TEST(PromoAuthoring, PicturesOfEveryFolderAndTheUploadAnswer) {
    YPromoImages images;
    // An empty folder in the middle and two folders of the same name must not end the walk or hide
    // pictures, which come out in folder order.
    images.subFolders = {{"icon", {{"i1", "icon", 1}, {"i2", "icon", 1}}},
                         {"thumb", {}},
                         {"thumb", {{"t1", "thumb", 1}}}};
    std::string ids;
    for (const PromoImageModel& im : images.PromoModels()) ids += im.id + " ";
    EXPECT_EQ(ids, "i1 i2 t1 ");
    EXPECT_EQ(images.selectedImg, -1);

    UploadResult result;
    // Without data there is no address to give, so the result tests false.
    EXPECT_FALSE(result.Url());
    result.data = UploadResultData{"https://p.example/u/1.png"};
    EXPECT_EQ(result.Url(), "https://p.example/u/1.png");
}

}  // namespace
