#pragma once

class BookMst;
class BookTypeMst;

// The rules of the achievement books, read from the book tables and the
// player's switches: which books are available, whether a challenge is
// cleared or its reward still waits, and the badge counts. A book id
// without a book row is neither cleared nor waiting and counts nothing.
class BookUtils {
public:
    BookUtils() = delete;
    // Home type 3 accepts every book; another accepts home type 0 and its own.
    static int getBookCountWithBookType(int bookTypeId, int homeType);
    static bool judgeChallengeClear(int bookId, int switchIndex);
    // Cleared and its reward not yet collected.
    static bool judgeRewardNotReceive(int bookId, int switchIndex);
    // Cleared challenges of the book but its completion challenge.
    static int getClearCountWithOutComplete(int bookId);
    // Waiting rewards: of a book, of a type's available books, of every type.
    static int calcBadgeCount(const BookMst* book);
    static int calcBadgeCount(const BookTypeMst* bookType, int homeType);
    static int calcBadgeCount(int homeType);
    // Available books whose new-book switch is not on yet.
    static int getNewBookCount(int homeType);
    // Books, daily ones left out, whose completion challenge is cleared.
    static int calcCompletedCount();

    // The switch groups of a book kind: cleared (41) and collected (42); a
    // daily book's carry today's local date after the base.
    static long long getClearGroup(int bookKind);
    static long long getRewardGroup(int bookKind);
    static bool isAvailable(const BookMst& book, int homeType);
};
