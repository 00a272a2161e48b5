#pragma once
// The chilling page: the dough on its tray slides into the open fridge, the hint hand points
// at the fridge, and a tap on the fridge closes its door once; when its clock has spun the
// game moves on.
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDFridge.h"
#include "quendle/food/QDInstructions.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDPageChill : public Yamble::Food::YFGamePageBase {
  public:
    std::string resourceItemFolder;  // the dough on the tray, one picture per flavour
    Engine::Ref<QDFridge> fridge;
    Engine::Ref<QDFingerTutor> fingerTutor;
    Engine::Ref<QDInstructions> instructions;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnShow() override;
    // The fridge's tap; only the first one counts.
    void CloseFridge();

    bool HasClosed() const { return _hasClosed; }

    template <class F>
    static void Describe(F& f) {
        YFGamePageBase::Describe(f);
        f.Field("resourceItemFolder", &QDPageChill::resourceItemFolder);
        f.Field("fridge", &QDPageChill::fridge);
        f.Field("fingerTutor", &QDPageChill::fingerTutor);
        f.Field("instructions", &QDPageChill::instructions);
    }
    // Without its fridge the page could never end.
    static void CheckScene(const QDPageChill& page, Engine::SceneCheck& check);

  private:
    bool _hasClosed = false;
    std::optional<Yamble::UI::CTapHandler> _tapFridge;  // makes the fridge's object tappable
};

}  // namespace Quendle::Food
