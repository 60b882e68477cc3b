// Headless main loop at a fixed 60 Hz step, as fast as it can or paced to real time.
#include "app/headless/HeadlessRunner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

#include "analytics/GameAnalitic.h"
#include "app/common/Script.h"
#include "battlepass/BattlePassHandler.h"
#include "battle/BattleStats.h"
#include "dungeons/DungeonStats.h"
#include "skills/SkillStats.h"
#include "summon/SummonStats.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SaveData.h"
#include "engine/Assets.h"
#include "engine/Prefs.h"
#include "engine/Services.h"
#include "engine/Object.h"
#include "engine/ui/Pointer.h"
#include "quests/TutorialHandler.h"
#include "heroes/HeroManager.h"
#include "research/ResearchManager.h"
#include "timed/BonusStats.h"
#include "placements/FreeItemButton.h"
#include "placements/GiftHeroPanel.h"
#include "timed/IdleReward.h"
#include "autoplay/Autoplayer.h"
#include "scene/GhostEventPanels.h"
#include "scene/GhostRewardPanels.h"
#include "scene/MinePanels.h"
#include "scene/QuestPanels.h"
#include "scene/RelicPanels.h"
#include "stats/StatisticsManager.h"
#include "app/common/GameHost.h"
#include "scene/MainScreen.h"
#include "autoplay/GhostRankAutoplay.h"
#include "autoplay/GhostRewardAutoplay.h"
#include "autoplay/HeroAutoplay.h"
#include "autoplay/ScoreEventAutoplay.h"
#include "ghostevent/ChangeCurrencyManager.h"
#include "ghostevent/LeaderBordManager.h"
#include "scoreevent/GameEvenHandler.h"
#include "autoplay/RelicAutoplay.h"
#include "autoplay/ResearchAutoplay.h"

namespace app {

namespace {
// Drives a whole game run without a window: RunHeadless reads the script, builds and starts the
// host, steps it in fixed frames, then reports, quits with a last save and sums up. The signal
// handler and the loop share only gStop, which the loop polls once a frame, so a stop request lets
// the frame in progress finish. Order matters at the end: the tree dump and PrintReport read the
// live scene before Quit, while PrintSummary and the final exit code read the save status after
// it.
std::atomic<bool> gStop{false};
// Only sets the flag, because little else may be done inside a signal handler; saving and printing
// are left to RunHeadless.
extern "C" void OnSignal(int) { gStop.store(true); }

// The rate is also written out as 60 in the script's play time, the frame total and
// kFramesPerHour, so all of them must change together.
constexpr double kStep = 1.0 / 60.0;

void PrintSummary(const std::string& saveDir) {
    const DateValue& dv = GameData::dateValue;
    std::printf("sessions %d, day %d, minutes played %d, ", dv.sessionCount, dv.dayInGame, dv.minutesInGame);
    // What is on disk then is an older game: the summary must not pass it off as this one.
    if (SaveData::status().failed) {
        std::printf("the last save failed in %s: %s\n", saveDir.c_str(), SaveData::status().error.c_str());
        return;
    }
    // A missing entry counts as 0 bytes; the size is that of the "auto" text alone, not of the
    // folder.
    const auto text = engine::Services::prefs().Get("auto");
    std::printf("save %zu bytes in %s\n", text ? text->size() : size_t{0}, saveDir.c_str());
}

// One row of the level curve, taken after the frame that completes a simulated hour; a run of two
// and a half hours leaves two rows.
struct HourSample {
    int hour;
    int level;
    double coinsEarned;
    int deaths;
};

// root may be null: the component lookups here test it first, and the scene report functions are
// handed the pointer as it is. Lines that depend on a component are left out when it is not found.
void PrintReport(const std::vector<HourSample>& hours, const Autoplayer* autoplayer, const ResearchAutoplay* researcher,
                 const engine::Object* root) {
    std::fputs(BattleStats::ReportText().c_str(), stdout);
    std::fputs(DungeonStats::ReportText().c_str(), stdout);
    std::fputs(SummonStats::ReportText().c_str(), stdout);
    std::fputs(SkillStats::ReportText().c_str(), stdout);
    std::fputs(ResearchManager::ReportText().c_str(), stdout);
    std::fputs(scene::MineReportText(root).c_str(), stdout);
    std::fputs(BonusStats::ReportText().c_str(), stdout);
    std::fputs(IdleReward::ReportText().c_str(), stdout);
    std::fputs(scene::QuestReportText(root).c_str(), stdout);
    std::fputs(TutorialHandler::ReportText().c_str(), stdout);
    std::fputs(BattlePassHandler::ReportText().c_str(), stdout);
    std::fputs(scene::GhostEventReportText(root).c_str(), stdout);
    if (const auto* board = root ? root->GetComponentInChildren<ghostevent::LeaderBordManager>(true) : nullptr) {
        std::fputs(board->ReportText().c_str(), stdout);
        std::printf("ghost coin exchange: %ld coins sent\n", ghostevent::ChangeCurrencyManager::sent);
    }
    if (const auto* score = root ? root->GetComponentInChildren<scoreevent::GameEvenHandler>(true) : nullptr)
        std::fputs(score->ReportText().c_str(), stdout);
    if (const auto* a = root ? root->GetComponentInChildren<GhostRankAutoplay>(true) : nullptr)
        std::printf("autoplay ghost leaderboard: %ld coins exchanged, tier %s, %ld presses\n", a->exchanged,
                    a->claimed ? "claimed" : "not claimed", a->presses);
    if (const auto* a = root ? root->GetComponentInChildren<ScoreEventAutoplay>(true) : nullptr)
        std::printf("autoplay score event: %ld event bonuses taken, %ld milestones claimed, %ld presses\n", a->bonuses,
                    a->claims, a->presses);
    std::fputs(scene::GhostRewardReportText(root).c_str(), stdout);
    if (const auto* g = root ? root->GetComponentInChildren<GhostRewardAutoplay>(true) : nullptr)
        std::fputs(g->ReportText().c_str(), stdout);
    std::fputs(StatisticsManager::ReportText().c_str(), stdout);
    const auto* giftHero = root ? root->GetComponentInChildren<GiftHeroPanel>(true) : nullptr;
    // received is tested first, so "owned before" means the hero is owned although none was
    // received through the panel.
    std::printf("free gifts: %ld taken; gift hero %s\n", FreeItemButton::taken,
                GiftHeroPanel::received > 0     ? "taken"
                : giftHero && giftHero->owned() ? "owned before"
                                                : "not taken");
    std::fputs(HeroManager::ReportText().c_str(), stdout);
    if (const auto* h = root ? root->GetComponentInChildren<HeroAutoplay>(true) : nullptr)
        std::printf("autoplay heroes: %ld recruited, %ld power gems spent, %ld hero changes, %ld presses\n",
                    h->recruited, h->gemsSpent, h->heroChanges, h->presses);
    const std::string relics = scene::RelicReportText(root);
    std::fputs(relics.c_str(), stdout);
    if (!relics.empty()) std::fputs(autoplay::RelicAutoplayReportText(root).c_str(), stdout);
    if (researcher)
        std::printf("autoplay research: %ld started, %ld skips taken, %ld presses\n", researcher->researchStarted,
                    researcher->skipsWatched, researcher->presses);
    if (autoplayer) {
        // The string from Suffixation lives until the printf call ends, so its c_str() can be
        // passed straight in but not kept.
        std::printf("autoplay: %ld presses, %ld power-ups bought, %s coins spent, %ld boss calls, %ld dungeon runs\n",
                    autoplayer->presses, autoplayer->_growth.powerUpsBought,
                    MyString::Suffixation(autoplayer->_growth.coinsSpent).c_str(), autoplayer->_growth.bossCalls,
                    autoplayer->_dungeons.dungeonRuns);
        std::printf("autoplay skills: %ld fired by hand, %ld switch presses\n", autoplayer->_skills.byHand,
                    autoplayer->_skills.switchPresses);
        std::printf("autoplay quests: %ld main and %ld daily claimed (%ld daily through their bonus)\n",
                    autoplayer->_quests.mainClaimed, autoplayer->_quests.dailyClaimed,
                    autoplayer->_quests.bonusClaimed);
    }
    if (!hours.empty()) {
        std::printf("level curve (simulated hour: level, coins earned, deaths):\n");
        for (const HourSample& h : hours)
            std::printf("  %3d h: level %d, %s coins, %d deaths\n", h.hour, h.level,
                        MyString::Suffixation(h.coinsEarned).c_str(), h.deaths);
    }
}
} // namespace

// Returns 0 for a normal end, including one asked for by a signal; 1 for broken data, a frame
// error, a failed tree dump or a failed save; 2 for a refused save folder; 3 for a script that
// could not be read or failed while playing. When several apply, a script failure replaces a frame
// error, and a failed save replaces both.
int RunHeadless(const Options& options) {
    // The whole script is read first: a line that cannot be understood stops before any play.
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        // Default rules mean no window and no extra keys. A bad script returns before the host is
        // built, so no save is touched.
        script = LoadScript(options.script, ScriptRules{}, error);
        if (!script) {
            std::fprintf(stderr, "waveforge: %s\n", error.c_str());
            return 3;
        }
    }

    scene::HostConfig cfg;
    cfg.saveDir = ResolveSaveDir(options);
    cfg.dataDir = ResolveDataDir(options);
    cfg.seed = options.seed;
    cfg.nowUnixMicros = options.nowUnixMicros;
    cfg.simulatedClock = !options.realtime;
    cfg.autoplay = options.autoplay;
    cfg.tutorial = TutorialModeOf(options);
    cfg.dev = options.dev;
    cfg.grants = options.grants;

    // Stop requests are taken from the start, so one that arrives while data loads still
    // ends the run through the normal quit and its save.
    gStop = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    scene::GameHost host(cfg);
    try {
        host.Start();
    } catch (const engine::AssetError& e) {
        std::fprintf(stderr, "waveforge: authored data is broken: %s\n", e.what());
        return 1;
    } catch (const engine::SaveDirRefused& e) {
        std::fprintf(stderr, "waveforge: %s\n", e.what());
        return 2;
    }

    // A fast run saves every simulated second like a real one; waiting for the disk each
    // time would make the disk the speed of the simulation. The last save is durable.
    if (!options.realtime) host.SetDurableSaves(false);

    // Declared after the host and before the player, since locals are destroyed in reverse order:
    // the player keeps a reference to the pointer, and its key hook keeps one to the host.
    engine::ui::Pointer pointer;
    std::optional<ScriptPlayer> player;
    if (script) {
        ScriptPlayer::Hooks hooks;
        hooks.key = [&host](std::string_view name) { scene::PressKey(host.root(), name); };
        // The lines are moved out of script here, so from now on player alone tells whether there
        // is a script.
        player.emplace(std::move(*script), pointer, std::move(hooks));
    }
    // The script acts before each frame, at the play time the frame starts from.
    auto play = [&](long frame) {
        // Dereferences player, so callers check that it is set. The time comes from the frame
        // count: frame 90 starts at 1.5 s. Until the main scene is ready the root is null and due
        // lines wait.
        player->Frame(static_cast<double>(frame) / 60.0, host.mainSceneReady() ? host.root() : nullptr);
        return !player->failed();
    };

    // Taken after Start, so loading time does not count against the pace of a realtime run.
    const auto startWall = std::chrono::steady_clock::now();
    // Whole frames of the fixed step; a frame count avoids drift from summing floats.
    const long totalFrames = options.seconds < 0 ? -1 : static_cast<long>(options.seconds * 60.0 + 0.5);
    constexpr long kFramesPerHour = 3600L * 60;
    std::vector<HourSample> hours;
    int exitCode = 0;
    bool ranOut = true; // the run reached its set length
    // A negative length runs without a frame limit. Otherwise the length is rounded to whole
    // frames: 1.01 s gives 60.6 + 0.5 = 61.1, cut to 61.
    for (long frame = 0; totalFrames < 0 || frame < totalFrames; ++frame) {
        if (gStop.load()) {
            ranOut = false;
            break;
        }
        // The script ends the run early when a line fails or, only if no length was set, one
        // second after it is done. With a set length the game plays on after the script to the
        // last frame.
        if (player && (!play(frame) || (totalFrames < 0 && player->over(static_cast<double>(frame) / 60.0)))) {
            ranOut = false;
            break;
        }
        try {
            host.Frame(static_cast<float>(kStep));
        } catch (const std::exception& e) {
            // A fault in a frame is reported like any exception the game logs, then the game
            // saves what it has and stops instead of playing on in a broken state.
            GameAnalitic::HandleLog(e.what(), "frame " + std::to_string(frame), GameAnalitic::LogType::exception);
            std::fprintf(stderr, "waveforge: stopped by an error: %s\n", e.what());
            exitCode = 1;
            ranOut = false;
            break;
        }
        // Counted after the frame has run: frame 215999 completes 216000 frames and is recorded as
        // hour 1.
        if (options.report && (frame + 1) % kFramesPerHour == 0)
            hours.push_back({static_cast<int>((frame + 1) / kFramesPerHour), GameData::level.level,
                             BattleStats::coinsEarned, BattleStats::deaths});
        if (options.realtime) {
            // Each deadline is measured from the start, not from the previous frame, so a slow
            // frame is made up by shorter sleeps later; frame 59 is due 1 s after the start. A
            // deadline already past does not sleep.
            const auto due = startWall + std::chrono::duration<double>((frame + 1) * kStep);
            std::this_thread::sleep_until(due);
        }
    }
    // A stop by signal, by a frame error or by the script itself leaves ranOut false, so lines not
    // yet played are not reported as errors. With a length of 2 s the loop plays frames 0 to 119,
    // and the extra call plays what is due at 2.0 s.
    if (player) {
        // Lines due at the very end still run; any left after that did not get their turn.
        if (ranOut && play(totalFrames)) player->End();
        if (player->failed()) {
            std::fprintf(stderr, "waveforge: %s\n", player->error().c_str());
            exitCode = 3;
        }
    }
    // The exit code is tested last, so the dump is written even after a failed run, and its own
    // failure does not hide an earlier code.
    if (!options.dumpTree.empty() && !WriteTreeDump(host.root(), options.dumpTree) && exitCode == 0) exitCode = 1;
    const Autoplayer* autoplayer = host.root() ? host.root()->GetComponentInChildren<Autoplayer>(true) : nullptr;
    const ResearchAutoplay* researcher =
        host.root() ? host.root()->GetComponentInChildren<ResearchAutoplay>(true) : nullptr;
    if (options.report) PrintReport(hours, autoplayer, researcher, host.root());
    // Must come before Quit: this is what makes the last save wait for the disk after a fast run.
    host.SetDurableSaves(true);
    host.Quit();
    // Restored only after Quit, so a second Ctrl-C during the last save sets the flag again
    // instead of killing the process.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    PrintSummary(cfg.saveDir);
    if (SaveData::status().failed) exitCode = 1;
    return exitCode;
}

} // namespace app
