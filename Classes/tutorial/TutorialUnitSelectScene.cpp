/*
 * Lets the player pick a first unit from a looping carousel and has the server grant it. The
 * constructor gathers the candidates, and initialize() builds one page for each, so the page marks
 * and the final pick share one index into _candidates. updateEvent moves the list frame by frame,
 * while the touch handlers only steer it or open the confirmation. A "yes" hands the unit id and
 * the next scene id to a second, black scene. That scene sends the request in initConnect and
 * starts the summon animation in initialize.
 */
#include "tutorial/TutorialUnitSelectScene.h"

#include <cmath>
#include <string>

#include "base/Log.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "core/Touch.h"
#include "lib/cri/FileLoader.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserFontSetting.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "rules/TutorialManager.h"
#include "rules/UnitIllustView.h"
#include "ui/CarouselPages.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const char* kTag = "TutorialUnitSelect";
constexpr int kAlignTopLeft = 1;
constexpr const char* kNameFont = "TT_RodinNTLG-EB.ttf";
// For these four points, y is a fixed height on the screen. The x is where the part is first drawn
// and, for the frame, the name and the comment, also its distance from the page's left edge once
// the page moves.
const Vec2 kIllustAt(395, 410);
const Vec2 kFrameAt(30, 650);
const Vec2 kNameAt(50, 675);
const Vec2 kCommentAt(50, 714);

// Returned as a float so that halving it for a centre keeps the fraction: a width of 641 gives
// 320.5, not 320.
float canvasWidth() { return static_cast<float>(GameScene::getGameCanvasWidth()); }

}  // namespace

// ---------------------------------------------------------------- a page

TutorialUnitSelectScrollObject* TutorialUnitSelectScrollObject::create() {
    auto* page = new TutorialUnitSelectScrollObject();
    page->init();
    return page;
}

// Must run before addObject, because createUnitInfo reads _unit and draws nothing while it is
// null.
void TutorialUnitSelectScrollObject::setParam(GameScene* scene, const UnitMst* unit, int index) {
    _scene = scene;
    _unit = unit;
    _pageIndex = index;
}

// A part that could not be drawn arrives as null and is left out, so the later loops can count on
// a sprite or a label in each entry.
void TutorialUnitSelectScrollObject::addPart(GameSprite* sprite, StringLabelList* label, const Vec2& position) {
    if (!sprite && !label) return;
    Part part;
    part.sprite = sprite;
    part.label = label;
    part.offsetX = position.x;
    part.y = position.y;
    _parts.push_back(std::move(part));
}

std::vector<Vec2> TutorialUnitSelectScrollObject::getPartPositions() const {
    std::vector<Vec2> positions;
    // The order is that of createUnitInfo: illustration, frame, name, comment. A part that is
    // missing makes the list shorter instead of leaving a gap.
    for (const Part& part : _parts)
        positions.push_back(part.sprite ? part.sprite->getPositionUI()
                                        : Vec2(part.label->getBaseX(), part.label->getBaseY()));
    return positions;
}

void TutorialUnitSelectScrollObject::addObject(int layer, float x, float y) {
    // This rectangle marks the page's place and updatePosition does nothing without it. Its anchor
    // is set to the top left because updatePosition hands it a left and a top.
    _anchor = GraphicUtils::fillRect(layer, x, y, getWidth(), getHeight(), COLOR_BLACK, 10, 0);
    if (_anchor) _anchor->setAnchorPoint(Vec2(0, 1));
    createUnitInfo(layer);
}

void TutorialUnitSelectScrollObject::createUnitInfo(int layer) {
    if (!_unit) return;
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setScale(0.9f);
    settings->setDispAnchor(0);
    _illust = UnitIllustView::create(layer, _unit, kIllustAt, settings);
    // The offset is read back from the sprite after the view has placed it, not taken from
    // kIllustAt, so any shift the view applied is kept while the page scrolls.
    if (_illust && _illust->getSprite()) addUnitSpPosList(_illust->getSprite(), _illust->getSprite()->getPositionUI());

    GameSprite* frame = GraphicUtils::drawGameImage("loading_dialog.png", layer, false, kFrameAt.x, kFrameAt.y, 0);
    addCommentFramePosList(frame, kFrameAt);

    {
        // The font setting lives for this block alone, so the comment further down is drawn after
        // it has been destroyed.
        UserFontSetting::CSetting font(kNameFont);
        addUnitNamePosList(GraphicUtils::drawString(layer, _unit->getUnitName(), kNameAt.x, kNameAt.y, COLOR_WHITE,
                                                    kAlignTopLeft, 20, 0, true),
                           kNameAt);
    }

    const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(_unit->getUnitID());
    // A unit without an explanation record gets an empty comment instead of a null access.
    const std::string comment = explain ? explain->getDownloadComment() : std::string();
    addUnitCommentPosList(GraphicUtils::drawString(layer, comment, kCommentAt.x, kCommentAt.y, 340, 60, COLOR_WHITE,
                                                   kAlignTopLeft, 20, 0, true, true, 0),
                          kCommentAt);
}

void TutorialUnitSelectScrollObject::updatePosition(float x, float y) {
    if (!_anchor) return;
    // x and y are the page's centre. For a page 640 wide centred at x 960, left is 640, and the
    // name with its offset of 50 lands at x 690. Truncating keeps the parts on whole pixels, so
    // they don't blur or drift against one another.
    const float left = std::trunc(x - getWidth() / 2);
    const float top = std::trunc(y - getHeight() / 2);
    _anchor->setPositionUI(left, top);
    for (Part& part : _parts) {
        const float px = std::trunc(left + part.offsetX);
        // The part's own y is used and top is ignored, which is why a change of the page's y moves
        // the anchor but not the parts.
        const float py = std::trunc(part.y);
        if (part.sprite) part.sprite->setPositionUI(px, py);
        if (part.label) part.label->setPosition(px, py);
    }
}

// ---------------------------------------------------------------- the choice

TutorialUnitSelectScene::TutorialUnitSelectScene() : GameScene(TOP_LAYER) {
    setName("TutorialUnitSelectScene");
    setMySceneID(SCENE_ID);
    // Taken once, before any page exists. The pages, the marks and confirmAnswerYes all index this
    // list, so it must not change while the scene lives.
    _candidates = getFirstSelectUnitList();
}

// Defined here, where the classes held by the RefPtr members are complete; the header only
// declares them.
TutorialUnitSelectScene::~TutorialUnitSelectScene() = default;

std::vector<UnitExplainMst*> TutorialUnitSelectScene::getFirstSelectUnitList() {
    std::vector<UnitExplainMst*> list;
    // With candidates 101, 102 and 103, where 102 has no unit record, the result is 101 and 103,
    // and page 1 stands for 103. An id given twice gets two pages.
    for (const std::string& text : DefineMstList::shared()->getInitialSelectUnit()) {
        const int unitID = text_numbers::readInt(text);
        UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(unitID);
        if (!explain || !UnitMstList::shared()->getObject(unitID)) {
            // A page without both records would shift every later page off its unit.
            ENGINE_LOGW(kTag, "first unit candidate %s lacks its %s record: left out", text.c_str(),
                        explain ? "unit" : "explanation");
            continue;
        }
        list.push_back(explain);
    }
    return list;
}

void TutorialUnitSelectScene::initialize() {
    // Emptying the layer first keeps a repeated initialize() from stacking a second set of parts
    // on the old one.
    clearLayer(LAYER);
    GameUtils::groupBindCpk("unit");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    FileLoader::shared()->setConnectStartFlg(true);
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    // Comes last, since the layout makes sprites from the pack bound and the frames loaded above.
    buildLayout();
}

void TutorialUnitSelectScene::buildLayout() {
    LayerManager* layers = LayerManager::getInstance();
    // The background and the title are decoration: if either can't be made it is skipped, and the
    // carousel and buttons still appear.
    if (GameSprite* background = FileManager::shared()->createSpriteFromCpk("image/ui/common/background_blue.jpg")) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPositionUI(canvasWidth() / 2, getGameCanvasHeight() / 2.0f);
        layers->addChild(LAYER, 0, background);
    }
    if (GameSprite* title = GameSprite::createWithSpriteFrameName("c_label_orange30_herochoice.png")) {
        title->setAnchorPoint(Vec2(0.5f, 0.5f));
        layers->addSprite(LAYER, title, canvasWidth() / 2, 220, 0);
    }
    buildCarousel();
    _decideButton = SpriteButton::createWithSpriteFrameName(LAYER, 218, 960, DECIDE_TAG, "btn_middle1.png",
                                                            "btn_middle_label_decicion.png", "btn_middle2.png",
                                                            "btn_middle_label_decicion.png");
    _leftArrow = GraphicUtils::drawArrowLeftIcon(LAYER, 15, 550, LEFT_ARROW_TAG, 0, true, "arrow_l.png");
    // Placed from the right edge, so it follows the canvas width: on a canvas of 640 it stands at
    // x 600.
    _rightArrow =
        GraphicUtils::drawArrowRightIcon(LAYER, canvasWidth() - 40, 550, RIGHT_ARROW_TAG, 0, true, "arrow_r.png");
}

void TutorialUnitSelectScene::buildCarousel() {
    const float w = static_cast<float>(getScreenWidth());
    const float h = static_cast<float>(getScreenHeight());
    // The same area as the list's window. onTouchMoved tests it, so a drag outside it doesn't turn
    // the pages.
    _scrollRect = Rect(0, PAGE_TOP, w, h);
    _list = adoptRef(ScrlObjectList::create(LAYER, 0, PAGE_TOP, w, h, w, h, 0));
    _list->setLoop(true);
    _list->setScrl(0, 0);
    for (size_t i = 0; i < _candidates.size(); ++i) {
        // Every candidate kept has its unit record, so page i is candidate i.
        const UnitMst* unit = UnitMstList::shared()->getObject(_candidates[i]->getUnitID());
        if (!unit) continue;
        TutorialUnitSelectScrollObject* page = TutorialUnitSelectScrollObject::create();
        page->setParam(this, unit, static_cast<int>(i));
        _list->addObject(page);
    }
    _markRect = carousel_pages::markStrip(static_cast<int>(_candidates.size()), canvasWidth() / 2, MARK_TOP);
    // Draws the marks once now, so they are there before the first updateEvent.
    updatePageMark();
}

// The result is 0 also when there is no page, so a caller must check that _candidates isn't empty
// before using it as an index.
int TutorialUnitSelectScene::getActivePageNo() const { return carousel_pages::activePage(_list.get()); }

void TutorialUnitSelectScene::updatePageMark() {
    carousel_pages::updateMarks(this, LAYER, _markRect, static_cast<int>(_candidates.size()), getActivePageNo());
}

void TutorialUnitSelectScene::updateEvent() {
    // Frames may come before initialize() has built the list.
    if (!_list) return;
    // The list moves first, so the marks show the page reached in this frame and not the one
    // before.
    _list->update();
    updatePageMark();
}

// ---------------------------------------------------------------- showing

void TutorialUnitSelectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
    removeMask();
    // Layer 71 and the footer take no part while the choice is open; onSceneInvisible has to
    // switch both back on, or the next screen would inherit them inactive.
    setLayerActive(TOP_LAYER, false);
    changeFooterLayerActive(false);
}

void TutorialUnitSelectScene::onSceneInvisible() {
    setLayerActive(TOP_LAYER, true);
    setFooterLayerActivateWithCehckBeforState();
    clearLayer(LAYER);
    _decideButton.reset();
}

// ---------------------------------------------------------------- touches

bool TutorialUnitSelectScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    // Accepting the touch is what makes the engine deliver its move and end.
    return true;
}

void TutorialUnitSelectScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (!_list || !touch || !GameUtils::isTouchRect(touch, _scrollRect)) return;
    // A list at rest forgets the last direction, so the next drag sounds again even if it goes the
    // same way.
    if (_list->getAccel() == 0) _lastDirection = 0;
    if (!_list->defaultTouchMoved(touch, SPEED, touch->getPreviousLocationInView())) return;
    const float speed = _list->getAccel();
    // Reduces the speed to its sign so that the sound plays once per change of direction. From
    // rest, a speed of 12 gives 1 and plays; 15 gives 1 again and stays silent; -6 gives -1 and
    // plays.
    const int direction = speed > 0 ? 1 : speed < 0 ? -1 : 0;
    if (direction == _lastDirection) return;
    playSe(TURN_SE, true);
    _lastDirection = direction;
}

void TutorialUnitSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, LAYER, DECIDE_TAG)) {
        decide();
    } else if (_list && isTouchTag(touch, LAYER, LEFT_ARROW_TAG)) {
        // The arrows only set a signed speed of 18; the movement comes from the list's update() in
        // updateEvent.
        _list->setAccel(-SPEED);
    } else if (_list && isTouchTag(touch, LAYER, RIGHT_ARROW_TAG)) {
        _list->setAccel(SPEED);
    }
}

void TutorialUnitSelectScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_list) _list->touchEnded();
    // Cleared with the end of the touch, so the next drag starts with a sound.
    _lastDirection = 0;
}

void TutorialUnitSelectScene::decide() {
    playOkSe();
    // Nothing is chosen yet. The answer comes back through confirmAnswerYes with this same id,
    // which tells it apart from other confirmations.
    changeConfirmScene(CONFIRM_ID, getText("TUTORIAL_UNIT_SELECT_CONFIRM_TEXT"));
}

void TutorialUnitSelectScene::confirmAnswerYes(int id) {
    // An empty list would make page 0 an invalid index, and the pending check keeps a second "yes"
    // from starting another request during the fade.
    if (id != CONFIRM_ID || _candidates.empty() || isChangePending()) return;
    playOkSe();
    // The page is read when the answer arrives, not when the button was pressed.
    const int page = getActivePageNo();
    TutorialUnitSelectActionScene* action = TutorialUnitSelectActionScene::create();
    // Set before the scene change, because the new scene builds its request from this id.
    action->setParams(_candidates[static_cast<size_t>(page)]->getUnitID(), _nextSceneID);
    changeSceneWithFadeBlack(action);
    clearLayer(LAYER);
}

// ---------------------------------------------------------------- asking for the unit

TutorialUnitSelectActionScene::TutorialUnitSelectActionScene() : GameScene(TutorialUnitSelectScene::TOP_LAYER) {
    setName("TutorialUnitSelectActionScene");
}

void TutorialUnitSelectActionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Full opacity hides whatever lies beneath while the server is asked. onSceneInvisible must
    // remove the mask from the same layer, or the screen after it would stay black.
    setMask(MASK_LAYER, 255);
}

void TutorialUnitSelectActionScene::onSceneInvisible() { removeMask(MASK_LAYER); }

void TutorialUnitSelectActionScene::initConnect() {
    setUseConnectScene(true);
    // The id travels as decimal text, so unit 101 is sent as "101".
    accessPhp(new FirstRewardRequest(std::to_string(_unitID), "3", "10", "1", "1"));
}

void TutorialUnitSelectActionScene::initialize() {
    // Follows the request of initConnect. The animation is given the next scene's id because it,
    // not this scene, leads on from there.
    GameScene* anime = TutorialManager::makeFirstUnitAnime(_unitID, _nextSceneID);
    if (!anime) {
        // The unit is granted already: going on keeps the tutorial moving.
        ENGINE_LOGE(kTag, "no summon animation for the first unit %d: registerSummonScenes() not called", _unitID);
        changeScene(_nextSceneID);
        return;
    }
    changeScene(anime);
}
