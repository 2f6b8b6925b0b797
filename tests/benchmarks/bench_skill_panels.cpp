// A unit detail page's skill panels (QB, SQB, leader skill, two extra skill
// groups, two sphere slots) drawn again every frame, their window scrolled,
// as the page's update does; against moving the same nodes straight by the
// same scroll, timed in the same iterations. Every redraw must find its
// nodes in the cache: created_after_first counts the nodes added after the
// first frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "SkillPanelLayout.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "rules/DrawSkillUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"
#include "unit/WindowController.h"

namespace {

using benchworld::World;

constexpr int kLayer = 16;
constexpr int kFrames = 100;
// Drawing and counting must use the same group name, or nodesNow would look in a different cache
// from the one drawPage fills.
const std::string kGroup = "unit_detail";

// The owner the drawing calls work through: it answers layout lookups by name and carries the UI
// cache that lets a later frame find its nodes. It has to stay alive as long as drawPage is
// called.
class Page : public UICacheOwner {
public:
    // adoptRef takes over the reference that new created, without adding a second one.
    Page() : layouts(engine::adoptRef(new LayoutCacheList())) {
        for (const auto& e : skillpanels::kLayout) layouts->addLayout(e.name, engine::Rect(e.x, e.y, e.w, e.h), e.id);
    }
    LayoutCache* getCacheLayout(const std::string& name) const override { return layouts->getObject(name); }
    engine::RefPtr<LayoutCacheList> layouts;
};

// A unit's skills with texts of the game's shape: "icon:text" entries, some
// Japanese, some wrapping.
void addSkills() {
    // The adjacent literals join into one string of three entries. The full-width comma inside the
    // second entry is a different character from the ASCII commas that separate entries.
    const char* lines = "12:敵全体に光属性の魔法攻撃,14:2ターンの間、味方全体の攻撃力を30%アップ,"
                        "3:自身のHPを回復<br>さらに状態異常を解除";
    for (int id : {100, 101}) {
        auto* skill = new SkillMst();
        skill->setSkillID(id);
        skill->setSkillName(id == 100 ? "聖なる光" : "Radiant Judgement");
        skill->setAtkPartitionText(id == 100 ? "0,100" : "60,40");
        SkillMstList::shared()->storeRecord(skill);
        auto* level = new SkillLevelMst();
        level->setSkillID(id);
        // The level has to equal the 5 that drawPage asks for. The same goes for the ids in this
        // function: 100 and 101, 300, 1 and 2, 500 and 501.
        level->setLv(5);
        level->setExplain(lines);
        SkillLevelMstList::shared()->storeRecord(level);
    }
    auto* leader = new LeaderSkillMst();
    leader->setLeaderSkillID(300);
    leader->setLeaderSkillName("光の加護");
    leader->setDescription("7:光属性の味方の攻撃力を50%アップ,8:HPを20%アップ");
    LeaderSkillMstList::shared()->storeRecord(leader);
    for (int id : {1, 2}) {
        auto* group = new PassiveSkillGroupMst();
        group->setPassiveSkillGroupID(id);
        group->setGroupName("エクストラスキル" + std::to_string(id));
        group->setDescriptionText("4:ターン開始時にBCを3回復,5:クリティカル率を10%アップ");
        group->setCondCheckFlag(0);
        PassiveSkillGroupMstList::shared()->storeRecord(group);
    }
    for (int id : {500, 501}) {
        auto* sphere = new SphereItemMst();
        sphere->setItemID(id);
        sphere->setName("スフィア" + std::to_string(id));
        SphereItemMstList::shared()->storeRecord(sphere);
        auto* explain = new SphereItemExplainMst();
        explain->setItemID(id);
        explain->setExplainShort("9:防御力を20%アップ,10:毒無効");
        SphereItemExplainMstList::shared()->storeRecord(explain);
    }
}

// The page, top down; its height.
int drawPage(Page* page, WindowController* window) {
    int y = 0;
    y += DrawSkillUtils::drawQbSqbSkill(page, kLayer, 100, 5, 40, DrawSkillUtils::KIND_QB, 20, y, kGroup, "qb", window);
    y += DrawSkillUtils::drawQbSqbSkill(page, kLayer, 101, 5, 75, DrawSkillUtils::KIND_SQB, 20, y, kGroup, "sqb",
                                        window);
    y += DrawSkillUtils::drawLeaderSkill(page, kLayer, 300, 20, y, kGroup, "leader", window);
    y += DrawSkillUtils::drawPassiveSkill(page, kLayer, {1, 2}, {10011}, {}, 20, y, kGroup, "extra", window);
    for (int slot = 0; slot < 2; ++slot) {
        y += DrawSkillUtils::drawEquipSphere(page, kLayer, SphereItemMstList::shared()->getObject(500 + slot), slot,
                                             10 + slot, 20, y, kGroup, "sphere", window);
    }
    return y;
}

// Adds the layer's children to the group's cached objects of every kind, so growth in either place
// shows. An object in both is counted twice, which makes the sum useful only for comparing two
// moments. The benchmark calls it only after a drawPage has filled the group.
size_t nodesNow(Page* page) {
    size_t n = LayerManager::getInstance()->get(kLayer)->getChildrenCount();
    UICache* group = page->getUICacheList()->getCache(kGroup);
    for (int k = 0; k < UICache::KIND_COUNT; ++k) n += group->count(static_cast<UICache::Kind>(k));
    return n;
}

void BM_UnitDetailSkillPanelsRedraw(benchmark::State& state) {
    World world;
    addSkills();
    Page page;
    WindowController window;
    // The first draw creates the nodes and stays outside the timing. The baseline count and the
    // list of children are taken right after it.
    const int height = drawPage(&page, &window);
    const size_t nodes = nodesNow(&page);
    // Plain pointers that keep nothing alive: they rely on the redraws reusing these nodes and not
    // replacing them.
    std::vector<engine::Node*> children;
    for (engine::Node* child : LayerManager::getInstance()->get(kLayer)->getChildren()) children.push_back(child);
    long created = 0;
    float scroll = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            for (int frame = 0; frame < kFrames; ++frame) {
                // The scroll carries on across turns, 300 per turn, so no redraw repeats the
                // previous position. The window is moved and updated before drawing because
                // drawPage receives it.
                scroll += 3;
                window.setPosition(engine::Vec2(0, -scroll));
                window.update();
                drawPage(&page, &window);
            }
            // Both counts are made signed before subtracting; with unsigned values, a drop from 52
            // to 50 would wrap to a huge number instead of giving -2. A page that reuses all its
            // nodes adds 0 here.
            created += long(nodesNow(&page)) - long(nodes);
            return true;
        },
        [&] {
            // The plain side: every node of the page moved straight by the scroll.
            for (int frame = 0; frame < kFrames; ++frame) {
                for (engine::Node* n : children) n->setPosition(n->getPosition() + engine::Vec2(0, 3));
            }
        },
        times);
    // One turn holds 100 frames, so 8 recorded turns stand for 800, and the reported time is that
    // of a single redraw.
    const double frames = double(times.ratios.size()) * kFrames;
    benchtiming::reportPerFrame(state, times, frames);
    state.counters["nodes"] = double(children.size());
    state.counters["page_height"] = height;
    state.counters["created_after_first"] = double(created);
    // The cache is emptied while page and world still exist. The pointers in children are not used
    // past this point.
    page.getUICacheList()->removeAllObjects();
    World::endFrame(kLayer);
}

}  // namespace

BENCHMARK(BM_UnitDetailSkillPanelsRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);
