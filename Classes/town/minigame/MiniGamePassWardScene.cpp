/*
 * Runs a code-entry pad on which the player fills the slots one button at a time and the full
 * entry is compared with the codes from the script's parameters. Touch handlers change _entry and
 * the sprites that show it, while updateEvent steps through the states and judges the entry once
 * it is full. A miss pauses input, shows a picture and empties the slots; a match records the
 * value for that code, dims the screen, plays the clear animation and waits for a tap before
 * leaving. The flags _paused, _matched and _buttonsEnabled tie the two sides together. The layout
 * controls are kept in a cache because the slots and buttons are built from them later, when the
 * opening slide has ended.
 */
#include "town/minigame/MiniGamePassWardScene.h"

#include <cmath>

#include "common/Coord.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/MissionMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "scene/MiniGameMenuScene.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using engine::Vec2;

namespace {

// Opacity out of 255, so the black overlay stops at about half strength and the pad stays visible
// behind the clear animation.
constexpr int kOverlayDim = 128;
constexpr int kAlignMiddleCentre = 5;
constexpr int kInstructionSize = 38;

// A null node counts as idle, so a picture or overlay that could not be created never holds up a
// state that waits on it.
bool busy(const engine::Node* node) { return node && node->getNumberOfRunningActions() > 0; }

// Sets visibility and opacity together because other code changes just one of them: hidePushed
// zeroes the opacity and resetEnd turns off the visibility. Showing a sprite here undoes either.
void showSprite(GameSprite* sprite, bool shown) {
    if (!sprite) return;
    sprite->setVisible(shown);
    sprite->setOpacity(shown ? 255 : 0);
}

// A name missing from the frame cache leaves the sprite with its former picture.
void setFrame(GameSprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        sprite->setSpriteFrame(frame);
}

}  // namespace

MiniGamePassWardScene::MiniGamePassWardScene() { setMySceneID(SCENE_ID); }

// Removes the end callback so that an animation still held elsewhere cannot call back into a
// destroyed scene.
MiniGamePassWardScene::~MiniGamePassWardScene() {
    if (_endAnime) _endAnime->setPlayEndCallback(nullptr);
}

// Parses into a local first, so a failed read leaves _params and the three value lists as they
// were.
bool MiniGamePassWardScene::readParams() {
    PassWardParams params;
    if (!PassWardParams::read(_parameterText, &params)) return false;
    _params = params;
    _clearValues = params.clearValues;
    _timeUpValues = params.timeUpValues;
    _giveUpValues = params.giveUpValues;
    return true;
}

// The parameters have to be read before the layouts are loaded, because setLayoutControl uses
// _readOk to decide whether to build the pad's pictures and takes the instruction text from
// _params.
void MiniGamePassWardScene::initialize() {
    MiniGameBaseScene::initialize();
    changeState(STATE_READY_END);
    loadSpriteFrame(_imagePrefix + "_pass.plist", _imagePrefix + "_pass.png");
    // A game the factory built has no parameters and so no pad.
    _readOk = _entrance == 1 && readParams();
    // The entry has no slots until setPassWard gives it the length from the parameters.
    _entry.reset(0);
    loadLayout("layout/minigame/MiniGameCommonLayout.csv");
    loadLayout("layout/minigame/MiniGamePassWard.csv");
}

// Caches every control before looking at its name. Controls without a branch here, such as
// passward_input_push or clear_effect, are looked up later by setPassWard and startClearEffect.
// The anchor (0, 1) is a sprite's top-left corner, matching the top-left origin of the layout's
// rectangles.
void MiniGamePassWardScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const std::string& name = control->name;
    const float x = control->rect.origin.x, y = control->rect.origin.y;
    const float w = control->rect.size.width, h = control->rect.size.height;
    auto place = [](const std::string& frame, int layer, float px, float py, int z) -> GameSprite* {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        sprite->setPosition(Coord::UItoCCS(Vec2(px, py)));
        LayerManager::getInstance()->addChild(layer, z, sprite);
        return sprite;
    };
    if (name == "mission_color_label") {
        place("c_label_red22_mission.png", getUseLayer(7), x, y, 0);
    } else if (name == "passward_instruct") {
        GraphicUtils::drawSystemWindow(getUseLayer(7), x, y, w, h, false);
        GraphicUtils::drawString(getUseLayer(7), _params.instruction, x, y, w, h, engine::Color3B(255, 255, 255),
                                 kAlignMiddleCentre, kInstructionSize, 0, true, false, 0);
    } else if (name == "passward_base") {
        if (!_readOk) return;
        _base = place(picture("pass_base.png"), getUseLayer(4), x, y, 0);
        // The overlay covers the whole screen but starts fully transparent; stateMainUpdate fades
        // it in after a match.
        _overlay = GameSprite::createFill(static_cast<float>(getScreenWidth()),
                                          static_cast<float>(getScreenHeight()), engine::Color3B(0, 0, 0));
        if (_overlay) {
            _overlay->setAnchorPoint(Vec2(0, 0));
            _overlay->setPosition(Vec2(0, 0));
            _overlay->setOpacity(0);
            LayerManager::getInstance()->addChild(DIALOG_LAYER, 10, _overlay.get());
        }
    } else if (name == "passward_btn_all") {
        if (!_readOk) return;
        // One hidden sprite serves both outcomes by swapping its frame. Depth 20 puts it above the
        // buttons at 0 and their pushed pictures at 1 in the same layer.
        _result_picture = place(picture("pass_btn_clear.png"), getUseLayer(5), x, y, 20);
        showSprite(_result_picture.get(), false);
    } else if (name == "common_btn") {
        SpriteButton::createWithSpriteFrameName(getUseLayer(6), x, y, "btn_short1.png",
                                                "btn_short_label_letterdelete.png", "btn_short2.png",
                                                "btn_short_label_letterdelete.png", [this] {
                                                    if (_buttonsEnabled) deleteCharacter();
                                                });
    } else if (name == "menu_button") {
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            getUseLayer(6), x, y - 1, "mypage_icon_menu1.png", "mypage_icon_menu2.png", [this] {
                if (_buttonsEnabled) pushMenuButton(getUseLayer(6));
            });
        if (button) button->setTag(MENU_TAG);
    }
}

void MiniGamePassWardScene::initSubHeader() {
    clearLayer(LayerManager::LAYER_SUB_HEADER);
    const MissionMst* mission =
        MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID());
    setSubHeader(57, 45, mission ? mission->getName() : std::string(), true, false, false);
}

// The layers are emptied on the first showing only. On a return from the menu the slots and
// buttons are still in them and must survive, since setPassWard is not run again for that.
void MiniGamePassWardScene::onSceneVisible() {
    const bool first = !_shown;
    MiniGameBaseScene::onSceneVisible();
    setLayerActive(2, getUseLayer(1) - 1, false);
    if (first) {
        clearLayer(getUseLayer(1), getUseLayer(8));
        clearLayer(DIALOG_LAYER);
    }
    menuClosed();
}

void MiniGamePassWardScene::onSceneInvisible() {
    // With the menu on top the pad is kept and the layers below it stay inactive; full cleanup is
    // for really leaving the scene.
    if (_menuOpen) return;
    setLayerActive(2, getUseLayer(1) - 1, true);
    clearLayer(getUseLayer(1), getUseLayer(8));
    clearLayer(DIALOG_LAYER);
}

void MiniGamePassWardScene::pushMenuButton(int layer) {
    playOkSe();
    // Has to be set before pushScene, because onSceneInvisible reads it to tell the menu from an
    // exit.
    _menuOpen = true;
    auto* menu = new MiniGameMenuScene();
    menu->setParams(layer, this, _gimmickId, _giveUpValues);
    pushScene(menu);
}

bool MiniGamePassWardScene::touchBackPressed() {
    // Follows the same flag as the on-screen buttons, so once a match has cleared it the back key
    // opens no confirmation.
    if (_buttonsEnabled) openGiveUpConfirm();
    return true;
}

void MiniGamePassWardScene::confirmAnswerYes(int id) {
    if (id != CONFIRM_GIVE_UP) return;
    _buttonsEnabled = false;
    giveUp();
}

// ---------------------------------------------------------------- the pad

GameSprite* MiniGamePassWardScene::getButton(int b) const { return _buttons.at(b); }
GameSprite* MiniGamePassWardScene::getPushedButton(int b) const { return _pushed.at(b); }
GameSprite* MiniGamePassWardScene::getCharacter(int slot) const { return _characters.at(slot); }
// An index outside the list gives null, which showSprite ignores, so showCursor can be handed any
// slot number.
GameSprite* MiniGamePassWardScene::getCursor(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < _cursors.size() ? _cursors.at(static_cast<size_t>(slot)) : nullptr;
}

// Builds the slots and buttons from the cached layout origins, cut to whole units; a missing
// control counts as (0, 0). Each slot lies SLOT_STEP to the right of the one before, so slot 2 is
// offset by twice that step. The tags matter: touch handling finds a slot by CURSOR_TAG + s and a
// button by BUTTON_TAG + b.
void MiniGamePassWardScene::setPassWard() {
    auto origin = [this](const char* control) {
        const LayoutCache* at = getCacheLayout(control);
        return at ? Vec2(std::trunc(at->rect.origin.x), std::trunc(at->rect.origin.y)) : Vec2();
    };
    const Vec2 window = origin("passward_apply_window");
    const Vec2 code = origin("passward_apply_code");
    const Vec2 grid = origin("passward_input_push");
    auto make = [](const std::string& frame, int layer, const Vec2& at, int z, int tag) -> GameSprite* {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        sprite->setPosition(Coord::UItoCCS(at));
        if (tag >= 0) sprite->setTag(tag);
        LayerManager::getInstance()->addChild(layer, z, sprite);
        return sprite;
    };
    _entry.reset(_params.length);
    for (int s = 0; s < _params.length; ++s) {
        const float dx = static_cast<float>(s * PassWardEntry::SLOT_STEP);
        GameSprite* cursor = make(picture("pass_window_clear.png"), getUseLayer(4), window + Vec2(dx, 0), 1,
                                  CURSOR_TAG + s);
        showSprite(cursor, false);
        if (cursor) _cursors.pushBack(cursor);
        // The first character picture is a placeholder that stays hidden until onTouchEnded2 sets
        // the frame of the pressed button.
        GameSprite* character = make(picture("pass_txt_1.png"), getUseLayer(4), code + Vec2(dx, 0), 1, -1);
        showSprite(character, false);
        if (character) _characters.insert(s, character);
    }
    for (int b = 0; b < PassWardParams::BUTTONS; ++b) {
        int x = 0, y = 0;
        PassWardEntry::buttonPlace(static_cast<int>(grid.x), static_cast<int>(grid.y), b, _params.length, &x, &y);
        const Vec2 at(static_cast<float>(x), static_cast<float>(y));
        // Buttons count from 0 but their pictures from 1, so button 0 uses pass_btn_1.png and
        // pass_btn_push_1.png.
        const std::string n = std::to_string(b + 1);
        if (GameSprite* button = make(picture("pass_btn_" + n + ".png"), getUseLayer(5), at, 0, BUTTON_TAG + b))
            _buttons.insert(b, button);
        // Shares the tag and place of its normal button and lies one step above it, so showing it
        // covers the normal picture.
        GameSprite* pushed = make(picture("pass_btn_push_" + n + ".png"), getUseLayer(5), at, 1, BUTTON_TAG + b);
        showSprite(pushed, false);
        if (pushed) _pushed.insert(b, pushed);
    }
}

void MiniGamePassWardScene::showCursor(int slot, bool shown) { showSprite(getCursor(slot), shown); }

void MiniGamePassWardScene::hidePushed() {
    for (int b = 0; b < PassWardParams::BUTTONS; ++b)
        if (GameSprite* pushed = getPushedButton(b)) pushed->setOpacity(0);
}

// The entry decides which slots are emptied and where the cursor goes next; this method just
// brings the sprites into line with its answer.
void MiniGamePassWardScene::deleteCharacter() {
    playCancelSe();
    for (int slot : _entry.erase()) {
        showSprite(getCharacter(slot), false);
        showCursor(slot, false);
    }
    showCursor(_entry.current(), true);
}

// Starts the miss display. _paused blocks button presses and further judging until resetEnd runs,
// either from the timed action or from a tap. Without a result picture there is no timer, and the
// tap alone ends it.
void MiniGamePassWardScene::isResetExecution() {
    playSe(SE_MISS, true);
    _paused = true;
    // Numbers each display so that a delayed callback can end just its own. If a tap ended round 1
    // and round 2 is showing, a callback carrying 1 no longer matches and does nothing.
    const int round = ++_missRound;
    if (_result_picture) {
        setFrame(_result_picture.get(), picture("pass_btn_miss.png"));
        showSprite(_result_picture.get(), true);
        _result_picture->runAction(engine::Sequence::create(engine::DelayTime::create(MISS_SECONDS),
                                                            engine::CallFunc::create([this, round] {
                                                                // A tap may have ended this display already.
                                                                if (_paused && round == _missRound) resetEnd();
                                                            })));
    }
}

// Empties the entry and its sprites, puts the cursor back on slot 0 and restores the clear frame.
// Stopping the actions drops a pending timer when a tap came first. Clearing _paused comes last,
// when entry and sprites agree again.
void MiniGamePassWardScene::resetEnd() {
    _entry.clear();
    for (int s = 0; s < _entry.length(); ++s) {
        if (GameSprite* character = getCharacter(s)) character->setVisible(false);
        showCursor(s, false);
    }
    showCursor(0, true);
    if (_result_picture) {
        _result_picture->stopAllActions();
        setFrame(_result_picture.get(), picture("pass_btn_clear.png"));
        showSprite(_result_picture.get(), false);
    }
    _paused = false;
}

// ---------------------------------------------------------------- states

void MiniGamePassWardScene::updateEvent() {
    if (!_readOk) {
        // Nothing to play: back to the caller at once, with nothing recorded.
        if (!_ended) {
            _ended = true;
            popScene();
        }
        return;
    }
    // One handler runs per call, so a state changed inside a handler is acted on at the next call.
    switch (_state) {
        case STATE_READY_END: stateReadyEnd(); break;
        case STATE_MAIN_INIT: stateMainInit(); break;
        case STATE_MAIN_UPDATE: stateMainUpdate(); break;
        case STATE_MAIN_END: stateMainEnd(); break;
        case STATE_RESULT_INIT: stateResultInit(); break;
        case STATE_RESULT_UPDATE: stateResultUpdate(); break;
        case STATE_RESULT_END: stateResultEnd(); break;
        default: break;
    }
}

// Waits for the slide to finish before building the pad, then moves on, so setPassWard runs once
// per game.
void MiniGamePassWardScene::stateReadyEnd() {
    if (isSlideLayer()) return;
    _buttonsEnabled = true;
    setPassWard();
    showCursor(0, true);
    changeNextState();
}

// Judges a full entry. _matched holds the code's index plus one, leaving 0 to mean no match: if
// the first code fits, n is 0, _matched becomes 1 and the first clear value is recorded. Because
// the state does not change until the overlay sequence ends, a nonzero _matched is what keeps
// later calls from starting the clear again.
void MiniGamePassWardScene::stateMainUpdate() {
    if (_paused || !_entry.isFull() || _matched > 0) return;
    const int n = _entry.match(_params.codes);
    if (n < 0) {
        if (!busy(_result_picture.get())) isResetExecution();
        return;
    }
    if ((_endAnime && _endAnime->isPlaying()) || busy(_overlay.get())) return;
    _matched = n + 1;
    _result->b = valueAt(_clearValues, static_cast<size_t>(n));
    playSe(SE_CLEAR, true);
    if (_result_picture) {
        setFrame(_result_picture.get(), picture("pass_btn_clear.png"));
        showSprite(_result_picture.get(), true);
    }
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    _buttonsEnabled = false;
    if (_overlay) {
        // The clear picture stands alone for 1.3 seconds, then the screen dims over 0.2, so the
        // animation starts 1.5 seconds after the match.
        _overlay->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f), engine::DelayTime::create(0.3f), engine::FadeTo::create(0.2f, kOverlayDim),
            engine::CallFunc::create([this] { startClearEffect(); })));
    } else {
        startClearEffect();
    }
}

void MiniGamePassWardScene::startClearEffect() {
    _result->a = 2;
    const LayoutCache* at = getCacheLayout("clear_effect");
    const Vec2 centre = at ? Vec2(at->rect.getMidX(), at->rect.getMidY()) : Vec2();
    _endAnime = GameUtils::createEffectSpriteStudio("minigame_animation.ssbp", "minigame_clear/anime", centre.x,
                                                   centre.y, DIALOG_LAYER, 100, 1);
    if (_endAnime) _endAnime->setVisible(true);
    // Reset just before the state changes, so a tap has to be released in STATE_MAIN_END to count.
    _continueTapped = false;
    changeState(STATE_MAIN_END);
}

// Needs both the animation finished and a tap. A tap made while it is still playing is remembered,
// and the scene then goes on as soon as the animation ends.
void MiniGamePassWardScene::stateMainEnd() {
    if (_endAnime && _endAnime->isValid() && _endAnime->isPlaying()) return;
    if (busy(_overlay.get()) || !_continueTapped) return;
    changeNextState();
}

void MiniGamePassWardScene::stateResultInit() {
    if (_endAnime) {
        stopSsbpAnime(_endAnime.get());
        _endAnime = nullptr;
    }
    initializeMiniGameResultInfo(true);
    changeNextState();
}

void MiniGamePassWardScene::stateResultEnd() {
    // _ended lets the scene be popped once, even if this state is updated again before the scene
    // is gone.
    if (_ended || isSlideLayer()) return;
    _ended = true;
    popScene();
}

// ---------------------------------------------------------------- touches

bool MiniGamePassWardScene::pressGate() const {
    return _state == STATE_MAIN_UPDATE && !_paused && _matched == 0 && hasPad();
}

bool MiniGamePassWardScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchBegan(touch, event);
    if (!touch || !pressGate()) return true;
    // The first button hit wins. Its tag is kept in _pressedTag, where 0 means no button is held,
    // and the start point serves the slide test in onTouchMoved.
    for (int b = 0; b < PassWardParams::BUTTONS; ++b) {
        if (!isTouchTag(touch, getUseLayer(5), BUTTON_TAG + b)) continue;
        _pressedTag = BUTTON_TAG + b;
        showSprite(getPushedButton(b), true);
        _touchStart = touch->getLocationInView();
        break;
    }
    return true;
}

void MiniGamePassWardScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchMoved(touch, event);
    if (!touch || _pressedTag == 0) return;
    const Vec2 at = touch->getLocationInView();
    // Each axis is measured by itself and must exceed SLIDE_OFF. This hides the pushed picture but
    // keeps _pressedTag, so whether the press counts is settled by where the finger is released.
    if (std::fabs(at.x - _touchStart.x) > SLIDE_OFF || std::fabs(at.y - _touchStart.y) > SLIDE_OFF) hidePushed();
}

void MiniGamePassWardScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchEnded(touch, event);
    if (_state == STATE_MAIN_END) _continueTapped = true;
    if (_state != STATE_MAIN_UPDATE || !touch) return;
    // Any release cuts the miss display short. Returning here keeps that same tap from also moving
    // the cursor.
    if (_paused) {
        resetEnd();
        hidePushed();
        return;
    }
    for (int s = 0; s < _entry.length(); ++s) {
        if (!isTouchTag(touch, getUseLayer(4), CURSOR_TAG + s)) continue;
        playOkSe();
        // The old cursor must be hidden before setCurrent, because afterwards current() no longer
        // names it.
        showCursor(_entry.current(), false);
        _entry.setCurrent(s);
        showCursor(s, true);
        break;
    }
}

// Completes a press when the finger is released on the button where it began. The held tag is
// copied and cleared before any test, so a rejected release leaves nothing behind for the next
// touch.
void MiniGamePassWardScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchEnded2(touch, event);
    hidePushed();
    const int pressed = _pressedTag;
    _pressedTag = 0;
    if (!touch || pressed == 0 || !pressGate()) return;
    const int b = pressed - BUTTON_TAG;
    if (!isTouchTag(touch, getUseLayer(5), pressed)) return;
    playSe(SE_PRESS, true);
    // Read before enter, which may move the current slot; the character and the old cursor belong
    // to the slot being filled. With slot 0 current, button 4 shows pass_txt_5.png there and
    // passes 4 to the entry.
    const int slot = _entry.current();
    if (GameSprite* character = getCharacter(slot)) {
        setFrame(character, picture("pass_txt_" + std::to_string(b + 1) + ".png"));
        showSprite(character, true);
    }
    showCursor(slot, false);
    _entry.enter(b);
    showCursor(_entry.current(), true);
}

bool MiniGamePassWardScene::onTouchLong(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchLong(touch, event);
    return true;
}
