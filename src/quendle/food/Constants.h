/*
 * Keeps the strings that pick scenes, instructions and sounds in one place, so that a misspelt
 * constant fails to compile where a misspelt literal would not. The views point at string
 * literals, which live as long as the program, so they can be copied and stored freely.
 */
#pragma once
// The game's string vocabulary: scene names, instruction ids (keys of the banner's list) and
// sound ids (clip names under audio/sfx).
#include <array>
#include <string_view>

namespace Quendle::Food::Constants {

// The menu and flavour controllers pass these values to LoadScene, so the value has to match the
// scene, not the constant's name: SceneMainMenu is "Menu".
inline constexpr std::string_view SceneMainMenu = "Menu";
inline constexpr std::string_view SceneSelect = "SelectFlavor";
inline constexpr std::string_view SceneGame = "Game";
inline constexpr std::string_view SceneMiniGame = "GameArcadeSplat";

// Lookups go by the value, which can differ from the constant's name: InsPutDoughPanId is
// "put_dough_on_pan". Change a value only together with the list it keys.
inline constexpr std::string_view InsMixIngredsId = "mix_ingredients";
inline constexpr std::string_view InsAddSugarId = "add_sugar";
inline constexpr std::string_view InsAddSaltId = "add_salt";
inline constexpr std::string_view InsAddFlourId = "add_flour";
inline constexpr std::string_view InsAddYeastId = "add_yeast";
inline constexpr std::string_view InsAddWaterId = "add_water";
inline constexpr std::string_view InsAddFlavorId = "add_flavor";
inline constexpr std::string_view InsRefrigerateDoughId = "refrigerate_dough";
inline constexpr std::string_view InsRollingBoardId = "rolling_board";
inline constexpr std::string_view InsCutDonutShapeId = "cut_donut_shape";
inline constexpr std::string_view InsPutDoughPanId = "put_dough_on_pan";
inline constexpr std::string_view InsFryDoughId = "fry_dough";
inline constexpr std::string_view InsFryDonutId = "fry_donut";
inline constexpr std::string_view InsRemoveDonutsId = "remove_donuts";
inline constexpr std::string_view InsFillJellyId = "fill_jelly";
inline constexpr std::string_view InsSelectJellyId = "select_jelly";
inline constexpr std::string_view InsInjectJellyId = "inject_jelly";
inline constexpr std::string_view InsSelectGlazeId = "select_glaze";
inline constexpr std::string_view InsDecorateId = "decorate";

inline constexpr std::string_view VOYummy = "vo_yummy";
inline constexpr std::string_view VOSelectFlavor = "vo_select_flavor";
inline constexpr std::string_view VOMakeMore = "vo_make_more";
inline constexpr std::string_view GlazeId = "glaze";
inline constexpr std::string_view SfxTap = "tap";
inline constexpr std::string_view SfxDing = "ding";
inline constexpr std::string_view SfxBonus = "bonus";
inline constexpr std::string_view SfxTapToPlay = "vo_tap_to_play";
// The size is spelled out: a fifth name fails to compile until the 4 is raised, and removing one
// without lowering it leaves an empty view at the end.
inline constexpr std::array<std::string_view, 4> SfxEndings = {"vo_super_job", "vo_fantastic",
                                                               "vo_good_job", "vo_great_job"};

}  // namespace Quendle::Food::Constants
