/*
 * Answers book and challenge queries in an order that does not depend on how the map stores its
 * rows. Rows are taken by ascending key, then either filtered and sorted by display order or
 * searched for the first match. It also parses a challenge's condition text into pairs of numbers.
 */
#include "master/BookMst.h"

#include <algorithm>
#include <vector>

#include "common/CommonUtils.h"

namespace {

// The records keep accepts, by display order; equal orders keep ascending
// key, whatever order the map holds them in.
template <class List, class Keep>
engine::RefVector<typename List::Record> byDispOrder(const List& list, Keep keep) {
    std::vector<typename List::Record*> rows = mstRecordsByKey(list);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const auto* r) { return !keep(*r); }), rows.end());
    // The sort must be stable to keep the key order among ties: keys 3 and 7 with the same display
    // order stay 3, 7.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->getDispOrder() < b->getDispOrder(); });
    engine::RefVector<typename List::Record> out;
    out.reserve(rows.size());
    for (auto* r : rows) out.pushBack(r);
    return out;
}

}  // namespace

// --- books ---------------------------------------------------------------------

engine::RefVector<BookMst> BookMstList::getListWithBookTypeID(int bookTypeID) const {
    return byDispOrder(*this, [bookTypeID](const BookMst& r) { return r.getBookTypeID() == bookTypeID; });
}

// When several books list the switch, the one with the lowest key wins.
BookMst* BookMstList::getMstWithNeedSwitchInfo(int switchID) const {
    for (BookMst* book : mstRecordsByKey(*this)) {
        for (int id : mst_convert::intList(book->getNeedSwitchInfo())) {
            if (id == switchID) return book;
        }
    }
    return nullptr;
}

// --- challenges ----------------------------------------------------------------

void BookChallengeMst::setAchieveCond(const std::string& text) {
    for (const std::string& piece : mst_convert::pieces(text)) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        // A piece with fewer than two parts ends the parse: later pieces are ignored, and entries
        // already stored stay.
        if (parts.size() < 2) return;
        // A repeated first number overwrites: "4:10" and then "4:25" leaves 25.
        _achieveCond[mst_convert::from<int>(parts[0])] = mst_convert::from<long long>(parts[1]);
    }
}

engine::RefVector<BookChallengeMst> BookChallengeMstList::getListWithBookID(int bookID) const {
    return byDispOrder(*this, [bookID](const BookChallengeMst& r) { return r.getBookID() == bookID; });
}
