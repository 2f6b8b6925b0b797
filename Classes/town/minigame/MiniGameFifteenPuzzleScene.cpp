/*
 * Runs a sliding puzzle from its parameter text to its result. updateEvent drives the state
 * machine: build the board, play and count time, show the end effect, wait for a tap, hand over to
 * the result states and pop. FifteenPuzzleBoard holds the true arrangement; the sprites follow it,
 * so a move changes the board first and then animates. Touches pass through touchGate, which
 * _moving and _paused close while pieces slide or a reset runs. Either ending goes from endWith
 * through startEndEffect to endEffectDone.
 */
#include "town/minigame/MiniGameFifteenPuzzleScene.h"

#include <cmath>
#include <cstdlib>

#include "common/Coord.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/MissionMst.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "scene/MiniGameMenuScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using engine::Vec2;

namespace {

constexpr float kMoveSeconds = 0.1f;
constexpr float kEaseRate = 2.0f;
constexpr int kOverlayDim = 128;
constexpr int kAlignMiddleCentre = 5;

// A missing node counts as idle, so a picture that could not be created holds nothing up.
bool busy(const engine::Node* node) { return node && node->getNumberOfRunningActions() > 0; }

}  // namespace

MiniGameFifteenPuzzleScene::MiniGameFifteenPuzzleScene() { setMySceneID(SCENE_ID); }

MiniGameFifteenPuzzleScene::~MiniGameFifteenPuzzleScene() {
    // The callback captures this scene, and the animation may outlive it.
    if (_endAnime) _endAnime->setPlayEndCallback(nullptr);
}

// The members are written only after the whole text was read; a failure leaves them untouched.
bool MiniGameFifteenPuzzleScene::readParams() {
    FifteenPuzzleParams params;
    if (!FifteenPuzzleParams::read(_parameterText, &params)) return false;
    _instruction = params.instruction;
    _pieces = params.pieces;
    _limit = params.limit;
    _arrangement = params.arrangement;
    _clearValues = params.clearValues;
    _timeUpValues = params.timeUpValues;
    _giveUpValues = params.giveUpValues;
    return true;
}

void MiniGameFifteenPuzzleScene::initialize() {
    MiniGameBaseScene::initialize();
    changeState(STATE_READY_END);
    _boardToBuild = true;
    loadSpriteFrame(_imagePrefix + "_puzzle.plist", _imagePrefix + "_puzzle.png");
    // A game the factory built has no parameters and so no board.
    _readOk = _entrance == 1 && readParams();
    // The parameters have to be read before the layouts, because setLayoutControl picks the time
    // label from _limit and writes _instruction.
    loadLayout("layout/minigame/MiniGameCommonLayout.csv");
    loadLayout("layout/minigame/MiniGameFifteenPuzzle.csv");
}

void MiniGameFifteenPuzzleScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Kept for later: the board, the end effect and the clear time are placed from cached controls
    // that draw nothing here.
    setCacheLayout(control);
    const std::string& name = control->name;
    const float x = control->rect.origin.x, y = control->rect.origin.y;
    const float w = control->rect.size.width, h = control->rect.size.height;
    auto place = [](const std::string& frame, int layer, float px, float py, int z) -> GameSprite* {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        // Anchor (0, 1) is the top left corner, which matches the layout's coordinates.
        sprite->setAnchorPoint(Vec2(0, 1));
        sprite->setPosition(Coord::UItoCCS(Vec2(px, py)));
        LayerManager::getInstance()->addChild(layer, z, sprite);
        return sprite;
    };
    if (name == "time_label") {
        place(_limit >= FifteenPuzzleBoard::ELAPSED_MODE ? "c_label_yellow16_elapsed_time.png"
                                                         : "c_label_yellow16_remaining_time.png",
              getUseLayer(1), x, y, 1);
    } else if (name == "timer_number") {
        const std::string stem = UiUtils::fontStem(UiUtils::FONT_ITEM_NUMBER);
        _timer = BitmapLabelEx::createV3(getUseLayer(1), 10, x + w, y + 2, getTimerText(), 0.9f, stem + ".fnt",
                                         stem + ".png", Vec2(1, 1), true);
    } else if (name == "mission_color_label") {
        place("c_label_red22_mission.png", getUseLayer(7), x, y, 0);
    } else if (name == "puzzle_instruct") {
        GraphicUtils::drawSystemWindow(getUseLayer(7), x, y, w, h, false);
        const int size = control->id > 0 ? control->id : 20;
        StringLabelList* text = GraphicUtils::drawString(getUseLayer(7), _instruction, x, y, w, h,
                                                         engine::Color3B(255, 255, 255), kAlignMiddleCentre, size, 0, true, false, 0);
        if (text) {
            // The text is drawn once at full size to measure it. If it has to be smaller, that
            // label is removed and a new one drawn, so the two never overlap.
            const int fitted = GameUtils::getCorrectionFontsize(w, h, size, text);
            if (fitted != size) {
                text->removeFromParent();
                GraphicUtils::drawString(getUseLayer(7), _instruction, x, y, w, h, engine::Color3B(255, 255, 255),
                                         kAlignMiddleCentre, fitted, 0, true, false, 0);
            }
        }
    } else if (name == "menu_button") {
        SpriteButton* button = SpriteButton::createWithSpriteFrameName(
            getUseLayer(6), x, y - 1, "mypage_icon_menu1.png", "mypage_icon_menu2.png", [this] {
                // The button exists as soon as the layout is loaded but does nothing until
                // stateReadyEnd sets the flag, and nothing again after endWith clears it.
                if (_buttonsEnabled) pushMenuButton(getUseLayer(6));
            });
        if (button) button->setTag(MENU_TAG);
    } else if (name == "common_btn") {
        SpriteButton::createWithSpriteFrameName(getUseLayer(6), x, y, "btn_short1.png", "btn_short_label_reset.png",
                                                "btn_short2.png", "btn_short_label_reset.png", [this] {
                                                    if (!_buttonsEnabled) return;
                                                    playOkSe();
                                                    // The reset waits for the answer, which arrives in
                                                    // confirmAnswerYes under the same id.
                                                    changeConfirmScene(CONFIRM_RESET, getText("DO_RESET"));
                                                });
    }
}

void MiniGameFifteenPuzzleScene::initSubHeader() {
    clearLayer(LayerManager::LAYER_SUB_HEADER);
    const MissionMst* mission =
        MissionMstList::shared()->getObjectWithMissionID(UserState::shared()->getLastMissionID());
    setSubHeader(57, 45, mission ? mission->getName() : std::string(), true, false, false);
}

void MiniGameFifteenPuzzleScene::onSceneVisible() {
    // Read before the base call, so that a change to _shown made there does not affect the test.
    const bool first = !_shown;
    MiniGameBaseScene::onSceneVisible();
    // Switches off layers 2 up to the one below the game; onSceneInvisible switches the same range
    // on again, so the two ranges must stay equal.
    setLayerActive(2, getUseLayer(1) - 1, false);
    if (first) {
        clearLayer(getUseLayer(1), getUseLayer(8));
        clearLayer(DIALOG_LAYER);
    }
    menuClosed();
}

void MiniGameFifteenPuzzleScene::onSceneInvisible() {
    // The menu goes over the game, which keeps its board.
    if (_menuOpen) return;
    setLayerActive(2, getUseLayer(1) - 1, true);
    clearLayer(getUseLayer(1), getUseLayer(8));
    clearLayer(DIALOG_LAYER);
}

void MiniGameFifteenPuzzleScene::pushMenuButton(int layer) {
    playOkSe();
    // Set before the menu is pushed, because onSceneInvisible reads it to decide whether to keep
    // the board's layers.
    _menuOpen = true;
    auto* menu = new MiniGameMenuScene();
    menu->setParams(layer, this, _gimmickId, _giveUpValues);
    pushScene(menu);
}

bool MiniGameFifteenPuzzleScene::touchBackPressed() {
    // Back only asks whether to give up, and only while the buttons work; the key counts as
    // handled either way.
    if (_buttonsEnabled) openGiveUpConfirm();
    return true;
}

void MiniGameFifteenPuzzleScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_GIVE_UP) {
        // Buttons go off first, so that neither menu nor reset can be opened while the game is
        // being given up.
        _buttonsEnabled = false;
        giveUp();
    } else if (id == CONFIRM_RESET) {
        isResetExecution();
    }
}

// ---------------------------------------------------------------- states

void MiniGameFifteenPuzzleScene::updateEvent() {
    if (!_readOk) {
        // Nothing to play: back to the caller at once, with nothing recorded.
        if (!_ended) {
            _ended = true;
            popScene();
        }
        return;
    }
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

void MiniGameFifteenPuzzleScene::stateReadyEnd() {
    _buttonsEnabled = true;
    // The board is built once, after the layers have come to rest. Passing through this state
    // again keeps the arrangement and only enables the buttons.
    if (_boardToBuild) {
        if (isSlideLayer()) return;
        setPuzzle();
        _boardToBuild = false;
    }
    changeNextState();
}

void MiniGameFifteenPuzzleScene::stateMainUpdate() {
    // Limits from 1 to 9998 count down. Zero or less means no limit, and 9999 on shows the elapsed
    // time.
    const bool countdown = _limit > 0 && _limit < FifteenPuzzleBoard::ELAPSED_MODE;
    // Once the time is up the state stays here until the end effect is done; this return keeps
    // endWith from running again.
    if (countdown && _limit - _elapsed <= 0) return;
    if (!_paused) ++_frames;
    // Tested before the clock, so a board solved within the time counts as cleared even if its
    // last piece is still sliding. The clock stands still from then on.
    if (_board.isComplete()) {
        if (_completionCheck) return;
        // The end waits until the last slide has finished, and _completionCheck lets it start only
        // once.
        if (busy(_blank.get()) || busy(_overlay.get()) || _moving) return;
        if (_endAnime && (_endAnime->isPlaying() || busy(_endAnime.get()))) return;
        _completionCheck = true;
        endWith(true);
        return;
    }
    // While paused _frames does not grow, and 0 is a multiple of any number; without the first
    // test a pause right after a tick would add a second on every call.
    if (_frames == 0 || _frames % FRAMES_PER_SECOND != 0) return;
    _frames = 0;
    // With the elapsed clock counting stops at 3600, shown as 60:00. The other modes go on
    // counting.
    if (_limit < FifteenPuzzleBoard::ELAPSED_MODE || _elapsed < FifteenPuzzleBoard::ELAPSED_STOP) ++_elapsed;
    writeTimer();
    if (countdown && _elapsed >= _limit) endWith(false);
}

void MiniGameFifteenPuzzleScene::stateMainEnd() {
    if (busy(_overlay.get()) || busy(_clearTimePicture.get()) || busy(_clearTimeLabel.get())) return;
    if (_endAnime && _endAnime->isValid() && (_endAnime->isPlaying() || busy(_endAnime.get()))) return;
    // A tap made during the fades is remembered and takes effect as soon as they and the animation
    // are over.
    if (!_continueTapped) return;
    changeNextState();
}

void MiniGameFifteenPuzzleScene::stateResultInit() {
    if (_endAnime) {
        // The end animation is stopped and released before the result is prepared.
        stopSsbpAnime(_endAnime.get());
        _endAnime = nullptr;
    }
    initializeMiniGameResultInfo(true);
    changeNextState();
}

void MiniGameFifteenPuzzleScene::stateResultEnd() {
    if (_ended || isSlideLayer()) return;
    _ended = true;
    popScene();
}

// The hidden clear time label gets the same text on each tick, so it already shows the final time
// when it fades in.
void MiniGameFifteenPuzzleScene::writeTimer() {
    const std::string text = getTimerText();
    if (_timer) _timer->updateStringV3(text);
    if (_clearTimeLabel) _clearTimeLabel->updateStringV3(text);
}

void MiniGameFifteenPuzzleScene::endWith(bool cleared) {
    if (cleared) {
        if (_blank) {
            // The blank was hidden and fully transparent during play. It now fades in above the
            // other pieces, which lie at order 1, and completes the picture.
            _blank->setVisible(true);
            _blank->setLocalZOrder(10);
            _blank->runAction(engine::FadeTo::create(0.2f, 255));
        }
        _result->b = valueAt(_clearValues, 0);
        playSe(SE_CLEAR, true);
    } else {
        _result->a = 3;
        _result->b = valueAt(_timeUpValues, 0);
        playSe(SE_TIME_UP, true);
    }
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    _buttonsEnabled = false;
    // The screen darkens first, 0.3 seconds of delay and 0.2 of fading, and then the effect
    // starts. Without an overlay it starts at once, so the game still reaches its end.
    if (_overlay) {
        _overlay->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                                     engine::FadeTo::create(0.2f, kOverlayDim),
                                                     engine::CallFunc::create([this, cleared] {
                                                         startEndEffect(cleared);
                                                     })));
    } else {
        startEndEffect(cleared);
    }
}

void MiniGameFifteenPuzzleScene::startEndEffect(bool cleared) {
    // On a clear the value is set here, when the effect starts; on a time-up endWith has already
    // set 3.
    if (cleared) _result->a = 2;
    const LayoutCache* at = getCacheLayout("clear_effect");
    const Vec2 centre = at ? Vec2(at->rect.getMidX(), at->rect.getMidY()) : Vec2();
    SSAnime* anime = cleared ? GameUtils::createEffectSpriteStudio("minigame_animation.ssbp", "minigame_clear/anime",
                                                                   centre.x, centre.y, DIALOG_LAYER, 100, 1)
                             : GameUtils::createEffectSpriteStudio("spritestudio/battle/game_over/game_over.ssbp",
                                                                   "time_up/anime", centre.x, centre.y,
                                                                   DIALOG_LAYER, 100, 1);
    _endAnime = anime;
    // Without a playable animation no callback would come, so the next step is called directly and
    // the game does not get stuck.
    if (!anime || !anime->isValid()) {
        endEffectDone(cleared);
        return;
    }
    anime->setVisible(true);
    anime->setPlayEndCallback([this, cleared](ss::Player*) { endEffectDone(cleared); });
}

void MiniGameFifteenPuzzleScene::endEffectDone(bool cleared) {
    if (cleared) {
        for (engine::Node* node : {static_cast<engine::Node*>(_clearTimePicture.get()),
                                   static_cast<engine::Node*>(_clearTimeLabel.get())}) {
            if (!node) continue;
            // The picture and the time appear after 0.2 seconds, fade in for 0.2 and stay for 0.5.
            // The last delay keeps the action running, so stateMainEnd holds back for the full 0.9
            // seconds even if the player taps.
            node->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeTo::create(0.2f, 255),
                                                     engine::DelayTime::create(0.5f)));
        }
    }
    // Cleared before the state changes, since from STATE_MAIN_END on each touch end sets it.
    _continueTapped = false;
    changeState(STATE_MAIN_END);
}

// ---------------------------------------------------------------- the board

engine::Vec2 MiniGameFifteenPuzzleScene::getPanelPosition(int pieces, int position) const {
    const LayoutCache* panel = getCacheLayout("puzzle_panel");
    const float x = panel ? std::trunc(panel->rect.origin.x) : 0;
    const float y = panel ? std::trunc(panel->rect.origin.y) : 0;
    const int c = static_cast<int>(std::sqrt(static_cast<double>(pieces)));
    // Until setPuzzle has measured the blank the cell size is 0, and every position gives the
    // panel's corner.
    if (_cellWidth == 0 || _cellHeight == 0 || c == 0) return Vec2(x, y);
    // Column and row come from remainder and quotient: with 16 pieces and cells of 100 by 100,
    // position 6 is column 2, row 1, so 200 right of and 100 below the corner.
    return Vec2(x + static_cast<float>((position % c) * _cellWidth),
                y + static_cast<float>((position / c) * _cellHeight));
}

engine::Rect MiniGameFifteenPuzzleScene::cellRect(int position) const {
    const Vec2 at = getPanelPosition(_pieces, position);
    return engine::Rect(at.x, at.y, static_cast<float>(_cellWidth), static_cast<float>(_cellHeight));
}

GameSprite* MiniGameFifteenPuzzleScene::pieceSprite(int piece) const { return _sprites.at(piece); }

// Moves only the sprite, at once and without animation; the board must already hold the new
// arrangement.
void MiniGameFifteenPuzzleScene::placePiece(int piece, int position) {
    if (GameSprite* sprite = pieceSprite(piece))
        sprite->setPosition(Coord::UItoCCS(getPanelPosition(_pieces, position)));
}

// Creates the base, the hidden end pictures and then the pieces. The board is first set up solved,
// with each piece on its home cell, and shuffled last, so that the swaps find all sprites in
// place.
void MiniGameFifteenPuzzleScene::setPuzzle() {
    const std::string prefix = _imagePrefix + "_";
    if (const LayoutCache* base = getCacheLayout("puzzle_base")) {
        _base = GameSprite::createWithSpriteFrameName(prefix + "puzzle_base.png");
        if (_base) {
            _base->setAnchorPoint(Vec2(0, 1));
            _base->setPosition(Coord::UItoCCS(base->rect.origin));
            LayerManager::getInstance()->addChild(getUseLayer(3), 0, _base.get());
        }
    }
    _overlay = GameSprite::createFill(static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()),
                                      engine::Color3B(0, 0, 0));
    if (_overlay) {
        _overlay->setAnchorPoint(Vec2(0, 0));
        _overlay->setPosition(Vec2(0, 0));
        _overlay->setOpacity(0);
        // The overlay has order 10 in the dialog layer and the clear time 100, so the darkening
        // does not cover the time.
        LayerManager::getInstance()->addChild(DIALOG_LAYER, 10, _overlay.get());
    }
    if (const LayoutCache* label = getCacheLayout("clear_time_label")) {
        _clearTimePicture = GameSprite::createWithSpriteFrameName("c_label_orange26_cleartime.png");
        if (_clearTimePicture) {
            _clearTimePicture->setAnchorPoint(Vec2(0, 1));
            _clearTimePicture->setPosition(Coord::UItoCCS(label->rect.origin + Vec2(20, 0)));
            _clearTimePicture->setOpacity(0);
            LayerManager::getInstance()->addChild(DIALOG_LAYER, 100, _clearTimePicture.get());
        }
    }
    if (const LayoutCache* number = getCacheLayout("clear_time_num")) {
        _clearTimeLabel = BitmapLabelEx::createV3(DIALOG_LAYER, 100, number->rect.origin.x + number->rect.size.width / 3,
                                                  number->rect.origin.y, "00:00", 1.0f, "font/common_num32_font.fnt",
                                                  "font/common_num32_font.png", true);
        if (_clearTimeLabel) _clearTimeLabel->setOpacity(0);
    }

    _board.reset(_pieces);
    const int c = _board.side();
    if (c == 0) return;
    // The blank comes first because its size sets the cell for all the other pieces.
    _blank = GameSprite::createWithSpriteFrameName(prefix + "puzzle_piece_blank.png");
    if (_blank) {
        const engine::Size size = _blank->getContentSize();
        // Gives a whole number of units per cell: a width of 100.6 with side 4 becomes 402, then
        // 100. Positions are multiples of it, so no fractions add up along a row.
        _cellWidth = static_cast<int>(size.width * c) / c;
        _cellHeight = static_cast<int>(size.height * c) / c;
    }
    for (int k = _pieces - 1; k >= 0; --k) {
        // The last index reuses the blank made above. Picture names count from 1, so piece 0 is
        // "puzzle_piece_1.png".
        engine::RefPtr<GameSprite> sprite =
            k == _pieces - 1 ? _blank
                             : engine::RefPtr<GameSprite>(GameSprite::createWithSpriteFrameName(
                                   prefix + "puzzle_piece_" + std::to_string(k + 1) + ".png"));
        if (!sprite) continue;
        sprite->setAnchorPoint(Vec2(0, 1));
        const engine::Size size = sprite->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // Each picture is stretched or shrunk to the cell, so differing sizes leave no gaps.
            sprite->setScaleX(static_cast<float>(_cellWidth) / size.width);
            sprite->setScaleY(static_cast<float>(_cellHeight) / size.height);
        }
        // The tag belongs to the piece, not to its position, and stays the same as it moves;
        // onTouchBegan relies on this.
        sprite->setTag(PIECE_TAG + k);
        if (k == _pieces - 1) {
            sprite->setVisible(false);
            sprite->setOpacity(0);
        }
        LayerManager::getInstance()->addChild(getUseLayer(3), 1, sprite.get());
        _sprites.insert(k, sprite.get());
        placePiece(k, k);
    }
    // The board has already swapped when this runs, so pieceAt gives the new piece of each
    // position.
    _board.arrange(_arrangement, [this](int a, int b) {
        placePiece(_board.pieceAt(a), a);
        placePiece(_board.pieceAt(b), b);
    });
}

// Swaps any two positions, whether or not they are neighbours or one holds the blank. Sprites stay
// put when the board refuses the swap.
void MiniGameFifteenPuzzleScene::changePuzzleLimitless(int, int a, int b) {
    if (!_board.swap(a, b)) return;
    placePiece(_board.pieceAt(a), a);
    placePiece(_board.pieceAt(b), b);
}

// Opens touchGate again after a slide and forgets the last swipe.
void MiniGameFifteenPuzzleScene::finishMove() {
    _moving = false;
    _swipe = 0;
}

void MiniGameFifteenPuzzleScene::changePuzzleToSwipe(int pieces, int p) {
    // A position that does not border the blank gives -1, and nothing moves.
    const int q = _board.blankNeighbour(p);
    if (q < 0) return;
    // Read before the swap, because afterwards p holds the blank.
    const int piece = _board.pieceAt(p);
    _board.swap(p, q);
    // The board is already in its new state while the sprites still slide for 0.1 seconds; the
    // flag keeps touches and the completion check away until then.
    _moving = true;
    GameSprite* blank = pieceSprite(_board.blank());
    if (GameSprite* sprite = pieceSprite(piece)) {
        sprite->stopAllActions();
        sprite->runAction(engine::EaseIn::create(
            engine::MoveTo::create(kMoveSeconds, Coord::UItoCCS(getPanelPosition(pieces, q))), kEaseRate));
    }
    if (blank) {
        // The hidden blank travels the other way and ends the move through its callback. Without a
        // blank sprite the move ends at once, or _moving would stay set.
        blank->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(kMoveSeconds, Coord::UItoCCS(getPanelPosition(pieces, p))),
                                   kEaseRate),
            engine::CallFunc::create([this] { finishMove(); })));
    } else {
        finishMove();
    }
}

// Slides a dragged piece back to the cell at p. The board is not changed, because a drag moves
// only the sprite.
void MiniGameFifteenPuzzleScene::undoPuzzle(int pieces, int p) {
    GameSprite* sprite = pieceSprite(_board.pieceAt(p));
    if (!sprite) {
        finishMove();
        return;
    }
    _moving = true;
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(kMoveSeconds, Coord::UItoCCS(getPanelPosition(pieces, p))),
                                kEaseRate),
        engine::CallFunc::create([this] { finishMove(); })));
}

void MiniGameFifteenPuzzleScene::isResetExecution() {
    // Stops the clock and closes touchGate until the flash is gone. Neither _elapsed nor _frames
    // is reset, so the time already used still counts.
    _paused = true;
    GameSprite* flash = GameSprite::createFill(static_cast<float>(getScreenWidth()),
                                               static_cast<float>(getScreenHeight()), engine::Color3B(0, 0, 0));
    auto restore = [this] {
        // Swaps the current board back to the starting arrangement instead of building it anew, so
        // the sprites are kept.
        _board.arrange(_arrangement, [this](int a, int b) {
            placePiece(_board.pieceAt(a), a);
            placePiece(_board.pieceAt(b), b);
        });
    };
    if (!flash) {
        restore();
        _paused = false;
        return;
    }
    flash->setAnchorPoint(Vec2(0, 0));
    flash->setOpacity(0);
    LayerManager::getInstance()->addChild(getUseLayer(8), 0, flash);
    // The screen is black after 0.15 seconds, the pieces jump while covered, and it clears again
    // after 0.2 more. Play resumes before the flash removes itself.
    flash->runAction(engine::Sequence::create(engine::FadeTo::create(0.15f, 255), engine::CallFunc::create(restore),
                                              engine::DelayTime::create(0.2f), engine::FadeTo::create(0.15f, 0),
                                              engine::CallFunc::create([this] { _paused = false; }),
                                              engine::RemoveSelf::create()));
}

// ---------------------------------------------------------------- touches

bool MiniGameFifteenPuzzleScene::touchGate() const {
    // Common condition for starting, moving and releasing a piece: play is running, the board is
    // unsolved, and no slide or reset is under way.
    return _state == STATE_MAIN_UPDATE && !_board.isComplete() && !_moving && !_paused && _board.size() > 0;
}

void MiniGameFifteenPuzzleScene::resetTouch() {
    _moveCount = 0;
    _touchStart = Vec2();
    _touchedPosition = -1;
    _touchedPiece = -1;
}

bool MiniGameFifteenPuzzleScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchBegan(touch, event);
    // Outside play every touch is taken (a touch end goes on after the end).
    if (_state != STATE_MAIN_UPDATE) return true;
    if (!touch || !touchGate()) return false;
    _moveCount = 0;
    int hit = -1;
    // Tests the pieces in order of their number and stops at the first one under the finger.
    for (int k = 0; k < _pieces && hit < 0; ++k)
        if (isTouchTag(touch, getUseLayer(3), PIECE_TAG + k)) hit = k;
    if (hit < 0) return true;
    // The blank cannot be dragged, so the touch is refused.
    if (hit == _board.blank()) return false;
    _touchedPiece = hit;
    _touchedPosition = _board.positionOf(hit);
    _touchStart = touch->getLocationInView();
    _swipe = 0;
    // Worked out once per touch; the drag and the release both use this direction.
    _allowed = _board.allowedDirection(_touchedPosition);
    return true;
}

void MiniGameFifteenPuzzleScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchMoved(touch, event);
    // Counts move events, not time; releaseMoves uses the count to tell a quick swipe from a slow
    // drag.
    ++_moveCount;
    if (!touch || !touchGate() || _touchedPiece < 0 || _touchedPosition < 0) return;
    const Vec2 at = touch->getLocationInView();
    // Measured from where the touch began, not from the last event, so moving back towards the
    // start cancels the swipe.
    const int dx = static_cast<int>(at.x - _touchStart.x);
    const int dy = static_cast<int>(at.y - _touchStart.y);
    _swipe = FifteenPuzzleBoard::swipeDirection(dx, dy);
    GameSprite* sprite = pieceSprite(_touchedPiece);
    if (sprite && isTouchTag(touch, getUseLayer(3), PIECE_TAG + _touchedPiece)) {
        const engine::Rect cell = cellRect(_touchedPosition);
        Vec2 ui = Coord::CCStoUI(sprite->getPosition());
        const float cw = cell.size.width, ch = cell.size.height;
        auto clampTo = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
        // The piece centres on the finger along the one allowed axis and stays between its own
        // cell and the blank's. With a cell at x 100, width 100 and RIGHT allowed, a finger at 180
        // puts it at 130, and one at 270 stops it at 200. With no direction allowed it does not
        // move.
        switch (_allowed) {
            case FifteenPuzzleBoard::UP: ui.y = clampTo(at.y - ch / 2, cell.origin.y - ch, cell.origin.y); break;
            case FifteenPuzzleBoard::DOWN: ui.y = clampTo(at.y - ch / 2, cell.origin.y, cell.origin.y + ch); break;
            case FifteenPuzzleBoard::LEFT: ui.x = clampTo(at.x - cw / 2, cell.origin.x - cw, cell.origin.x); break;
            case FifteenPuzzleBoard::RIGHT: ui.x = clampTo(at.x - cw / 2, cell.origin.x, cell.origin.x + cw); break;
            default: break;
        }
        sprite->setPosition(Coord::UItoCCS(ui));
    } else if (_swipe != _allowed) {
        // Off the piece and away from the blank: the drag is dropped.
        _moveCount = 0;
        // Only the position is dropped. _touchedPiece stays, so that releasePiece can still slide
        // the piece home.
        _touchedPosition = -1;
    }
}

void MiniGameFifteenPuzzleScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchEnded(touch, event);
    if (_state == STATE_MAIN_END) _continueTapped = true;
}

void MiniGameFifteenPuzzleScene::onTouchEnded2(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchEnded2(touch, event);
    if (!touch || !touchGate()) return;
    releasePiece(touch->getLocationInView());
}

void MiniGameFifteenPuzzleScene::releasePiece(const Vec2& end) {
    // The touch began on no piece.
    if (_touchedPiece < 0) {
        resetTouch();
        return;
    }
    if (_touchedPosition < 0) {
        // The drag was dropped on the way, so the piece's home cell is asked from the board, which
        // the drag never changed.
        undoPuzzle(_pieces, _board.positionOf(_touchedPiece));
        resetTouch();
        return;
    }
    const int p = _touchedPosition;
    // Stays 0 when there was no swipe, and releaseMoves then refuses the move.
    int distance = 0;
    if (_swipe == FifteenPuzzleBoard::UP || _swipe == FifteenPuzzleBoard::DOWN)
        distance = static_cast<int>(std::fabs(end.y - _touchStart.y));
    else if (_swipe == FifteenPuzzleBoard::LEFT || _swipe == FifteenPuzzleBoard::RIGHT)
        distance = static_cast<int>(std::fabs(end.x - _touchStart.x));
    const engine::Rect cell = cellRect(p);
    bool pastEdge = false;
    // Compares the finger, not the sprite, with the edge towards the blank: for RIGHT and a cell
    // from 100 to 200, an end at 205 is past it and one at 195 is not.
    switch (_allowed) {
        case FifteenPuzzleBoard::UP: pastEdge = end.y < cell.origin.y; break;
        case FifteenPuzzleBoard::DOWN: pastEdge = end.y > cell.origin.y + cell.size.height; break;
        case FifteenPuzzleBoard::LEFT: pastEdge = end.x < cell.origin.x; break;
        case FifteenPuzzleBoard::RIGHT: pastEdge = end.x > cell.origin.x + cell.size.width; break;
        default: break;
    }
    if (FifteenPuzzleBoard::releaseMoves(_swipe, _allowed, distance, _moveCount, pastEdge)) {
        changePuzzleToSwipe(_pieces, p);
        playSe(SE_MOVE, true);
    } else {
        // A short tap or a blocked piece ends here as well, and the sprite returns to its cell.
        undoPuzzle(_pieces, p);
    }
    // Cleared last, because the steps above still need the touched position and the start point.
    resetTouch();
}

bool MiniGameFifteenPuzzleScene::onTouchLong(engine::Touch* touch, engine::Event* event) {
    MiniGameBaseScene::onTouchLong(touch, event);
    return true;
}
