/*
 * Tests creating objects from content templates, swapping components, and saving and loading
 * pictures, against a full runtime with real files. The fixture points the content folder at test
 * fixtures and gives each test a fresh data folder, which is removed afterwards. Failures are
 * checked through both the returned value and the runtime's log. Some effects are complete only
 * after Frame has run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeadlessRun.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/extensions/ComponentExt.h"
#include "yamble/extensions/TextureExt.h"

using Yamble::Core::ComponentExt;
using Yamble::Core::SceneObjectExt;
using Yamble::Core::TextureExt;

namespace {

// A run whose content folder holds one object template.
class ResourceExtTest : public testing::Test {
  protected:
    // Static because it is called while the members are still being initialised, before the
    // fixture object is complete.
    static Engine::Settings Settings(const std::string& dataDir) {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        // A relative path, so the tests find their templates only when started from the directory
        // that contains tests.
        s.contentDir = "tests/yamble/extensions/fixtures/content";
        return s;
    }
    // Must stay above rt, which is constructed from this folder's name.
    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    Engine::Runtime rt{Settings(dataDir)};
    Engine::SceneObject& root = rt.scenes.Active().CreateRoot("Root");

    // Several tests provoke errors on purpose; with the echo off they do not clutter the output,
    // yet the log can still be searched.
    ResourceExtTest() { rt.log.SetEcho(false); }
    ~ResourceExtTest() override { std::filesystem::remove_all(dataDir); }
    void Frame() { rt.Frame(rt.settings.fixedDelta); }
};

// Four bytes per pixel make 2 * 2 * 4 = 16 in total. The colours all differ, so swapped pixels or
// channels show up, and the second pixel's alpha of 128 reveals a lost alpha channel.
Engine::Texture Checker() {
    Engine::Texture t{2, 2, {}};
    t.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 255};
    return t;
}

}  // namespace

TEST_F(ResourceExtTest, CreateFromResourceClonesTheTemplateUnderTheParentWithItsName) {
    Engine::Image* image =
        ComponentExt::CreateFromResource<Engine::Image>("templates/badge", &root, "Gold");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Object().name, "Gold");
    EXPECT_EQ(image->Object().Parent(), &root);
    EXPECT_EQ(image->color, (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(image->Object().rect.sizeDelta, (Engine::Vec2{64, 32}));
    // Without a name argument the clone keeps the name stored in the template, which is Badge and
    // not the resource path.
    EXPECT_EQ(
        ComponentExt::CreateFromResource<Engine::Image>("templates/badge", &root)->Object().name,
        "Badge");
}

TEST_F(ResourceExtTest, CreateFromResourceYieldsNothingForAMissingTemplateOrComponent) {
    EXPECT_EQ(ComponentExt::CreateFromResource<Engine::Image>("templates/none", &root), nullptr);
    EXPECT_TRUE(rt.log.Contains("object template not found: templates/none"));
    // The template itself exists, as the test above shows, but carries no Text, so this fails one
    // step later than the missing path: after the clone has been made.
    EXPECT_EQ(ComponentExt::CreateFromResource<Engine::Text>("templates/badge", &root), nullptr);
    EXPECT_TRUE(rt.log.Contains("lacks the component"));
    // Gives the discarded clone a frame to be removed before the children are counted.
    Frame();
    EXPECT_EQ(root.ChildCount(), 0u);  // the clone without the component is not left behind
}

TEST_F(ResourceExtTest, ReplaceWithSwapsTheComponentAndDestroyComponentRemovesIt) {
    auto& old = root.AddComponent<Engine::Text>();
    // The old reference must not be used after this call. The swap is visible at once: the lookups
    // below run before any frame.
    Engine::Image& image = ComponentExt::ReplaceWith<Engine::Image>(old);
    EXPECT_EQ(root.GetComponent<Engine::Text>(), nullptr);
    EXPECT_EQ(root.GetComponent<Engine::Image>(), &image);
    SceneObjectExt::DestroyComponent<Engine::Image>(root);
    SceneObjectExt::DestroyComponent<Engine::Image>(root);  // none left: nothing happens
    Frame();
    EXPECT_TRUE(root.Components().empty());
}

TEST_F(ResourceExtTest, ASavedTextureReadsBackPixelForPixel) {
    ASSERT_TRUE(TextureExt::SaveTexture(Checker(), "picture.png"));
    Engine::Texture back;
    // Does more than test for existence: on success it fills the texture passed in.
    ASSERT_TRUE(TextureExt::TextureExists("picture.png", back));
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, Checker().rgba);
    // Writes out pending data first, because ToSprite is given a plain file path.
    rt.data.Flush();  // read from disk, past the data folder
    Engine::SpritePtr sprite = TextureExt::ToSprite(rt.data.PathOf("picture.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->NativeSize(), (Engine::Vec2{2, 2}));
}

TEST_F(ResourceExtTest, FilesThatAreNotPicturesYieldNothing) {
    Engine::Texture texture;
    EXPECT_FALSE(TextureExt::TextureExists("absent.png", texture));
    // Checked before the junk file is read below, so the log reflects only the lookup of the
    // absent file.
    EXPECT_TRUE(rt.log.Errors().empty());  // absence is an answer, not an error

    // The name ends in .png but the content is text, so the decision has to come from the bytes
    // and not from the extension.
    ASSERT_TRUE(rt.data.WriteAtomic(rt.data.PathOf("junk.png"), "<html>not found</html>"));
    EXPECT_FALSE(TextureExt::TextureExists("junk.png", texture));
    EXPECT_TRUE(rt.log.Contains("not a PNG or JPEG picture"));
    EXPECT_FALSE(TextureExt::ToTexture(dataDir + "/missing.jpg").has_value());
    EXPECT_EQ(TextureExt::ToSprite(dataDir + "/missing.jpg"), nullptr);

    // A 4 by 4 texture needs 4 * 4 * 4 = 64 bytes but has 3. Saving must refuse it before a file
    // appears, since writing it would read beyond the pixel data.
    Engine::Texture inconsistent{4, 4, {1, 2, 3}};
    EXPECT_FALSE(TextureExt::SaveTexture(inconsistent, "bad.png"));
    EXPECT_FALSE(rt.data.Exists(rt.data.PathOf("bad.png")));
}
