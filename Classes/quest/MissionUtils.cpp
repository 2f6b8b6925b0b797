/*
 * Answers questions about missions by joining master rows with the player's records, read from the
 * shared lists on each call. The mission tests build on each other: isNewMission and
 * isClearMission query the records, isNextMission and isCompleteChallenge combine them, and the
 * two badge functions try those tests in a fixed order. The lack dialog is driven by a table keyed
 * by kind, and the repetition cap is worked out from the last mission's item costs.
 */
#include "quest/MissionUtils.h"

#include <algorithm>
#include <set>

#include "common/ParamList.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "player/UserItemInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"

namespace {

constexpr int kChallengeCount = 3;
constexpr int kNeedHeroDeckLimit = 1;

// How a lack kind is told to the player.
enum class LackForm {
    CONFIRM,          // a yes/no question
    NOTICE,           // a message with its close button
    CONFIRM_IF_TOWN,  // a question while the town is open, else a notice
};

struct LackDialogRow {
    int kind;
    LackForm form;
    bool titled;
    bool refillPrice;  // "dia" names the refill's price first
    // Null labels reach the confirm scene as empty strings; the notice path does not read them.
    const char* yesLabel;
    const char* noLabel;
};

// Kind 3 leads to the shop for more premium currency, hence its own labels.
constexpr LackDialogRow kLackDialogs[] = {
    {1, LackForm::CONFIRM, false, false, nullptr, nullptr},
    {2, LackForm::NOTICE, false, false, nullptr, nullptr},
    {3, LackForm::CONFIRM, true, false, "btn_middle_label_purchase.png", "btn_middle_label_return.png"},
    {4, LackForm::CONFIRM, true, true, "btn_middle_label_recovery.png", "btn_middle_label_return.png"},
    {5, LackForm::CONFIRM_IF_TOWN, true, false, nullptr, nullptr},
    // An item no shop sells for premium currency: nothing to offer.
    {6, LackForm::NOTICE, true, false, nullptr, nullptr},
};

// The result points into the static table, so it stays valid for good; null means the kind has no
// row.
const LackDialogRow* lackDialogRow(int kind) {
    for (const LackDialogRow& row : kLackDialogs) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

bool isSkippedMissionType(int type) {
    return type == MissionUtils::MISSION_TYPE_SKIPPED_LOW || type == MissionUtils::MISSION_TYPE_SKIPPED_HIGH;
}

}  // namespace

// ---------------------------------------------------------------- clear states

bool MissionUtils::isClearMission(const MissionMst* mission) {
    return mission && UserClearMissionInfoList::shared()->IsClearMission(mission->getMissionID());
}

// Asks whether a record exists, not whether it is cleared. A mission with an uncleared record is
// therefore neither new nor clear, and only isNextMission still picks it up, if it is main story.
bool MissionUtils::isNewMission(const MissionMst* mission) {
    return mission && !UserClearMissionInfoList::shared()->isExist(mission->getMissionID());
}

bool MissionUtils::isNextMission(const MissionMst* mission) {
    if (!mission || !mission->IsMainStory()) return false;
    return isNewMission(mission) || !isClearMission(mission);
}

bool MissionUtils::isClearChallenge(const MissionMst* mission, int challengeNo) {
    return mission && UserClearMissionInfoList::shared()->isClearChallenge(mission->getMissionID(), challengeNo);
}

bool MissionUtils::isCompleteChallenge(const MissionMst* mission) {
    if (!mission) return false;
    const MissionChallengeMstList* challenges = MissionChallengeMstList::shared();
    for (int n = 1; n <= kChallengeCount; ++n) {
        // Numbers run without gaps, so the first missing one ends the test.
        if (!challenges->getObject(n, mission->getMissionID())) return isClearMission(mission);
        if (!isClearChallenge(mission, n)) return false;
    }
    // Reached only when all three challenges exist and are cleared; the mission's own clear record
    // is not consulted on this path.
    return true;
}

// The order decides the badge because the tests overlap: a complete mission is usually clear too,
// and an unseen main-story mission is both next and new. Testing clear before complete would hide
// the complete badge, and testing new before next would hide the next one for unseen main-story
// missions.
int MissionUtils::GetClearStateOfMissionMst(const MissionMst* mission) {
    if (!mission) return CLEAR_STATE_NONE;
    if (isCompleteChallenge(mission)) return CLEAR_STATE_COMPLETE;
    if (isClearMission(mission)) return CLEAR_STATE_CLEAR;
    if (isNextMission(mission)) return CLEAR_STATE_NEXT;
    if (isNewMission(mission)) return CLEAR_STATE_NEW;
    return CLEAR_STATE_NONE;
}

int MissionUtils::GetClearStateOfAreaMst(const AreaMst* area) {
    if (!area) return CLEAR_STATE_NONE;
    engine::RefVector<AreaMst> dungeons;
    AreaMstList::shared()->MakeActiveAreaMstListOfTypeMissionList(dungeons, area->getAreaID());
    // Starts with every badge still possible and lets missions strike out what they disprove, so
    // an area without a counted mission ends as complete.
    std::set<int> states = {CLEAR_STATE_NEW, CLEAR_STATE_CLEAR, CLEAR_STATE_COMPLETE};
    for (AreaMst* dungeon : dungeons) {
        if (dungeon->IsInDispType(AreaMst::DispType(AREA_DISP_TYPE_SKIPPED))) continue;
        for (MissionMst* mission : MissionMstList::shared()->getMissionListWithAreaID(dungeon->getAreaID())) {
            if (isSkippedMissionType(mission->getMissionType())) continue;
            // One open main-story mission settles the whole area, whatever the set holds by then.
            if (isNextMission(mission)) return CLEAR_STATE_NEXT;
            if (isCompleteChallenge(mission)) continue;
            // A mission that is cleared but not complete strikes only the complete badge. With one
            // complete and one merely cleared mission, the set keeps new and clear, and the area
            // shows clear.
            states.erase(CLEAR_STATE_COMPLETE);
            if (isClearMission(mission)) continue;
            states.erase(CLEAR_STATE_CLEAR);
            // The last unseen or seen-but-uncleared mission decides "new".
            if (isNewMission(mission)) states.insert(CLEAR_STATE_NEW);
            else states.erase(CLEAR_STATE_NEW);
        }
    }
    // The highest badge left wins. The set may still hold new next to complete or clear, since new
    // is there from the start.
    for (int state : {CLEAR_STATE_COMPLETE, CLEAR_STATE_CLEAR, CLEAR_STATE_NEW}) {
        if (states.count(state)) return state;
    }
    return CLEAR_STATE_NONE;
}

// ---------------------------------------------------------------- terms

bool MissionUtils::isNeedHero(const MissionMst* mission) {
    if (!mission) return false;
    // A mission without a terms row has no deck limits and so needs no hero.
    const MissionTermsMst* terms = MissionTermsMstList::shared()->getObject(mission->getMissionID());
    if (!terms) return false;
    const std::vector<int>& limits = terms->getDeckLimitTypes();
    return std::find(limits.begin(), limits.end(), kNeedHeroDeckLimit) != limits.end();
}

bool MissionUtils::isGuestEntry(const MissionMst* mission) {
    if (!mission) return false;
    engine::RefVector<MissionDeckMst> frames;
    MissionDeckMstList* decks = MissionDeckMstList::shared();
    decks->MakeMissionDeckMstListByMissionID(frames, mission->getMissionID(), 1);
    return decks->IsGuestEntryMission(frames);
}

GameSprite* MissionUtils::getDungeonBaseSprite(int areaId) {
    const AreaMst* area = AreaMstList::shared()->getObject(areaId);
    // The list and its first name are both checked before the archive is asked, as front() on an
    // empty vector is undefined.
    if (!area || area->getImages().empty() || area->getImages().front().empty()) return nullptr;
    engine::Texture2D* texture = GameScene::getTextureForCpk(area->getImages().front());
    return texture ? GameSprite::createWithTexture(texture) : nullptr;
}

// ---------------------------------------------------------------- lack of cost

bool MissionUtils::DisplayDialogToLackCost(GameScene* scene, int dialogId, int lackKind, const std::string& title,
                                           const std::string& message) {
    const LackDialogRow* row = lackDialogRow(lackKind);
    // An unknown kind leaves here before the shared parameter is written or a scene is opened.
    if (!scene || !row) return false;
    // The price goes into the shared parameters before any dialog is requested, so it is already
    // in place when the dialog opens.
    if (row->refillPrice)
        ParamList::shared()->setValue("dia", DefineMstList::shared()->getRecoverActionPointDiaCnt());
    LackForm form = row->form;
    // Resolves the town case to one of the two plain forms, so the code below has only those to
    // tell apart.
    if (form == LackForm::CONFIRM_IF_TOWN)
        form = UserSwitchInfoList::shared()->isOpenDuriviz() ? LackForm::CONFIRM : LackForm::NOTICE;
    const std::string shownTitle = row->titled ? title : std::string();
    if (form == LackForm::NOTICE) {
        scene->changeNoticeScene(dialogId, message, true, shownTitle);
        return true;
    }
    const std::string yes = row->yesLabel ? row->yesLabel : "";
    const std::string no = row->noLabel ? row->noLabel : "";
    scene->changeConfirmScene(dialogId, shownTitle, message, true, yes, yes, no, no);
    return true;
}

// ---------------------------------------------------------------- repeats

int MissionUtils::getMissionRepeatMaxRepeatCount() {
    int cap = DefineMstList::shared()->getDefaultMaxMissionRepeatCnt();
    const MissionMst* last = MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID());
    if (last) {
        const UserItemInfoList* items = UserItemInfoList::shared();
        for (const MissionMst::CostInfo& cost : last->getCostList()) {
            // Only item costs limit the cap; costs of other types are passed over.
            if (cost.type != COST_TYPE_ITEM) continue;
            // Must stay ahead of the division below, which a zero amount would break.
            if (cost.amount == 0) break;
            cap = std::min(cap, items->getPossessionCount(COST_TYPE_ITEM, cost.id) / cost.amount);
        }
    }
    // A cap under the minimum would turn every later clamp upside down.
    return std::max(cap, getMissionRepeatMinRepeatCount());
}
