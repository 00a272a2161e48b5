#pragma once
// Object templates kept as files: content/<path>.object.json holds one object in the scene
// file's object format ("templates/confetti" is content/templates/confetti.object.json).
// Each is read once, kept out of every scene under an inactive holder (never woken, drawn,
// updated or hit), and cloned on demand with Instantiate.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Scene.h"

namespace Engine {

class Log;
class Resources;

class Templates {
  public:
    Templates(Resources& resources, Log& log);
    ~Templates();

    // Null, with one log line per path, when the file is missing or is not one object.
    const SceneObject* Load(std::string_view path);
    void Unload(std::string_view path);

  private:
    SceneObject* Read(const std::string& path);

    Resources& m_resources;
    Log& m_log;
    Scene m_scene{"(templates)"};
    SceneObject& m_holder;
    std::unordered_map<std::string, SceneObject*> m_loaded;  // null: missing, already reported
};

}  // namespace Engine
