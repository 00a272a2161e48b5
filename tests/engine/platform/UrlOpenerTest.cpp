// Only web pages open, and headless runs record them instead of starting a browser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace {

// Checks which addresses the opener accepts and how it hands them over. Built with true, it
// records accepted addresses in Opened, and each refusal adds one error to the log. Built with
// false, it starts the desktop opener, so FakeOpener must already have put its script on the PATH
// before Open is called, and Received then reads what the script wrote.
TEST(UrlOpener, OpensOnlyPlainWebUrls) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://ok.example/a?b=c", true},
        {"http://ok.example", true},
        {"HTTPS://ok.example/Privacy", true},
        {"https://ok.example/%20encoded#top", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"http://x y", false},
        {"https://ok.example/\nnext", false},
        {"https://ok.example/\x7f", false},
        {"https://", false},
        {"https:///path", false},
        {"ftp://ok.example", false},
        {"", false},
        {" https://ok.example", false},
        {"-https://ok.example", false},
    };
    for (const auto& c : cases) {
        // A new log and opener for each case keep the expected counts at 0 or 1.
        Engine::Log log;
        log.SetEcho(false);
        Engine::UrlOpener opener(true, log);
        EXPECT_EQ(Engine::UrlOpener::IsWebUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.Opened().size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Errors().size(), c.opens ? 0u : 1u) << c.url;
    }
}

TEST(UrlOpener, RefusalLogStaysOnOneLine) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::UrlOpener opener(true, log);
    EXPECT_FALSE(opener.Open("file:///x\nforged line"));
    // Stops here without an entry, since the next line reads element 0.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].find('\n'), std::string::npos);
}

// A stand-in desktop opener on the PATH that writes down the argument it was given.
class FakeOpener {
  public:
    // The process id in the folder name keeps test processes running at the same time apart.
    FakeOpener()
        : m_dir(std::filesystem::temp_directory_path() /
                ("dunkora-opener-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_dir);
        const auto script = m_dir / "xdg-open";
        // Writes the argument count, a bar and the first argument to a file beside the script, as
        // $0 is the script's own path. The temporary stream closes at the end of the statement, so
        // the script is complete before it can run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.got\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (m_dir.string() + ":" + m_oldPath).c_str(), 1);
    }
    ~FakeOpener() {
        setenv("PATH", m_oldPath.c_str(), 1);
        std::error_code ec;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(m_dir, ec);
    }

    // What the opener received, once it has finished (bounded wait).
    std::string Received() const {
        const auto got = m_dir / "xdg-open.got";
        // At most 500 waits of 10 ms, about 5 s; if no file appears the result is empty and the
        // comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(got); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The shell creates the file before printf fills it, so its existence alone does not mean
        // the text is there.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::stringstream text;
        text << std::ifstream(got).rdbuf();
        return text.str();
    }

  private:
    std::filesystem::path m_dir;
    std::string m_oldPath;
};

TEST(UrlOpener, HandsTheUrlToTheDesktopOpenerWithoutAShell) {
    FakeOpener fake;
    Engine::Log log;
    log.SetEcho(false);
    Engine::UrlOpener opener(false, log);
    // A shell would split this at the semicolon and ampersand and run the substitutions; the
    // expected "1|" shows it arrived as one untouched argument.
    const std::string url = "https://ok.example/a;b&c=$(touch)`x`";
    ASSERT_TRUE(opener.Open(url));
    EXPECT_EQ(fake.Received(), "1|" + url);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
