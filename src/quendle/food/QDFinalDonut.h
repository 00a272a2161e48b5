#pragma once
// The finished donut on the decorating page: one glaze layer, one sprinkle layer, free
// decorations (reused once hidden), unique slots (the face) and, in bite mode, bite marks
// where it is tapped. Every addition goes on an undo stack that HideLastDecor pops.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "quendle/food/QDDonutDecor.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/audio/SoundId.h"
#include "yamble/core/YObservable.h"
#include "yamble/food/IGameElement.h"
#include "yamble/food/YFGameController.h"
#include "yamble/tween/interpolation/COneShot.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDFinalDonut : public Engine::Component,
                     public Yamble::Food::IGameElement,
                     public Engine::IPointerClickHandler {
  public:
    // The undo keys besides the unique slots' ids.
    static constexpr std::string_view DecorId = "decor";
    static constexpr std::string_view SprinkleId = "sprinkle";
    static constexpr std::string_view GlazeId = "glaze";

    Yamble::Core::YObservable<bool> CanBite{false};  // bite mode

    std::string resourceFolder;  // the plain donut, one picture per flavour
    std::string glazeFolder;
    Engine::Ref<Engine::Image> imgGlaze;
    std::string sprinkleFolder;
    Engine::Ref<Engine::Image> imgSprinkle;
    Engine::Ref<Engine::SceneObject> rectDecor;  // holds the free decorations
    std::string particlePoofId;
    std::string particleDecorId;
    Engine::Ref<QDDonutDecor> templateDecor;
    Engine::Ref<Engine::SceneObject> rectBite;  // holds the bite marks
    Engine::Ref<Engine::Image> templateBite;
    std::string particleBiteId;
    std::string sfxBiteId;
    // Past these many, a new decoration or bite mark reuses the oldest one shown, so endless
    // picking and biting never grows the scene.
    std::int32_t maxDecors = 40;
    std::int32_t maxBites = 12;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    // In bite mode a tap bites where it lands.
    void OnPointerClick(Engine::PointerEventData& ev) override;

    void Bite(Engine::Vec2 worldPos);
    // The marks stay for later bites.
    void ClearBites();
    void AddDecor(const Engine::SpritePtr& sprite);
    void SetGlaze(const std::string& glazeId);
    void SetSprinkle(const std::string& sprinkleId);
    // False when no slot has the key decorId.
    bool SetUniqueDecor(const std::string& decorId, const std::string& spriteId);
    void Pulse();
    // Undoes the last addition, with a tap; silent when there is nothing left to undo.
    void HideLastDecor();

    // A random point of the circle of half rectDecor's width.
    Engine::Vec2 RandomDecorPos() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("resourceFolder", &QDFinalDonut::resourceFolder);
        f.Field("glazeFolder", &QDFinalDonut::glazeFolder);
        f.Field("imgGlaze", &QDFinalDonut::imgGlaze);
        f.Field("sprinkleFolder", &QDFinalDonut::sprinkleFolder);
        f.Field("imgSprinkle", &QDFinalDonut::imgSprinkle);
        f.Field("rectDecor", &QDFinalDonut::rectDecor);
        f.Field("particlePoofId", &QDFinalDonut::particlePoofId);
        f.Field("particleDecorId", &QDFinalDonut::particleDecorId);
        f.Field("templateDecor", &QDFinalDonut::templateDecor);
        f.Field("rectBite", &QDFinalDonut::rectBite);
        f.Field("templateBite", &QDFinalDonut::templateBite);
        f.Field("particleBiteId", &QDFinalDonut::particleBiteId);
        f.Field("sfxBiteId", &QDFinalDonut::sfxBiteId, Yamble::Audio::SoundId);
        f.Field("maxDecors", &QDFinalDonut::maxDecors);
        f.Field("maxBites", &QDFinalDonut::maxBites);
    }
    // Without its templates the donut can take no decoration or no bite.
    static void CheckScene(const QDFinalDonut& donut, Engine::SceneCheck& check);

  private:
    void FillUndoHandlers();
    void ActivateDecors(bool flag);
    QDDonutDecor* TakeDecor();
    Engine::Image* TakeBite();
    void SetLayer(Engine::Image* layer, const std::string& folder, const std::string& id,
                  std::string_view undoKey);
    void Play(const std::string& particleId, Engine::Vec2 worldPos) const;
    void PushUndo(std::string_view key);

    Engine::Ref<Yamble::Food::YFGameController> _gc;
    Engine::Ref<Engine::Image> _img;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _twPulse;
    // Both lists are kept in the order of last use: the oldest shown first.
    std::vector<Engine::Ref<QDDonutDecor>> _decors;
    std::map<std::string, Engine::Ref<QDDonutDecorUnique>, std::less<>> _uniqueDecors;
    std::vector<Engine::Ref<Engine::Image>> _bites;
    std::map<std::string, std::function<bool()>, std::less<>> _undoHandlers;
    std::vector<std::string> _showingDecorIds;  // undo keys, the most recent last
};

}  // namespace Quendle::Food
