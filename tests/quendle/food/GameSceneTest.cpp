// The game scene's designer data against the game's vocabulary and the shipped content: the
// banner knows every instruction, in the words its voice line says, and the food model offers
// every flavour's recipe as its recipe card shows it, with ingredients that have pictures.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "quendle/food/Constants.h"
#include "quendle/food/Flavors.h"
#include "quendle/food/QDGameController.h"
#include "quendle/food/QDInstructions.h"
#include "yamble/twodee/YParticlePool.h"

namespace {

namespace C = Quendle::Food::Constants;

// Loads the real "Game" scene headlessly and holds its components against three outside sources:
// the id constants, the tables of the voice and art generators, and the files under content/. The
// fixture looks up the banner, the game controller and the particle pool before each test, and the
// tests only read through those pointers. The generator tables are parsed at run time, so editing
// one moves the expectation with it and the scene has to follow. File paths are relative, so the
// working directory must hold tools/ and content/.
constexpr std::string_view kInstructionIds[] = {
    C::InsMixIngredsId,   C::InsAddSugarId,      C::InsAddSaltId,     C::InsAddFlourId,
    C::InsAddYeastId,     C::InsAddWaterId,      C::InsAddFlavorId,   C::InsRefrigerateDoughId,
    C::InsRollingBoardId, C::InsCutDonutShapeId, C::InsPutDoughPanId, C::InsFryDoughId,
    C::InsFryDonutId,     C::InsRemoveDonutsId,  C::InsFillJellyId,   C::InsSelectJellyId,
    C::InsInjectJellyId,  C::InsSelectGlazeId,   C::InsDecorateId};

// A file that cannot be opened gives an empty string rather than an error. The callers then return
// empty maps, which the tests catch: one asserts that there are voice lines, the other fails to
// find the first food's card.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Clip id to the words spoken, from the voice generator's list.
std::map<std::string, std::string> VoiceLines() {
    std::map<std::string, std::string> lines;
    std::istringstream in(ReadFile("tools/audio/voice_lines.tsv"));
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        // Cuts at the first tab, so later tabs stay in the words. If an id is listed twice, the
        // last line wins.
        lines[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return lines;
}

// The banner shows the spoken words in capitals, without the exclamation mark.
std::string BannerText(std::string words) {
    // Drops one mark at most and leaves other punctuation: "Add flour!" becomes "ADD FLOUR", while
    // a question mark stays.
    if (!words.empty() && words.back() == '!') words.pop_back();
    // The cast matters because toupper is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    for (char& c : words) c = char(std::toupper(static_cast<unsigned char>(c)));
    return words;
}

// Flavour to the ingredients its recipe card shows, from the art generator's table.
std::map<std::string, std::vector<std::string>> RecipeCards() {
    std::map<std::string, std::vector<std::string>> cards;
    const std::string source = ReadFile("tools/art/kitchen_mix.py");
    // Matches entries such as "plain": ["flour", "egg"], with the flavour in group 1 and the
    // inside of the brackets in group 2. Only a comma and one space may part the words, so a list
    // broken over several lines is not found and its flavour has no card.
    const std::regex entry(R"re("(\w+)": \[((?:"\w+",? ?)+)\])re");
    const std::regex word(R"re("(\w+)")re");
    for (std::sregex_iterator e(source.begin(), source.end(), entry), end; e != end; ++e) {
        // Needs a named string: the inner iterator keeps pointing into it while the words are
        // read.
        const std::string list = (*e)[2];
        auto& ingreds = cards[(*e)[1]];
        for (std::sregex_iterator w(list.begin(), list.end(), word); w != end; ++w)
            ingreds.push_back((*w)[1]);
    }
    return cards;
}

class GameSceneTest : public testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so the tests can use the three
    // pointers without checking them again.
    void SetUp() override {
        ASSERT_TRUE(run.rt.scenes.LoadScene("Game"));
        run.Frames(2);  // loaded, then the starter sets the controllers up
        Engine::Scene& scene = run.rt.scenes.Active();
        banner = Find<Quendle::Food::QDInstructions>(scene, "Canvas/Banner");
        game = Find<Quendle::Food::QDGameController>(scene, "Game");
        pool = Find<Yamble::TwoDee::YParticlePool>(scene, "Effects");
        ASSERT_TRUE(banner && game && pool);
    }
    // Gives null both when the path finds no object and when the object lacks the component.
    template <class T>
    static T* Find(Engine::Scene& scene, const char* path) {
        Engine::SceneObject* object = scene.Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    Testing::HeadlessRun run;
    Quendle::Food::QDInstructions* banner = nullptr;
    Quendle::Food::QDGameController* game = nullptr;
    Yamble::TwoDee::YParticlePool* pool = nullptr;
};

TEST_F(GameSceneTest, TheBannerSaysEveryInstructionInTheWordsOfItsVoiceLine) {
    const auto voices = VoiceLines();
    ASSERT_FALSE(voices.empty());
    // Together with the lookups below, equal counts mean the scene has no extra or doubled
    // instruction, as long as the listed ids differ.
    EXPECT_EQ(banner->models.size(), std::size(kInstructionIds));
    for (std::string_view id : kInstructionIds) {
        const auto model = std::find_if(banner->models.begin(), banner->models.end(),
                                        [&](const auto& m) { return m.id == id; });
        ASSERT_TRUE(model != banner->models.end()) << id;
        // The clip name is the key to the voice table and the name of the sound file as well:
        // add_flour leads to vo_add_flour and then to vo_add_flour.wav.
        EXPECT_EQ(model->sfx, "vo_" + std::string(id));
        const auto words = voices.find(model->sfx);
        ASSERT_TRUE(words != voices.end()) << model->sfx;
        EXPECT_EQ(model->txt, BannerText(words->second)) << id;
        EXPECT_TRUE(std::filesystem::exists("content/audio/sfx/" + model->sfx + ".wav"))
            << model->sfx;
    }
    const auto& kinds = pool->templates;
    // The banner names its particle effect by id only, so a template with that id has to be in the
    // scene's pool.
    EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](const auto& k) {
        return k.id == banner->particleShowId;
    })) << banner->particleShowId;
}

// A text wider than the banner's text rect wraps onto a second line that spills out of the
// banner sprite: every instruction must fit on one line at the banner's font size.
TEST_F(GameSceneTest, EveryInstructionFitsOnOneLineOfTheBanner) {
    Engine::SceneObject* object = run.rt.scenes.Active().Find("Canvas/Banner/Text");
    ASSERT_TRUE(object);
    const auto* text = object->GetComponent<Engine::Text>();
    ASSERT_TRUE(text);
    const float width = object->rect.sizeDelta.x;
    // A font can be opened only once SDL_ttf is initialised, so it is started here if nothing has
    // done so yet.
    if (!TTF_WasInit()) {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    TTF_Font* font = TTF_OpenFont(("content/" + text->font + ".ttf").c_str(), text->fontSize);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const auto& model : banner->models) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, model.txt.c_str(), &w, &h), 0) << model.txt;
        // A text exactly as wide as the rect still passes.
        EXPECT_LE(w, width) << model.txt;
    }
    TTF_CloseFont(font);
}

TEST_F(GameSceneTest, EveryFlavourIsOfferedAsItsRecipeCardShowsIt) {
    const auto cards = RecipeCards();
    ASSERT_TRUE(game->ingredModel);
    std::vector<std::string> foods;
    for (const auto& food : game->ingredModel->foods) {
        foods.push_back(food.id);
        std::vector<std::string> ingreds;
        for (const auto& ingred : food.ingreds) {
            ingreds.push_back(ingred.id);
            // Every ingredient needs two pictures under the same name, one in each folder.
            for (const char* folder : {"ingred", "in_bowl"})
                EXPECT_TRUE(std::filesystem::exists("content/sprites/game/mix/" +
                                                    std::string(folder) + "/" + ingred.id + ".png"))
                    << food.id << ": " << folder << "/" << ingred.id;
        }
        const auto card = cards.find(food.id);
        ASSERT_TRUE(card != cards.end()) << food.id;
        // Compares order as well as content: the right ingredients in another sequence fail.
        EXPECT_EQ(ingreds, card->second) << food.id;
    }
    // Also catches an empty food list, for which the loop above would check nothing, and a flavour
    // that is missing, doubled or out of order.
    EXPECT_EQ(foods, std::vector<std::string>(Quendle::Food::Flavors::Ids.begin(),
                                              Quendle::Food::Flavors::Ids.end()));
    EXPECT_TRUE(Quendle::Food::Flavors::IsKnown(game->defaultFoodId));
}

}  // namespace
