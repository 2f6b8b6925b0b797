// The area, area mask, gimmick, mission and mission deck tables: the input
// is plain record lines, encoded with each table's key and loaded as each
// of the ten files, then every look-up over what was read: the area tree's
// walks (whose parent links may loop), the offered lists and the dungeon
// search, the missions' lists and departure checks, the deck limit icons,
// the decks of each mission by party.
#include "MasterFuzz.h"
#include "base/AutoreleasePool.h"
#include "master/AreaMst.h"
#include "master/GimmickMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"

namespace {

void walkAreas() {
    const AreaMstList* areas = AreaMstList::shared();
    for (const auto& entry : *areas) {
        const AreaMst* area = entry.second;
        const int id = area->getAreaID();
        areas->getRootArea(id);
        areas->GetWorldIDByAreaID(id);
        areas->GetDungeonAreaMst(id);
        areas->GetBGMIDOfWorld(id);
        areas->IsLastMainStoryDungeonQuest(area);
        engine::RefVector<AreaMst> list;
        areas->MakeActiveAreaMstListOfTypeMissionList(list, id);
        areas->MakeActiveAreaMstListOfAreaSelect(list, id);
        areas->MakeActiveAreaMstListOfWorld(list, area->getParentAreaID());
        std::string name;
        area->MakeWindowTitleImageNameOfStoryQuestCondition(name);
        area->MakeDimentionTopBGSSPackName(name);
        AreaMaskMstList::shared()->getListAtAreaID(id);
    }
    areas->isExistQuelhun();
}

void walkMissions() {
    const MissionMstList* missions = MissionMstList::shared();
    const MissionDeckMstList* decks = MissionDeckMstList::shared();
    for (int i = -1; i <= missions->getCount(); ++i) {
        const MissionMst* mission = missions->getObject(i);
        if (!mission) continue;
        const int id = mission->getMissionID();
        MissionMst::LackCostInfo lack;
        mission->CheckCostToDepartQuest(lack);
        mission->IsExistChallengeCompReward();
        missions->IsLastMainStoryMissionOfDungeon(mission);
        engine::RefVector<MissionMst> list = missions->getMissionListWithAreaIDAll(mission->getAreaID());
        missions->SortDispOrder(list, false);
        MissionChallengeMstList::shared()->getObjectList(id);
        if (const MissionTermsMst* terms = MissionTermsMstList::shared()->getObject(id)) {
            std::vector<std::string> icons;
            terms->MakeTextureNameListOfDeckLimit(icons);
            terms->getBattleTypeParam(terms->getDeckID());
        }
        MissionDeckPartyMap parties;
        decks->MakeMissionDeckMstMapKeyPartyIndexByMissionID(parties, id);
        for (const auto& party : parties) {
            int index = 0;
            decks->IsAddConditionFriendFrame(party.second, index);
            decks->IsGuestEntryMission(party.second);
        }
        engine::RefVector<MissionDeckTermsMst> rows;
        MissionDeckTermsMstList::shared()->MakeListDataKeyDeckNoByMissionID(rows, id);
        MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(id);
    }
    for (const MissionDeckMst* frame : *decks) {
        decks->getObject(frame->getDeckID(), std::to_string(frame->getUnitID()), frame->getPositionNo());
        frame->getSqbSkillID();
    }
    for (const GimmickMst* gimmick : *GimmickMstList::shared())
        GimmickMstList::shared()->getObjectAtIndex(gimmick->getGimmickID());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tv2fuzz::setUpGameOnce();
    if (size > 4096) return 0;  // every line is encoded ten times: keep runs fast
    const std::string plain = tv2fuzz::text(data, size);

    MstDataLoader* tables[] = {AreaMstList::shared(),          AreaMaskMstList::shared(),
                               GimmickMstList::shared(),       MissionMstList::shared(),
                               MissionChallengeMstList::shared(), MissionTermsMstList::shared(),
                               MissionEntryTermsMstList::shared(), MissionDeckMstList::shared(),
                               MissionScriptMstList::shared(),  MissionDeckTermsMstList::shared()};
    for (MstDataLoader* table : tables) tv2fuzz::loadPlainLines(table, plain);
    walkAreas();
    walkMissions();

    for (MstDataLoader* table : tables) table->loadMst();  // a second load replaces the first
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
