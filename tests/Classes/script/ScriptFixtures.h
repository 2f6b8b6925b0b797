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
        {"image/ui/script/script.png", tv2test::solidPNG(24, 8, engine::Color4B(0, 0, 255, 255)), "", ""},
        // Opened only when a layout's names went unchecked.
        {"../outside/box.png", box, "", ""},
        {"/edge/box_cgg.csv", sheet, "", ""},
        {"edge/../../climb_cgs.csv", wait, "", ""},
    };
    entries.insert(entries.end(), files.begin(), files.end());
    return entries;
}

inline std::vector<std::string> allTables() { return {std::begin(kLayoutTables), std::end(kLayoutTables)}; }

}  // namespace scripttest
