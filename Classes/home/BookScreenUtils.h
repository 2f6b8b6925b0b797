#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "master/BookMst.h"

// What the achievement book screens show, apart from how they draw it: the
// kinds and books a home lists, the state of a challenge, the remaining
// time, the row texts, the completion animation of a kind and the checks of
// a receipt. The day a daily book reads is BookUtils' alone.
class BookScreenUtils {
public:
    BookScreenUtils() = delete;

    // 1 the hero's home, 2 the heroine's, 3 any other.
    static int userHomeType();
    // Kinds with at least one visible book, by ascending id.
    static std::vector<BookTypeMst*> listedKinds(int homeType);
    // The kind's visible books in display order.
    static std::vector<BookMst*> visibleBooks(int bookTypeId, int homeType);

    // A challenge's state in the book's groups of today.
    static bool isAchieved(const BookMst* book, const BookChallengeMst* challenge);
    static bool isReceived(const BookMst* book, const BookChallengeMst* challenge);
    // Achieved challenges of the book, and all of them.
    static int achievedCount(const BookMst* book);
    static int challengeCount(const BookMst* book);
    // Every challenge received, and at least one.
    static bool isComplete(const BookMst* book);
    // The seen switch neither on nor opened on this device yet.
    static bool isNew(const BookMst* book);
    // The state icon: not achieved, receivable, received.
    static const char* stateIconFrame(const BookMst* book, const BookChallengeMst* challenge);

    // "REST" and the whole days, hours or minutes with their unit's text;
    // empty for 0 seconds or fewer.
    static std::string restTimeText(long long seconds);
    // The book's remaining time from its schedule's end seconds, counted
    // down from when the schedules were read; empty when it has no schedule
    // or the schedule is unknown.
    static std::string restTimeText(const BookMst* book);

    // Slot i of the book list: the slot number (0 to 3) and the row offset.
    struct Slot {
        int index;
        float offset;
    };
    static constexpr float BOOK_ROW_HEIGHT = 240;
    static constexpr float KIND_ROW_HEIGHT = 192;
    static Slot bookSlot(int i) { return {i % 4, BOOK_ROW_HEIGHT * static_cast<float>(i / 4)}; }
    static Slot kindSlot(int i) { return {i % 4, KIND_ROW_HEIGHT * static_cast<float>(i / 4)}; }
    // Rows of four books, each 240 high.
    static int bookContentHeight(int books) { return static_cast<int>(BOOK_ROW_HEIGHT) * ((books + 3) / 4); }

    // The book name without its "<br>", "<center>" and "</center>" marks.
    static std::string plainBookName(const std::string& name);
    // More than 35 bytes need the long sub-header.
    static bool needsLongSubHeader(const std::string& plainName) { return plainName.size() > 35; }

    // The row's description: a text of several "<br>" lines shows its first
    // and the ellipsis; a text taller than the area is cut where the taken
    // characters stop fitting the area's width less the font size, and gets
    // the ellipsis. widthOf gives the one-line width of a text; the height of
    // a text is its lines of fontSize when wrapped at areaWidth. A cut never
    // falls inside a character.
    using WidthOf = std::function<float(const std::string&)>;
    static std::string cutDescription(const std::string& text, float areaWidth, float areaHeight, int fontSize,
                                      const std::string& ellipsis, const WidthOf& widthOf);
    // The bytes of the character at a byte offset: a lead byte with the
    // continuation bytes it announces and has, any other byte alone.
    static size_t utf8CharLength(const std::string& text, size_t at);
    // The same with the UI font's estimate of widths.
    static std::string cutDescription(const std::string& text, float areaWidth, float areaHeight, int fontSize,
                                      const std::string& ellipsis);

    // The first item's name of a reward, with " etc" for two or more items;
    // empty without the reward or items.
    static std::string rewardRowName(int rewardId);

    // The completion animation of a book kind in "book_complete.ssbp".
    static const char* completeAnimation(int bookTypeId);
    static constexpr const char* COMPLETE_PACKAGE = "book_complete.ssbp";

    // The progress value of one condition: the other challenges achieved for
    // the completion challenge, the target once achieved, else the player's
    // counter (0 without one).
    static long long progressValue(const BookMst* book, const BookChallengeMst* challenge, int counter,
                                   long long target);

    // Whether the player's boxes and balances take every item of the reward;
    // items of one kind are tested with their running sum, items of one item
    // id with the running sum of that id. homeType, when not 0, names the
    // summoner of an SP item. A reward id without its row never passes.
    static bool canReceive(int rewardId, int homeType);
    // The text key of the detail's refusal, or empty when the receipt may go.
    static std::string refusalKey(const BookMst* book, const BookChallengeMst* challenge);

    static constexpr int COMPLETION_CHALLENGE = 2;
};
