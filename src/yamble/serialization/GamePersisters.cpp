/*
 * Gathers the persisters below its object and calls them in rounds that share one serializer.
 * Until InitSystem has run, the list is empty and saving or resetting does nothing.
 */
#include "yamble/serialization/GamePersisters.h"

#include "engine/scene/SceneObject.h"

namespace Yamble::Serialization {

void GamePersisters::InitSystem() {
    m_persisters.clear();
    for (IPersister* p : Object().GetComponentsInChildren<IPersister>(true))
        m_persisters.push_back({dynamic_cast<Engine::Component*>(p), p});
    for (const Entry& e : m_persisters)
        if (e.component) e.persister->Init(m_serializer);
    // Checked again, since a component may have been destroyed during the Init round.
    for (const Entry& e : m_persisters)
        if (e.component) e.persister->StartPersister(*this);
}

void GamePersisters::SaveAll() {
    for (const Entry& e : m_persisters)
        if (e.component) e.persister->Save(m_serializer);
}

void GamePersisters::ResetPersisters() {
    for (const Entry& e : m_persisters)
        if (e.component) e.persister->Reset(m_serializer);
}

}  // namespace Yamble::Serialization
