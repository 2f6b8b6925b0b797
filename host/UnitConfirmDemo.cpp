#include "UnitConfirmDemo.h"

#include <string>

#include "base/Log.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/MixReachInfo.h"
#include "scene/GameScene.h"
#include "unit/UnitListConfirmScene.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "unit-confirm";
// Bare names; the extensions are added on loading.
const char* const kSheets[] = {"unit", "unit2", "colorlabel"};
constexpr int kBackLayer = 1;
constexpr int kTextLayer = 20;
const Color3B kBackground(24, 30, 48);
// The demo's own unit and the hero's arms, whose pictures the demo data holds.
constexpr int kUnit = 10011;
constexpr int kArms = 1001;
// The kinds given to materials(): units for the fusion, arms for the sale.
constexpr int kUnitType = 10, kArmsType = 11;

// Stands in for the unit box the dialog opens over.
class UnitConfirmDemoScene : public GameScene {
public:
    UnitConfirmDemoScene() { setName("UnitConfirmDemoScene"); }

    void initializeResource() override {
        GameScene::initializeResource();
        for (const char* sheet : kSheets)
            FileManager::shared()->loadSpriteFrames(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    }

    void initialize() override {
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "Unit box", 40, 20, 40);
        // The row is added only when the list has none for this id, so one that is already there
        // is kept. The arms below are treated the same way.
        if (!UnitMstList::shared()->getObject(kUnit)) {
            auto* unit = new UnitMst();
            unit->setUnitID(kUnit);
            unit->setUnitName("Rina");
            unit->setMaxLv(80);
            UnitMstList::shared()->addObject(unit);
        }
        if (!ArmsMstList::shared()->getObject(kArms)) {
            auto* arms = new ArmsMst();
            arms->setArmsID(kArms);
            ArmsMstList::shared()->addObject(kArms, arms);
        }
        // Six units, demo1 at level 10 up to demo6 at level 60. The fusion's materials use the
        // same ids.
        for (int i = 1; i <= 6; ++i) {
            auto* owned = new UserUnitInfo();
            owned->setUserUnitID("demo" + std::to_string(i));
            owned->setUnitID(kUnit);
            owned->setUnitLv(i * 10);
            UserUnitInfoList::shared()->addObject(owned);
        }
    }

    // The scheduled callback captures this scene, so it must be taken off the scheduler before the
    // scene goes. The address of _frames is the key it was registered under.
    ~UnitConfirmDemoScene() override { Director::getInstance()->getScheduler()->unscheduleUpdate(&_frames); }

    // Can run again when the scene returns from under a dialog; _counting keeps the callback from
    // being registered a second time.
    void onEnter() override {
        GameScene::onEnter();
        // Counted on the director: the box's own updates stop under the dialog.
        if (!_counting)
            Director::getInstance()->getScheduler()->scheduleUpdate(&_frames, 0, false, [this](float) { step(); });
        _counting = true;
    }

    // Also runs when the box first shows, but then there is no dialog and nothing is logged.
    // Clearing the reference afterwards means the next visit logs only if another dialog was
    // pushed.
    void onSceneVisible() override {
        GameScene::onSceneVisible();
        if (_dialog) ENGINE_LOGI(kTag, "answered: the unit box shows again");
        _dialog.reset();
    }

private:
    // Builds count rows of one kind and target, numbered from demo1. A count of 0 gives an empty
    // list. Each row is adopted from new, and the list holds it after the loop's own pointer is
    // gone.
    static RefVector<UserMaterialInfo> materials(int type, int id, int count) {
        RefVector<UserMaterialInfo> out;
        for (int i = 1; i <= count; ++i) {
            RefPtr<UserMaterialInfo> m = adoptRef(new UserMaterialInfo());
            m->setCommonType(type);
            m->setTargetID(id);
            m->setUserID("demo" + std::to_string(i));
            out.pushBack(m.get());
        }
        return out;
    }

    void showSale() {
        auto* dialog = new UnitListConfirmScene();
        dialog->setParam(this, 10009, "", materials(kArmsType, kArms, 4), true);
        // The 4 matches the number of materials built above.
        dialog->setConfData(UnitListConfirmScene::ACTION_SALE, UnitListConfirmScene::KIND_ARMS, 4, 1200);
        // Stored before the push so that step() can answer it later.
        _dialog = dialog;
        pushScene(dialog);
        ENGINE_LOGI(kTag, "arms sale of 4 pushed");
    }

    // Sets up a fusion that reaches the top: level 80 equals the maximum given to the demo unit in
    // initialize, and the maximum flag is set to agree with it.
    void showFusion() {
        RefPtr<MixReachInfo> reach = adoptRef(MixReachInfo::create());
        reach->setExpPer(100);
        reach->setReachLevel(80);
        reach->setMaxLevelFlg(true);
        MixReachInfo::SkillReachState skill;
        skill.expPer = 40;
        skill.qbLevel = 3;
        skill.nextExp = 120;
        skill.gainExp = 35;
        reach->setSkillState(skill);
        auto* dialog = new UnitListConfirmScene();
        dialog->setParam(this, 10008, "", materials(kUnitType, kUnit, 6), true);
        dialog->setConfData(UnitListConfirmScene::ACTION_MIX, UnitListConfirmScene::KIND_UNIT, 24000, 3600);
        dialog->setMixInfo(kUnit, reach.get(), false);
        _dialog = dialog;
        pushScene(dialog);
        ENGINE_LOGI(kTag, "unit fusion of 6 to the maximum level pushed");
    }

    // Counted from the box's first frame of its own.
    void updateEvent() override { _started = true; }

    // Runs on each scheduler tick, also while a dialog is up, but counts nothing until the box has
    // had its first update. The counter rises by one at a time, so each equality test matches
    // once.
    void step() {
        if (!_started) return;
        ++_frames;
        if (_frames == UnitConfirmDemoApplication::SALE_FRAME) showSale();
        // The dialog may already have been answered by hand, in which case the reference is empty
        // and this step is skipped.
        if (_frames == UnitConfirmDemoApplication::SALE_ANSWER_FRAME && _dialog) _dialog->answerNo();
        if (_frames == UnitConfirmDemoApplication::FUSION_FRAME) showFusion();
    }

    // Both the frame counter and, through its address, the scheduler key.
    int _frames = 0;
    bool _counting = false;
    bool _started = false;
    RefPtr<UnitListConfirmScene> _dialog;
};

}  // namespace

GameScene* UnitConfirmDemoApplication::makeScene() { return new UnitConfirmDemoScene(); }

}  // namespace host
