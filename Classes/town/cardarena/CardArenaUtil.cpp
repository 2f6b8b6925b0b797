/*
 * Works out picture paths and the places of the arena's pieces from the screen's size, the side
 * and an index. The layout functions take a Screen, usually from Screen::current, and keep
 * nothing, so the same input gives the same place. Rows are offsets from the vertical centre in
 * card heights, and several build on DeckRowY, so a change there moves the field and discard rows,
 * the hand and the entry row too.
 */
#include "town/cardarena/CardArenaUtil.h"

#include <cmath>
#include <cstdio>

#include "core/Director.h"

using engine::Vec2;

namespace CardArenaUtil {

namespace {

const char kFolder[] = "/image/ui/gamecenter/";

float trunc(float v) { return std::trunc(v); }
// An integer halved and rounded down (toward minus infinity).
float halfDown(float v) { return std::floor(trunc(v) / 2.0f); }

}  // namespace

std::string GetImagePath(int kind, int element) {
    switch (kind) {
    case IMAGE_CARD_FACE: {
        char name[32];
        // The number is padded to two digits: element 3 gives card03.jpg.
        std::snprintf(name, sizeof name, "card%02d.jpg", element);
        return std::string(kFolder) + name;
    }
    case IMAGE_CARD_BACK: return std::string(kFolder) + "card_back.jpg";
    case IMAGE_BATTLE_CRYSTAL: return std::string(kFolder) + "battle_crystal.png";
    case IMAGE_RESULT_WIN: return std::string(kFolder) + "card_arena_result_win.png";
    case IMAGE_RESULT_LOSE: return std::string(kFolder) + "card_arena_result_lose.png";
    case IMAGE_RESULT_DRAW: return std::string(kFolder) + "card_arena_result_draw.png";
    default: return std::string();
    }
}

Screen Screen::current() {
    auto* director = engine::Director::getInstance();
    const auto size = director->getVisibleSize();
    const auto origin = director->getVisibleOrigin();
    return Screen{size.width, size.height, origin.x, origin.y};
}

// On a screen 1280 high with origin 0 the centre is 640, so the player's row is at 1060 and the
// computer's at 220. FieldRowY then gives 780 and 500, each 280 nearer the centre.
float DeckRowY(const Screen& s, bool player) {
    return player ? s.centreY() + 3 * kCardHeight : s.centreY() - 3 * kCardHeight;
}

float FieldRowY(const Screen& s, bool player) {
    return player ? DeckRowY(s, true) - kDeckHeight : DeckRowY(s, false) + kDeckHeight;
}

Vec2 DiscardPlace(const Screen& s, bool player) {
    const float y = player ? DeckRowY(s, true) - kCardHeight : DeckRowY(s, false) + kCardHeight;
    return Vec2(s.width - kCardWidth, y);
}

Vec2 RoundPlace(const Screen& s, bool player) {
    return Vec2(s.centreX(), player ? s.centreY() + kRoundScale * 70.0f : s.centreY() - kRoundScale * 70.0f);
}

float InfoPanelY(const Screen& s, bool player) {
    return player ? s.centreY() + 2 * kCardHeight : s.centreY() - 2 * kCardHeight;
}

float CutInY(const Screen& s, bool player) {
    return player ? s.centreY() - kCardHeight : s.centreY() - 4 * kCardHeight;
}

Vec2 WaitEntryPlace(const Screen& s, bool player) {
    const float x = trunc(halfDown(s.width - kCardWidth) + s.originX);
    // The player's side waits at the bottom edge, and the computer's one card height above the top
    // edge.
    return Vec2(x, player ? s.originY + s.height : s.originY - kCardHeight);
}

Vec2 EntryCorner(const Screen& s, bool player, int i) {
    // The difference is negative on a screen narrower than 660, and halfDown then rounds away from
    // zero: a width of 639 gives -21 and a start of -11.
    const float start = halfDown(trunc(s.width) - trunc(60.0f + 6 * kCardWidth));
    return Vec2(start + i * kCardWidth, DeckRowY(s, player));
}

Vec2 HandCardCentre(const Screen& s, bool player, int i, int n) {
    // A hand of n cards has n - 1 gaps, so the row narrows as cards leave. At width 720 six cards
    // take 660 and start at x 30, while five take 548 and start at 86.
    const float row = trunc((n - 1) * kHandGap + n * kCardWidth);
    const float d = trunc(s.width - row);
    return Vec2(halfDown(d) + s.originX + (kCardWidth + kHandGap) * i, DeckRowY(s, player));
}

Vec2 BattleFieldCentre(const Screen& s, bool player, int round) {
    // The start does not depend on how many cards lie there, so a played card keeps its place as
    // later rounds add more. At width 720 round 0 is at x 86 and round 4 at 534.
    const float x = trunc(halfDown(s.width - 548.0f) + s.originX) + (kCardWidth + kHandGap) * round;
    return Vec2(x, FieldRowY(s, player));
}

Vec2 CentredCorner(const Screen& s, float w, float h) {
    return Vec2(s.originX + (s.width - w) / 2.0f, s.originY + (s.height - h) / 2.0f);
}

ButtonPlaces SelectionButtonPlaces(const Screen& s, float w, float h, float groupY) {
    ButtonPlaces places;
    // Centres the pair with its gap as one block. For buttons 190 wide on a 720 screen with origin
    // 0, the block is 392 wide, so the first is at x 164 and the second at 366.
    const float x = trunc(trunc((s.width - trunc(2 * w + kHandGap)) / 2.0f) + s.originX);
    places.battle = Vec2(x, groupY);
    places.second = Vec2(x + w + kHandGap, groupY);
    places.qb = Vec2(halfDown(s.width - w), groupY + h);
    return places;
}

}  // namespace CardArenaUtil
