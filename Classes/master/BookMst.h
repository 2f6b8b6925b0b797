#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstShapes.h"

// The achievement books: book types, books and the challenges of each book,
// with the conditions the book screens hold against the player's progress
// (player/UserBookInfo.h).

#define TV2_BOOK_TYPE_FIELDS(X)                     \
    X(VAL, int, BookTypeID, "2xiKY8E3")             \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, std::string, Img, "8jCYqcN5")

#define TV2_BOOK_FIELDS(X)                          \
    X(VAL, int, BookID, "2MDU9BI6")                 \
    X(VAL, int, BookTypeID, "2xiKY8E3")             \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, int, SummonerID, "73BLWpUu")             \
    X(VAL, int, BookKind, "H1in4zvb")               \
    X(VAL, int, DispOrder, "XuJL4pc5")              \
    X(VAL, std::string, ExtraText1, "d4hj59QM")     \
    X(VAL, std::string, ThumbImg1, "0KY1RXMA")      \
    X(VAL, std::string, ThumbImg2, "yTPw0BD7")      \
    X(VAL, std::string, BookIcon, "21VKZo0E")       \
    X(VAL, int, ScheduleID, "UYJk1GR4")             \
    X(VAL, std::string, ExtraText2, "qA7M9EjP")     \
    X(VAL, std::string, ExtraText3, "SzV0Nps7")     \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    TV2_MST_SWITCH_TEXT_FIELDS(X)                   \
    X(VAL, std::string, ExtraText4, "1r2SiFom")

#define TV2_BOOK_CHALLENGE_FIELDS(X)                \
    X(VAL, int, ChallengeID, "GRV9eta3")            \
    X(VAL, int, BookID, "2MDU9BI6")                 \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, std::string, Description, "qp37xTDh")    \
    X(VAL, int, ChallengeType, "Cx8ys67h")          \
    X(VAL, int, ClearSwitchIndex, "0S1jS5fM")       \
    X(VAL, int, DispOrder, "XuJL4pc5")              \
    X(VAL, std::string, ExtraText1, "P8z69BkA")     \
    X(ROW, std::string, AchieveCond, "0ktBCx2W")    \
    X(VAL, int, RewardID, "N1b6SUW4")               \
    X(VAL, int, ExtraValue2, "TMc8k5uF")            \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

// One book type.
class BookTypeMst : public engine::Ref {
    TV2_MST_FIELDS(BookTypeMst, TV2_BOOK_TYPE_FIELDS)
};

// "F_BOOK_TYPE_MST": book types by id.
TV2_MST_MAP_LIST(BookTypeMstList, int, BookTypeMst, getBookTypeID, "F_BOOK_TYPE_MST", "AnVc2kt1");

// One achievement book. Summoner 0: a book of every summoner. Kind 1: a
// daily book, whose clear flags live in the switch group of the day.
class BookMst : public engine::Ref {
    TV2_MST_FIELDS(BookMst, TV2_BOOK_FIELDS)
};

// "F_BOOK_MST": books by id. The walks visit the books by ascending id, so
// the same data gives the same answer on every run.
class BookMstList : public MstMapTable<BookMstList, int, BookMst> {
    TV2_MST_TABLE(BookMstList, "F_BOOK_MST", "Cq5fEu4K")
    static int recordKey(const BookMst& r) { return r.getBookID(); }
    // The type's books by display order; equal orders by ascending book id.
    engine::RefVector<BookMst> getListWithBookTypeID(int bookTypeID) const;
    // The lowest-id book whose need switch text lists the switch: its ","
    // pieces (empty ones kept) by the integer rule, so an empty text lists 0.
    // Null when none.
    BookMst* getMstWithNeedSwitchInfo(int switchID) const;
};

using BookMstResponse = BookMstList::Reader;

// One challenge of a book. Type 2 is the book's completion challenge.
class BookChallengeMst : public engine::Ref {
    TV2_MST_FIELDS(BookChallengeMst, TV2_BOOK_CHALLENGE_FIELDS)
    // "id:value" pieces joined by ","; the value is 64-bit. A piece of fewer
    // than two parts ends the reading (later pieces are ignored); a later
    // piece of the same id replaces the value. Nothing is emptied first.
    void setAchieveCond(const std::string& text);
    const std::map<int, long long>& getAchieveCond() const { return _achieveCond; }

private:
    std::map<int, long long> _achieveCond;
};

// "F_BOOK_CHALLENGE_MST": challenges by id.
class BookChallengeMstList : public MstMapTable<BookChallengeMstList, int, BookChallengeMst> {
    TV2_MST_TABLE(BookChallengeMstList, "F_BOOK_CHALLENGE_MST", "w3LRgu1W")
    static int recordKey(const BookChallengeMst& r) { return r.getChallengeID(); }
    // The book's challenges by display order; equal orders by ascending
    // challenge id.
    engine::RefVector<BookChallengeMst> getListWithBookID(int bookID) const;
};

using BookChallengeMstResponse = BookChallengeMstList::Reader;
