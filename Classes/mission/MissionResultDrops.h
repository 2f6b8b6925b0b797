#pragma once
#include <string>
#include <vector>

// The drop step's readings and grid arithmetic, apart from any node: the
// drop text's entries, equal items merged, result units matched to the new
// box units, and where a thumbnail goes and when the grid scrolls.
namespace mission_result {

constexpr int DROP_COLUMNS = 5;
constexpr float DROP_GAP_X = 15;
constexpr float DROP_GAP_Y = 10;
// Thumbnails shown before each new row first scrolls the grid up.
constexpr int DROP_SHOWN_ROWS_BEFORE_SCROLL = 2;

struct DropEntry {
    int type = 0;
    int id = 0;
    int count = 0;
};

// The "type:id:count" entries of a "," text in order; an entry of fewer
// than three numbers is passed over.
std::vector<DropEntry> readDropEntries(const std::string& text);

// Entries of the same type and id become one, counts added (held to int's
// range), in first-appearance order.
std::vector<DropEntry> mergeDropItems(const std::vector<DropEntry>& entries);

// For each dropped unit id, the index of the first candidate of that unit id
// not yet taken; -1 when none is left. One candidate per entry.
std::vector<int> matchResultUnits(const std::vector<int>& droppedUnitIDs, const std::vector<int>& candidateUnitIDs);

struct GridCell {
    float x = 0;
    float y = 0;
};
// Thumbnail i of a grid whose first cell is at (x, y), cells w x h.
GridCell dropGridCell(int i, float x, float y, float w, float h);
// The smallest whole number of rows not below count / 5.
int dropGridRows(int count);
// The grid scrolls up one row before thumbnail index shows.
bool dropGridScrollsBefore(int index, int count);
// Where the skipped appearance leaves a grid of more than ten thumbnails.
float dropGridSkippedOffset(int count, float cellHeight);

}  // namespace mission_result
