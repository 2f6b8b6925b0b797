/*
 * Joins the book and challenge tables with the player's switches to tell what is open, cleared and
 * still to be collected. A challenge has one bit index that is looked up in two groups: on in the
 * clear group and off in the reward group means its reward waits. The badge counts run from type
 * to book to challenge and meet in one shared counter, which works out both groups from the book's
 * kind. No result is kept between calls, so a count follows the switches and, for daily books, the
 * local date at the moment of the call.
 */
#include "rules/BookUtils.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/BookMst.h"
#include "player/ScheduleInfo.h"
#include "player/UserSwitchInfo.h"

namespace {

constexpr long long kClearGroup = 41;
constexpr long long kRewardGroup = 42;
constexpr int kDailyBook = 1;
constexpr int kCompletionChallenge = 2;
constexpr int kEveryHomeType = 3;

// The group of the base; a daily book's is the base, the year and the
// two-digit month and day written one after the other.
long long groupOf(long long base, int bookKind) {
    // Other kinds keep the bare base as their group, so their flags do not depend on the date.
    if (bookKind != kDailyBook) return base;
    const std::vector<int> ymd = CommonUtils::getNowYMD();
    char digits[48];
    // The zero padding keeps days apart: month 1 day 11 ends in 0111 and month 11 day 1 in 1101,
    // where both would end in 111 without it. Base 41 with a four-digit year gives ten digits, too
    // many for a 32-bit int, hence the 64-bit read below.
    std::snprintf(digits, sizeof digits, "%lld%d%02d%02d", base, ymd[0], ymd[1], ymd[2]);
    return text_numbers::readInt64(digits);
}

bool bitOn(int bit, long long group) { return UserSwitchInfoList::shared()->isSwitchIndexValid(bit, group); }

using Challenges = std::vector<const BookChallengeMst*>;

// The challenges of every book from one walk of the table: the badge of
// every type would otherwise walk the whole table once a book.
std::unordered_map<int, Challenges> challengesByBook() {
    std::unordered_map<int, Challenges> byBook;
    // A book without challenges gets no key here, which is why typeBadge looks books up with find.
    // The lists hold the table's own pointers and own nothing.
    for (const auto& entry : *BookChallengeMstList::shared()) byBook[entry.second->getBookID()].push_back(entry.second);
    return byBook;
}

// Waiting rewards among the book's challenges; the day's groups found once.
int waitingOf(const BookMst& book, const Challenges& challenges) {
    const long long cleared = BookUtils::getClearGroup(book.getBookKind());
    const long long collected = BookUtils::getRewardGroup(book.getBookKind());
    int waiting = 0;
    for (const BookChallengeMst* c : challenges) {
        const int bit = c->getClearSwitchIndex();
        // The bool adds 1 or 0. A challenge that is not cleared adds nothing, whatever its reward
        // switch says.
        waiting += bitOn(bit, cleared) && !bitOn(bit, collected);
    }
    return waiting;
}

int typeBadge(const BookTypeMst& type, int homeType, const std::unordered_map<int, Challenges>& byBook) {
    int waiting = 0;
    for (const BookMst* book : BookMstList::shared()->getListWithBookTypeID(type.getBookTypeID())) {
        const auto found = byBook.find(book->getBookID());
        // The map is asked first, so a book without challenges skips the switch and schedule
        // checks.
        if (found != byBook.end() && BookUtils::isAvailable(*book, homeType)) waiting += waitingOf(*book, found->second);
    }
    return waiting;
}

}  // namespace

long long BookUtils::getClearGroup(int bookKind) { return groupOf(kClearGroup, bookKind); }

long long BookUtils::getRewardGroup(int bookKind) { return groupOf(kRewardGroup, bookKind); }

bool BookUtils::isAvailable(const BookMst& book, int homeType) {
    const int bookHome = book.getSummonerID();
    // With home type 1, books of home 0 and 1 pass and one of home 2 is refused; home type 3 skips
    // this test.
    if (homeType != kEveryHomeType && bookHome != 0 && bookHome != homeType) return false;
    return UserSwitchInfoList::shared()->isSwitchValid(book.getNeedSwitchInfo()) &&
           ScheduleInfoList::shared()->isOpenEnable(book.getScheduleID());
}

bool BookUtils::judgeChallengeClear(int bookId, int switchIndex) {
    const BookMst* book = BookMstList::shared()->getObject(bookId);
    return book && bitOn(switchIndex, getClearGroup(book->getBookKind()));
}

bool BookUtils::judgeRewardNotReceive(int bookId, int switchIndex) {
    const BookMst* book = BookMstList::shared()->getObject(bookId);
    if (!book) return false;
    const int kind = book->getBookKind();
    return bitOn(switchIndex, getClearGroup(kind)) && !bitOn(switchIndex, getRewardGroup(kind));
}

int BookUtils::getClearCountWithOutComplete(int bookId) {
    int cleared = 0;
    for (const BookChallengeMst* c : BookChallengeMstList::shared()->getListWithBookID(bookId)) {
        // The completion challenge is passed over before its switch is read, so a book of five
        // challenges, one of them the completion, counts to 4 at the highest.
        cleared += c->getChallengeType() != kCompletionChallenge && judgeChallengeClear(bookId, c->getClearSwitchIndex());
    }
    return cleared;
}

int BookUtils::calcBadgeCount(const BookMst* book) {
    if (!book) return 0;
    Challenges challenges;
    // Copied into the list type that waitingOf takes. Availability is not tested on this path,
    // unlike in the counts by type.
    for (const BookChallengeMst* c : BookChallengeMstList::shared()->getListWithBookID(book->getBookID()))
        challenges.push_back(c);
    return waitingOf(*book, challenges);
}

int BookUtils::calcBadgeCount(const BookTypeMst* bookType, int homeType) {
    return bookType ? typeBadge(*bookType, homeType, challengesByBook()) : 0;
}

int BookUtils::calcBadgeCount(int homeType) {
    // Built once and lent to every type, so the challenge table is walked a single time for the
    // whole count.
    const std::unordered_map<int, Challenges> byBook = challengesByBook();
    int waiting = 0;
    for (const BookTypeMst* type : mstRecordsByKey(*BookTypeMstList::shared())) waiting += typeBadge(*type, homeType, byBook);
    return waiting;
}

int BookUtils::getBookCountWithBookType(int bookTypeId, int homeType) {
    int available = 0;
    for (const BookMst* book : BookMstList::shared()->getListWithBookTypeID(bookTypeId)) {
        available += isAvailable(*book, homeType);
    }
    return available;
}

int BookUtils::getNewBookCount(int homeType) {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    int fresh = 0;
    for (const BookMst* book : mstRecordsByKey(*BookMstList::shared())) {
        fresh += isAvailable(*book, homeType) && !switches->isSwitchValid(book->getOpenSwitchInfo());
    }
    return fresh;
}

int BookUtils::calcCompletedCount() {
    const BookMstList* books = BookMstList::shared();
    int completed = 0;
    for (const BookChallengeMst* c : mstRecordsByKey(*BookChallengeMstList::shared())) {
        if (c->getChallengeType() != kCompletionChallenge) continue;
        const BookMst* book = books->getObject(c->getBookID());
        // Daily books never complete: their flags last one day.
        if (!book || book->getBookKind() == kDailyBook) continue;
        // The bare base is enough as the group, since daily books, the one kind with a dated
        // group, were skipped above.
        completed += bitOn(c->getClearSwitchIndex(), kClearGroup);
    }
    return completed;
}
