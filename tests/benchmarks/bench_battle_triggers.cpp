// Battle trigger queries: a battle script of 300 trigger heads (HP blocks in
// per cent and in HP, AI flag blocks, death and turn blocks for six monster
// ids over three waves) asked the turn change's questions for six living
// monsters in one frame (the HP block, then the AI block, of each), against
// a plain reference timed in the same iterations: the same comparisons over
// the heads' numbers read once beforehand into an array.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "battle/MonsterUnit.h"
#include "script/BtlScript.h"

namespace {

constexpr int kHeads = 300;
constexpr int kMonsters = 6;
constexpr int kFirstMonster = 40001;
constexpr int kWave = 2;
constexpr int kMaxHp = 120000;

// Heads in rotation: an HP block in per cent, one in HP, an AI flag block,
// a death block and a turn block, for a wave of 1 to 3 and one of the six.
std::string scriptText() {
    std::string text = "*EVT_CHKTRG,#";
    for (int i = 0; i < kHeads; ++i) {
        const std::string at = std::to_string(1 + i % 3) + ":" + std::to_string(kFirstMonster + i % kMonsters);
        switch (i % 5) {
        case 0: text += "*EVT_ENEMY_HP,param=" + at + ":HP%$" + std::to_string(10 + i % 50) + ",#"; break;
        case 1: text += "*EVT_ENEMY_HP,param=" + at + ":" + std::to_string(1000 + i) + ",#"; break;
        case 2: text += "*EVT_AIFLAG,param=" + at + ":" + std::to_string(1 + i % 8) + ",#"; break;
        case 3: text += "*EVT_ENEMY_DEAD,param=" + at + ",#"; break;
        default: text += "*EVT_TURN,param=" + std::to_string(1 + i % 3) + ":" + std::to_string(i) + ":2,#"; break;
        }
        text += "*BTL_CMD,param=log:block,#*EVT_BLOCKEND,#";
    }
    return text;
}

// A head's numbers as the plain side keeps them.
struct PlainHead {
    int type, wave, monster, value;
};

void BM_BattleTriggerQueries(benchmark::State& state) {
    benchworld::World world;
    CBtlScript script;
    script.init(50);
    script.makeCmdList(scriptText());
    std::vector<engine::RefPtr<MonsterUnit>> monsters;
    for (int i = 0; i < kMonsters; ++i) {
        engine::RefPtr<MonsterUnit> monster = engine::adoptRef(new MonsterUnit());
        monster->setMonsterID(kFirstMonster + i);
        monster->setBaseHp(kMaxHp);
        monster->setHp(kMaxHp);
        monsters.push_back(monster);
    }
    std::vector<PlainHead> plainHeads;
    for (const auto& head : script.getTriggerList()) {
        const std::vector<std::string> p = CScript::getParams(head->text);
        plainHeads.push_back({head->type, scriptInt(CScript::paramAt(p, 0)), scriptInt(CScript::paramAt(p, 1)),
                              scriptInt(CScript::paramAt(p, 2))});
    }
    int answered = 0;
    const auto measured = [&] {
        for (const auto& monster : monsters) {
            answered += script.GetEnemyHpEvent(kWave, monster.get()) >= 0;
            answered += script.GetEnemyAIEvent(kWave, monster.get()) >= 0;
        }
        return answered == 0;
    };
    int plainAnswered = 0;
    const auto plain = [&] {
        for (const auto& monster : monsters) {
            const int id = monster->getMonsterID();
            const int hp = monster->getHp();
            for (const PlainHead& h : plainHeads)
                if (h.type == SCMD_EVT_ENEMY_HP && h.wave == kWave && h.monster == id && hp < h.value) ++plainAnswered;
            for (const PlainHead& h : plainHeads)
                if (h.type == SCMD_EVT_AIFLAG && h.wave == kWave && h.monster == id && monster->getAIFlg(h.value - 1))
                    ++plainAnswered;
        }
        benchmark::DoNotOptimize(plainAnswered);
    };
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, plain, times)) {
        state.SkipWithError("a query answered: the frame would run a block");
        return;
    }
    state.counters["heads"] = static_cast<double>(script.getTriggerList().size());
    benchtiming::reportPerFrame(state, times, static_cast<double>(times.ratios.size()));
}

}  // namespace

BENCHMARK(BM_BattleTriggerQueries)->UseManualTime()->Unit(benchmark::kMicrosecond);
