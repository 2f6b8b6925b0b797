// The demo's data of the defence road: each mission's battle script starts
// its game at the imp's first action with the game's parameters and an end
// text that asks for the next event, the imp's AI asks for that event, and
// every effect the three games play is a sprite animation of a package in
// the effect archive, with the gauge pictures and the count font beside it.
#include <gtest/gtest.h>
#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "SpriteStudio/ProjectData.h"
#include "battle/minigame/BattledefActionBaseScene.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "battle/minigame/BattledefActionPowerScene.h"
#include "battle/minigame/BattledefActionSnakeScene.h"
#include "mission/MissionScript.h"
#include "script/BtlScript.h"

namespace {

// The demo directory is looked up beside the tests directory, which comes from the environment or,
// without it, is "tests" under the working directory. A missing file and an empty one both fail
// the expectation and return "", and the test runs on. Binary mode keeps the bytes as they are on
// disk.
std::string demoText(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << "missing demo/" << path;
    return text.str();
}

// The rows of a master source (one JSON object a line, # comments).
std::vector<picojson::value> rowsOf(const std::string& path) {
    std::vector<picojson::value> rows;
    std::istringstream lines(demoText(path));
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments are not JSON and would fail the parse below.
        if (line.empty() || line[0] == '#') continue;
        picojson::value row;
        // picojson returns its error text, so "" means success. A bad line is reported with its
        // path and content, and the remaining lines are still read.
        EXPECT_EQ(picojson::parse(row, line), "") << path << ": " << line;
        rows.push_back(row);
    }
    return rows;
}

// Gives a value as text whether the source holds a number or a string, so callers compare with
// std::to_string(). A missing key reads as "". The row must be a JSON object.
std::string field(const picojson::value& row, const char* key) {
    return row.contains(key) ? row.get(key).to_str() : std::string();
}

// The line of the script text that holds word, "" for none.
std::string lineWith(const std::string& text, const std::string& word) {
    std::istringstream lines(text);
    // The first match wins; later lines with the same word are not looked at.
    for (std::string line; std::getline(lines, line);)
        if (line.find(word) != std::string::npos) return line;
    return std::string();
}

// The script engine schedules its steps on the engine's scheduler.
class DefenceMissionData : public tv2test::GameTestFixture {};

}  // namespace

// Follows one chain for each mission: the scenario row names the script, the script holds the
// defence command and both events, and the mission's start reply gives the imp an AI that asks for
// the first of them. A break at any link would keep the game from starting or its score from being
// read.
TEST_F(DefenceMissionData, EachMissionsScriptStartsItsGameAndReadsItsScore) {
    const struct {
        int mission;
        const char* kind;
        const char* params;
        int threshold;
    } cases[] = {{9011, "CARD", "0", 100}, {9012, "SNAKE", "3", 100}, {9013, "POWER", "50", 90}};
    const std::vector<picojson::value> scenarios = rowsOf("resource/mst/scenario_mst.src.jsonl");
    for (const auto& c : cases) {
        const std::string name = "battle_script_" + std::to_string(c.mission) + ".txt";
        // The mission's scenario at the battle names the script.
        int named = 0;
        // Counts the rows of this mission at the battle's type and timing that name the script.
        // Exactly one is wanted, so a missing row fails and so does a doubled one.
        for (const picojson::value& row : scenarios)
            if (field(row, "DUksG72f") == std::to_string(c.mission) &&
                field(row, "aSJp1i9m") == std::to_string(CMissionScript::kScenarioType) &&
                field(row, "yHV1b5Ih") == std::to_string(CMissionScript::kTiming))
                named += field(row, "diGe6u21") == name ? 1 : 0;
        EXPECT_EQ(named, 1) << name;
        // A manifest line is the packed name, a tab and the source path. Searching for the whole
        // pair also checks that the file is packed under its own name.
        EXPECT_NE(demoText("base/story.manifest").find(name + "\tsrc/" + name), std::string::npos) << name;

        const std::string text = demoText("base/src/" + name);
        CBtlScript script;
        script.init(50);
        script.makeCmdList(text);
        // A result of zero or more is taken as an event that was found. Event 7 is the one the
        // imp's AI asks for below, and event 8 is the one the end text names, so these numbers
        // have to change together.
        EXPECT_GE(script.GetBtlRegularlyEvent(7), 0) << name << ": the imp's event";
        EXPECT_GE(script.GetBtlRegularlyEvent(8), 0) << name << ": the end text's event";
        const std::vector<std::string> p = CScript::getParams(lineWith(text, "BTL_SETDEFENSE"));
        // Stops here when the command line is missing or has another number of parameters, because
        // the three are indexed next.
        ASSERT_EQ(p.size(), 3u) << name;
        EXPECT_EQ(p[0], c.kind) << name;
        EXPECT_EQ(p[1], c.params) << name;
        // The third parameter holds the end conditions. One entry is expected, with the case's
        // threshold, such as 90 for mission 9013, and with event 8, whose presence in the script
        // was checked above.
        const std::vector<CMissionScript::DefenceEnd> ends = CMissionScript::readDefenceEnds(p[2]);
        ASSERT_EQ(ends.size(), 1u) << name;
        EXPECT_EQ(ends[0].threshold, c.threshold) << name;
        EXPECT_EQ(ends[0].regularlyID, 8) << name;

        // The imp of the mission's own start asks for event 7 at its first action.
        picojson::value start;
        const std::string reply = "replies/mission-" + std::to_string(c.mission) + "/mission_start.src.json";
        ASSERT_EQ(picojson::parse(start, demoText(reply)), "") << reply;
        const picojson::value& body = start.get("body");
        std::string impAi;
        // Two steps: the imp's row, found by its id 8201, gives the AI id, and the loop after it
        // looks for a row of that AI whose script action and condition text ask for event 7 at the
        // first act.
        for (const picojson::value& m : body.get("U0v5IeJo").get<picojson::array>())
            if (field(m, "o49dYfpH") == "8201") impAi = field(m, "i74vGUFa");
        bool asks = false;
        for (const picojson::value& row : body.get("89ausgc4").get<picojson::array>())
            asks = asks || (field(row, "4eEVw5hL") == impAi && field(row, "yu18xScw") == "1" &&
                             field(row, "Hhgi79M1") == "script" && field(row, "9ijS8DbX") == "1:x:act:1,1:x:event:7");
        EXPECT_TRUE(asks) << reply << ": the imp's AI " << impAi;
        int waves = 0;
        // The reply has to hold one row of this mission, no more and no fewer.
        for (const picojson::value& row : body.get("pj41dy9g").get<picojson::array>())
            waves += field(row, "j28VNcUW") == std::to_string(c.mission) ? 1 : 0;
        EXPECT_EQ(waves, 1) << reply;
    }
}

// Takes each effect id through the whole chain: its master row, the package and animation named
// there, the package's place in the manifest, the parsed project, the images of its cell maps and
// finally the animation itself.
TEST_F(DefenceMissionData, EveryEffectTheGamesPlayIsAnAnimationOfAPackedPackage) {
    using Base = BattledefActionBaseScene;
    using Card = BattledefActionCardScene;
    using Power = BattledefActionPowerScene;
    using Snake = BattledefActionSnakeScene;
    // Effect, and whether it plays once (its length then matters: a guide
    // holds the game until it ends, a touch's mark must not outlast a second).
    const struct {
        int id;
        bool once;
    } effects[] = {
        {Base::EFFECT_START, true},        {Base::EFFECT_FINISH, true},      {Base::EFFECT_PERFECT, true},
        {Card::EFFECT_GUIDE, true},        {Card::EFFECT_BACKGROUND, false}, {Card::EFFECT_BACK, false},
        {Card::EFFECT_HIT, false},         {Card::EFFECT_MISS, false},       {Card::EFFECT_FRAME, false},
        {Card::EFFECT_TOUCH, true},        {Power::EFFECT_GUIDE, true},      {Power::EFFECT_BACKGROUND, false},
        {Power::EFFECT_UPPER, false},      {Power::EFFECT_LOWER, false},     {Power::EFFECT_LEFT, false},
        {Power::EFFECT_RIGHT, false},      {Power::EFFECT_INDICATOR, false}, {Power::EFFECT_PROMPT, false},
        {Power::EFFECT_TAP, true},         {Snake::EFFECT_GUIDE, true},      {Snake::EFFECT_BACKGROUND, false},
        {Snake::EFFECT_SNAKE, false},      {Snake::EFFECT_SLASH, true},      {Snake::EFFECT_CUT, true},
    };
    const std::vector<picojson::value> rows = rowsOf("resource/mst/effect_mst.src.jsonl");
    const std::string manifest = demoText("base/effectfiles.manifest");
    for (const auto& e : effects) {
        const picojson::value* row = nullptr;
        // The pointer refers into rows, which stays unchanged for the rest of the test. With
        // several rows of one id the last is used.
        for (const picojson::value& r : rows)
            if (field(r, "1TED5ZSi") == std::to_string(e.id)) row = &r;
        ASSERT_NE(row, nullptr) << "effect " << e.id;
        EXPECT_EQ(field(*row, "jeR2rN3V"), "3") << "effect " << e.id << " is a sprite animation";
        const std::string file = field(*row, "Heg8ZDQ7");
        // The file field reads "package,animation". The first comma divides it, so a package name
        // cannot contain one.
        const size_t comma = file.find(',');
        ASSERT_NE(comma, std::string::npos) << file;
        const std::string package = file.substr(0, comma), anime = file.substr(comma + 1);
        EXPECT_NE(manifest.find(package + "\tsrc/" + package), std::string::npos) << package << " is not packed";
        const std::string text = demoText("base/src/" + package);
        std::string why;
        const auto project = ss::readProject(text.data(), text.size(), &why);
        // The reason filled in by the reader is printed on failure, and the assertion has to come
        // before the project is used.
        ASSERT_TRUE(project) << package << ": " << why;
        // The project refers to its images by name only, so they have to be packed beside it as
        // well.
        for (const ss::CellMap& map : project->cellMaps)
            EXPECT_NE(manifest.find(map.image + "\tsrc/" + map.image), std::string::npos) << package << ": " << map.image;
        const ss::Animation* found = project->findAnimation(anime);
        ASSERT_NE(found, nullptr) << "effect " << e.id << ": " << file;
        if (e.once) {
            // An effect played once needs a real length: more than one frame, and at most as many
            // frames as it plays in a second. At 30 frames a second that allows 2 to 30.
            EXPECT_GT(found->frameCount, 1) << file;
            EXPECT_LE(found->frameCount, found->fps) << file << " plays longer than a second";
        }
    }
}

TEST_F(DefenceMissionData, TheGaugePicturesAndTheCountFontArePacked) {
    const std::string sheet = demoText("base/src/battle2.plist");
    // The search includes the key tags, so a longer frame name that merely contains this one does
    // not count.
    for (const char* frame : {"battle_timegauge1.png", "battle_timegauge2.png", "battle_compete_gauge.png"})
        EXPECT_NE(sheet.find(std::string("<key>") + frame + "</key>"), std::string::npos) << frame;
    const std::string manifest = demoText("base/common.manifest");
    for (const char* file : {"battle2.plist", "battle2.png", "font/num64_font.fnt", "font/num64_font.png"})
        EXPECT_NE(manifest.find(std::string(file) + "\tsrc/" + file), std::string::npos) << file;
    // The count shows "3", "2" and "1".
    const std::string font = demoText("base/src/font/num64_font.fnt");
    // The font file lists characters by code: '1' is 49, so the text sought is "char id=49 ". The
    // closing space keeps 49 from matching a longer code such as 490.
    for (char digit : {'1', '2', '3'})
        EXPECT_NE(font.find("char id=" + std::to_string(int(digit)) + " "), std::string::npos) << digit;
}
