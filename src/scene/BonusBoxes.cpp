// The bonus boxes and their banners, laid out the way an editor would.
#include "scene/BonusBoxes.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "timed/FlyBoxBanner.h"
#include "timed/FlyBoxManager.h"
#include "timed/FlyingBox.h"
#include "ui/BlackBack.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;

constexpr Color kTitle{255, 226, 140, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Rect kBanner{80, 250, 380, 330};

// Builds one hidden banner and returns its component. The currency decides everything that
// differs: name, title, icon, allowance and which slot of `refs` receives the buttons. The caller
// ties the banner to its flying box.
FlyBoxBanner* BuildBanner(Object& modals, MainScreen& screen, const FlyBoxAsset& a, RewardAdService* ads,
                          BonusBoxRefs& refs) {
    const bool coins = a._rwType == EnumData::CurrencyType::coins;
    Object* panel = Layout::AddObject(modals, coins ? "CoinBoxBanner" : "GemBoxBanner", kBanner);
    panel->SetActive(false);
    auto* back = Layout::AddImage(*panel, "Back", kBanner, "panel_back");
    back->raycastTarget = true;
    // The content is 296 high. The takes from the top use 218 with their gaps and the buttons 52,
    // so 26 stay free; larger parts must fit in that.
    Layout lay(Layout(kBanner).Inset(20, 16, 20, 18));
    auto* title =
        Layout::AddText(*panel, "Title", lay.TakeTop(38, 4), coins ? "COIN BOX" : "GEM BOX", 28, Align::center, kTitle);
    title->bold = true;
    Layout::AddText(*panel, "Offer", lay.TakeTop(26, 6), "Open it for", 20, Align::center, kPale);
    Layout::AddImage(*panel, "Box", lay.Place({84, 84}, Layout::kTop), a.sprite);
    // Place only positions the picture and uses up no space, so this take moves the layout past
    // its 84 units.
    lay.TakeTop(88, 6);
    Layout row(lay.TakeTop(40, 10));
    // The icon is shifted left and the count right of the centre, so together they read as one
    // centred group.
    Layout::AddImage(*panel, "Icon", row.Place({34, 34}, Layout::kCenter, {-56, 0}), coins ? "coin" : "gem");
    auto* banner = panel->AddComponent<FlyBoxBanner>();
    banner->_countText =
        Layout::AddText(*panel, "Count", row.Place({120, 40}, Layout::kCenter, {24, 0}), "", 28, Align::left, kTitle);
    const auto buttons = Layout(lay.TakeBottom(52)).Row(2, 16);
    banner->_watchButton = Layout::AddButton(*panel, "Claim", buttons[0], "button_green", "CLAIM", 22);
    Layout::AddImage(*banner->_watchButton->object(), "AdIcon",
                     Layout(buttons[0]).Place({26, 26}, Layout::kLeft, {8, 0}), "icon_gift");
    banner->_closeButton = Layout::AddButton(*panel, "Close", buttons[1], "button_red", "LATER", 22);
    banner->_adID = a._adID;
    banner->_rwType = a._rwType;
    banner->_count = a._count;
    banner->_allowance = coins ? 1 : 0;
    banner->_adService = ads;
    banner->_modal = screen.AddModal(*panel, back, FlyBoxBanner::kCloseDelay);
    // The lambda copies the modal pointer, so this has to come after AddModal has supplied it.
    banner->_closeButton->onClick += [m = banner->_modal] { m->Close(); };
    // The slot follows the currency, 0 for gems and 1 for coins, while BuildBonusBoxes picks the
    // box by `_index`. The authored data must keep the two in step: index 0 pays gems.
    refs.claim[coins ? 1 : 0] = banner->_watchButton;
    refs.close[coins ? 1 : 0] = banner->_closeButton;
    return banner;
}
} // namespace

BonusBoxRefs BuildBonusBoxes(Object& battleView, Object& modals, MainScreen& screen, Object& managers,
                             RewardAdService* ads, DateTimeManager* clock) {
    BonusBoxRefs refs;
    // Loaded before any object is created, so a throw here leaves nothing half-built in the scene.
    const std::vector<FlyBoxAsset> assets = FlyBoxManager::LoadData();
    auto* manager = managers.CreateChild("FlyBoxManager")->AddComponent<FlyBoxManager>();
    manager->_clock = clock;
    for (const FlyBoxAsset& a : assets) {
        // Index 0 fills the gem slot and any other index the coin slot, so there should be one
        // asset for each. A slot without an asset keeps its defaults.
        FlyBoxManager::SpawnData& d = a._index == 0 ? manager->_gemBox : manager->_coinBox;
        Object* obj = battleView.CreateChild(a._index == 0 ? "GemBox" : "CoinBox");
        auto* sprite = obj->AddComponent<engine::ui::Sprite>();
        sprite->id = a.sprite;
        sprite->size = {64, 64};
        d.box = obj->AddComponent<FlyingBox>();
        d.box->_sprite = sprite;
        // Across the sky, left to right, clear of the level display and the hero.
        d.box->_start = {-40, a._index == 0 ? 230.0f : 260.0f};
        // The path runs 620 units, from 40 left of the 540-wide view to 40 right of it. Y grows
        // downwards, so the gem box climbs 30 on the way and the coin box 20.
        d.box->_end = {580, a._index == 0 ? 200.0f : 240.0f};
        d.box->_speed = a._speed;
        d.box->_amplitude = a._amplitude;
        d.banner = BuildBanner(modals, screen, a, ads, refs);
        d.box->_banner = d.banner;
        d.spawndDelay = a.spawndDelay;
        d.spawnRepeat = a.spawnRepeat;
        // This is the schedule's `count`, a separate field from the `_count` that BuildBanner
        // gives the banner.
        d.count = a.count;
    }
    refs.manager = manager;
    return refs;
}

} // namespace scene
