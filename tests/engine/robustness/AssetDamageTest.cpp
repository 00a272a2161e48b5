// Damaged data assets, shipped ones and a fixture record with a field of every kind: every
// problem is reported as "assets/<file>: <kind>: field: problem", nothing throws, and a
// record that loads is whole.
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "JsonDamage.h"
#include "RobustnessRig.h"
#include "engine/scene/DataAsset.h"

namespace {

// Split evenly in the test below as budget / files + 1: ten files get 81 damages each, and the + 1
// still leaves one damage per file should there ever be more than 800 files.
constexpr std::size_t kAssetBudget = 800;  // shared by all asset files

struct Inner {
    float weight = 1;
    template <class F>
    static void Describe(F& f) {
        f.Field("weight", &Inner::weight);
    }
};

// The next field points to the record's own type, so loading one fixture file also follows a link
// into a second one.
struct RobustRecord {
    static constexpr const char* kAssetKind = "robustrecord";
    int count = 0;
    float speed = 0;
    std::string label;
    Engine::Vec2 offset;
    Engine::Color tint;
    std::vector<float> steps;
    Inner inner;
    std::vector<Inner> inners;
    Engine::SpritePtr sprite;
    Engine::AssetPtr<RobustRecord> next;

    template <class F>
    static void Describe(F& f) {
        f.Field("count", &RobustRecord::count);
        f.Field("speed", &RobustRecord::speed);
        f.Field("label", &RobustRecord::label);
        f.Field("offset", &RobustRecord::offset);
        f.Field("tint", &RobustRecord::tint);
        f.Field("steps", &RobustRecord::steps);
        f.Field("inner", &RobustRecord::inner);
        f.Field("inners", &RobustRecord::inners);
        f.Field("sprite", &RobustRecord::sprite);
        f.Field("next", &RobustRecord::next);
    }
};

// Each value differs from the member's default, so a loaded field can be told from one left alone.
// The link in next names the file that holds kTail.
const char* kRecord = R"({
  "format": 1, "count": 3, "speed": 1.5, "label": "pop", "offset": [1, 2], "tint": "#ff8800",
  "steps": [0.1, 0.2], "inner": {"weight": 2}, "inners": [{"weight": 3}, {"weight": 4}],
  "sprite": "sprites/particles/star", "next": "robust/tail"
})";
// CheckAndLoad looks for this count of 9, which the default of 0 cannot imitate; the null next
// ends the chain.
const char* kTail = R"({"format": 1, "count": 9, "next": null})";

// The text before the first ": " is taken as the file name and handed on as the expected prefix.
// The npos test must come before substr, as a problem without a colon has no file part.
bool IsAssetProblem(const std::string& p) {
    const std::size_t colon = p.find(": ");
    return p.starts_with("assets/") && colon != std::string::npos &&
           Robustness::IsWellFormedProblem(p, p.substr(0, colon));
}

// The checker over the scratch content, then the real loader on the damaged file.
void CheckAndLoad(const Robustness::ScratchContent& content, Engine::Resources& resources,
                  bool loadAsRecord) {
    std::vector<std::string> problems;
    ASSERT_NO_THROW(problems = Engine::DataAssets::CheckAll(content.Dir(), &resources));
    for (const std::string& p : problems) EXPECT_TRUE(IsAssetProblem(p)) << p;
    // Shipped files hold kinds of their own, so they go through the checker alone; the typed load
    // is for the fixture.
    if (!loadAsRecord) return;
    Engine::LoadContext ctx("scenes/user.scene.json", &resources);
    Engine::AssetPtr<RobustRecord> record;
    ASSERT_NO_THROW(record = Engine::DataAssets::Load<RobustRecord>("robust/head", ctx));
    for (const std::string& p : ctx.problems) EXPECT_TRUE(IsAssetProblem(p)) << p;
    // A null record or a null next is an accepted outcome, since the damage may have hit the link
    // itself. A link that did load must lead to the whole tail.
    if (record && record->next) {
        EXPECT_EQ(record->next->count, 9);
    }
}

}  // namespace

TEST(AssetDamage, ShippedAndFixtureAssetsReportEveryDamage) {
    Engine::DataAssets::Register<RobustRecord>();
    Testing::HeadlessRun run;
    struct Original {
        std::string file;  // relative to content/
        std::string text;
    };
    // The fixture has to stay first: the loop below recognises it by comparing addresses with
    // originals[0].
    std::vector<Original> originals{{"assets/robust/head.robustrecord.json", kRecord}};
    for (const std::string& file : Robustness::ShippedFiles("assets", ".json"))
        originals.push_back({file, Robustness::ReadText("content/" + file)});

    // Taken by reference, because both the folder number and the fixture flag come from the
    // element's address in the vector; a copy would break both.
    for (const Original& original : originals) {
        // Each original gets a folder of its own (dataDir/0, dataDir/1 and so on), so the last
        // damage to one file cannot show up in the checks of the next.
        Robustness::ScratchContent content(run.dataDir + "/" +
                                           std::to_string(&original - &originals[0]));
        content.Write("assets/robust/tail.robustrecord.json", kTail);
        Engine::Resources resources(content.Dir(), run.rt.log);
        const bool fixture = &original == &originals[0];
        for (const auto& d :
             Robustness::DamagesOf(original.text, kAssetBudget / originals.size() + 1)) {
            SCOPED_TRACE(original.file + " with " + d.label);
            // Overwrites the previous damage, so one damaged file at a time sits beside the intact
            // tail.
            content.Write(original.file, d.text);
            CheckAndLoad(content, resources, fixture);
        }
    }
}
