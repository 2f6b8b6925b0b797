#pragma once
#include <map>
#include <string>

#include "base/RefVector.h"
#include "base/Types.h"

class UserArmsInfo;
namespace engine {
class Action;
}  // namespace engine

// The rules of the summoner's arms lists that do not draw: which arms a
// summoner's list shows and in what order, where each cell of the grid
// stands, which cells count as on screen, the count the list's header shows,
// and the equip requests a visit leaves for the server.
class SummonerArmListRules {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int VISIBLE_ROWS = 4;
    static constexpr int VISIBLE_COUNT = COLUMNS * VISIBLE_ROWS;
    static constexpr float GRID_X = 25;
    static constexpr float GRID_TOP = 24;
    static constexpr float CELL_STEP = 119;
    static constexpr float CELL_SIZE = 102;

    // The player's arms of the summoner that have a master record, in store
    // order, through the shared unit filters and sort; the first worn one (for
    // the function type) moved to the front. A filtered-out worn arms stays out.
    static engine::RefVector<UserArmsInfo> createArmList(int summonerId, int functionType);
    // The top-left corner of cell index under a clip area whose top is clipTop.
    static engine::Vec2 getCellPosition(int index, float clipTop);
    // The cells a drawing of count arms walks: one more while a filter is on,
    // the free cell that holds the remove-filter button (index count).
    static int getCellCount(int count, bool filterOn);
    // Whether the index lies in the screenful starting at first.
    static bool getArmVisibleFlg(int first, int index);
    // The first visible index from the scroll span over a row's height:
    // max(0, span / rowHeight * 5 - 5) in integers; -1 without a row height.
    static int getArmDispIndex(int scrollSpan, int rowHeight);
    // "count/limit": the summoner's arms in the store against the arms limit.
    static std::string getArmsCountText(int summonerId);
    static int countSummonerArms(int summonerId);

    // The equip list's cursor over a thumbnail's box (UI space): at its middle
    // less 4, 34 above its top; the cursor is anchored at its middle top.
    static engine::Vec2 getCursorPosition(const engine::Rect& box);
    // The cursor's bob, for ever: up 2 in 0.2 s, down 2 in 0.2 s, a 0.5 s pause.
    static engine::Action* createCursorBob();

    // The pending equipment of a visit (summoner id -> user arms id) queued
    // for the server: the arms equip requests already waiting are dropped
    // (and only they: favourites, profile changes, mail receipts and notice
    // reads stay), then one request per summoner in summoner id order.
    static void queueArmsEquipRequests(const std::map<int, std::string>& pending, int functionType);
};
