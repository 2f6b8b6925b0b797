// Save and restore of a suspended mission: the six-against-six harness battle
// after 100 turns' worth of logs (six speech and six skill entries a turn, a
// buff and a bad state on every unit), its three groups written, read back
// and restored into the battle. The reference encodes, stores, reads and
// decodes a text of the same size in one piece, so the ratio is what the
// records and their escapes add to the store and the codec. Counters: the
// group texts' bytes before encoding.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "Android/host/HostJavaSide.h"
#include "BattleHarness.h"
#include "BenchTiming.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "battle/BattleUnitBadStateList.h"
#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"
#include "player/MissionLogInfo.h"
#include "player/SuspendManager.h"

namespace {

constexpr int kTurns = 100;
constexpr int kEntriesPerTurn = 6;

std::map<std::string, std::string>& memory() {
    static std::map<std::string, std::string> texts;
    return texts;
}

void setUpHost() {
    static const bool done = [] {
        char dir[] = "/tmp/tv2benchsuspendXXXXXX";
        if (!::mkdtemp(dir)) std::abort();
        auto& host = device::HostJavaSide::shared();
        host.resetState();
        host.setStorageDirectory(dir);
        host.install();
        Talvessa2JNI::startUp();
        // In memory: the timing is of the records and the codec, not the disk.
        SuspendManager::shared()->setStore(
            {[](const std::string& name, const std::string& text) { memory()[name] = text; },
             [](const std::string& name) { return memory()[name]; }});
        return true;
    }();
    (void)done;
}

// Japanese lines with the separators the texts escape.
void fillLogs() {
    MissionSerifLogInfoList* serifs = MissionSerifLogInfoList::shared();
    MissionSkillLogInfoList* skills = MissionSkillLogInfoList::shared();
    int entry = 0;
    for (int turn = 1; turn <= kTurns; ++turn) {
        for (int i = 0; i < kEntriesPerTurn; ++i) {
            auto* serif = new MissionSerifLogInfo();
            serif->setDispWave(turn / 10 + 1);
            serif->setDispTurn(turn);
            serif->setLogEntryNo(++entry);
            serif->setName("\xe5\x8b\x87\xe8\x80\x85" + std::to_string(i));
            serif->setMessage("\xe3\x81\x84\xe3\x81\x8f\xe3\x81\x9e\xe3\x80\x81\xe3\x81\xbf\xe3\x82\x93\xe3\x81\xaa: "
                              "turn " + std::to_string(turn) + ", 50% @front");
            serif->setThumPath("unit/face/unit_face_" + std::to_string(10000 + i) + ".png");
            serifs->addObject(serif);
            auto* skill = new MissionSkillLogInfo();
            skill->setDispWave(turn / 10 + 1);
            skill->setDispTurn(turn);
            skill->setMonsterID(200000 + i);
            skill->setMonsterIndex(i);
            skill->setSkillID(30000 + turn);
            skill->setLogEntryNo(entry);
            skills->addObject(skill);
        }
    }
}

void BM_SuspendSaveAndRestore(benchmark::State& state) {
    setUpHost();
    battleharness::HarnessWorld world(battleharness::sixOnSix(1));
    for (int i = 0; i < 6; ++i) {
        battleharness::applyHook(world, battleharness::StateHook{1, 1, i, false, 3, 2, "20"});
        battleharness::applyHook(world, battleharness::StateHook{1, 2, i, true, BattleUnitBadStateList::POISON, 3, "10:100"});
    }
    fillLogs();
    SuspendManager* suspend = SuspendManager::shared();
    const size_t bytes = SuspendManager::suspendStr(suspend->getMissionGroupList()).size() +
                         SuspendManager::suspendStr(suspend->getMissionReadyGroupList()).size() +
                         SuspendManager::suspendStr(suspend->getMissionMonsterList()).size();
    const std::string plainText(bytes, 'x');
    const std::string key = engine::Settings::shared().get(SuspendManager::kMissionReadyKeySetting);
    benchtiming::TurnTimes times;
    const bool ok = benchtiming::timeInTurns(
        state,
        [&] {
            if (!suspend->suspendMission()) return false;
            const bool restored =
                suspend->restartMissionReady() && suspend->restartMission() && suspend->restartMissionMonster();
            engine::AutoreleasePool::getInstance()->clear();
            return restored;
        },
        [&] {
            memory()["plain"] = CommonUtils::encodeCStringForBase64(plainText, key);
            std::string out;
            CommonUtils::decodeCStringForBase64(memory()["plain"], key, out);
            benchmark::DoNotOptimize(out);
        },
        times);
    if (!ok) state.SkipWithError("the suspended battle did not save or restore");
    if (MissionSerifLogInfoList::shared()->getCount() != kTurns * kEntriesPerTurn) state.SkipWithError("logs lost");
    state.counters["text_bytes"] = static_cast<double>(bytes);
    state.counters["ratio_to_plain"] = benchtiming::median(times.ratios);
    MissionSerifLogInfoList::shared()->removeAllObjects();
    MissionSkillLogInfoList::shared()->removeAllObjects();
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_SuspendSaveAndRestore)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
