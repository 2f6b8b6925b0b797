#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

// What a sliding puzzle's parameter text sets: "instruction,N,limit" and
// then, all four or none, "arrangement,clear,time-up,give-up" (numbers
// separated by ":").
struct FifteenPuzzleParams {
    std::string instruction;
    int pieces = 0;
    int limit = 0;
    // Entry i is the piece that starts at position i; empty: solved.
    std::vector<int> arrangement;
    std::vector<int> clearValues;
    std::vector<int> timeUpValues;
    std::vector<int> giveUpValues;

    // False for a text that builds no puzzle: a piece count that is not a
    // square board of 2 to 6, an arrangement other than every piece once,
    // or only some of the last four fields.
    static bool read(const std::string& text, FifteenPuzzleParams* out);
};

// The board of a sliding puzzle: positions row by row from the top left,
// piece k at home on position k, the last piece the blank.
class FifteenPuzzleBoard {
public:
    enum Direction { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
    static constexpr int SWIPE_MIN = 30;
    static constexpr int QUICK_MOVES = 60;
    static constexpr int ELAPSED_MODE = 9999;
    static constexpr int ELAPSED_STOP = 3600;

    // Every piece at home; a count that is not a square above 1 leaves the
    // board empty (side 0).
    void reset(int pieces);
    int size() const { return _pieces; }
    int side() const { return _side; }
    int blank() const { return _pieces - 1; }
    // -1 outside the board.
    int pieceAt(int position) const;
    int positionOf(int piece) const;
    bool isComplete() const;
    // The direction towards the blank from the position, 0 when it does not
    // border it (rows never wrap).
    int allowedDirection(int position) const;
    // The position of the blank beside this one, -1 when none.
    int blankNeighbour(int position) const;
    // The pieces at a and b change places; false when nothing changed.
    bool swap(int a, int b);
    // Puts the arrangement back by swaps, telling each one.
    void arrange(const std::vector<int>& arrangement, const std::function<void(int a, int b)>& swapped);

    // "mm:ss" of the time left (1 to 9998), of the elapsed time (9999 on),
    // "99:99" without a limit.
    static std::string timerText(int limit, int elapsed);
    static std::string clockText(int seconds);
    // The swipe of a displacement: the larger axis beyond 30 units.
    static int swipeDirection(int dx, int dy);
    // Whether a released piece goes into the blank: long enough, and then
    // a quick swipe towards the blank or a slow drag past the cell's edge.
    static bool releaseMoves(int swipe, int allowed, int distance, int moveCount, bool pastEdge);

private:
    int _pieces = 0;
    int _side = 0;
    std::map<int, int> _board;
};
