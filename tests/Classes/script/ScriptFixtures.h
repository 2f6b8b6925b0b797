#pragma once
// The script suite's archive: the layout tables of tests/fixtures/script, the
// frame-sprite fixtures of tests/fixtures/anime/src under edge/, drawn pages,
// the script sprite sheet, and copies of fixture files under names that climb
// out of the archive or are absolute (what a downloaded layout may name).
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "ImageFixtures.h"
#include "lib/cri/FileManager.h"

namespace scripttest {

inline const char* const kLayoutTables[] = {"lot_navinat_tv2.csv", "lot_edgeanme.csv", "lot_window.csv",
                                            "lot_paramtbl.csv"};

// A fixture file's bytes: tests/fixtures/<dir>/<name>.
inline std::string fixture(const std::string& dir, const std::string& name) {
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(tests ? tests : "tests") + "/fixtures/" + dir + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window pictures: red frame pieces (script corners 20 wide, edges 20
// thick, an 8 x 8 white base; system window corners 16), half-transparent
// green tails 40 x 20, and a 128 x 128 balloon.
inline std::vector<critest::Entry> windowPictures() {
    const engine::Color4B red(255, 0, 0, 255), white(255, 255, 255, 255), tail(0, 255, 0, 128);
    struct Piece {
        const char* name;
        int width, height;
    };
    const Piece script[] = {{"script_comer_lt.png", 20, 20}, {"script_line_top.png", 8, 20},
                            {"script_comer_rt.png", 20, 20}, {"script_line_left.png", 20, 8},
                            {"script_base.png", 8, 8},       {"script_line_right.png", 20, 8},
                            {"script_comer_lb.png", 20, 20}, {"script_line_bottom.png", 8, 20},
                            {"script_comer_rb.png", 20, 20}};
    const Piece system[] = {{"sys_window_lt.png", 16, 16}, {"sys_window_top.png", 8, 16},
                            {"sys_window_rt.png", 16, 16}, {"sys_window_ll.png", 16, 8},
                            {"sys_window_base.png", 8, 8}, {"sys_window_lr.png", 16, 8},
                            {"sys_window_lb.png", 16, 16}, {"sys_window_bottom.png", 8, 16},
                            {"sys_window_rb.png", 16, 16}};
    std::vector<critest::Entry> entries;
    for (const Piece& piece : script)
        entries.push_back({std::string("image/ui/script/window/") + piece.name,
                           tv2test::solidPNG(piece.width, piece.height, std::string(piece.name) == "script_base.png" ? white : red), "", ""});
    for (const Piece& piece : system)
        entries.push_back({std::string("image/ui/window/") + piece.name, tv2test::solidPNG(piece.width, piece.height, red), "", ""});
    for (const char* name : {"script_word_1.png", "script_word_2.png", "script_word_s.png"})
        entries.push_back({std::string("image/ui/script/window/") + name, tv2test::solidPNG(40, 20, tail), "", ""});
    entries.push_back({"image/ui/script/balloon.png", tv2test::solidPNG(128, 128, white), "", ""});
    return entries;
}

// The archive's entries with the given layout tables only.
inline std::vector<critest::Entry> archiveEntries(const std::vector<std::string>& tables) {
    std::vector<critest::Entry> entries;
    for (const std::string& table : tables) entries.push_back({table, fixture("script", table), "", ""});
    const std::string box = tv2test::solidPNG(16, 8, engine::Color4B(255, 0, 0, 255));
    const std::string sheet = fixture("anime/src", "box_cgg.csv");
    const std::string wait = fixture("anime/src", "box_wait_cgs.csv");
    const std::vector<critest::Entry> files = {
        {"edge/box.png", box, "", ""},
        {"edge/box_cgg.csv", sheet, "", ""},
        {"edge/box_wait_cgs.csv", wait, "", ""},
        {"edge/box_open_cgs.csv", fixture("anime/src", "box_open_cgs.csv"), "", ""},
        {"image/ui/script/script.plist", fixture("script", "script_sheet.plist"), "", ""},
        {"image/ui/script/script.png", tv2test::solidPNG(104, 40, engine::Color4B(0, 0, 255, 255)), "", ""},
        // Opened only when a layout's names went unchecked.
        {"../outside/box.png", box, "", ""},
        {"/edge/box_cgg.csv", sheet, "", ""},
        {"edge/../../climb_cgs.csv", wait, "", ""},
    };
    entries.insert(entries.end(), files.begin(), files.end());
    for (const critest::Entry& picture : windowPictures()) entries.push_back(picture);
    return entries;
}

inline std::vector<std::string> allTables() { return {std::begin(kLayoutTables), std::end(kLayoutTables)}; }

// The world opened with the whole script archive packed and bound.
inline void openScriptArchive(critest::CriWorld& world) {
    ASSERT_NO_FATAL_FAILURE(world.open());
    ASSERT_NO_FATAL_FAILURE(world.pack("script.cpk", archiveEntries(allTables())));
    FileManager::shared()->bindCpkAndWait("script.cpk");
}

}  // namespace scripttest
