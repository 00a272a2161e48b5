#pragma once
// Scripted pointer input for headless runs and end-to-end tests. One command per line, '#'
// starts a comment, blank lines are ignored. Object paths are scene paths ("@Root/Child";
// "#N" steps to the N-th child, from 0, for clones that share a name),
// looked up in the active scene, then the persistent scene; an object's pointer position is
// the centre of its rect, on screen.
//
//   tap @Path                    press, and release on the next frame
//   tapif @Path                  tap the object if it is there and active; else the same two
//                                frames pass untouched (a prompt or ad card that may show)
//   press @Path | press X Y      pointer down
//   move @Path | move X Y        pointer move
//   release                      pointer up where the pointer is
//   burst @Path N | burst X Y N  N equal moves from where the pointer is to there, all in one
//                                frame (a fast mouse reports many per frame)
//   drag @From @To FRAMES        press on From, FRAMES equal moves to To, then release
//   drag @From DX DY FRAMES      the same, by an offset in screen pixels
//   wait FRAMES
//   wait log "fragment" FRAMES   frames until a log line contains the fragment, at most
//                                FRAMES, each with a millisecond of wall time for the app's
//                                other threads (the ad network's), which headless frames outrun
//   await @Path SECONDS          frames until the object is active, at most SECONDS of real
//                                time (for what the network brings; a frame sleeps 1 ms)
//   pointer ID                   the pointer the following commands use (mouse -1, default)
//   expect active @Path | expect inactive @Path
//   expect text @Path "string"   the object's Text
//   expect near @Path X Y TOL    the rect's world position
//   expect scene NAME
//   expect log "fragment" | expect nolog "fragment"
//   expect sound NAME | expect nosound NAME   a clip of that name is (not) playing now
//   expect file NAME "content"   the whole content of the file NAME in the data folder
//   screenshot PATH              the frame the commands so far lead to, once rendered
//
// Every input event takes a frame of its own (a tap two, a tapif two whether or not it taps, a
// drag FRAMES + 2, a burst one), as do wait and screenshot; expects and pointer take none. A
// failed expect is recorded and the run goes on; a script with a parse error does not run at all.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerInput.h"

namespace Engine {

class Log;
class Runtime;
class SceneObject;

struct ScriptCommand {
    enum class Op {
        Tap,
        TapIf,
        Press,
        Move,
        Release,
        Burst,
        Drag,
        Wait,
        Await,
        WaitLog,
        Pointer,
        Screenshot,
        ExpectActive,
        ExpectInactive,
        ExpectText,
        ExpectNear,
        ExpectScene,
        ExpectLog,
        ExpectNoLog,
        ExpectSound,
        ExpectNoSound,
        ExpectFile
    };
    Op op = Op::Wait;
    int line = 0;
    std::string path;   // the object; empty when a point is given
    std::string path2;  // drag destination, or the file of expect file
    std::string text;   // expected text, scene name, log fragment, clip, file content or screenshot
    Vec2 point;         // screen point, drag offset or expected world position
    float tolerance = 0;  // also the seconds of await
    int count = 0;        // frames, moves of a burst, or the pointer id
};

class ScriptPlayer {
  public:
    // Parse errors go to the log and to Failures() as "script line N: ...".
    ScriptPlayer(std::string_view text, Log& log);
    static ScriptPlayer FromFile(const std::string& path, Log& log);

    // Once per frame, before the frame runs: injects this frame's input, checks expects.
    void Step(Runtime& rt);
    bool Finished() const { return m_next >= m_commands.size() && !m_screenshot; }
    // The script line of the command being played; 0 once the script is done.
    int CurrentLine() const { return m_next < m_commands.size() ? m_commands[m_next].line : 0; }
    bool Failed() const { return !m_failures.empty(); }
    const std::vector<std::string>& Failures() const { return m_failures; }
    const std::vector<ScriptCommand>& Commands() const { return m_commands; }

  private:
    bool Run(const ScriptCommand& c, Runtime& rt);
    bool RunWaitLog(const ScriptCommand& c, Runtime& rt);
    bool RunTap(const ScriptCommand& c, Runtime& rt);
    bool RunTapIf(const ScriptCommand& c, Runtime& rt);
    bool RunDrag(const ScriptCommand& c, Runtime& rt);
    bool RunBurst(const ScriptCommand& c, Runtime& rt);
    bool RunPointer(const ScriptCommand& c, Runtime& rt, PointerInput::Kind kind);
    bool RunAwait(const ScriptCommand& c, Runtime& rt);
    std::optional<std::string> Check(const ScriptCommand& c, Runtime& rt) const;
    std::optional<std::string> CheckFile(const ScriptCommand& c, Runtime& rt) const;
    bool LogMentions(const Log& log, const std::string& fragment) const;
    std::optional<Vec2> Target(const ScriptCommand& c, const std::string& path, Runtime& rt,
                               bool mustBeActive);
    void Inject(Runtime& rt, PointerInput::Kind kind, Vec2 position);
    Vec2& PointerPosition();
    void Done();
    void Fail(int line, const std::string& message);

    Log& m_log;
    std::vector<ScriptCommand> m_commands;
    std::vector<std::string> m_failures;
    std::size_t m_next = 0;
    int m_progress = 0;  // frames the current command has used
    std::chrono::steady_clock::time_point m_awaitStart;
    Vec2 m_from, m_to;  // the current drag
    int m_pointer = -1;
    std::vector<std::pair<int, Vec2>> m_positions;  // last position per pointer id
    std::optional<ScriptCommand> m_screenshot;      // taken at the next step
};

}  // namespace Engine
