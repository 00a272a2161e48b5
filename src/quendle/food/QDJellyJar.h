#pragma once
// The jar of the jelly page: shows the chosen jelly inside it. The page flies it in.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "quendle/food/Models.h"
#include "yamble/food/IGameElement.h"

namespace Quendle::Food {

class QDJellyJar : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    std::vector<JellyModel> jellies;  // the jar's content per jelly kind
    Engine::Ref<Engine::Image> imgContent;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float) override {}

    // A kind without a model keeps the present picture.
    void SetJelly(const std::string& id);
    // Its rect, taken at set-up; none before.
    Engine::RectTransform* UIRect() const { return _rt; }

    template <class F>
    static void Describe(F& f) {
        f.Field("jellies", &QDJellyJar::jellies);
        f.Field("imgContent", &QDJellyJar::imgContent);
    }

  private:
    Engine::RectTransform* _rt = nullptr;
};

}  // namespace Quendle::Food
