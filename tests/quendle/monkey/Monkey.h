#pragma once
// A monkey for the shipped app: seeded random taps and drags through the real pointer
// dispatch, anywhere on the screen but half of them on something that takes touches, so
// buttons and pieces are hit often. It goes wherever the taps lead, scene changes included,
// and keeps a short history of what it did for the failure message.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "quendle/dunkora/MenuRig.h"

namespace Testing {

class Monkey {
  public:
    struct Counts {
        int gestures = 0;
        int presses = 0;  // pointer downs, every finger and the mouse
        int onTargets = 0;
        int drags = 0;
        int twoFinger = 0;
        int palm = 0;  // three fingers or more
        int mouse = 0;
    };

    Monkey(MenuRun& run, std::uint64_t seed) : _run(run), _random(seed) {}

    // Plays one gesture to its last release, then a short pause.
    void Gesture() {
        const int fingers = Fingers();
        const bool mouse = fingers == 1 && _random.Fraction() < 0.1f;
        _strokes.clear();
        _strokes.push_back(Plan(mouse ? kMouse : 0, mouse ? _random.RangeInt(1, 10) : 0));
        for (int i = 1; i < fingers; ++i) _strokes.push_back(Plan(i, _random.RangeInt(0, 6)));
        int length = 0;
        for (const Stroke& s : _strokes) length = std::max(length, s.End());
        for (int f = 0; f <= length; ++f) {
            for (const Stroke& s : _strokes) Step(s, f);
            _run.Frames(1);
        }
        if (mouse) _mouse = _strokes[0].to;
        ++counts.gestures;
        counts.twoFinger += fingers == 2;
        counts.palm += fingers > 2;
        counts.mouse += mouse;
        Remember();
        // Mostly quick, now and then a rest that lets animations and gate rests play out.
        _run.Frames(_random.Fraction() < 0.02f ? _random.RangeInt(30, 150)
                                               : _random.RangeInt(0, 3));
    }

    // The last gestures, oldest first, one a line.
    std::string History() const {
        std::string out;
        for (const auto& line : _history) out += "  " + line + "\n";
        return out;
    }

    Counts counts;

  private:
    using Kind = ::Engine::PointerInput::Kind;
    using Vec2 = ::Engine::Vec2;

    // One pointer: pressed at `from` on frame `start`, moved in a line to `via` and on to `to`
    // over `hold` frames, released there. The mouse first glides in from where it was.
    struct Stroke {
        int pointer = 0;
        int start = 0;
        int hold = 0;
        Vec2 from, via, to;
        std::string target;  // the object aimed at, if any
        int End() const { return start + hold; }
    };

    // Mostly one finger, now and then two, rarely a whole palm.
    int Fingers() {
        const float r = _random.Fraction();
        return r < kTwo ? 2 : r < kTwo + kPalm ? _random.RangeInt(3, 6) : 1;
    }

    Stroke Plan(int pointer, int start) {
        Stroke s;
        s.pointer = pointer;
        s.start = start;
        s.from = PressPoint(s.target);
        const float kind = _random.Fraction();
        if (kind < 0.25f) {  // a drag: any length, any speed, sometimes with a turn
            s.to = Clamp(s.from + Vec2{_random.Range(-1, 1), _random.Range(-1, 1)} *
                                      _random.Range(5, Screen().x));
            s.via = _random.Fraction() < 0.5f ? AnyPoint() : (s.from + s.to) * 0.5f;
            s.hold = _random.RangeInt(2, 60);
            ++counts.drags;
        } else {  // a tap, with the wobble of a small finger; now and then a finger that rests
            s.to = Clamp(s.from + Vec2{_random.Range(-4, 4), _random.Range(-4, 4)});
            s.via = (s.from + s.to) * 0.5f;
            s.hold = kind < 0.27f ? _random.RangeInt(45, 180) : _random.RangeInt(1, 6);
        }
        return s;
    }

    void Step(const Stroke& s, int frame) {
        if (frame > s.End()) return;
        if (frame < s.start) {  // the mouse hovers in without a press; a finger waits
            if (s.pointer != kMouse) return;
            const float t = float(frame + 1) / float(s.start + 1);
            _run.rt.Inject({Kind::Move, s.pointer, _mouse + (s.from - _mouse) * t});
            return;
        }
        if (frame == s.start) {
            _run.rt.Inject({Kind::Down, s.pointer, s.from});
            ++counts.presses;
            return;
        }
        const float t = 2 * float(frame - s.start) / float(s.hold);
        const Vec2 at = t < 1 ? s.from + (s.via - s.from) * t : s.via + (s.to - s.via) * (t - 1);
        _run.rt.Inject({frame == s.End() ? Kind::Up : Kind::Move, s.pointer, at});
    }

    // Half the presses on a random object that takes touches, half anywhere.
    Vec2 PressPoint(std::string& target) {
        if (_random.Fraction() < 0.5f) {
            Targets();
            if (!_targets.empty()) {
                const ::Engine::SceneObject* o =
                    _targets[std::size_t(_random.RangeInt(0, int(_targets.size())))];
                target = o->Path();
                ++counts.onTargets;
                return Clamp(::Engine::EventSystem::WorldToScreen(Inside(*o), _run.rt.scenes));
            }
        }
        return AnyPoint();
    }
    Vec2 AnyPoint() { return {_random.Range(0, Screen().x - 1), _random.Range(0, Screen().y - 1)}; }

    // A point well inside the object's rect, as it lies in the world.
    Vec2 Inside(const ::Engine::SceneObject& o) {
        Vec2 c[4];
        o.rect.GetWorldCorners(c);
        const float u = _random.Range(0.2f, 0.8f), v = _random.Range(0.2f, 0.8f);
        return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
    }

    // Every active object, in the scene or on the engine, with a pointer handler.
    void Targets() {
        _targets.clear();
        auto visit = [this](const ::Engine::SceneObject& o) {
            if (!o.IsDestroyed() && TakesTouches(o)) _targets.push_back(&o);
            return true;
        };
        for (const auto& root : _run.rt.scenes.Active().Roots()) root->Walk(false, visit);
        for (const auto& root : _run.rt.scenes.Persistent().Roots()) root->Walk(false, visit);
    }
    static bool TakesTouches(const ::Engine::SceneObject& o) {
        for (const auto& c : o.Components()) {
            if (c->IsDestroyed() || !c->enabled) continue;
            const ::Engine::Component* p = c.get();
            if (dynamic_cast<const ::Engine::IPointerDownHandler*>(p) ||
                dynamic_cast<const ::Engine::IPointerClickHandler*>(p) ||
                dynamic_cast<const ::Engine::IPointerUpHandler*>(p) ||
                dynamic_cast<const ::Engine::IBeginDragHandler*>(p) ||
                dynamic_cast<const ::Engine::IDragHandler*>(p))
                return true;
        }
        return false;
    }

    Vec2 Screen() const { return _run.rt.ScreenSize(); }
    Vec2 Clamp(Vec2 p) const {
        return {std::clamp(p.x, 0.0f, Screen().x - 1), std::clamp(p.y, 0.0f, Screen().y - 1)};
    }

    void Remember() {
        std::string line = "t=" + std::to_string(_run.Time()) + " " + _run.SceneName() + ":";
        for (const Stroke& s : _strokes) line += (&s == &_strokes[0] ? " " : " + ") + Describe(s);
        _history.push_back(line);
        if (_history.size() > kHistory) _history.pop_front();
    }
    static std::string Describe(const Stroke& s) {
        auto at = [](Vec2 p) {
            return "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
        };
        return (s.pointer == kMouse ? "mouse " : "finger " + std::to_string(s.pointer) + " ") +
               at(s.from) + "->" + at(s.via) + "->" + at(s.to) + " in " + std::to_string(s.hold) +
               " frames" + (s.target.empty() ? "" : " on " + s.target);
    }

    static constexpr int kMouse = -1;
    static constexpr float kTwo = 0.06f;   // gestures with two fingers
    static constexpr float kPalm = 0.01f;  // with three to five
    static constexpr std::size_t kHistory = 12;
    MenuRun& _run;
    ::Engine::Random _random;
    std::vector<const ::Engine::SceneObject*> _targets;
    std::vector<Stroke> _strokes;
    std::deque<std::string> _history;
    Vec2 _mouse;
};

}  // namespace Testing
