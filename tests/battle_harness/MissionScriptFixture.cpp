// The writer of the harness mission's battle script: its readable source
// packed into an archive and found through the mission's tables, as the
// mission battle host finds a script.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BattleHarness.h"
#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "base/Settings.h"
#include "lib/cri/CriFileSystem.h"
#include "lib/cri/FileManager.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "mission/MissionScript.h"

namespace battleharness {

namespace {

constexpr char kArchive[] = "mission_script.cpk";
constexpr int kScenarioBase = 70000;

}  // namespace

std::string missionScriptSource() { return testSourceText("battle_harness/mission/mission_script.txt"); }

MissionScriptArchive::MissionScriptArchive(int missionID, const std::string& text) {
    if (!MissionMstList::shared()->getObjectWithMissionID(missionID)) {
        auto* mission = new MissionMst();
        mission->setMissionID(missionID);
        MissionMstList::shared()->addObject(mission);
    }
    auto* row = new ScenarioMst();
    row->setScenarioID(kScenarioBase + missionID);
    row->setEventType(CMissionScript::kScenarioType);
    row->setEventKey(std::to_string(missionID));
    row->setTiming(CMissionScript::kTiming);
    row->setScriptFileName(kMissionScriptFile);
    row->setOpenSwitchInfo("0");  // no switch marks it seen
    ScenarioMstList::shared()->addObject(kScenarioBase + missionID, row);

    std::error_code error;
    // A name of its own: test processes run side by side, and an address
    // repeats between them (the sanitizers' heap lays out alike).
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / ("tv2_mission_script_" + std::to_string(missionID) + "_XXXXXX"))
            .string();
    if (!::mkdtemp(pattern.data())) return;
    const std::filesystem::path dir = pattern;
    _dir = dir.string();
    cri::CpkWriter writer;
    writer.setScrambler([](uint8_t* data, size_t size, const std::string& base) {
        scrambleBuffer(data, static_cast<int64_t>(size), base);
    });
    writer.add(kMissionScriptFile, text);
    if (!writer.write((dir / kArchive).string())) return;
    _previousResourceDir = engine::Settings::shared().get("game.resource_dir");
    engine::Settings::shared().set("game.resource_dir", _dir);
    criFs_SetRootDirectory(_dir.c_str());
    FileManager::shared()->bindCpkAndWait(kArchive);
    _bound = true;
}

MissionScriptArchive::~MissionScriptArchive() {
    if (_bound) {
        FileManager::shared()->releaseLoader();
        criFs_SetRootDirectory(_previousResourceDir.c_str());
        engine::Settings::shared().set("game.resource_dir", _previousResourceDir);
    }
    std::error_code error;
    if (!_dir.empty()) std::filesystem::remove_all(_dir, error);
}

}  // namespace battleharness
