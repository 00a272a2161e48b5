// Damaged scripts: a malformed line is a parse error naming its line and the script does not
// run; a script that still parses runs against the showcase without crashing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "HeadlessRun.h"
#include "RobustnessRig.h"
#include "engine/input/ScriptedInput.h"

namespace {

constexpr int kFrameLimit = 40;  // damaged waits may ask for years
constexpr int kRunEvery = 4;

// Every command with every argument shape. Screenshots are left out: a damaged path would
// write somewhere in the working folder.
const char* kAllCommands = R"(wait 2
pointer 0
tap @Canvas/DragBox
press @Canvas/DragBox
move 300 200
release
pointer -1
press 10.5 20
move @Canvas/Title
release
drag @Canvas/DragBox @Canvas/Title 3
drag @Canvas/DragBox -30 10 2
expect active @Canvas/DragBox
expect inactive @Canvas/Title
expect text @Canvas/Title "Dunkora \"engine\" showcase"
expect near @Canvas/DragBox 208 130 1.5
expect scene Showcase
expect log "fragment"
expect nolog "fragment" # trailing comment
wait log "fragment" 3
)";

// Words that a lax reader might accept or trip over: nan, inf and 0x10 pass many number parsers,
// 1e40 is beyond a float, 99999999999 is beyond 32 bits, and -1 and 0 sit at the edge of counts.
// The rest upset quoting, comments and object references, or put a command where an argument
// belongs.
const std::vector<std::string> kReplacements = {
    "",  "nan",      "inf",  "-inf", "1e40", "-1", "0",   "99999999999", "\"", "\"x\"",
    "@", "@Nowhere", "0x10", "1.5",  "#",    "\\", "tap", "expect",      "\t"};

// Splits at white space without regard to quotes, so the quoted showcase title becomes three
// words, and damage to the first or last can leave a quote open.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The space is added only once there is text before it, so an empty first word leaves no trace: ""
// and "2" give "2", while "wait" and "" give "wait" with a space after it.
std::string Join(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// Each word of each line replaced, deleted or doubled; and the text cut at every line.
std::vector<std::string> Damages(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string l; std::getline(in, l);)
        if (!l.starts_with("screenshot")) lines.push_back(l);
    std::vector<std::string> out;
    // Each case is the whole script with line i swapped, so the damaged command meets the state
    // that the lines before it set up.
    auto with = [&](std::size_t i, const std::string& line) {
        std::string text;
        for (std::size_t k = 0; k < lines.size(); ++k) text += (k == i ? line : lines[k]) + "\n";
        out.push_back(text);
    };
    // A line of n words gives 21n + 1 cases: 19 replacements, a deletion and a doubling for each
    // word, and one cut. "wait 2" gives 43.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto words = Words(lines[i]);
        for (std::size_t w = 0; w < words.size(); ++w) {
            for (const std::string& r : kReplacements) {
                auto changed = words;
                changed[w] = r;
                with(i, Join(changed));
            }
            auto fewer = words;
            fewer.erase(fewer.begin() + std::ptrdiff_t(w));
            with(i, Join(fewer));
            auto more = words;
            more.insert(more.begin() + std::ptrdiff_t(w), words[w]);
            with(i, Join(more));
        }
        // Only this line is cut, to its first half, and the lines after it stay: "wait 2" becomes
        // "wai".
        with(i, lines[i].substr(0, lines[i].size() / 2));
    }
    return out;
}

// The showcase is loaded once for each test and not for each script, so what one script did to the
// scene is still there for the next.
class ScriptDamage : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.rt.scenes.LoadScene("Showcase"));
        run.Frames(1);
    }
    void Play(const std::string& text, bool andRun) {
        SCOPED_TRACE(text);
        run.rt.log.Clear();
        Engine::ScriptPlayer player(text, run.rt.log);
        if (player.Failed()) {
            // One bad line must leave the player without commands, so that the good lines before
            // it do not run either.
            EXPECT_TRUE(player.Commands().empty());
            for (const std::string& f : player.Failures())
                EXPECT_TRUE(f.starts_with("script line ") && f.find(": ") != std::string::npos)
                    << f;
            return;
        }
        if (!andRun) return;
        // Failed expectations are not looked at afterwards, since damage may well make them fail;
        // the script only has to run without crashing until it finishes or reaches the limit.
        for (int frame = 0; frame < kFrameLimit && !player.Finished(); ++frame) {
            player.Step(run.rt);
            run.Frames(1);
        }
    }
    Testing::HeadlessRun run;
};

}  // namespace

TEST_F(ScriptDamage, DamagedScriptsFailToParseOrRunSafely) {
    std::vector<std::string> scripts{kAllCommands};
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/e2e"))
        if (entry.path().extension() == ".script")
            scripts.push_back(Robustness::ReadText(entry.path().string()));
    // At least one script file must have been found besides kAllCommands.
    ASSERT_GT(scripts.size(), 1u);
    // The count goes on across scripts. Those from the folder come in directory order, which is
    // not specified, so which of their cases run can differ between machines.
    for (const std::string& script : scripts)
        for (const std::string& damaged : Damages(script)) {
            // Parsing every case is cheap; running them is not, so every fourth one runs.
            ASSERT_NO_FATAL_FAILURE(Play(damaged, ++cases % kRunEvery == 0));
        }
}

TEST_F(ScriptDamage, NumbersThatAreNoPlaceAreParseErrors) {
    // Each line has the right command and number of arguments, and only a value is wrong: not
    // finite, too large, or a 0 where drag takes its last number. 1e3 is refused too, although it
    // could be read as 1000.
    for (const char* line : {"press nan 1", "move 1 inf", "drag @Canvas/DragBox -inf 0 3",
                             "expect near @Canvas/DragBox 1 2 inf", "press 1e40 0", "wait 1e3",
                             "pointer 99999999999", "drag @Canvas/DragBox 1 2 0"}) {
        SCOPED_TRACE(line);
        // A log of its own, not echoed, keeps these expected errors out of the run's log.
        Engine::Log log;
        log.SetEcho(false);
        Engine::ScriptPlayer player(line, log);
        ASSERT_EQ(player.Failures().size(), 1u);
        EXPECT_TRUE(player.Failures()[0].starts_with("script line 1: bad arguments; usage: "));
        EXPECT_TRUE(player.Commands().empty());
    }
}
