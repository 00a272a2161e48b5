#pragma once
// The registry of persisters: every IPersister component below the system's object, set up
// together and saved or reset together.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/core/ISystem.h"
#include "yamble/serialization/IPersister.h"
#include "yamble/serialization/JsonDataSerializer.h"

namespace Yamble::Serialization {

class GamePersisters : public Engine::Component, public Core::ISystem {
  public:
    void InitSystem() override;
    void StartSystem(Core::NoxEngine& gameEngine) override { (void)gameEngine; }
    void UpdateSystem(float dt) override { (void)dt; }

    // The first persister that is a T, or null.
    template <class T>
    T* GetPersister() const {
        for (const Entry& e : m_persisters)
            if (e.component)
                if (auto* t = dynamic_cast<T*>(e.persister)) return t;
        return nullptr;
    }
    void SaveAll();
    void ResetPersisters();

  private:
    // A persister is a component; a child destroyed during the run is skipped from then on
    // instead of being called through a dangling pointer.
    struct Entry {
        Engine::Ref<Engine::Component> component;
        IPersister* persister;
    };

    std::vector<Entry> m_persisters;
    JsonDataSerializer m_serializer;
};

}  // namespace Yamble::Serialization
