#pragma once
// A one-shot effect player over a list of named frame animations: the picture appears, plays
// the animation asked for and disappears at its end. Its owner sets it up and updates it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/anim/AnimData.h"
#include "yamble/anim/CAnimations.h"

namespace Quendle {

class QDAnims : public Engine::Component {
  public:
    struct PimAnimData : Yamble::Anim::AnimData {};

    Engine::Ref<Engine::Image> Img;
    std::vector<PimAnimData> Anims;

    void InitAnim();
    void UpdateAnim(float dt);
    void PlayAnim(std::string_view id);
    void PlayAnim(std::string_view id, Engine::Vec2 worldPos);
    // The first entry of Anims; the owner must give at least one.
    void PlayFirstAnim();
    void PlayFirstAnim(Engine::Vec2 worldPos);

    // The animation last asked for; empty before the first.
    const std::string& AnimId() const { return _animId; }

    template <class F>
    static void Describe(F& f) {
        f.Field("Anims", &QDAnims::Anims);
    }

  private:
    bool HasFirst() const;

    std::optional<Yamble::Anim::CAnimations> _animController;
    std::string _animId;
};

}  // namespace Quendle
