// The popup and the sidebar as the promotion system drives them: groups are announced by hand
// through the live system's OnGroupDownloaded (its pictures written to the cache first), and
// the scene changes are real loads of scenes with the names the views look at.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PromoRig.h"
#include "TestPictures.h"
#include "engine/ui/CanvasGroup.h"
#include "quendle/promo/QDPromoPopup.h"
#include "quendle/promo/QDPromoSidebar.h"
#include "quendle/promo/QDPromoSystem.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"

namespace {

using Quendle::Promo::QDPromoPopup;
using Quendle::Promo::QDPromoSidebar;
using Quendle::Promo::QDPromoSystem;
using Testing::PromoRig;
using Yamble::Promo::PromoGroupModel;
using Yamble::Promo::PromoGroupUnitModel;
using Yamble::Promo::PromoImageModel;

// Turns short app descriptions into promotion groups, hands them to the live system, and checks
// what the popup and the sidebar then show, in which order and for how long. Group builds the
// models and writes the pictures, Announce passes them on, and Visit, Show or Tap then drives the
// views. The popup lives on thumb images and the sidebar on icons, so one group can feed both or
// just the sidebar. All of a test's announcements reach the same two views, so their order
// matters: the popup's links are replaced while the sidebar's icons add up.
struct App {
    std::string id;
    int priority;
    bool iconFailed = false;  // its icon never reached the cache
    std::string googleUrl = "";
};

class PromoViews : public testing::Test {
  protected:
    // The engine object comes with the loaded scene, and the accessors below dereference what they
    // find without a check, so a scene has to be loaded before any of them is called.
    void SetUp() override { rig.Visit("Menu"); }

    static QDPromoSystem& System() { return *PromoRig::System<QDPromoSystem>(); }
    static QDPromoPopup& Popup() { return *System().GetController<QDPromoPopup>(); }
    static QDPromoSidebar& Sidebar() { return *System().GetController<QDPromoSidebar>(); }

    // A group whose apps have an icon and a thumb, cached unless said otherwise.
    PromoGroupModel Group(const std::string& id, const std::vector<App>& apps, bool thumbs = true) {
        PromoGroupModel group{id, {}};
        for (const App& app : apps) {
            PromoGroupUnitModel unit;
            unit.id = app.id;
            unit.title = "App " + app.id;
            unit.priority = app.priority;
            unit.iosUrl = "https://apps.example/ios/" + app.id;
            unit.googleUrl =
                app.googleUrl.empty() ? "https://apps.example/google/" + app.id : app.googleUrl;
            unit.images.push_back({"icon/" + app.id + ".png", "icon", 1});
            // A failed icon keeps its image entry in the model; just the file is absent.
            if (!app.iconFailed) Cache(unit.images.back());
            if (thumbs) {
                // The type is written with a capital and a trailing space, unlike "icon", and the
                // popup tests still expect these images to be taken as thumbs.
                unit.images.push_back({"thumb/" + app.id + "_t.png", "Thumb ", 1});
                Cache(unit.images.back());
            }
            group.units.push_back(unit);
        }
        return group;
    }
    static void Cache(const PromoImageModel& image) {
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before the group is announced.
        std::ofstream(image.FilePath(), std::ios::binary) << TestSupport::Png(8, 8);
    }
    // The group is taken by value because the event's handlers receive a reference they may
    // change; the caller's group stays as it was.
    void Announce(PromoGroupModel group) { System().OnGroupDownloaded.Invoke(group); }

    // The title the popup shows once it has shown; empty while hidden.
    static std::string Showing() {
        return Popup().Active() ? Popup().txtTitle->text : std::string();
    }
    // Visits `n` scenes in turn, and the scenes at which the popup came up.
    std::vector<int> ShowsOver(int n) {
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            // Odd visits go to "Game" and even ones to "Menu", counted from 1. A popup that comes
            // up is closed at once, or it would still be active at the next visit and be counted
            // again.
            rig.Visit(i % 2 ? "Game" : "Menu");
            if (Popup().Active()) {
                at.push_back(i);
                CloseNow();
            }
        }
        return at;
    }
    void CloseNow() {
        rig.Seconds(0.5f);  // the pulse ends
        Popup().Hide();
        // The fade takes about a third of a second, so the popup is inactive when this returns.
        rig.Seconds(0.5f);
    }

    PromoRig rig;
};

TEST_F(PromoViews, ReadyThePopupShowsAtEveryFourthSceneChangeInWhateverSceneAndStaysUntilClosed) {
    // Had these six visits counted, the first show after the announcement would come at the second
    // visit instead of the fourth.
    EXPECT_TRUE(ShowsOver(6).empty());  // not ready: nothing is counted
    Announce(Group("g", {{"a", 0}}));
    EXPECT_EQ(ShowsOver(12), (std::vector<int>{4, 8, 12}));
    // The shows above all fell on even visits, which are "Menu". These four take the count from 12
    // to 16 in "Game", and also show that reloading a scene of the same name counts as a change.
    for (int i = 0; i < 4; ++i) rig.Visit("Game");
    rig.Seconds(5);
    EXPECT_TRUE(Popup().Active());
    EXPECT_EQ(Popup().canvasGroup->alpha, 1);
}

TEST_F(PromoViews, ThePopupCyclesThroughTheThumbLinksInPriorityOrderAndStartsAgain) {
    // Lower numbers come first: 10, 20, 30 gives b, a, c, and the fourth show wraps round to b.
    Announce(Group("g", {{"a", 20}, {"b", 10}, {"c", 30}}));
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Popup().Show();
        shown.push_back(Showing());
        EXPECT_TRUE(Popup().imgThumb->sprite) << shown.back();
        EXPECT_TRUE(Popup().imgIcon->sprite) << shown.back();
        CloseNow();
        EXPECT_FALSE(Popup().Active());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"App b", "App a", "App c", "App b"}));
}

TEST_F(PromoViews, AShowWhileFullyShownMovesOnWithoutAHideAndOneDuringThePulseIsIgnored) {
    Announce(Group("g", {{"a", 1}, {"b", 2}}));
    Popup().Show();
    // Two frames are far less than the pulse lasts, so the next Show falls inside it and must
    // leave the first title in place.
    rig.Frames(2);
    Popup().Show();  // pulsing in
    EXPECT_EQ(Showing(), "App a");
    rig.Seconds(0.5f);
    Popup().Show();
    EXPECT_EQ(Showing(), "App b");
    // No frame has run since the last Show, so a full alpha here means that the link was swapped
    // without a new fade.
    EXPECT_EQ(Popup().canvasGroup->alpha, 1);
}

TEST_F(PromoViews, EveryGroupReplacesThePopupsLinksAndOneWithoutThumbsMakesItNotReady) {
    Announce(Group("first", {{"a", 1}, {"b", 2}}));
    Announce(Group("last", {{"z", 5}}));
    ASSERT_EQ(Popup().Links().size(), 1u);
    EXPECT_EQ(Popup().Links()[0].Model.id, "z");
    // This group has links for the sidebar but none for the popup, whose list is replaced all the
    // same. Eight visits would otherwise have brought two shows.
    Announce(Group("icons only", {{"y", 1}}, false));
    EXPECT_FALSE(Popup().IsReady);
    EXPECT_TRUE(ShowsOver(8).empty());
}

TEST_F(PromoViews, ClosingPlaysTheTapAndFadesOutInAThirdOfASecond) {
    Announce(Group("g", {{"a", 1}}));
    Popup().Show();
    rig.Seconds(0.5f);
    auto* sfx =
        PromoRig::System<Yamble::Audio::YAudioSystem>()->GetManager<Yamble::Audio::YSfxManager>();
    // If the sound were already playing, finding it after the tap would prove nothing.
    ASSERT_FALSE(sfx->IsSoundPlaying("tap"));
    rig.Tap(*Popup().btnClose);
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
    // The object stays active while its alpha falls and is switched off when the fade is over.
    EXPECT_TRUE(Popup().Active());
    EXPECT_LT(Popup().canvasGroup->alpha, 1);
    rig.Seconds(0.3f);
    EXPECT_FALSE(Popup().Active());
}

struct SceneCase {
    const char* scene;
    bool sidebar;
    bool localIcons;
};

// Both bases are needed: the first brings the rig and the helpers, the second the parameter.
class PromoViewsScene : public PromoViews, public testing::WithParamInterface<SceneCase> {};

TEST_P(PromoViewsScene, TheSidebarShowsWhereTheNameHasMenuTheLocalIconsOnlyInMenu) {
    Announce(Group("g", {{"a", 1}, {"b", 2}}));
    rig.Visit(GetParam().scene);
    EXPECT_EQ(Sidebar().IsShowing.Value, GetParam().sidebar);
    // Hidden icons stay in the list and just have their objects switched off, so the same items
    // can return at the next menu.
    for (const auto& item : Sidebar().Items())
        EXPECT_EQ(item->Object().ActiveSelf(), GetParam().sidebar);
    EXPECT_EQ(rig.Engine("LocalPromo/Icons").ActiveInHierarchy(), GetParam().localIcons);
}

INSTANTIATE_TEST_SUITE_P(PromoViews, PromoViewsScene,
                         testing::Values(SceneCase{"Menu", true, true},
                                         SceneCase{"MainMenu", true, false},
                                         SceneCase{"MenuSettings", true, false},
                                         SceneCase{"Game", false, false},
                                         SceneCase{"menu", false, false}),
                         [](const auto& i) { return std::string(i.param.scene); });

TEST_F(PromoViews, WithoutACatalogueNothingShowsButTheLocalIcons) {
    // Twelve visits would hold three shows of a popup that was ready.
    for (int i = 0; i < 12; ++i) {
        rig.Visit(i % 2 ? "Game" : "Menu");
        EXPECT_FALSE(Popup().Active());
        EXPECT_TRUE(Sidebar().Items().empty());
        EXPECT_FALSE(Sidebar().IsShowing.Value);
    }
    rig.Visit("Menu");
    EXPECT_TRUE(rig.Engine("LocalPromo/Icons").ActiveInHierarchy());
    // Calling Show directly must not get round the lack of content either.
    Sidebar().Show();
    Popup().Show();
    EXPECT_FALSE(Sidebar().IsShowing.Value);
    EXPECT_FALSE(Popup().Active());
}

TEST_F(PromoViews, SidebarIconsAccumulateOverGroupsAndOneWhosePictureFailedIsEmpty) {
    Announce(Group("first", {{"a", 2}, {"b", 1, true}}));
    Announce(Group("second", {{"c", 1}}));
    const auto& items = Sidebar().Items();
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->Model()->Model.id);
    // Priority sorts within one group: b with 1 goes before a with 2. The later group is appended,
    // so c comes last although its priority is also 1.
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a", "c"}));
    // This is b, whose icon file was not written; it still takes up its place in the row.
    EXPECT_FALSE(items[0]->img->sprite);
    EXPECT_TRUE(items[1]->img->sprite);
    EXPECT_TRUE(items[2]->img->sprite);
    EXPECT_EQ(Sidebar().Models.size(), 1u);  // the last group's
    // Rows of two from the top-right corner of their parent.
    const auto at = [&](std::size_t i) { return items[i]->Object().rect.Position(); };
    EXPECT_GT(at(0).x, at(1).x);
    EXPECT_EQ(at(0).y, at(1).y);
    // The third icon starts the second row, straight below the first.
    EXPECT_EQ(at(2).x, at(0).x);
    EXPECT_LT(at(2).y, at(0).y);
    for (const auto& item : items) EXPECT_TRUE(item->Object().ActiveSelf());
}

TEST_F(PromoViews, EveryVisitOfAMenuNotifiesAndRestartsThePulsesWhichComeEveryOneToThreeSeconds) {
    Announce(Group("g", {{"a", 1}}));
    int notified = 0;
    Sidebar().IsShowing.Subscribe([&](bool) { ++notified; });
    rig.Visit("Menu");
    rig.Visit("MainMenu");
    // The value is already true at the second visit, so subscribers are told on each showing and
    // not just when it changes. Two also means that subscribing made no call of its own.
    EXPECT_EQ(notified, 2);
    auto& icon = *Sidebar().Items()[0];
    EXPECT_TRUE(icon.IsWaiting());
    int pulses = 0;
    bool wasPulsing = false;
    for (int f = 0; f < 60 * 9; ++f) {
        rig.Frames(1);
        // A pulse lasts several frames, so just the step from not pulsing to pulsing is counted.
        if (icon.IsPulsing() && !wasPulsing) ++pulses;
        wasPulsing = icon.IsPulsing();
    }
    EXPECT_GE(pulses, 3);  // at most 3 s apart, each pulse a fraction of a second
    // Leaving the menus must stop the wait as well as the pulse, or a hidden icon would go on
    // pulsing.
    rig.Visit("Game");
    EXPECT_FALSE(icon.IsWaiting());
    EXPECT_FALSE(icon.IsPulsing());
}

struct OpenCase {
    const char* name;
    const char* googleUrl;  // empty: a web page of the app
    bool asksTheGate;
};

class PromoViewsOpen : public PromoViews, public testing::WithParamInterface<OpenCase> {};

TEST_P(PromoViewsOpen, OpeningFromThePopupOrTheSidebarGoesThroughTheGateAndOnlyForWebPages) {
    const OpenCase& c = GetParam();
    // The address goes in as the Google one, which is what this rig's default platform opens; the
    // iOS address in the same unit must not turn up.
    Announce(Group("g", {{"a", 1, false, c.googleUrl}}));
    Popup().Show();
    rig.Seconds(0.5f);
    const std::string page = c.googleUrl[0] ? c.googleUrl : "https://apps.example/google/a";
    for (Engine::SceneObject* button : {Popup().btnOpen.Get(), &Sidebar().Items()[0]->Object()}) {
        // The popup was shown for the first round and is put away before the sidebar's icon is
        // tapped.
        if (button == &Sidebar().Items()[0]->Object()) CloseNow();
        // The list of opened pages grows over both rounds, so each round compares with its own
        // starting size: 0 and then 1 for a web page.
        const std::size_t before = rig.Opened().size();
        rig.Tap(*button);
        EXPECT_EQ(PromoRig::Gate().IsShowing(), c.asksTheGate);
        EXPECT_EQ(rig.Opened().size(), before);
        // A refused address brings up no gate, so there is nothing to answer, and the loop goes on
        // to the other button.
        if (!c.asksTheGate) continue;
        rig.Answer();
        ASSERT_EQ(rig.Opened().size(), before + 1);
        EXPECT_EQ(rig.Opened().back(), page);
    }
    if (!c.asksTheGate) {
        // The refusal leaves a log line naming the app by its id, so a bad catalogue entry can be
        // traced.
        EXPECT_TRUE(rig.rt.log.Contains("store page of 'a' is not an http or https address"));
    }
}

INSTANTIATE_TEST_SUITE_P(PromoViews, PromoViewsOpen,
                         testing::Values(OpenCase{"Https", "", true},
                                         OpenCase{"File", "file:///etc/passwd", false},
                                         OpenCase{"Script", "javascript:alert(1)", false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
