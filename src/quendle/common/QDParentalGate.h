#pragma once
// The parental gate: every link that leaves the app, and every grown-ups' corner, is behind
// it. It asks "Ask a grown-up" with a short written task ("Tap 4, then 1, then 5, then 2")
// over five numbered circles dealt to random places; only the taps in the written order pass,
// so four random taps on the circles pass one time in 625. A wrong tap closes it and rests it (10
// s, doubling with each further wrong answer up to a minute), so tapping at random gets few tries;
// closing it runs nothing. A system on the engine object, on by default; the settings file's
// "parentalGate": false turns it off.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "yamble/core/ISystem.h"
#include "yamble/generics/CSequence.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Engine {
class SceneCheck;
}
namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle {

class QDParentalGate : public Engine::Component, public Yamble::Core::ISystem {
  public:
    Engine::Ref<Engine::Text> txtTask;
    // Numbered 1, 2, 3 ... in list order; each shows its number in a text below it.
    std::vector<Engine::Ref<Engine::SceneObject>> circles;
    // Anchored places the circles are dealt to; at least as many as circles (else the circles
    // swap their own places).
    std::vector<Engine::Vec2> slots;
    float jitter = 12;   // units a circle may lie off its place
    int taskLength = 4;  // taps asked for, each of another circle
    std::vector<Engine::Ref<Engine::SceneObject>> closeTriggers;
    std::string taskFirst = "Tap ";
    std::string taskThen = ", then ";
    std::string restText = "Try again in a moment.";
    std::string sfxTap = "tap";
    float restSeconds = 10;
    float maxRestSeconds = 60;

    // The one way out of the app: asks first (at once when the gate is off), then opens the
    // page. False when nothing will open: no gate on the engine, an empty or refused URL.
    static bool OpenLink(const std::string& url);
    // The live gate, or null.
    static QDParentalGate* Find();

    // Runs onPass once a grown-up has answered; failing or closing runs nothing. A callback
    // bound to an owner is dropped when the owner goes. A second Ask while one is open
    // takes its place.
    void Ask(std::function<void()> onPass);
    void Ask(const Engine::Lifetime& owner, std::function<void()> onPass);
    // Closes without running anything.
    void Close();

    bool Enabled() const { return _enabled; }
    bool IsShowing() const { return Object().ActiveSelf(); }
    bool IsResting() const { return _rest > 0; }
    // The numbers to tap, in order, for the task on show.
    const std::vector<int>& Task() const { return _task; }

    void InitSystem() override;
    void StartSystem(Yamble::Core::NoxEngine& engine) override;
    void UpdateSystem(float dt) override;

    // A gate without circles could never let a grown-up through.
    static void CheckScene(const QDParentalGate& gate, Engine::SceneCheck& check);

    template <class F>
    static void Describe(F& f) {
        f.Field("txtTask", &QDParentalGate::txtTask);
        f.Field("circles", &QDParentalGate::circles);
        f.Field("slots", &QDParentalGate::slots);
        f.Field("jitter", &QDParentalGate::jitter);
        f.Field("taskLength", &QDParentalGate::taskLength);
        f.Field("closeTriggers", &QDParentalGate::closeTriggers);
        f.Field("taskFirst", &QDParentalGate::taskFirst);
        f.Field("taskThen", &QDParentalGate::taskThen);
        f.Field("restText", &QDParentalGate::restText);
        f.Field("sfxTap", &QDParentalGate::sfxTap);
        f.Field("restSeconds", &QDParentalGate::restSeconds);
        f.Field("maxRestSeconds", &QDParentalGate::maxRestSeconds);
    }

  private:
    void Begin(std::weak_ptr<const void> owner, bool bound, std::function<void()> onPass);
    void Show();
    void Deal();
    void ShowCircles(bool flag);
    void OnCircle(int number);
    void Finish(bool passed);
    void PlayTap();

    std::vector<std::unique_ptr<Yamble::UI::CTapHandler>> _taps;
    std::vector<Engine::Vec2> _homes;  // the circles' own places
    std::vector<int> _task;
    Yamble::Generic::CSequence<int> _answer;
    std::function<void()> _onPass;
    std::weak_ptr<const void> _owner;
    bool _bound = false;
    bool _enabled = true;
    float _rest = 0;
    float _nextRest = 0;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
};

}  // namespace Quendle
