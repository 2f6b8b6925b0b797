#pragma once
#include "base/Types.h"

class ScrlObjectList;
class UICacheOwner;

// The page marks and the active page of a carousel of screen-wide pages.
namespace carousel_pages {

constexpr float MARK_CELL = 50;
constexpr const char* MARK_GROUP = "party_info";
constexpr const char* ACTIVE_MARK = "party_on";
// Followed by the page index in decimal.
constexpr const char* OTHER_MARK = "party_off";

// The first page whose display x, truncated, lies in the screen's band of
// the canvas; 0 for none or no list.
int activePage(const ScrlObjectList* list);
// The strip of one mark cell per page, centred on centreX, at top.
engine::Rect markStrip(int count, float centreX, float top);
// Nothing under two pages. The active mark "positionmark_on.png" (z 2) moves
// to the active page's cell on every call; each other page's mark
// "positionmark_off.png" (z 1) is placed in its cell once, hidden while its
// page is active. Made once on the layer and cached in the owner under
// MARK_GROUP.
void updateMarks(UICacheOwner* owner, int layer, const engine::Rect& strip, int count, int active);

}  // namespace carousel_pages
