// The donut game's system and shared data: flavour carrier found by its base types, sound
// switches, the run's cache, and decoration items built from numbered pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "quendle/dunkora/DKSystem.h"
#include "quendle/food/Extensions.h"
#include "quendle/food/Models.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

using Quendle::Food::QDSystem;
using Quendle::Food::ScrollSelectionModel;
using Yamble::Core::NoxEngine;

namespace {

// The systems to create are named by "@" paths into an inactive "Templates" object. The last
// template carries a DKSystem, the one object that the tests reach under three types.
const char* kEngineScene = R"({"format": 1, "objects": [
  { "name": "Engine", "components": [{ "type": "NoxEngine",
      "m_systemTemplates": ["@Templates/Audio", "@Templates/Game"] }] },
  { "name": "Templates", "active": false, "children": [
    { "name": "Audio", "components": [{ "type": "YAudioSystem" }], "children": [
      { "name": "Sfx", "components": [{ "type": "YSfxManager", "templateSound": "@Templates/Audio/Sfx/Sound" }],
        "children": [{ "name": "Sound", "active": false,
                       "components": [{ "type": "AudioSource" }, { "type": "YSound" }] }] },
      { "name": "Bgm", "components": [{ "type": "YBgmManager", "soundSource": "@Templates/Audio/Bgm/Music" }],
        "children": [{ "name": "Music", "components": [{ "type": "AudioSource" }, { "type": "YSound" }] }] } ] },
    { "name": "Game", "components": [{ "type": "DKSystem" }] } ] } ]})";

class QDSystemTest : public testing::Test {
  protected:
    // A fatal ASSERT in SetUp keeps the test body from running, so the tests may use `system`
    // without a null check. A frame is run before the engine is asked for its systems.
    void SetUp() override {
        ASSERT_TRUE(run.Load("Boot", kEngineScene));
        run.Frames(1);
        ASSERT_TRUE(NoxEngine::Instance());
        system = NoxEngine::Instance()->GetSystem<QDSystem>();
        ASSERT_TRUE(system);
    }
    Testing::HeadlessRun run;
    // Borrowed from the scene that `run` holds; the fixture never deletes it.
    QDSystem* system = nullptr;
};

TEST_F(QDSystemTest, IsFoundByItsBaseTypesAndStartsWithBothVolumesUp) {
    // The pointers differ in type, so the comparison converts them to a common base, and equality
    // means the same object. The scene names only a DKSystem, and the YFSystem and QDSystem
    // lookups must lead to it.
    EXPECT_EQ(NoxEngine::Instance()->GetSystem<Yamble::Food::YFSystem>(), system);
    EXPECT_EQ(NoxEngine::Instance()->GetSystem<Quendle::Dunkora::DKSystem>(), system);
    // No flavour chosen is an empty optional, which is not the same as an empty string.
    EXPECT_FALSE(system->SelectedFood.has_value());
    ASSERT_TRUE(system->SfxManager && system->BgmManager);
    EXPECT_EQ(system->SfxManager->Volume(), 1);
    EXPECT_EQ(system->BgmManager->Volume(), 1);
}

TEST_F(QDSystemTest, EachToggleSwitchesOnlyItsOwnManager) {
    system->ToggleSfx(false);
    EXPECT_EQ(system->SfxManager->Volume(), 0);
    EXPECT_EQ(system->BgmManager->Volume(), 1);
    // Off and on again must bring the volume back to 1, while the effects, switched off before,
    // stay at 0.
    system->ToggleBgm(false);
    system->ToggleBgm(true);
    EXPECT_EQ(system->BgmManager->Volume(), 1);
    EXPECT_EQ(system->SfxManager->Volume(), 0);
}

TEST_F(QDSystemTest, TheCacheStoresAnAbsentKeyAsFalse) {
    EXPECT_FALSE(system->GetCache("x"));
    system->SetCache("x", true);
    EXPECT_TRUE(system->GetCache("x"));
    // Asked after "x" was set, so a true that leaked to other keys would show here.
    EXPECT_FALSE(system->GetCache("y"));
}

TEST_F(QDSystemTest, DecorationItemsAreNumberedPicturesOfEachResourceInOrder) {
    ScrollSelectionModel model;
    model.id = "face";
    // The number is how many pictures a resource gives: 3 + 2 + 0 makes five items, and the last
    // resource adds none. Numbering starts again at _1 for each resource, so an id is unique only
    // together with its decorId.
    model.resources = {
        {"uni_eyes", "uni_eyes", 3}, {"uni_mouth", "uni_mouth", 2}, {"none", "uni_eyes", 0}};
    const auto items = model.GetModels();
    std::vector<std::string> names, decors;
    for (const auto& item : items) {
        names.push_back(item.id);
        decors.push_back(item.decorId);
        EXPECT_TRUE(item.sprite) << item.decorId << "/" << item.id;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"_1", "_2", "_3", "_1", "_2"}));
    EXPECT_EQ(decors, (std::vector<std::string>{"uni_eyes", "uni_eyes", "uni_eyes", "uni_mouth",
                                                "uni_mouth"}));
}

TEST_F(QDSystemTest, AMissingSpriteIsNullAndAssertedOnlyWhenAsked) {
    // Loading may have logged already; cleared, the log holds only what the lookups below cause.
    run.rt.log.Clear();
    EXPECT_FALSE(Quendle::Food::Extensions::GetSpriteFromFolder("uni_eyes", "_99", false));
    EXPECT_TRUE(run.rt.log.Errors().empty());
    EXPECT_FALSE(Quendle::Food::Extensions::GetSpriteFromFolder("uni_eyes", "_99", true));
#ifndef NDEBUG
    // Must be an ASSERT, since back() on an empty list is undefined. The message is expected only
    // in builds without NDEBUG, while the null result holds in both.
    ASSERT_FALSE(run.rt.log.Errors().empty());
    EXPECT_NE(run.rt.log.Errors().back().find("cannot find sprite with name = uni_eyes/_99"),
              std::string::npos);
#endif
}

}  // namespace
