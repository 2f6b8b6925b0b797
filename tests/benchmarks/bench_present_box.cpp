// The present box: the possession check of a mail of 20 contents (units,
// arms, items, materials, spheres, balances and diamonds) read from its
// contents text, as the detail dialog does on opening; against a plain pass
// that splits the same text by hand and sums each kind against one limit.
// And the box of 300 mails drawn again whole (what a closed detail dialog
// asks for), every row's nodes found again in the scene's cache; against
// moving the same nodes straight to the same places. Each timed in the same
// iterations; the ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "home/MailListScene.h"
#include "home/MailPossessionCheck.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/UserMailInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/MailUtil.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

namespace {

using benchtiming::median;

// Holds two separate benchmarks. The first parses one mail's contents text and checks it against
// limits set up by addWorld, beside a hand-written split and sum. The second draws a mail list
// once untimed to create its nodes, then times full redraws against repositioning those nodes
// directly. Both pass a measured and a plain step to timeInTurns and use an untimed first call to
// set or test the starting state.
constexpr int kMails = 300;

void define(const char* name, const char* value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// The limits leave room for all twenty contents, because the benchmark stops if its first check
// reports anything but zero.
void addWorld() {
    define("MAX_ZOD_CNT", "999999999");
    define("MAX_FRIEND_POINT_CNT", "100000");
    define("MAX_DIA_CNT", "99999");
    define("MAX_ITEM_CNT", "999");
    define("MAX_MATERIAL_ITEM_CNT", "999");
    auto* zod = new UserPointInfo();
    // The mail's three entries of kind 30 add 5000 + 2500 + 1000 = 8500 to the 500000 held here.
    zod->setCommonType(30);
    zod->setValue(500000);
    UserPointInfoList::shared()->addObject(zod);
    // Items 1 to 8 and materials 101 to 108 cover the ids that the mail names under kinds 20 and
    // 22.
    for (int i = 1; i <= 8; ++i) {
        auto* item = new ItemMst();
        item->setItemID(i);
        item->setFrameLimit(99);
        ItemMstList::shared()->addObject(i, item);
        auto* material = new ElementItemMst();
        material->setItemID(100 + i);
        material->setFrameLimit(99);
        ElementItemMstList::shared()->addObject(100 + i, material);
    }
    // The row's level and the team's level set below must match, so that the frame limits can be
    // found for this player.
    auto* row = new TeamLvMst();
    row->setLv(1);
    row->setUnitCnt(400);
    row->setArmsCnt(200);
    row->setItemFrame(200);
    row->setSphereCnt(200);
    TeamLvMstList::shared()->addObject(1, row);
    UserTeamInfo::shared()->setLv(1);
}

// Twenty contents of every tested kind, as a big event present carries them.
std::string twentyContents() {
    // Each entry reads kind:id:amount. Several kinds, and 30 and 90 even with the same id, come
    // more than once, so amounts have to be added up before they are compared with a limit.
    const char* entries[] = {"10:10011:1", "10:10012:2", "11:5001:1", "20:1:10",  "20:2:5",   "22:101:20", "22:102:3",
                             "21:301:1",   "30:0:5000",  "30:0:2500", "31:0:200", "90:0:50",  "90:0:100",  "20:3:1",
                             "22:103:7",   "10:10013:1", "23:1:1",    "20:4:30",  "30:0:1000", "21:302:2"};
    std::string text;
    // The comma goes before each entry but the first, which leaves no empty entry at the end.
    for (const char* e : entries) text += (text.empty() ? "" : ",") + std::string(e);
    return text;
}

// The plain side: the text split by hand into (kind, amount) and summed per
// kind against one limit.
int plainCheck(const std::string& text) {
    // Keyed by kind alone, ids ignored: the four entries of kind 20 add up to 10 + 5 + 1 + 30 =
    // 46.
    std::map<int, long long> sums;
    size_t at = 0;
    int misfits = 0;
    // The last entry ends at text.size(), which moves at one past it and ends the loop. An empty
    // text gives one pass with an empty entry, dropped by the colon test.
    while (at <= text.size()) {
        size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(at, end - at);
        const size_t a = entry.find(':');
        const size_t b = entry.find(':', a + 1);
        if (a != std::string::npos && b != std::string::npos) {
            // In "30:0:5000" the colons are at 2 and 4, so the kind is 30 and the amount 5000.
            // std::stoi throws on a field that does not start with a number, so the text must be
            // well formed.
            long long& sum = sums[std::stoi(entry.substr(0, a))];
            sum += std::stoi(entry.substr(b + 1));
            // Tested after each addition, so a kind past the limit counts again for its later
            // entries. The largest sum in this mail is 8500, so the result is 0.
            if (sum > 1000000) ++misfits;
        }
        at = end + 1;
    }
    return misfits;
}

void BM_PossessionCheckOfTwentyContentsAgainstPlainSums(benchmark::State& state) {
    benchworld::World world;
    addWorld();
    engine::RefPtr<UserMailInfo> mail = engine::adoptRef(new UserMailInfo());
    mail->setMailID(1);
    mail->setPresentInfo(twentyContents());
    mail->setReceiveType(0);
    const MailReceiveMaps maps;
    const auto first = MailPossessionCheck::check(mail.get(), MailUtil::getItemParamFromTargetInfo(mail.get()), maps);
    // A non-zero result would mean some content does not fit, and the timed checks would then
    // measure a different case.
    if (first.bits != 0) {
        state.SkipWithError("the twenty contents should fit");
        return;
    }
    int bits = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            // Parsing is inside the measured step because the plain side splits the same text too.
            // The size test confirms that all twenty entries were read.
            const auto contents = MailUtil::getItemParamFromTargetInfo(mail.get());
            bits = MailPossessionCheck::check(mail.get(), contents, maps).bits;
            return contents.size() == 20;
        },
        [&] { benchmark::DoNotOptimize(plainCheck(mail->getPresentInfo())); }, times);
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = median(times.ratios);
    state.counters["us_per_check"] = times.measured * 1e6 / n;
    state.counters["plain_us"] = times.plain * 1e6 / n;
    state.counters["bits"] = bits;
}

// The list's layout, as the demo's.
const char* const kLayout[] = {
    "20,280,600,120,0,base_panel",        "20,280,600,130,0,panel_area",       "32,292,96,96,0,present_thum",
    "146,294,330,40,24,present_name",     "146,346,330,30,20,present_note",    "146,340,440,2,0,frame_division_line",
    "496,300,108,40,0,receive_btn",       "20,276,600,520,0,clip_area",        "20,276,600,520,0,scroll_area",
    "624,276,10,520,0,scroll_bar",
};

void BM_BoxOfThreeHundredMailsRedrawnAgainstMovingItsNodes(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context");
        return;
    }
    // Contents repeat every three mails and the receive type every four, so the mix repeats every
    // twelve. Mail 4 carries "30:0:500" with receive type 2.
    for (int i = 0; i < kMails; ++i) {
        auto* mail = new UserMailInfo();
        mail->setMailID(static_cast<uint64_t>(1000 + i));
        mail->setTitle("Present " + std::to_string(i));
        mail->setSendDate("2026/12/31");
        mail->setMailType(2);
        mail->setPresentInfo(i % 3 == 0 ? "30:0:100,90:0:5" : i % 3 == 1 ? "30:0:500" : "90:0:10");
        mail->setReceiveType(i % 4 == 0 ? 2 : 0);
        UserMailInfoList::shared()->addObject(mail);
    }
    engine::RefPtr<MailListScene> box(MailListScene::create());
    for (const char* line : kLayout) {
        LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
        box->setLayoutControl(control);
        control->release();
    }
    box->initialize();
    // This first draw creates the rows' nodes outside the timing; the timed redraws are meant to
    // find them again.
    box->drawAllRows();
    GameLayer* rows = LayerManager::getInstance()->get(MailListScene::ROW_LAYER);
    const size_t nodes = rows->getChildrenCount();
    // These are raw pointers without a reference. They stay valid only while redraws keep the same
    // nodes on the layer.
    std::vector<engine::Node*> children(rows->getChildren().begin(), rows->getChildren().end());
    long created = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            box->drawAllRows();
            // Both counts are made signed first, so a redraw that loses nodes gives a negative
            // number instead of wrapping. The difference is from the first draw, not the previous
            // one: nodes that stay are counted again on each later redraw.
            created += long(rows->getChildrenCount()) - long(nodes);
            return true;
        },
        [&] {
            for (engine::Node* node : children) {
                // Sets each node to the position it already has, so the picture does not change
                // and only the cost of the calls is measured.
                node->setPosition(node->getPosition());
                node->setVisible(true);
            }
        },
        times);
    const double frames = double(times.ratios.size());
    benchtiming::reportPerFrame(state, times, frames);
    state.counters["nodes"] = double(nodes);
    state.counters["created_per_redraw"] = double(created) / frames;
    // The cached nodes and the scene go while the GL world, declared first and so destroyed last,
    // is still alive. The pool is emptied after them for the same reason.
    box->removeUICacheList();
    box.reset();
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace

BENCHMARK(BM_PossessionCheckOfTwentyContentsAgainstPlainSums)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK(BM_BoxOfThreeHundredMailsRedrawnAgainstMovingItsNodes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30);
