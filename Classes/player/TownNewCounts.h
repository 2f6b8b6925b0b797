#pragma once

// The unseen entries behind the town's facilities, shared by the town plates
// and the footer's town badge. An entry counts while its seen switch is off
// (an empty switch text counts as seen).
namespace TownNewCounts {

// Valid recipes of the product kind whose seen switch is off.
unsigned unseenRecipes(int targetType);
// Released stories not yet read.
unsigned unreadStories();
// Exchange-shop goods of the shop type whose seen switch is off.
unsigned unseenGoods(int shopType);
// The count a facility plate shows for its facility type (1 factory,
// 3 library, 4 shop, 5 administration); 0 for every other type.
unsigned forFacilityType(int facilityType);
// The footer's town badge: everything above, or only the recipes while the
// second summoner is active.
unsigned townBadge();

}  // namespace TownNewCounts
