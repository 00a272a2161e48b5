#include "yamble/serialization/GamePersisters.h"

#include "engine/scene/SceneObject.h"

namespace Yamble::Serialization {

void GamePersisters::InitSystem() {
    m_persisters = Object().GetComponentsInChildren<IPersister>(true);
    for (IPersister* p : m_persisters) p->Init(m_serializer);
    for (IPersister* p : m_persisters) p->StartPersister(*this);
}

void GamePersisters::SaveAll() {
    for (IPersister* p : m_persisters) p->Save(m_serializer);
}

void GamePersisters::ResetPersisters() {
    for (IPersister* p : m_persisters) p->Reset(m_serializer);
}

}  // namespace Yamble::Serialization
