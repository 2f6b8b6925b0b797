/*
 * Shows status panels, texts and paging controls over an animated background, all fed with made-up
 * data, and logs what each view reports. initialize registers the launch hooks and animation
 * players before it builds the background, whose effect depends on them. The background is
 * described by rows in the shared master lists, the other views by records, strings and settings
 * built on the spot. updateEvent follows the background's first effect through _bg and logs its
 * frame at every tenth scene frame.
 */
#include "ViewsDemo.h"

#include <string>

#include "SpriteStudio/Player.h"
#include "app/LaunchHooks.h"
#include "base/Log.h"
#include "core/Director.h"
#include "lib/anime/AnimeSetup.h"
#include "lib/cri/FileManager.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "rules/ExplainView.h"
#include "rules/UnitStatusViews.h"
#include "rules/ViewUnitStatusInfo.h"
#include "scene/GameScene.h"
#include "script/CommentView.h"
#include "ui/BgView.h"
#include "ui/CEditBox.h"
#include "ui/GameNodeBase.h"
#include "ui/LayerManager.h"
#include "ui/ListControlViews.h"
#include "ui/PageControlView.h"
#include "ui/SkillTitleView.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "ui-views";
const char* const kSheets[] = {"image/ui/common/views", "image/ui/common/unitviews", "unit2"};
constexpr int kBackLayer = 1;
// An effect two layers above this base lands on 5, still below the panels on 10. A base of 8 would
// put both on the same layer.
constexpr int kBgLayer = 3;
constexpr int kLayer = 10;
constexpr int kSortLayer = 15;
constexpr int kTextLayer = 20;
const Color3B kBackground(24, 28, 40);

// The demo's own background and its effect: the loading animation of the
// connect package, played for ever.
constexpr int kBgId = 9001;
constexpr int kEffectId = 9101;
constexpr const char* kBgPicture = "image/bg/bg_views.png";
// Two parts split by a comma: the animation file, then the animation in it as package and name.
constexpr const char* kEffectFile = "spritestudio/common/common_connecting.ssbp,common_loading/anime";

// Builds one record for the status panels, with the same element for all of them. The eight
// numbers share one type, so a swapped pair would still compile: keep to the order level, highest
// level, hp, atk, def, mdef, then the two exp values. The caller's RefPtr keeps the record alive
// while plain pointers to it are passed on.
RefPtr<ViewUnitStatusInfo> record(const std::string& name, int lv, int maxLv, int hp, int atk, int def, int mdef,
                                  int nowExp, int nextExp) {
    RefPtr<ViewUnitStatusInfo> info = ViewUnitStatusInfo::create();
    info->setName(name);
    info->setElement(3);
    info->setLv(lv);
    info->setMaxLv(maxLv);
    info->setHp(hp);
    info->setAtk(atk);
    info->setDef(def);
    info->setMdef(mdef);
    info->setNowExp(nowExp);
    info->setNextExp(nextExp);
    return info;
}

class ViewsDemoScene : public GameScene {
public:
    ViewsDemoScene() { setName("ViewsDemoScene"); }

    void initializeResource() override {
        GameScene::initializeResource();
        for (const char* sheet : kSheets) {
            // One base name serves both files: "unit2" gives unit2.plist and unit2.png.
            FileManager::shared()->loadSpriteFrames(std::string(sheet) + ".plist", std::string(sheet) + ".png");
        }
    }

    void initialize() override {
        // The background view's effects come through the launch's hooks and
        // draw their cells from the archives, as the launch sets them up.
        registerLaunchHooks();
        registerAnimePlayers();
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "Views", 40, 20, 40);
        addBackground();
        addPanels();
        addTexts();
        addControls();
    }

    void updateEvent() override {
        ++_frames;
        // The counter is raised before this test, so the first line comes at scene frame 10 and
        // the next at 20. The check for an empty list must stay ahead of front(), which needs at
        // least one element.
        if (_frames % 10 != 0 || !_bg || _bg->getEffectPlayers().empty()) return;
        const ss::Player* player = _bg->getEffectPlayers().front().get();
        ENGINE_LOGI(kTag, "background effect on frame %d at scene frame %d", player->getFrameNo(), _frames);
    }

private:
    // Both rows must be in their lists before the view is created, since the view is given only a
    // layer and an id. The ids form a chain: 9001 leads to the background's row, that row names
    // effect 9101, and the effect's row names the animation file.
    void addBackground() {
        auto* row = new BgMst();
        row->setBgID(kBgId);
        row->setBgImg(kBgPicture);
        row->setPos("0,80");
        // Gives "1:9101", the kind and then the effect's id.
        row->setBgEffectInfo("1:" + std::to_string(kEffectId));
        BgMstList::shared()->addObject(kBgId, row);
        auto* effect = new EffectMst();
        effect->setEffectID(kEffectId);
        effect->setEffectType(3);
        effect->setEffectFile(kEffectFile);
        effect->setSeInfo("0:-1");
        EffectMstList::shared()->addObject(kEffectId, effect);
        // Its effects one layer up from the picture's: kind 1 goes two above the base.
        _bg = BgView::create(kBgLayer, kBgId);
        addChild(_bg);
        ENGINE_LOGI(kTag, "background %s with %zu effect(s)", _bg->getImage() ? "drawn" : "missing",
                    _bg->getEffectPlayers().size());
    }

    void addPanels() {
        addHostText(kTextLayer, "status against a comparison", 20, 448, 20);
        RefPtr<ViewUnitStatusInfo> info = record("Rina", 40, 40, 1520, 980, 610, 700, 0, 0);
        // Against this record the first one is 2 levels and 120 hp up, equal in atk, 40 down in
        // def and 10 up in mdef, so the panel meets a rise, a tie and a fall at once.
        RefPtr<ViewUnitStatusInfo> compare = record("Rina", 38, 40, 1400, 980, 650, 690, 0, 0);
        auto* simple = UnitSimpleStatusView::create(kLayer, 20, 476, info.get(), compare.get());
        addChild(simple);
        // Here the level and all four stats lie below the comparison's, and the exp values 300 and
        // 400 give the bar something to show, where the records above have zeros.
        RefPtr<ViewUnitStatusInfo> arms = record("Lumen Blade", 12, 30, 300, 420, 80, 120, 300, 400);
        auto* bar = UnitStatusAndExpBarView::create(kLayer, 250, 476, arms.get(), compare.get());
        addChild(bar);
        ENGINE_LOGI(kTag, "status panels of %zu and %zu nodes", simple->getNodeList().size(), bar->getNodeList().size());
    }

    void addTexts() {
        auto* explain = ExplainView::create(kLayer, Rect(20, 600, 600, 56),
                                            "Power:Deals heavy damage to one foe<br>Guard:Raises defence", 1, 22);
        addChild(explain);
        // Text and size are read back from the view, so the log shows what it holds and not what
        // was passed in.
        ENGINE_LOGI(kTag, "explanation \"%s\" at size %d", explain->getExplainText().c_str(), explain->getFontSize());

        SkillTitleView::SkillTitleData data;
        data.backgroundFrame = "skill_title_bg.png";
        data.iconFrame = "skill_title_icon.png";
        data.title = "Blade Dance";
        data.level = 5;
        data.expPercent = 60;
        data.attackValues = {40, 60};
        data.underline = true;
        // Unlike the explanation and the comment, the title is not added to the scene here; create
        // gets the layer itself. A null result only drops the log line.
        if (SkillTitleView* title = SkillTitleView::create(kLayer, 0, 690, data))
            ENGINE_LOGI(kTag, "skill title with level %s and exp bar %s", title->getLevelLabel() ? "shown" : "missing",
                        title->getExpBar() ? "shown" : "missing");

        auto* comment = CommentView::create(kLayer, "Let's go on an adventure!", Rect(40, 790, 560, 50), 0);
        addChild(comment);
    }

    void addControls() {
        PageControlView::Setting setting;
        setting.x = 0;
        setting.y = 900;
        setting.page = 1;
        // 25 items at 10 a page fill three pages, the last with 5 items.
        setting.countPerPage = 10;
        setting.totalCount = 25;
        // Captures nothing, so a later call does not depend on this method's locals or on the
        // scene.
        setting.onPageChanged = [](int page) { ENGINE_LOGI(kTag, "pager on page index %d", page); };
        PageControlView* pager = PageControlView::create(setting);
        // The pager stands at engine (x, -y) below a node at the screen's top-left corner.
        GameNode* top = GameNode::create();
        top->setPositionUI(0, 0);
        top->addChild(pager);
        LayerManager::getInstance()->addChild(kLayer, top);
        // A pager without a page box is logged with an empty text, so the null pointer is not
        // followed.
        ENGINE_LOGI(kTag, "pager of %d pages, box \"%s\"", pager->getTotalPages(),
                    pager->getPageBox() ? pager->getPageBox()->getText().c_str() : "");

        SortFilterButtonView* sort = SortFilterButtonView::create(kSortLayer);
        addChild(sort);
        // A missing plain button is logged as hidden too, as the test needs it both to exist and
        // to be visible.
        ENGINE_LOGI(kTag, "sort button %s", sort->getPlainButton() && sort->getPlainButton()->isVisible() ? "shown" : "hidden");
    }

    int _frames = 0;
    // Null until addBackground has run, which is why updateEvent tests it first.
    BgView* _bg = nullptr;  // a child
};

}  // namespace

GameScene* ViewsDemoApplication::makeScene() { return new ViewsDemoScene(); }

}  // namespace host
