/*
 * Answers dotted-key look-ups from a JSON tree that is filled on first use. Find walks the tree,
 * and Text and Flag check the type of what it returns. Problems with a key go through Report,
 * which remembers the keys it has logged. Load and SetText share m_loaded, so text set before the
 * first look-up keeps the file from being read.
 */
#include "engine/platform/BuildSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/FileText.h"

namespace Engine {

void BuildSettings::Load() {
    if (m_loaded) return;
    // Set before the read, so a failed read is neither retried nor logged again.
    m_loaded = true;
    const FileRead read = ReadWholeFileOrWhy(m_file);
    if (read.outcome != FileRead::Outcome::Read) {
        m_log.Error(m_file + ": cannot read the settings file; every setting is missing");
        return;
    }
    Parse(read.bytes);
}

void BuildSettings::Parse(std::string_view text) {
    // With exceptions off, bad input yields a discarded value, replaced below by an empty object.
    m_root = nlohmann::json::parse(text, nullptr, false);
    if (m_root.is_discarded() || !m_root.is_object()) {
        m_root = nlohmann::json::object();
        m_log.Error(m_file + ": not a JSON object; every setting is missing");
    }
}

void BuildSettings::SetText(std::string_view text) {
    m_loaded = true;
    m_reported.clear();
    Parse(text);
}

void BuildSettings::Override(std::string_view key, nlohmann::json value) {
    // Loading first keeps a later look-up from parsing the file over this value.
    Load();
    nlohmann::json* at = &m_root;
    for (std::string_view rest = key;;) {
        const std::size_t dot = rest.find('.');
        // A non-object on the way is replaced: overriding "a.b" in {"a": 5} drops the 5.
        if (!at->is_object()) *at = nlohmann::json::object();
        at = &(*at)[std::string(rest.substr(0, dot))];
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    *at = std::move(value);
}

void BuildSettings::Report(std::string_view key, std::string_view what) {
    if (m_reported.contains(key)) return;
    m_reported.emplace(key);
    m_log.Error(m_file + ": " + std::string(key) + ": " + std::string(what));
}

// The result points into m_root, so use it before SetText or Override changes the tree.
const nlohmann::json* BuildSettings::Find(std::string_view key) {
    Load();
    const nlohmann::json* at = &m_root;
    for (std::string_view rest = key; at;) {
        const std::size_t dot = rest.find('.');
        const std::string part(rest.substr(0, dot));
        // Stepping into a non-object is a miss: "a.b" in {"a": 5} gives null.
        const auto it = at->is_object() ? at->find(part) : at->end();
        at = it == at->end() ? nullptr : &*it;
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (!at) Report(key, "missing");
    return at;
}

const std::string* BuildSettings::Text(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (!value) return nullptr;
    if (value->is_string() && !value->get_ref<const std::string&>().empty())
        return &value->get_ref<const std::string&>();
    Report(key, "expected a text that is not empty");
    return nullptr;
}

bool BuildSettings::Flag(std::string_view key, bool fallback) {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    Report(key, std::string("expected true or false; taken as ") + (fallback ? "true" : "false"));
    return fallback;
}

}  // namespace Engine
