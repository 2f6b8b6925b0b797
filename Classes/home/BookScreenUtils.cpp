/*
 * Reads the player's switches, counters, schedules and master rows, and turns them into what the
 * achievement book screens show or allow. The functions here keep no state of their own, so an
 * answer reflects the shared lists at the moment of the call. A challenge has one switch index,
 * looked up in two groups: the clear group tells achieved, the reward group tells received.
 * Counts, icons, completeness, progress and the receipt refusal build on those two lookups. The
 * receipt check then walks the reward's items against the player's limits, using the table of
 * reward kinds below.
 */
#include "home/BookScreenUtils.h"

#include <climits>
#include <map>
#include <utility>

#include "common/CommonUtils.h"
#include "master/RewardMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ScheduleInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "rules/BookUtils.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "rules/MailUtil.h"
#include "ui/TextManager.h"

namespace {

std::string text(const char* key) { return TextManager::shared()->getText(key); }

// The index picks the switch within the group. Callers pass the same index with different groups,
// so swapping the group changes the question from achieved to received.
bool bitOn(int bit, long long group) { return UserSwitchInfoList::shared()->isSwitchIndexValid(bit, group); }

// How the receipt check tests one kind of reward item.
enum class Test {
    // Passes for whatever count the item has; no running sum is kept for it.
    ALWAYS,
    LIMIT,  // GameUtils::checkLimitCnt over the kind's running sum
    ITEM,   // ItemUtils::isIncUserItem over the item id's running sum
};

// Ties a reward item's type number to its test. A kind added to the rewards needs a row in the
// table, or canReceive refuses the whole reward that holds it.
struct RewardKind {
    int kind;
    Test test;
};

// Every kind a book reward may hold; any other kind fails the check.
constexpr RewardKind kRewardKinds[] = {
    {10, Test::LIMIT}, {11, Test::LIMIT}, {20, Test::ITEM},   {21, Test::LIMIT}, {22, Test::ITEM},
    {23, Test::ALWAYS}, {30, Test::LIMIT}, {31, Test::LIMIT}, {32, Test::LIMIT}, {33, Test::LIMIT},
    {40, Test::LIMIT}, {41, Test::LIMIT}, {42, Test::LIMIT},  {50, Test::ALWAYS}, {70, Test::LIMIT},
    {90, Test::LIMIT}, {99, Test::ALWAYS},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a kind without a
// row.
const RewardKind* rewardKindOf(int kind) {
    for (const RewardKind& row : kRewardKinds) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

struct KindAnimation {
    int bookTypeId;
    const char* animation;
};

constexpr KindAnimation kAnimations[] = {
    {10000000, "book_complete_record/anime"}, {20000000, "book_complete_summoner/anime"},
    {30000000, "book_complete_events/anime"}, {40000000, "book_complete_battle/anime"},
    {50000000, "book_complete_arena/anime"},  {60000000, "book_complete_story/anime"},
};
// Used for a book type id without a row above, so completeAnimation never returns null.
constexpr const char* kOtherAnimation = "book_complete_events/anime";

}  // namespace

// Returns 0 only at or past the end and at least 1 elsewhere, which keeps a loop stepping by it
// moving. For the bytes E3 81 82 the result is 3; if the text ends after E3 81 it is 2, so a
// broken tail is never read past.
size_t BookScreenUtils::utf8CharLength(const std::string& text, size_t at) {
    if (at >= text.size()) return 0;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const size_t wanted = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xC0 && lead < 0xE0 ? 2 : 1;
    size_t n = 1;
    while (n < wanted && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// The hero test comes first and wins if both were to hold. The result is never 0, the value
// canReceive takes as no particular home.
int BookScreenUtils::userHomeType() {
    const UserState* state = UserState::shared();
    if (state->isHomeTypeHero()) return 1;
    if (state->isHomeTypeHeroine()) return 2;
    return 3;
}

// The vector holds plain pointers and takes no reference on the records, so they must outlive the
// caller's use of them.
std::vector<BookTypeMst*> BookScreenUtils::listedKinds(int homeType) {
    std::vector<BookTypeMst*> kinds;
    for (BookTypeMst* kind : mstRecordsByKey(*BookTypeMstList::shared())) {
        if (BookUtils::getBookCountWithBookType(kind->getBookTypeID(), homeType) > 0) kinds.push_back(kind);
    }
    return kinds;
}

std::vector<BookMst*> BookScreenUtils::visibleBooks(int bookTypeId, int homeType) {
    std::vector<BookMst*> books;
    for (BookMst* book : BookMstList::shared()->getListWithBookTypeID(bookTypeId)) {
        if (BookUtils::isAvailable(*book, homeType)) books.push_back(book);
    }
    return books;
}

// Null book or challenge gives false, so callers may pass either unchecked.
bool BookScreenUtils::isAchieved(const BookMst* book, const BookChallengeMst* challenge) {
    return book && challenge && bitOn(challenge->getClearSwitchIndex(), BookUtils::getClearGroup(book->getBookKind()));
}

bool BookScreenUtils::isReceived(const BookMst* book, const BookChallengeMst* challenge) {
    return book && challenge && bitOn(challenge->getClearSwitchIndex(), BookUtils::getRewardGroup(book->getBookKind()));
}

// Each true adds 1. The list is not filtered by challenge type, so a completion challenge counts
// like the others, as it does in challengeCount.
int BookScreenUtils::achievedCount(const BookMst* book) {
    if (!book) return 0;
    int achieved = 0;
    for (const BookChallengeMst* c : BookChallengeMstList::shared()->getListWithBookID(book->getBookID()))
        achieved += isAchieved(book, c);
    return achieved;
}

int BookScreenUtils::challengeCount(const BookMst* book) {
    return book ? static_cast<int>(BookChallengeMstList::shared()->getListWithBookID(book->getBookID()).size()) : 0;
}

bool BookScreenUtils::isComplete(const BookMst* book) {
    if (!book) return false;
    const auto challenges = BookChallengeMstList::shared()->getListWithBookID(book->getBookID());
    // Without this line the loop would have nothing to refuse and a book with no challenges would
    // pass as complete.
    if (challenges.empty()) return false;
    for (const BookChallengeMst* c : challenges) {
        if (!isReceived(book, c)) return false;
    }
    return true;
}

// Two lists are asked because a switch may be on in the player's data or only noted among the
// device's opened ones; either is enough to end the new state.
bool BookScreenUtils::isNew(const BookMst* book) {
    if (!book) return false;
    const std::string& seen = book->getOpenSwitchInfo();
    return !UserSwitchInfoList::shared()->isSwitchValid(seen) && !OpeUpdateSwitchInfo::shared()->findOpenSwitchID(seen);
}

const char* BookScreenUtils::stateIconFrame(const BookMst* book, const BookChallengeMst* challenge) {
    // Achievement is tested first, so a received bit without the clear bit still shows the not
    // achieved icon.
    if (!isAchieved(book, challenge)) return "icon_achieved_notachieved.png";
    return isReceived(book, challenge) ? "icon_completion.png" : "icon_receivable.png";
}

std::string BookScreenUtils::restTimeText(long long seconds) {
    if (seconds <= 0) return std::string();
    // The largest fitting unit is shown alone and the rest is dropped: 90000 seconds give 1 day,
    // 7199 seconds give 1 hour.
    if (seconds >= 86400) return text("REST") + std::to_string(seconds / 86400) + text("DAY");
    if (seconds >= 3600) return text("REST") + std::to_string(seconds / 3600) + text("HOUR");
    return text("REST") + std::to_string(seconds / 60) + text("MINUTES");
}

std::string BookScreenUtils::restTimeText(const BookMst* book) {
    if (!book || book->getScheduleID() == 0) return std::string();
    const ScheduleInfo* schedule = ScheduleInfoList::shared()->getObject(book->getScheduleID());
    // The reply's end seconds less the time since it was read.
    return schedule ? restTimeText(schedule->getNowEndSec()) : std::string();
}

std::string BookScreenUtils::plainBookName(const std::string& name) {
    std::string plain = name;
    for (const char* mark : {"<br>", "<center>", "</center>"}) plain = CommonUtils::strReplace(plain, mark, "");
    return plain;
}

std::string BookScreenUtils::cutDescription(const std::string& description, float areaWidth, float areaHeight,
                                            int fontSize, const std::string& ellipsis, const WidthOf& widthOf) {
    // A break mark decides before any measuring, so such a text gets the ellipsis whatever the
    // area's size.
    const size_t br = description.find("<br>");
    if (br != std::string::npos) return description.substr(0, br) + ellipsis;
    const float width = widthOf(description);
    // Wrapped at the area's width: lines of the font size.
    long long lines = 1;
    if (areaWidth > 0 && width > areaWidth) {
        const double count = static_cast<double>(width) / static_cast<double>(areaWidth);
        // The cap keeps the conversion defined, since a double too large for long long must not be
        // cast. With a width of 650 in an area of 300, the count is 2.17 and the lines are 3.
        lines = count >= static_cast<double>(LLONG_MAX / 2) ? LLONG_MAX / 2 : static_cast<long long>(count) + 1;
    }
    // At font size 20, those 3 lines need a height of 60: an area of 60 keeps the text whole, one
    // of 40 has it cut.
    if (static_cast<double>(lines) * fontSize <= static_cast<double>(areaHeight)) return description;
    // One font size is held back for the ellipsis, so an area of 300 at size 20 leaves 280 for the
    // text.
    const float room = areaWidth - static_cast<float>(fontSize);
    // By the bytes as they are: a lead byte with the continuation bytes it
    // has, a stray byte alone; the text is never rewritten.
    size_t taken = 0;
    while (taken < description.size()) {
        const size_t next = taken + utf8CharLength(description, taken);
        // The whole prefix is measured anew rather than adding up character widths, so widthOf
        // decides how characters combine. If even the first one is too wide, only the ellipsis
        // remains.
        if (widthOf(description.substr(0, next)) > room) break;
        taken = next;
    }
    return description.substr(0, taken) + ellipsis;
}

std::string BookScreenUtils::cutDescription(const std::string& description, float areaWidth, float areaHeight,
                                            int fontSize, const std::string& ellipsis) {
    return cutDescription(description, areaWidth, areaHeight, fontSize, ellipsis, [fontSize](const std::string& t) {
        return static_cast<float>(CommonUtils::getStringWidth(t, fontSize));
    });
}

std::string BookScreenUtils::rewardRowName(int rewardId) {
    const RewardMst* reward = RewardMstList::shared()->getObject(rewardId);
    if (!reward || reward->getRewardInfoList().empty()) return std::string();
    const RewardMst::Info& first = reward->getRewardInfoList().front();
    std::string name = MailUtil::createMailName(first.type, first.id, first.count);
    // The name covers the first item only, so the order of the reward's list decides what the row
    // shows.
    if (reward->getRewardInfoList().size() >= 2) name += " etc";
    return name;
}

const char* BookScreenUtils::completeAnimation(int bookTypeId) {
    for (const KindAnimation& row : kAnimations) {
        if (row.bookTypeId == bookTypeId) return row.animation;
    }
    return kOtherAnimation;
}

long long BookScreenUtils::progressValue(const BookMst* book, const BookChallengeMst* challenge, int counter,
                                         long long target) {
    if (!book || !challenge) return 0;
    // Must come before the achieved test: a completion challenge always shows the book's live
    // count, even once achieved, and ignores counter and target.
    if (challenge->getChallengeType() == COMPLETION_CHALLENGE)
        return BookUtils::getClearCountWithOutComplete(book->getBookID());
    if (isAchieved(book, challenge)) return target;
    const UserBookChallengeInfo* info = UserBookChallengeInfoList::shared()->getObjectByArchiveCounter(counter);
    return info ? info->getChallengeValue() : 0;
}

// Changes nothing; it only asks whether the receipt would fit. The first item that does not fit
// refuses the whole reward, while a reward row with no items passes.
bool BookScreenUtils::canReceive(int rewardId, int homeType) {
    // A reward id without its row names nothing the boxes could be checked for.
    const RewardMst* reward = RewardMstList::shared()->getObject(rewardId);
    if (!reward) return false;
    const int summoner = UserState::shared()->getFunctionType();
    // Running sums by kind and summoner, and by item id for the item kinds.
    std::map<std::pair<int, int>, long long> byKind;
    // The owner is not part of this key, as it is in byKind; the item's type and id alone share a
    // sum.
    std::map<std::pair<int, int>, long long> byItem;
    for (const RewardMst::Info& item : reward->getRewardInfoList()) {
        const RewardKind* row = rewardKindOf(item.type);
        if (!row) return false;
        // Only an SP item is for the book's home; the items after it stay the player's.
        const int owner = item.type == 32 && homeType != 0 ? homeType : summoner;
        switch (row->test) {
            case Test::ALWAYS: break;
            case Test::LIMIT: {
                long long& sum = byKind[{item.type, owner}];
                // Items of a kind must fit together, not just one by one: counts of 60 and 50 are
                // tested as 60, then as 110.
                sum += item.count;
                // The sum is kept in 64 bits so that leaving the int range is seen here, before
                // the cast below could change its value.
                if (sum > INT_MAX || sum < INT_MIN) return false;
                if (!GameUtils::checkLimitCnt(item.type, static_cast<int>(sum), 0, owner)) return false;
                break;
            }
            case Test::ITEM: {
                long long& sum = byItem[{item.type, item.id}];
                sum += item.count;
                if (sum > INT_MAX || sum < INT_MIN) return false;
                if (!ItemUtils::isIncUserItem(item.type, item.id, static_cast<int>(sum), owner)) return false;
                break;
            }
        }
    }
    return true;
}

// The order sets which reason is reported when several apply.
std::string BookScreenUtils::refusalKey(const BookMst* book, const BookChallengeMst* challenge) {
    // A null book or challenge also ends here, which is why the lines below can use both without a
    // check.
    if (!isAchieved(book, challenge)) return "BOOK_NO_ACHIEVEMENT";
    if (isReceived(book, challenge)) return "BOOK_REWARD_ALREADY";
    // Schedule id 0 means the book has no schedule, so there is no period to be outside of.
    if (book->getScheduleID() != 0 && !ScheduleInfoList::shared()->isOpenEnable(book->getScheduleID()))
        return "DURIVIZ_TRADE_LIMIT_END";
    if (!canReceive(challenge->getRewardID(), book->getSummonerID())) return "MAIL_RECV_ERROR_OVER_LIMIT";
    return std::string();
}
