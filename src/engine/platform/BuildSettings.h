#pragma once
// The build's settings file (content/settings.json): the store, rating, more-games and privacy
// pages, the promotion server, the ad network's ids and the switches of the build. It is read
// on the first look-up, so a run that needs no setting never opens it. Keys are dotted paths
// into the file's object ("links.rating"). A file that cannot be read or is not a JSON object,
// and every missing or malformed value, is reported once as "<file>: <key>: <problem>"; the
// caller then leaves the feature that needs the value off.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class Log;

class BuildSettings {
  public:
    BuildSettings(std::string file, Log& log) : m_file(std::move(file)), m_log(log) {}

    const std::string& File() const { return m_file; }

    // The value at `key`; null, reported, when the file or the key is missing.
    const nlohmann::json* Find(std::string_view key);
    // A non-empty text; null, reported, when missing or anything else.
    const std::string* Text(std::string_view key);
    // A switch; `fallback`, reported, when missing or not true or false.
    bool Flag(std::string_view key, bool fallback);
    // "<file>: <key>: <what>", once per key.
    void Report(std::string_view key, std::string_view what);

    // Replaces what the file says (tests, and the checker's look at a file it has read).
    void SetText(std::string_view text);
    // Gives `key` this value for the run, over what the file says (a run option).
    void Override(std::string_view key, nlohmann::json value);

  private:
    void Load();
    void Parse(std::string_view text);

    std::string m_file;
    Log& m_log;
    nlohmann::json m_root;
    bool m_loaded = false;
    std::set<std::string, std::less<>> m_reported;
};

}  // namespace Engine
