/*
 * Parses a line-based text script into commands and plays them against a running Runtime,
 * injecting pointer input and checking scenes, objects, log lines, sounds and files. The
 * constructor turns lines into ScriptCommands through the kSyntax table; Step then hands them to
 * Run until one uses up the frame. m_next points at the current command and m_progress is that
 * command's own frame state; Done moves on and clears it. Problems go through Fail, which both
 * keeps and logs the message. A failing command is passed over and the script goes on, whereas a
 * parse error empties the script before it starts.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/FileText.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

using Op = ScriptCommand::Op;

// The quoted flag is kept because it changes the meaning: "@Box" in quotes is plain text, while a
// bare @Box is an object path, and a quoted number is refused.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and "quoted strings" (\" and \\ escape); '#' outside quotes
// starts a comment. False on an unterminated string.
bool Tokenize(std::string_view line, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char ch = line[i];
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
        } else if (ch == '#') {
            return true;
        } else if (ch == '"') {
            Token t{"", true};
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] == '"') break;
                // A backslash makes the next character literal, whichever it is, so \n in a script
                // gives the letter n. As the last character of the line it stands for itself, and
                // the string then fails as unterminated.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                t.text += line[i];
            }
            ++i;
            out.push_back(std::move(t));
        } else {
            // A bare word runs to the next blank, so a '#' or a quote inside it belongs to it: a#b
            // is one word, while a #b is the word a and a comment.
            const std::size_t end = line.find_first_of(" \t\r", i);
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            out.push_back({std::string(line.substr(i, stop - i)), false});
            i = stop;
        }
    }
    return true;
}

// A lone '@' is not a path. The '@' stays in the text the parsers copy, so object lookups receive
// it too.
bool IsPath(const Token& t) {
    return !t.quoted && t.text.size() > 1 && t.text[0] == '@';
}

template <class T>
bool ParseNumber(const Token& t, T& out) {
    if (t.quoted) return false;
    const char* end = t.text.data() + t.text.size();
    // from_chars stops at the first character it cannot use, hence the later test that it reached
    // the end: 12px fails, and so does 1.5 where an int is wanted.
    auto [ptr, ec] = std::from_chars(t.text.data(), end, out);
    // "nan" and "inf" parse as floats but are no place on screen nor a tolerance.
    return ec == std::errc{} && ptr == end && std::isfinite(double(out));
}

bool ParseFrames(const Token& t, int& out, int minimum) {
    return ParseNumber(t, out) && out >= minimum;
}

bool ParsePoint(const Token& x, const Token& y, Vec2& out) {
    return ParseNumber(x, out.x) && ParseNumber(y, out.y);
}

using Args = std::vector<Token>;

// The parsers see the command word as a[0], so their sizes count it. On false, ParseLine reports
// the usage and drops the half-filled command.
bool ParseNothing(const Args& a, ScriptCommand&) {
    return a.size() == 1;
}

bool ParsePath(const Args& a, ScriptCommand& c) {
    if (a.size() != 2 || !IsPath(a[1])) return false;
    c.path = a[1].text;
    return true;
}

// "@Path" or "X Y".
bool ParseTarget(const Args& a, ScriptCommand& c) {
    // With X Y the path stays empty, which is how Target later knows to use the point.
    if (a.size() == 2) return ParsePath(a, c);
    return a.size() == 3 && ParsePoint(a[1], a[2], c.point);
}

// A burst is queued at once, so its size is bounded; far more than any mouse reports.
constexpr int kMaxBurst = 10000;

bool ParseMoves(const Token& t, int& out) {
    return ParseFrames(t, out, 1) && out <= kMaxBurst;
}

// "@Path N" or "X Y N".
bool ParseBurst(const Args& a, ScriptCommand& c) {
    // The forms differ in size as well as in the '@': burst @Box 5 has three words, burst 10 20 5
    // has four.
    if (a.size() == 3 && IsPath(a[1])) {
        c.path = a[1].text;
        return ParseMoves(a[2], c.count);
    }
    return a.size() == 4 && ParsePoint(a[1], a[2], c.point) && ParseMoves(a[3], c.count);
}

bool ParseDrag(const Args& a, ScriptCommand& c) {
    if (a.size() < 2 || !IsPath(a[1])) return false;
    c.path = a[1].text;
    if (a.size() == 4 && IsPath(a[2])) {
        c.path2 = a[2].text;
        return ParseFrames(a[3], c.count, 1);
    }
    // Here the point is an offset from the first object's centre, not a screen position, and the
    // empty path2 tells RunDrag so. The minimum of 1 also keeps RunDrag from dividing by zero.
    return a.size() == 5 && ParsePoint(a[2], a[3], c.point) && ParseFrames(a[4], c.count, 1);
}

bool ParseWait(const Args& a, ScriptCommand& c) {
    if (a.size() == 4 && !a[1].quoted && a[1].text == "log" && a[2].quoted) {
        // The table starts this command as Wait; the log form replaces the op. It needs at least 1
        // frame, while a plain wait accepts 0 and then passes without using a frame.
        c.op = ScriptCommand::Op::WaitLog;
        c.text = a[2].text;
        return ParseFrames(a[3], c.count, 1);
    }
    return a.size() == 2 && ParseFrames(a[1], c.count, 0);
}

bool ParseAwait(const Args& a, ScriptCommand& c) {
    if (a.size() != 3 || !IsPath(a[1])) return false;
    c.path = a[1].text;
    // The seconds travel in tolerance, so fractions such as 0.5 work.
    return ParseNumber(a[2], c.tolerance) && c.tolerance > 0;
}

bool ParsePointerId(const Args& a, ScriptCommand& c) {
    return a.size() == 2 && ParseFrames(a[1], c.count, -1);
}

bool ParseWord(const Args& a, ScriptCommand& c) {
    if (a.size() != 2) return false;
    c.text = a[1].text;
    return true;
}

// a[1] is the kind of expectation; it decides the op.
bool ParseExpect(const Args& a, ScriptCommand& c) {
    if (a.size() < 2 || a[1].quoted) return false;
    const std::string& kind = a[1].text;
    const bool hasPath = a.size() > 2 && IsPath(a[2]);
    if (hasPath) c.path = a[2].text;
    if (kind == "active" || kind == "inactive") {
        c.op = kind == "active" ? Op::ExpectActive : Op::ExpectInactive;
        return hasPath && a.size() == 3;
    }
    if (kind == "text") {
        c.op = Op::ExpectText;
        if (!hasPath || a.size() != 4) return false;
        c.text = a[3].text;
        return true;
    }
    if (kind == "near") {
        c.op = Op::ExpectNear;
        return hasPath && a.size() == 6 && ParsePoint(a[3], a[4], c.point) &&
               ParseNumber(a[5], c.tolerance) && c.tolerance >= 0;
    }
    if (kind == "file") {
        c.op = Op::ExpectFile;
        // The content must be quoted, which also allows "" for a file expected to be empty.
        if (a.size() != 4 || a[2].quoted || !a[3].quoted) return false;
        c.path2 = a[2].text;
        c.text = a[3].text;
        return true;
    }
    const std::pair<const char*, Op> byWord[] = {{"scene", Op::ExpectScene},
                                                 {"log", Op::ExpectLog},
                                                 {"nolog", Op::ExpectNoLog},
                                                 {"sound", Op::ExpectSound},
                                                 {"nosound", Op::ExpectNoSound}};
    for (const auto& [word, op] : byWord) {
        if (kind != word) continue;
        c.op = op;
        if (a.size() != 3) return false;
        c.text = a[2].text;
        return true;
    }
    return false;
}

struct Syntax {
    const char* word;
    Op op;
    bool (*parse)(const Args&, ScriptCommand&);
    const char* usage;
};

// The op is only what a command starts with: ParseWait and ParseExpect may replace it once they
// have read the arguments.
constexpr Syntax kSyntax[] = {
    {"tap", Op::Tap, ParsePath, "tap @Path"},
    {"tapif", Op::TapIf, ParsePath, "tapif @Path"},
    {"press", Op::Press, ParseTarget, "press @Path | press X Y"},
    {"move", Op::Move, ParseTarget, "move @Path | move X Y"},
    {"release", Op::Release, ParseNothing, "release"},
    {"burst", Op::Burst, ParseBurst, "burst @Path MOVES | burst X Y MOVES (MOVES 1 to 10000)"},
    {"drag", Op::Drag, ParseDrag,
     "drag @From @To FRAMES | drag @From DX DY FRAMES (FRAMES at least 1)"},
    {"wait", Op::Wait, ParseWait, "wait FRAMES | wait log \"fragment\" FRAMES"},
    {"await", Op::Await, ParseAwait, "await @Path SECONDS (more than 0)"},
    {"pointer", Op::Pointer, ParsePointerId, "pointer ID (mouse -1, fingers 0 and up)"},
    {"screenshot", Op::Screenshot, ParseWord, "screenshot PATH"},
    {"expect", Op::ExpectActive, ParseExpect,
     "expect active|inactive @Path | expect text @Path \"string\" | expect near @Path X Y TOL"
     " | expect scene NAME | expect log|nolog \"fragment\" | expect sound|nosound NAME"
     " | expect file NAME \"content\""},
};

// The command on one line, or the problem with it.
std::string ParseLine(std::string_view line, int number, std::optional<ScriptCommand>& out) {
    std::vector<Token> tokens;
    if (!Tokenize(line, tokens)) return "unterminated string";
    // A blank or comment line reports no problem and leaves out unset, so the caller has to look
    // at both results.
    if (tokens.empty()) return {};
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax)
        if (!tokens[0].quoted && tokens[0].text == s.word) syntax = &s;
    if (!syntax) return "unknown command '" + tokens[0].text + "'";
    ScriptCommand c;
    c.op = syntax->op;
    c.line = number;
    if (!syntax->parse(tokens, c)) return std::string("bad arguments; usage: ") + syntax->usage;
    out = std::move(c);
    return {};
}

std::string Format(Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", double(v.x), double(v.y));
    return buf;
}

// Whether some audio source of either scene plays the clip of that name now.
bool IsPlaying(Runtime& rt, const std::string& clip) {
    // The lambda cannot stop the walk over the roots, so the answer is gathered in one flag. A
    // source without a clip counts as silent.
    bool playing = false;
    rt.scenes.ForEachRoot([&](const SceneObject& root) {
        for (const AudioSource* s : root.GetComponentsInChildren<AudioSource>(true))
            playing = playing || (s->clip && s->clip->name == clip && s->IsPlaying());
    });
    return playing;
}

SceneObject* FindObject(Runtime& rt, const std::string& path) {
    // The active scene wins when both scenes hold the path; the result is null when neither does.
    if (SceneObject* o = rt.scenes.Active().Find(path)) return o;
    return rt.scenes.Persistent().Find(path);
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::string_view text, Log& log) : m_log(log) {
    int number = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the reported numbers match the script's own
        // lines.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::optional<ScriptCommand> command;
        const std::string problem = ParseLine(line, number, command);
        // Parsing goes on after a bad line, so one run reports all of them.
        if (!problem.empty()) Fail(number, problem);
        if (command) m_commands.push_back(std::move(*command));
    }
    if (Failed()) m_commands.clear();  // a broken script does not run half way
}

ScriptPlayer ScriptPlayer::FromFile(const std::string& path, Log& log) {
    const std::optional<std::string> text = ReadWholeFile(path);
    ScriptPlayer player(text.value_or(""), log);
    if (!text) {
        // Added directly rather than through Fail, as there is no script line to name. The player
        // was built from empty text, so it has no commands to run.
        player.m_failures.push_back("script " + path + ": cannot be read");
        log.Error(player.m_failures.back());
    }
    return player;
}

void ScriptPlayer::Step(Runtime& rt) {
    // A screenshot command only parks itself here and uses its frame; the image is written at the
    // start of the next Step, before later commands inject anything. A script ending in a
    // screenshot therefore needs one more Step.
    if (m_screenshot) {
        if (!rt.SaveScreenshot(m_screenshot->text))
            Fail(m_screenshot->line, "screenshot " + m_screenshot->text + " could not be written");
        m_screenshot.reset();
    }
    // Commands that take no frame, such as expect or pointer, run together with the next one that
    // does. A command returning false must have called Done, or this loop would repeat it forever.
    while (m_next < m_commands.size())
        if (Run(m_commands[m_next], rt)) return;  // this frame is used
}

// True means the frame is used up. Done only moves m_next and leaves m_commands alone, so c stays
// valid after it.
bool ScriptPlayer::Run(const ScriptCommand& c, Runtime& rt) {
    switch (c.op) {
        case Op::Tap:
            return RunTap(c, rt);
        case Op::TapIf:
            return RunTapIf(c, rt);
        case Op::Drag:
            return RunDrag(c, rt);
        case Op::Burst:
            return RunBurst(c, rt);
        case Op::Press:
            return RunPointer(c, rt, PointerInput::Kind::Down);
        case Op::Move:
            return RunPointer(c, rt, PointerInput::Kind::Move);
        case Op::Release:
            // The release goes where this pointer was last put, not to any object.
            Inject(rt, PointerInput::Kind::Up, PointerPosition());
            Done();
            return true;
        case Op::Wait:
            // wait 3 uses three frames; on the fourth call it steps aside and the next command
            // runs in that same frame.
            if (m_progress < c.count) {
                ++m_progress;
                return true;
            }
            Done();
            return false;
        case Op::Await:
            return RunAwait(c, rt);
        case Op::WaitLog:
            return RunWaitLog(c, rt);
        case Op::Pointer:
            m_pointer = c.count;
            Done();
            return false;
        case Op::Screenshot:
            m_screenshot = c;
            Done();
            return true;
        default:
            // The remaining ops are the expectations. A failed one is recorded, and the script
            // carries on without using a frame.
            if (auto failure = Check(c, rt)) Fail(c.line, *failure);
            Done();
            return false;
    }
}

bool ScriptPlayer::RunWaitLog(const ScriptCommand& c, Runtime& rt) {
    // The log is searched before the budget is looked at, so a line that appears during the last
    // waited frame still counts.
    if (LogMentions(rt.log, c.text)) {
        Done();
        return false;
    }
    if (m_progress < c.count) {
        ++m_progress;
        // The sleep ties the budget to real time: 500 frames of waiting last at least 500
        // milliseconds, however fast frames run.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    Fail(c.line,
         "no log line contains \"" + c.text + "\" after " + std::to_string(c.count) + " frames");
    Done();
    return false;
}

bool ScriptPlayer::RunTap(const ScriptCommand& c, Runtime& rt) {
    if (m_progress == 0) {
        const auto at = Target(c, c.path, rt, true);
        if (!at) {
            Done();
            return false;
        }
        Inject(rt, PointerInput::Kind::Down, *at);
        m_progress = 1;
        return true;
    }
    // The release reuses the remembered press position instead of finding the object again, so the
    // tap ends where it began even if the object moved, went inactive or vanished in between.
    Inject(rt, PointerInput::Kind::Up, PointerPosition());
    Done();
    return true;
}

// Absent, the command idles its two frames (m_progress -1 marks the second), so the script's
// timing is the same either way.
bool ScriptPlayer::RunTapIf(const ScriptCommand& c, Runtime& rt) {
    if (m_progress == 0) {
        const SceneObject* o = FindObject(rt, c.path);
        if (o && o->ActiveInHierarchy()) return RunTap(c, rt);
        m_progress = -1;
        return true;
    }
    // Above 0 the press is already out, so the release must follow without asking again whether
    // the object is active.
    if (m_progress > 0) return RunTap(c, rt);
    Done();
    return true;
}

bool ScriptPlayer::RunDrag(const ScriptCommand& c, Runtime& rt) {
    if (m_progress == 0) {
        const auto from = Target(c, c.path, rt, true);
        std::optional<Vec2> to;
        // When the start is missing, the end is not looked up, so only one failure is reported.
        // The end object may be inactive, as nothing is pressed there.
        if (from)
            to = c.path2.empty() ? std::optional(*from + c.point) : Target(c, c.path2, rt, false);
        if (!to) {
            Done();
            return false;
        }
        // Both ends are fixed at press time, so objects that move during the drag do not bend its
        // path.
        m_from = *from;
        m_to = *to;
        Inject(rt, PointerInput::Kind::Down, m_from);
    } else if (m_progress <= c.count) {
        // The press takes one frame, the moves count frames and the release one more. From (0, 0)
        // to (100, 0) in 4 frames, the moves go to x 25, 50, 75 and 100, and the release follows
        // at 100.
        Inject(rt, PointerInput::Kind::Move,
               Vec2::Lerp(m_from, m_to, float(m_progress) / float(c.count)));
    } else {
        Inject(rt, PointerInput::Kind::Up, m_to);
        Done();
        return true;
    }
    ++m_progress;
    return true;
}

bool ScriptPlayer::RunBurst(const ScriptCommand& c, Runtime& rt) {
    const auto to = Target(c, c.path, rt, false);
    Done();
    if (!to) return false;
    // This must be a copy: Inject overwrites the remembered position on each turn, and a reference
    // would shift the start of the line. With 4 moves from x 0 to 40 the points are 10, 20, 30 and
    // 40.
    const Vec2 from = PointerPosition();
    for (int i = 1; i <= c.count; ++i)
        Inject(rt, PointerInput::Kind::Move, Vec2::Lerp(from, *to, float(i) / float(c.count)));
    return true;
}

bool ScriptPlayer::RunPointer(const ScriptCommand& c, Runtime& rt, PointerInput::Kind kind) {
    // Only a press needs an active object; a move may go to an inactive one. Without a target, the
    // failure is already recorded and the command takes no frame.
    const auto at = Target(c, c.path, rt, kind == PointerInput::Kind::Down);
    if (at) Inject(rt, kind, *at);
    Done();
    return at.has_value();
}

// An empty result means the expectation holds; otherwise the text says why not. Expectations that
// name no object must be answered before the object lookup below, which would fail them for their
// empty path.
std::optional<std::string> ScriptPlayer::Check(const ScriptCommand& c, Runtime& rt) const {
    if (c.op == Op::ExpectScene) {
        const std::string& name = rt.scenes.Active().Name();
        if (name == c.text) return std::nullopt;
        return "the active scene is \"" + name + "\", expected \"" + c.text + "\"";
    }
    if (c.op == Op::ExpectLog || c.op == Op::ExpectNoLog) {
        // One search serves both forms: the result only has to equal what was wanted.
        const bool wanted = c.op == Op::ExpectLog;
        if (LogMentions(rt.log, c.text) == wanted) return std::nullopt;
        return std::string(wanted ? "no" : "a") + " log line contains \"" + c.text + "\"";
    }
    if (c.op == Op::ExpectSound || c.op == Op::ExpectNoSound) {
        const bool wanted = c.op == Op::ExpectSound;
        if (IsPlaying(rt, c.text) == wanted) return std::nullopt;
        return "the sound " + c.text + (wanted ? " is not playing" : " is playing");
    }
    if (c.op == Op::ExpectFile) return CheckFile(c, rt);
    const SceneObject* o = FindObject(rt, c.path);
    // A missing object fails every check below, including expect inactive: absent is not the same
    // as inactive.
    if (!o) return "no object " + c.path;
    switch (c.op) {
        case Op::ExpectActive:
        case Op::ExpectInactive: {
            const bool wanted = c.op == Op::ExpectActive;
            if (o->ActiveInHierarchy() == wanted) return std::nullopt;
            return c.path + " is " + (wanted ? "inactive" : "active") + ", expected " +
                   (wanted ? "active" : "inactive");
        }
        case Op::ExpectText: {
            const Text* t = o->GetComponent<Text>();
            if (!t) return c.path + " has no Text";
            if (t->text == c.text) return std::nullopt;
            return "the text of " + c.path + " is \"" + t->text + "\", expected \"" + c.text + "\"";
        }
        default: {
            const Vec2 at = o->rect.Position();
            // The limit itself passes: an object at (3, 4) is 5 away from (0, 0) and meets a
            // tolerance of 5. A tolerance of 0 asks for no distance at all. Unlike in Target, the
            // position is not put through WorldToScreen.
            if (Vec2::Distance(at, c.point) <= c.tolerance) return std::nullopt;
            char tol[32];
            std::snprintf(tol, sizeof tol, "%g", double(c.tolerance));
            return c.path + " is at " + Format(at) + ", expected " + Format(c.point) + " within " +
                   tol;
        }
    }
}

// A saved file, by its bare name in the run's data folder.
std::optional<std::string> ScriptPlayer::CheckFile(const ScriptCommand& c, Runtime& rt) const {
    const std::string path = rt.data.PathOf(c.path2);
    if (path.empty()) return "no file name " + c.path2 + " in the data folder";
    const FileRead file = rt.data.ReadOrWhy(path);
    if (file.outcome != FileRead::Outcome::Read) return "the file " + c.path2 + " cannot be read";
    // The whole content must match byte for byte, so a trailing newline in the file makes the
    // check fail.
    if (file.bytes == c.text) return std::nullopt;
    return "the file " + c.path2 + " holds \"" + file.bytes + "\", expected \"" + c.text + "\"";
}

// The script's own failure lines do not count: they would satisfy "expect log" by quoting it.
bool ScriptPlayer::LogMentions(const Log& log, const std::string& fragment) const {
    // Own failures are recognised by comparing whole lines, so Fail must log exactly the string it
    // keeps in m_failures.
    for (const std::string& line : log.Lines())
        if (line.find(fragment) != std::string::npos &&
            std::find(m_failures.begin(), m_failures.end(), line) == m_failures.end())
            return true;
    return false;
}

// The screen point of the command: its own point, or the centre of the object's rect.
std::optional<Vec2> ScriptPlayer::Target(const ScriptCommand& c, const std::string& path,
                                         Runtime& rt, bool mustBeActive) {
    if (path.empty()) return c.point;
    const SceneObject* o = FindObject(rt, path);
    if (!o) {
        Fail(c.line, "no object " + path);
        return std::nullopt;
    }
    if (mustBeActive && !o->ActiveInHierarchy()) {
        Fail(c.line, path + " is inactive and cannot be pressed");
        return std::nullopt;
    }
    // Injected input is in screen coordinates, so the centre goes from the rect's local space to
    // world and then through the camera, the reverse of what EventSystem::Raycast does with it.
    const Vec2 world = o->rect.LocalToWorld(o->rect.GetRect().Center());
    return EventSystem::WorldToScreen(world, rt.scenes);
}

void ScriptPlayer::Inject(Runtime& rt, PointerInput::Kind kind, Vec2 position) {
    rt.Inject({kind, m_pointer, position});
    // Remembered for a later release or burst, which start from the pointer's last position.
    PointerPosition() = position;
}

Vec2& ScriptPlayer::PointerPosition() {
    // Each pointer id has its own entry, so switching with the pointer command and back finds the
    // old position again. Use the returned reference at once: adding another pointer may move the
    // entries.
    for (auto& [id, position] : m_positions)
        if (id == m_pointer) return position;
    return m_positions.emplace_back(m_pointer, Vec2{}).second;
}

// Real time, not frames: headless frames run as fast as they can, and a download does not.
bool ScriptPlayer::RunAwait(const ScriptCommand& c, Runtime& rt) {
    const auto now = std::chrono::steady_clock::now();
    // The clock starts on the command's first frame, not when the script is loaded. Later frames
    // find m_progress above 0 and keep that start.
    if (m_progress++ == 0) m_awaitStart = now;
    const SceneObject* o = FindObject(rt, c.path);
    // Looked up afresh each frame, because the object may not exist yet; absence is a failure only
    // after the time is up. Testing this before the timeout lets an object that is active on a
    // late frame still pass.
    if (o && o->ActiveInHierarchy()) {
        Done();
        return false;
    }
    if (now - m_awaitStart > std::chrono::duration<float>(c.tolerance)) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", double(c.tolerance));
        Fail(c.line, c.path + " did not become active within " + seconds + " s");
        Done();
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void ScriptPlayer::Done() {
    ++m_next;
    // The multi-frame commands take 0 as their first frame, so a leftover value would make the
    // next tap release without pressing.
    m_progress = 0;
}

// Only records and logs; it does not advance the script, so the failing command still has to call
// Done itself.
void ScriptPlayer::Fail(int line, const std::string& message) {
    m_failures.push_back("script line " + std::to_string(line) + ": " + message);
    m_log.Error(m_failures.back());
}

}  // namespace Engine
