/*
 * Picks a scene's explanation record by walking the scene's list in priority order and returning
 * the first record that passes every test. Both walks share the home type test and isOfferedNow.
 * Only isDisplay also looks at the record's open switch and timing, so a help button can still be
 * offered for an explanation whose open switch the player already holds.
 */
#include "rules/FirstDescUtils.h"

#include "player/OpeUpdateSwitchInfo.h"
#include "player/ScheduleInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace {

// Hide switches not set, need switches set, schedule open.
bool isOfferedNow(const FirstDescMst* record) {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    return !switches->isHideSwitchValid(record->getHideSwitchInfo()) &&
           switches->isSwitchValid(record->getNeedSwitchInfo()) &&
           ScheduleInfoList::shared()->isOpenEnable(record->getScheduleId());
}

}  // namespace

bool FirstDescUtils::isCompareHomeType(const FirstDescMst* record) {
    if (!record) return false;
    const UserState* state = UserState::shared();
    // The parameter is text and is read as a number. On the hero meets heroine home, for example,
    // 3 passes but 2 and the default fail.
    switch (text_numbers::readInt(record->getSceneParam())) {
        case 2:
            return state->isHomeTypeHeroine() || state->isHomeTypeHero();
        case 3:
            return state->isHomeTypeHeroMeetHeroine() || state->isHomeTypeHero();
        default:
            return state->isHomeTypeHero();
    }
}

const FirstDescMst* FirstDescUtils::isDisplayHelpButton(int sceneId) {
    for (const FirstDescMst* record : FirstDescMstList::shared()->createListBySceneIDSortedPriority(sceneId)) {
        if (record->isEnableHelpButton() && isCompareHomeType(record) && isOfferedNow(record)) return record;
    }
    return nullptr;
}

const FirstDescMst* FirstDescUtils::isDisplay(int sceneId, Timing timing) {
    for (const FirstDescMst* record : FirstDescMstList::shared()->createListBySceneIDSortedPriority(sceneId)) {
        if (!isCompareHomeType(record)) continue;
        const std::string& open = record->getOpenSwitchInfo();
        if (OpeUpdateSwitchInfo::shared()->findOpenSwitchID(open)) continue;  // opened here, not sent yet
        if (!isOfferedNow(record)) continue;
        if (UserSwitchInfoList::shared()->isOpenSwitchHaving(open)) continue;
        // A record with another timing does not end the walk, so one of lower priority with the
        // right timing can still be returned.
        if (record->getTiming() == timing) return record;
    }
    return nullptr;
}
