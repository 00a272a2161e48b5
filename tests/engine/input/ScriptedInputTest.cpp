// Pointer scripts: parsing, and playing them through a headless run's real dispatch.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "PointerProbes.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"

namespace {

using Engine::SceneObject;
using Engine::ScriptCommand;
using Engine::ScriptPlayer;
using Engine::Vec2;
using Op = Engine::ScriptCommand::Op;
using Testing::AllHandlers;
using Testing::PointerScene;

// Only the echo is turned off. Messages are still kept, and the tests below read them through
// Errors and Contains.
Engine::Log QuietLog() {
    Engine::Log log;
    log.SetEcho(false);
    return log;
}

// ---------------------------------------------------------------------------------------
// Parsing.

struct BadScript {
    // Becomes part of the generated test name, so it has to be unique in the suite and made only
    // of letters, digits and underscores.
    const char* name;
    const char* text;
    // Complete messages in script order. They are compared exactly, so a change in the parser's
    // wording has to be repeated here.
    std::vector<std::string> failures;
};

class BadScriptTest : public testing::TestWithParam<BadScript> {};

// One bad line rejects the whole script: even the valid lines around it leave no command behind,
// and the player is finished before its first step. In the EveryBadLineReported row, "tap @A" and
// "wait 2" are valid and still must not appear in Commands.
TEST_P(BadScriptTest, ReportsEachBadLineAndRunsNothing) {
    const BadScript& b = GetParam();
    Engine::Log log = QuietLog();
    ScriptPlayer player(b.text, log);
    EXPECT_EQ(player.Failures(), b.failures);
    EXPECT_TRUE(player.Failed());
    EXPECT_TRUE(player.Finished());
    EXPECT_TRUE(player.Commands().empty());
    // Each failure is also logged as an error, one for one.
    EXPECT_EQ(log.Errors().size(), b.failures.size());
}

// Usage texts needed by several rows are kept once here. Rows put their own "script line N: " in
// front.
const std::string kDragUsage =
    "bad arguments; usage: drag @From @To FRAMES | drag @From DX DY FRAMES (FRAMES at least 1)";
const std::string kBurstUsage =
    "bad arguments; usage: burst @Path MOVES | burst X Y MOVES (MOVES 1 to 10000)";
const std::string kExpectUsage =
    "bad arguments; usage: expect active|inactive @Path | expect text @Path \"string\""
    " | expect near @Path X Y TOL | expect scene NAME | expect log|nolog \"fragment\""
    " | expect sound|nosound NAME | expect file NAME \"content\"";

INSTANTIATE_TEST_SUITE_P(
    Script, BadScriptTest,
    testing::Values(
        BadScript{"UnknownCommand", "jump @A", {"script line 1: unknown command 'jump'"}},
        BadScript{"LineNumbersCountCommentsAndBlanks",
                  "# start\n\n  tap\n",
                  {"script line 3: bad arguments; usage: tap @Path"}},
        BadScript{"TapNeedsAPath", "tap 10 20", {"script line 1: bad arguments; usage: tap @Path"}},
        BadScript{"BareAtIsNoPath", "tap @", {"script line 1: bad arguments; usage: tap @Path"}},
        BadScript{"PressHalfAPoint",
                  "press 5",
                  {"script line 1: bad arguments; usage: press @Path | press X Y"}},
        BadScript{"MoveNotANumber",
                  "move 5 up",
                  {"script line 1: bad arguments; usage: move @Path | move X Y"}},
        BadScript{
            "ReleaseTakesNothing", "release now", {"script line 1: bad arguments; usage: release"}},
        BadScript{"BurstNoMoves", "burst 5 5 0", {"script line 1: " + kBurstUsage}},
        BadScript{"BurstBeyondTheBound", "burst @A 10001", {"script line 1: " + kBurstUsage}},
        BadScript{"BurstWithoutMoves", "burst 5 5", {"script line 1: " + kBurstUsage}},
        BadScript{"DragZeroFrames", "drag @A @B 0", {"script line 1: " + kDragUsage}},
        BadScript{"DragMissingFrames", "drag @A 10 20", {"script line 1: " + kDragUsage}},
        BadScript{"DragFractionalFrames", "drag @A @B 2.5", {"script line 1: " + kDragUsage}},
        BadScript{"DragFromAPoint", "drag 1 2 @B 3", {"script line 1: " + kDragUsage}},
        BadScript{
            "WaitWord",
            "wait soon",
            {"script line 1: bad arguments; usage: wait FRAMES | wait log \"fragment\" FRAMES"}},
        BadScript{
            "WaitNegative",
            "wait -1",
            {"script line 1: bad arguments; usage: wait FRAMES | wait log \"fragment\" FRAMES"}},
        BadScript{"AwaitNoTime",
                  "await @A 0",
                  {"script line 1: bad arguments; usage: await @Path SECONDS (more than 0)"}},
        BadScript{"AwaitNoPath",
                  "await 3",
                  {"script line 1: bad arguments; usage: await @Path SECONDS (more than 0)"}},
        BadScript{"PointerBelowMouse",
                  "pointer -2",
                  {"script line 1: bad arguments; usage: pointer ID (mouse -1, fingers 0 and up)"}},
        BadScript{"ScreenshotWithoutPath",
                  "screenshot",
                  {"script line 1: bad arguments; usage: screenshot PATH"}},
        BadScript{
            "ExpectNearWithoutTolerance", "expect near @A 1 2", {"script line 1: " + kExpectUsage}},
        BadScript{"ExpectNearNegativeTolerance",
                  "expect near @A 1 2 -1",
                  {"script line 1: " + kExpectUsage}},
        BadScript{"ExpectUnknownKind", "expect bigger @A", {"script line 1: " + kExpectUsage}},
        BadScript{"ExpectSoundWithoutName", "expect sound", {"script line 1: " + kExpectUsage}},
        BadScript{"ExpectTextWithoutText", "expect text @A", {"script line 1: " + kExpectUsage}},
        BadScript{"ExpectActiveWithoutPath", "expect active A", {"script line 1: " + kExpectUsage}},
        BadScript{"ExpectFileWithoutContent",
                  "expect file save.json",
                  {"script line 1: " + kExpectUsage}},
        BadScript{"ExpectFileContentUnquoted",
                  "expect file save.json 12",
                  {"script line 1: " + kExpectUsage}},
        BadScript{
            "UnterminatedString", "expect text @A \"open", {"script line 1: unterminated string"}},
        BadScript{
            "EveryBadLineReported",
            "tap @A\nfly\r\nwait 2\nwait x\n",
            {"script line 2: unknown command 'fly'",
             "script line 4: bad arguments; usage: wait FRAMES | wait log \"fragment\" FRAMES"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One script line with the whole command it should parse into. Fields that a command does not use
// are listed as empty or zero and compared too, so a value landing in the wrong field is caught.
struct GoodLine {
    const char* line;
    Op op;
    const char* path;
    const char* path2;
    const char* text;
    Vec2 point;
    float tolerance;
    int count;
};

// All lines go into one script, so this also shows that neighbouring commands do not disturb each
// other. The quoted strings check that \" becomes a plain quote and that # inside quotes does not
// start a comment.
TEST(ScriptParse, ReadsEveryCommand) {
    const GoodLine lines[] = {
        {"tap @Menu/Play   # go", Op::Tap, "@Menu/Play", "", "", {}, 0, 0},
        {"tapif @Engine/RateUs/Close", Op::TapIf, "@Engine/RateUs/Close", "", "", {}, 0, 0},
        {"press @A", Op::Press, "@A", "", "", {}, 0, 0},
        {"press 10.5 -20", Op::Press, "", "", "", {10.5f, -20}, 0, 0},
        {"move 3 4", Op::Move, "", "", "", {3, 4}, 0, 0},
        {"move @B", Op::Move, "@B", "", "", {}, 0, 0},
        {"release", Op::Release, "", "", "", {}, 0, 0},
        {"burst 30 -4.5 400", Op::Burst, "", "", "", {30, -4.5f}, 0, 400},
        {"burst @B 10000", Op::Burst, "@B", "", "", {}, 0, 10000},
        {"drag @A @B 12", Op::Drag, "@A", "@B", "", {}, 0, 12},
        {"drag @A -100 50 3", Op::Drag, "@A", "", "", {-100, 50}, 0, 3},
        {"\twait 30", Op::Wait, "", "", "", {}, 0, 30},
        {"await @A/B 2.5", Op::Await, "@A/B", "", "", {}, 2.5f, 0},
        {"wait log \"ad loaded\" 600", Op::WaitLog, "", "", "ad loaded", {}, 0, 600},
        {"pointer 2", Op::Pointer, "", "", "", {}, 0, 2},
        {"pointer -1", Op::Pointer, "", "", "", {}, 0, -1},
        {"screenshot out/menu.png", Op::Screenshot, "", "", "out/menu.png", {}, 0, 0},
        {"expect active @A", Op::ExpectActive, "@A", "", "", {}, 0, 0},
        {"expect inactive @A", Op::ExpectInactive, "@A", "", "", {}, 0, 0},
        {R"(expect text @A "say \"hi\" # not a comment")",
         Op::ExpectText,
         "@A",
         "",
         "say \"hi\" # not a comment",
         {},
         0,
         0},
        {"expect near @A 1 2 0.5", Op::ExpectNear, "@A", "", "", {1, 2}, 0.5f, 0},
        {"expect scene Game", Op::ExpectScene, "", "", "Game", {}, 0, 0},
        {"expect log \"loaded\"", Op::ExpectLog, "", "", "loaded", {}, 0, 0},
        {"expect nolog \"error\"", Op::ExpectNoLog, "", "", "error", {}, 0, 0},
        {"expect sound vo_yummy", Op::ExpectSound, "", "", "vo_yummy", {}, 0, 0},
        {"expect nosound tap", Op::ExpectNoSound, "", "", "tap", {}, 0, 0},
        {R"(expect file save.json "{\"a\":1}")",
         Op::ExpectFile,
         "",
         "save.json",
         "{\"a\":1}",
         {},
         0,
         0},
    };
    std::string text = "# every command once\n";
    // The second line break leaves a blank line after each command, which makes the expected line
    // numbers differ from the command indexes.
    for (const GoodLine& l : lines) text += std::string(l.line) + "\n\n";
    Engine::Log log = QuietLog();
    ScriptPlayer player(text, log);
    ASSERT_TRUE(player.Failures().empty()) << player.Failures()[0];
    // Has to stop the test on a mismatch, since the loop indexes Commands by the table's length.
    ASSERT_EQ(player.Commands().size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const GoodLine& l = lines[i];
        const ScriptCommand& c = player.Commands()[i];
        SCOPED_TRACE(l.line);
        EXPECT_EQ(c.op, l.op);
        EXPECT_EQ(c.line, int(2 + 2 * i));
        EXPECT_EQ(c.path, l.path);
        EXPECT_EQ(c.path2, l.path2);
        EXPECT_EQ(c.text, l.text);
        // Exact comparison works for the fractions in the table because 10.5, -4.5, 2.5 and 0.5
        // have exact float values.
        EXPECT_EQ(c.point, l.point);
        EXPECT_EQ(c.tolerance, l.tolerance);
        EXPECT_EQ(c.count, l.count);
    }
}

// The message names the path instead of a line, as no line could be read. The player comes back
// finished, so a loop that steps until Finished ends at once.
TEST(ScriptParse, UnreadableFileFails) {
    for (const std::string path : {"/nonexistent/play.script", "/tmp"}) {  // missing; a folder
        SCOPED_TRACE(path);
        Engine::Log log = QuietLog();
        ScriptPlayer player = ScriptPlayer::FromFile(path, log);
        EXPECT_TRUE(player.Finished());
        ASSERT_EQ(player.Failures().size(), 1u);
        EXPECT_EQ(player.Failures()[0], "script " + path + ": cannot be read");
        EXPECT_TRUE(log.Contains("cannot be read"));
    }
}

// ---------------------------------------------------------------------------------------
// Playing scripts through the engine's frame loop.

class ScriptRun : public PointerScene {
  public:
    // Box A is 100 by 100, so it covers 250 to 350 on both axes. The tests use this to choose
    // points that are on or off it.
    ScriptRun() { Attach<AllHandlers>(Box(root, "A", {300, 300})); }

    // Steps and frames the way the app's loop does, until the script is done.
    ScriptPlayer Play(const std::string& text) {
        // The player writes to the run's own log, so its failures sit beside the messages that
        // scripts look for with "expect log".
        ScriptPlayer player(text, run.rt.log);
        // The guard ends the loop after 1000 frames, so a script that never finishes cannot hang
        // the test program.
        for (int guard = 0; !player.Finished() && guard < 1000; ++guard) {
            // Step comes before Frame so that the input of the first command is ready when frame 1
            // handles events. The frame numbers expected below depend on this order.
            player.Step(run.rt);
            run.rt.Frame(run.rt.settings.fixedDelta);
        }
        return player;
    }
    // Returns the x positions of the events whose journal line equals the given one, in order of
    // arrival. It relies on lines and events sharing their indexes.
    std::vector<float> Xs(const char* line) const {
        std::vector<float> xs;
        for (std::size_t i = 0; i < journal.lines.size(); ++i)
            if (journal.lines[i] == line) xs.push_back(journal.events[i].position.x);
        return xs;
    }
};

// The offset of 100 over 4 frames gives steps of 25, from 300 to 325, 350, 375 and 400. The press
// takes frame 1, the moves frames 2 to 5 and the release frame 6. Begin and the first drag share
// frame 2, because the first move starts the drag and is also reported as one. The release at x
// 400 is outside A, which ends at 350, and no click is expected.
TEST_F(ScriptRun, DragByAnOffsetMovesInEqualStepsOneFrameEach) {
    const ScriptPlayer p = Play("drag @Root/A 100 0 4");
    EXPECT_FALSE(p.Failed());
    EXPECT_EQ(journal.Joined(), "A:down A:begin A:drag A:drag A:drag A:drag A:up A:end");
    EXPECT_EQ(Xs("A:drag"), (std::vector<float>{325, 350, 375, 400}));
    EXPECT_EQ(Xs("A:up"), (std::vector<float>{400}));
    // Index 3 is the second drag, after down, begin and the first drag.
    EXPECT_EQ(journal.events[3].delta, (Vec2{25, 0}));
    EXPECT_EQ(journal.frames, (std::vector<std::int64_t>{1, 2, 2, 3, 4, 5, 6, 6}));
}

// A fast mouse: many moves inside one frame arrive as one drag with the whole delta.
TEST_F(ScriptRun, ABurstIsOneFramesMotion) {
    // Target covers the release point (340, 320) as A does. Taking it out of raycasts leaves it as
    // something to aim at only, so that A is still what the pointer meets on release.
    Box(root, "Target", {340, 320}).GetComponent<Engine::Image>()->raycastTarget = false;
    // The press is frame 1. All 50 moves to (330, 300) fall in frame 2 as one drag of (30, 0), the
    // 3 moves to (340, 320) in frame 3 as one of (10, 20), and the release is frame 4. The pointer
    // is still inside A at that point, so a click is expected along with the end of the drag.
    const ScriptPlayer p = Play(
        "press @Root/A\n"
        "burst 330 300 50\n"
        "burst @Root/Target 3\n"
        "release\n");
    EXPECT_FALSE(p.Failed());
    ASSERT_EQ(journal.Joined(), "A:down A:begin A:drag A:drag A:up A:click A:end");
    EXPECT_EQ(journal.frames, (std::vector<std::int64_t>{1, 2, 2, 3, 4, 4, 4}));
    EXPECT_EQ(journal.events[2].delta, (Vec2{30, 0}));
    EXPECT_EQ(journal.events[3].delta, (Vec2{10, 20}));
}

TEST_F(ScriptRun, DragToAnObjectEndsOnItsCentre) {
    SceneObject& target = Box(root, "Target", {500, 400});
    // With its pivot at the bottom-left corner, the box covers 500 to 600 by 400 to 500, and its
    // centre moves to (550, 450). The first of the two steps from (300, 300) is therefore (425,
    // 375).
    target.rect.pivot = {0, 0};  // the centre, not the pivot, is aimed at
    const ScriptPlayer p = Play("drag @Root/A @Root/Target 2");
    EXPECT_FALSE(p.Failed());
    ASSERT_EQ(journal.Joined(), "A:down A:begin A:drag A:drag A:up A:end");
    EXPECT_EQ(journal.events[2].position, (Vec2{425, 375}));
    EXPECT_EQ(journal.events[4].position, (Vec2{550, 450}));
}

// The tap presses in frame 1 and releases in frame 2, and the wait uses up frames 3 to 5. Press,
// move and release then take frames 6, 7 and 8.
TEST_F(ScriptRun, TapsWaitsAndRawPoints) {
    const ScriptPlayer p = Play(
        "tap @Root/A\n"
        "wait 3\n"
        "press 300 300\n"
        "move 320 300\n"
        "release\n");
    EXPECT_FALSE(p.Failed());
    EXPECT_EQ(journal.Joined(), "A:down A:up A:click A:down A:begin A:drag A:up A:click A:end");
    EXPECT_EQ(journal.frames, (std::vector<std::int64_t>{1, 2, 2, 6, 7, 7, 8, 8, 8}));
    // The release command has no point of its own, so the last event must still carry the position
    // of the move before it.
    EXPECT_EQ(journal.events[8].position, (Vec2{320, 300}));
}

// Covers both ways out of the wait: the line turns up long before the limit of 100 frames, or the
// limit of 5 runs out and becomes a failure.
TEST_F(ScriptRun, AWaitForALogLineEndsWhenItComesOrReportsItsLine) {
    // The message is handed to the frame loop instead of being logged here, so it comes while the
    // script is being played.
    run.rt.frameActions.Post([this] { run.rt.log.Info("ad loaded"); });
    const std::int64_t start = run.rt.time.frameCount;
    EXPECT_FALSE(Play("wait log \"ad loaded\" 100\n").Failed());
    // A few frames of slack are allowed, but nowhere near the 100 that a wait running to its limit
    // would take.
    EXPECT_LE(run.rt.time.frameCount - start, 3);
    const ScriptPlayer p = Play("wait 1\nwait log \"never said\" 5\n");
    EXPECT_EQ(p.Failures(),
              (std::vector<std::string>{
                  "script line 2: no log line contains \"never said\" after 5 frames"}));
}

// A prompt that may or may not show: tapped when it is there, and either way two frames pass,
// so what follows keeps its timing.
TEST_F(ScriptRun, TapIfTapsWhatIsShownAndOtherwiseOnlyWaits) {
    // The hidden box gets handlers as well, so a tap that reached it by mistake would show up in
    // the journal as "Hidden:" entries.
    SceneObject& hidden = Box(root, "Hidden", {600, 300});
    Attach<AllHandlers>(hidden);
    hidden.SetActive(false);
    const ScriptPlayer p = Play(
        "tapif @Root/A\n"
        "tapif @Root/Missing\n"
        "tapif @Root/Hidden\n"
        "tap @Root/A\n");
    EXPECT_FALSE(p.Failed());
    EXPECT_EQ(journal.Joined(), "A:down A:up A:click A:down A:up A:click");
    // Each tapif takes two frames: A uses 1 and 2, the missing object 3 and 4, the hidden one 5
    // and 6. The final tap therefore presses in frame 7 and releases in frame 8.
    EXPECT_EQ(journal.frames, (std::vector<std::int64_t>{1, 2, 2, 7, 8, 8}));
}

// Pointer 1 presses and releases B while pointer 0 is still held on A. Neither release may end the
// other pointer's press, and each must still give its own click.
TEST_F(ScriptRun, PointersKeepTheirOwnPresses) {
    Attach<AllHandlers>(Box(root, "B", {600, 300}));
    const ScriptPlayer p = Play(
        "pointer 0\npress @Root/A\n"
        "pointer 1\npress @Root/B\nrelease\n"
        "pointer 0\nrelease\n");
    EXPECT_FALSE(p.Failed());
    ASSERT_EQ(journal.Joined(), "A:down B:down B:up B:click A:up A:click");
    EXPECT_EQ(journal.events[0].pointerId, 0);
    EXPECT_EQ(journal.events[2].pointerId, 1);
    EXPECT_EQ(journal.events[4].pointerId, 0);
    // Switching back to pointer 0 must bring back its own last position on A, not the (600, 300)
    // where pointer 1 was released.
    EXPECT_EQ(journal.events[4].position, (Vec2{300, 300}));
}

// One script line and the message it should produce, without the line prefix that the test adds.
struct Expectation {
    const char* line;
    const char* failure;  // after "script line N: "; empty when it holds
};

// Failures met while playing do not stop the script, unlike parse errors, so one run can check
// every row, passing and failing alike.
TEST_F(ScriptRun, ExpectationsReportTheirLine) {
    SceneObject& label = root.CreateChild("Label");
    label.AddComponent<Engine::Text>().text = "Hello";
    root.CreateChild("Hidden").SetActive(false);
    // The stream is a temporary that closes at the end of this statement, so the contents are on
    // disk before the script reads them.
    std::ofstream(run.rt.data.PathOf("save.json")) << R"({"highScore":7})";
    // The tap in the first row sets off this callback. The later rows about the "Tapped" text and
    // the log message depend on it having run.
    root.Find("A")->GetComponent<AllHandlers>()->onClick = [&](Engine::PointerEventData&) {
        label.GetComponent<Engine::Text>()->text = "Tapped";
        run.rt.log.Info("the button was tapped");
    };
    // A clip that plays through the two frames of the tap below.
    auto& speaker = root.CreateChild("Speaker").AddComponent<Engine::AudioSource>();
    // Loaded by its resource path, while the script refers to the playing sound by the last part
    // alone, "ding".
    speaker.clip = run.rt.resources.LoadClip("audio/sfx/ding");
    ASSERT_TRUE(speaker.clip);
    speaker.Play();
    // Rows are played in order as one script, so each sees the state left by those before it, and
    // the tap has to stay first. In the first "expect near" row, (303, 296) is 3 and 4 away from
    // A's centre, a straight distance of exactly 5, which must still count as within 5.
    const Expectation table[] = {
        {"tap @Root/A", ""},
        {"expect sound ding", ""},
        {"expect nosound ding", "the sound ding is playing"},
        {"expect sound tap", "the sound tap is not playing"},
        {"expect nosound tap", ""},
        {"expect text @Root/Label \"Tapped\"", ""},
        {"expect text @Root/Label \"Hello\"",
         "the text of @Root/Label is \"Tapped\", expected \"Hello\""},
        {"expect text @Root/A \"x\"", "@Root/A has no Text"},
        {"expect active @Root/A", ""},
        {"expect active @Root/Hidden", "@Root/Hidden is inactive, expected active"},
        {"expect inactive @Root/Hidden", ""},
        {"expect inactive @Root/A", "@Root/A is active, expected inactive"},
        {"expect active @Root/Missing", "no object @Root/Missing"},
        {"expect near @Root/A 303 296 5", ""},
        {"expect near @Root/A 0 0 5", "@Root/A is at (300, 300), expected (0, 0) within 5"},
        {"expect scene (empty)", ""},
        {"expect scene Game", "the active scene is \"(empty)\", expected \"Game\""},
        {"expect log \"button was tapped\"", ""},
        {"expect log \"never said\"", "no log line contains \"never said\""},
        {"expect nolog \"never said\"", ""},  // the failure quoting it just above does not count
        {"expect nolog \"was tapped\"", "a log line contains \"was tapped\""},
        {R"(expect file save.json "{\"highScore\":7}")", ""},
        {R"(expect file save.json "{}")",
         R"(the file save.json holds "{"highScore":7}", expected "{}")"},
        {R"(expect file gone.json "")", "the file gone.json cannot be read"},
        {R"(expect file ../x "")", "no file name ../x in the data folder"},
        {"tap @Root/Missing", "no object @Root/Missing"},
        {"tap @Root/Hidden", "@Root/Hidden is inactive and cannot be pressed"},
        {"drag @Root/A @Root/Missing 3", "no object @Root/Missing"},
        {"expect scene (empty)", ""},  // the run went on after the failures
    };
    std::string script;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(table); ++i) {
        script += std::string(table[i].line) + "\n";
        if (*table[i].failure)
            expected.push_back("script line " + std::to_string(i + 1) + ": " + table[i].failure);
    }
    const ScriptPlayer p = Play(script);
    EXPECT_TRUE(p.Finished());
    EXPECT_EQ(p.Failures(), expected);
    // Failures also reach the run's log. The number 7 is the position of the "Hello" row, so
    // adding a row above it means changing this line.
    EXPECT_TRUE(run.rt.log.Contains("script line 7: the text of @Root/Label"));
    EXPECT_EQ(journal.Joined(), "A:down A:up A:click");  // failed input commands inject nothing
}

// Await counts real time: headless frames come as fast as they can, a download does not.
TEST_F(ScriptRun, AwaitGoesOnOnceTheObjectIsActiveOrFailsAfterItsRealTime) {
    root.CreateChild("Hidden").SetActive(false);
    // Measured with a steady clock, which changes to the system time cannot move.
    const auto start = std::chrono::steady_clock::now();
    // A is already active, so the first await passes without using its 5 seconds. The second runs
    // out after 0.05 s and is reported, and the tap after it still has to run.
    const ScriptPlayer p = Play("await @Root/A 5\nawait @Root/Hidden 0.05\ntap @Root/A\n");
    // Only the lower limit is checked, so a slow machine does not fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_EQ(p.Failures(), std::vector<std::string>{
                                "script line 2: @Root/Hidden did not become active within 0.05 s"});
    EXPECT_EQ(journal.Joined(), "A:down A:up A:click");
}

// A path starts with the name of a root object. The lookup has to cover objects marked persistent
// as well as those left in the active scene, which the second line checks.
TEST_F(ScriptRun, PersistentObjectsAreFoundToo) {
    SceneObject& engine = run.rt.scenes.Active().CreateRoot("Engine");
    run.rt.scenes.MarkPersistent(engine);
    const ScriptPlayer p = Play("expect active @Engine\nexpect active @Root/A\n");
    EXPECT_TRUE(p.Failures().empty());
}

TEST_F(ScriptRun, ScreenshotWritesAFileOrReportsItsLine) {
    const std::filesystem::path dir = run.dataDir;
    const ScriptPlayer ok = Play("screenshot " + (dir / "shot.png").string());
    EXPECT_FALSE(ok.Failed());
    // This form of file_size throws if the file does not exist, so a missing screenshot fails the
    // test too.
    EXPECT_GT(std::filesystem::file_size(dir / "shot.png"), 0u);
    const std::string blocked = (dir / "a-file" / "shot.png").string();  // its folder is a file
    // Puts an ordinary file where the path needs a folder, so nothing can be written below it.
    std::ofstream(dir / "a-file") << "x";
    const ScriptPlayer bad = Play("\nscreenshot " + blocked);
    ASSERT_EQ(bad.Failures().size(), 1u);
    EXPECT_EQ(bad.Failures()[0], "script line 2: screenshot " + blocked + " could not be written");
}

}  // namespace
