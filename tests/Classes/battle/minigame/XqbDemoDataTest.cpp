// The demo's data of the party-combo games: every animation the games play
// is in their packages (the guide texts long enough to pass their frame 9)
// and every control they read is in their layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SpriteStudio/ProjectData.h"
#include "ui/LayoutCacheList.h"

namespace {

// Gives the whole file as bytes. A missing file and an empty one both come back as an empty string
// with a failure noted, and the caller goes on with it.
std::string demoFile(const std::string& path) {
    // Without the variable the path starts from "tests" in the working directory, so the tests
    // then have to be run from the directory above it.
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    // Binary mode keeps the package bytes unchanged on platforms that translate line ends.
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << "missing " << path;
    return text.str();
}

// Reads the layout line by line through the real control parser, so a name counts only if its line
// makes a control.
std::vector<std::string> controlNames(const std::string& path) {
    std::vector<std::string> names;
    std::istringstream lines(demoFile(path));
    for (std::string line; std::getline(lines, line);) {
        // adoptRef() takes over the reference of the new control, which is released at the end of
        // each round; the name is copied into the list before that. Lines that give no control are
        // passed over.
        engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        if (control) names.push_back(control->name);
    }
    return names;
}

}  // namespace

// The first loop builds twelve names from three games and four steps. The rhythm game's animations
// go by "chain" here.
TEST(XqbDemoData, ThePackagesHoldEveryAnimationTheGamesPlay) {
    const std::string action = demoFile("xqb_action.ssbp");
    std::string error;
    auto project = ss::readProject(action.data(), action.size(), &error);
    ASSERT_TRUE(project) << error;
    for (const char* game : {"sword", "rush", "chain"})
        for (const char* step : {"guide", "guide_text", "middle_energy", "max_energy"}) {
            const std::string name = std::string("x_") + game + "_" + step + "/anime";
            const ss::Animation* anime = project->findAnimation(name);
            // Fatal, because the frame count is read through this pointer next. The later loops
            // only compare with null and can go on to report further missing names.
            ASSERT_NE(anime, nullptr) << name;
            // More than 10 frames means that frame 10 exists, so the text can play on past frame
            // 9.
            if (std::string(step) == "guide_text") EXPECT_GT(anime->frameCount, 10) << name;
        }
    for (const char* name : {"transformation_1/anime", "transformation_2/anime", "transformation_3/anime",
                             "fx_scroll/anime", "fx_particle/anime", "fx_ripple/anime", "x_rush_tapfx/anime",
                             "x_sword_gauge_energy/anime", "x_sword_border_glow/anime", "x_rush_gauge_energy/anime",
                             "x_rush_border_glow/anime", "x_chain_point/anime", "x_chain_energyline/anime",
                             "x_chain_energyball/anime", "x_chain_tapfx/anime", "x_chain_judge_1/anime",
                             "x_chain_judge_2/anime", "x_chain_judge_3/anime"})
        EXPECT_NE(project->findAnimation(name), nullptr) << name;
    // The judge words lie in a package of their own, one for each of the four grades from miss to
    // fantastic.
    const std::string words = demoFile("xqb_judge_words.ssbp");
    auto judge = ss::readProject(words.data(), words.size(), &error);
    ASSERT_TRUE(judge) << error;
    for (const char* name : {"miss/anime", "hit/anime", "great/anime", "fantastic/anime"})
        EXPECT_NE(judge->findAnimation(name), nullptr) << name;
}

// The first table lists fixed control names for each layout. The rhythm layout is checked apart,
// since its names repeat for each track.
TEST(XqbDemoData, TheLayoutsHoldEveryControlTheGamesRead) {
    struct Case {
        const char* file;
        std::vector<std::string> controls;
    } const cases[] = {
        {"XQBActionSword.csv", {"xqb_trigger_base", "sword_touch_rect", "arrow_left", "arrow_right"}},
        {"XQBActionRush.csv", {"xqb_trigger_base", "rush_touch_rect", "time_bar"}},
        {"XQBActionFlic.csv", {"decision_bar", "nots_bar_start", "nots_bar_end", "touch_began_pos", "start_telop"}},
    };
    for (const Case& c : cases) {
        // Parsed once per layout; a file that cannot be read gives an empty list, and then each of
        // its controls is reported as well.
        const std::vector<std::string> names = controlNames(std::string("layout/xqbaction/") + c.file);
        for (const std::string& control : c.controls)
            EXPECT_NE(std::find(names.begin(), names.end(), control), names.end()) << c.file << " " << control;
    }
    const std::vector<std::string> rhythm = controlNames("layout/xqbaction/XQBActionRhythm.csv");
    for (const char* prefix : {"notes_start_pos_", "notes_end_pos_", "notes_bar_", "xqb_origin_button_base_",
                               "chain_touch_rect_"})
        for (int track = 1; track <= 3; ++track) {
            const std::string name = prefix + std::to_string(track);
            EXPECT_NE(std::find(rhythm.begin(), rhythm.end(), name), rhythm.end()) << name;
        }
}
