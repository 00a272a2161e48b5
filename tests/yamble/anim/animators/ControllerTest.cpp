/*
 * Checks how a YAnimController plays the members below it by id, announces starts and ends, and
 * chains animations through triggers and timers. Tests create members first, then call InitAnim,
 * which finds them and may play a default, then PlayAnim, and then step time with UpdateAnim.
 * FakeMember counts the calls it receives, and the events list records the order in which starts
 * and ends are heard. Activators react to the same starts by showing and hiding objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "yamble/anim/YAnimController.h"
#include "yamble/anim/YAnimatorActivator.h"
#include "yamble/anim/YAnimatorTimer.h"

using namespace Yamble::Anim;

namespace {

// A member that runs for a set number of updates after each Play (negative: for ever).
struct FakeMember : Engine::Component, IAnimatable, IAnimComponent {
    std::string id;
    int runFor = 1;
    int plays = 0, animates = 0, inits = 0;
    int left = 0;

    const std::string& Id() const override { return id; }
    void Play() override {
        ++plays;
        left = runFor;
    }
    bool Animate(float) override {
        ++animates;
        // With runFor at 2, the first three calls after Play return true, true, false. A negative
        // count returns true without being changed.
        return left < 0 || left-- > 0;
    }
    void InitAnimator(YAnimController&) override { ++inits; }
};

class ControllerTest : public testing::Test {
  protected:
    // Each member sits on its own child of root, so two of them may share an id. Create them
    // before Init, which is when the controller sets them up.
    FakeMember& Member(const std::string& id, int runFor = 1) {
        auto& m = root.CreateChild(id).AddComponent<FakeMember>();
        m.id = id;
        m.runFor = runFor;
        return m;
    }
    void Init() {
        // Listeners are added before InitAnim because it may already play the default animation,
        // whose start would otherwise go unheard.
        controller.OnAnimStart.Add(
            [this](const std::string& id) { events.push_back("start:" + id); });
        controller.OnAnimEnd.Add([this](const std::string& id) { events.push_back("end:" + id); });
        controller.InitAnim();
    }
    void Updates(int n, float dt = 0.5f) {
        for (int i = 0; i < n; ++i) controller.UpdateAnim(dt);
    }

    Testing::HeadlessRun run;  // for the error log
    Engine::SceneObject root{"Root"};
    YAnimController& controller = root.AddComponent<YAnimController>();
    std::vector<std::string> events;
};

AnimTrigger Trigger(std::vector<std::string> ids, std::vector<std::string> animId) {
    AnimTrigger t;
    t.ids = std::move(ids);
    t.animId = std::move(animId);
    return t;
}

TEST_F(ControllerTest, TriggersChainAnimationsAndEveryStartAndEndIsHeard) {
    struct Case {
        const char* name;
        std::vector<AnimTrigger> start;
        std::vector<AnimTrigger> end;
        std::vector<std::string> events;
        bool reportsFault = false;
    };
    // Spaces around an id are ignored, so " B " plays B. One matching entry in a trigger's ids is
    // enough, as "A" in {"X", "A"}. An end trigger to an unknown id is skipped without an error,
    // while a start trigger with no animation logs one and still lets A play.
    const Case cases[] = {
        {"no triggers", {}, {}, {"start:A", "end:A"}},
        {"start trigger plays its intro first",
         {Trigger({"A"}, {" B "})},
         {},
         {"start:B", "end:B", "start:A", "end:A"}},
        {"end trigger follows",
         {},
         {Trigger({"X", "A"}, {"C"})},
         {"start:A", "end:A", "start:C", "end:C"}},
        {"both",
         {Trigger({"A"}, {"B"})},
         {Trigger({"A"}, {"C"})},
         {"start:B", "end:B", "start:A", "end:A", "start:C", "end:C"}},
        {"trigger for another id",
         {Trigger({"C"}, {"B"})},
         {Trigger({"B"}, {"C"})},
         {"start:A", "end:A"}},
        {"end trigger to an unknown id", {}, {Trigger({"A"}, {"Nope"})}, {"start:A", "end:A"}},
        {"start trigger without animation", {Trigger({"A"}, {})}, {}, {"start:A", "end:A"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors logged by an earlier case would otherwise count against this one.
        run.rt.log.Clear();
        Engine::SceneObject& holder = root.CreateChild(c.name);
        // Each case gets its own controller and members, so triggers and listeners don't carry
        // over.
        auto& local = holder.AddComponent<YAnimController>();
        for (const char* id : {"A", "B", "C"})
            holder.CreateChild(id).AddComponent<FakeMember>().id = id;
        local.startTriggers = c.start;
        local.endTriggers = c.end;
        std::vector<std::string> heard;
        local.OnAnimStart.Add([&](const std::string& id) { heard.push_back("start:" + id); });
        local.OnAnimEnd.Add([&](const std::string& id) { heard.push_back("end:" + id); });
        local.InitAnim();
        local.PlayAnim("A", true);
        // Each member needs two updates to report its end (true, then false), so twelve leave room
        // for the longest chain of three.
        for (int i = 0; i < 12; ++i) local.UpdateAnim(0.5f);
        EXPECT_EQ(heard, c.events);
        EXPECT_EQ(!run.rt.log.Errors().empty(), c.reportsFault);
    }
}

TEST_F(ControllerTest, EmptyOrUnknownIdsDoNothing) {
    FakeMember& a = Member("A");
    Init();
    // Ids are case-sensitive: "a" does not find "A".
    for (const char* id : {"", "Nope", "a"}) controller.PlayAnim(id, true);
    Updates(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(controller.CurPlayingAnimId(), "");
    EXPECT_EQ(a.plays, 0);
    EXPECT_EQ(a.animates, 0);
}

TEST_F(ControllerTest, TheEndIsSignalledOnceWhileMembersKeepBeingUpdated) {
    FakeMember& a = Member("A", 2);
    FakeMember& endless = Member("Loop", -1);
    Init();
    controller.PlayAnim("A", false);
    Updates(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start:A", "end:A"}));
    // All ten updates reach the member, including those after its end was announced, and still
    // there is a single end event.
    EXPECT_EQ(a.animates, 10);

    controller.PlayAnim("Loop", false);
    Updates(200);
    EXPECT_EQ(events.back(), "start:Loop");  // a step repeating for ever never ends
    // Running on is not the same as being restarted: Play was called once for all 200 updates.
    EXPECT_EQ(endless.plays, 1);
}

TEST_F(ControllerTest, InitAnimSetsUpEveryPieceBelowAndPlaysTheDefault) {
    FakeMember& a = Member("A");
    // Shares the id "A" with the first member, so one PlayAnim has to reach both.
    FakeMember& hidden = Member("A");
    hidden.Object().SetActive(false);
    auto& activator = root.AddComponent<YAnimatorActivator>();
    (void)activator;
    // Must be set before Init, since InitAnim is what plays it. No update is made in this test, so
    // the start comes from InitAnim itself.
    controller.defaultAnimId = {"A"};
    Init();
    EXPECT_EQ(a.inits, 1);
    EXPECT_EQ(hidden.inits, 1);  // inactive pieces belong to the animation too
    EXPECT_EQ(hidden.plays, 1);
    EXPECT_EQ(controller.CurPlayingAnimId(), "A");
    // One event for the id, although two members were played.
    EXPECT_EQ(events, (std::vector<std::string>{"start:A"}));
}

TEST_F(ControllerTest, StopAllFreezesUntilTheNextPlay) {
    FakeMember& a = Member("A", 3);
    Init();
    controller.PlayAnim("A", true);
    Updates(1);
    controller.StopAll();
    Updates(5);
    // Only the update before StopAll reached the member, and stopping announced no end.
    EXPECT_EQ(a.animates, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"start:A"}));
    controller.PlayAnim("A", true);
    // Play set the count back to 3, so the fourth of these updates returns false and the end is
    // heard within the five.
    Updates(5);
    EXPECT_EQ(a.plays, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"start:A", "start:A", "end:A"}));
}

TEST_F(ControllerTest, ATimerKeepsItsAnimationRunningThenStartsTheNext) {
    auto& timer = root.CreateChild("Wait").AddComponent<YAnimatorTimer>();
    timer.id = "T";
    timer.duration = 2;
    timer.nextAnimId = "D";
    FakeMember& d = Member("D", 3);
    Init();
    controller.PlayAnim("T", true);
    // Four updates of 0.5 s make exactly the timer's 2 s, and it has not fired yet; the next
    // update makes the switch.
    Updates(4);  // 2 s
    EXPECT_EQ(controller.CurPlayingAnimId(), "T");
    EXPECT_EQ(d.plays, 0);
    Updates(1);
    EXPECT_EQ(controller.CurPlayingAnimId(), "D");
    EXPECT_EQ(d.plays, 1);
    // D has only begun: its end comes when its members are done, not on the switch.
    EXPECT_EQ(events, (std::vector<std::string>{"start:T", "start:D"}));
    // D runs for three updates and reports its end on the fourth. T gets no end event, because the
    // timer's switch replaced it.
    Updates(4);
    EXPECT_EQ(events, (std::vector<std::string>{"start:T", "start:D", "end:D"}));
    EXPECT_FALSE(timer.Animate(0.5f));  // fired: no timer left
}

TEST_F(ControllerTest, ActivatorShowsAndHidesAsAnimationsStart) {
    struct Case {
        const char* name;
        const char* played;
        bool toggleIfOtherwise;
        bool shownBefore, hiddenBefore;
        bool shownAfter, hiddenAfter;
    };
    // Playing the model's id shows one object and hides the other. Any other id leaves both as
    // they were, unless toggleIfOtherwise is set, which applies the reverse: the shown object goes
    // off and the hidden one comes on.
    const Case cases[] = {
        {"named id", "A", false, false, true, true, false},
        {"other id", "B", false, false, true, false, true},
        {"other id toggles", "B", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject holder("Holder");
        auto& local = holder.AddComponent<YAnimController>();
        for (const char* id : {"A", "B"}) holder.CreateChild(id).AddComponent<FakeMember>().id = id;
        Engine::SceneObject& shown = holder.CreateChild("Shown");
        Engine::SceneObject& hidden = holder.CreateChild("Hidden");
        shown.SetActive(c.shownBefore);
        hidden.SetActive(c.hiddenBefore);
        auto& activator = holder.AddComponent<YAnimatorActivator>();
        YAnimatorActivator::Model model;
        model.animIds = {"A"};
        model.showObjects = {&shown};
        model.hideObjects = {&hidden};
        model.toggleIfOtherwise = c.toggleIfOtherwise;
        // The model is complete before it is stored and before InitAnim, so the activator is ready
        // for the first start.
        activator.models = {model};
        local.InitAnim();
        // No update follows, so the objects have to switch during PlayAnim itself.
        local.PlayAnim(c.played, true);
        EXPECT_EQ(shown.ActiveSelf(), c.shownAfter);
        EXPECT_EQ(hidden.ActiveSelf(), c.hiddenAfter);
    }
}

}  // namespace
