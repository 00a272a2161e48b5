/*
 * Keeps a tree of objects in which each parent owns its children and components, while a scene
 * owns the roots. Moving or removing an object means taking its unique_ptr out of the owner's
 * list. Destroy and DestroyComponent only set a flag and queue the target; the scene manager later
 * calls NotifyDestroy and ReleaseFromOwner, or OnDestroy and RemoveComponent. The m_awake flag
 * decides when components start: Attach wakes a component at once if it is set, and otherwise
 * leaves that to WakeAll.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <charconv>

#include "engine/app/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go with the object; delete components first so that a
    // component's destructor still sees a whole object.
    m_components.clear();
    m_children.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

// Needs a parent or a scene, since m_scene is dereferenced without a test; callers rule out the
// case with neither first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
    if (m_parent) return m_parent->m_children;
    return m_scene->RootList();
}

std::size_t SceneObject::SiblingCount() const {
    if (!m_parent && !m_scene) return 1;
    return SiblingList().size();
}

int SceneObject::SiblingIndex() const {
    if (!m_parent && !m_scene) return 0;
    auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    // The owner's list does not hold this object; SetSiblingIndex then leaves the order alone.
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_parent && !m_scene) return;
    auto& list = SiblingList();
    int from = SiblingIndex();
    // The target is the place after the removal. Moving A to 2 in A, B, C, D first leaves B, C, D
    // and then gives B, C, A, D.
    int to = std::clamp(index, 0, int(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(std::move(childName));
    child->m_parent = this;
    child->SetSceneRecursive(m_scene);
    // A child made under an object still being built waits for WakeAll too; under a live object
    // its components wake as they are attached.
    child->m_awake = m_awake;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& c : m_children) c->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == m_parent) return;
    for (SceneObject* p = parent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    // World values depend on the present chain of parents, so they are read before the object
    // leaves it.
    const Vec2 worldPos = rect.Position();
    const float worldRot = rect.WorldRotation();
    const Vec2 worldScale = rect.LossyScale();

    Scene* scene = m_scene;
    // From here until the new owner takes it, this local pointer alone keeps the object alive.
    std::unique_ptr<SceneObject> self = ReleaseFromOwner();
    if (!self) return;  // not owned by anything we know

    if (parent) {
        m_parent = parent;
        SetSceneRecursive(parent->m_scene);
        parent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        scene->AdoptRoot(std::move(self));
    }
    if (keepWorld) {
        const RectTransform* p = rect.Parent();
        const float parentRot = p ? p->WorldRotation() : 0;
        const Vec2 parentScale = p ? p->LossyScale() : Vec2{1, 1};
        // World rotation 90 under a parent turned by 30 becomes local 60, and world scale 2 under
        // a parent scale of 4 becomes 0.5. On an axis where the parent's scale is 0 no local value
        // could restore the world scale, so the old one stays.
        rect.localEulerAngles.z = worldRot - parentRot;
        if (parentScale.x != 0) rect.localScale.x = worldScale.x / parentScale.x;
        if (parentScale.y != 0) rect.localScale.y = worldScale.y / parentScale.y;
        rect.SetPosition(worldPos);
    }
}

// The caller becomes the sole owner, and dropping the result deletes the object. A child keeps its
// old m_parent and m_scene, so a caller that keeps it must set them, as SetParent does. Null means
// the owner's list did not hold it.
std::unique_ptr<SceneObject> SceneObject::ReleaseFromOwner() {
    if (!m_parent) return m_scene ? m_scene->ReleaseRoot(*this) : nullptr;
    auto& list = m_parent->m_children;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    if (it == list.end()) return nullptr;
    auto self = std::move(*it);
    list.erase(it);
    return self;
}

// Takes one part per step: "Pages/Mix" looks up "Pages", then "Mix" below it. An empty path gives
// this object itself, and a part with no match ends the search with null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        cur = cur->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

// "#N" names the N-th child (from 0), for clones that share their template's name.
const SceneObject* SceneObject::FindChild(std::string_view part) const {
    // "#2" is an index, and one past the last child gives null without trying names. "#" alone and
    // "#2a" are not whole numbers and are looked up as names.
    if (part.size() > 1 && part[0] == '#') {
        std::size_t index = 0;
        const auto [end, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), index);
        if (ec == std::errc{} && end == part.data() + part.size())
            return index < m_children.size() ? m_children[index].get() : nullptr;
    }
    // Among children of the same name the first in sibling order wins, even if it is marked
    // destroyed.
    for (auto& c : m_children)
        if (c->name == part) return c.get();
    return nullptr;
}

// Starts with the root's own name, whereas Find starts below the object it is called on, so the
// result cannot be passed to the root's Find unchanged.
std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + name : name;
}

// A second call does nothing, so an object is queued once. Children are not flagged: their
// IsDestroyed stays false until they go with this object.
void SceneObject::Destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (Runtime::Exists()) Runtime::Current().scenes.QueueDestroy(*this);
}

void SceneObject::DestroyComponent(Component& component) {
    if (component.m_object != this || component.m_destroyed) return;
    component.m_destroyed = true;
    if (Runtime::Exists()) Runtime::Current().scenes.QueueDestroy(component);
}

// Deletes the component without calling OnDestroy, which the caller must have done; the reference
// is dead afterwards.
void SceneObject::RemoveComponent(const Component& component) {
    std::erase_if(m_components, [&](const auto& c) { return c.get() == &component; });
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    auto c = type.create();
    Component& ref = *c;
    Attach(std::move(c), type.type);
    return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> c, std::type_index type) {
    c->m_object = this;
    c->m_type = ComponentTypes::Find(type);
    Component& ref = *c;
    m_components.push_back(std::move(c));
    if (ref.UpdatesItself() && Runtime::Exists())
        Runtime::Current().scenes.RegisterSelfUpdating(ref);
    // Last, so that Awake already sees its object and type and can be found there by GetComponent.
    if (m_awake) ref.Awake();
}

void SceneObject::SetBuilding() {
    m_awake = false;
    for (auto& c : m_children) c->SetBuilding();
}

void SceneObject::WakeAll() {
    // Set before the components wake, so that a child created in one of their Awake calls starts
    // awake and the loop over the children passes it by.
    m_awake = true;
    // Components may create children while waking; index so growth is safe.
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->Awake();
    // A child may also leave while waking (the engine object moves out of its scene): only
    // step on once the child at this place is awake, so its next sibling is not skipped.
    for (std::size_t i = 0; i < m_children.size();)
        if (!m_children[i]->m_awake)
            m_children[i]->WakeAll();
        else
            ++i;
}

// Only notifies; the caller deletes. Both lists are walked directly, so an OnDestroy must not add
// or remove children or components of this subtree at once. Calling Destroy is fine, as it only
// queues.
void SceneObject::NotifyDestroy() {
    for (auto& c : m_children) c->NotifyDestroy();
    for (auto& c : m_components) c->OnDestroy();
}

}  // namespace Engine
