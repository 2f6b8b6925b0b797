/*
 * Lets the player pick a sex and one of three hairstyles, shows the pick at once as an
 * illustration and a dot figure, and sends it to the server after a confirmation. A choice button
 * changes just _sex and _hair and redraws; the shared UserTeamInfo is written after a yes answer.
 * That answer queues requests and starts a runner, which updateEvent steps through one request at
 * a time until the screen is left or a failure puts the starting look back. A whole-body mode
 * hides the controls and turns touches into dragging and pinching the illustration.
 */
#include "summon/SummonerAppearanceChangeScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "common/ParamList.h"
#include "common/TouchSlop.h"
#include "core/Touch.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "player/ShopInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitDotView.h"
#include "rules/GameUtils.h"
#include "scene/ConfirmScene.h"
#include "scene/ConnectEffectManager.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/NormalFooter.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

const char* kTag = "SummonerAppearance";
// Centres of the choice boxes. The buttons are placed by their left edge, 45 to the left of these,
// while the labels are centred on them.
constexpr float kSexX[] = {120, 210};
constexpr float kHairX[] = {340, 430, 520};
const char* const kSexLabels[] = {"sort_btn_large_label_male.png", "sort_btn_large_label_female.png"};
// Parts of label frame names, in hair order: hair 1 is index 0 and gives
// "sort_btn_square_label_a.png".
const char* const kHairNames[] = {"a", "b", "c"};
const Rect kDotRect(50, 420, 200, 200);
constexpr float kDotScale = 1.8f;
const Vec2 kIllustAt(320, 366);

// A sprite of the sheet centred at (x, y) on the layer.
GameSprite* centredSprite(int layer, const std::string& frame, float x, float y) {
    // A missing frame gives nullptr, which the choice list may hold as a label; drawButtonStates
    // checks for it before colouring.
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPositionUI(x, y);
    LayerManager::getInstance()->addChild(layer, sprite);
    return sprite;
}

}  // namespace

SummonerAppearanceChangeScene::SummonerAppearanceChangeScene() : GameScene(TOP_LAYER) {
    setName("SummonerAppearanceChangeScene");
    setBackSceneID(-1);
    // Defaults for a caller that does not use setParam. With base 2, initialize clears layers 3 to
    // 8.
    setParam(false, 1, 2);
}

SummonerAppearanceChangeScene::~SummonerAppearanceChangeScene() = default;

// Has to run before initialize, which reads the layer base for its layers and _firstTime for the
// starting look.
void SummonerAppearanceChangeScene::setParam(bool isFirstTime, int summonerID, int layerBase) {
    _firstTime = isFirstTime;
    _summonerID = summonerID;
    _layerBase = layerBase;
}

// ---------------------------------------------------------------- whole-body rules

float SummonerAppearanceChangeScene::clampScale(float scale) { return std::min(MAX_SCALE, std::max(MIN_SCALE, scale)); }

// Keeps the picture from being dragged out of view. A picture point x lands at CENTRE_X + (x -
// CENTRE_X) * sx + offset, and an edge may be pulled as far as the screen centre but not past it.
// A picture whose scaled size is less than the centre distance gets the slack bx or by on top, so
// it can go on until its far edge meets the screen edge.
Vec2 SummonerAppearanceChangeScene::clampPan(const Vec2& offset, const Rect& r, float sx, float sy) {
    Vec2 o = offset;
    const float bx = std::max(0.0f, CENTRE_X - r.size.width * sx);
    const float by = std::max(0.0f, CENTRE_Y - r.size.height * sy);
    const float maxX = r.origin.x + r.size.width, minX = r.origin.x;
    const float maxY = r.origin.y + r.size.height, minY = r.origin.y;
    // Example, taking a centre of 320: a picture from 220 to 420 at scale 1 has bx = 320 - 200 =
    // 120. An offset of -400 gives -400 + 100 + 120 = -180, below 0, so it becomes -220 and the
    // picture stands from 0 to 200.
    if (o.x + (maxX - CENTRE_X) * sx + bx < 0)
        o.x = -(maxX - CENTRE_X) * sx - bx;
    else if (o.x + (minX - CENTRE_X) * sx - bx > 0)
        o.x = -(minX - CENTRE_X) * sx + bx;
    // The same rule on the vertical axis, clamped independently of x.
    if (o.y + (maxY - CENTRE_Y) * sy + by < 0)
        o.y = -(maxY - CENTRE_Y) * sy - by;
    else if (o.y + (minY - CENTRE_Y) * sy - by > 0)
        o.y = -(minY - CENTRE_Y) * sy + by;
    // An offset already within both ranges comes back unchanged.
    return o;
}

// ---------------------------------------------------------------- entry

void SummonerAppearanceChangeScene::initialize() {
    GameUtils::groupBindCpk("unit");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("sort.plist", "sort.png");
    loadSpriteFrame("image/ui/label/label.plist", "image/ui/label/label.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    clearLayer(_layerBase + 1, _layerBase + 6);
    // onSceneInvisible repeats these two calls with true, so a change to the range here has to be
    // made there as well.
    setLayerActive(2, _layerBase + 1, false);
    setLayerVisible(2, _layerBase + 1, false);

    const int controls = getControlsLayer();
    // The choice boxes and the buttons under them end 1076 down the tall
    // design: on a shorter screen they come up until the buttons fit.
    const float up = std::min(0.0f, static_cast<float>(getScreenHeight()) - CONTROLS_BOTTOM);
    // The title keeps its place; the boxes, labels and buttons that add up move together. On a
    // screen 100 shorter than CONTROLS_BOTTOM, up is -100 and the windows start at 700 instead of
    // 800. On a taller one it is 0.
    centredSprite(controls, "c_label_orange30_appearance.png", 320, 140);
    GraphicUtils::drawSystemWindow(controls, 65, 800 + up, 200, 140, false);
    centredSprite(controls, "c_label_orange24_sex.png", 165, 825 + up);
    GraphicUtils::drawSystemWindow(controls, 285, 800 + up, 290, 140, false);
    centredSprite(controls, "c_label_orange24_hairdo.png", 430, 825 + up);
    // The order of filling matters: the two sexes take indexes 0 and 1, the three hairstyles 2 to
    // 4, and drawButtonStates tells them apart by index alone.
    _choices.clear();
    for (int i = 0; i < 2; ++i) {
        // Sex and hair values count from 1, so the handlers pass i + 1.
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            controls, kSexX[i] - 45, 840 + up, "sort_btn_square2.png", "sort_btn_square2.png",
            [this, i] { touchSexBtn(i + 1); });
        _choices.emplace_back(button, centredSprite(controls, kSexLabels[i], kSexX[i], 885 + up));
    }
    for (int i = 0; i < 3; ++i) {
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            controls, kHairX[i] - 45, 840 + up, "sort_btn_square2.png", "sort_btn_square2.png",
            [this, i] { touchHairBtn(i + 1); });
        const std::string label = std::string("sort_btn_square_label_") + kHairNames[i] + ".png";
        _choices.emplace_back(button, centredSprite(controls, label, kHairX[i], 885 + up));
    }
    // The sound is played here and not in touchDecideBtn, because touchBackPressed calls that
    // method too, after its own cancel sound.
    SpriteButton::createLargeBtnWithSpriteFrameName(
        controls, 219, 990 + up, "btn_middle_label_decicion.png", "btn_middle_label_decicion.png",
        [this] {
            playOkSe();
            touchDecideBtn();
        },
        0);
    SpriteButton::createWithSpriteFrameName(controls, 39, 1002 + up, "btn_short1.png", "btn_short_label_wholebody.png",
                                            "btn_short2.png", "btn_short_label_wholebody.png",
                                            [this] { touchWholeBodyBtn(); });
    SpriteButton::createWithSpriteFrameName(getResetLayer(), 548, 40, "btn_square_sub1.png",
                                            "btn_square_sub_label_reset.png", "btn_square_sub2.png",
                                            "btn_square_sub_label_reset.png", [this] { touchResetBtn(); });
    // The reset button stays hidden and inactive until a tap in whole-body mode brings it up.
    setLayerVisible(getResetLayer(), false);
    setLayerActive(getResetLayer(), false);

    // The starting look is kept apart from the current one: touchDecideBtn compares the two to
    // find out what changed, and restoreStartingLook returns to it after a failure.
    if (_firstTime) {
        _startSex = 1;
        _startHair = 1;
    } else {
        _startSex = UserTeamInfo::shared()->getSummonerSex();
        _startHair = UserTeamInfo::shared()->getSummonerHair();
    }
    _sex = _startSex;
    _hair = _startHair;
    drawChoice();
}

// On the first visit the sub header gets its text but stays hidden; a tap in whole-body mode can
// still show it.
void SummonerAppearanceChangeScene::initSubHeader() {
    GameScene::initSubHeader();
    if (_firstTime) {
        setSubHeader(getText("PLAYER_INFO_SET_APPEARANCE"));
        setLayerVisible(GetSubHeaderLayerID(), false);
        setLayerActive(GetSubHeaderLayerID(), false);
        return;
    }
    setSubHeader(getText("PLAYER_INFO_CHANGE_APPEARANCE"));
}

void SummonerAppearanceChangeScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    // The decide and whole-body buttons stand in the footer's band: the
    // footer goes while the look is chosen, so both can be pressed.
    showFooter(NormalFooter::NONE, false);
}

// Undoes initialize: the views are detached from their parents before their references are
// dropped, and the choices are forgotten before clearLayer empties the layers their buttons stand
// on.
void SummonerAppearanceChangeScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    if (_illust && _illust->getParent()) _illust->removeFromParent();
    if (_dot && _dot->getParent()) _dot->removeFromParent();
    if (_circle && _circle->getParent()) _circle->removeFromParent();
    _illust.reset();
    _dot.reset();
    _circle.reset();
    _choices.clear();
    clearLayer(_layerBase + 1, _layerBase + 6);
    setLayerActive(2, _layerBase + 1, true);
    setLayerVisible(2, _layerBase + 1, true);
}

// ---------------------------------------------------------------- drawing

const ArmsImageMst* wornImage(int sex, int hair) {
    // Finds the image for the arms the hero wears, but with the sex and hair passed in, so a look
    // not yet confirmed can be previewed. A missing hero or arms entry gives nullptr.
    const UserSummonerInfo* hero = UserSummonerInfoList::shared()->getObject(1, 1);
    const UserArmsInfo* arms = hero ? UserArmsInfoList::shared()->getObjectAtUserArmsID(hero->getUserArmsID()) : nullptr;
    return arms ? ArmsImageMstList::shared()->getObject(arms->getArmsId(), sex, hair) : nullptr;
}

// Builds the view anew for the current choice, after the old one has left its layer and parent.
void SummonerAppearanceChangeScene::drawIllust() {
    clearLayer(getIllustLayer());
    if (_illust && _illust->getParent()) _illust->removeFromParent();
    _illust = SummonerIllustView::create(getIllustLayer(), wornImage(_sex, _hair), kIllustAt, nullptr, 1);
    // The view is attached to the scene unless create has already given it a parent.
    if (_illust && !_illust->getParent()) addChild(_illust.get());
    // ILLUST_X is the layer's place beside the controls; whole-body mode moves it to 0 and
    // endWholeBody brings it back here.
    if (GameLayer* layer = getLayer(getIllustLayer())) layer->setPositionUI(Vec2(ILLUST_X, 0));
}

// The circle is made from the dot view, so both are replaced together. If no dot view can be made,
// the circle stays empty.
void SummonerAppearanceChangeScene::drawDot() {
    clearLayer(getDotLayer());
    if (_dot && _dot->getParent()) _dot->removeFromParent();
    if (_circle && _circle->getParent()) _circle->removeFromParent();
    _circle.reset();
    _dot = SummonerDotView::create(getDotLayer(), kDotRect, wornImage(_sex, _hair), kDotScale, false);
    if (!_dot) return;
    if (!_dot->getParent()) addChild(_dot.get());
    _circle = CommonDotCircleView::create(getDotLayer(), _dot.get());
    if (_circle && !_circle->getParent()) addChild(_circle.get());
}

void SummonerAppearanceChangeScene::drawButtonStates() {
    for (size_t i = 0; i < _choices.size(); ++i) {
        // Turns an index into a choice value: index 1 is sex 2, and index 3 is hair 3 - 1 = 2.
        const bool chosen = i < 2 ? static_cast<int>(i) + 1 == _sex : static_cast<int>(i) - 1 == _hair;
        const Color3B& colour = chosen ? GameSprite::DEFAULT_COLOR : GameSprite::MASKMODE_COLOR;
        if (SpriteButton* button = _choices[i].first) {
            if (GameSprite* plate = button->getNormalSprite()) plate->setColor(colour);
        }
        if (GameSprite* label = _choices[i].second) label->setColor(colour);
    }
}

void SummonerAppearanceChangeScene::drawChoice() {
    drawIllust();
    drawDot();
    drawButtonStates();
}

// Nothing is stored or sent here, so the player can try looks freely until deciding.
void SummonerAppearanceChangeScene::touchSexBtn(int sex) {
    playOkSe();
    _sex = sex;
    drawChoice();
}

void SummonerAppearanceChangeScene::touchHairBtn(int hair) {
    playOkSe();
    _hair = hair;
    drawChoice();
}

// ---------------------------------------------------------------- deciding

void SummonerAppearanceChangeScene::touchDecideBtn() {
    // A second press is ignored while requests are running or the screen is about to leave.
    // Otherwise there are four cases: first time, nothing changed, hair alone changed, and sex
    // changed, which costs diamonds.
    if (_runnerStep != 0 || _leave) return;
    const int price = static_cast<int>(DefineMstList::shared()->getChangeSexDiaCnt());
    ConfirmScene* dialog = nullptr;
    if (_firstTime) {
        // The first time is free; the text tells the price of later sex changes.
        ParamList::shared()->setValue("dia", price);
        dialog = changeConfirmScene(CONFIRM_FREE, std::string(), getText("SUMMONER_APPEARANCE_FIRST_CONFIRM"), true);
    } else if (_sex == _startSex && _hair == _startHair) {
        // With nothing changed there is no dialog and no request; updateEvent sees the flag and
        // leaves.
        _leave = true;
        return;
    } else if (_sex == _startSex) {
        dialog = changeConfirmScene(CONFIRM_FREE, std::string(), getText("SUMMONER_APPEARANCE_CONFIRM"), true);
    } else {
        ParamList::shared()->setValue("dia", price);
        ParamList::shared()->setValue("havedia", UserDiamondInfoList::shared()->getDiaCnt());
        dialog = changeConfirmScene(CONFIRM_SEX_CHANGE, std::string(), getText("SUMMONER_APPEARANCE_CHANGE_SEX_CONFIRM"),
                                    true);
    }
    if (!dialog) return;
    // Once the dialog is removed, this callback puts the connection mask up if the answer started
    // the runner.
    dialog->setRemoveCallback(maskAfterAnswer());
}

// The request is given no look as an argument; the store is set here, before startRunner lets
// anything be sent.
void SummonerAppearanceChangeScene::queueLook() {
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setSummonerSex(_sex);
    team->setSummonerHair(_hair);
    ConnectRequestList::shared()->addObject(new SummonerUpdateRequest());
}

// Starts at the head of the shared queue, so requests that were already waiting there are sent
// first. _queuedByAnswer tells the dialog's remove callback that a mask is due.
void SummonerAppearanceChangeScene::startRunner() {
    _runnerIndex = 0;
    _runnerStep = 1;
    _requestFailed = false;
    _queuedByAnswer = true;
    setConnecting(true);
}

void SummonerAppearanceChangeScene::confirmAnswerYes(int id) {
    if (_runnerStep != 0) return;
    // failRunner has put the starting look back by now, so the failed one is taken from its saved
    // copy. Replacing id lets the branches below run as for the first answer, including the check
    // of the diamond count.
    if (id == CONFIRM_RETRY) {
        // The same look and the same answer as the request that failed.
        _sex = _failedSex;
        _hair = _failedHair;
        drawChoice();
        id = _failedAnswer;
    }
    // Covers both the first choice and a change of hair alone.
    if (id == CONFIRM_FREE) {
        _failedAnswer = id;
        queueLook();
        startRunner();
        return;
    }
    if (id != CONFIRM_SEX_CHANGE) return;
    const int price = static_cast<int>(DefineMstList::shared()->getChangeSexDiaCnt());
    // Holding exactly the price is enough. When short, nothing is stored or queued, and
    // updateEvent shows the notice.
    if (price > UserDiamondInfoList::shared()->getDiaCnt()) {
        _diaShort = true;
        return;
    }
    _failedAnswer = id;
    // The free hairstyle first, then the paid sex change.
    if (_hair != _startHair) ConnectRequestList::shared()->addObject(new SummonerUpdateRequest());
    // The new look goes into the store before startRunner, so it is in place when the first
    // request is sent.
    UserTeamInfo* team = UserTeamInfo::shared();
    team->setSummonerSex(_sex);
    team->setSummonerHair(_hair);
    ShopUseInfo* use = ShopUseInfo::shared();
    use->init();
    use->setUseType(SEX_CHANGE_USE_KIND);
    use->setAmount(price);
    // The purchase carries the new sex as its extra value.
    use->setExtraValue(_sex);
    ConnectRequestList::shared()->addObject(new ShopUseRequest());
    startRunner();
}

// Refusing the other dialogs needs no undoing, since the store and the queue are untouched until a
// yes.
void SummonerAppearanceChangeScene::confirmAnswerNo(int id) {
    // Giving the failed change up leaves the old look on the screen to choose from again.
    if (id == CONFIRM_RETRY) _queuedByAnswer = false;
}

// Passes the base result on unchanged and notes a refusal while the runner is busy. updateEvent
// reads the note to end the run, and to skip the retry dialog.
bool SummonerAppearanceChangeScene::checkConnectResult() {
    const bool ok = GameScene::checkConnectResult();
    if (!ok && _runnerStep != 0) _requestFailed = true;
    return ok;
}

void SummonerAppearanceChangeScene::restoreStartingLook() {
    // The server kept the old look: the store and the screen go back to it.
    UserTeamInfo* team = UserTeamInfo::shared();
    // Needed because the yes answer wrote the new look to the store before the server had accepted
    // it.
    team->setSummonerSex(_startSex);
    team->setSummonerHair(_startHair);
    _sex = _startSex;
    _hair = _startHair;
    drawChoice();
}

void SummonerAppearanceChangeScene::failRunner(bool askRetry) {
    ENGINE_LOGW(kTag, "a request failed: the look goes back and nothing more is sent");
    // Saved before restoreStartingLook overwrites _sex and _hair; a retry reads these copies.
    _failedSex = _sex;
    _failedHair = _hair;
    _runnerStep = 0;
    _requestFailed = false;
    // Cleared so that a dialog removed after this point does not put the mask up again.
    _queuedByAnswer = false;
    setConnecting(false);
    // Empties the whole queue, so requests behind the failed one are not sent either.
    ConnectRequestList::shared()->removeAllObjects();
    ConnectEffectManager::shared()->stopAnime();
    ConnectEffectManager::shared()->removeMask();
    restoreStartingLook();
    // A server message has its own notice up already.
    if (!askRetry) return;
    ConfirmScene* dialog = changeConnectErrorScene(CONFIRM_RETRY);
    if (dialog) dialog->setRemoveCallback(maskAfterAnswer());
}

std::function<void(ConfirmScene*)> SummonerAppearanceChangeScene::maskAfterAnswer() {
    // The dialog may outlive this screen.
    WeakRef<SummonerAppearanceChangeScene> self(this);
    // Holds a weak reference, so the callback does nothing once the scene is gone.
    return [self](ConfirmScene*) {
        if (SummonerAppearanceChangeScene* scene = self.get()) scene->showMaskIfQueued();
    };
}

// Clears the flag after use, so one yes answer raises the mask at most once; after a no the flag
// is unset and nothing happens.
void SummonerAppearanceChangeScene::showMaskIfQueued() {
    if (!_queuedByAnswer) return;
    ConnectEffectManager::shared()->setMask();
    _queuedByAnswer = false;
}

// Drives the runner: step 0 is idle, 1 sends the next request, 2 waits for its answer. With two
// queued requests, index 0 is sent, its success raises the index to 1 and sends the second in the
// same call, and the next success makes the index 2, equal to the count, which ends the run and
// leaves.
void SummonerAppearanceChangeScene::updateEvent() {
    if (_left) return;
    if (_runnerStep != 0) {
        ConnectRequestList* queue = ConnectRequestList::shared();
        if (_runnerStep == 2) {
            HttpConnector* connector = HttpConnector::shared();
            // A transfer that failed (no answer, an error status) never finishes.
            const bool transferFailed = connector->isError() && !connector->isFinished();
            // Still under way: neither finished nor failed, so look again at the next call.
            if (!transferFailed && !connector->isFinished()) return;
            // A finished transfer can still count as failed, through the connector's error state
            // or a refusal noted by checkConnectResult.
            if (transferFailed || _requestFailed || connector->isError()) {
                // The retry dialog is asked for when no refusal was noted.
                failRunner(!_requestFailed);
                return;
            }
            ++_runnerIndex;
            _runnerStep = 1;
        }
        if (_runnerIndex < queue->getCount()) {
            accessPhp(queue->getObject(_runnerIndex));
            _runnerStep = 2;
            return;
        }
        // Every queued request went, this screen's and any waiting before it.
        _runnerStep = 0;
        queue->removeAllObjects();
        leave();
        return;
    }
    if (_leave) {
        leave();
        return;
    }
    if (_diaShort) {
        // Cleared first, so the notice is opened once and not at each call.
        _diaShort = false;
        changeNoticeScene(getText("SHOP_SHORTAGE_KORVCOIN_TITLE"));
    }
}

// Returns true on each path, so the press counts as handled even when ignored during a connection.
// With the controls showing, back acts like the decide button: an unchanged look leaves and a
// changed one asks first. In whole-body mode it returns to the controls.
bool SummonerAppearanceChangeScene::touchBackPressed() {
    if (isConnect() || _runnerStep != 0) return true;
    playCancelSe();
    if (!_wholeBody) {
        touchDecideBtn();
        return true;
    }
    GameLayer* controls = getLayer(getControlsLayer());
    if (!controls || !controls->isVisible()) endWholeBody();
    return true;
}

void SummonerAppearanceChangeScene::leave() {
    // Set before the scene change, so further updateEvent calls do nothing.
    _left = true;
    if (!_popOnLeave) {
        changeScene(getBackSceneID());
        return;
    }
    playCancelSe();
    popScene();
}

// ---------------------------------------------------------------- whole body

void SummonerAppearanceChangeScene::touchWholeBodyBtn() {
    playOkSe();
    setLayerActive(getControlsLayer(), false);
    setLayerVisible(getControlsLayer(), false);
    setLayerVisible(getDotLayer(), false);
    // The sub header goes too, leaving just the picture; a tap shows it together with the reset
    // button.
    setLayerActive(GetSubHeaderLayerID(), false);
    setLayerVisible(GetSubHeaderLayerID(), false);
    if (GameLayer* layer = getLayer(getIllustLayer())) layer->setPositionUI(Vec2(0, 0));
    // _pan has to match the layer's position, because moveTouch adds finger movement to it and
    // writes the sum back.
    _pan = Vec2();
    _wholeBody = true;
}

void SummonerAppearanceChangeScene::endWholeBody() {
    setLayerVisible(getControlsLayer(), true);
    setLayerActive(getControlsLayer(), true);
    setLayerVisible(getDotLayer(), true);
    setLayerVisible(getResetLayer(), false);
    setLayerActive(getResetLayer(), false);
    // A tap may have shown the sub header, which the first visit keeps hidden outside whole-body
    // mode.
    if (_firstTime) {
        setLayerVisible(GetSubHeaderLayerID(), false);
        setLayerActive(GetSubHeaderLayerID(), false);
    }
    if (GameLayer* layer = getLayer(getIllustLayer())) {
        layer->setPositionUI(Vec2(ILLUST_X, 0));
        layer->setScale(1.0f);
    }
    _wholeBody = false;
    // endTouch ignores fingers once the mode is off, so those still down are forgotten here;
    // otherwise they would linger in the list and spoil the next gesture.
    _fingers.clear();
    _pinch = _moved = false;
}

// Resets position, scale and _pan together, so the next drag starts from the middle and does not
// jump. Whole-body mode stays on.
void SummonerAppearanceChangeScene::touchResetBtn() {
    playOkSe();
    if (GameLayer* layer = getLayer(getIllustLayer())) {
        layer->setPositionUI(Vec2(0, 0));
        layer->setScale(1.0f);
    }
    _pan = Vec2();
}

void SummonerAppearanceChangeScene::beginTouch(int id, const Vec2& at) {
    if (!_wholeBody) return;
    _fingers.emplace_back(id, at);
    if (_fingers.size() == 1) {
        // The first finger's landing point is what moveTouch measures against to tell a drag from
        // a tap.
        _start = at;
        return;
    }
    if (_fingers.size() == 2) {
        // The second finger sets the distance that the pinch is measured from. Further fingers are
        // listed but do not change it.
        _pinchDistance = _fingers[0].second.distance(_fingers[1].second);
        _pinch = true;
    }
}

void SummonerAppearanceChangeScene::moveTouch(int id, const Vec2& at) {
    if (!_wholeBody) return;
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.first == id; });
    // A finger that went down before the mode opened, such as the one on the whole-body button, is
    // not in the list and is ignored.
    if (it == _fingers.end()) return;
    const Vec2 delta = at - it->second;
    it->second = at;
    GameLayer* layer = getLayer(getIllustLayer());
    if (!layer) return;
    // Two or more fingers scale by the first two in the list and do not pan; one finger pans.
    if (_fingers.size() >= 2) {
        const float distance = _fingers[0].second.distance(_fingers[1].second);
        // A distance of 0 is never divided by: fingers landing on the same point just set a new
        // start.
        if (!_pinch || _pinchDistance <= 0) {
            // The second finger landed later: its first move sets the start.
            _pinchDistance = distance;
            _pinch = true;
        } else if (distance > 0) {
            // Each move scales by the change since the last one. From scale 1, spreading from 100
            // to 150 gives 1.5 before the clamp, and 150 becomes the new base.
            layer->setScale(clampScale(layer->getScaleX() * distance / _pinchDistance));
            _pinchDistance = distance;
        }
    } else {
        // Stays set until all fingers are up, so a drag that comes back to its start is still no
        // tap.
        if (isPastTouchSlop(_start, at)) _moved = true;
        _pan = _pan + delta;
    }
    const Rect picture = _illust ? _illust->getImageRect() : Rect();
    // Done after a pinch as well, since a new scale moves the picture's edges. The clamped value
    // is kept in _pan, so dragging beyond the limit does not pile up and turning back takes effect
    // at once.
    _pan = clampPan(_pan, picture, layer->getScaleX(), layer->getScaleY());
    layer->setPositionUI(_pan);
}

void SummonerAppearanceChangeScene::endTouch(int id) {
    if (!_wholeBody) return;
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.first == id; });
    if (it == _fingers.end()) return;
    // Worked out before the finger is erased, as it depends on the count. _pinch outlasts the
    // first lifted finger, so the last one of a pinch is not taken for a tap.
    const bool tap = _fingers.size() == 1 && !_moved && !_pinch;
    _fingers.erase(it);
    if (tap) {
        GameLayer* sub = getLayer(GetSubHeaderLayerID());
        // The sub header's state decides for both layers, so it and the reset button appear and
        // vanish together.
        const bool show = !(sub && sub->isVisible());
        setLayerVisible(GetSubHeaderLayerID(), show);
        setLayerActive(GetSubHeaderLayerID(), show);
        setLayerVisible(getResetLayer(), show);
        setLayerActive(getResetLayer(), show);
    }
    if (_fingers.empty()) _pinch = _moved = false;
}

// The base class handles the touches first; then each finger is passed on by its id, which ties
// its later moves and its end to the same list entry.
void SummonerAppearanceChangeScene::onTouchesBegan(const std::vector<Touch*>& touches, Event* event) {
    GameScene::onTouchesBegan(touches, event);
    for (Touch* touch : touches)
        if (touch) beginTouch(touch->getID(), touch->getLocationInView());
}

void SummonerAppearanceChangeScene::onTouchesMoved(const std::vector<Touch*>& touches, Event* event) {
    GameScene::onTouchesMoved(touches, event);
    for (Touch* touch : touches)
        if (touch) moveTouch(touch->getID(), touch->getLocationInView());
}

void SummonerAppearanceChangeScene::onTouchesEnded(const std::vector<Touch*>& touches, Event* event) {
    GameScene::onTouchesEnded(touches, event);
    for (Touch* touch : touches)
        if (touch) endTouch(touch->getID());
}
