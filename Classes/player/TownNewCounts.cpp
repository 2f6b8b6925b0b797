/*
 * Counts entries whose seen switch is still off and adds them up for the facility plates and the
 * town badge. Every call walks the lists again and keeps no result, so a switch turned on shows in
 * the next count.
 */
#include "player/TownNewCounts.h"

#include "master/ExchangeShopItemMst.h"
#include "master/LibraryMst.h"
#include "master/RecipeMst.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

namespace {

bool switchOn(const std::string& condition) { return UserSwitchInfoList::shared()->isSwitchValid(condition); }

}  // namespace

namespace TownNewCounts {

unsigned unseenRecipes(int targetType) {
    unsigned n = 0;
    for (const RecipeMst* recipe : RecipeMstList::shared()->getValidListByTargetType(targetType))
        if (!switchOn(recipe->getOpenSwitchText())) ++n;
    return n;
}

unsigned unreadStories() {
    unsigned n = 0;
    // A story needs both: its release switch on and its read switch still off.
    for (const StoryMst* story : StoryMstList::shared()->getStoryList())
        if (switchOn(story->getNeedSwitchInfo()) && !switchOn(story->getOpenSwitchInfo())) ++n;
    return n;
}

unsigned unseenGoods(int shopType) {
    unsigned n = 0;
    for (const auto& good : ExchangeShopItemMstList::shared()->getList(shopType))
        if (!switchOn(good.getOpenSwitchText())) ++n;
    return n;
}

unsigned forFacilityType(int facilityType) {
    switch (facilityType) {
    case 1: return unseenRecipes(20) + unseenRecipes(21) + unseenRecipes(11);
    case 3: return unreadStories();
    case 4: return unseenGoods(30) + unseenGoods(90);
    case 5: return unseenGoods(33);
    default: return 0;
    }
}

unsigned townBadge() {
    const unsigned recipes = forFacilityType(1);
    if (UserState::shared()->getFunctionType() == 2) return recipes;
    // Facility types are summed by hand here, so a case added to forFacilityType must be added
    // here too. With 2 recipes, 1 story, 3 goods of type 30 and 1 of type 33 the badge is 7.
    return unreadStories() + forFacilityType(4) + forFacilityType(5) + recipes;
}

}  // namespace TownNewCounts
