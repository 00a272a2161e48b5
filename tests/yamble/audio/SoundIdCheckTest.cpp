// The checker's look-up of sound ids: a field that holds a sound or music id names a clip
// in audio/sfx or audio/bgm, wherever it sits (nested lists too, inactive objects too).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneChecker.h"

namespace {

TEST(SoundIdCheck, IdsWithoutAClipAreReportedAtTheirField) {
    struct Case {
        std::string component;
        std::vector<std::string> problems;  // after "scenes/S.scene.json: Box: "
    };
    const Case cases[] = {
        {R"({"type": "YFGameEgg", "sfxCrackedId": "crack", "sfxBeginDrag": ""})", {}},
        {R"({"type": "YFGameEgg", "sfxCrackedId": "crak", "sfxBeginDrag": "Pickup"})",
         {"YFGameEgg.sfxBeginDrag: no sound 'Pickup' in audio/sfx",
          "YFGameEgg.sfxCrackedId: no sound 'crak' in audio/sfx"}},
        {R"({"type": "YBgmManager", "bgms": [{"sceneName": "Menu",
            "bgms": [{"name": "menu"}, {"name": "menuu"}]}]})",
         {"YBgmManager.bgms[0].bgms[1].name: no music 'menuu' in audio/bgm"}},
        {R"({"type": "YFGameFlowPage", "sfxShowId": "vo_yumy", "sfxMixId": "vo_mix_ingredients"})",
         {"YFGameFlowPage.sfxShowId: no sound 'vo_yumy' in audio/sfx"}},
    };
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources("content", log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string text = R"({"format": 1, "objects": [{"name": "Box", "active": false,
            "components": [)" + c.component +
                                 "]}]}";
        std::vector<std::string> expected;
        for (const std::string& p : c.problems)
            expected.push_back("scenes/S.scene.json: Box: " + p);
        EXPECT_EQ(Engine::CheckSceneText("scenes/S.scene.json", text, &resources), expected);
    }
}

}  // namespace
