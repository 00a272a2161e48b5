// Damaged saved files read through the persisters: no crash, no half-read record, and the
// damaged bytes kept aside next to the fresh file, so nothing the player saved is lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessRun.h"
#include "JsonDamage.h"
#include "RobustnessRig.h"
#include "yamble/serialization/GamePersisters.h"
#include "yamble/serialization/LoadOrCreate.h"

namespace fs = std::filesystem;
using namespace Yamble::Serialization;

namespace {

// More than the 175 cases kSaved gives, so each of them runs: 9 values with 16 replacements and a
// deletion each make 153, less 2 replacements equal to what is there (0.5 and true), plus 24 cuts.
constexpr std::size_t kSavedBudget = 600;
constexpr const char* kFile = "robust.json";

// A record inside the record, so damage one level down is tried too.
struct Best {
    int score = 0;
    template <class F>
    static void JsonMembers(F& f) {
        f.Member("score", &Best::score);
    }
};

// Each default differs from the value in kSaved, so a fresh record can be told from one that was
// read.
struct Saved {
    int highScore = 0;
    float volume = 1;
    bool muted = false;
    std::string flavor = "plain";
    std::vector<int> scores;
    Best best;
    template <class F>
    static void JsonMembers(F& f) {
        f.Member("highScore", &Saved::highScore);
        f.Member("volume", &Saved::volume);
        f.Member("muted", &Saved::muted);
        f.Member("flavor", &Saved::flavor);
        f.Member("scores", &Saved::scores);
        f.Member("best", &Saved::best);
    }
};

// Compact and in the member order of JsonMembers, because AnIntactFileIsReadBackWhole compares the
// file with it byte for byte after a start.
const char* kSaved =
    R"({"highScore":120,"volume":0.5,"muted":true,"flavor":"jelly","scores":[3,4],"best":{"score":7}})";

class SavedPersister : public Engine::Component, public IPersister {
  public:
    // Empty until Init has run; Save and StartWith dereference it without asking.
    std::optional<Saved> record;
    void Init(IDataSerializer& serializer) override {
        record = LoadOrCreate<Saved>(serializer, kFile, "robust record doesnt exist, create new");
    }
    void Save(IDataSerializer& serializer) override {
        serializer.Save(*record, Engine::CurrentRun().data.PathOf(kFile), false);
    }
    void Reset(IDataSerializer&) override {}
    void StartPersister(GamePersisters&) override {}
};

// Each StartWith plays one start of the game over the same data folder. The run lives as long as
// the test, so files and log lines of one case would reach the next if they were not cleared.
class SavedDataDamage : public testing::Test {
  protected:
    // Writes `text` as the saved file, next to `earlierAsides` copies kept aside by earlier
    // starts, and starts a persister registry over it.
    Saved StartWith(const std::string& text, int earlierAsides = 0) {
        // Asides counts what lies in this folder, and the tests expect none or exactly one after
        // most starts.
        for (const auto& entry : fs::directory_iterator(run.dataDir)) fs::remove_all(entry.path());
        Robustness::WriteText(path, text);
        for (int n = 1; n <= earlierAsides; ++n)
            Robustness::WriteText(path + ".corrupt-" + std::to_string(n), "earlier");
        // The errors must belong to this start alone: an empty error log is taken to mean that the
        // file was read.
        run.rt.log.Clear();
        Engine::SceneObject& root = run.rt.scenes.Active().CreateRoot("Persisters");
        auto& persisters = root.AddComponent<GamePersisters>();
        // The child is in place before InitSystem, since its Init must have filled the record by
        // the time it is returned.
        auto& persister = root.CreateChild("Saved").AddComponent<SavedPersister>();
        persisters.InitSystem();
        root.Destroy();
        return *persister.record;
    }
    // Directory order is not specified, so callers use the count, and an index only when there is
    // a single copy.
    std::vector<std::string> Asides() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(run.dataDir))
            if (entry.path().filename().string().starts_with(std::string(kFile) + ".corrupt-"))
                found.push_back(entry.path().string());
        return found;
    }
    // A damaged file: logged, the record fresh, the damaged bytes kept aside unchanged.
    void ExpectKeptAside(const Saved& record, const std::string& text) {
        EXPECT_TRUE(run.rt.log.Contains("saved data " + path + " is damaged")) << text;
        // Defaults show that nothing read ahead of the damage stayed in the record: from
        // {"highScore": 5, the 5 must not come through.
        EXPECT_EQ(record.highScore, 0);
        EXPECT_EQ(record.flavor, "plain");
        const auto asides = Asides();
        // Has to stop the check here, as the next line reads the first copy.
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_EQ(Robustness::ReadText(asides[0]), text);
    }

    Testing::HeadlessRun run;
    // Initialised from run, so it must stay declared after it.
    std::string path = run.rt.data.PathOf(kFile);
};

// Every member of `given` that the record keeps is saved back with the same value.
void ExpectCameThrough(const nlohmann::json& saved, const nlohmann::json& given) {
    // Arrays and plain values are compared whole. Objects are walked, so a member deleted from the
    // file and saved again with its default is not taken for a change.
    if (!saved.is_object()) {
        EXPECT_EQ(saved, given);
        return;
    }
    for (const auto& [key, value] : saved.items())
        if (given.contains(key)) ExpectCameThrough(value, given[key]);
}

}  // namespace

TEST_F(SavedDataDamage, EveryDamageIsEitherReadFaithfullyOrKeptAside) {
    for (const auto& d : Robustness::DamagesOf(kSaved, kSavedBudget)) {
        SCOPED_TRACE(d.label);
        Saved record;
        ASSERT_NO_THROW(record = StartWith(d.text));
        run.Frames(1);
        // The log decides which of the two outcomes the case is held to.
        if (!run.rt.log.Errors().empty()) {
            ExpectKeptAside(record, d.text);
            continue;
        }
        // Read as a record: every member the file had came through unchanged.
        EXPECT_TRUE(Asides().empty());
        // A damaged text that got this far without an error must still be JSON, or this parse
        // throws and the test fails.
        ExpectCameThrough(nlohmann::json::parse(Robustness::ReadText(path)),
                          nlohmann::json::parse(d.text));
    }
}

TEST_F(SavedDataDamage, FilesThatDoNotReadAsTheRecordAreKeptAside) {
    // Texts that are not JSON, JSON of the wrong kind, invalid UTF-8, and numbers that do not fit
    // their member. 2147483648 is one past the largest 32-bit int, and 4294967296 would become 0
    // if its upper bits were dropped, so a plain cast would let both through as believable scores.
    const std::vector<std::string> texts = {"",
                                            "\xff\xfe\x00garbage",
                                            "[]",
                                            "null",
                                            "{\"highScore\": 1e300}",
                                            "{\"volume\": -1e300}",
                                            "{\"highScore\": 99999999999}",
                                            "{\"flavor\": \"\xc3\x28\"}",
                                            std::string(3, '\0'),
                                            "{\"highScore\": 5,",
                                            "{\"best\": {\"score\": 2147483648}}",
                                            "{\"scores\": [1, 4294967296]}",
                                            "{\"scores\": [1, 0.5]}"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Saved record;
        ASSERT_NO_THROW(record = StartWith(text));
        ExpectKeptAside(record, text);
        // The damaged file has been replaced by a fresh record, not just copied aside.
        EXPECT_EQ(nlohmann::json::parse(Robustness::ReadText(path))["highScore"], 0);
    }
}

TEST_F(SavedDataDamage, AnIntactFileIsReadBackWhole) {
    const Saved record = StartWith(kSaved);
    EXPECT_TRUE(run.rt.log.Errors().empty());
    EXPECT_EQ(record.highScore, 120);
    EXPECT_EQ(record.volume, 0.5f);
    EXPECT_EQ(record.best.score, 7);
    EXPECT_EQ(Robustness::ReadText(path), kSaved);
}

// Damage that came back start after start: this copy is kept all the same (the oldest go),
// never overwritten by the fresh record.
TEST_F(SavedDataDamage, AThousandEarlierCopiesDoNotStopTheDamagedFileBeingKept) {
    const std::string damaged = "{\"highScore\": 120,";
    const Saved record = StartWith(damaged, 1000);
    EXPECT_EQ(record.highScore, 0);
    // Copies 1 to 1000 are taken by the earlier starts, so this one gets the next number.
    EXPECT_EQ(Robustness::ReadText(path + ".corrupt-1001"), damaged);
    EXPECT_TRUE(run.rt.log.Contains("kept aside as " + path + ".corrupt-1001"));
    // 1001 copies are thinned to five, and the check on number 1001 shows that the newest is among
    // them.
    EXPECT_EQ(Asides().size(), 5u);
    EXPECT_EQ(nlohmann::json::parse(Robustness::ReadText(path))["highScore"], 0);
}
