/*
 * Shows eight run records that count up one after another, then waits for a tap and slides out to
 * the next result step. Setup fills _records from the achievement text and creates a label for
 * each, and updateEvent then drives everything through _state. A tap or the back key during the
 * count sets the final values at once, and a later one leaves. Both go through the skip flag,
 * which is cleared in between so that one tap cannot do both.
 */
#include "mission/MissionResultQuelhunAchieveScene.h"

#include "core/Touch.h"
#include "player/MissionRewardInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// layersSliding checks these same layers, so a layer added here also holds back the start of the
// count.
constexpr int kSlideInLayers[] = {16, 6, 7, 8, 9, 10, 5};
constexpr int kSlideOutLayers[] = {3, 5, 6, 7, 8, 9, 10, 16, 19};
constexpr int kClearedLayers[] = {5, 6, 7, 8, 9, 10, 16, 19};
constexpr float kNumberScale = 0.85f;

// Labels are stored and looked up under this key together with the control name, so both sides
// must build it here.
std::string keyOf(const std::string& control) { return control + "_key"; }

}  // namespace

MissionResultQuelhunAchieveScene::MissionResultQuelhunAchieveScene() : MissionResultBaseScene(SCENE_ID) {
    setName("MissionResultQuelhunAchieveScene");
    setAutoAdvance(false);
}

// The layouts are loaded before setLabels, which takes its positions from the cached controls, and
// the records are filled before the first state is set.
void MissionResultQuelhunAchieveScene::initialize() {
    MissionResultBaseScene::initialize();
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(COMMON_LAYOUT);
    loadLayout(LAYOUT);
    for (int layer : kSlideInLayers) slideInLayer(layer);
    if (SpriteButton* next = getNextResultBg()) {
        next->setVisible(true);
        next->setIsEnable(true);
        next->setTouchEnable(true);
    }
    if (GameLayer* layer = getLayer(NEXT_BUTTON_LAYER))
        layer->startSlide(Vec2(static_cast<float>(getScreenWidth()), 0), Vec2(0, 0), 0.3f, 0.3f, 0, 1.0f);
    getResult();
    setLabels();
    changeState(ALL_REWARD_INIT);
}

// Each control is cached for the later lookups by name; the window frame is the one drawn right
// away.
void MissionResultQuelhunAchieveScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    if (control->name == "nine_window_left_top") {
        const Rect& r = control->rect;
        GraphicUtils::drawSystemWindow(5, r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    }
}

void MissionResultQuelhunAchieveScene::getResult() {
    const std::vector<double> values = quelhun::readAchievements(MissionScoreResult::shared()->getScoreList());
    for (int k = 0; k < quelhun::ACHIEVE_RECORDS; ++k) {
        // A fresh Count puts the record back to unarmed with 0 shown. readAchievements returns
        // eight values even for an empty text, so the index stays in range.
        _records[k] = quelhun::Count();
        _records[k].target = values[k];
    }
}

// A control missing from the layout, or a picture that cannot be created, just leaves that label
// out. Later code therefore tests each cached label for null.
void MissionResultQuelhunAchieveScene::setLabels() {
    if (const LayoutCache* at = getCacheLayout("title"))
        if (GameSprite* title = GameSprite::createWithSpriteFrameName("c_label_yellow28_continue.png")) {
            LayerManager::getInstance()->addSprite(6, title, at->rect.origin.x, at->rect.origin.y, 1);
            setCacheSprite(keyOf("title"), "title", title);
        }
    const std::string font = NUM_FONT;
    for (const quelhun::AchieveRecord& record : quelhun::achieveRecords()) {
        if (const LayoutCache* at = getCacheLayout(record.captionControl))
            if (GameSprite* caption = GameSprite::createWithSpriteFrameName(record.captionPicture)) {
                LayerManager::getInstance()->addSprite(record.captionLayer, caption, at->rect.origin.x,
                                                       at->rect.origin.y, 0);
                setCacheSprite(keyOf(record.captionControl), record.captionControl, caption);
            }
        // Numbers are placed by the right edge of their control, captions by the left one.
        // pushNextResultButton uses the same two points.
        if (const LayoutCache* at = getCacheLayout(record.numberControl))
            if (BitmapLabelEx* number =
                    BitmapLabelEx::createV3(record.numberLayer, 1, at->rect.getMaxX(), at->rect.origin.y, "0",
                                            kNumberScale, font + ".fnt", font + ".png", Vec2(1, 1), true))
                setCacheBitmapLabelEx(keyOf(record.numberControl), record.numberControl, number);
    }
}

std::string MissionResultQuelhunAchieveScene::getNumberText(int k) const {
    if (k < 0 || k >= quelhun::ACHIEVE_RECORDS) return std::string();
    const std::string control = quelhun::achieveRecords()[k].numberControl;
    const BitmapLabelEx* label = getCacheBitmapLabelEx(keyOf(control), control);
    return label ? label->getString() : std::string();
}

// The fraction is cut off for display only: with a target of 100 the first step holds 1.67 and
// shows 1. The index is not checked here, so callers must stay within 0 to 7.
void MissionResultQuelhunAchieveScene::setNumber(int k) {
    const std::string control = quelhun::achieveRecords()[k].numberControl;
    if (BitmapLabelEx* label = getCacheBitmapLabelEx(keyOf(control), control))
        label->updateStringV3(std::to_string(static_cast<long long>(_records[k].shown)));
}

bool MissionResultQuelhunAchieveScene::layersSliding() const {
    for (int layer : kSlideInLayers)
        if (isSlideLayer(layer)) return true;
    return isSlideLayer(NEXT_BUTTON_LAYER);
}

// Only the first unfinished record moves in a call, which makes the records count in turn. Each
// takes two waiting calls and about sixty steps, or three calls in all if its target is 0. The
// state moves on in the call after the last record is done.
void MissionResultQuelhunAchieveScene::stateAllRewardUpdate() {
    for (int k = 0; k < quelhun::ACHIEVE_RECORDS; ++k) {
        if (_records[k].done) continue;
        _records[k].stepUp(isSkipRequested());
        setNumber(k);
        return;
    }
    changeNextState();
}

void MissionResultQuelhunAchieveScene::updateEvent() {
    MissionResultBaseScene::updateEvent();
    switch (_state) {
        case ALL_REWARD_INIT:
            // Counting starts only when the layers and the Next button have stopped sliding.
            if (!layersSliding()) changeNextState();
            break;
        case ALL_REWARD_UPDATE:
            stateAllRewardUpdate();
            break;
        case ALL_REWARD_END:
            for (int k = 0; k < quelhun::ACHIEVE_RECORDS; ++k) {
                _records[k].finish();
                setNumber(k);
            }
            changeNextState();
            break;
        case BATTLE_RESULT_INIT:
        case BATTLE_RESULT_UPDATE:
            changeNextState();
            break;
        case BATTLE_RESULT_END:
            // Drops the skip that ended the count. Otherwise SLIDE_OUT_INIT would see it and leave
            // before the player has read the final values.
            setSkipRequested(false);
            changeNextState();
            break;
        case SLIDE_OUT_INIT:
            if (isSkipRequested()) changeNextState();
            break;
        case SLIDE_OUT_UPDATE:
            for (int layer : kSlideOutLayers) slideOutLayer(layer);
            changeNextState();
            break;
        case SLIDE_OUT_END:
            // The scene change waits for the Next button to slide out and for any change already
            // pending.
            if (isSlideLayer(NEXT_BUTTON_LAYER) || isChangePending()) return;
            // State 0 falls into the default case, so the next scene is requested only once.
            changeState(0);
            changeNextScenes(SCENE_ID);
            break;
        default:
            break;
    }
}

// Ends the count at once. Running actions are stopped and the labels put back at their layout
// positions, so none is left halfway, and every record is finished and redrawn. It jumps to
// BATTLE_RESULT_END, where the skip flag is cleared.
void MissionResultQuelhunAchieveScene::pushNextResultButton() {
    for (int k = 0; k < quelhun::ACHIEVE_RECORDS; ++k) {
        const quelhun::AchieveRecord& record = quelhun::achieveRecords()[k];
        if (GameSprite* caption = getCacheSprite(keyOf(record.captionControl), record.captionControl)) {
            caption->stopAllActions();
            if (const LayoutCache* at = getCacheLayout(record.captionControl))
                caption->setPositionUI(at->rect.origin.x, at->rect.origin.y);
            caption->setVisible(true);
        }
        if (BitmapLabelEx* number = getCacheBitmapLabelEx(keyOf(record.numberControl), record.numberControl)) {
            number->stopAllActions();
            if (const LayoutCache* at = getCacheLayout(record.numberControl))
                number->setPositionUI(Vec2(at->rect.getMaxX(), at->rect.origin.y));
            number->setVisible(true);
        }
        _records[k].finish();
        setNumber(k);
    }
    changeState(BATTLE_RESULT_END);
}

bool MissionResultQuelhunAchieveScene::onTouchBegan(Touch* touch, Event* event) {
    // Returning false refuses the touch while the Next button is still sliding in or out.
    if (isSlideLayer(NEXT_BUTTON_LAYER)) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

void MissionResultQuelhunAchieveScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (!touch) return;
    // Once a skip is requested, further taps count only on the Next button itself.
    if (!isTouchTag(touch, NEXT_BUTTON_LAYER, NEXT_BUTTON_TAG) && isSkipRequested()) return;
    playOkSe();
    // The comparison relies on the order of the states: up to BATTLE_RESULT_UPDATE the tap
    // finishes the numbers, after that it only sets the flag SLIDE_OUT_INIT waits for.
    if (_state <= BATTLE_RESULT_UPDATE) pushNextResultButton();
    setSkipRequested(true);
}

// Follows the same two steps as a tap. It returns true even when a skip is already pending, so a
// repeated press is used up without a sound.
bool MissionResultQuelhunAchieveScene::touchBackPressed() {
    if (isSkipRequested()) return true;
    playOkSe();
    if (_state <= BATTLE_RESULT_UPDATE) pushNextResultButton();
    setSkipRequested(true);
    return true;
}

void MissionResultQuelhunAchieveScene::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

void MissionResultQuelhunAchieveScene::onSceneVisible() {
    MissionResultBaseScene::onSceneVisible();
    // An initialized scene keeps its labels here, while onSceneInvisible clears the layers in
    // either case.
    if (!isInitialized())
        for (int layer : kClearedLayers) clearLayer(layer);
}

void MissionResultQuelhunAchieveScene::onSceneInvisible() {
    MissionResultBaseScene::onSceneInvisible();
    for (int layer : kClearedLayers) clearLayer(layer);
}
