#pragma once
// A debug overlay on the engine object that lists log lines and the engine's memory use. It
// starts switched off, its object inactive; it shows only once some code clears Disabled.
// Its button shows and hides the list, and every show adds the memory lines. The list is
// never trimmed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/core/ISystem.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Quendle {

class QDLogger : public Engine::Component, public Yamble::Core::ISystem {
  public:
    Engine::Ref<Engine::SceneObject> TextArea;  // the panel with the log
    Engine::Ref<Engine::Text> TxtLogger;
    Engine::Ref<Engine::Image> BgToggler;  // the show and hide button
    Engine::Ref<Engine::Text> TxtToggler;

    void InitSystem() override;
    void StartSystem(Yamble::Core::NoxEngine& engine) override;
    void UpdateSystem(float) override {}

    // Ignored while disabled.
    void Log(std::string_view txt);
    // Three lines: what the engine's caches have reserved, what of it is allocated, and the
    // rest.
    void LogMemory();
    void ToggleShow() { SetShowing(!Showing()); }

    bool Disabled() const { return m_disabled; }
    void SetDisabled(bool disabled);
    bool Showing() const { return m_showing; }
    void SetShowing(bool showing);
    const std::vector<std::string>& Texts() const { return m_texts; }

    // Decimal megabytes, rounded down: "{0} Mb".
    static std::string Megabytes(std::int64_t bytes);

    template <class F>
    static void Describe(F& f) {
        f.Field("TextArea", &QDLogger::TextArea);
        f.Field("TxtLogger", &QDLogger::TxtLogger);
        f.Field("BgToggler", &QDLogger::BgToggler);
        f.Field("TxtToggler", &QDLogger::TxtToggler);
    }

  private:
    std::vector<std::string> m_texts;
    bool m_showing = false;
    bool m_disabled = true;
    std::unique_ptr<Yamble::UI::CTapHandler> _toggler;
};

}  // namespace Quendle
