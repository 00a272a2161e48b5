/*
 * Checks that a recorder brings back the child order it saw when it was built, for the root and
 * for a nested level.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "yamble/utils/YSiblingOrderRecorder.h"

using Yamble::Core::YSiblingOrderRecorder;

namespace {

// Joins the child names in sibling order, so one-letter names read as "abc".
std::string Order(const Engine::SceneObject& parent) {
    std::string names;
    for (const auto& c : parent.Children()) names += c->name;
    return names;
}

}  // namespace

TEST(YSiblingOrderRecorder, PutsEveryLevelBackInItsRecordedOrder) {
    Engine::SceneObject root("root");
    for (const char* n : {"a", "b", "c"}) root.CreateChild(n);
    Engine::SceneObject& b = *root.Child(1);
    for (const char* n : {"x", "y"}) b.CreateChild(n);
    b.Child(0)->SetActive(false);  // inactive ones are recorded too
    YSiblingOrderRecorder recorder(root);

    // Moves whichever child is first at that moment: abc becomes bca, then cab.
    root.Child(0)->SetAsLastSibling();
    root.Child(0)->SetAsLastSibling();  // c a b
    b.Child(0)->SetAsLastSibling();     // y x
    ASSERT_EQ(Order(root), "cab");
    ASSERT_EQ(Order(b), "yx");

    recorder.Reset();
    EXPECT_EQ(Order(root), "abc");
    EXPECT_EQ(Order(b), "xy");
}
