/*
 * Checks that a URL is a web page and hands it to the desktop's xdg-open as a child process. Open
 * turns away what IsWebUrl rejects, then either records the URL or spawns the opener. Both ways
 * end by adding to m_opened, so a refused URL or a failed spawn leaves no entry there. Process ids
 * wait in m_children until a later Open polls them.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace Engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// Log lines stay one line even for hostile input.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    return out;
}

}  // namespace

bool UrlOpener::IsWebUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;  // no host
    // One space or control character rejects the whole URL; bytes from 0x80 up pass.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebUrl(url)) {
        m_log.Error("refused to open \"" + Printable(url) + "\": only http and https pages open");
        return false;
    }
    if (m_record) {
        m_opened.emplace_back(url);
        m_log.Info("open URL (recorded): " + std::string(url));
        return true;
    }
    ReapFinished();
    std::string target(url);
    char program[] = "xdg-open";
    char* argv[] = {program, target.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, hence strerror(err) and not errno. Zero means
    // the child was started, not that a page has opened.
    if (const int err = posix_spawnp(&child, program, nullptr, nullptr, argv, environ); err != 0) {
        m_log.Error("cannot open " + target + ": xdg-open: " + std::strerror(err));
        return false;
    }
    m_children.push_back(child);
    m_opened.push_back(std::move(target));
    return true;
}

// The opener hands the page to the browser and exits; collect it without waiting.
void UrlOpener::ReapFinished() {
    // waitpid with WNOHANG gives 0 while the child still runs, so that entry stays. The process id
    // (finished) or -1 (nothing to wait for) drops it.
    std::erase_if(m_children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace Engine
