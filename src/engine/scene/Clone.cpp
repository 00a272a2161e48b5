/*
 * Copies an object with its subtree in two passes. CopyTree creates the objects and components and
 * records which copy stands for which original; RemapTree then gives that table to the fields of
 * every copied component with a registered type. The copy is woken last, after both passes.
 */
#include "engine/scene/Clone.h"

#include "engine/app/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

void CopyRect(const RectTransform& from, RectTransform& to) {
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    to.pivot = from.pivot;
    to.localEulerAngles = from.localEulerAngles;
    to.localScale = from.localScale;
}

// Copies the designer state of `from` into `to` (an empty object being built).
void CopyTree(const SceneObject& from, SceneObject& to, RemapTable& map) {
    map[static_cast<const void*>(&from)] = &to;
    CopyRect(from.rect, to.rect);
    to.SetActive(from.ActiveSelf());
    for (auto& c : from.Components()) {
        const ComponentType* type = c->Type();
        if (!type) {
            if (Runtime::Exists())
                Runtime::Current().log.Error("cannot clone " + c->DebugName() +
                                             ": its type is not registered");
            continue;
        }
        Component& copy = to.AddComponent(*type);
        for (auto& f : type->fields) f.copy(c.get(), &copy);
        copy.enabled = c->enabled;
        // Both addresses are taken as Component pointers, so lookups must use that base too: under
        // multiple inheritance a derived pointer can hold a different address.
        map[static_cast<const Component*>(c.get())] = static_cast<Component*>(&copy);
    }
    for (auto& child : from.Children()) CopyTree(*child, to.CreateChild(child->name), map);
}

// Needs the complete table, hence the separate walk: a field in the first child may refer to the
// second, which has no entry until CopyTree reaches it.
void RemapTree(SceneObject& obj, const RemapTable& map) {
    for (auto& c : obj.Components())
        if (const ComponentType* type = c->Type())
            for (auto& f : type->fields) f.remap(c.get(), map);
    for (auto& child : obj.Children()) RemapTree(*child, map);
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy;
    if (parent) {
        copy = &parent->CreateChild(original.name);
    } else {
        copy = &Runtime::Current().scenes.Active().CreateRoot(original.name);
    }
    copy->SetBuilding();
    RemapTable map;
    CopyTree(original, *copy, map);
    RemapTree(*copy, map);
    copy->WakeAll();
    return *copy;
}

}  // namespace Engine
