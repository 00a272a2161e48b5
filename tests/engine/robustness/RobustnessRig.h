#pragma once
// Shared pieces of the damage suites: the shipped files to damage, a content folder of the
// test's own that still sees the shipped sprites, sounds and fonts, and the checks every
// damaged load must pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessRun.h"

namespace Robustness {

// Every file under content/<folder> whose name ends in `suffix`, relative to content/, in
// path order.
std::vector<std::string> ShippedFiles(const std::string& folder, const std::string& suffix);
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

// A content folder in the run's data folder, linked to the shipped sprites, audio and fonts.
class ScratchContent {
  public:
    explicit ScratchContent(const std::string& root);
    const std::string& Dir() const { return m_dir; }
    void Write(const std::string& relative, const std::string& text) const;

  private:
    std::string m_dir;
};

// Clones every root of the active scene and runs a frame (update, render, end of frame).
void CloneRootsAndRun(Testing::HeadlessRun& run);

}  // namespace Robustness
