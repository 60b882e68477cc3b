// The small UI animations: click pop, pulse and spin, flip-book, progress bar, text plates.
#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ButtonOnClick.h"
#include "ui/ButtonVisualEffect.h"
#include "ui/ProgressBar.h"
#include "ui/RectSizeForText.h"
#include "ui/ScaleAnimation.h"
#include "ui/UIAnimation.h"

namespace {

// Needs no set-up of its own; each test builds its widgets in the fixture's scene.
class AnimationWidgetsTest : public GameFixture {};

TEST_F(AnimationWidgetsTest, ButtonVisualEffectSwellsOnClickAndDecaysOnRealTime) {
    engine::Object* o = Scene().CreateChild("Btn");
    auto* button = o->AddComponent<engine::ui::Button>();
    auto* fx = o->AddComponent<ButtonVisualEffect>();
    engine::Object* icon = o->CreateChild("Icon");
    int raised = 0;
    fx->_effect.push_back({[&] { ++raised; }, icon, 1.5f});
    fx->_speed = 2;
    // One frame runs first so that the components have started before the click.
    Step(1.0 / 60);
    // Stops game time, so the swelling can shrink back only if it runs on real time.
    engine::Time::timeScale = 0;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.5f);
    Step(0.25);
    // At speed 2, a quarter of a second covers half the way back: 1 + 0.5 * 0.5 = 1.25. The full
    // way takes half a second, and after that the scale holds at 1.
    EXPECT_NEAR(icon->localScale.x, 1.25f, 0.02f);
    Step(0.5);
    EXPECT_FLOAT_EQ(icon->localScale.x, 1.0f);
}

TEST_F(AnimationWidgetsTest, ScaleAnimationPulsesOnATriangleWaveAndResetsWhenStopped) {
    struct Row {
        float t, v;
    } rows[] = {{0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 0.5f}, {2, 0}, {3.5f, 0.5f}};
    // The wave rises from 0 to 1 over one unit and falls back over the next, so 3.5 equals 1.5
    // within its period of 2 and gives 0.5.
    for (auto& r : rows) EXPECT_NEAR(ScaleAnimation::PingPong(r.t), r.v, 1e-5) << r.t;

    engine::Object* o = Scene().CreateChild("Pulse");
    auto* anim = o->AddComponent<ScaleAnimation>();
    anim->_minMaxScale = {1, 2};
    anim->_speedScale = 2; // period 1 s
    anim->_isRotate = true;
    anim->_speedRotate = 90;
    Step(0.25, 0.05);
    // 0.25 s at speed 2 puts the wave at 0.5, halfway between scales 1 and 2. The turn is 90 *
    // 0.25 = 22.5 degrees. The tolerances leave room for the coarse 0.05 s frames.
    EXPECT_NEAR(o->localScale.x, 1.5f, 0.06f);
    EXPECT_NEAR(o->localRotation, 22.5f, 1.0f);
    anim->Stop();
    EXPECT_EQ(o->localScale, (engine::Vec2{1, 1}));
    EXPECT_EQ(o->localRotation, 0);
}

TEST_F(AnimationWidgetsTest, UIAnimationFlipsAt24FramesAndEndsOnItsRestingSprite) {
    engine::Object* o = Scene().CreateChild("Flip");
    auto* image = o->AddComponent<engine::ui::Image>();
    // Set before the animation starts, so that this is the sprite it returns to at the end.
    image->sprite = "rest";
    auto* anim = o->AddComponent<UIAnimation>();
    anim->keys = {"f0", "f1", "f2", "f3"};
    Step(1.0 / 60);
    anim->Play();
    EXPECT_EQ(image->sprite, "f0");
    // About 0.093 s at 24 frames a second is 2.24 frames, so the third sprite shows. The extra
    // 0.01 keeps the check off the exact frame border.
    Step(2.0 / 24 + 0.01, 0.005);
    EXPECT_EQ(image->sprite, "f2");
    // Four frames last about 0.167 s, so this step goes past the end of the pass.
    Step(0.2, 0.005);
    EXPECT_FALSE(anim->playing());
    EXPECT_EQ(image->sprite, "rest");
    EXPECT_FALSE(image->enabled());

    // Looping waits its delay between passes.
    anim->loop = true;
    anim->delay = 0.5f;
    anim->Play();
    anim->Play(); // already playing: no restart
    // The pass is over by 0.1 s, and the last frame stays up while the delay runs.
    Step(4.0 / 24 + 0.1, 0.005);
    EXPECT_TRUE(anim->playing());
    EXPECT_EQ(image->sprite, "f3");
    EXPECT_EQ(anim->frame(), 3);
    // With the 0.1 s already waited this makes 0.52 s, just over the delay of 0.5.
    Step(0.42, 0.005); // the pass ended at 4/24 s; half a second later it starts over
    EXPECT_EQ(image->sprite, "f0");
}

TEST_F(AnimationWidgetsTest, ProgressBarAndButtonOnClick) {
    engine::Object* o = Scene().CreateChild("Bar");
    auto* bar = o->AddComponent<ProgressBar>();
    bar->_fill = o->AddComponent<engine::ui::Image>();
    bar->_fill->fillMethod = engine::ui::FillMethod::horizontal;
    bar->_valueText = o->CreateChild("T")->AddComponent<engine::ui::Text>();
    bar->SetValue(3, 12);
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount, 0.25f);
    EXPECT_EQ(bar->_valueText->text, "3/12");
    bar->SetValue(5, 0);
    // A maximum of zero must give an empty bar and not a division by zero.
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount, 0);

    auto* button = o->AddComponent<engine::ui::Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    auto* presser = o->AddComponent<ButtonOnClick>();
    EXPECT_TRUE(presser->OnClick());
    button->interactable = false;
    // The press goes through the button on the same object, so a disabled button refuses it and
    // the click count stays at 1.
    EXPECT_FALSE(presser->OnClick());
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimationWidgetsTest, RectSizeForTextFollowsItsText) {
    engine::Object* o = Scene().CreateChild("Label");
    auto* plate = o->AddComponent<engine::ui::Image>();
    auto* text = o->CreateChild("T")->AddComponent<engine::ui::Text>();
    auto* fit = o->AddComponent<RectSizeForText>();
    fit->_text = text;
    fit->_rect = plate;
    fit->_padding = 5;
    // The measuring function is static and shared by all such widgets, so it is set back to null
    // below to bring the built-in estimate into use.
    RectSizeForText::measure = [](const engine::ui::Text& t) { return 10.0f * static_cast<float>(t.text.size()); };
    text->SetText("abc");
    Step(1.0 / 60);
    // Three letters at 10 each plus the padding of 5 on both sides make 40. The plate takes its
    // new width during the step, not when the text is set.
    EXPECT_FLOAT_EQ(plate->size.x, 40);
    text->SetText("abcdef");
    Step(1.0 / 60);
    EXPECT_FLOAT_EQ(plate->size.x, 70);
    RectSizeForText::measure = nullptr;
    // The estimate ignores colour tags.
    text->fontSize = 20;
    text->SetText("<color=#FF0000>ab</color>");
    // Two visible letters at size 20 and 0.55 of that size each give 22; the characters of the
    // tags add nothing.
    EXPECT_FLOAT_EQ(RectSizeForText::PreferredWidth(*text), 2 * 20 * 0.55f);
}

} // namespace
