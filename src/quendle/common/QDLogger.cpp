/*
 * Collects lines in a list and appends them to one on-screen text. InitSystem hides the panel and
 * switches the object off, and StartSystem wires the button, whose taps go through SetShowing so
 * that panel, tint and label change together.
 */
#include "quendle/common/QDLogger.h"

#include "engine/app/Runtime.h"

namespace Quendle {

void QDLogger::InitSystem() {
    SetShowing(false);
    SetDisabled(true);
}

void QDLogger::StartSystem(Yamble::Core::NoxEngine&) {
    if (Engine::Image* toggler = BgToggler.Get())
        _toggler = std::make_unique<Yamble::UI::CTapHandler>(
            toggler->Object(), [this](Engine::Vec2) { ToggleShow(); });
}

void QDLogger::SetDisabled(bool disabled) {
    m_disabled = disabled;
    Object().SetActive(!disabled);
}

void QDLogger::SetShowing(bool showing) {
    m_showing = showing;
    if (Engine::SceneObject* area = TextArea.Get()) area->SetActive(showing);
    if (Engine::Image* toggler = BgToggler.Get())
        toggler->color = showing ? Engine::Color{0, 1, 0, 1} : Engine::Color{1, 1, 1, 1};
    if (Engine::Text* label = TxtToggler.Get()) label->text = showing ? "Hide Log" : "Show Log";
    // These lines go through Log, so showing the panel while disabled adds none.
    if (showing) LogMemory();
}

// Lines before the first one with text are left out of the shown text; the list keeps them.
void QDLogger::Log(std::string_view txt) {
    if (m_disabled) return;
    m_texts.emplace_back(txt);
    Engine::Text* shown = TxtLogger.Get();
    if (!shown) return;
    // The line break goes between lines only: "a" and then "b" give "a\r\nb".
    if (!shown->text.empty())
        shown->text.append("\r\n").append(txt);
    else
        shown->text.assign(txt);
}

void QDLogger::LogMemory() {
    const Engine::MemoryUse use = Engine::CurrentRun().resources.Memory();
    Log("Total reserved memory: " + Megabytes(use.reserved));
    Log("Allocated memory: " + Megabytes(use.allocated));
    Log("Reserved but not allocated: " + Megabytes(use.reserved - use.allocated));
}

std::string QDLogger::Megabytes(std::int64_t bytes) {
    // Each figure is cut on its own, so the three memory lines need not add up: 3500000 reserved
    // and 1900000 allocated show as 3, 1 and 1.
    return std::to_string(bytes / 1000000) + " Mb";
}

}  // namespace Quendle
