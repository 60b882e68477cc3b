// The not-saved banner follows the save status, also when saving failed before it existed.
#include "scene/SaveWarning.h"

#include "GameFixture.h"
#include "core/SaveData.h"
#include "engine/ui/Text.h"

namespace {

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
    scene::SaveWarning* later = scene::AddSaveWarning(*Scene().CreateChild("Canvas2"));
    EXPECT_TRUE(later->_banner->activeSelf());
}

} // namespace
