// The preview screens' side of a unit's skill: the queued commands' effects
// played without their processes, so a shown skill looks as in battle but
// touches nobody's numbers.
#include "battle/BattleCommandSkill.h"
#include "battle/BattleUnit.h"
#include "battle/view/BattleUtils.h"
#include "rules/GameUtils.h"

namespace {

constexpr int kProcessRandomTargets = 14;
constexpr int kTargetSeedMax = 1000000;

}  // namespace

void BattleUnit::playBattleEffect(BattleUnit* attacker, BattleUnit* target, const std::string& effectFrames,
                                  int hitFrame, int /*wait*/, int layerOffset) {
    ++_battleEffectPlays;
    _battleEffectLayerOffsets.push_back(layerOffset);
    if (isBattleEffectShown()) BattleUtils::playBattleEffect(attacker, target, effectFrames, hitFrame, layerOffset);
}

void BattleUnit::procSkillEffect(int layerOffset) {
    if (!_xqbSkillFlg) return;
    for (size_t c = 0; c < _commandSkillList.size();) {
        engine::RefPtr<BattleCommandSkill> command(_commandSkillList.at(c));
        if (command->getStartFrame() >= 1) {
            command->decStartFrame(1);
            ++c;
            continue;
        }
        const bool random = command->getProcessID() == kProcessRandomTargets;
        bool keep = false;
        for (int j = 0; j < command->getTargetCnt(); ++j) {
            if (random) {
                decRandomTargetWait(j);
                const int wait = getRandomTargetWait(j);
                if (wait < 0) continue;
                if (wait > 0) {
                    keep = true;
                    continue;
                }
                GameUtils::initBattleRandom(GameUtils::getBattleRandom(1, kTargetSeedMax));
            }
            BattleUnit* target = command->getTarget(j);
            if (!target) continue;
            playBattleEffect(this, target, command->getEffectFrame(), 0, 0, layerOffset);
        }
        if (keep) {
            ++c;
            continue;
        }
        // The list held the last reference; the next command takes this index.
        _commandSkillList.erase(c);
    }
}
