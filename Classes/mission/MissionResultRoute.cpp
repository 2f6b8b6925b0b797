/*
 * Works out where the result chain goes next, from nothing but the facts passed in. nextStep
 * switches on the step just finished: the start has its own table in afterStart, while the party,
 * challenge and drop steps meet in afterRewards. returnScene switches on the mission kind and
 * leaves the two branching kinds to helpers of their own. No state is kept between calls, so the
 * caller has to apply flags such as nextParty before it asks again.
 */
#include "mission/MissionResultRoute.h"

namespace mission_result {
namespace {

StepChoice to(int next) {
    StepChoice c;
    c.next = next;
    return c;
}

// After the rewards: drops, the next run of a repetition, friend requests.
StepChoice afterRewards(const StepFacts& f, bool withDrops) {
    // withDrops is false when the drop step itself asks, so it can't choose itself again. With
    // drops and autoRepeat both set, the party step leads to 11200 and that one to 11600;
    // autoRepeat also wins over friendOffer.
    if (withDrops && f.drops) return to(STEP_DROP);
    if (f.autoRepeat) return to(STEP_REPEAT);
    if (f.friendOffer) return to(STEP_FRIEND);
    return to(STEP_END);
}

// An uncleared run goes straight to the end, except type 11, which keeps its steps either way.
StepChoice afterStart(const StepFacts& f) {
    if (!f.cleared && f.clearType != 11) return to(STEP_END);
    switch (f.clearType) {
        case 1:
        case 3:
        case 99:
            return to(f.bonus ? STEP_BONUS : STEP_UNIT_EXP);
        case 2:
            // Without a mini game result even a won bonus is passed over.
            if (!f.miniGameResult) return to(STEP_END);
            return to(f.bonus ? STEP_BONUS : f.challengesOpen ? STEP_CHALLENGE : STEP_END);
        case 11:
            return to(f.bonus ? STEP_BONUS : STEP_QUELHUN);
        case 12:
            return to(f.bonus ? STEP_BONUS : STEP_QUELHUN_SCORE);
        default:
            // A type without steps of its own would leave the chain stuck.
            return to(STEP_END);
    }
}

bool isAreaSelectKind(int kind) { return kind == 3 || kind == 4 || kind == 6 || kind == 7; }

ReturnChoice scene(int id, int back = -1, int dimensionType = -1) {
    ReturnChoice c;
    c.scene = id;
    c.backScene = back;
    c.dimensionType = dimensionType;
    return c;
}

// With the bonus, returnKind picks whose kind counts: 0 the area's own, otherwise the parent's. So
// returnKind 0 with areaKind 4 gives 15200, and with areaKind 5 gives 15100.
ReturnChoice normalReturn(const ReturnFacts& f) {
    if (!f.bonus) return scene(15300);
    if (f.returnKind == 0) {
        if (f.areaKind == 100) return scene(15300);
        return scene(isAreaSelectKind(f.areaKind) ? 15200 : 15100);
    }
    if (!isAreaSelectKind(f.parentKind)) return scene(15100);
    ReturnChoice c = scene(15200);
    // The story goes on in the next story area's dungeon map.
    if (f.lastMainStory) c.dungeonArea = f.nextStoryArea;
    return c;
}

ReturnChoice dimensionList(const ReturnFacts& f) { return scene(16504, 16500, dimensionTypeOf(f.parentSubKind)); }

ReturnChoice dimensionReturn(const ReturnFacts& f) {
    if (f.bonus && f.returnKind == 1) {
        if (isAreaSelectKind(f.parentKind)) return scene(15200);
        if (f.parentKind == 2 && f.parentSubKind == 2) return scene(16505);
        return scene(16500, -1, dimensionTypeOf(f.parentSubKind));
    }
    if (f.areaKind != 100) return f.bonus ? scene(16500, -1, dimensionTypeOf(f.parentSubKind)) : scene(HOME);
    if (f.areaSubKind == 2) {
        if (isAreaSelectKind(f.parentKind)) return scene(15300);
        // Any other parent kind drops out of this block to the list below.
        if (f.parentKind == 2) return scene(16504, 16505);
    }
    return dimensionList(f);
}

}  // namespace

// Sub kind 4 reads kTypes[3], which is 3. Outside 1 to 7 the result is 0, not the -1 that leaves
// the type as it is.
int dimensionTypeOf(int parentSubKind) {
    static const int kTypes[] = {1, 2, 1, 3, 3, 1, 1};
    return parentSubKind >= 1 && parentSubKind <= 7 ? kTypes[parentSubKind - 1] : 0;
}

StepChoice nextStep(int step, const StepFacts& f) {
    switch (step) {
        case STEP_START:
            return afterStart(f);
        case STEP_BONUS:
            if (f.clearType == 2) return to(f.challengesOpen ? STEP_CHALLENGE : STEP_END);
            return to(STEP_UNIT_EXP);
        case STEP_UNIT_EXP:
            return to(STEP_PARTY);
        case STEP_PARTY:
            // Party numbers count from 1: with three parties, 1 and 2 repeat the step and 3 moves
            // on.
            if (f.partyCount >= 2 && f.partyNo < f.partyCount) {
                StepChoice c = to(STEP_PARTY);
                c.nextParty = true;
                return c;
            }
            if (f.challengesToShow) return to(STEP_CHALLENGE);
            return afterRewards(f, true);
        case STEP_CHALLENGE:
            // The party step turns here before asking about drops, so they are still to be
            // offered.
            if (f.clearType == 1 || f.clearType == 99) return afterRewards(f, true);
            return to(STEP_END);
        case STEP_DROP:
            return afterRewards(f, false);
        case STEP_FRIEND: {
            if (f.lastFriendRequest) {
                StepChoice c = to(STEP_END);
                c.viaStepScene = true;
                return c;
            }
            StepChoice c = to(STEP_FRIEND);
            c.nextFriend = true;
            return c;
        }
        case STEP_QUELHUN:
            return to(STEP_QUELHUN_SCORE);
        case STEP_QUELHUN_SCORE:
            return to(STEP_CHALLENGE);
        default:
            return to(STEP_END);
    }
}

ReturnChoice returnScene(const ReturnFacts& f) {
    switch (f.kind) {
        case MissionKind::Normal:
            return normalReturn(f);
        case MissionKind::Dimension:
            return dimensionReturn(f);
        case MissionKind::RankingEvent:
            return scene(f.returnKind == 0 ? 35000 : 33000);
        case MissionKind::Laboratory:
            return scene(f.returnKind == 0 ? 33100 : 33000);
        default:
            // A mission of no known kind still has to leave the chain.
            return scene(HOME);
    }
}

}  // namespace mission_result
