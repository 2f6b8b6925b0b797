/*
 * Lays out the partner screen on fixed layers and redraws its parts when the active summoner or
 * the tab changes and when the screen is shown again. The select view holds the active summoner's
 * id, from which the pet and both skill lists are looked up, so it is created first and switched
 * before the lists are rebuilt. A thumbnail event or a swipe ends in selectSummoner, a tap on a
 * tab in selectTab. Returning to the screen runs onSceneVisible, which either pushes the step
 * scene for a queued request or refreshes the views.
 */
#include "summon/SummonerTameSelectScene.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "constants/ViewMessages.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "player/UserPetInfoList.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "protocol/ConnectRequestList.h"
#include "rules/GameUtils.h"
#include "rules/PetIllustView.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitDotView.h"
#include "scene/StepScene.h"
#include "summon/PetSkillViews.h"
#include "summon/PetViews.h"
#include "summon/SummonerSelectView.h"
#include "summon/SummonerTameScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {
constexpr const char* kTag = "SummonerTameSelect";
constexpr const char* kRequestId = "0yIhxv8P";
constexpr const char* kTabActive = "tab_two2.png";
constexpr const char* kTabInactive = "tab_two1.png";
// First index is the tab, second the state: 0 the label of the open tab, 1 that of the closed one.
// drawTab puts them in slots 2 and 3 of _tabs.
constexpr const char* kTabLabels[2][2] = {{"tab_two_label_altskill2.png", "tab_two_label_altskill1.png"},
                                          {"tab_two_label_activeskill2.png", "tab_two_label_activeskill1.png"}};
// Two boxes 320 wide fill x 0 to 640, and y 578 to 646 ends just above LIST_TOP. Panels and touch
// test both use these values, but the labels' centre (x + 160, 612) is written out in drawTab and
// has to be changed with them.
constexpr float kTabY = 578, kTabW = 320, kTabH = 68;
const Rect kSelectRow(0, 260, 640, 42);
// Ends at y 574, short of the tabs at 578, so a swipe that finishes on a tab does not change the
// summoner.
const Rect kSwipeArea(0, 310, 640, 264);
const Rect kDotRect(24, 366, 196, 116);
constexpr float kDotScale = 1.8f;
const Vec2 kIllustAt(398, 386);
const Vec2 kStatusAt(45, 468);

GameSprite* frameOn(int layer, const char* frame, float x, float y, const Vec2& anchor) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, sprite);
    return sprite;
}
}  // namespace

SummonerTameSelectScene::SummonerTameSelectScene() : GameScene(TOP_LAYER) {
    setName("SummonerTameSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

SummonerTameSelectScene::~SummonerTameSelectScene() = default;

void SummonerTameSelectScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONER_TAMA_TITLE"));
}

// The select view comes before drawPetInfo and drawTab, as both read the active summoner from it.
// _entered is set last: until then onSceneVisible touches neither the pet views nor the request.
void SummonerTameSelectScene::initialize() {
    _tab = 0;
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    clearWorkLayer();
    GameUtils::groupBindCpk("unit");
    GameUtils::groupBindCpk("partner");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("partner.plist", "partner.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
    _selectView = SummonerSelectView::create(
        15, kSelectRow, SummonerUnitUtils::getActiveSummonerInfoList(SummonerUnitUtils::getActiveFunctionType()));
    if (_selectView) addChild(_selectView.get());
    onCustomEvent();
    drawPetInfo();
    drawTab();
    _growButton = SpriteButton::createWithSpriteFrameName(14, GROW_BUTTON_X, GROW_BUTTON_Y, "btn_short_green1.png",
                                                          "btn_short_label_partnertraining.png", "btn_short2.png",
                                                          "btn_short_label_partnertraining.png",
                                                          [this] { touchGrowBtn(); });
    if (_growButton) _growButton->fitWidth(GROW_BUTTON_WIDTH);
    // Feeding adds to this map, so it is emptied on entry and not on each return from the growth
    // screen.
    UserState::shared()->clearPetFood();
    _entered = true;
}

void SummonerTameSelectScene::onCustomEvent() {
    // The event carries the summoner's id as text in a std::string; an event without data is
    // ignored.
    addCustomEventListener(VIEW_MSG_SUMMONER_THUM, [this](EventCustom* event) {
        const auto* text = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (text) selectSummoner(text_numbers::readInt(*text));
    });
}

void SummonerTameSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_entered) {
        // With the request queued, the mask goes up and the step scene is pushed. When the screen
        // is shown again and the queue no longer holds the request, the other branch takes the
        // mask down and redraws the partner and the open list. A mask that is already up is
        // reused, so a repeated pass does not stack a second one.
        if (ConnectRequestList::shared()->getObjectRequestID(kRequestId)) {
            clearSubHeaderLayer();
            if (!_mask) {
                _mask = GraphicUtils::getFillSprite(static_cast<float>(getScreenStartX()), 0,
                                                    static_cast<float>(getScreenWidth()),
                                                    static_cast<float>(CommonUtils::getScreenHeight()), COLOR_BLACK,
                                                    255);
                if (_mask) LayerManager::getInstance()->addChild(MASK_LAYER, _mask.get());
            }
            auto* step = new StepScene();
            step->setPushFlg(true);
            pushScene(step);
        } else {
            if (_mask && _mask->getParent()) _mask->removeFromParent();
            _mask.reset();
            drawPetInfo();
            selectTab(_tab);
        }
    }
    if (getHeader()) showHeader(0, false);
    if (getFooter()) showFooter(0, false);
}

UserPetInfo* SummonerTameSelectScene::getActivePetInfo() const {
    const int summonerId = _selectView ? _selectView->getActiveSummonerID() : 0;
    return UserPetInfoList::shared()->getObjectWithSummonerID(summonerId);
}

// The figure was added as a child of the scene, so it is taken from its parent as well as dropped;
// otherwise the scene would go on holding it. Window, tabs and list lie on layers 5 to 7 and stay
// up while the partner changes.
void SummonerTameSelectScene::clearPetViews() {
    if (_illust) _illust->removeView();
    _illust.reset();
    _circle.reset();
    if (_dot && _dot->getParent()) _dot->removeFromParent();
    _dot.reset();
    _status.reset();
    clearLayer(2);
    clearLayer(3);
    clearLayer(4);
}

void SummonerTameSelectScene::drawPetInfo() {
    const int summonerId = _selectView ? _selectView->getActiveSummonerID() : 0;
    drawPetInfo(summonerId);
}

void SummonerTameSelectScene::drawPetInfo(int summonerId) {
    drawPetInfo(UserSummonerInfoList::shared()->getObject(summonerId, 0));
}

// The other two overloads end here. The old views go before the lookup, so a null summoner or one
// without a partner leaves the area empty instead of showing the previous partner.
void SummonerTameSelectScene::drawPetInfo(UserSummonerInfo* summoner) {
    clearPetViews();
    UserPetInfo* pet = summoner ? UserPetInfoList::shared()->getObjectWithSummonerID(summoner->getSummonerID()) : nullptr;
    if (!pet) return;
    const PetMst* mst = PetMstList::shared()->getObject(pet->getPetID());
    _illust = PetIllustView::create(2, mst, kIllustAt, nullptr);
    _dot = PetDotView::create(3, kDotRect, mst, kDotScale, false);
    if (_dot) {
        addChild(_dot.get());
        _circle = CommonDotCircleView::create(3, _dot.get());
    }
    _status = PetStatusView::create(4, kStatusAt, ViewPetStatusInfo::create(pet));
    ENGINE_LOGI(kTag, "partner of summoner %d: pet %d at level %d", summoner->getSummonerID(), pet->getPetID(),
                pet->getPetLv());
}

void SummonerTameSelectScene::updateEvent() {
    GameScene::updateEvent();
    // The partner stands behind its status plate, which the screen lays over
    // its feet; the figure's pieces change as it moves.
    if (_dot && _dot->getAnime())
        for (GameSprite* part : _dot->getAnime()->getShownSprites()) part->addLayoutMarks(layout_marks::ON_PURPOSE);
}

// Both states of a tab are laid on the same spot, so the closing selectTab is needed to hide one
// of them. It also draws the first list.
void SummonerTameSelectScene::drawTab() {
    for (int tab = 0; tab < 2; ++tab) {
        const float x = kTabW * tab;
        _tabs[tab][0] = frameOn(6, kTabActive, x, kTabY, Vec2(0, 1));
        _tabs[tab][1] = frameOn(6, kTabInactive, x, kTabY, Vec2(0, 1));
        _tabs[tab][2] = frameOn(6, kTabLabels[tab][0], x + 160, 612, Vec2(0.5f, 0.5f));
        _tabs[tab][3] = frameOn(6, kTabLabels[tab][1], x + 160, 612, Vec2(0.5f, 0.5f));
    }
    GraphicUtils::drawSystemWindow(5, -5, 642, 650, 400, false);
    selectTab(_tab);
}

GameSprite* SummonerTameSelectScene::getTabSprite(int tab, int part) const {
    if (tab < 0 || tab > 1 || part < 0 || part > 3) return nullptr;
    return _tabs[tab][part].get();
}

// Rebuilds the list even when the tab is already open; selectSummoner and onSceneVisible rely on
// this to refresh it with selectTab(_tab).
void SummonerTameSelectScene::selectTab(int tab) {
    for (int t = 0; t < 2; ++t) {
        const bool on = t == tab;
        if (_tabs[t][0]) _tabs[t][0]->setVisible(on);
        if (_tabs[t][1]) _tabs[t][1]->setVisible(!on);
        if (_tabs[t][2]) _tabs[t][2]->setVisible(on);
        if (_tabs[t][3]) _tabs[t][3]->setVisible(!on);
    }
    if (tab == 0) drawAltList();
    else drawPassiveSkillList();
    _tab = tab;
}

void SummonerTameSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    // The boxes are in UI coordinates, so the touch is converted first. A touch ending at (400,
    // 600) lies in the second box and opens tab 1.
    const Vec2 at = Coord::CCStoUI(touch->getLocation());
    for (int tab = 0; tab < 2; ++tab) {
        if (Rect(kTabW * tab, kTabY, kTabW, kTabH).containsPoint(at)) {
            playOkSe();
            selectTab(tab);
            return;
        }
    }
}

RefVector<PetSkillMst> SummonerTameSelectScene::getAltList() const {
    const int summonerId = _selectView ? _selectView->getActiveSummonerID() : 0;
    return SummonerUnitUtils::getPetSkillList(summonerId);
}

// The affinity row for the pet's summoner and level names the skills as ids joined by commas. From
// "3,,8" the empty piece is skipped and 3 and 8 are looked up; an id the master lacks is left out.
// No pet or no row gives an empty list.
RefVector<PetPassiveSkillMst> SummonerTameSelectScene::getPassiveSkillList() const {
    RefVector<PetPassiveSkillMst> list;
    const UserPetInfo* pet = getActivePetInfo();
    if (!pet) return list;
    const PetAffinityMst* row = PetAffinityMstList::shared()->getObject(pet->getSummonerID(), pet->getPetLv());
    if (!row) return list;
    for (const std::string& piece : CommonUtils::split(row->getPassiveSkillInfo(), ",")) {
        if (piece.empty()) continue;
        if (PetPassiveSkillMst* skill = PetPassiveSkillMstList::shared()->getObject(text_numbers::readInt(piece))) {
            list.pushBack(skill);
        }
    }
    return list;
}

void SummonerTameSelectScene::clearList() {
    _listViews.clear();
    clearLayer(LIST_LAYER);
}

void SummonerTameSelectScene::addListLine(float y) {
    GameSprite* line = FileManager::shared()->createSpriteFromCpk("image/ui/window/common_window_line.png");
    if (!line) return;
    line->setAnchorPoint(Vec2(0, 1));
    line->setPositionUI(2, y + 2);
    LayerManager::getInstance()->addChild(LIST_LAYER, line);
}

// y moves down by each view's own height, so rows may differ in height. A row whose skill or view
// is missing is passed over before y moves and leaves no gap. The final y is the bottom that
// setListScroll needs.
void SummonerTameSelectScene::drawAltList() {
    clearList();
    float y = LIST_TOP;
    for (PetSkillMst* row : getAltList()) {
        const SkillMst* skill = SkillMstList::shared()->getObject(row->getSkillId());
        if (!skill) continue;
        PetAltView* view = PetAltView::create(LIST_LAYER, 8, y, skill, row->getLv());
        if (!view) continue;
        addChild(view);
        _listViews.pushBack(view);
        y += view->getViewHeight();
        addListLine(y);
    }
    setListScroll(y);
    ENGINE_LOGI(kTag, "partner skills: %d", static_cast<int>(_listViews.size()));
}

void SummonerTameSelectScene::drawPassiveSkillList() {
    clearList();
    float y = LIST_TOP;
    for (PetPassiveSkillMst* skill : getPassiveSkillList()) {
        PetPassiveSkillView* view = PetPassiveSkillView::create(LIST_LAYER, 8, y, skill);
        if (!view) continue;
        addChild(view);
        _listViews.pushBack(view);
        y += view->getViewHeight();
        addListLine(y);
    }
    setListScroll(y);
}

void SummonerTameSelectScene::setListScroll(float bottom) {
    GameLayer* layer = getLayer(LIST_LAYER);
    _scrollHeight = 0;
    if (!layer) return;
    layer->setClip(0, 646, 640, 386);
    layer->setScrollArea(Rect(0, 646, 640, 370));
    // The area shows 370, and 24 is added as a margin below the last row: a bottom of 1100 gives
    // 1100 - 650 - 370 + 24 = 104 to scroll, while 996 gives 0 and the list stays still.
    const float excess = bottom - LIST_TOP - 370 + 24;
    if (excess > 0) {
        _scrollHeight = excess;
        layer->setScrollHeight(0, excess);
    } else {
        layer->setScrollHeight(0, 0);
    }
}

// The view is switched first because selectTab builds its list from the view's active id, while
// drawPetInfo uses the id passed in. The open tab is kept.
void SummonerTameSelectScene::selectSummoner(int summonerId) {
    if (_selectView) _selectView->active(summonerId);
    drawPetInfo(summonerId);
    selectTab(_tab);
}

// A swipe may start anywhere, as only its end point is tested.
void SummonerTameSelectScene::onSwipe(SwipeDirection direction, const Vec2&, const Vec2& to) {
    if (!_selectView || !kSwipeArea.containsPoint(to)) return;
    if (direction == SWIPE_LEFT) selectSummoner(_selectView->getBeforeSummonerID());
    else if (direction == SWIPE_RIGHT) selectSummoner(_selectView->getNextSummonerID());
}

void SummonerTameSelectScene::touchGrowBtn() {
    playOkSe();
    auto* scene = SummonerTameScene::create();
    scene->setParams(GROW_LAYER_BASE, getActivePetInfo());
    pushScene(scene);
}
