/*
 * Answers the end requests' questions about a battle through one reader function, so that the
 * request code needs no knowledge of the battle classes. registerBattleRecordSource hands over
 * that reader with two clearing callbacks, and must run before a request can get values from here.
 * Each read goes to the shared log, reward, score or state object at the moment it is asked, so
 * nothing is copied or kept in between. The result is text in every case, with plain counts turned
 * into decimal.
 */
#include "battle/BattleRecordSource.h"

#include <string>

#include "battle/BattleLog.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "protocol/request/MissionRequests.h"

namespace {

std::string readValue(BattleRecordValue value) {
    using V = BattleRecordValue;
    const BattleLog* log = BattleLog::shared();
    // Turns the integer counters into decimal text, so a count of 12 is answered as "12"; the
    // other cases return text their source has already built.
    auto n = [](int v) { return std::to_string(v); };
    switch (value) {
        case V::UseItemCsv: return BattleUseItemLogList::shared()->getCsv();
        case V::SendZod: return BattleRewardList::shared()->getSendZod();
        case V::ItemCsv: return BattleRewardList::shared()->getItemCsv();
        case V::OpenTreasureBoxCsv: return log->getOpenTreasureBoxDataCsv();
        case V::BattleCrystalNum: return n(log->getBattleCrystalNum());
        case V::MaxTurnBattleCrystalNum: return n(log->getMaxTurnBattleCrystalNum());
        case V::HeartCrystalNum: return n(log->getHeartCrystalNum());
        case V::MaxTurnHeartCrystalNum: return n(log->getMaxTurnHeartCrystalNum());
        // The two "send" totals come from the log as finished text, while SumDamage and
        // MaxTurnDamage below are integers converted here. The pairs are separate values to the
        // requests and should not be merged.
        case V::SendSumDamage: return log->sendSumDamage();
        case V::SendMaxTurnDamage: return log->sendMaxTurnDamage();
        case V::SumDamage: return n(log->getSumDamage());
        case V::MaxTurnDamage: return n(log->getMaxTurnDamage());
        case V::TurnMaxUnitDamageCsv: return log->getTurnMaxUnitDamageCsv();
        case V::IncDamageCsv: return log->getIncDamageDataCsv();
        case V::SumHeal: return n(log->getSumHeal());
        case V::SparkCnt: return n(log->getSparkCnt());
        case V::MaxTurnSparkCnt: return n(log->getMaxTurnSparkCnt());
        case V::SparkDataCsv: return log->getSparkDataCsv();
        case V::MaxTurnCriticalCnt: return n(log->getMaxTurnCriticalCnt());
        case V::CriticalCnt: return n(log->getCriticalCnt());
        case V::UseSkillCntCsv: return log->getUseSkillCntDataCsv();
        case V::GuardCntCsv: return log->getGuardCntDataCsv();
        case V::MimicCnt: return n(log->getMimicCnt());
        case V::OverKillAttackCnt: return n(log->getOverKillAttackCnt());
        case V::MaxTurnOverKill: return n(log->getMaxTurnOverKill());
        case V::KoMonsterCsv: return log->getKoMonsterDataCsv();
        case V::EscapeCnt: return n(log->getEscapeCnt());
        case V::ClearTurnInfo: return log->getClearTurnInfo();
        case V::WeakElemDamage: return n(log->getWeakElemDamage());
        case V::StrongElemDamage: return n(log->getStrongElemDamage());
        case V::MultiKillCnt: return n(log->getMultiKillCnt());
        case V::BadStateCntCsv: return log->getBadStateCntDataCsv();
        case V::DeadCsv: return log->getDeadDataCsv();
        case V::MissionBookInfo: return BattleState::shared()->getSendMissionBookInfo();
        case V::ScoreNote: return BattleScoreInfoList::shared()->getNote();
        case V::ArenaUnitStatus: return ArenaBattleLog::shared()->getUnitStatus();
        case V::ArenaWeakElemKillCnt: return n(ArenaBattleLog::shared()->getWeakElemKillCnt());
        case V::SuspendArenaStr: return BattleState::shared()->getSuspendArenaStr();
    }
    // Reached only by a value that no case lists. The switch has no default, which lets a compiler
    // warn when an enumerator is added without a case.
    return std::string();
}

}  // namespace

void registerBattleRecordSource() {
    // The entries are matched by position: the reader, then the clearing of the mission book info,
    // then the clearing of the score list. The two clearing callbacks have the same form, so
    // swapping them would still build.
    setBattleRecordSource({
        &readValue,
        [] { BattleState::shared()->missionBookInfoClear(); },
        [] { BattleScoreInfoList::shared()->removeAllObjects(); },
    });
}
