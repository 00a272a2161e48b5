// The alert dialog's preview scene (scenes/AlertPreview.scene.json): the shared engine object
// over a kitchen, with a button that asks a yes/no question and one that shows a warning,
// tapped through real input at the reference shape, 4:3 and 19.5:9. Pictures of each stage
// land next to the test binary, in preview/<size>/alert_<stage>.png, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneChecker.h"
#include "engine/scene/SceneObject.h"
#include "quendle/alert/QDAlertSystem.h"
#include "quendle/common/CommonUtils.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/food/FoodRig.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace {

using Engine::Vec2;
using Kind = Engine::PointerInput::Kind;
using Quendle::QDAlertSystem;

// Plays a whole conversation with the alert dialog in a headless run, at three window sizes. The
// fixture loads the scene and fetches the alert system; injected taps reach the scene's buttons,
// which open the alert and note the answers its callbacks bring. Time passes only when the test
// runs frames, so each stage is reached by a counted wait and then checked and saved as a picture.
// A separate test puts the same scene file through the scene checker.
const char* kPreview = "tests/quendle/alert/scenes/AlertPreview.scene.json";

// Gives null while there is no engine instance, which the fixture checks before any tap.
Quendle::QDAlertSystem* Alert() {
    auto* engine = Yamble::Core::NoxEngine::Instance();
    return engine ? engine->GetSystem<QDAlertSystem>() : nullptr;
}

// A scene button that shows an alert: a yes/no question, or else a warning. It notes each
// answer.
struct AlertPreviewButton : Engine::Component {
    std::string title, content;
    bool question = false;
    std::vector<std::string> answers;

    // The handler's callback holds this, and the component owns the handler, so the two go
    // together.
    void Awake() override {
        _tap = std::make_unique<Yamble::UI::CTapHandler>(Object(), [this](Vec2) { Ask(); });
    }
    // The yes option comes before the no option: the test taps the yes label and expects "yes" to
    // be noted.
    void Ask() {
        if (!question) {
            Quendle::CommonUtils::Warning(Alert(), title, content,
                                          [this] { answers.push_back("ok"); });
            return;
        }
        Alert()->Show({title, content,
                       QDAlertSystem::ActionOptions{{}, [this] { answers.push_back("yes"); }},
                       QDAlertSystem::ActionOptions{{}, [this] { answers.push_back("no"); }}});
    }
    // These are the names under which the scene file sets the fields. The answers aren't among
    // them, so they start empty.
    template <class F>
    static void Describe(F& f) {
        f.Field("title", &AlertPreviewButton::title);
        f.Field("content", &AlertPreviewButton::content);
        f.Field("question", &AlertPreviewButton::question);
    }

  private:
    std::unique_ptr<Yamble::UI::CTapHandler> _tap;
};

struct Size {
    int w, h;
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
// GoogleTest finds this by name and uses it to print the parameter, in place of a dump of its
// bytes.
void PrintTo(const Size& s, std::ostream* os) {
    *os << s.Name();
}

class AlertPreview : public testing::TestWithParam<Size> {
  protected:
    AlertPreview() : rt(Settings()) { rt.log.SetEcho(false); }
    ~AlertPreview() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // The scene names this component type, so it must be registered before SetUp loads the scene.
    static void SetUpTestSuite() {
        Engine::ComponentTypes::Register<AlertPreviewButton>("AlertPreviewButton");
    }
    Engine::Settings Settings() {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.windowWidth = GetParam().w;
        s.windowHeight = GetParam().h;
        return s;
    }
    // The alert is fetched only after the scene has loaded and run one frame. If an assertion
    // fails here, GoogleTest skips the test body, so the body can use the pointer unchecked.
    void SetUp() override {
        ASSERT_TRUE(rt.scenes.LoadSceneFromText("AlertPreview", FoodTesting::ReadText(kPreview)));
        Frames(1);
        alert = Alert();
        ASSERT_NE(alert, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    // Counts 60 frames to the second, rounded to nearest: 0.28 s is 16.8, so 17 frames.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = rt.scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        // The return type needs an object even for a wrong path: the failure is recorded and an
        // empty root stands in.
        return o ? *o : rt.scenes.Active().CreateRoot("missing");
    }
    AlertPreviewButton& Button(const std::string& name) {
        return *Find("Canvas/" + name).GetComponent<AlertPreviewButton>();
    }
    void TapAt(Vec2 at) {
        // Press and release each get a frame of their own, so a tap moves the game on by two
        // frames.
        for (Kind kind : {Kind::Down, Kind::Up}) {
            rt.Inject({kind, -1, at});
            Frames(1);
        }
    }
    void Tap(const Engine::SceneObject& o) { TapAt(o.rect.Position()); }
    void Shot(const std::string& stage) {
        // Starts from the test binary's own path, so the pictures land in the same place whatever
        // the working directory.
        const auto dir = std::filesystem::canonical("/proc/self/exe").parent_path() / "preview" /
                         GetParam().Name();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(rt.SaveScreenshot((dir / ("alert_" + stage + ".png")).string()));
    }
    // How much of `inner` lies inside `outer` (world rects): 1 all of it.
    static float Inside(const Engine::SceneObject& inner, Vec2 lo, Vec2 hi) {
        Vec2 c[4];
        inner.rect.GetWorldCorners(c);
        // Corner 0 serves as the low corner and corner 2 as the high one, which holds for a rect
        // that isn't rotated or mirrored. Its area must not be zero, as it is the divisor below.
        const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
        const float x = std::min(c[2].x, hi.x) - std::max(c[0].x, lo.x);
        const float y = std::min(c[2].y, hi.y) - std::max(c[0].y, lo.y);
        // Each side is clamped on its own, because two negative overlaps would multiply to a
        // positive area: -10 by -20 would count as 200. A 100 x 50 piece with 25 of its width
        // outside gives 75 * 50 / 5000 = 0.75.
        return std::max(x, 0.0f) * std::max(y, 0.0f) / (w * h);
    }
    void ExpectOnScreenAndInBox() {
        const Vec2 screen{float(GetParam().w), float(GetParam().h)};
        EXPECT_FLOAT_EQ(Inside(*alert->box, {0, 0}, screen), 1);
        Vec2 box[4];
        alert->box->rect.GetWorldCorners(box);
        for (auto* piece :
             {&alert->imgYes->Object(), &alert->imgNo->Object(), &alert->txtYes->Object(),
              &alert->txtTitle->Object(), &alert->txtContent->Object()}) {
            // Hidden pieces are passed over, so a warning, which has no second button, goes
            // through the same check as a question.
            if (piece->ActiveInHierarchy()) {
                EXPECT_FLOAT_EQ(Inside(*piece, box[0], box[2]), 1) << piece->Path();
            }
        }
    }
    // Waits 17 frames, then up to 6 more while the transition lasts, so it must end within 23
    // frames. The assertion leaves only this helper; the calling test goes on.
    void Settle() {
        Seconds(0.28f);
        ASSERT_TRUE([&] {
            for (int i = 0; i < 6 && alert->IsTransitioning(); ++i) Frames(1);
            return !alert->IsTransitioning();
        }());
    }

    // Must stay declared before rt: members are initialised in this order, and Settings() reads
    // the folder to build the run.
    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    Engine::Runtime rt;
    QDAlertSystem* alert = nullptr;
};

TEST(AlertPreviewScene, HasNoProblems) {
    // This test doesn't use the fixture, so the fixture's registration may not have run, for
    // instance when a filter picks this test alone.
    Engine::ComponentTypes::Register<AlertPreviewButton>("AlertPreviewButton");
    Engine::Log log;
    Engine::Resources resources("content", log);
    EXPECT_EQ(Engine::CheckSceneText("AlertPreview.scene.json", FoodTesting::ReadText(kPreview),
                                     &resources),
              std::vector<std::string>{});
}

TEST_P(AlertPreview, AQuestionIsAnsweredTwiceAndAWarningClosedByTheBackdrop) {
    Shot("0_scene");
    Tap(Find("Canvas/Ask"));
    EXPECT_TRUE(alert->Object().ActiveSelf());
    // Few enough frames to catch the opening animation under way for the picture.
    Frames(3);
    Shot("1_question_mid_pulse");
    Settle();
    ExpectOnScreenAndInBox();
    EXPECT_EQ(alert->txtYes->text, "Yes");
    EXPECT_EQ(alert->txtNo->text, "No");
    Shot("2_question_shown");

    Tap(alert->txtYes->Object());  // the label answers like its button
    // The answer is in by the time the tap returns, before the fade that follows it.
    EXPECT_EQ(Button("Ask").answers, std::vector<std::string>{"yes"});
    Seconds(0.15f);
    Shot("3_fading");
    // With the 9 frames before the picture, these 12 make 21 since the tap, by which the alert
    // must have switched itself off.
    Seconds(0.2f);
    EXPECT_FALSE(alert->Object().ActiveSelf());
    Shot("4_closed");

    // The scene's buttons lie under the backdrop: a tap there says no.
    Tap(Find("Canvas/Ask"));
    Settle();
    Tap(Find("Canvas/Warn"));
    EXPECT_EQ(Button("Ask").answers, (std::vector<std::string>{"yes", "no"}));
    Seconds(0.35f);
    EXPECT_FALSE(alert->Object().ActiveSelf());

    // The same spot as the last tap, but the alert is closed now, so the button itself gets it.
    Tap(Find("Canvas/Warn"));
    Settle();
    ExpectOnScreenAndInBox();
    EXPECT_FALSE(alert->imgNo->Object().ActiveSelf());
    Shot("5_warning_shown");
    TapAt({4, 4});  // a corner of the backdrop
    Seconds(0.35f);
    EXPECT_FALSE(alert->Object().ActiveSelf());
    // Closing by the backdrop must not run the warning's callback, which would have noted "ok".
    EXPECT_TRUE(Button("Warn").answers.empty());
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(rt.log.Errors().empty()) << rt.log.Errors().front();
}

// GoogleTest allows only letters, digits and underscores in these names, which "1136x640" keeps
// to. Each size must give a different name.
INSTANTIATE_TEST_SUITE_P(Sizes, AlertPreview,
                         testing::Values(Size{1136, 640}, Size{1024, 768}, Size{2340, 1080}),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
