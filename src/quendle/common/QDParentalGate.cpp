/*
 * Holds one pending callback and runs it when the circles are tapped in the dealt order, or at
 * once when the gate is off. Both forms of Ask store it through Begin, and Show opens the panel;
 * OnCircle judges the taps and Finish closes the panel, then either runs the callback or starts a
 * rest. UpdateSystem counts the rest down even while the panel is closed. InitSystem must run
 * before the first deal, as it records the circles' own places.
 */
#include "quendle/common/QDParentalGate.h"

#include <algorithm>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/common/SettingKeys.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/utils/AppSettings.h"

namespace Quendle {

QDParentalGate* QDParentalGate::Find() {
    Yamble::Core::NoxEngine* engine = Yamble::Core::NoxEngine::Instance();
    return engine ? engine->GetSystem<QDParentalGate>(false) : nullptr;
}

bool QDParentalGate::OpenLink(const std::string& url) {
    Engine::Runtime& rt = Engine::CurrentRun();
    if (url.empty()) {
        rt.log.Info("a link without a page opens nothing (is its setting missing?)");
        return false;
    }
    if (!Engine::UrlOpener::IsWebUrl(url)) return rt.urls.Open(url);  // refused, and says why
    QDParentalGate* gate = Find();
    if (!gate) {
        rt.log.Error("no parental gate on the engine: " + url + " stays closed");
        return false;
    }
    // The address is copied into the callback, because the answer may come long after the caller's
    // string is gone. The true below means only that the gate took the request.
    gate->Ask([url] { Engine::CurrentRun().urls.Open(url); });
    return true;
}

void QDParentalGate::Ask(std::function<void()> onPass) {
    Begin({}, false, std::move(onPass));
}

void QDParentalGate::Ask(const Engine::Lifetime& owner, std::function<void()> onPass) {
    Begin(owner.Token(), true, std::move(onPass));
}

void QDParentalGate::Begin(std::weak_ptr<const void> owner, bool bound,
                           std::function<void()> onPass) {
    _owner = std::move(owner);
    _bound = bound;
    _onPass = std::move(onPass);
    Show();
}

void QDParentalGate::Show() {
    // The callback then runs before Ask returns, by the same path as a right answer, so a dead
    // owner still stops it.
    if (!_enabled) return Finish(true);
    // A second Ask on an open gate keeps the task on show and only swaps the callback. During a
    // rest nothing is dealt; UpdateSystem does that when the rest ends.
    if (!IsShowing()) {
        Object().SetActive(true);
        if (!IsResting()) Deal();
    }
    ShowCircles(!IsResting());
    if (IsResting() && txtTask) txtTask->text = restText;
}

// Leaves _rest alone, so closing and reopening doesn't cut a rest short.
void QDParentalGate::Close() {
    _onPass = nullptr;
    Object().SetActive(false);
}

void QDParentalGate::InitSystem() {
    Object().SetActive(false);
    _nextRest = restSeconds;
    for (std::size_t i = 0; i < circles.size(); ++i) {
        Engine::SceneObject* circle = circles[i].Get();
        // A missing circle gets an entry too, which keeps _homes as long as circles; Deal relies
        // on that when it falls back to these places.
        _homes.push_back(circle ? circle->rect.anchoredPosition : Engine::Vec2{});
        if (!circle) continue;
        if (auto* number = circle->GetComponentInChildren<Engine::Text>(true))
            number->text = std::to_string(i + 1);
    }
}

void QDParentalGate::StartSystem(Yamble::Core::NoxEngine& engine) {
    _enabled = Yamble::Core::AppSettings::Flag(SettingKeys::kParentalGate, true);
    if (auto* audio = engine.GetSystem<Yamble::Audio::YAudioSystem>(false))
        _sfx.Reset(audio->GetManager<Yamble::Audio::YSfxManager>());
    for (std::size_t i = 0; i < circles.size(); ++i)
        if (Engine::SceneObject* circle = circles[i].Get())
            _taps.push_back(std::make_unique<Yamble::UI::CTapHandler>(
                *circle, [this, number = int(i) + 1](Engine::Vec2) { OnCircle(number); }));
    for (const auto& trigger : closeTriggers)
        if (Engine::SceneObject* object = trigger.Get())
            _taps.push_back(
                std::make_unique<Yamble::UI::CTapHandler>(*object, [this](Engine::Vec2) {
                    PlayTap();
                    Close();
                }));
}

void QDParentalGate::UpdateSystem(float dt) {
    if (_rest <= 0) return;
    _rest -= dt;
    if (_rest > 0) return;
    _rest = 0;
    // With the panel closed there is nothing to deal yet: the next Show does it.
    if (!IsShowing()) return;
    Deal();
    ShowCircles(true);
}

// A new order to tap and new places for the circles, from the run's one generator.
void QDParentalGate::Deal() {
    Engine::Random& random = Engine::CurrentRun().random;
    auto shuffle = [&](auto& items) {
        // Swaps a random one of the first n items into place n - 1, then shrinks n, so the upper
        // end of the range has to be exclusive.
        for (int n = int(items.size()); n > 1; --n)
            std::swap(items[std::size_t(random.RangeInt(0, n))], items[std::size_t(n - 1)]);
    };
    _task.resize(circles.size());
    for (std::size_t i = 0; i < _task.size(); ++i) _task[i] = int(i) + 1;
    shuffle(_task);
    // At least one tap and at most one per circle: with five circles, a taskLength of 0 becomes 1
    // and 9 becomes 5.
    _task.resize(std::min(_task.size(), std::size_t(std::max(taskLength, 1))));
    _answer.AddSequences(_task);
    std::vector<Engine::Vec2> places = slots.size() >= circles.size() ? slots : _homes;
    shuffle(places);
    for (std::size_t i = 0; i < circles.size(); ++i)
        if (Engine::SceneObject* circle = circles[i].Get())
            circle->rect.anchoredPosition = places[i] + Engine::Vec2{random.Range(-jitter, jitter),
                                                                     random.Range(-jitter, jitter)};
    if (!txtTask) return;
    std::string text;
    for (std::size_t i = 0; i < _task.size(); ++i)
        text += (i == 0 ? taskFirst : taskThen) + std::to_string(_task[i]);
    txtTask->text = text;
}

void QDParentalGate::ShowCircles(bool flag) {
    for (const auto& circle : circles)
        if (circle) circle->SetActive(flag);
}

void QDParentalGate::OnCircle(int number) {
    if (!IsShowing() || IsResting()) return;
    PlayTap();
    // The first wrong number ends the attempt; a right one passes only when nothing is left of the
    // answer.
    if (!_answer.IsMatchPeek(number))
        Finish(false);
    else if (_answer.Count() == 0)
        Finish(true);
}

void QDParentalGate::Finish(bool passed) {
    // Taken out before it runs, so it runs at most once, and a callback that calls Ask again
    // doesn't have its new request wiped.
    std::function<void()> onPass = std::exchange(_onPass, nullptr);
    // An empty weak pointer also counts as expired, so without _bound a request with no owner
    // would never run.
    const bool ownerAlive = !_bound || !_owner.expired();
    Object().SetActive(false);
    if (!passed) {
        _rest = _nextRest;
        // With the defaults, wrong answers in a row rest for 10, 20, 40, 60 and again 60 seconds;
        // a pass goes back to 10.
        _nextRest = std::min(_nextRest * 2, maxRestSeconds);
        return;
    }
    _nextRest = restSeconds;
    if (onPass && ownerAlive) onPass();
}

void QDParentalGate::CheckScene(const QDParentalGate& gate, Engine::SceneCheck& check) {
    // Empty entries don't count, so a list of nothing but unset circles is reported as well.
    const bool any = std::any_of(gate.circles.begin(), gate.circles.end(),
                                 [](const auto& circle) { return bool(circle); });
    if (!any) check.Problem("no circles: a grown-up could never get through");
}

void QDParentalGate::PlayTap() {
    if (auto* sfx = _sfx.Get()) sfx->PlaySound(sfxTap);
}

}  // namespace Quendle
