// The debug logger on the engine object: off until code turns it on, its button shows and
// hides the list with the engine's memory in decimal megabytes, and it never drops a line.
#include <gtest/gtest.h>

#include "ShellServices.h"

using Quendle::QDLogger;
using Testing::ShellServices;

namespace {

// Checks the logger's memory figures, its on/off state, its button and the text it builds from its
// lines. Apart from the plain conversion test, each test first changes scene, because that creates
// the engine object the logger is fetched from. The logger starts disabled and ignores lines, so a
// test that wants output turns it on before logging or tapping.
TEST(QDLogger, MegabytesAreDecimalAndRoundedDown) {
    // 2000000 tells decimal from binary megabytes, since dividing by 1048576 would give 1. 1999999
    // tells rounding down from rounding to nearest, and 5000000000 does not fit in 32 bits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 Mb"},       {999999, "0 Mb"},  {1000000, "1 Mb"}, {1500000, "1 Mb"},
        {1999999, "1 Mb"}, {1048576, "1 Mb"}, {2000000, "2 Mb"}, {5000000000, "5000 Mb"},
    };
    for (auto [bytes, shown] : cases) EXPECT_EQ(QDLogger::Megabytes(bytes), shown) << bytes;
}

TEST(QDLogger, StaysOffAndHiddenUntilCodeTurnsItOn) {
    ShellServices shell;
    shell.ChangeScene();
    QDLogger& logger = ShellServices::Logger();
    EXPECT_TRUE(logger.Disabled());
    EXPECT_FALSE(logger.Object().ActiveSelf());
    EXPECT_FALSE(logger.Showing());
    logger.Log("ignored");
    logger.SetShowing(true);  // its memory lines are ignored too
    EXPECT_TRUE(logger.Texts().empty());
    EXPECT_EQ(logger.TxtLogger->text, "");
}

TEST(QDLogger, ItsButtonShowsTheListWithTheMemoryAndHidesIt) {
    ShellServices shell;
    shell.ChangeScene();
    QDLogger& logger = ShellServices::Logger();
    logger.SetDisabled(false);
    EXPECT_TRUE(logger.Object().ActiveSelf());
    // Turning the logger on brings up its button only; the list waits for a tap.
    EXPECT_FALSE(logger.TextArea->ActiveSelf());
    EXPECT_EQ(logger.TxtToggler->text, "Show Log");
    // A picture in use, so some of the memory is allocated.
    const Engine::SpritePtr held = shell.rt.resources.LoadSprite("sprites/bg/mix");
    ASSERT_TRUE(held);

    shell.Tap(logger.BgToggler->Object());
    EXPECT_TRUE(logger.Showing());
    EXPECT_TRUE(logger.TextArea->ActiveSelf());
    EXPECT_EQ(logger.BgToggler->color, (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(logger.TxtToggler->text, "Hide Log");
    // Read after the tap and compared with what the tap logged, so nothing may be loaded or
    // released in between.
    const Engine::MemoryUse use = shell.rt.resources.Memory();
    EXPECT_GE(use.allocated, held->Bytes());
    // The difference is taken in bytes and rounded afterwards, so it need not match the two lines
    // above it: 3500000 reserved and 1600000 allocated show as 3, 1 and 1 Mb.
    EXPECT_EQ(logger.Texts(), (std::vector<std::string>{
                                  "Total reserved memory: " + QDLogger::Megabytes(use.reserved),
                                  "Allocated memory: " + QDLogger::Megabytes(use.allocated),
                                  "Reserved but not allocated: " +
                                      QDLogger::Megabytes(use.reserved - use.allocated)}));
    EXPECT_EQ(logger.TxtLogger->text,
              logger.Texts()[0] + "\r\n" + logger.Texts()[1] + "\r\n" + logger.Texts()[2]);

    shell.Tap(logger.BgToggler->Object());
    EXPECT_FALSE(logger.Showing());
    EXPECT_FALSE(logger.TextArea->ActiveSelf());
    EXPECT_EQ(logger.BgToggler->color, (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(logger.TxtToggler->text, "Show Log");
    // Hiding neither logs the memory again nor clears the lines.
    EXPECT_EQ(logger.Texts().size(), 3u);
}

TEST(QDLogger, NeverDropsALineAndLeavesOutOnlyTheEmptyOnesAtTheStart) {
    ShellServices shell;
    shell.ChangeScene();
    QDLogger& logger = ShellServices::Logger();
    logger.SetDisabled(false);
    for (const char* line : {"", "", "first", "", "second"}) logger.Log(line);
    // The two empty lines before "first" are left out of the text, while the one after it stays as
    // a blank line.
    EXPECT_EQ(logger.TxtLogger->text, "first\r\n\r\nsecond");
    // Far more than a text shows (it is cut when drawn), all of it kept.
    for (int i = 0; i < 5000; ++i) logger.Log("line " + std::to_string(i) + " of the long log");
    // All five of the first lines count, the empty ones included, plus the 5000 from the loop.
    EXPECT_EQ(logger.Texts().size(), 5005u);
    const std::string& text = logger.TxtLogger->text;
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("first\r\n\r\nsecond\r\nline 0 of the long log\r\n", 0), 0u);
    EXPECT_TRUE(text.ends_with("\r\nline 4999 of the long log"));
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++breaks;
    // The text shows 5003 lines, three from the first batch and 5000 from the loop, with a break
    // between neighbours and none at the end.
    EXPECT_EQ(breaks, 5002u);
}

}  // namespace
