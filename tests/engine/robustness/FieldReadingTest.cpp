// Values that fit no field: each is refused with its own message and the field keeps its
// default, instead of wrapping, overflowing, being half written or throwing out.
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneChecker.h"

namespace {

enum class Mode { Off = 0, On = 1 };

// The offset and tint defaults differ from the values in the cases, so a half-written one shows:
// after [1, "x", 0, 1] a red of 1 instead of 0.25 would give it away.
struct RobustProbe : Engine::Component {
    int count = 3;
    float speed = 1;
    Mode mode = Mode::Off;
    Engine::Vec2 offset{4, 5};
    Engine::Color tint{0.25f, 0.5f, 0.75f, 0.5f};

    template <class F>
    static void Describe(F& f) {
        f.Field("count", &RobustProbe::count);
        f.Field("speed", &RobustProbe::speed);
        f.Field("mode", &RobustProbe::mode);
        f.Field("offset", &RobustProbe::offset);
        f.Field("tint", &RobustProbe::tint);
    }
};

// Both strings are spliced in behind an existing member, so each must be empty or start with a
// comma. The object's members come after "name": "P", which lets a case add a second name key.
std::string SceneWith(const std::string& objectMembers, const std::string& probeMembers) {
    return R"({"format": 1, "objects": [{"name": "P")" + objectMembers +
           R"(, "components": [{"type": "RobustProbe")" + probeMembers + "}]}]}";
}

// A case fills one of the two member strings, for the object or for the probe, and leaves the
// other empty.
struct Case {
    const char* label;
    std::string objectMembers;
    std::string probeMembers;
    const char* problem;  // the whole problem after "file: "
};

class FieldReading : public testing::TestWithParam<Case> {
  protected:
    // Runs before each case, as the scene text names the type and both the checker and the loader
    // have to find it.
    void SetUp() override { Engine::ComponentTypes::Register<RobustProbe>("RobustProbe"); }
    Testing::HeadlessRun run;
};

}  // namespace

TEST_P(FieldReading, RefusesTheValueAndKeepsTheDefault) {
    const Case& c = GetParam();
    const std::string text = SceneWith(c.objectMembers, c.probeMembers);
    std::vector<std::string> problems;
    // The checker gets no resources here; the probe has no field that refers to an asset.
    ASSERT_NO_THROW(problems = Engine::CheckSceneText("p.scene.json", text, nullptr));
    // Compares the whole list, so a second message about the same value fails as surely as a
    // missing one.
    EXPECT_EQ(problems, std::vector<std::string>{std::string("p.scene.json: ") + c.problem});

    // A refused value does not refuse the scene: the load succeeds and the object is there to
    // inspect.
    ASSERT_TRUE(run.Load("p", text));
    // Taken by position and not by name, because the case with a bad name leaves no object called
    // "P" to look for.
    Engine::SceneObject* o = run.rt.scenes.Active().Roots().front().get();
    const RobustProbe* probe = o->GetComponent<RobustProbe>();
    ASSERT_NE(probe, nullptr);
    // A new probe supplies the expected values, so a changed default needs no edit here.
    const RobustProbe fresh;
    EXPECT_EQ(probe->count, fresh.count);
    EXPECT_EQ(probe->speed, fresh.speed);
    EXPECT_EQ(probe->mode, fresh.mode);
    EXPECT_EQ(probe->offset, fresh.offset);
    EXPECT_EQ(probe->tint, fresh.tint);
    // Checked in every case, so a bad rect member must leave its valid neighbour unused too: [24,
    // -2147483648] may not leave a width of 24.
    EXPECT_EQ(o->rect.sizeDelta, Engine::Vec2(100, 100));
    EXPECT_EQ(o->rect.localEulerAngles, Engine::Vec3(0, 0, 0));
    EXPECT_EQ(o->rect.localScale, Engine::Vec3(1, 1, 1));
}

// The integers are picked by how they would wrap: 4294967299 is 2^32 + 3, and 18446744073709551615
// is 2^64 - 1, which reads as -1 in a signed 64-bit type. 1e300 is finite as a double but past the
// largest float, about 3.4e38. The limits hold for the magnitude, so a scale of -5000 is refused
// like 5000. Labels become test names, so they must be unique and use letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldReading,
    testing::Values(Case{"int_beyond_32_bits", "", R"(, "count": 4294967299)",
                         "P: RobustProbe.count: out of range, expected int"},
                    Case{"int_beyond_64_bits", "", R"(, "count": 18446744073709551615)",
                         "P: RobustProbe.count: out of range, expected int"},
                    Case{"float_beyond_float_range", "", R"(, "speed": 1e300)",
                         "P: RobustProbe.speed: out of range, expected float"},
                    Case{"enum_beyond_int", "", R"(, "mode": -9999999999)",
                         "P: RobustProbe.mode: out of range, expected int"},
                    Case{"vector_with_a_huge_member", "", R"(, "offset": [1, 1e300])",
                         "P: RobustProbe.offset: wrong type, expected vector2 [x, y]"},
                    Case{"colour_with_a_bad_channel", "", R"(, "tint": [1, "x", 0, 1])",
                         "P: RobustProbe.tint: wrong type, expected colour \"#rrggbb[aa]\""},
                    Case{"short_colour_with_a_bad_channel", "", R"(, "tint": [1, 1, null])",
                         "P: RobustProbe.tint: wrong type, expected colour \"#rrggbb[aa]\""},
                    Case{"rect_vector_with_a_bad_member", R"(, "rect": {"sizeDelta": [7, "x"]})",
                         "", "P: rect.sizeDelta: wrong type, expected [x, y]"},
                    Case{"rotation_beyond_float_range", R"(, "rect": {"rotation": -1e300})", "",
                         "P: rect.rotation: wrong type, expected z or [x, y, z]"},
                    Case{"flat_scale_of_strings", R"(, "rect": {"scale": ["a", "b"]})", "",
                         "P: rect.scale: wrong type, expected [x, y] or [x, y, z]"},
                    Case{"size_no_screen_shows", R"(, "rect": {"sizeDelta": [1e9, 24]})", "",
                         "P: rect.sizeDelta: 1e+09 is past the limit of 100000"},
                    Case{"size_past_int_range", R"(, "rect": {"sizeDelta": [24, -2147483648]})", "",
                         "P: rect.sizeDelta: -2.14748e+09 is past the limit of 100000"},
                    Case{"scale_no_screen_shows", R"(, "rect": {"scale": [1, 1e9]})", "",
                         "P: rect.scale: 1e+09 is past the limit of 1000"},
                    Case{"deep_scale_past_the_limit", R"(, "rect": {"scale": [1, 1, -5000]})", "",
                         "P: rect.scale: -5000 is past the limit of 1000"},
                    Case{"name_that_is_not_a_string", R"(, "name": 5)", "",
                         "Object: name: wrong type, expected string"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// The first two are 2^32 + 1 and 2^64 + 1, which become 1 when cut to 32 or 64 bits. The last two
// equal 1 in value or spelling but are a float and a string, so a lenient conversion would accept
// them.
TEST(SceneFormat, AFormatThatOnlyWrapsToOneIsRefused) {
    for (const char* format : {"4294967297", "18446744073709551617", "1.0", "\"1\""}) {
        SCOPED_TRACE(format);
        const auto problems = Engine::CheckSceneText(
            "f.scene.json", std::string(R"({"format": )") + format + R"(, "objects": []})",
            nullptr);
        EXPECT_EQ(problems, std::vector<std::string>{
                                "f.scene.json: (scene): format: unsupported format (expected 1)"});
    }
}
