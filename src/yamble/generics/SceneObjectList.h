#pragma once
// A growing list of clones of one template under one parent, each seen through its T.
#include <functional>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::Generic {

struct SceneObjectListConfig {
    Engine::Ref<Engine::SceneObject> root;            // parent of the clones
    Engine::Ref<Engine::SceneObject> objectTemplate;  // what is cloned

    SceneObjectListConfig Clone() const { return *this; }

    template <class F>
    static void Describe(F& f) {
        f.Field("root", &SceneObjectListConfig::root);
        f.Field("objectTemplate", &SceneObjectListConfig::objectTemplate);
    }
};

template <class T>
class SceneObjectList {
  public:
    using InitCallback = std::function<void(T& t, int idx)>;
    using ActivateCallback = std::function<void(T& t, int idx, bool isNew)>;

    explicit SceneObjectList(SceneObjectListConfig config) : _config(std::move(config)) {}

    std::vector<Engine::Ref<T>> Items;

    // Clones the template under root and appends its T; null (and logged) when the template
    // is missing or carries no T.
    T* Add() {
        Engine::SceneObject* original = _config.objectTemplate.Get();
        if (!original) {
            Engine::Runtime::Current().log.Error("scene object list: no template to clone");
            return nullptr;
        }
        Engine::SceneObject& copy = Engine::Instantiate(*original, _config.root.Get());
        T* t = copy.GetComponent<T>();
        if (!t) {
            Engine::Runtime::Current().log.Error("scene object list: " + copy.Path() +
                                                 " has no component of the listed type");
            copy.Destroy();
            return nullptr;
        }
        Items.emplace_back(t);
        return t;
    }

    void AddRange(int count, const InitCallback& init) {
        for (int i = 0; i < count; ++i)
            if (T* t = Add(); t && init) init(*t, i);
    }

    // Makes exactly the first `count` items active, adding items as needed.
    void Activate(int count, const ActivateCallback& activate) {
        const int existing = int(Items.size());
        while (int(Items.size()) < count)
            if (!Add()) break;
        for (int i = 0; i < int(Items.size()); ++i) {
            T* t = Items[std::size_t(i)].Get();
            if (!t) continue;
            if (i < count) {
                if (activate) activate(*t, i, i >= existing);
                t->Object().SetActive(true);
            } else {
                t->Object().SetActive(false);
            }
        }
    }

  private:
    SceneObjectListConfig _config;
};

}  // namespace Yamble::Generic
