// The not-saved banner follows the save status, also when saving failed before it existed.
#include "scene/SaveWarning.h"

#include "GameFixture.h"
#include "MemoryHost.h"
#include "core/SaveData.h"
#include "engine/ui/Text.h"

namespace {

// Makes the in-memory preferences refuse writes, lets a save happen and checks whether the banner
// is active. A non-empty failWrites is both the failure and the reason shown; clearing it lets the
// next save through. One test calls Save by hand on a small scene, the other leaves saving to the
// running game.
class SaveWarningTest : public GameFixture {};

TEST_F(SaveWarningTest, ShowsTheReasonWhileSavesFailAndGoesWhenTheyWork) {
    scene::SaveWarning* warning = scene::AddSaveWarning(*Scene().CreateChild("Canvas"));
    ASSERT_NE(warning->_banner, nullptr);
    EXPECT_FALSE(warning->_banner->activeSelf());

    ::testing::internal::CaptureStderr();
    prefs.failWrites = "could not write auto.json: No space left on device";
    SaveData::Save("auto");
    EXPECT_TRUE(warning->_banner->activeSelf());
    EXPECT_EQ(warning->_text->text, "The game is not being saved: could not write auto.json: No space left on device");

    prefs.failWrites.clear();
    SaveData::Save("auto");
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(warning->_banner->activeSelf());

    // A failure from before the scene was built shows as soon as the banner is there.
    prefs.failWrites = "read-only";
    ::testing::internal::CaptureStderr();
    SaveData::Save("auto");
    ::testing::internal::GetCapturedStderr();
    // No save follows the making of this second banner, so it has to take up the current status
    // when it is built rather than wait for the next change.
    scene::SaveWarning* later = scene::AddSaveWarning(*Scene().CreateChild("Canvas2"));
    EXPECT_TRUE(later->_banner->activeSelf());
}

TEST(SaveWarningSceneTest, TheMainSceneWarnsOnceItsSavesFail) {
    MemoryHost game;
    game.prefs.failWrites = "could not write auto.json: Read-only file system";
    ASSERT_TRUE(game.StartMain());
    auto* warning = game.host.root()->GetComponentInChildren<scene::SaveWarning>(true);
    ASSERT_NE(warning, nullptr) << "the main scene carries the banner";
    EXPECT_FALSE(warning->_banner->activeInHierarchy());
    ::testing::internal::CaptureStderr();
    game.Run(90); // past the first tick's save
    EXPECT_TRUE(warning->_banner->activeInHierarchy());
    game.prefs.failWrites.clear();
    // Nothing calls Save here: a later save by the game itself must succeed and hide the banner.
    game.Run(90);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(warning->_banner->activeInHierarchy());
}

} // namespace
