// The promotion system end to end against a real loopback server: the catalogue and its
// pictures downloaded and cached, what a later start fetches again, and every fault leaving
// the feature empty with a log line while the game runs on.
#include <gtest/gtest.h>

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

json Image(const std::string& id, const std::string& type, int ver = 1) {
    return {{"id", id}, {"type", type}, {"ver", ver}};
}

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
        server.server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++hits[req.path];
            const auto it = files.find(req.path);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
    }
    void Put(const std::string& path, std::string body) {
        std::lock_guard lock(mutex);
        files[path] = std::move(body);
    }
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
    json Settings() const { return {{"baseUrl", server.Url("/")}, {"appId", "app"}}; }

    LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
};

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

    void Publish() { web.Put("/app/cp.json", catalogue.dump()); }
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
    EXPECT_EQ(web.Hits("/img/other/t.png") + web.Hits("/img/shared/t.png"), 1);
    EXPECT_TRUE(run->rt.log.Errors().empty()) << run->rt.log.Errors().front();
}

}  // namespace
