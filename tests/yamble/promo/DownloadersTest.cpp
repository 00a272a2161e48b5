// The JSON and picture downloaders against a real loopback server: what they yield, what they
// keep on disk, and every fault ending as an error response with the flag cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "LoopbackServer.h"
#include "TestPictures.h"
#include "engine/core/FrameActions.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "yamble/promo/ImageDownloader.h"
#include "yamble/promo/JsonDownloader.h"

namespace {

using namespace Yamble::Promo;
using TestSupport::PollUntil;

// The record these tests download. It has no member for "extra", which "/doc" sends, so reading
// that document also covers unknown members.
struct Doc {
    std::string name;
    std::vector<int> sizes;
    template <class F>
    static void JsonMembers(F& f) {
        f.Member("name", &Doc::name);
        f.Member("sizes", &Doc::sizes);
    }
};

using TestSupport::Png;

struct DownloadersTest : ::testing::Test {
    DownloadersTest() {
        log.SetEcho(false);
        limits.lowSpeedTimeSeconds = 2;
        auto& s = server.server;
        s.Get("/doc", [](auto&, auto& res) {
            res.set_content(R"({"name":"a","sizes":[1,2],"extra":true})", "application/json");
        });
        // This route and the next two answer 200 with a body that cannot become a Doc: text that
        // is cut off, an array in place of an object, and a number where a string is due.
        s.Get("/broken", [](auto&, auto& res) { res.set_content("{\"name\":", "text/plain"); });
        s.Get("/array", [](auto&, auto& res) { res.set_content("[1,2]", "text/plain"); });
        s.Get("/wrong", [](auto&, auto& res) { res.set_content(R"({"name":5})", "text/plain"); });
        // Neither 204 nor 304 carries a body, so there is no document to read.
        s.Get("/empty", [](auto&, auto& res) { res.status = 204; });
        s.Get("/same", [](auto&, auto& res) { res.status = 304; });
        // Error pages with a body that would read well: the status alone makes them errors.
        s.Get("/missing", [](auto&, auto& res) {
            res.status = 404;
            res.set_content(R"({"name":"not found"})", "application/json");
        });
        s.Get("/missing-pic", [](auto&, auto& res) {
            res.status = 404;
            res.set_content(Png(4, 4), "image/png");
        });
        s.Get("/pic", [](auto&, auto& res) { res.set_content(Png(4, 4), "image/png"); });
        s.Get("/notpic", [](auto&, auto& res) { res.set_content("hello", "text/plain"); });
        s.Get("/bomb", [](auto&, auto& res) {
            res.set_content(TestSupport::DecompressionBomb(), "image/png");
        });
    }
    // Runs before the members are destroyed, so the folder is removed while the data folder object
    // still exists.
    ~DownloadersTest() override { std::filesystem::remove_all(dir); }

    // Runs one download to its end and returns the response, or nothing if the callback was never
    // called. The flag has to be up right after Start and down once the routine is done.
    std::optional<DownloadResponse<Doc>> GetDoc(const std::string& path) {
        std::optional<DownloadResponse<Doc>> out;
        Engine::Routine r = json.Download(server.Url(path), [&](auto resp) { out = resp; });
        r.Start();
        EXPECT_TRUE(json.Downloading);
        // The comma expression polls the background work on each round and then gives r.Done() as
        // the answer, so both the client and the worker keep moving while the routine waits.
        EXPECT_TRUE(PollUntil(http, [&] { return work.Poll(), r.Done(); })) << path;
        EXPECT_FALSE(json.Downloading) << path;
        return out;
    }

    // "result" when a request was made, "exist" when the file was there.
    std::string GetPic(const std::string& path, const std::string& filename) {
        // Stays empty if neither callback runs, which then fails the caller's comparison.
        std::string what;
        Engine::Routine r = images.Download(
            server.Url(path), filename,
            [&](auto resp) { what = resp.IsError ? "error" : "result"; }, [&] { what = "exist"; });
        r.Start();
        EXPECT_TRUE(PollUntil(http, [&] { return work.Poll(), r.Done(); })) << path;
        EXPECT_FALSE(images.Downloading);
        return what;
    }

    // Two bytes are enough to tell the formats apart: a PNG starts with 0x89 and "P", a JPEG with
    // 0xFF 0xD8. A file that cannot be read gives an empty string.
    std::string FileStart(const std::string& name) {
        std::string bytes = data.Read(data.PathOf(name)).value_or("");
        return bytes.substr(0, 2);
    }

    // Members are constructed in this order, and later ones are given earlier ones: the client
    // needs the log, the data folder needs dir, log and actions, and the downloaders need nearly
    // all of them. Keep each one below what it is built from.
    TestSupport::LoopbackServer server;
    Engine::Log log;
    Engine::HttpClient http{log};
    Engine::HttpLimits limits;
    // The process id keeps test processes that run side by side out of each other's folder.
    std::string dir = ::testing::TempDir() + "promo-dl-" + std::to_string(::getpid());
    Engine::FrameActions actions;
    Engine::DataFolder data{dir, log, actions};
    Engine::BackgroundWork work;
    JsonDownloader<Doc> json{http, limits, work, log};
    ImageDownloader images{http, limits, work, data, log};
};

TEST_F(DownloadersTest, ReadsADocumentIgnoringUnknownMembers) {
    auto r = GetDoc("/doc");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->IsError);
    EXPECT_EQ(r->ResponseCode, 200);
    EXPECT_EQ(r->Data.name, "a");
    EXPECT_EQ(r->Data.sizes, (std::vector<int>{1, 2}));
}

TEST_F(DownloadersTest, FaultsAreErrorResponses) {
    // The expected code is the one the server sent, even when the fault lies in the body, so an
    // error response can carry 200.
    const struct {
        const char* path;
        long code;
    } cases[] = {{"/broken", 200}, {"/array", 200}, {"/wrong", 200},
                 {"/empty", 204},  {"/same", 304},  {"/missing", 404}};
    for (const auto& c : cases) {
        auto r = GetDoc(c.path);
        ASSERT_TRUE(r) << c.path;
        EXPECT_TRUE(r->IsError) << c.path;
        EXPECT_EQ(r->ResponseCode, c.code) << c.path;
        // "/missing" sends a name in its body, so an empty name shows that an error page is not
        // read into Data.
        EXPECT_TRUE(r->Data.name.empty()) << c.path;
    }
    EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST_F(DownloadersTest, PicturesAreKeptReEncodedByName) {
    EXPECT_EQ(GetPic("/pic", "icons/a.png"), "result");
    // Only the last part of the given name is used: "icons/a.png" is kept as "a.png".
    EXPECT_EQ(FileStart("a.png"), "\x89P");
    EXPECT_EQ(GetPic("/pic", "b.jpg"), "result");
    EXPECT_EQ(FileStart("b.jpg"), "\xff\xd8");
    EXPECT_EQ(GetPic("/pic", "apng.jpg"), "result");
    // This name ends in ".jpg" but has "png" in it, and the kept file is a PNG, so the ending
    // alone does not decide the format.
    EXPECT_EQ(FileStart("apng.jpg"), "\x89P");
    const int before = server.requests;
    // Its last part is "a.png" again, which the first download kept, so the file is found and the
    // server sees no new request.
    EXPECT_EQ(GetPic("/pic", "other/a.png"), "exist");
    EXPECT_EQ(server.requests, before);
}

TEST_F(DownloadersTest, AFailedPictureLeavesNoFile) {
    // "/missing-pic" sends a real picture, so only its 404 status can make it an error.
    for (const char* path : {"/notpic", "/bomb", "/missing-pic", "/empty"}) {
        EXPECT_EQ(GetPic(path, "x.png"), "error") << path;
        EXPECT_FALSE(data.Exists(data.PathOf("x.png"))) << path;
    }
    // The server would send a good picture for each of these, so the name alone causes the error:
    // no last part, a control character, ".." or a backslash.
    for (const char* name : {"", "dir/", "a\nb.png", "..", "a\\b.png"})
        EXPECT_EQ(GetPic("/pic", name), "error") << name;
    EXPECT_TRUE(log.Contains("download error"));
}

}  // namespace
