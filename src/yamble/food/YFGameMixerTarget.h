/*
 * Holds the pictures, the two images that show them and the progress of the stirring. _curIdx
 * names the picture in imgMain, imgTransition holds the one after it, and _durCounter tells how
 * far the fade between them has come. The state runs from waiting through active to done, and
 * _doneRaised marks that the finish has been announced.
 */
#pragma once
// The bowl's content: once every ingredient is in, stirring the whisk over it cross-fades
// through the content pictures, two seconds of stirring per picture, until it is mixed.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/IGameElement.h"

namespace Yamble::Food {

class YFGameDraggableItem;

class YFGameMixerTarget : public Engine::Component, public IGameElement {
  public:
    Engine::Event<> OnDone;
    std::string resourceFolder;
    // The first picture is the starting look, so a count of 3 gives two fades.
    int count = 0;
    Engine::Ref<Engine::Image> imgMain;
    Engine::Ref<Engine::Image> imgTransition;
    std::string particleMixId;
    std::string particleDoneId;
    std::string sfxDoneId;
    Engine::Ref<Engine::SceneObject> rectParticle;
    // Hidden when a fade ends and another one follows, as the pictures then stand for the content.
    Engine::Ref<Engine::SceneObject> ingredGroup;
    std::string matMixing;  // material name

    void InitGameElement(YFGameController& gc) override;
    // Only records the delta; the fade itself advances in Stir, so it rests while no drag is
    // reported.
    void UpdateGameElement(float dt) override { _lastDt = dt; }
    void PrepareImages();

    bool IsDone() const { return _isDone; }
    bool IsActive() const { return _isActive; }
    int CurIndex() const { return _curIdx; }
    float DurCounter() const { return _durCounter; }
    const std::vector<Engine::SpritePtr>& Transitions() const { return _sprTransitions; }

    template <class F>
    static void Describe(F& f) {
        f.Field("resourceFolder", &YFGameMixerTarget::resourceFolder);
        f.Field("count", &YFGameMixerTarget::count, Engine::AtMost{64});  // pictures loaded
        f.Field("imgMain", &YFGameMixerTarget::imgMain);
        f.Field("imgTransition", &YFGameMixerTarget::imgTransition);
        f.Field("particleMixId", &YFGameMixerTarget::particleMixId);
        f.Field("particleDoneId", &YFGameMixerTarget::particleDoneId);
        f.Field("sfxDoneId", &YFGameMixerTarget::sfxDoneId, Audio::SoundId);
        f.Field("rectParticle", &YFGameMixerTarget::rectParticle);
        f.Field("ingredGroup", &YFGameMixerTarget::ingredGroup);
        f.Field("matMixing", &YFGameMixerTarget::matMixing);
    }

  private:
    void LoadTransitions(const std::string& foodId);
    void Begin();
    void Stir(YFGameDraggableItem& d);
    void EndStir(YFGameDraggableItem& d);
    void SetImages(bool active, float mainAlpha, float transitionAlpha);
    void SetMaterial(const std::string& material);

    Engine::Ref<YFGameController> _gc;
    // Set by the last fade while the whisk is still held, so it can be true before OnDone is
    // raised.
    bool _isDone = false;
    bool _isActive = false;
    bool _doneRaised = false;
    // Keeps one slot per requested picture, even for one that failed to load, so an index always
    // matches its file number minus one.
    std::vector<Engine::SpritePtr> _sprTransitions;
    int _curIdx = 0;
    // Share of the current fade, starting again from 0 with each picture.
    float _durCounter = 0;
    float _lastDt = 0;  // drags arrive before the frame's update: the frame delta so far
};

}  // namespace Yamble::Food
