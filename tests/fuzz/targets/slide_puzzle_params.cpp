// A sliding puzzle's parameter text as its gimmick row carries it, read and
// then played the way the puzzle uses it: a text that reads builds a square
// board of 2 to 6 whose start arrangement holds every piece once, every
// move keeps the pieces a permutation with one blank, and the timer text is
// always "mm:ss". The same text is read as a code-entry puzzle's: one that
// reads has L of 1 to 16, codes of at least L buttons 0 to 15 and a clear
// value for each, and an entry of L presses matches a code only when its
// first L numbers are the presses.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "town/minigame/FifteenPuzzleBoard.h"
#include "town/minigame/PassWardCode.h"

#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    PassWardParams pass;
    if (PassWardParams::read(text, &pass)) {
        tv2fuzz::require(pass.length >= 1 && pass.length <= PassWardParams::BUTTONS);
        tv2fuzz::require(!pass.codes.empty() && pass.clearValues.size() >= pass.codes.size() && !pass.giveUpValues.empty());
        PassWardEntry entry;
        entry.reset(pass.length);
        for (size_t i = 0; i < size && !entry.isFull(); ++i) entry.enter(data[i] % PassWardParams::BUTTONS);
        for (const std::vector<int>& code : pass.codes) {
            tv2fuzz::require(static_cast<int>(code.size()) >= pass.length);
            for (int b : code) tv2fuzz::require(b >= 0 && b < PassWardParams::BUTTONS);
        }
        const int n = entry.match(pass.codes);
        if (n >= 0) {
            for (int i = 0; i < pass.length; ++i) tv2fuzz::require(entry.at(i) == pass.codes[static_cast<size_t>(n)][static_cast<size_t>(i)]);
        }
        for (int b = 0; b < PassWardParams::BUTTONS; ++b) {
            int x = 0, y = 0;
            PassWardEntry::buttonPlace(0, 0, b, pass.length, &x, &y);
            tv2fuzz::require(x >= 0 && y >= 0);
        }
    }
    FifteenPuzzleParams params;
    if (!FifteenPuzzleParams::read(text, &params)) return 0;
    FifteenPuzzleBoard board;
    board.reset(params.pieces);
    const int c = board.side();
    tv2fuzz::require(c >= 2 && c <= 6 && c * c == params.pieces);
    tv2fuzz::require(params.arrangement.empty() || static_cast<int>(params.arrangement.size()) == params.pieces);
    board.arrange(params.arrangement, nullptr);
    for (int i = 0; i < static_cast<int>(params.arrangement.size()); ++i)
        tv2fuzz::require(board.pieceAt(i) == params.arrangement[i]);
    // Walk the blank about, by the bytes of the text.
    for (size_t i = 0; i < size && i < 256; ++i) {
        const int p = data[i] % params.pieces;
        const int q = board.blankNeighbour(p);
        if (q >= 0) {
            tv2fuzz::require(board.pieceAt(q) == board.blank());
            const int row = p / c, col = p % c, qrow = q / c, qcol = q % c;
            tv2fuzz::require((row == qrow && (col - qcol == 1 || qcol - col == 1)) ||
                             (col == qcol && (row - qrow == 1 || qrow - row == 1)));
            board.swap(p, q);
        }
    }
    std::set<int> pieces;
    for (int p = 0; p < params.pieces; ++p) pieces.insert(board.pieceAt(p));
    tv2fuzz::require(static_cast<int>(pieces.size()) == params.pieces && *pieces.begin() == 0 &&
                     *pieces.rbegin() == params.pieces - 1);
    for (int elapsed : {0, 1, 59, 3600, params.limit}) {
        const std::string timer = FifteenPuzzleBoard::timerText(params.limit, elapsed);
        tv2fuzz::require(timer.size() >= 5 && timer[timer.size() - 3] == ':');
    }
    return 0;
}
