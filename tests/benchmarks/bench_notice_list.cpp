// The notice list's entry: the five lists copied from the notice stores and
// sorted, the tab chosen by the new and unread tests, and the lines of every
// tab laid out with their marks, dates and icons, over 200 notices (120 new
// of types 1 to 5, 40 past, 25 events under way, 15 scheduled) whose read
// and seen bits lie in two switch texts of 200 bits, a third of them read.
// The plain reference does the same over plain structs: a sort by priority
// and type, bits in vectors, the date's "-" replaced. Both timed in the same
// iterations; the ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "home/InformationListScene.h"
#include "master/NoticeMst.h"
#include "player/UserSwitchInfo.h"
#include "ui/TextManager.h"

namespace {

using benchtiming::median;

// Has to be a multiple of four, as switchText writes whole hex digits: 200 bits make 50.
constexpr int kNotices = 200;
constexpr int kReadType = 60;
constexpr int kSeenType = 61;

bool readBit(int bit) { return bit % 3 == 0; }
bool seenBit(int bit) { return bit % 5 == 0; }

// The lowest bit number goes to the highest bit of its digit. For readBit, bits 0 and 3 give 8 + 1
// = 9, bit 6 gives 2 and bit 9 gives 4, so the text begins 924.
std::string switchText(bool (*on)(int)) {
    std::string text;
    for (int nibble = 0; nibble < kNotices / 4; ++nibble) {
        int v = 0;
        for (int b = 0; b < 4; ++b) v |= on(nibble * 4 + b) ? 8 >> b : 0;
        text += "0123456789abcdef"[v];
    }
    return text;
}

// The list is 1 for new, 2 for past, 3 for under way and 4 for scheduled, the numbers that also
// index the scene's lists. newStart and newEnd are already converted to times.
struct PlainNotice {
    int id, type, priority, list;
    long long newStart, newEnd;
    std::string date;
};

// Every notice is written both to the game's stores and to the plain vectors, so the two sides
// work on the same data. Index i is the id minus 1000 and also the bit number in both switch
// texts.
struct World {
    std::vector<PlainNotice> notices;
    std::vector<bool> read, seen;
    long long now = 0;

    World() {
        tv2test::GameWorld::reset();
        TextManager::shared()->addLines({"INFO_NOTICE_UPDATE_DATE,更新日 ", "INFO_NOTICE_NOTHING,お知らせはありません"});
        // A fixed time, so that the new marks do not depend on the day of the run.
        now = CommonUtils::convertToTime("2026-12-30 12:00:00");
        for (int i = 0; i < kNotices; ++i) {
            const int list = i < 120 ? 1 : i < 160 ? 2 : i < 185 ? 3 : 4;
            NoticeMst* notice = NoticeMst::create();
            notice->setNoticeId(1000 + i);
            // Events are type 2 throughout. The rest go round types 1 to 5, which gives 24 of each
            // among the 120 new notices and 8 of each among the 40 past; the line count the
            // benchmark expects rests on these numbers.
            notice->setNoticeType(list >= 3 ? 2 : 1 + i % 5);
            notice->setPriority(i % 7);
            notice->setCaption("メンテナンスのお知らせ その" + std::to_string(i));
            notice->setDispDate("2026-12-" + std::to_string(10 + i % 20));
            // Every fourth notice has a window, 29 December to 5 January, that contains the
            // world's time; the others' ended in November.
            notice->setNewStartDate(i % 4 == 0 ? "2026-12-29 00:00:00" : "2026-11-01 00:00:00");
            notice->setNewEndDate(i % 4 == 0 ? "2027-01-05 00:00:00" : "2026-11-08 00:00:00");
            notice->setSwitchType(kReadType);
            notice->setSwitchTypeNew(kSeenType);
            notice->setSwitchIndex(i);
            // The four stores are different types, so each is cast to the common base to give the
            // conditional one type.
            NoticeMstList* store = list == 1   ? static_cast<NoticeMstList*>(NoticeMstNewList::shared())
                                   : list == 2 ? static_cast<NoticeMstList*>(NoticeMstOldList::shared())
                                   : list == 3 ? static_cast<NoticeMstList*>(NoticeMstOpenList::shared())
                                               : static_cast<NoticeMstList*>(NoticeMstOpenYetList::shared());
            notices.push_back({notice->getNoticeId(), notice->getNoticeType(), notice->getPriority(), list,
                               CommonUtils::convertToTime(notice->getNewStartDate()),
                               CommonUtils::convertToTime(notice->getNewEndDate()), notice->getDispDate()});
            store->addObject(notice);
            read.push_back(readBit(i));
            seen.push_back(seenBit(i));
        }
        // The groups carry the same numbers that the notices hold as their switch types, which
        // ties each notice to its two bits.
        for (auto [type, on] : {std::pair{kReadType, &readBit}, {kSeenType, &seenBit}}) {
            auto* g = new UserSwitchInfo();
            g->setGroupID(type);
            g->setValue(switchText(on));
            UserSwitchInfoList::shared()->addObject(type, g);
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    ~World() { tv2test::GameWorld::reset(); }

    static bool inTab(int tab, int type) {
        return tab == 0 ? type == 2 : tab == 1 ? type == 1 : type >= 3 && type <= 5;
    }
    // The window includes its start and excludes its end. Notice 1004 is inside it and unseen, so
    // it is new; 1000 is inside too, but its seen bit is set.
    bool isNew(const PlainNotice& n) const {
        return !seen[static_cast<size_t>(n.id - 1000)] && n.newStart <= now && now < n.newEnd;
    }
    bool unread(const PlainNotice& n) const { return !read[static_cast<size_t>(n.id - 1000)]; }

    // The plain entry: sorted copies, the tab, every tab's lines; the lines drawn.
    size_t plainEntry() const {
        // Five lists let the numbers 1 to 4 index directly; 0 stays empty.
        std::vector<std::vector<const PlainNotice*>> lists(5);
        for (const PlainNotice& n : notices) lists[static_cast<size_t>(n.list)].push_back(&n);
        // Highest priority first, then the lower type; the stable sort keeps equal notices in the
        // order they were added.
        for (auto& list : lists)
            std::stable_sort(list.begin(), list.end(), [](const PlainNotice* a, const PlainNotice* b) {
                return a->priority != b->priority ? a->priority > b->priority : a->type < b->type;
            });
        // The tab: new beats unread, in the order important, events, information.
        int shown = 0;
        // The first new notice settles the tab, even over an unread one found earlier; an unread
        // one counts only while nothing new has turned up. Tab 2 comes first and holds new notices
        // such as 1008, so shown ends as 2.
        bool newFound = false, unreadFound = false;
        for (int tab : {2, 0, 1}) {
            for (const PlainNotice* n : lists[1]) {
                if (!inTab(tab, n->type)) continue;
                if (!newFound && isNew(*n)) newFound = true, shown = tab;
                if (!unreadFound && !newFound && unread(*n)) unreadFound = true, shown = tab;
            }
        }
        benchmark::DoNotOptimize(shown);
        size_t lines = 0;
        int unreadTabs = 0;
        for (int tab = 0; tab < 3; ++tab) {
            for (const PlainNotice* n : lists[1]) unreadTabs += inTab(tab, n->type) && unread(*n);
            // Tab 0 shows under way, scheduled and past; the other two show new and past. Lists 3
            // and 4 hold only type 2, so the tab filter below is not applied to them.
            const std::vector<int> sections = tab == 0 ? std::vector<int>{3, 4, 2} : std::vector<int>{1, 2};
            for (int s : sections) {
                ++lines;
                for (const PlainNotice* n : lists[static_cast<size_t>(s)]) {
                    if (s != 3 && s != 4 && !inTab(tab, n->type)) continue;
                    std::string date = "更新日 " + n->date;
                    std::replace(date.begin(), date.end(), '-', '/');
                    benchmark::DoNotOptimize(date);
                    // The two tests count as 0 or 1: notice 1004, new and unread, adds 3. The
                    // total therefore comes out above the number of headers and rows in kLines.
                    lines += 1 + isNew(*n) + unread(*n);
                }
            }
        }
        benchmark::DoNotOptimize(unreadTabs);
        return lines;
    }
};

void BM_NoticeListEntryOf200NoticesAgainstPlainStructs(benchmark::State& state) {
    World world;
    InformationListScene::NoticeLists lists;
    InformationListScene::copyLists(lists);
    // An untimed trial tests two list sizes and the tab; lists 3 and 4 are covered by the line
    // count in the timed step.
    if (lists[1].size() != 120 || lists[2].size() != 40 || InformationListScene::chooseTab(lists, world.now) != 2) {
        state.SkipWithError("the lists or the tab differ from the world's");
        return;
    }
    // Every tab's headers and rows: 3 + 25 + 15 + 8 events, 2 + 24 + 8 information, 2 + 72 + 24 important.
    constexpr size_t kLines = 183;
    benchtiming::TurnTimes times;
    size_t lines = 0;
    benchtiming::timeInTurns(
        state,
        [&world, &lines] {
            InformationListScene::NoticeLists entry;
            InformationListScene::copyLists(entry);
            const int tab = InformationListScene::chooseTab(entry, world.now);
            // The variable is captured by reference to serve the counter afterwards, so it starts
            // again from zero; otherwise the second run would reach 366 and fail the test.
            lines = 0;
            for (int t = 0; t < InformationListScene::TAB_COUNT; ++t) {
                lines += InformationListScene::layoutTab(entry, t, 290, 120, world.now).size();
                benchmark::DoNotOptimize(InformationListScene::countUnread(entry, t));
                benchmark::DoNotOptimize(InformationListScene::hasNew(entry, t, world.now));
            }
            benchmark::DoNotOptimize(tab);
            return lines == kLines;
        },
        [&world] { benchmark::DoNotOptimize(world.plainEntry()); }, times);
    // Both times are means per entry, while the ratio is a median.
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_entry"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["lines"] = static_cast<double>(lines);
}

}  // namespace

BENCHMARK(BM_NoticeListEntryOf200NoticesAgainstPlainStructs)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);
