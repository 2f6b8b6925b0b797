// The drop and box figures' stand-in files, from their readable sources.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BattleHarness.h"
#include "battle/BattleItemList.h"
#include "common/TextLists.h"

namespace battleharness {

namespace {

// One reader for sheets and sequences alike, so both reach the item list split by the same line
// rule. A file that can't be opened comes through testSourceText as empty text, not as an error.
std::vector<std::string> sourceLines(const std::string& name) {
    return text_lists::readLines(testSourceText("fixtures/battle/src/" + name), text_lists::LineRule::Text);
}

}  // namespace

std::string testSourceText(const std::string& relative) {
    // A set variable wins over the directory compiled in. Set but empty still counts as set, so
    // the path then starts at "/".
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(tests ? tests : TV2_HARNESS_TESTS_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void cacheDropFigures() {
    static const char* const sheets[] = {"edge/drop_battle_crystal_cgg.csv", "edge/drop_heart_crystal_cgg.csv",
                                         "edge/drop_zod_cgg.csv", "edge/treasure_box_cgg.csv"};
    static const char* const sequences[] = {"edge/drop_battle_crystal_cgs.csv", "edge/drop_heart_crystal_cgs.csv",
                                            "edge/drop_zod_cgs.csv", "edge/treasure_box_wait_cgs.csv",
                                            "edge/treasure_box_open_cgs.csv", "edge/treasure_box_vibe_cgs.csv"};
    BattleItemList* list = BattleItemList::shared();
    // The cache key keeps the "edge/" prefix, the same string that locates the file below the
    // fixture directory.
    for (const char* name : sheets) list->cacheCgg(name, sourceLines(name));
    for (const char* name : sequences) list->cacheCgs(name, sourceLines(name));
}

}  // namespace battleharness
