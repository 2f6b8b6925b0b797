/*
 * Reads a sliding puzzle's parameter text and keeps the board as a map from position to piece,
 * without any drawing. The caller resets the board to its solved form, lets arrange shuffle it by
 * swaps, and then asks allowedDirection or blankNeighbour which piece may move before it calls
 * swap. The static helpers turn times into text and finger movement into directions and decisions,
 * and hold no state.
 */
#include "town/minigame/FifteenPuzzleBoard.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "scene/MiniGameBaseScene.h"
#include "common/TextNumbers.h"

namespace {

// Empty fields are kept, so "a,,b" gives three entries and an empty text gives one empty entry.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// A decimal integer in range, or false.
bool readInt(const std::string& text, int* out) {
    int v = 0;
    if (!text_numbers::readWholeInt(text, &v) || v < -2147483647) return false;
    *out = v;
    return true;
}

// Accepts 4, 9, 16, 25 and 36; any other count gives 0, which callers treat as no board.
int sideOf(int pieces) {
    for (int c = 2; c <= 6; ++c)
        if (c * c == pieces) return c;
    return 0;
}

}  // namespace

// Everything is read into a local first, so a failure leaves *out as it was. A null out only
// checks the text.
bool FifteenPuzzleParams::read(const std::string& text, FifteenPuzzleParams* out) {
    const std::vector<std::string> fields = split(text, ',');
    if (fields.size() < 3) return false;
    FifteenPuzzleParams p;
    p.instruction = fields[0];
    if (!readInt(fields[1], &p.pieces) || sideOf(p.pieces) == 0) return false;
    if (!readInt(fields[2], &p.limit)) return false;
    if (fields.size() > 3) {
        // Three fields or at least seven pass, four to six fail, and fields after the seventh are
        // ignored.
        if (fields.size() < 7) return false;
        std::set<int> seen;
        for (const std::string& entry : split(fields[3], ':')) {
            int piece = 0;
            // Range and duplicate checks together with the size check below make the list a
            // permutation: for 4 pieces "3:1:0:2" passes, "3:1:1:2" does not.
            if (!readInt(entry, &piece) || piece < 0 || piece >= p.pieces || !seen.insert(piece).second) return false;
            p.arrangement.push_back(piece);
        }
        if (static_cast<int>(p.arrangement.size()) != p.pieces) return false;
        p.clearValues = MiniGameBaseScene::parseValues(fields[4]);
        p.timeUpValues = MiniGameBaseScene::parseValues(fields[5]);
        p.giveUpValues = MiniGameBaseScene::parseValues(fields[6]);
    }
    if (out) *out = std::move(p);
    return true;
}

void FifteenPuzzleBoard::reset(int pieces) {
    _board.clear();
    _side = sideOf(pieces);
    _pieces = _side ? pieces : 0;
    for (int k = 0; k < _pieces; ++k) _board[k] = k;
}

int FifteenPuzzleBoard::pieceAt(int position) const {
    const auto it = _board.find(position);
    return it == _board.end() ? -1 : it->second;
}

int FifteenPuzzleBoard::positionOf(int piece) const {
    for (const auto& cell : _board)
        if (cell.second == piece) return cell.first;
    return -1;
}

// An empty board counts as complete.
bool FifteenPuzzleBoard::isComplete() const {
    for (const auto& cell : _board)
        if (cell.first != cell.second) return false;
    return true;
}

int FifteenPuzzleBoard::allowedDirection(int j) const {
    // On an empty board blank() and pieceAt() both give -1 and would match, so this check has to
    // come first.
    if (_side == 0 || j < 0 || j >= _pieces) return NONE;
    const int c = _side;
    if (j >= c && pieceAt(j - c) == blank()) return UP;
    if (j + c < _pieces && pieceAt(j + c) == blank()) return DOWN;
    // The column test stops a row from wrapping: with side 4, position 4 is not beside a blank at
    // position 3.
    if (j > 0 && j % c != 0 && pieceAt(j - 1) == blank()) return LEFT;
    if (j + 1 < _pieces && j % c != c - 1 && pieceAt(j + 1) == blank()) return RIGHT;
    return NONE;
}

int FifteenPuzzleBoard::blankNeighbour(int p) const {
    switch (allowedDirection(p)) {
        case UP: return p - _side;
        case DOWN: return p + _side;
        case LEFT: return p - 1;
        case RIGHT: return p + 1;
        default: return -1;
    }
}

bool FifteenPuzzleBoard::swap(int a, int b) {
    if (a == b) return false;
    const auto ia = _board.find(a);
    const auto ib = _board.find(b);
    if (ia == _board.end() || ib == _board.end()) return false;
    std::swap(ia->second, ib->second);
    return true;
}

void FifteenPuzzleBoard::arrange(const std::vector<int>& arrangement,
                                 const std::function<void(int, int)>& swapped) {
    // Fills positions from the left; a position once right is not disturbed again, since its piece
    // is no longer wanted elsewhere. From 0,1,2,3 to 3,1,0,2 it swaps positions 0 and 3, then 2
    // and 3. The callback runs after the swap and so can read the new pieces.
    for (int i = 0; i < static_cast<int>(arrangement.size()) && i < _pieces; ++i) {
        if (pieceAt(i) == arrangement[i]) continue;
        for (int j = 0; j < _pieces; ++j) {
            if (pieceAt(j) == arrangement[i] && swap(i, j) && swapped) swapped(i, j);
        }
    }
}

std::string FifteenPuzzleBoard::clockText(int seconds) {
    char text[32];
    // Minutes do not roll over into hours: 75 gives "01:15" and 3600 gives "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string FifteenPuzzleBoard::timerText(int limit, int elapsed) {
    if (limit <= 0) return "99:99";
    if (limit >= ELAPSED_MODE) return clockText(elapsed < 0 ? 0 : elapsed);
    const int left = limit - elapsed;
    return clockText(left < 0 ? 0 : left);
}

int FifteenPuzzleBoard::swipeDirection(int dx, int dy) {
    // A tie goes to the horizontal axis, and exactly 30 is still no swipe: (31, 31) is RIGHT, (30,
    // 0) is NONE. Positive dy is DOWN, as y grows downwards.
    if (std::abs(dx) >= std::abs(dy)) return std::abs(dx) > SWIPE_MIN ? (dx >= 0 ? RIGHT : LEFT) : NONE;
    return std::abs(dy) > SWIPE_MIN ? (dy >= 0 ? DOWN : UP) : NONE;
}

bool FifteenPuzzleBoard::releaseMoves(int swipe, int allowed, int distance, int moveCount, bool pastEdge) {
    if (distance < SWIPE_MIN || allowed == NONE) return false;
    // Integer division makes 0 to 59 move events a quick swipe, judged by direction alone, and 60
    // or more a slow drag, judged by the edge alone.
    if (moveCount / QUICK_MOVES == 0) return swipe == allowed;
    return pastEdge;
}
