/*
 * Builds a scene with one strip of player panels from a small table of fixture units. initialize
 * loads sprites and the battle layout, creates the strip, then makes a unit per table row and
 * passes its HP, gauges and dead state to its panel. makeUnit first registers a master row, then
 * sets up the unit from a record with the same ID and gives it two skills.
 */
#include "BattlePanelsDemo.h"

#include "base/Log.h"
#include "base/RefVector.h"
#include "battle/BattleUnitSkill.h"
#include "battle/PlayerUnit.h"
#include "battle/view/PlayerPanelManager.h"
#include "constants/LayoutPaths.h"
#include "core/Director.h"
#include "lib/anime/AnimeSetup.h"
#include "lib/cri/FileManager.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "battle-panels";
constexpr int kBackLayer = 1;
constexpr int kTextLayer = 2;
constexpr int kFirstUnitID = 90001;
constexpr int kGaugeCost = 100;
const Color3B kBackground(20, 24, 36);

// The fixture units, one a slot: name, element, HP share, QB and SQB gauge.
struct Slot {
    const char* name;
    int element;
    int hpPercent;
    int qb, sqb;
};
const Slot kSlots[] = {
    {"Aldric", 1, 100, 0, 0},
    {"Brenna", 2, 50, 100, 0},
    {"Corvin", 3, 0, 40, 0},
    {"Dalia", 4, 15, 100, 100},
};
constexpr int kSlotCount = 6;
constexpr int kMaxHp = 1000;

class BattlePanelsDemoScene : public GameScene {
public:
    BattlePanelsDemoScene() { setName("BattlePanelsDemoScene"); }

    // The battle host caches its layout's controls, which the panels read.
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

    void initialize() override {
        registerAnimePlayers();
        FileManager::shared()->loadSpriteFrames("battle.plist", "battle.png");
        FileManager::shared()->loadSpriteFrames("battle2.plist", "battle2.png");
        // Comes before the strip, because setLayoutControl caches the controls that the panels
        // look up.
        loadLayout(LAYOUT_BATTLE);
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "Battle panels", 40, 30, 44);
        _strip = PlayerPanelManager::create(this, 0);
        _strip->setSize(640, 286);
        _strip->createXQBGauge();
        for (int position = 0; position < kSlotCount; ++position) {
            // Four rows for six slots: positions 4 and 5 get a panel without a unit.
            if (position >= int(std::size(kSlots))) {
                _strip->createPanel(position, 0);
                continue;
            }
            PlayerUnit* unit = makeUnit(position, kSlots[position]);
            _strip->createPanel(unit);
            _strip->updateHp(unit);
            _strip->updateQb(unit);
            _strip->setDeadSprite(unit, unit->getHp() <= 0);
            ENGINE_LOGI(kTag, "slot %d: %s, HP %d of %d", position + 1, kSlots[position].name, unit->getHp(), kMaxHp);
        }
        ENGINE_LOGI(kTag, "%zu panels, %zu scrolling parts", _strip->getPanelCount(), _strip->getObjectList().size());
    }

private:
    PlayerUnit* makeUnit(int position, const Slot& slot) {
        const int unitID = kFirstUnitID + position;
        auto* row = new UnitMst();
        // The record below refers to the row only by this ID, so the row is registered before
        // initStatusNpc runs. Position 3 gets 90004.
        row->setUnitID(unitID);
        row->setUnitName(slot.name);
        row->setElement(slot.element);
        row->setMaxLv(1);
        UnitMstList::shared()->addObject(row);
        RefPtr<PlayerUnit> unit = adoptRef(new PlayerUnit());
        RefPtr<NpcUnitInfo> record = adoptRef(new NpcUnitInfo());
        record->setUnitID(unitID);
        record->setUnitLv(1);
        record->setUserUnitID("demo" + std::to_string(position));
        unit->initStatusNpc(record.get());
        // Set after initStatusNpc, so that the fixture's HP is what remains.
        unit->setBaseHp(kMaxHp);
        // Multiplying first keeps the integer division exact: 1000 * 15 / 100 is 150, while 15 /
        // 100 alone would be 0. A share of 0 gives 0 HP, which initialize shows as dead.
        unit->setHp(kMaxHp * slot.hpPercent / 100);
        unit->setPartyPosition(position);
        unit->setBasePartyPosition(position);
        RefPtr<BattleUnitSkill> qb = adoptRef(new BattleUnitSkill());
        // With a cost of 100 for both skills, the table's gauge values read as percentages: 40
        // falls short and 100 is full.
        qb->setKorvBurstCost(kGaugeCost);
        unit->addSkill(qb.get());
        unit->setActiveSkill();
        RefPtr<BattleUnitSkill> sqb = adoptRef(new BattleUnitSkill());
        sqb->setKorvBurstCost(kGaugeCost);
        unit->setExtraSkill(sqb.get());
        unit->setNowSkillGage(slot.qb);
        unit->setNowExtraSkillGage(slot.sqb);
        // The vector takes its reference before the local one ends, so the raw pointer returned
        // stays valid as long as the scene keeps its units.
        _units.pushBack(unit.get());
        return unit.get();
    }

    // The units outlive the strip, whose panels point at them.
    RefVector<PlayerUnit> _units;
    // Declared after _units, so it is destroyed first and its panels do not outlast the units
    // through this member.
    RefPtr<PlayerPanelManager> _strip;
};

}  // namespace

GameScene* BattlePanelsDemoApplication::makeScene() { return new BattlePanelsDemoScene(); }

}  // namespace host
