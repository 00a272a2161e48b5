// The promotion system end to end against a real loopback server: the catalogue and its
// pictures downloaded and cached, what a later start fetches again, and every fault leaving
// the feature empty with a log line while the game runs on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "LoopbackServer.h"
#include "PromoRun.h"
#include "TestPictures.h"

namespace {

using nlohmann::json;
using Testing::PromoRun;
using TestSupport::LoopbackServer;
using TestSupport::Png;

// One picture entry of a unit. `id` is the path below the catalogue's picture base URL, and `ver`
// becomes the prefix of the cached file's name: "a/a.png" with version 1 is cached as "1_a.png".
json Image(const std::string& id, const std::string& type, int ver = 1) {
    return {{"id", id}, {"type", type}, {"ver", ver}};
}

// The three store links differ only in their middle part, so a test can tell which platform's link
// was chosen for which app.
json Unit(const std::string& id, int priority, json images) {
    return {{"id", id},
            {"title", "App " + id},
            {"priority", priority},
            {"iosUrl", "https://apps.example/ios/" + id},
            {"googleUrl", "https://apps.example/google/" + id},
            {"amazonUrl", "https://apps.example/amazon/" + id},
            {"images", std::move(images)}};
}

// Serves what `files` holds under its path and counts the requests of every path.
struct PromoServer {
    PromoServer() {
        // One route catches every GET. Handlers run on the server's threads while the test reads
        // the counters on its own, hence the lock.
        server.server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // Counted before the lookup, so requests that end in a fault or a 404 count too.
            ++hits[req.path];
            const auto it = files.find(req.path);
            if (it != files.end()) return res.set_content(it->second, "application/octet-stream");
            lock.unlock();  // a fault may keep the request waiting
            const auto at = req.path.find("/fault-");
            if (at == std::string::npos) return void(res.status = 404);
            // The kind runs from behind "/fault-" to the next slash or dot. In
            // "/fault-cut/cp.json" `at` is 0 and the end is 10, which leaves 3 characters, "cut";
            // in "/img/fault-cut.png" `at` is 4 and the end is 14, again "cut".
            Fault(req.path.substr(at + 7, req.path.find_first_of("/.", at + 7) - at - 7), res);
        });
    }
    // A server or network going wrong in one way, by name: "/fault-cut/cp.json".
    void Fault(const std::string& kind, httplib::Response& res) {
        using namespace std::chrono_literals;
        if (kind == "missing") res.status = 404;
        if (kind == "empty") res.status = 204;
        if (kind == "same") res.status = 304;
        if (kind == "cut")
            res.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, auto& sink) {
                // Ten bytes are the nine visible characters and the literal's closing zero, out of
                // the 100 announced as the content length.
                sink.write("{\"groups\"", 10);
                return false;  // the connection closes 90 bytes short
            });
        if (kind == "broken") res.set_content(R"({"groups": [)", "application/json");
        // Valid JSON, unlike "broken", but "groups" is an object where the catalogue has an array.
        if (kind == "shape") res.set_content(R"({"groups": {"id": 3}})", "application/json");
        if (kind == "notpic") res.set_content("hello", "image/png");
        if (kind == "bomb") res.set_content(TestSupport::DecompressionBomb(), "image/png");
        // Leading spaces are legal JSON, so at 5002 bytes nothing but the size limit of 4096 can
        // reject this catalogue.
        if (kind == "big") res.set_content(std::string(5000, ' ') + "{}", "application/json");
        // Longer than both the one-second low-speed limit and the 4000 ms total that FaultSettings
        // sets, so the client has to give up first.
        if (kind == "silent") server.Held(5s);
        if (kind == "trickle")
            res.set_chunked_content_provider("text/plain", [this](std::size_t, auto& sink) {
                // One byte per 200 ms is about 5 bytes a second, far below the limit of 100. The
                // body ends once Held or the write reports false.
                return server.Held(200ms) && sink.write(" ", 1);
            });
        if (kind == "tofile") res.set_redirect("file:///etc/passwd");
    }
    // Replaces an earlier body under the same path and leaves the counts alone, so a test can
    // publish a new catalogue between two starts.
    void Put(const std::string& path, std::string body) {
        std::lock_guard lock(mutex);
        files[path] = std::move(body);
    }
    // Indexing adds a zero for a path nobody asked for, which is why this can't be const.
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex);
        return hits[path];
    }
    int PictureHits() {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& [path, count] : hits)
            if (path.starts_with("/img/")) n += count;
        return n;
    }
    // The catalogue is requested as "/<appId>/cp.json" below the base URL, so an `appId` of
    // "fault-cut" is enough to reach that fault.
    json Settings() const { return {{"baseUrl", server.Url("/")}, {"appId", "app"}}; }

    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
    LoopbackServer server;  // stops first: its handlers use the members above
};

// Each test gets its own server, catalogue and data folder. The catalogue lists b before a
// although a has the lower priority number, and its two thumbs differ in folder but not in file
// name, so sorting and sharing of cache files both show.
struct PromoSystemTest : ::testing::Test {
    PromoSystemTest() {
        catalogue = {
            {"baseUrl", web.server.Url("/img")},
            {"groups",
             {{{"id", "main"},
               {"units",
                {Unit("b", 2, {Image("b/b.png", "icon"), Image("shared/t.png", "thumb")}),
                 Unit("a", 1, {Image("a/a.png", "icon"), Image("other/t.png", "thumb")})}}},
              {{"id", "none"}, {"units", json::array()}}}}};
        for (const char* path :
             {"/img/a/a.png", "/img/b/b.png", "/img/shared/t.png", "/img/other/t.png"})
            web.Put(path, Png(8, 8));
        Publish();
    }
    ~PromoSystemTest() override { std::filesystem::remove_all(dataDir); }

    // The server holds a text copy, so a change to `catalogue` reaches no run until this is called
    // again.
    void Publish() { web.Put("/app/cp.json", catalogue.dump()); }
    // Each call is a further app start on the same data folder. It expects rather than asserts
    // because a function that returns a value can't use ASSERT; dropping the result ends the run
    // at once.
    std::unique_ptr<PromoRun> Start() {
        auto run = std::make_unique<PromoRun>(dataDir, web.Settings());
        EXPECT_TRUE(run->RunUntilDone());
        return run;
    }
    bool Cached(const std::string& name) const {
        return std::filesystem::exists(std::filesystem::path(dataDir) / name);
    }

    PromoServer web;
    json catalogue;
    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
};

TEST_F(PromoSystemTest, CachesEveryPictureAndAnnouncesEachGroupInOrder) {
    auto run = Start();
    // Asserted, because the indexing below needs both groups.
    ASSERT_EQ(run->announced.size(), 2u);
    const auto& main = run->announced[0];
    EXPECT_EQ(main.id, "main");
    ASSERT_EQ(main.links.size(), 4u);
    const char* order[] = {"a", "a", "b", "b"};  // by priority, then each app's pictures
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(main.links[i].Model.id, order[i]) << i;
        EXPECT_NE(main.links[i].Sprite(), nullptr) << i;
    }
    EXPECT_EQ(main.links[0].Link(), "https://apps.example/google/a");
    EXPECT_EQ(run->announced[1].id, "none");
    EXPECT_TRUE(run->announced[1].links.empty());
    for (const char* name : {"1_a.png", "1_b.png", "1_t.png"}) EXPECT_TRUE(Cached(name)) << name;
    // The two thumbs share one cache file: only the first is fetched.
    EXPECT_EQ(web.PictureHits(), 3);
    // The sum leaves open which of the two addresses was used.
    EXPECT_EQ(web.Hits("/img/other/t.png") + web.Hits("/img/shared/t.png"), 1);
    // The streamed part is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(run->rt.log.Errors().empty()) << run->rt.log.Errors().front();
}

TEST_F(PromoSystemTest, ALaterStartFetchesOnlyWhatChanged) {
    Start();
    ASSERT_EQ(web.PictureHits(), 3);
    {
        // The inner scope ends this run before the next one starts on the same folder.
        auto again = Start();  // every picture cached: only the catalogue is asked for
        EXPECT_EQ(again->announced.size(), 2u);
        EXPECT_EQ(web.PictureHits(), 3);
        EXPECT_EQ(web.Hits("/app/cp.json"), 2);
    }
    // Unit 1 is a, since the catalogue keeps its listed order; only the announced links are
    // sorted.
    catalogue["groups"][0]["units"][1]["images"][0]["ver"] = 2;  // a's icon, new version
    Publish();
    auto raised = Start();
    EXPECT_EQ(web.Hits("/img/a/a.png"), 2);
    // The three pictures of the first start plus the one whose version changed.
    EXPECT_EQ(web.PictureHits(), 4);
    EXPECT_TRUE(Cached("2_a.png"));
    EXPECT_TRUE(Cached("1_a.png"));  // old versions stay
}

// Two kinds of damage are tried in turn: a file of no bytes, and one with a PNG signature but no
// picture behind it.
TEST_F(PromoSystemTest, AnUndecodableCachedPictureIsFetchedAgain) {
    Start();
    for (const char* bytes : {"", "\x89PNG\r\n\x1a\n truncated"}) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the next start reads them.
        std::ofstream(std::filesystem::path(dataDir) / "1_b.png", std::ios::binary) << bytes;
        const int before = web.Hits("/img/b/b.png");
        auto run = Start();
        EXPECT_EQ(web.Hits("/img/b/b.png"), before + 1);
        // `before` is 1 in the first round and 2 in the second, so the totals are 4 and 5: b's
        // icon is the only picture fetched again.
        EXPECT_EQ(web.PictureHits(), 3 + before);
        // Link 2 is b's icon, behind the two pictures of a.
        EXPECT_NE(run->announced.at(0).links.at(2).Sprite(), nullptr);
        EXPECT_TRUE(run->rt.log.Contains("1_b.png")) << "the damaged file is named";
    }
}

TEST_F(PromoSystemTest, WithoutAServerNothingIsAskedAndOneLineSaysSo) {
    PromoRun run(dataDir, {{"baseUrl", ""}});
    EXPECT_TRUE(run.RunUntilDone());
    run.rt.Frame(run.rt.settings.fixedDelta);
    EXPECT_TRUE(run.announced.empty());
    // The fixture's server is up throughout, so a request sent to it would have been counted.
    EXPECT_EQ(web.server.requests, 0);
    EXPECT_TRUE(run.rt.log.Contains("promo: no server base URL"));
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

// `kind` names the fault for PromoServer::Fault, and `logged` is a piece of text some log line
// must contain.
struct FaultCase {
    const char* name;
    bool inPicture;  // else the catalogue goes wrong
    const char* kind;
    const char* logged;
};

// Short limits, so that the server that never answers and the trickle end in about a second.
json FaultSettings(const PromoServer& web, const std::string& appId) {
    json s = web.Settings();
    // Overwrites the `appId` from Settings and adds the limits. The 4000 ms total stays below the
    // five seconds the test allows each case.
    s.update({{"appId", appId},
              {"connectTimeoutMs", 1000},
              {"lowSpeedBytesPerSecond", 100},
              {"lowSpeedTimeSeconds", 1},
              {"totalTimeoutMs", 4000},
              {"catalogueMaxBytes", 4096},
              {"pictureMaxBytes", 4096}});
    return s;
}

TEST_F(PromoSystemTest, EveryFaultLeavesTheFeatureEmptyAndTheGameRunning) {
    const FaultCase cases[] = {
        {"refused", false, "", "Could"},
        {"404", false, "missing", "status 404"},
        {"204", false, "empty", "status 204"},
        {"304", false, "same", "status 304"},
        {"cut short", false, "cut", "no catalogue"},
        {"invalid JSON", false, "broken", "not valid JSON"},
        {"wrong shape", false, "shape", "member \"groups\""},
        {"oversized", false, "big", "body larger than"},
        {"never answers", false, "silent", "too slow"},
        {"slow trickle", false, "trickle", "too slow"},
        {"redirect to a file", false, "tofile", "file"},
        {"not a picture", true, "notpic", "not a picture"},
        {"decompression bomb", true, "bomb", "not a picture"},
        {"oversized picture", true, "big", "body larger than"},
        {"picture 404", true, "missing", "download error"},
        {"picture cut short", true, "cut", "download error"},
        {"picture never answers", true, "silent", "too slow"},
        {"picture to a file", true, "tofile", "file"},
    };
    LoopbackServer gone;  // a port nobody listens on once it stops
    const std::string refused = gone.Url("/");
    gone.server.stop();
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a picture or catalogue cached by an earlier case could hide the fault of
        // this one.
        std::filesystem::remove_all(dataDir);
        json settings = FaultSettings(web, c.inPicture ? "app" : std::string("fault-") + c.kind);
        // One side is a std::string, so this compares text and not pointers.
        if (c.kind == std::string()) settings["baseUrl"] = refused;
        if (c.inPicture) {
            const json images = {Image(std::string("fault-") + c.kind + ".png", "icon"),
                                 Image("a/a.png", "thumb")};
            // Replaces all groups, so picture cases don't build on each other. The faulty picture
            // comes first, and a good one follows in the same unit.
            catalogue["groups"] = json::array({{{"id", "g"}, {"units", {Unit("a", 0, images)}}}});
            Publish();
        }
        const auto start = std::chrono::steady_clock::now();
        PromoRun run(dataDir, settings);
        // A failure here ends the whole test, so the remaining cases don't run.
        ASSERT_TRUE(run.RunUntilDone());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_TRUE(run.rt.log.Contains(c.logged)) << run.rt.log.Lines().back();
        if (c.inPicture) {
            ASSERT_EQ(run.announced.size(), 1u);  // announced all the same, without the picture
            EXPECT_EQ(run.announced[0].links.at(0).Sprite(), nullptr);
            // One failed picture must not take its neighbour with it.
            EXPECT_NE(run.announced[0].links.at(1).Sprite(), nullptr);
            // No file may stay behind, or a later start could take it for a cached picture.
            EXPECT_FALSE(Cached(std::string("1_fault-") + c.kind + ".png"));
        } else {
            EXPECT_TRUE(run.announced.empty());
            EXPECT_EQ(run.System()->AppModel(), nullptr);
        }
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(run.rt.Frame(run.rt.settings.fixedDelta));
        // Faults are logged, but not as errors.
        EXPECT_TRUE(run.rt.log.Errors().empty()) << run.rt.log.Errors().front();
    }
}

}  // namespace
