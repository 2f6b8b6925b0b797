/*
 * Shows the library's description page over two demo units and logs what happens on it. makeScene
 * loads the master tables, marks the units as obtained, sets the shared UnitDictBaseScene::unitId
 * and returns the page. The page's overrides look the unit up through that id at each call, so a
 * swipe changes the unit by writing the id alone. afterFrame then watches the running page and
 * logs a first report, followed by the changes of mode, state and cut-in.
 */
#include "DescriptionPageDemo.h"

#include <string>
#include <vector>

#include "DemoTables.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "core/Director.h"
#include "item/DescriptionBaseScene.h"
#include "lib/anime/AnimeSetup.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/anime/EdgeAnimeCgs.h"
#include "lib/cri/FilePath.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "master/EffectProcessMst.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserSwitchInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "description-page";
// Entries 0 and 1 of the unit switch: Rina and Rina+.
constexpr const char* kObtained = "C";
// Both the group id under which loadDemoTables stores the switch and the type getSwitchType
// returns: the two have to stay equal for the page to find the stored row.
constexpr int kUnitSwitch = 50;

// Maps a table's name to its shared list. A name without a line here gives null, which
// loadDemoTable logs as a failed table, so a new entry in TABLES needs its line here too.
ParsableMstDataLoader* tableOf(const std::string& name) {
    if (name == "unit_mst") return UnitMstList::shared();
    if (name == "unit_explain_mst") return UnitExplainMstList::shared();
    if (name == "skill_mst") return SkillMstList::shared();
    if (name == "skill_level_mst") return SkillLevelMstList::shared();
    if (name == "effect_process_mst") return EffectProcessMstList::shared();
    if (name == "effect_group_mst") return EffectGroupMstList::shared();
    if (name == "effect_mst") return EffectMstList::shared();
    if (name == "bg_mst") return BgMstList::shared();
    return nullptr;
}

// A table that fails is logged and the others still load, so the page can come up with some lists
// empty. That is why its overrides test each unit and explanation they look up.
void loadDemoTables(const std::string& demoDir) {
    for (const char* name : DescriptionPageDemo::TABLES) loadDemoTable(demoDir, name, tableOf(name), kTag);
    auto* unitSwitch = new UserSwitchInfo();
    unitSwitch->setGroupID(kUnitSwitch);
    unitSwitch->setValue(kObtained);
    UserSwitchInfoList::shared()->addObject(kUnitSwitch, unitSwitch);
}

// The page filled with a unit of the demo masters, as the unit page fills
// it: her figure, her explanation's story and words, her QB and SQB, her
// attack's effect process and her moves.
class DemoDescriptionPage : public DescriptionBaseScene {
public:
    explicit DemoDescriptionPage(std::vector<int> units) : _units(std::move(units)) {
        setName("DescriptionPageScene");
        setMySceneID(7302);
    }

    // Looked up anew at each call rather than kept, so it follows the shared id after a swipe.
    // Null when the unit table has no such record.
    UnitMst* unit() const { return UnitMstList::shared()->getObject(UnitDictBaseScene::unitId); }

    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    void drawIndividualDesc() override { LayerManager::getInstance()->clear(layerAt(12), true); }
    // The window is made on the first call only; later calls refill the same one for the unit
    // shown at that time. Without a unit the explanation is looked up under id 0, and a missing
    // explanation leaves the words and the story empty.
    DescriptionBaseWindow* createWindow() override {
        if (!_window) {
            _window = DescriptionBaseWindow::create(this, layerAt(7));
            addChild(_window.get());
        }
        UnitMst* shown = unit();
        const UnitExplainMst* explain =
            UnitExplainMstList::shared()->getObject(shown ? shown->getUnitID() : 0);
        _window->setWords(explain ? explain->getComment2() : "", explain ? explain->getComment3() : "",
                          explain ? explain->getComment1() : "");
        _window->drawStory(explain ? explain->getUnitDesc() : "", -3, -6, 4, 1);
        _window->drawWordLabel(8);
        // Skill id 0 stands for no unit here. The ids are set before initQBDesc, so the
        // description is set up with this unit's skills and not those of the unit shown before.
        _window->setSkillIds(shown ? shown->getQbSkillID() : 0, shown ? shown->getSqbSkillID() : 0);
        _window->initQBDesc();
        return _window.get();
    }
    SkillMst* getQBSkillMst() override {
        return unit() ? SkillMstList::shared()->getObject(unit()->getQbSkillID()) : nullptr;
    }
    SkillMst* getSQBSkillMst() override {
        return unit() ? SkillMstList::shared()->getObject(unit()->getSqbSkillID()) : nullptr;
    }
    // Null when there is no unit. The figure needs three things from the masters: the texture
    // named after the unit id, the CGG file, and the first CGS parameter as its sequence.
    EdgeAnime* getUnitAnime() override {
        UnitMst* shown = unit();
        if (!shown) return nullptr;
        const std::string sequence = shown->getImgCgsParam(0);
        EdgeAnime* anime = EdgeAnime::create();
        anime->init(layerAt(3), getTextureForLocal(GameUtils::getUnitAnmImageName(shown->getUnitID())),
                    EdgeAnimeCgg::cggWithFile(FilePath(shown->getImgCgg())), false);
        // The demo figure has one sequence: it stands (looping), moves and strikes with it.
        for (int id = ANIME_IDLE; id <= ANIME_WIN; ++id)
            anime->addCgs(id, EdgeAnimeCgs::cgsWithFile(sequence), id == ANIME_IDLE ? 0 : 1);
        return anime;
    }
    // The picture is put on layer 5 here and also handed back, so the caller gets a sprite that is
    // already placed. A missing unit, texture or layer gives an empty list; the layer is tested
    // before the sprite is added to it.
    std::vector<GameSprite*> getCutInImage() override {
        UnitMst* shown = unit();
        if (!shown) return {};
        GameSprite* picture = GameSprite::init(getTextureForLocal("unit_ills_full_" + std::to_string(shown->getUnitID()) + ".png"));
        if (!picture || !LayerManager::getInstance()->get(layerAt(5))) return {};
        LayerManager::getInstance()->addSprite(layerAt(5), picture, 200, -40, 0);
        return {picture};
    }
    // The casts drop the fraction towards zero: a base at (12.7, 30.9) gives (12, 30).
    Vec2 getDispPoint() override {
        const Rect base = controlRect("unit_cutin_base");
        return Vec2(static_cast<int>(base.origin.x), static_cast<int>(base.origin.y));
    }
    int getElement() override { return unit() ? unit()->getElement() : 0; }
    int getEffectProcessID() override { return unit() ? unit()->getEffectProcessID() : 0; }
    void changeDetailImage() override { ENGINE_LOGI(kTag, "the full image of unit %d", UnitDictBaseScene::unitId); }
    // Finds the shown unit's place in the list, asks for the next obtained one in the swipe's
    // direction and makes it the shared unit. A unit that is not in the list counts as place 0.
    void swipeChangeUnit(float dx) override {
        const int count = static_cast<int>(_units.size());
        int at = 0;
        for (int i = 0; i < count; ++i) {
            if (_units[static_cast<size_t>(i)] == UnitDictBaseScene::unitId) at = i;
        }
        // existDictionaryInfo is given the place in the list, not the unit id, so the order of
        // _units has to match the entries of the unit switch: place 0 is 10011, place 1 is 10012.
        // A negative result keeps the present unit.
        const int next = findNextObtained(count, at, dx < 0, [this](int i) { return existDictionaryInfo(i); });
        if (next >= 0) UnitDictBaseScene::unitId = _units[static_cast<size_t>(next)];
    }
    int getSwitchType() override { return kUnitSwitch; }
    Vec2 getMoveOffsetPoint() override { return unit() ? unit()->getMoveOffsetPoint() : Vec2(); }
    // Action type 1 takes the unit's skill move; the other action types take its normal action
    // move.
    int getMoveType() override {
        if (!unit()) return 0;
        return getActionType() == 1 ? unit()->getSkillMoveType() : unit()->getActionMoveType();
    }
    int getBackMoveType() override { return unit() ? unit()->getBackMoveTypeValue() : 0; }
    int getMoveSpeed() override { return unit() ? unit()->getMoveSpeed() : 0; }

private:
    std::vector<int> _units;
    // Counted reference: it keeps the window alive between the calls of createWindow, which hands
    // out a plain pointer.
    RefPtr<DescriptionBaseWindow> _window;
};

}  // namespace

GameScene* DescriptionPageDemoApplication::makeScene() {
    // The cut-in's element effects read their textures from the archives.
    registerAnimePlayers();
    // The tables come before the page, whose overrides read them.
    loadDemoTables(Settings::shared().get("host.demo_dir"));
    UnitDictBaseScene::initStaticStatus();
    // Set after initStaticStatus, so that whatever the reset leaves in the shared state, the page
    // opens on this unit.
    UnitDictBaseScene::unitId = DescriptionPageDemo::UNIT;
    return new DemoDescriptionPage({DescriptionPageDemo::UNIT, DescriptionPageDemo::NEXT_UNIT});
}

// Only observes: it returns true on each path, so nothing seen here is reported as a failure.
// Values are logged when they differ from the last ones kept, not on each frame.
bool DescriptionPageDemoApplication::afterFrame(int frame, GLView*, GLContext*) {
    auto* page = dynamic_cast<DemoDescriptionPage*>(Director::getInstance()->getRunningScene());
    // Another scene may be the running one, and a page not yet initialized may have no window or
    // motion to report.
    if (!page || !page->isInitialized()) return true;
    // Done once, on the first frame that finds the page initialized. A missing unit, skill or
    // window is logged as empty text.
    if (!_reported) {
        _reported = true;
        UnitMst* unit = page->unit();
        DescriptionBaseWindow* window = page->getWindow();
        SkillMst* qb = page->getQBSkillMst();
        ENGINE_LOGI(kTag, "unit %d \"%s\": tab %d, motion %d, word type %d, QB \"%s\", story \"%s\"",
                    UnitDictBaseScene::unitId, unit ? unit->getUnitName().c_str() : "", page->getShownTab(),
                    page->getMotion(), UnitDictBaseScene::wordType, qb ? qb->getSkillName().c_str() : "",
                    window ? window->getStory().c_str() : "");
    }
    // _mode and _state start at -1, so the first value other than that is logged as a change too.
    if (page->getMode() != _mode) {
        _mode = page->getMode();
        ENGINE_LOGI(kTag, "frame %d: mode %d, entry at (%.0f, %.0f)%s", frame, _mode, page->getUnitPosition().x,
                    page->getUnitPosition().y, page->getEnemyAnime() ? ", the dummy stands" : "");
    }
    if (page->getState() != _state) {
        _state = page->getState();
        ENGINE_LOGI(kTag, "frame %d: state %d, action type %d, skill kind %d", frame, _state, page->getActionType(),
                    page->getSkillKind());
    }
    // _cutIn starts false, so "begins" is logged before the first "ends". A cut-in that starts and
    // finishes between two looks leaves no line.
    if (page->isCutIn() != _cutIn) {
        _cutIn = page->isCutIn();
        ENGINE_LOGI(kTag, "frame %d: the cut-in %s", frame, _cutIn ? "begins" : "ends");
    }
    return true;
}

}  // namespace host
