#pragma once
// The donut game's app-wide system: carries the chosen flavour between scenes, switches sound
// and music, and keeps flags in memory for the run.
#include <string>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "yamble/food/YFSystem.h"

namespace Yamble::Audio {
class YSfxManager;
class YBgmManager;
}  // namespace Yamble::Audio

namespace Quendle::Food {

class QDSystem : public Yamble::Food::YFSystem {
  public:
    Engine::Ref<Yamble::Audio::YSfxManager> SfxManager;
    Engine::Ref<Yamble::Audio::YBgmManager> BgmManager;

    void StartSystem(Yamble::Core::NoxEngine& engine) override;

    void ToggleSfx(bool flag);
    void ToggleBgm(bool flag);
    void SetCache(const std::string& key, bool value) { _cache[key] = value; }
    // An absent key is stored as false first.
    bool GetCache(const std::string& key) { return _cache[key]; }

  private:
    std::unordered_map<std::string, bool> _cache;  // never saved
};

}  // namespace Quendle::Food
