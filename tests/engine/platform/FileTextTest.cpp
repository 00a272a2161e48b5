// Whole-file reads: exact bytes of plain files; nothing for what is not one; a file that is
// there but cannot be opened is told apart from a missing one, after retrying what may pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "FailingOpens.h"
#include "engine/platform/FileText.h"

namespace fs = std::filesystem;
using Engine::FileRead;

namespace {

// Checks two ways of reading a whole file against a real temporary folder. ReadWholeFile gives the
// bytes or no value; ReadWholeFileOrWhy also gives the outcome and the error number of a failed
// open. The first test runs both over plain files, a folder and a missing name, and the second
// makes opens of one file fail through FailingOpens and counts the attempts.
class ReadWholeFileTest : public testing::Test {
  protected:
    ReadWholeFileTest() { fs::create_directories(dir / "folder"); }
    ~ReadWholeFileTest() override { fs::remove_all(dir); }
    const fs::path dir =
        fs::temp_directory_path() / ("dunkora-filetext-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ReadWholeFileTest, PlainFilesGiveTheirBytesAndAnythingElseNothing) {
    // The length 6 keeps what follows the zero byte. The zero, the line ending and 0xff would each
    // show a read that stops early or converts text.
    const std::string binary("a\0b\r\n\xff", 6);
    std::ofstream(dir / "empty", std::ios::binary).close();
    std::ofstream(dir / "binary", std::ios::binary) << binary;

    struct Case {
        const char* name;
        std::optional<std::string> expected;
        FileRead::Outcome outcome;
    };
    for (const Case& c : {Case{"empty", std::string(), FileRead::Outcome::Read},
                          Case{"binary", binary, FileRead::Outcome::Read},
                          Case{"folder", std::nullopt, FileRead::Outcome::NotAFile},
                          Case{"missing", std::nullopt, FileRead::Outcome::Missing}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Engine::ReadWholeFile(dir / c.name), c.expected);
        EXPECT_EQ(Engine::ReadWholeFileOrWhy(dir / c.name).outcome, c.outcome);
    }
}

TEST_F(ReadWholeFileTest, AnInterruptedOpenIsRetriedAndOtherFailuresAreNotMissing) {
    const fs::path file = dir / "save.json";
    std::ofstream(file) << "{\"highScore\":7}";
    struct Case {
        const char* name;
        int error;
        int times;  // -1: every open fails
        FileRead::Outcome outcome;
    };
    // EINTR and EAGAIN may pass, so they are retried. The others fail just once here, so a
    // needless second try would succeed and show up as Read instead of Failed.
    const Case cases[] = {
        {"interrupted twice", EINTR, 2, FileRead::Outcome::Read},
        {"try again", EAGAIN, 1, FileRead::Outcome::Read},
        {"interrupted for good", EINTR, -1, FileRead::Outcome::Failed},
        {"device error", EIO, 1, FileRead::Outcome::Failed},
        {"too many open files", EMFILE, 1, FileRead::Outcome::Failed},
        {"permission", EACCES, 1, FileRead::Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so each case starts with its own count and the previous
        // fault is gone.
        Testing::FailingOpens fault(file.string(), c.error, c.times);
        const FileRead r = Engine::ReadWholeFileOrWhy(file);
        EXPECT_EQ(r.outcome, c.outcome);
        if (c.outcome == FileRead::Outcome::Read)
            EXPECT_EQ(r.bytes, "{\"highScore\":7}");
        else
            EXPECT_EQ(r.error, c.error);
        // Only what may pass is tried again, and never without end.
        if (c.times < 0)
            EXPECT_LE(fault.failed, 10);
        else
            EXPECT_EQ(fault.failed, c.times);
    }
}
