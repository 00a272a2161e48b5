/*
 * Checks the logging and assertion helpers in both build kinds: NDEBUG decides which half is
 * compiled, so one build never runs all of these tests. Each log test starts a headless run first
 * and then reads what the helpers left in that run's log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "yamble/utils/Assert.h"
#include "yamble/utils/Print.h"

using namespace Yamble::Core;

TEST(Print, TxtWrapsTheTextInColourMarkup) {
    EXPECT_EQ(Print::Txt("hi"), "<color=white>hi</color>");
    EXPECT_EQ(Print::Txt("sfx: pop not found", "yellow"),
              "<color=yellow>sfx: pop not found</color>");
}

#ifndef NDEBUG

TEST(Print, DebugBuildsWriteToTheEngineLogAsInfo) {
    Testing::HeadlessRun run;
    Print::Log("plain");
    Print::Log("yellow", "coloured");
    Print::Log({"joined", "by", "spaces"});
    EXPECT_TRUE(run.rt.log.Contains("plain"));
    EXPECT_TRUE(run.rt.log.Contains("<color=yellow>coloured</color>"));
    EXPECT_TRUE(run.rt.log.Contains("joined by spaces"));
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

// These checks name the bad state, the reverse of the standard assert: If reports when its
// condition is true, Null when there is no value. Raw pointers, smart pointers and optionals are
// accepted alike.
TEST(Assert, DebugBuildsReportNoneAndTrueConditionsAsErrors) {
    Testing::HeadlessRun run;
    Engine::SceneObject button("Button");
    int value = 0;
    Assert::Null(&value, "not reported");
    Assert::Null(std::make_unique<int>(1), "not reported");
    Assert::If(false, "not reported");
    EXPECT_TRUE(run.rt.log.Errors().empty());

    Assert::Null(static_cast<int*>(nullptr), "missing pointer");
    Assert::Null(std::optional<int>{}, &button, "missing image");
    Assert::If(true, "condition held");
    // Stops here on a wrong count, because the lines below index three errors.
    ASSERT_EQ(run.rt.log.Errors().size(), 3u);
    EXPECT_NE(run.rt.log.Errors()[0].find("missing pointer"), std::string::npos);
    // The object passed along adds its name in brackets after the message.
    EXPECT_NE(run.rt.log.Errors()[1].find("missing image (Button)"), std::string::npos);
    EXPECT_NE(run.rt.log.Errors()[2].find("condition held"), std::string::npos);
}

#else

TEST(Assert, ReleaseBuildsReportNothing) {
    Testing::HeadlessRun run;
    Print::Log("plain");
    Assert::Null(static_cast<int*>(nullptr), "missing pointer");
    Assert::If(true, "condition held");
    // Looks at all lines, not just errors, so the plain print counts too.
    EXPECT_TRUE(run.rt.log.Lines().empty());
}

#endif
