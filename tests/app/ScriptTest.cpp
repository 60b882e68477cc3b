// Scripted play: reading scripts, finding targets, and black-box runs of the real binary
// that press, hold, drag, type, check and dump through --script.
#include "app/common/Script.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "GameFixture.h"
#include "HeadlessRunTest.h"
#include "VeteranSave.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "scene/Layout.h"

namespace {

// A save at level 1-4, where summons and gear have just opened.
void WriteEarlySaveTo(const std::filesystem::path& saveDir) {
    // The stream below does not create folders, and a failed open would pass without a word and
    // leave the game to start from nothing. An already existing folder is no error here, so a test
    // may write its save twice.
    std::filesystem::create_directories(saveDir);
    std::ofstream(saveDir / "auto.json") << R"({"sLevel":{"wave":0,"level":3,"difficulty":0}})";
}

// --- Reading ---------------------------------------------------------------------------------

TEST(ScriptParseTest, ReadsEveryActionWithQuotesCommentsAndTexts) {
    // The first line carries a byte order mark and a Windows line end, which the reader has to
    // take in its stride. The text has thirteen lines, and the checks below count on their order.
    const std::string text = "\xEF\xBB\xBF# a comment line\r\n"
                             "\n"
                             "0 press Canvas/SettingsButton   # trailing comment\n"
                             "0.5 hold \"PowerUp_Critical Chance/Buy\" 2\n"
                             "1 drag MusicSlider 0.25\n"
                             "1 key Escape\n"
                             "2 expect Title text Lv. 2  of  9 # said twice\n"
                             "2 expect Title text \"  padded #1 \"\n"
                             "2 expect Tag text <color=#ff0000>RED</color>\n"
                             "3 expect MusicSlider value -60\n"
                             "3 expect Panel active false\n"
                             "4 dump \"tree dump.json\"\n"
                             "4 expect Title text \"\"\n";
    std::string error;
    auto s = app::ParseScript(text, {}, error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->lines.size(), 11u);
    EXPECT_EQ(s->lines[0].line, 3);
    EXPECT_EQ(s->lines[0].target, "Canvas/SettingsButton");
    // The quotes let a name hold a space. They are taken off, and the slash path after the space
    // stays part of the one target.
    EXPECT_EQ(s->lines[1].target, "PowerUp_Critical Chance/Buy");
    EXPECT_EQ(s->lines[1].number, 2);
    EXPECT_EQ(s->lines[2].action, app::ScriptAction::drag);
    EXPECT_FLOAT_EQ(s->lines[2].number, 0.25);
    EXPECT_EQ(s->lines[3].text, "Escape");
    // Text without quotes runs to the comment: the double spaces inside it stay, while the blank
    // before the # is cut.
    EXPECT_EQ(s->lines[4].text, "Lv. 2  of  9");
    // Inside quotes the outer spaces and the # both belong to the text.
    EXPECT_EQ(s->lines[5].text, "  padded #1 ");
    // A # in the middle of a word starts no comment, or rich text with a colour could not be
    // expected without quotes.
    EXPECT_EQ(s->lines[6].text, "<color=#ff0000>RED</color>");
    // An expected value is parsed into the number, while the true or false of an active check
    // stays as text, as the next line shows.
    EXPECT_EQ(s->lines[7].number, -60);
    EXPECT_EQ(s->lines[8].text, "false");
    EXPECT_EQ(s->lines[9].text, "tree dump.json");
    EXPECT_EQ(s->lines[9].line, 12);
    EXPECT_EQ(s->lines[10].text, "");
}

TEST(ScriptParseTest, BadLinesNameTheirNumberAndWhy) {
    struct Case {
        const char* text;
        bool window;
        const char* error;
    } cases[] = {
        {"1 press A\n0.5 press B\n", false, "script:2: time 0.5 is before the previous line's 1"},
        {"soon press A\n", false, "script:1: bad time 'soon'"},
        {"-1 press A\n", false, "script:1: bad time '-1'"},
        {"nan press A\n", false, "script:1: bad time 'nan'"},
        {"\n\n1 clik A\n", false, "script:3: unknown action 'clik'"},
        {"1\n", false, "script:1: expected 'TIME ACTION ARGS...'"},
        {"1 press\n", false, "script:1: press needs 1 argument, got 0; write it as 'press TARGET'"},
        {"1 press A B\n", false, "script:1: press needs 1 argument, got 2"},
        {"1 hold A\n", false, "write it as 'hold TARGET SECONDS'"},
        {"1 hold A 0\n", false, "hold: expected a number of seconds above 0, got '0'"},
        {"1 drag A 1.5\n", false, "drag: expected a value from 0 to 1"},
        {"1 key Enter\n", false, "script:1: unknown key 'Enter'"},
        {"1 key F3\n", false, "unknown key 'F3' (keys without the window"},
        {"1 expect A colour red\n", false, "unknown property 'colour'"},
        {"1 expect A active yes\n", false, "expected true or false, got 'yes'"},
        {"1 expect A value high\n", false, "expect value: expected a number, got 'high'"},
        {"1 expect A text\n", false, "expect text needs the text"},
        {"1 expect A value 1 2\n", false, "expect value takes one value"},
        {"1 expect A active\n", false, "expect needs 3 arguments, got 2; write it as 'expect TARGET PROPERTY VALUE'"},
        {"1 press \"A B\n", false, "a quote opened at column 9 is not closed"},
        {"1 press \"\"\n", false, "empty target"},
        {"1 screenshot a.png\n", false, "script:1: screenshot needs the window; this run is headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The rules decide what a script may use. With the window off, a screenshot and the
        // window's own keys are refused while reading, before anything is played.
        app::ScriptRules rules;
        rules.window = c.window;
        std::string error;
        EXPECT_FALSE(app::ParseScript(c.text, rules, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// The length is passed by hand because a string built from a bare literal would end at the NUL.
// The first text has 12 characters with the NUL in the tenth place, which is the column the
// message names, counted from 1.
TEST(ScriptParseTest, ANulByteAndAHugeWordAreErrorsOfTheirOwnAndStayReadable) {
    std::string error;
    EXPECT_FALSE(app::ParseScript(std::string("1 press A\0B\n", 12), {}, error));
    EXPECT_EQ(error, "script:1: a NUL byte at column 10; a script is plain text");
    EXPECT_FALSE(app::ParseScript(std::string("1 press A # \0\n", 14), {}, error)) << "not even in a comment";

    // Ten megabytes of one letter. The loop puts it in turn where the action, the property and the
    // time belong, since each of these is quoted back in its own message.
    const std::string huge(10u << 20, 'x');
    for (const std::string& text : {"1 " + huge + " A\n", "1 expect A " + huge + " 1\n", huge + " press A\n"}) {
        EXPECT_FALSE(app::ParseScript(text, {}, error));
        // The message has to cut the word short rather than repeat it, so it stays under 300
        // characters and shows the cut with dots.
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        EXPECT_NE(error.find("xxx..."), std::string::npos) << error.substr(0, 300);
    }
}

TEST(ScriptParseTest, TheWindowTakesItsOwnKeysAndScreenshots) {
    app::ScriptRules rules;
    rules.window = true;
    // The window's extra keys come in through this callback, so the reader needs no list of them.
    // F3 passes only because the callback accepts it; F4 is still refused although the window is
    // on.
    rules.extraKey = [](std::string_view k) { return k == "F3"; };
    std::string error;
    EXPECT_TRUE(app::ParseScript("1 key F3\n1 screenshot a.png\n", rules, error)) << error;
    EXPECT_FALSE(app::ParseScript("1 key F4\n", rules, error));
}

// --- Targets ---------------------------------------------------------------------------------

TEST(ScriptTargetTest, PathsUniqueEndsAndWhatIsWrongWithTheRest) {
    // The root's own name is no part of a path: targets start at its children, so Canvas/Bar/Tab
    // is a full path and SceneRoot/Canvas finds nothing.
    engine::Object root("SceneRoot");
    engine::Object* canvas = root.CreateChild("Canvas");
    engine::Object* bar = canvas->CreateChild("Bar");
    engine::Object* tab = bar->CreateChild("Tab");
    engine::Object* panelA = canvas->CreateChild("PanelA");
    engine::Object* closeA = panelA->CreateChild("Close");
    engine::Object* panelB = canvas->CreateChild("PanelB");
    panelB->CreateChild("Close");
    // Two children of one parent with the same name share their full path, so no longer target can
    // tell them apart. The two Close objects differ: each has its own parent, and PanelA/Close
    // settles which is meant.
    canvas->CreateChild("Twin");
    canvas->CreateChild("Twin");
    struct Case {
        const char* target;
        engine::Object* found;
        const char* error;
    } cases[] = {
        {"Canvas/Bar/Tab", tab, ""},
        {"Tab", tab, ""},
        {"Bar/Tab", tab, ""},
        {"PanelA/Close", closeA, ""},
        {"Canvas", canvas, ""},
        {"Close", nullptr, "'Close' is not unique: 2 objects match, Canvas/PanelA/Close and Canvas/PanelB/Close"},
        {"Canvas/Twin", nullptr, "'Canvas/Twin' is not unique: 2 objects have that path"},
        {"Canvas/PanelA/Open", nullptr,
         "no object 'Canvas/PanelA/Open' in the scene (Canvas/PanelA has no child 'Open')"},
        {"SceneRoot/Canvas", nullptr, "no object 'SceneRoot/Canvas'"},
        {"Canvas//Bar", nullptr, "names between slashes must not be empty"},
        {"/Canvas", nullptr, "names between slashes must not be empty"},
    };
    // A target may be a full path or just the end of one, as long as it fits a single object. An
    // ambiguous end gives no object rather than the first match, and the message lists the paths
    // to choose from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::string error;
        EXPECT_EQ(app::FindTarget(root, c.target, error), c.found);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (c.found) {
            // The path built from an object must lead back to that same object. This holds for the
            // rows that find something; one of the twins could not pass, as its path fits both.
            EXPECT_EQ(app::FindTarget(root, app::PathOf(*c.found), error), c.found);
        }
    }
    // A target of megabytes is named by its start.
    std::string error;
    EXPECT_EQ(app::FindTarget(root, "Canvas/" + std::string(10u << 20, 'y'), error), nullptr);
    EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
    // A search from the end that may only match at position 0 is a test for how the message
    // begins, and it does not scan the rest.
    EXPECT_EQ(error.rfind("no object 'Canvas/yyy", 0), 0u) << error.substr(0, 400);
}

// --- Playing in a small scene ------------------------------------------------------------------

class ScriptPlayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        root = &Scene();
        // A list 100 high with one button in view and one below it.
        list = scene::Layout::Add<engine::ui::ScrollList>(*root, "List", {0, 0, 200, 100});
        // The content is three times as high as the view, so part of it is always out of sight.
        // Near spans 10 to 50 and shows at offset 0; Far spans 200 to 240 and does not.
        list->contentHeight = 300;
        near = scene::Layout::AddButton(*list->object(), "Near", {10, 10, 100, 40}, "b");
        far = scene::Layout::AddButton(*list->object(), "Far", {10, 200, 100, 40}, "b");
        near->onClick += [this] { ++clicks; };
        far->onClick += [this] { ++clicks; };
        // With whole numbers from 0 to 4 the slider has five resting places, a quarter of the
        // track apart. A drag to 0.75 therefore lands on 3.
        slider = scene::Layout::Add<engine::ui::Slider>(*root, "Slider", {0, 400, 200, 20});
        slider->minValue = 0;
        slider->maxValue = 4;
        slider->wholeNumbers = true;
    }
    // Plays the script frame by frame; the error, or "" when it ran to its end.
    std::string Play(const std::string& text, double seconds = 2) {
        // Each call reads a fresh script and makes a fresh player, but the scene, the pointer and
        // the click count live in the fixture. A second call in one test goes on from the state
        // the first one left, and its clicks add to the same count.
        std::string error;
        auto s = app::ParseScript(text, {}, error);
        EXPECT_TRUE(s) << error;
        // The expectation above marks the test failed but does not leave the function, so this
        // return keeps the empty result from being moved out below.
        if (!s) return error;
        app::ScriptPlayer player(std::move(*s), pointer, {});
        // The end frame is included: 2 seconds give frames 0 to 120, so a line timed at exactly 2
        // still gets its turn. A failure ends the loop at once.
        for (int f = 0; f <= static_cast<int>(seconds * 60) && !player.failed(); ++f) {
            // The player acts first and the game steps after it, so a line sees the scene as the
            // previous frame left it. The time is worked out from the frame number, so no rounding
            // error adds up over the run.
            player.Frame(f / 60.0, root);
            Step(1.0 / 60);
        }
        // Closing the player turns a line that never had its turn, or a hold still down, into an
        // error. An error from an earlier frame is kept, so it can be called after a failure too.
        player.End();
        return player.error();
    }
    engine::Object* root = nullptr;
    engine::ui::ScrollList* list = nullptr;
    engine::ui::Button* near = nullptr;
    engine::ui::Button* far = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Pointer pointer;
    int clicks = 0;
};

// Both lines have time 0, yet they must count as two clicks: the second may not melt into the
// first press while the button is still down.
TEST_F(ScriptPlayerTest, APressClicksOnceTheNextLineSeesIt) {
    EXPECT_EQ(Play("0 press Near\n0 press Near\n"), "");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptPlayerTest, AButtonScrolledOutOfViewCannotBePressedUntilTheListScrolls) {
    EXPECT_EQ(Play("0 press Far\n"), "script:1: cannot press 'Far': it is scrolled out of its list's view");
    EXPECT_EQ(clicks, 0);
    // At offset 150 the button that lies at 200 to 240 in the content shows at 50 to 90, inside
    // the view of 100. Nothing else changes between the two plays, so the scroll alone makes the
    // press possible.
    list->SetOffset(150);
    EXPECT_EQ(Play("0 press Far\n"), "");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptPlayerTest, ADragLandsOnTheNearestStepOrSaysWhereItStopped) {
    EXPECT_EQ(Play("0 drag Slider 0.75\n0 expect Slider value 3\n"), "");
    EXPECT_EQ(slider->value(), 3);
    // A slider whose owner puts it back, the way a locked place selector does.
    slider->onValueChanged += [this](float) { slider->SetValueWithoutNotify(1); };
    // The end of the track would be value 4, but the handler sets it back to 1, which is 1/4 of
    // the way and gives the 0.25 in the message. It was added after the first drag, so that one
    // was free to reach 3.
    EXPECT_EQ(Play("0 drag Slider 1\n"), "script:1: 'Slider' stopped at 0.25 of its track, not 1 (value 1)");
}

TEST_F(ScriptPlayerTest, TheRunEndingEarlyIsAnErrorOfTheLineLeft) {
    // One second of play never reaches the line at 5, and the error names that line, not the last
    // one played.
    EXPECT_EQ(Play("0 press Near\n5 press Near\n", 1), "script:2: the run ended before this line's time came");
    // This line did start in time, so it gets a message of its own: it is the letting go, due at 5
    // seconds, that the run did not reach.
    EXPECT_EQ(Play("0 hold Near 5\n", 1), "script:1: the run ended before this hold was let go");
}

// --- The real binary -------------------------------------------------------------------------

struct Outcome {
    // The value before any run is one the tests never expect, so an outcome that was not filled in
    // cannot pass for a success.
    int status = -1;
    std::string out, err;
};

class ScriptRunTest : public HeadlessRunTest {
protected:
    // Runs the headless game in the temporary directory, which holds the save and any file
    // the script writes.
    Outcome Start(const std::string& args) { return Took(Run("2026-12-22T10:00:00", args)); }
    Outcome StartWindow(const std::string& args) { return Took(RunWindow("2026-12-22T10:00:00", args)); }
    Outcome Script(const std::string& text, const std::string& args = "") {
        // The script file is overwritten on each call and named without a folder, since the game
        // runs in the same temporary directory. The save folder is not cleared, so a later run in
        // one test starts from what the earlier one saved.
        std::ofstream(dir / "script.txt") << text;
        return Start("--script script.txt " + args);
    }
    // The entry of `path` in a dump.
    static nlohmann::json Entry(const nlohmann::json& dump, const std::string& path) {
        for (const auto& e : dump)
            if (e["path"] == path) return e;
        // An empty result is a null value. A test can ask for null to show that an object is gone,
        // and a field looked up in it compares unequal instead of ending the test program.
        return {};
    }

private:
    // The error text is copied at once, so the outcome of one run can still be checked after
    // another has written its own err.txt.
    Outcome Took(const CommandResult& c) { return {c.exitCode, c.out, Read("err.txt")}; }
};

TEST_F(ScriptRunTest, PressOpensATabAndBuysAPowerUpThatIsSaved) {
    WriteVeteranSave(dir / "save"); // the gear opens at a later level
    Outcome tab = Start(Example("open_tab.txt"));
    EXPECT_EQ(tab.status, 0) << tab.err;
    std::filesystem::remove_all(dir / "save"); // a new game: no coins yet
    Outcome buy = Start(Example("buy_powerup.txt"));
    ASSERT_EQ(buy.status, 0) << buy.err;
    EXPECT_EQ(buy.err, "");
    EXPECT_EQ(Save()["sPwData"]["pwItemsLvl"][0], 1);
}

TEST_F(ScriptRunTest, SummonEquipAndEnhanceReachTheSaveAndTheHerosDamage) {
    // The hero's damage in a run of the same length without the summons.
    auto damage = [](const std::string& report) {
        // The number wanted stands in the first bracket after the label, and reading stops at the
        // first character that does not belong to it. Without the label the result is 0, and the
        // substring is never taken.
        const size_t at = report.find("hero damage ");
        const size_t open = report.find('(', at);
        return at == std::string::npos ? 0.0 : std::stod(report.substr(open + 1));
    };
    WriteVeteranSave(dir / "save"); // summons and gear open at later levels
    Outcome plain = Start("--seconds 5 --report");
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The run for comparison has saved into this folder. It is cleared so that both runs begin
    // from the same save and only the summons and gear can set their damage apart.
    std::filesystem::remove_all(dir / "save");
    WriteVeteranSave(dir / "save");
    // Under this seed the draw holds exactly two Stone Hatchets: one enhance, then no more.
    Outcome r = Start(Example("summon_and_equip.txt") + " --seconds 5 --grant gems=5000 --report --seed 3");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto weapon = Save()["sSummonData"][1]["info"][2];
    EXPECT_EQ(weapon["level"], 2);
    EXPECT_EQ(weapon["isEqip"], true);
    EXPECT_EQ(weapon["cellNumber"], 0);
    // The copies of one paid summon are spread over two kinds of gear, so only their sum is fixed.
    // It has to agree with the 35 copies in the report.
    EXPECT_EQ(Save()["sSummonData"][0]["count"].get<int>() + Save()["sSummonData"][1]["count"].get<int>(), 35);
    EXPECT_EQ(Save()["sCurrency"]["gems"], 5000 - 1500);
    EXPECT_NE(r.out.find("equipped: weapon 2 LV 2;"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("summons: paid 1 (35 copies, 1500 gems), advertisement 0"), std::string::npos) << r.out;
    // Half as much again leaves room for chance between two short runs: a plain damage of 100
    // would ask for more than 150.
    EXPECT_GT(damage(r.out), damage(plain.out) * 1.5);
}

TEST_F(ScriptRunTest, AnEquippedPetStandsBesideTheHeroAndShootsUntilItIsTakenBack) {
    WriteEarlySaveTo(dir / "save");
    Outcome r = Start(Example("pets_in_battle.txt") + " --seconds 8 --grant gems=5000 --report");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto pets = Save()["sSummonData"][2]["info"];
    // Two pets were involved: the one taken back must be unequipped in the save, while the other
    // is in cell 0. The dump and the report below have to tell the same story.
    EXPECT_EQ(pets[3]["isEqip"], false);
    EXPECT_EQ(pets[4]["isEqip"], true);
    EXPECT_EQ(pets[4]["cellNumber"], 0);
    const auto dump = nlohmann::json::parse(Read("pets.json"));
    EXPECT_TRUE(Entry(dump, "Canvas/BattleView/World/Pets/Pet_3").is_null()); // taken back, gone
    EXPECT_EQ(Entry(dump, "Canvas/BattleView/World/Pets/Pet_4")["active"], true);
    EXPECT_NE(r.out.find("equipped: pets 4 LV 1;"), std::string::npos) << r.out;
    const size_t at = r.out.find("pets in battle: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    // The label is 16 characters long, so the count starts right behind it. The check above has to
    // stop the test when the label is missing, as the position would then be meaningless.
    EXPECT_GE(std::stoi(r.out.substr(at + 16)), 2) << r.out; // it kept shooting
}

TEST_F(ScriptRunTest, HoldKeepsBuyingAndTheLevelShownIsTheLevelSaved) {
    Outcome r = Start(Example("hold_to_buy.txt") + " --dump-tree after.json");
    ASSERT_EQ(r.status, 0) << r.err;
    const int level = Save()["sPwData"]["pwItemsLvl"][1];
    // One press would buy a single level, so five or more show that the purchase repeats while the
    // button is held.
    EXPECT_GE(level, 5);
    // The dump is written at the end of the run, so the label and the save describe the same
    // moment. A dump taken earlier could show a lower level than the one saved.
    const auto dump = nlohmann::json::parse(Read("after.json"));
    EXPECT_EQ(Entry(dump, "Canvas/Panels/PowerUpsPanel/Content/List/PowerUp_Health/Level")["text"],
              std::to_string(level));
}

TEST_F(ScriptRunTest, DragSetsTheMusicVolumeThatIsSaved) {
    Outcome r = Start(Example("music_slider.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Save()["sSettings"]["musicVolume"], -60);
    // The sound volume has to stay where it was, which shows that the drag reached the music
    // slider alone.
    EXPECT_EQ(Save()["sSettings"]["soundVolume"], 0);
}

TEST_F(ScriptRunTest, KeysOpenAndCloseAsThePlayersDo) {
    Outcome r = Start(Example("escape_closes_settings.txt"));
    // The checks are the expect lines in the script itself; one that fails ends the run with
    // status 3, so a 0 here means that they all held.
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ScriptRunTest, TheNumberKeysKeepOpeningTabsThroughModalsTheMineAndADungeon) {
    WriteVeteranSave(dir / "save"); // the mine and the dungeons are open
    Outcome r = Start(Example("key_session.txt"));
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ScriptRunTest, AFailedExpectStopsWithThreeAfterTheGameSaved) {
    // The comment on the second line counts, which is why the failing line is reported as 3. The
    // press at 9 seconds is there to show that nothing after the failure is played.
    Outcome r = Script("1 expect PowerUpsPanel/Title text Power-ups\n"
                       "# the counter starts at nothing\n"
                       "3 expect Coins/Value text 1000000\n"
                       "9 press EquipmentTab\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("script:3: expected 'Coins/Value' text '1000000', found '"), std::string::npos) << r.err;
    // It stopped at the failing line, not at the end, and saved on the way out.
    const auto save = Save();
    EXPECT_EQ(save["sDateValue"]["sessionCount"], 1);
    // Taking off the stamp of the run's start leaves the seconds played. The failure comes at 3
    // and the last line would come at 9, so less than 6 proves the early stop.
    EXPECT_LT(save["sDateValue"]["lastSecondToGame"].get<double>() - 63933530400.0, 6.0);
}

TEST_F(ScriptRunTest, PressesAPlayerCouldNotMakeStopTheRun) {
    // The rows share one save folder, and a failed run saves as well, so later rows start from
    // what earlier ones left. The disabled purchase stands first, where the folder is still empty
    // and the game is new.
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"1 press PowerUp_Attack/Buy\n", "script:1: cannot press 'PowerUp_Attack/Buy': it is disabled"},
        {"1 press EquipmentPanel/Close\n", "it is hidden: Canvas/Panels/EquipmentPanel is inactive"},
        {"1 press SettingsButton\n2 press PowerUpsTab\n",
         "script:2: cannot press 'PowerUpsTab': covered by Canvas/Backdrop"},
        {"1 press ShopTab\n", "script:1: cannot press 'ShopTab': it is hidden"}, // a feature not open yet
        {"1 press Buy\n", "script:1: 'Buy' is not unique: 8 objects match"},
        {"1 press Canvas/Panels/Nope\n",
         "no object 'Canvas/Panels/Nope' in the scene (Canvas/Panels has no child 'Nope')"},
        {"1 press Hint\n", "'Hint' has nothing to press"},
        {"1 drag SettingsButton 0.5\n", "'SettingsButton' is no slider"},
        {"1 expect Hint enabled true\n", "'Hint' has no button, toggle or slider to be enabled"},
        {"1 expect SettingsPanel/Close text X\n", "'SettingsPanel/Close' has no text; its child Label has one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Outcome r = Script(c.script);
        EXPECT_EQ(r.status, 3);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

TEST_F(ScriptRunTest, ABadLineStopsBeforeAnyPlay) {
    Outcome r = Script("1 press SettingsButton\n2 screenshot shot.png\n");
    EXPECT_EQ(r.status, 3);
    // The whole error output is compared, not a part of it: one line and nothing from a game that
    // had begun.
    EXPECT_EQ(r.err, "waveforge: script:2: screenshot needs the window; this run is headless\n");
    // Even a failed run saves on its way out, so a missing save shows that play never began,
    // though the first line of the script was good.
    EXPECT_FALSE(std::filesystem::exists(dir / "save/auto.json"));
    Outcome missing = Start("--script nowhere.txt");
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("cannot read the script nowhere.txt"), std::string::npos) << missing.err;
}

TEST_F(ScriptRunTest, DumpPathsAreThePathsPressTakes) {
    WriteVeteranSave(dir / "save");
    Outcome r = Script("1 dump tree.json\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dump = nlohmann::json::parse(Read("tree.json"));
    ASSERT_TRUE(dump.is_array());
    const auto tab = Entry(dump, "Canvas/BottomBar/EquipmentTab");
    EXPECT_EQ(tab["active"], true);
    EXPECT_EQ(tab["enabled"], true);
    EXPECT_EQ(tab["sprite"], "button_tab");
    EXPECT_EQ(tab["rect"].size(), 4u);
    // Hidden objects are listed too, marked as not active. That differs from an object that does
    // not exist, which has no entry at all.
    EXPECT_EQ(Entry(dump, "Canvas/Panels/EquipmentPanel")["active"], false);
    EXPECT_EQ(Entry(dump, "Canvas/Panels/PowerUpsPanel/Title")["text"], "Power-ups");
    EXPECT_EQ(Entry(dump, "Canvas/Modals/SettingsPanel/MusicSliderRow/MusicSlider")["value"], 0);
    // Every entry has the three fields, and the tab's path from the dump presses the tab.
    for (const auto& e : dump) {
        EXPECT_TRUE(e["path"].is_string());
        EXPECT_TRUE(e["active"].is_boolean());
        EXPECT_TRUE(e["rect"].is_array());
    }
    // The path is used exactly as the dump gives it, and the second line checks that the press had
    // its effect, not just that the target was found.
    Outcome press =
        Script("1 press Canvas/BottomBar/EquipmentTab\n1 expect Canvas/Panels/EquipmentPanel active true\n");
    EXPECT_EQ(press.status, 0) << press.err;
}

TEST_F(ScriptRunTest, DumpTreeWritesAtTheEndOfAnyRun) {
    Outcome plain = Start("--seconds 2 --dump-tree end.json");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(Entry(nlohmann::json::parse(Read("end.json")), "Canvas/BottomBar/PowerUpsTab")["active"], true);
    // A failed run still writes it, showing the state it stopped in.
    Outcome failed = Script("1 press SettingsButton\n2 expect SettingsPanel active false\n", "--dump-tree failed.json");
    EXPECT_EQ(failed.status, 3);
    // On the backdrop the panel lies under it, and its path says so.
    EXPECT_EQ(Entry(nlohmann::json::parse(Read("failed.json")), "Canvas/Backdrop/SettingsPanel")["active"], true);
    // Missing folders are not made for the dump. Play itself went well, so the status is 1 and not
    // the 3 of a failed script.
    Outcome unwritable = Start("--seconds 1 --dump-tree no/such/dir/end.json");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("--dump-tree: cannot write no/such/dir/end.json"), std::string::npos);
}

TEST_F(ScriptRunTest, AScriptRunEndsAfterItsLastLineOrAtItsSetLength) {
    Outcome r = Script("4 expect Canvas active true\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // About a second after the last line: the clock's stamp is some five seconds in.
    const double played = Save()["sDateValue"]["lastSecondToGame"].get<double>() - 63933530400.0;
    EXPECT_GE(played, 4.0);
    EXPECT_LT(played, 7.0);
    Outcome cut = Script("1 expect Canvas active true\n8 press EquipmentTab\n", "--seconds 3");
    EXPECT_EQ(cut.status, 3);
    EXPECT_NE(cut.err.find("script:2: the run ended before this line's time came"), std::string::npos) << cut.err;
}

#ifdef WAVEFORGE_HAS_CLIENT
// The window's pictures of a late battle and of a dungeon's result, kept beside the test run
// (screenshots/) for a look, and checked through the tree dumped at the same moment.
class WindowPictureTest : public ScriptRunTest {
protected:
    void Keep(const std::string& png) {
        std::filesystem::create_directories("screenshots");
        // The picture goes from the temporary directory to a folder below the test's working
        // directory. Without the overwrite option the copy would throw on the second test run,
        // when the file is already there.
        std::filesystem::copy_file(dir / png, std::filesystem::path("screenshots") / png,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    nlohmann::json Dump(const std::string& file) { return nlohmann::json::parse(Read(file)); }
};

TEST_F(WindowPictureTest, ALateBattleShowsAFewSummedNumbersInsideTheBattleView) {
    std::filesystem::create_directories(dir / "save");
    // A strong hero at a boss: many hits a second, doubles and triples.
    std::ofstream(dir / "save" / "auto.json")
        << R"({"sLevel":{"wave":4,"level":40,"difficulty":0},"sQuestData":{"qNumber":30,"killCount":0,"daily":[]},)"
           R"("sPwData":{"pwItemsLvl":[6000,6000,2000,100,600,600,900,900]}})";
    Outcome r = StartWindow(Example("window_late_battle.txt") + " --seconds 7");
    ASSERT_EQ(r.status, 0) << r.err;
    Keep("late_battle.png");
    int numbers = 0;
    for (const auto& e : Dump("late_battle.json")) {
        const std::string path = e["path"];
        // Objects without a text have no such field, so it is read with a default; plain indexing
        // of a missing field in a constant value is not allowed. After this filter the text below
        // is known to exist.
        if (path.find("/Texts/DamageTexts") == std::string::npos || !e["active"] || e.value("text", "").empty())
            continue;
        ++numbers;
        SCOPED_TRACE(path + " " + e["text"].get<std::string>());
        const auto& rect = e["rect"];
        EXPECT_GE(rect[0].get<double>(), 0);
        // The rectangle holds left, top, width and height, so left plus width is the right edge.
        // The extra half unit allows for rounding: a number from 500 with width 40 ends at 540 and
        // passes.
        EXPECT_LE(rect[0].get<double>() + rect[2].get<double>(), 540.5);
        EXPECT_GE(rect[1].get<double>(), 0);
        EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), 520.5);
    }
    // Without this check the loop would pass with no numbers on screen at all, and the limit below
    // would be met by an empty battle.
    EXPECT_GT(numbers, 0);
    EXPECT_LE(numbers, 6);
}

TEST_F(WindowPictureTest, AWonDungeonRunShowsItsResult) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save" / "auto.json")
        << R"({"sLevel":{"wave":0,"level":20,"difficulty":0},"sQuestData":{"qNumber":6,"killCount":0,"daily":[]},)"
           R"("sPwData":{"pwItemsLvl":[6000,6000,2000,100,600,600,900,900]}})";
    Outcome r = StartWindow(Example("window_dungeon_result.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    Keep("dungeon_result.png");
    // An open panel lies under the backdrop, so finding the icon by this path already shows that
    // the result is up. The picture is only for a look; the test rests on the dump.
    const nlohmann::json icon = Entry(Dump("dungeon_result.json"), "Canvas/Backdrop/DungeonRewardPanel/RewardIcon");
    EXPECT_EQ(icon["sprite"], "gem");
    EXPECT_EQ(icon["active"], true);
}
#endif

} // namespace

// From here on the tests stand after the window block and outside the unnamed namespace. They
// still see the fixture, being in the same source file, and they run in builds without the window
// too.
TEST_F(ScriptRunTest, TheMineOpensFromTheBattleScreenAndABombIsSpent) {
    WriteVeteranSave(dir / "save"); // the mine opens at a later level
    Outcome r = Start(Example("mine_bomb.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Save()["sMineData"]["bomb"], 1);
    EXPECT_EQ(Save()["sMineData"]["axeUsed"], 3);
}

TEST_F(ScriptRunTest, ASkillWornFromTheGearTabFiresFromTheSkillBarByHand) {
    WriteEarlySaveTo(dir / "save"); // the hero still wins there, so the skill charges without a defeat's freeze
    Outcome r = Start(Example("skill_bar.txt") + " --grant gems=5000 --report");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto skill = Save()["sSummonData"][3]["info"][0];
    EXPECT_EQ(skill["isEqip"], true);
    EXPECT_EQ(skill["cellNumber"], 0);
    // Pressed once by hand; automatic use was off, so not before.
    EXPECT_NE(r.out.find("skills fired by class: BulletSkill 1\n"), std::string::npos) << r.out;
}

// Items saved in slots the level has not opened yet (skill slot 3 opens at level 30, pet slot
// 4 at 50) go back to storage: nothing fights from under a lock, now or after the restart.
TEST_F(ScriptRunTest, ItemsSavedInLockedSlotsStayInStorage) {
    std::filesystem::create_directories(dir / "save");
    std::ofstream(dir / "save" / "auto.json")
        << R"({"sLevel":{"wave":0,"level":3,"difficulty":0},"sSummonData":[{"info":[]},{"info":[]},)"
           R"({"info":[{"level":1,"count":0,"isEqip":true,"cellNumber":4}]},)"
           R"({"info":[{"level":2,"count":0,"isEqip":true,"cellNumber":3},)"
           R"({"level":1,"count":0,"isEqip":true,"cellNumber":0}]}]})";
    // Slot 3 must be both empty and locked. Slot 0, which is open, is the counterpart: its icon
    // has to stay, so putting away every skill would not pass.
    const std::string checks = "1 expect SkillBar/Skill3/Icon active false\n"
                               "1 expect SkillBar/Skill3/Lock active true\n"
                               "1 expect SkillBar/Skill0/Icon active true\n";
    // The save is written once, before the loop. The second run therefore starts from what the
    // first one stored and shows that the items stay in storage after a restart.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Outcome r = Script(checks, "--seconds 3");
        ASSERT_EQ(r.status, 0) << r.err;
        const auto kinds = Save()["sSummonData"];
        EXPECT_EQ(kinds[3]["info"][0]["isEqip"], false);
        EXPECT_EQ(kinds[3]["info"][0]["level"], 2) << "kept in storage";
        // The skill in the open slot keeps its place, so only items in locked slots are moved. The
        // pet below is checked in the save alone, with its level, as nothing may be lost on the
        // way to storage.
        EXPECT_EQ(kinds[3]["info"][1]["isEqip"], true);
        EXPECT_EQ(kinds[2]["info"][0]["isEqip"], false);
        EXPECT_EQ(kinds[2]["info"][0]["level"], 1);
    }
}
