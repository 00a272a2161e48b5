#pragma once
// The instruction banner: shows a step's text with a short rise and fade-in, plays its voice
// line and a particle.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "yamble/food/IGameElement.h"
#include "yamble/food/YFGameController.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDInstructions : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    struct Model {
        std::string id;   // an instruction id of Constants
        std::string txt;  // the banner text
        std::string sfx;  // the voice line

        template <class F>
        static void Describe(F& f) {
            f.Field("id", &Model::id);
            f.Field("txt", &Model::txt);
            f.Field("sfx", &Model::sfx);
        }
    };

    std::optional<Model> CurModel;  // the last shown; none matches no id

    Engine::Ref<Engine::Text> txt;
    float showDuration = 0.5f;
    float showOffsetY = -50;
    std::vector<Model> models;
    std::string particleShowId;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // An id without a model keeps the present text and plays no voice.
    void Show(const std::string& id);
    // A literal text, without voice.
    void ShowText(const std::string& text);

    template <class F>
    static void Describe(F& f) {
        f.Field("txt", &QDInstructions::txt);
        f.Field("showDuration", &QDInstructions::showDuration);
        f.Field("showOffsetY", &QDInstructions::showOffsetY);
        f.Field("models", &QDInstructions::models);
        f.Field("particleShowId", &QDInstructions::particleShowId);
    }

  private:
    void Place(float t);

    Engine::Ref<Yamble::Food::YFGameController> _gc;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twShow;
};

}  // namespace Quendle::Food
