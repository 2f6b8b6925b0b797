// The home screen's book badge: calcBadgeCount over every book type for the
// hero's home, on 200 books (10 types of 20, a third of them the heroine's)
// of 20 challenges each, with about half the challenges cleared and a third
// of those collected, in 64-bit switch groups of 4,000 bits. The plain
// reference walks the same books and challenges as plain structs against
// plain bit vectors, timed in the same iterations. The ratio is the median
// of the iterations'.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/BookMst.h"
#include "player/UserSwitchInfo.h"
#include "rules/BookUtils.h"

namespace {

using benchtiming::median;

constexpr int kTypes = 10;
constexpr int kBooksPerType = 20;
constexpr int kChallenges = 20;
constexpr int kBits = kTypes * kBooksPerType * kChallenges;

bool cleared(int bit) { return bit % 2 == 0 || bit % 7 == 0; }
bool collected(int bit) { return bit % 3 == 0; }

// The switch text of the bits, four to a hexadecimal digit, highest first.
std::string switchText(bool (*on)(int)) {
    std::string text;
    for (int nibble = 0; nibble < kBits / 4; ++nibble) {
        int v = 0;
        for (int b = 0; b < 4; ++b) v |= on(nibble * 4 + b) ? 8 >> b : 0;
        text += "0123456789abcdef"[v];
    }
    return text;
}

struct PlainBook {
    int home;
    std::vector<int> bits;
};

struct World {
    std::vector<PlainBook> books;
    std::vector<bool> clearBits, rewardBits;

    World() {
        tv2test::GameWorld::reset();
        int bit = 0;
        for (int t = 1; t <= kTypes; ++t) {
            auto* type = new BookTypeMst();
            type->setBookTypeID(t);
            BookTypeMstList::shared()->addObject(t, type);
            for (int n = 0; n < kBooksPerType; ++n) {
                const int id = t * 100 + n;
                auto* book = new BookMst();
                book->setBookID(id);
                book->setBookTypeID(t);
                book->setDispOrder(n);
                book->setSummonerID(n % 3 == 2 ? 2 : n % 3);
                BookMstList::shared()->addObject(id, book);
                PlainBook plain{book->getSummonerID(), {}};
                for (int c = 0; c < kChallenges; ++c, ++bit) {
                    auto* challenge = new BookChallengeMst();
                    challenge->setChallengeID(id * 100 + c);
                    challenge->setBookID(id);
                    challenge->setChallengeType(c == 0 ? 2 : 1);
                    challenge->setClearSwitchIndex(bit);
                    challenge->setDispOrder(c);
                    BookChallengeMstList::shared()->addObject(id * 100 + c, challenge);
                    plain.bits.push_back(bit);
                }
                books.push_back(plain);
            }
        }
        for (auto [group, on] : {std::pair{41LL, &cleared}, {42LL, &collected}}) {
            auto* g = new UserSwitchInfo();
            g->setGroupID(group);
            g->setValue(switchText(on));
            UserSwitchInfoList::shared()->addObject(group, g);
        }
        for (int b = 0; b < kBits; ++b) {
            clearBits.push_back(cleared(b));
            rewardBits.push_back(collected(b));
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() { tv2test::GameWorld::reset(); }

    int plainBadge(int homeType) const {
        int waiting = 0;
        for (const PlainBook& book : books) {
            if (book.home != 0 && book.home != homeType) continue;
            for (int b : book.bits) waiting += clearBits[b] && !rewardBits[b];
        }
        return waiting;
    }
};

void BM_BookBadgeOfTheHeroHomeAgainstPlainBits(benchmark::State& state) {
    World world;
    const int expected = world.plainBadge(1);
    if (BookUtils::calcBadgeCount(1) != expected || expected == 0) {
        state.SkipWithError("the badge differs from the plain count");
        return;
    }
    benchtiming::TurnTimes times;
    int badge = 0;
    benchtiming::timeInTurns(
        state,
        [&badge, expected] {
            badge = BookUtils::calcBadgeCount(1);
            benchmark::DoNotOptimize(badge);
            return badge == expected;
        },
        [&world] { benchmark::DoNotOptimize(world.plainBadge(1)); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_call"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["badge"] = badge;
}

}  // namespace

BENCHMARK(BM_BookBadgeOfTheHeroHomeAgainstPlainBits)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
