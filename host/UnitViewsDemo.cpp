/*
 * Puts the demo unit's pictures, counters and result panel on one screen and logs what each view
 * reports about itself. initialize first adds rows for the unit to the shared master lists,
 * because the figures and cards built after it take their row from there. The figures, cards and
 * name plate become children of the scene, while the badges, pager, count-down and result panel
 * are handed to the layer manager. updateEvent then watches the evolution figure and logs each
 * change of its frame.
 */
#include "UnitViewsDemo.h"

#include <string>

#include "base/Log.h"
#include "core/Director.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"
#include "rules/UnitDotView.h"
#include "rules/UnitThumView.h"
#include "scene/GameScene.h"
#include "script/UnitResult.h"
#include "ui/CenterPlacementNode.h"
#include "ui/EndTimer.h"
#include "ui/GameNodeBase.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/NumberBadgeSprite.h"
#include "ui/PagerNode.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "ui-unit-views";
const char* const kSheets[] = {"image/ui/common/thumbnails", "image/ui/home/mypage", "image/ui/common/unitviews"};
constexpr int kBackLayer = 1;
// The circle takes the layer below this one, 9, so keep this at least two above kBackLayer or the
// circle shares the fill's layer.
constexpr int kLayer = 10;
constexpr int kTextLayer = 20;
const Color3B kBackground(30, 26, 44);

// The demo's own unit: its pictures, figure sheet and sequence are in the
// demo data under these names.
constexpr int kUnit = 10011;

class UnitViewsDemoScene : public GameScene {
public:
    UnitViewsDemoScene() { setName("UnitViewsDemoScene"); }

    void initializeResource() override {
        GameScene::initializeResource();
        for (const char* sheet : kSheets) {
            FileManager::shared()->loadSpriteFrames(std::string(sheet) + ".plist", std::string(sheet) + ".png");
        }
    }

    void initialize() override {
        // The width is fixed at 640 but the height comes from the design size, so the fill has to
        // be measured here.
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "Unit views", 40, 20, 40);
        addRows();
        addFigures();
        addCards();
        addCounters();
        addResult();
    }

    // Logs only when the figure's frame differs from the last one seen, so a figure that holds
    // frame 7 for several scene frames gives one line. A missing animation counts as -1, which is
    // also the start value of _evoFrame, so nothing is logged until a figure has a frame.
    void updateEvent() override {
        ++_frames;
        if (_evo && _evo->getDotView()) {
            EdgeAnime* anime = _evo->getDotView()->getAnime();
            const int frame = anime ? anime->getFrameIndex() : -1;
            if (frame != _evoFrame) ENGINE_LOGI(kTag, "evolution figure on frame %d at scene frame %d", frame, _frames);
            _evoFrame = frame;
        }
    }

private:
    // Must run before the other add methods: unit() finds the row only once it is in the list. The
    // unit's row carries its id itself, while the explanation is also given its key when it is
    // added.
    static void addRows() {
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setUnitName("Rina");
        unit->setElement(3);
        unit->setRare(5);
        unit->setAtkMin(1234);
        unit->setImgCgg("unit_10011_cgg.csv");
        unit->setImgCgsInfo("unit_10011_cgs.csv");
        unit->setFaceDispStatus("120,100,100");
        unit->setFootDispStatus("120,280,100");
        UnitMstList::shared()->addObject(unit);
        auto* explain = new UnitExplainMst();
        explain->setUnitID(kUnit);
        explain->setExplainText5("I'm Rina. Let's go<br>on an adventure!");
        UnitExplainMstList::shared()->addObject(kUnit, explain);
    }

    static const UnitMst* unit() { return UnitMstList::shared()->getObject(kUnit); }

    void addFigures() {
        addHostText(kTextLayer, "dot and circle", 40, 70, 22);
        const Rect dotRect(20, 100, 200, 150);
        _dot = UnitDotView::create(kLayer, dotRect, unit(), 1.5f, false);
        addChild(_dot);
        // The circle is made from the figure, so the figure has to exist first.
        _circle = CommonDotCircleView::create(kLayer - 1, _dot);
        addChild(_circle);
        ENGINE_LOGI(kTag, "unit figure %s", _dot->getAnime() ? "drawn" : "missing");

        addHostText(kTextLayer, "evolution", 260, 70, 22);
        // The info stays at hand after the view is built, because the log below asks it, not the
        // view, for the figure.
        EvoDotViewInfo* info = EvoDotViewInfo::create(unit());
        _evo = EvoDotView::create(kLayer, Rect(240, 100, 200, 150), info);
        addChild(_evo);
        // A view without a star row is logged as 0 stars; size_t{0} gives %zu the type it needs.
        ENGINE_LOGI(kTag, "evolution side: %zu stars, figure %s",
                    _evo->getStarRow() ? _evo->getStarRow()->getChildrenCount() : size_t{0},
                    info->getEdgeAnime() ? "drawn" : "missing");
    }

    void addCards() {
        addHostText(kTextLayer, "cards 1 and 3", 460, 70, 22);
        for (int mode : {1, 3}) {
            // Mode 1 stands at x 430 and mode 3 at x 535, so the cards are 105 apart.
            UnitThumView* card = UnitThumView::create(kLayer, mode == 1 ? 430 : 535, 100, unit(), mode, "");
            addChild(card);
            ENGINE_LOGI(kTag, "card in mode %d, picture %s", mode, card->isEnable() ? "shown" : "missing");
        }
        addChild(UnitNameWithPlateView::create(kLayer, 480, 330, "Rina", 3));
    }

    void addCounters() {
        addHostText(kTextLayer, "badges 5 and 150", 40, 300, 22);
        for (unsigned number : {5u, 150u}) {
            UI::NumberBadgeSprite* badge = UI::NumberBadgeSprite::create(number);
            // A badge that could not be made is left out and the loop goes on with the next
            // number.
            if (!badge) continue;
            badge->setPositionUI(number == 5 ? 80.0f : 140.0f, 350.0f);
            LayerManager::getInstance()->addChild(kLayer, badge);
            ENGINE_LOGI(kTag, "badge of %u holds %u", number, badge->getNumber());
        }

        // The three layouts are in this scene's cache before the pager is created, which gets the
        // scene as its first argument. The last one has no size: it is only a point at x 320, the
        // middle of the 640-wide UI.
        getLayoutCacheList()->addLayout("arrow_left", Rect(40, 430, 30, 50), 0);
        getLayoutCacheList()->addLayout("arrow_right", Rect(600, 430, 30, 50), 0);
        getLayoutCacheList()->addLayout("select_paging_button", Rect(320, 430, 0, 0), 0);
        if (CPagerNode* pager = CPagerNode::create(this, 95, 10)) {
            pager->setPositionUI(0, 0);
            pager->setCurrentPage(4);
            LayerManager::getInstance()->addChild(kLayer, pager);
            // The page is read back from the pager, so the log shows the page it settled on and
            // not just the 4 asked for.
            ENGINE_LOGI(kTag, "pager of %d pages on page %d", pager->getPageCount(), pager->getCurrentPage());
        }

        addHostText(kTextLayer, "count-down", 40, 500, 22);
        CEndTimerDigital* timer = CEndTimerDigital::create();
        timer->SetTextFontSize(32);
        // 3723 seconds are 1 hour, 2 minutes and 3 seconds, so each part of the display has its
        // own digit to check.
        timer->Initalize(UnitViewsDemoApplication::TIMER_SECONDS);
        timer->setPosition(Vec2(220, 500));
        // The timer takes UI points below a node at the UI origin.
        GameNode* holder = GameNode::create();
        holder->setPositionUI(0, 0);
        holder->addChild(timer);
        LayerManager::getInstance()->addChild(kLayer, holder);
        // Started last, when the timer already hangs below its holder in the layer.
        timer->Run();
    }

    void addResult() {
        // adoptRef takes over the reference that new gives, so this method lets go of the record
        // when it returns. The panel gets a plain pointer to it.
        RefPtr<UserUnitInfo> owned = adoptRef(new UserUnitInfo());
        owned->setUnitID(kUnit);
        CUnitResult* panel = CUnitResult::create(owned.get(), 0, nullptr);
        if (!panel) return;
        LayerManager::getInstance()->addChild(kLayer, panel);
        ENGINE_LOGI(kTag, "result panel, balloon %s", panel->getBalloon() ? "shown" : "missing");
    }

    int _frames = 0;
    // -1 stands for no frame seen yet.
    int _evoFrame = -1;
    UnitDotView* _dot = nullptr;  // children
    CommonDotCircleView* _circle = nullptr;
    EvoDotView* _evo = nullptr;
};

}  // namespace

GameScene* UnitViewsDemoApplication::makeScene() { return new UnitViewsDemoScene(); }

}  // namespace host
