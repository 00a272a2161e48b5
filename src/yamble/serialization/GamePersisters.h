#pragma once
// The registry of persisters: every IPersister component below the system's object, set up
// together and saved or reset together.
#include <vector>

#include "engine/scene/Component.h"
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
        for (IPersister* p : m_persisters)
            if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
    void SaveAll();
    void ResetPersisters();

private:
    // Components below this object, so they die with it.
    std::vector<IPersister*> m_persisters;
    JsonDataSerializer m_serializer;
};

}  // namespace Yamble::Serialization
