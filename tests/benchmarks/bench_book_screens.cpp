// The achievement book screens' work apart from drawing. The challenge list:
// 50 rows, each with a description of about 300 bytes (mixed one- and
// three-byte characters, one in five with "<br>" lines), cut to a 300-unit
// area of font size 20, with its reward name and state icon. The book list:
// 40 visible books of one kind, 20 challenges each, with badge, progress,
// complete and new marks and remaining time. The plain references do the
// same over plain structs and bit vectors (the cut by bytes with the same
// width rule), timed in the same iterations; the ratio is the median of the
// iterations'.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "home/BookScreenUtils.h"
#include "master/BookMst.h"
#include "master/RewardMst.h"
#include "player/ScheduleInfo.h"
#include "player/UserSwitchInfo.h"
#include "rules/BookUtils.h"
#include "ui/TextManager.h"

namespace {

using benchtiming::median;

// The list benchmark's rows are separate from the book constants below: its 50 rows read switch
// bits 0 to 49, which also belong to the first three books' challenges.
constexpr int kRows = 50;
constexpr int kBooks = 40;
constexpr int kChallengesPerBook = 20;
constexpr int kFontSize = 20;
constexpr float kAreaWidth = 300;
// At font size 20 this height holds two lines, so a text estimated at three or more is cut.
constexpr float kAreaHeight = 40;

// Even bits and multiples of 7, which is 4 bits in 7.
bool cleared(int bit) { return bit % 2 == 0 || bit % 7 == 0; }
// Independent of cleared(): bit 3 is collected without being cleared, so code that counts waiting
// rewards has to test both.
bool collected(int bit) { return bit % 3 == 0; }

// Packs four bits to a hexadecimal digit, the lowest bit index in the digit's highest place. Bits
// 0 to 3 of cleared() are 1, 0, 1, 0 and give "a"; those of collected() are 1, 0, 0, 1 and give
// "9". The bit count must be a multiple of 4, or the remainder is dropped.
std::string switchText(int bits, bool (*on)(int)) {
    std::string text;
    for (int nibble = 0; nibble < bits / 4; ++nibble) {
        int v = 0;
        for (int b = 0; b < 4; ++b) v |= on(nibble * 4 + b) ? 8 >> b : 0;
        text += "0123456789abcdef"[v];
    }
    return text;
}

std::string description(int i) {
    std::string text;
    while (text.size() < 300) text += i % 3 ? "Defeat the dragon of the east " : "\xE7\xAB\x9C\xE7\x8E\x8B\xE3\x82\x92 ";
    // Both phrases, 30 and 10 bytes long, divide 60, so the break falls between two phrases and
    // never inside a three-byte character.
    if (i % 5 == 0) text.insert(60, "<br>");
    return text;
}

// The plain cut: the same rule by UTF-8 lead bytes and the same width estimate.
float plainWidth(const std::string& t, int size) {
    float w = 0;
    for (unsigned char c : t) {
        // Continuation bytes are skipped, so a character counts once, by its lead byte.
        if ((c & 0xC0) == 0x80) continue;
        w += c < 0x80 ? static_cast<float>(size) / 3 * 2 : static_cast<float>(size);
    }
    return w;
}
// Must keep the same result as BookScreenUtils::cutDescription for the texts of description(),
// since the row benchmark stops with an error on the first difference.
std::string plainCut(const std::string& text) {
    const size_t br = text.find("<br>");
    // A break decides before any measuring: even a text that would fit is cut there and gets the
    // dots.
    if (br != std::string::npos) return text.substr(0, br) + "...";
    const float w = plainWidth(text, kFontSize);
    // A width of exactly 300 is one line, but exactly 600 gives 600 / 300 + 1 = 3 lines and is
    // cut.
    const long long lines = w > kAreaWidth ? static_cast<long long>(w / kAreaWidth) + 1 : 1;
    if (lines * kFontSize <= kAreaHeight) return text;
    std::string taken;
    size_t i = 0;
    while (i < text.size()) {
        // The lead byte gives the character's length, so the text grows by whole characters and
        // the cut cannot split one.
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        const std::string next = taken + text.substr(i, n);
        // One font size is kept free at the end of the line, leaving 280 of the 300 units for
        // text. The whole prefix is measured again for each character, so the cost grows with the
        // square of the length kept.
        if (plainWidth(next, kFontSize) > kAreaWidth - kFontSize) break;
        taken = next;
        i += n;
    }
    return taken + "...";
}

struct PlainChallenge {
    std::string text;
    // Index into World's clearBits and rewardBits.
    int bit;
    std::string reward;
};

struct PlainBook {
    std::vector<int> bits;
    bool seen;
};

// Fills the shared tables that the measured side reads and, from the same loops, the plain copies
// for the reference. The tables are global, so they are reset before filling and again on
// destruction, and two Worlds must not live at once.
struct World {
    // Rows of no table: held here.
    std::vector<engine::RefPtr<BookChallengeMst>> rows;
    // The first book, as a plain pointer without a reference of its own; the rows use its ID and
    // it is passed along for their state icons.
    BookMst* rowBook = nullptr;
    std::vector<PlainChallenge> plainRows;
    std::vector<PlainBook> plainBooks;
    std::vector<bool> clearBits, rewardBits;

    World() {
        tv2test::GameWorld::reset();
        TextManager::shared()->addLines({"THREE_DOT,...", "REST,Rest ", "DAY,d", "HOUR,h", "MINUTES,m",
                                         "COMMON_TYPE_ZOD,Zod", "MULTIPLY,x"});
        auto* type = new BookTypeMst();
        type->setBookTypeID(1);
        BookTypeMstList::shared()->addObject(1, type);
        auto* reward = new RewardMst();
        reward->setRewardID(1);
        reward->setRewardInfo("30:0:100,30:0:5");
        RewardMstList::shared()->addObject(1, reward);
        auto* window = new ScheduleInfo();
        window->setId(5);
        window->setStartSec(-10);
        // 90,000 seconds are 25 hours, in line with the "Rest 1d" that the plain side counts.
        window->setEndSec(90000);
        ScheduleInfoList::shared()->addObject(5, window);
        int bit = 0;
        for (int b = 0; b < kBooks; ++b) {
            const int id = 100 + b;
            auto* book = new BookMst();
            book->setBookID(id);
            book->setBookTypeID(1);
            book->setDispOrder(b);
            book->setScheduleID(b % 2 ? 5 : 0);
            book->setOpenSwitchInfo("");
            BookMstList::shared()->addObject(id, book);
            if (!rowBook) rowBook = book;
            PlainBook plain{{}, true};
            // The bit runs on from book to book: challenge 3 of the third book has bit 2 * 20 + 3
            // = 43.
            for (int c = 0; c < kChallengesPerBook; ++c, ++bit) {
                auto* challenge = new BookChallengeMst();
                challenge->setChallengeID(id * 100 + c);
                challenge->setBookID(id);
                challenge->setChallengeType(c == 0 ? 2 : 1);
                challenge->setClearSwitchIndex(bit);
                challenge->setDispOrder(c);
                challenge->setRewardID(1);
                BookChallengeMstList::shared()->addObject(id * 100 + c, challenge);
                plain.bits.push_back(bit);
            }
            plainBooks.push_back(plain);
        }
        for (int i = 0; i < kRows; ++i) {
            auto* challenge = new BookChallengeMst();
            // Well above the table's challenge IDs, which end at 139 * 100 + 19 = 13919.
            challenge->setChallengeID(900000 + i);
            challenge->setBookID(rowBook->getBookID());
            challenge->setDescription(description(i));
            challenge->setClearSwitchIndex(i);
            challenge->setRewardID(1);
            rows.emplace_back(challenge);
            plainRows.push_back({description(i), i, "Zod x100"});
        }
        const int bits = kBooks * kChallengesPerBook;
        // Group 41 carries the cleared bits and 42 the collected ones. The same two functions fill
        // the bit vectors below, so both sides see equal data.
        for (auto [group, on] : {std::pair{41LL, &cleared}, {42LL, &collected}}) {
            auto* g = new UserSwitchInfo();
            g->setGroupID(group);
            g->setValue(switchText(bits, on));
            UserSwitchInfoList::shared()->addObject(group, g);
        }
        for (int b = 0; b < bits; ++b) {
            clearBits.push_back(cleared(b));
            rewardBits.push_back(collected(b));
        }
        // Comes after each new object has been handed to a list or to rows; cleared earlier, the
        // pool could drop one that nothing else holds yet.
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() {
        // Members are destroyed only after this body, so without this line the rows would outlive
        // the reset.
        rows.clear();
        tv2test::GameWorld::reset();
    }
};

void BM_FiftyChallengeRowsAgainstPlainCuts(benchmark::State& state) {
    World world;
    // Checked before timing starts, so the ratio compares two cuts that give the same text.
    for (int i = 0; i < kRows; ++i) {
        const std::string cut = BookScreenUtils::cutDescription(description(i), kAreaWidth, kAreaHeight, kFontSize, "...");
        if (cut != plainCut(description(i))) {
            state.SkipWithError("the cut differs from the plain cut");
            return;
        }
    }
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&world] {
            size_t bytes = 0;
            for (const auto& row : world.rows) {
                const BookChallengeMst* c = row.get();
                // The byte sum uses each result, which keeps the calls from being optimised away.
                bytes += BookScreenUtils::cutDescription(c->getDescription(), kAreaWidth, kAreaHeight, kFontSize,
                                                         "...")
                             .size();
                bytes += BookScreenUtils::rewardRowName(c->getRewardID()).size();
                benchmark::DoNotOptimize(BookScreenUtils::stateIconFrame(world.rowBook, c));
            }
            benchmark::DoNotOptimize(bytes);
            return bytes > 0;
        },
        [&world] {
            size_t bytes = 0;
            for (const PlainChallenge& c : world.plainRows) {
                bytes += plainCut(c.text).size() + (c.reward + " etc").size();
                // Not cleared is tested first, so bit 3, collected but not cleared, gives "a"; bit
                // 0 gives "c" and bit 2 gives "r".
                const char* icon = !world.clearBits[c.bit] ? "a" : world.rewardBits[c.bit] ? "c" : "r";
                benchmark::DoNotOptimize(icon);
            }
            benchmark::DoNotOptimize(bytes);
        },
        times);
    // The times are sums over the iterations, so dividing by their number gives microseconds for
    // one whole list.
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_list"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
}

void BM_FortyBookListAgainstPlainBits(benchmark::State& state) {
    World world;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [] {
            int sum = 0;
            // The list is gathered again in each iteration, so finding the visible books is part
            // of the measured time.
            for (const BookMst* book : BookScreenUtils::visibleBooks(1, 3)) {
                sum += BookUtils::calcBadgeCount(book) + BookScreenUtils::achievedCount(book) +
                       BookScreenUtils::challengeCount(book) + BookScreenUtils::isComplete(book) +
                       BookScreenUtils::isNew(book);
                sum += static_cast<int>(BookScreenUtils::restTimeText(book).size());
            }
            benchmark::DoNotOptimize(sum);
            return sum > 0;
        },
        [&world] {
            int sum = 0;
            for (const PlainBook& book : world.plainBooks) {
                // For the first book, bits 0 to 19, this gives 7 waiting, 11 achieved and 7
                // received out of 20. Only about a third of any book's bits are collected, so the
                // complete term below stays 0.
                int waiting = 0, achieved = 0, received = 0;
                for (int b : book.bits) {
                    waiting += world.clearBits[b] && !world.rewardBits[b];
                    achieved += world.clearBits[b];
                    received += world.rewardBits[b];
                }
                sum += waiting + achieved + static_cast<int>(book.bits.size()) +
                       (received == static_cast<int>(book.bits.size())) + !book.seen;
                sum += static_cast<int>(std::string("Rest 1d").size());
            }
            benchmark::DoNotOptimize(sum);
        },
        times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_list"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
}

}  // namespace

// Both benchmarks take their time from timeInTurns, not from the whole loop, which also runs the
// plain side. The fixed count gives 20 iterations to take the median ratio from.
BENCHMARK(BM_FiftyChallengeRowsAgainstPlainCuts)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_FortyBookListAgainstPlainBits)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
