// The desktop client's pure parts (letterbox mapping, colour tags, the mixer's decibels
// and bus wiring, the synthesized sounds, the art) and the checks of its screenshots.
#ifdef WAVEFORGE_HAS_CLIENT

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "WindowShot.h"
#include "app/client/Letterbox.h"
#include "app/client/Mixer.h"
#include "app/client/Renderer.h"
#include "app/client/RendererChoice.h"
#include "app/client/RichText.h"
#include "app/client/SpriteArt.h"
#include "app/client/Synth.h"
#include "app/client/TextCache.h"
#include "app/client/XdgUrlOpener.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/Settings.h"
#include "core/Sounds.h"
#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "app/common/GameHost.h"

namespace {

using app::client::Letterbox;
using app::client::Mixer;
using app::client::RichText;
using app::client::SpriteArt;
using engine::Rect;
using engine::Vec2;

TEST(LetterboxTest, FitsTheCanvasAndMapsBothWays) {
    struct Row {
        const char* what;
        int w, h;
        float scale;
        Rect viewport;
    } rows[] = {
        {"exact", 540, 960, 1, {0, 0, 540, 960}},
        {"HiDPI double", 1080, 1920, 2, {0, 0, 1080, 1920}},
        {"wide window: bars left and right", 1920, 960, 1, {690, 0, 540, 960}},
        {"tall window: bars above and below", 540, 1200, 1, {0, 120, 540, 960}},
        {"small", 270, 600, 0.5f, {0, 60, 270, 480}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Letterbox lb(r.w, r.h);
        EXPECT_FLOAT_EQ(lb.scale(), r.scale);
        EXPECT_EQ(lb.viewport(), r.viewport);
        // The canvas corners land on the viewport corners and come back.
        const Vec2 far = lb.ToPixels(Vec2{540, 960});
        EXPECT_FLOAT_EQ(far.x, r.viewport.x + r.viewport.w);
        EXPECT_FLOAT_EQ(far.y, r.viewport.y + r.viewport.h);
        const Vec2 back = lb.ToCanvas(lb.ToPixels(Vec2{123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
    const Letterbox wide(1920, 960);
    EXPECT_FALSE(wide.OnCanvas(wide.ToCanvas({100, 500}))); // in the left bar
    EXPECT_TRUE(wide.OnCanvas(wide.ToCanvas({960, 500})));
    EXPECT_EQ(wide.ToPixels(Rect{10, 20, 30, 40}), (Rect{700, 20, 30, 40}));
    // A HiDPI window reports half as many points as pixels.
    const Vec2 px = Letterbox::PointsToPixels({270, 480}, 540, 960, 1080, 1920);
    EXPECT_EQ(px, (Vec2{540, 960}));
    EXPECT_EQ(Letterbox(1080, 1920).ToCanvas(px), (Vec2{270, 480}));
}

TEST(RichTextTest, SplitsColourRunsAndLeavesBrokenTagsAlone) {
    const engine::Color white = engine::Color::White();
    const engine::Color red{255, 0, 0, 255}, green{0, 255, 0, 255};
    struct Row {
        const char* text;
        std::vector<RichText::Run> runs;
    } rows[] = {
        {"plain", {{"plain", white}}},
        {"Attack <color=#FF0000>+10%</color>!", {{"Attack ", white}, {"+10%", red}, {"!", white}}},
        {"<color=#ff0000>a<color=#00FF00>b</color>c</color>", {{"a", red}, {"b", green}, {"c", red}}},
        {"<color=#FF0000>open", {{"open", red}}},
        {"stray </color> close", {{"stray </color> close", white}}},
        {"<color=#XYZ>bad</color>", {{"<color=#XYZ>bad</color>", white}}},
        {"<color=#FF000080>half</color>", {{"half", {255, 0, 0, 128}}}},
        {"<color=#FF0000></color>", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(RichText::Parse(r.text, white), r.runs);
    }
    EXPECT_EQ(RichText::Strip("<color=#12AB34>1.2k</color> coins"), "1.2k coins");
    // The text's own fading applies to tagged runs too.
    EXPECT_EQ(RichText::Parse("<color=#FF0000>x</color>", {255, 255, 255, 128})[0].color.a, 128);
}

TEST(MixerTest, DecibelsToGain) {
    struct Row {
        float db, gain;
    } rows[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-200, 0}, {6.0206f, 2}, {NAN, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.db);
        EXPECT_NEAR(Mixer::DbToGain(r.db), r.gain, 1e-4);
    }
}

// The settings' crossed names reach the right buses: the music slider (which sets
// "SoundsVolume") turns the music down, the sound slider the effects.
TEST(MixerTest, SlidersDriveTheBusTheirPlayerExpects) {
    Mixer mixer(1000);
    engine::Services::SetAudio(&mixer);
    Sounds::SetMusicVolume(-80);
    EXPECT_FLOAT_EQ(mixer.BusGain(Mixer::Bus::music), 0);
    EXPECT_FLOAT_EQ(mixer.BusGain(Mixer::Bus::effects), 1);
    Sounds::SetMusicVolume(0);
    Sounds::SetSoundsVolume(-20);
    EXPECT_FLOAT_EQ(mixer.BusGain(Mixer::Bus::music), 1);
    EXPECT_NEAR(mixer.BusGain(Mixer::Bus::effects), 0.1f, 1e-5);
    Sounds::Mute(true);
    EXPECT_FLOAT_EQ(mixer.BusGain(Mixer::Bus::music), 0);
    EXPECT_FLOAT_EQ(mixer.BusGain(Mixer::Bus::effects), 0);
    engine::Services::SetAudio(nullptr);

    // What reaches the output: a constant music track and a constant cue at their levels.
    Mixer m(1000);
    m.AddMusic("loop", Mixer::Clip(100, 0.5f));
    m.AddCue("beep", Mixer::Clip(50, 0.5f));
    m.PlayMusic("loop");
    m.SetParameter("MusicVolume", -80); // the effects bus
    std::vector<float> out(2 * 20);
    m.Render(out.data(), 20);
    EXPECT_NEAR(out[10], 0.5f * Mixer::kMusicLevel, 1e-5);
    m.PlayCue("beep");
    m.Render(out.data(), 20);
    EXPECT_NEAR(out[10], 0.5f * Mixer::kMusicLevel, 1e-5); // the cue is silent on its muted bus
    std::vector<float> rest(2 * 100);
    m.Render(rest.data(), 100); // the cue ends
    m.SetParameter("MusicVolume", 0);
    m.SetParameter("SoundsVolume", -80);
    m.Render(out.data(), 20);
    m.PlayCue("beep");
    m.Render(out.data(), 20);
    EXPECT_NEAR(out[10], 0.5f * Mixer::kEffectsLevel, 1e-5);
    EXPECT_EQ(out[10], out[11]); // both channels
    m.PlayCue("nope");
    EXPECT_EQ(m.unknownCues(), std::vector<std::string>{"nope"});
}

TEST(MixerTest, VoicesEndAndAreCappedAndTheMixNeverClipsHard) {
    Mixer m(1000);
    m.AddCue("hit", Mixer::Clip(30, 1.0f));
    for (int i = 0; i < 40; ++i) m.PlayCue("hit");
    EXPECT_EQ(m.activeVoices(), static_cast<size_t>(Mixer::kMaxVoices));
    std::vector<float> out(2 * 10);
    m.Render(out.data(), 10);
    for (float x : out) EXPECT_LE(std::fabs(x), 1.0f);
    std::vector<float> rest(2 * 100);
    m.Render(rest.data(), 100);
    EXPECT_EQ(m.activeVoices(), 0u);
    // A pitch of 2 plays the clip in half the time.
    m.PlayCue("hit", 2);
    m.Render(out.data(), 10);
    m.Render(out.data(), 10);
    EXPECT_EQ(m.activeVoices(), 0u);
}

TEST(SynthTest, EveryCueHasAShortAudibleSoundAndMusicLoops) {
    for (std::string_view cue : Sounds::kCues) {
        SCOPED_TRACE(std::string(cue));
        const auto clip = app::client::Synth::Cue(cue, 8000);
        ASSERT_GT(clip.size(), 100u);
        EXPECT_LT(clip.size(), 8000u); // under a second
        float peak = 0;
        for (float x : clip) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
    }
    for (std::string_view t : app::client::Synth::MusicTracks()) {
        const auto loop = app::client::Synth::Music(t, 4000);
        EXPECT_GT(loop.size(), 4000u * 5);
        // Quiet at the seam: the loop starts and ends near silence.
        EXPECT_LT(std::fabs(loop.front()), 0.05f);
    }
}

TEST(XdgUrlOpenerTest, OnlyWebAddressesAndNoShell) {
    app::client::XdgUrlOpener opener;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.test/a b", "", "ftp://x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(opener.Open(bad));
    }
    // The address is one argument of its own, never a command line.
    const auto cmd = app::client::XdgUrlOpener::Command("https://example.test/?q=a;rm -rf");
    ASSERT_EQ(cmd.size(), 2u);
    EXPECT_EQ(cmd[0], "xdg-open");
    EXPECT_EQ(cmd[1], "https://example.test/?q=a;rm -rf");
}

TEST(RendererChoiceTest, TellsSoftwareOpenGlFromAGpu) {
    using app::client::RendererChoice;
    struct Row {
        const char* name;
        bool software;
    } rows[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(RendererChoice::SoftwareGl(r.name), r.software);
    }
}

// What the window settles on: SDL's software renderer where OpenGL would be drawn by the
// processor, presenting without a hidden OpenGL texture; the user's SDL_RENDER_DRIVER as set.
TEST(RendererChoiceTest, PrefersSdlsSoftwareRendererToSoftwareOpenGl) {
    using app::client::RendererChoice;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::unsetenv("SDL_RENDER_DRIVER");
    ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    // What OpenGL a window here would get (asked of a child, as the choice does: a driver
    // loaded into this process would stay).
    const std::string gl = RendererChoice::ProbeGlRenderer();
    const std::string settled = RendererChoice::Prepare();
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    const std::string framebuffer = hint ? hint : "";
    if (RendererChoice::SoftwareGl(gl)) {
        EXPECT_EQ(settled, "software") << gl;
        EXPECT_EQ(framebuffer, "0");
    } else {
        EXPECT_EQ(settled, "") << gl;
    }
    SDL_Quit(); // clears the hints

    ::setenv("SDL_RENDER_DRIVER", "opengl", 1);
    EXPECT_EQ(RendererChoice::Prepare(), "opengl");
    ::unsetenv("SDL_RENDER_DRIVER");
    ::unsetenv("SDL_VIDEODRIVER");
    SDL_Quit(); // clears the hints
}

int CountNear(const SpriteArt::Bitmap& b, engine::Color c, int tol) {
    int n = 0;
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            const engine::Color p = b.At(x, y);
            if (p.a > 200 && std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol)
                ++n;
        }
    return n;
}

TEST(SpriteArtTest, CharactersWearTheirColoursAndBackgroundsTile) {
    const auto hero = SpriteArt::Draw("hero", 72, 96);
    EXPECT_GT(CountNear(hero, SpriteArt::kHeroColor, 40), 250);
    EXPECT_FALSE(hero.opaque);
    EXPECT_GT(CountNear(SpriteArt::Draw("enemy_melee_0", 64, 72), SpriteArt::kMeleeColor, 40), 300);
    EXPECT_GT(CountNear(SpriteArt::Draw("enemy_ranged_3", 58, 70), SpriteArt::kRangedColor, 40), 300);
    EXPECT_EQ(CountNear(SpriteArt::Draw("ground_0", 540, 220), SpriteArt::kHeroColor, 40), 0);
    // Ground tiles are opaque and their left and right edges meet.
    for (const char* id : {"ground_0", "ground_1", "ground_2", "ground_3", "sky_0"}) {
        SCOPED_TRACE(id);
        const auto g = SpriteArt::Draw(id, 540, 220);
        EXPECT_TRUE(g.opaque);
    }
    const auto far = SpriteArt::Draw("far_1", 540, 110);
    int seam = 0;
    for (int y = 0; y < far.h; ++y) seam += std::abs(far.At(0, y).a - far.At(far.w - 1, y).a) > 120 ? 1 : 0;
    EXPECT_LE(seam, 3);
    // Any id draws something, even one no one has drawn yet.
    const auto unknown = SpriteArt::Draw("icon_something_new", 40, 40);
    EXPECT_GT(unknown.At(20, 20).a, 0);
}

// The renderer on SDL's software renderer in an offscreen window: what it draws sits where
// the widgets' rectangles say, lists clip, and a still frame is not drawn twice.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        text = std::make_unique<app::client::TextCache>(sdl);
        renderer = std::make_unique<app::client::Renderer>(sdl, *text);
        renderer->SetOutputSize(540, 960);
    }
    void TearDown() override {
        renderer.reset();
        text.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    engine::Color Pixel(int x, int y) {
        uint32_t p = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 255};
    }
    engine::ui::Image* Box(engine::Object& parent, Rect r, engine::Color c) {
        engine::Object* o = parent.CreateChild("Box");
        o->SetPosition({r.x, r.y});
        auto* img = o->AddComponent<engine::ui::Image>();
        img->size = {r.w, r.h};
        img->color = c;
        return img;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<app::client::TextCache> text;
    std::unique_ptr<app::client::Renderer> renderer;
};

TEST_F(RendererTest, DrawsWhereTheRectanglesAreInSiblingOrder) {
    engine::Object root("Root");
    const engine::Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    Box(root, {100, 100, 200, 200}, red);
    Box(root, {200, 200, 200, 200}, blue); // drawn later, on top
    ASSERT_TRUE(renderer->Draw(&root, true));
    EXPECT_EQ(Pixel(150, 150), red);
    EXPECT_EQ(Pixel(250, 250), blue);
    EXPECT_EQ(Pixel(350, 350), blue);
    EXPECT_EQ(Pixel(50, 50), SpriteArt::kClear);
    EXPECT_EQ(Pixel(100, 100), red); // the rectangle's own corner
    EXPECT_EQ(Pixel(99, 150), SpriteArt::kClear);
}

// A list 300 by 200 at y 100 with 400 points of content: what it draws shifts with its
// scroll, is cut at its edges (nothing of a row lands above or below it) and the cut ends
// with the list (what is drawn after it, outside it, stands whole).
TEST_F(RendererTest, ScrollListsShiftTheirRowsAndCutThemAtTheirEdges) {
    const engine::Color blue{0, 0, 255, 255}, green{0, 255, 0, 255}, red{255, 0, 0, 255};
    const engine::Color clear = SpriteArt::kClear;
    struct Coloured {
        Rect rect;
        engine::Color color;
    };
    struct Look {
        float x, y; // a patch of 10 by 10 points from here
        engine::Color color;
    };
    struct View {
        float offset;
        std::vector<Look> looks;
    };
    struct Case {
        const char* what;
        std::vector<Coloured> before, rows, after; // drawn before the list, in it, after it
        std::vector<View> views;
    } cases[] = {
        {"scrolled rows shift; one below the window shows only once scrolled in",
         {},
         {{{0, 100, 300, 100}, green}, {{0, 300, 300, 100}, red}},
         {},
         {{0, {{40, 140, green}, {40, 340, clear}}}, {150, {{40, 155, red}, {40, 85, clear}}}}},
        {"a row half out of the list is cut at its bottom edge and, scrolled, at its top",
         {{{0, 0, 300, 100}, blue}},
         {{{0, 100, 300, 100}, green}, {{0, 250, 300, 100}, green}},
         {},
         {{0, {{40, 285, green}, {40, 305, clear}}}, {50, {{40, 85, blue}, {40, 105, green}}}}},
        {"what is drawn after the list, outside it, is not cut",
         {},
         {{{0, 250, 300, 100}, green}},
         {{{400, 0, 50, 50}, green}},
         {{0, {{40, 285, green}, {40, 315, clear}, {415, 15, green}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Object root("Root");
        for (const Coloured& b : c.before) Box(root, b.rect, b.color);
        engine::Object* listObj = root.CreateChild("List");
        listObj->SetPosition({0, 100});
        auto* list = listObj->AddComponent<engine::ui::ScrollList>();
        list->size = {300, 200};
        list->contentHeight = 400;
        for (const Coloured& b : c.rows) Box(*listObj, b.rect, b.color);
        for (const Coloured& b : c.after) Box(root, b.rect, b.color);
        for (const View& v : c.views) {
            SCOPED_TRACE(testing::Message() << "scrolled " << v.offset);
            list->SetOffset(v.offset);
            ASSERT_TRUE(renderer->Draw(&root, true));
            for (const Look& l : v.looks) {
                int off = 0;
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 10; ++x)
                        off += Pixel(static_cast<int>(l.x) + x, static_cast<int>(l.y) + y) == l.color ? 0 : 1;
                EXPECT_EQ(off, 0) << "patch at " << l.x << ", " << l.y;
            }
        }
    }
}

// In a window wider than the phone, nothing is drawn in the bars beside the frame.
TEST_F(RendererTest, DrawingStaysInsideThePhoneFrame) {
    renderer->SetOutputSize(540, 480); // half scale: the frame spans x 135 to 405
    engine::Object root("Root");
    Box(root, {-100, 400, 740, 100}, {0, 255, 0, 255}); // wider than the canvas
    ASSERT_TRUE(renderer->Draw(&root, true));
    EXPECT_EQ(Pixel(200, 225), (engine::Color{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(130, 225), SpriteArt::kLetterbox);
    EXPECT_EQ(Pixel(410, 225), SpriteArt::kLetterbox);
}

// The whole game on a simulated clock, its main scene loaded and settled for half a second.
struct BootedGame {
    TempDir dir;
    engine::SilentAudio audio;
    std::unique_ptr<scene::GameHost> host;
    BootedGame() {
        scene::HostConfig cfg;
        cfg.saveDir = dir.path().string();
        cfg.dataDir = WAVEFORGE_DATA_DIR;
        cfg.nowUnixMicros = 1'766'400'000'000'000;
        cfg.simulatedClock = true;
        cfg.audio = &audio;
        host = std::make_unique<scene::GameHost>(cfg);
        host->Start();
        for (int i = 0; i < 600 && !host->mainSceneReady(); ++i) host->Frame(1.0f / 60);
        for (int i = 0; host->mainSceneReady() && i < 30; ++i) host->Frame(1.0f / 60);
    }
};

// The game's own Power list, scrolled so that rows are cut at both edges: everything
// outside the list's rectangle (the POWER header above it, the tab bar below) comes out
// exactly as with the list at the top.
TEST_F(RendererTest, TheScrolledPowerListStaysInsideItsRectangle) {
    BootedGame game;
    ASSERT_TRUE(game.host->mainSceneReady());
    scene::GameHost& host = *game.host;
    std::vector<engine::ui::ScrollList*> lists;
    host.root()->GetComponentsInChildren(lists);
    engine::ui::ScrollList* list = nullptr;
    for (auto* l : lists)
        if (l->maxOffset() > 0) list = l;
    ASSERT_NE(list, nullptr) << "the Power tab is open at start";
    auto picture = [&] {
        EXPECT_TRUE(renderer->Draw(host.root(), true));
        std::vector<uint32_t> px(540 * 960);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 540 * 4);
        return px;
    };
    list->SetOffset(0);
    const auto top = picture();
    list->SetOffset(std::min(list->maxOffset(), 137.0f)); // not a whole number of rows
    const auto scrolled = picture();
    const Rect r = list->screenRect();
    host.Quit();
    int outside = 0, inside = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            const bool differs = top[static_cast<size_t>(y * 540 + x)] != scrolled[static_cast<size_t>(y * 540 + x)];
            const bool in =
                x >= std::floor(r.x) && x < std::ceil(r.x + r.w) && y >= std::floor(r.y) && y < std::ceil(r.y + r.h);
            (in ? inside : outside) += differs ? 1 : 0;
        }
    EXPECT_GT(inside, 1000) << "the list scrolled";
    EXPECT_EQ(outside, 0) << "pixels changed outside the list";
}

// The open Power tab at the window's default size and resized: four whole rows with their
// price buttons drawn, green while the coins reach, greyed (face and label) once they do not.
TEST_F(RendererTest, ThePowerTabShowsFourRowsAndGreysWhatCannotBeBoughtAtEverySize) {
    BootedGame game;
    ASSERT_TRUE(game.host->mainSceneReady());
    scene::GameHost& host = *game.host;
    const std::string list = "Canvas/Panels/PowerUpsPanel/Content/List/";
    auto face = [&](const char* row, const app::client::Letterbox& box) {
        engine::Object* o = host.root()->Find(list + "PowerUp_" + row + "/Buy");
        EXPECT_NE(o, nullptr) << row;
        const Rect r = engine::ui::Pointer::VisibleRect(*o->GetComponent<engine::ui::Button>());
        const engine::Vec2 p = box.ToPixels(engine::Vec2{r.x + 5, r.y + r.h / 2});
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const struct { int w, h; } sizes[] = {{540, 960}, {378, 672}, {540, 480}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        renderer->SetOutputSize(size.w, size.h);
        const app::client::Letterbox box(size.w, size.h);
        GameData::currency.coins = 1e9;
        for (int i = 0; i < 2; ++i) host.Frame(1.0f / 60); // a kill or a second refreshes the rows
        EventManager::AddCoins(0, false);
        ASSERT_TRUE(renderer->Draw(host.root(), true));
        for (const char* row : {"Attack", "Health", "Recovery", "Critical Chance"}) {
            const engine::Color c = face(row, box);
            EXPECT_TRUE(c.g > 140 && c.g > c.r + 40 && c.g > c.b + 40) << row;
        }
        EventManager::AddCoins(-GameData::currency.coins, false);
        ASSERT_TRUE(renderer->Draw(host.root(), true));
        for (const char* row : {"Attack", "Health", "Recovery", "Critical Chance"}) {
            const engine::Color c = face(row, box);
            EXPECT_LT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 40) << row << " is greyed";
        }
    }
    host.Quit();
}

// At a window size that scales the canvas by a fraction, art drawn for its on-screen size
// lands pixel for pixel, not resampled a pixel smaller (blurred, and the slow path).
TEST_F(RendererTest, ArtAtAFractionalScaleIsCopiedPixelForPixel) {
    renderer->SetOutputSize(378, 672); // 0.7 of the canvas
    engine::Object root("Root");
    engine::Object* o = root.CreateChild("Ground");
    o->SetPosition({103.3f, 201.7f});
    auto* img = o->AddComponent<engine::ui::Image>();
    img->sprite = "ground_1";
    img->size = {101, 51}; // 70.7 x 35.7 pixels: drawn as 71 x 36
    ASSERT_TRUE(renderer->Draw(&root, true));
    const SpriteArt::Bitmap art = SpriteArt::Draw("ground_1", 71, 36);
    ASSERT_TRUE(art.opaque);
    const int x0 = static_cast<int>(std::lround(103.3f * 0.7f)), y0 = static_cast<int>(std::lround(201.7f * 0.7f));
    int differ = 0;
    for (int y = 0; y < art.h; ++y)
        for (int x = 0; x < art.w; ++x) {
            const engine::Color want = art.At(x, y);
            if (!(Pixel(x0 + x, y0 + y) == engine::Color{want.r, want.g, want.b, 255})) ++differ;
        }
    EXPECT_EQ(differ, 0);
}

TEST_F(RendererTest, AStillFrameIsNotDrawnAgain) {
    engine::Object root("Root");
    auto* box = Box(root, {10, 10, 50, 50}, {255, 255, 0, 255});
    EXPECT_TRUE(renderer->Draw(&root));
    EXPECT_FALSE(renderer->Draw(&root));
    box->object()->localPosition.x += 1;
    EXPECT_TRUE(renderer->Draw(&root));
    EXPECT_FALSE(renderer->Draw(&root));
    renderer->Invalidate();
    EXPECT_TRUE(renderer->Draw(&root));
    EXPECT_TRUE(renderer->Draw(&root, true));
}

// --- Screenshot checks: run by ctest after the client wrote its picture ----------------
class ScreenshotCheck : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("WAVEFORGE_SCREENSHOT");
        if (!path || !*path) GTEST_SKIP() << "no screenshot to check (ctest runs these after a client run)";
        shot = std::make_unique<WindowShot>(path);
        ASSERT_TRUE(shot->ok()) << shot->error();
    }
    WindowShot::Rgb At(int x, int y) const { return shot->Pixel(x, y); }
    int CountIn(Rect r, engine::Color c, int tol) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h) && y < shot->height(); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w) && x < shot->width(); ++x) {
                const WindowShot::Rgb p = At(x, y);
                if (std::abs(p[0] - c.r) <= tol && std::abs(p[1] - c.g) <= tol && std::abs(p[2] - c.b) <= tol) ++n;
            }
        return n;
    }
    std::unique_ptr<WindowShot> shot;
};

TEST_F(ScreenshotCheck, IsTheWholePortraitWindowAndNotBlank) {
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    std::set<uint32_t> colours;
    for (int y = 0; y < shot->height(); y += 3)
        for (int x = 0; x < shot->width(); x += 3) {
            const WindowShot::Rgb c = At(x, y);
            colours.insert((c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3));
        }
    EXPECT_GT(colours.size(), 200u);
}

TEST_F(ScreenshotCheck, TheHeroAndAnEnemyShowTheirColours) {
    // The hero stands at x 110 on the battlefield, feet at y 430; enemies walk in from the
    // right along lanes around y 400 to 460.
    const int hero = CountIn({70, 330, 80, 100}, SpriteArt::kHeroColor, 40);
    EXPECT_GT(hero, 150) << "hero pixels";
    const Rect field{150, 300, 390, 180};
    const int enemy = CountIn(field, SpriteArt::kMeleeColor, 40) + CountIn(field, SpriteArt::kRangedColor, 40);
    EXPECT_GT(enemy, 150) << "enemy pixels";
    // The battlefield's enemies are not the hero's colour.
    EXPECT_LT(CountIn({300, 300, 240, 180}, SpriteArt::kHeroColor, 30), hero / 2 + 20);
}

// Five worn pets stand in the battle view where a player sees them: each figure's box shows
// its own drawing, which goes when the pets leave.
TEST_F(RendererTest, WornPetsAreDrawnBesideTheHero) {
    TempDir dir;
    std::string pets;
    for (int i = 0; i < 43; ++i) {
        const int slot = i - 38; // the five rarest pets, in slots 0 to 4
        pets += std::string(i ? "," : "") + "{\"level\":" + (slot >= 0 ? "1" : "0") +
                ",\"count\":0,\"isEqip\":" + (slot >= 0 ? "true" : "false") +
                ",\"cellNumber\":" + std::to_string(slot >= 0 ? slot : 0) + "}";
    }
    {
        std::ofstream save(dir.path() / "auto.json");
        save << R"({"sLevel":{"wave":0,"level":60,"difficulty":0},"sSummonData":[{"info":[],"count":0},)"
             << R"({"info":[],"count":0},{"info":[)" << pets << R"(],"count":5},{"info":[],"count":0}]})";
    }
    engine::SilentAudio audio;
    scene::HostConfig cfg;
    cfg.saveDir = dir.path().string();
    cfg.dataDir = WAVEFORGE_DATA_DIR;
    cfg.nowUnixMicros = 1'766'400'000'000'000;
    cfg.simulatedClock = true;
    cfg.audio = &audio;
    scene::GameHost host(cfg);
    host.Start();
    for (int i = 0; i < 600 && !host.mainSceneReady(); ++i) host.Frame(1.0f / 60);
    ASSERT_TRUE(host.mainSceneReady());
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60);
    engine::Object* layer = host.root()->Find("Canvas/BattleView/World/Pets");
    ASSERT_NE(layer, nullptr);
    std::vector<engine::ui::Sprite*> figures;
    for (const auto& c : layer->children())
        if (auto* s = c->GetComponent<engine::ui::Sprite>()) figures.push_back(s);
    ASSERT_EQ(figures.size(), 5u);
    auto picture = [&] {
        EXPECT_TRUE(renderer->Draw(host.root(), true));
        std::vector<uint32_t> px(540 * 960);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 540 * 4);
        return px;
    };
    const auto with = picture();
    layer->SetActive(false);
    const auto without = picture();
    layer->SetActive(true);
    for (engine::ui::Sprite* s : figures) {
        SCOPED_TRACE(s->id);
        const Rect r = s->screenRect();
        int differs = 0, area = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                if (x < 0 || y < 0 || x >= 540 || y >= 960) continue;
                ++area;
                differs += with[static_cast<size_t>(y * 540 + x)] != without[static_cast<size_t>(y * 540 + x)];
            }
        EXPECT_GT(differs, area / 5) << "of " << area;
    }
    host.Quit();
}

} // namespace

#endif
