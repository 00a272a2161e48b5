// Whole-file reads: exact bytes of plain files; nothing for what is not one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileText.h"

namespace fs = std::filesystem;

TEST(ReadWholeFile, PlainFilesGiveTheirBytesAndAnythingElseNothing) {
    const fs::path dir =
        fs::temp_directory_path() / ("dunkora-filetext-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder");
    const std::string binary("a\0b\r\n\xff", 6);
    std::ofstream(dir / "empty", std::ios::binary).close();
    std::ofstream(dir / "binary", std::ios::binary) << binary;

    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    for (const Case& c : {Case{"empty", std::string()}, Case{"binary", binary},
                          Case{"folder", std::nullopt}, Case{"missing", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine::ReadWholeFile(dir / c.name), c.expected);
    }
    fs::remove_all(dir);
}
