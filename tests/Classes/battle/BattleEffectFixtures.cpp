/*
 * Turns two blank-separated text tables into what a battle effect test needs: archive entries of
 * sprite-animation projects, and effect and effect group records in the shared master lists. The
 * readers go through sourceRows, which opens its table anew at each call, so nothing is kept
 * between calls. openPackages packs the entries, serves one white texture for every picture and
 * binds the archive; TearDown takes the loader away and drops the texture before the base class
 * tears down.
 */
#include "BattleEffectFixtures.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "RenderTestFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "common/TextLists.h"
#include "master/EffectMst.h"

namespace battletest {

namespace {

// The source's lines split at blanks, comments and empty lines left out.
std::vector<std::vector<std::string>> sourceRows(const std::string& name) {
    // Without the variable the path is relative to the working directory. A table that cannot be
    // opened yields no rows, so the callers return empty results or install nothing instead of
    // failing.
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(tests ? tests : "tests") + "/fixtures/battle/src/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : text_lists::readLines(text.str(), text_lists::LineRule::Text)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string f; fields >> f;) row.push_back(f);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<critest::Entry> effectPackageEntries() {
    std::vector<critest::Entry> entries;
    for (const std::vector<std::string>& row : sourceRows("effect_packages.txt")) {
        if (row.size() < 3) continue;
        ssbptest::Project p;
        p.cellMap("map", "fx.png").cell("map", "c", 0, 0, 8, 8);
        const int frames = std::atoi(row[1].c_str());
        // Columns from the third on name animations: a row "pack 20 idle hit" gives one project
        // with two animations of 20 frames each.
        for (size_t i = 2; i < row.size(); ++i) p.anime(row[i], 30, frames).part("body").key(0, "cell", 0, "map/c");
        entries.push_back({row[0], ssbptest::write(p), "", ""});
    }
    return entries;
}

int effectPackageFrames(const std::string& package) {
    for (const std::vector<std::string>& row : sourceRows("effect_packages.txt"))
        if (row.size() >= 2 && row[0] == package) return std::atoi(row[1].c_str());
    return 0;
}

void installEffectGroups() {
    for (const std::vector<std::string>& row : sourceRows("effect_groups.txt")) {
        if (row.size() < 4) continue;
        const int group = std::atoi(row[0].c_str());
        const int effect = std::atoi(row[1].c_str());
        auto* e = new EffectMst();
        e->setEffectID(effect);
        e->setEffectType(3);
        e->setEffectFile(row[2] + "," + row[3]);
        e->setScale(100);
        EffectMstList::shared()->addObject(effect, e);
        auto* g = new EffectGroupMst();
        g->setEffectGroupID(group);
        // The row "7 501 pack anim" gives "0:501:100:3:5:5:0:0". The text of the column goes in
        // here while its atoi value keys the effect above, so the column must be a plain number
        // for the two to meet.
        g->setEffectInfo("0:" + row[1] + ":100:3:5:5:0:0");
        EffectGroupMstList::shared()->addObject(group, g);
    }
}

std::string effectGroupAnimation(int group) {
    for (const std::vector<std::string>& row : sourceRows("effect_groups.txt"))
        if (row.size() >= 4 && std::atoi(row[0].c_str()) == group) return row[3];
    return "";
}

void EffectPackagesFixture::openPackages(const std::string& archive, std::vector<critest::Entry> extra) {
    openLayers();
    _image = tv2test::RenderTestFixture::solidTexture(8, 8, tv2test::colors::kWhite);
    _image->retain();
    ss::ResourceManager::setImageLoader([this](const std::string&) { return _image; });
    std::vector<critest::Entry> entries = effectPackageEntries();
    entries.insert(entries.end(), extra.begin(), extra.end());
    ASSERT_NO_FATAL_FAILURE(world.pack(archive, entries));
    FileManager::shared()->bindCpkAndWait(archive);
}

void EffectPackagesFixture::TearDown() {
    if (!IsSkipped()) {
        tv2test::GameWorld::reset();
        // The loader captured this fixture, so it is cleared before the fixture and its texture
        // go.
        ss::ResourceManager::setImageLoader(nullptr);
        if (_image) _image->release();
        _image = nullptr;
    }
    controlstest::ControlsFixture::TearDown();
}

}  // namespace battletest
