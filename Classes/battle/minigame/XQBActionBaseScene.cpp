/*
 * Drives a timing game through a fixed course of states: updateEvent runs one step per call, and a
 * step that waits for an animation or action returns early until that is over, then moves the
 * state on. A derived scene supplies the names, the offsets and gameMain, and has to leave
 * STATE_ENTER itself, since no step belongs to it. The guide text opens the touches through
 * _touchOpen. Players started by playAnime stay in one list until stopAllAnime, and the members
 * that point at them share that ownership.
 */
#include "battle/minigame/XQBActionBaseScene.h"

#include <algorithm>

#include "battle/minigame/MinigameAnime.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/Coord.h"
#include "common/Talvessa2JNI.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/SoundRequestList.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

using engine::RefPtr;

namespace {

constexpr int kFirstBattleLayer = 2;
constexpr float kGuideTextScale = 0.9f;
// Past its frame 9 the guide text holds on this frame while it moves up.
constexpr int kGuideTextHoldFrame = 10;
constexpr float kGuideTextMoveSeconds = 0.4f;
constexpr float kMaskFadeSeconds = 0.3f;

struct GradeRow {
    const char* anime;
    int sound;
};
// MISS, HIT, GREAT, FANTASTIC.
constexpr GradeRow kGrades[] = {
    {"miss/anime", 140}, {"hit/anime", 139}, {"great/anime", 138}, {"fantastic/anime", 137}};

// Grades count from 1 and the table from 0, so grade 4 reads kGrades[3]. GRADE_NONE and numbers
// outside 1 to 4 give null, which both lookups below turn into their own "nothing" value.
const GradeRow* gradeRow(int grade) {
    return grade >= 1 && grade <= 4 ? &kGrades[grade - 1] : nullptr;
}

float centreX() { return GameScene::getGameCanvasWidth() / 2.0f; }
float centreY() { return GameScene::getGameCanvasHeight() / 2.0f; }

}  // namespace

const char* XQBActionBaseScene::gradeAnime(int grade) {
    const GradeRow* row = gradeRow(grade);
    return row ? row->anime : nullptr;
}

int XQBActionBaseScene::gradeSound(int grade) {
    const GradeRow* row = gradeRow(grade);
    return row ? row->sound : -1;
}

XQBActionBaseScene::XQBActionBaseScene() {
    setParame(DEFAULT_BASE_LAYER, false, 0);
    // Several fingers play at once in these games.
    setMultipleTouchEnable(true);
}

XQBActionBaseScene::~XQBActionBaseScene() {
    setMultipleTouchEnable(false);
    stopAllAnime();
}

// Has to come before initialize, which puts the mask on the layers held at that time. Changed
// later, onSceneInvisible would clear and switch on other layers than initialize had prepared.
void XQBActionBaseScene::setParame(int baseLayer, bool waitForTouch, int xqbId) {
    for (int n = 0; n < 4; ++n) _layers[n] = baseLayer + n + 1;
    _waitForTouch = waitForTouch;
    _xqbId = xqbId;
}

// Stops at STATE_BACK_END_WAIT, so a surplus call cannot carry the state past the cases of
// updateEvent.
void XQBActionBaseScene::changeNextState() {
    if (_state < STATE_BACK_END_WAIT) ++_state;
}

void XQBActionBaseScene::setMinigameValue(int value) {
    BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
    const int index = list->getProcXqbIndex();
    // No combo runs: there is no engine to write into.
    if (index < 0) return;
    list->setMinigameValue(index, value);
}

void XQBActionBaseScene::initialize() {
    MiniGameBaseScene::initialize();
    // The clearing precedes setMask because the mask lies on L2 and would be cleared with it.
    for (int n = 2; n <= 4; ++n) clearLayer(getUseLayer(n));
    setLayerActive(kFirstBattleLayer, getUseLayer(1), false);
    _mask = setMask(getUseLayer(2), MASK_ALPHA);
    for (const char* sheet : {"xqbtrigger", "battle2", "battle"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
}

void XQBActionBaseScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

engine::Rect XQBActionBaseScene::layoutRect(const std::string& name) const {
    const LayoutCache* control = getCacheLayout(name);
    return control ? control->rect : engine::Rect();
}

void XQBActionBaseScene::onSceneInvisible() {
    MiniGameBaseScene::onSceneInvisible();
    for (int n : {2, 4, 3}) clearLayer(getUseLayer(n));
    // Uses the same bounds as initialize, so that what was switched off there comes back on.
    setLayerActive(kFirstBattleLayer, getUseLayer(1), true);
}

// A state changed inside a step takes effect at the next call, so two steps do not run in the same
// call.
void XQBActionBaseScene::updateEvent() {
    switch (_state) {
        case STATE_SETUP_INIT: stateSetUpInit(); break;
        case STATE_SETUP_UPDATE: stateSetUpUpdate(); break;
        case STATE_SETUP_END_WAIT: stateSetUpEndWait(); break;
        case STATE_GAME_INIT: stateMiniGameInit(); break;
        case STATE_GAME_UPDATE: stateMiniGameUpdate(); break;
        case STATE_GAME_END_WAIT: stateMiniGameEndWait(); break;
        case STATE_BACK_INIT: stateBackInit(); break;
        case STATE_BACK_UPDATE: stateBackUpdate(); break;
        case STATE_BACK_END_WAIT: stateBackEndWait(); break;
        default: break;
    }
}

bool XQBActionBaseScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool accepted = MiniGameBaseScene::onTouchBegan(touch, event);
    // Touches count for the leave from the last state on; an earlier tap does not shorten the
    // wait.
    if (_state == STATE_BACK_END_WAIT) _lastStateTouch = true;
    if (_touchOpen && _state == STATE_GAME_UPDATE) touchGame(touch, event);
    return accepted;
}

// ---------------------------------------------------------------- the course

void XQBActionBaseScene::stateMiniGameInit() {
    // A null guide counts as ended, so a game without one passes here at once.
    if (!isOncePlayEnded(getGuideAnime())) return;
    _guideText = playAnime(PACKAGE, getGuideTextName(), centreX(), centreY(), getUseLayer(3), GUIDE_TEXT_Z, 1,
                           kGuideTextScale);
    // Without its text the game has nothing to wait for.
    if (!_guideText) _touchOpen = true;
    changeNextState();
}

void XQBActionBaseScene::stateMiniGameUpdate() {
    dropFinishedTapEffects();
    // _guideTextMoving blocks a second start while the move runs, and _touchOpen blocks it
    // afterwards, so the text moves up once.
    if (_guideText && !_touchOpen && !_guideTextMoving && _guideText->isStart() &&
        _guideText->getFrameNo() >= kGuideTextHoldFrame) {
        // The text may already be past the hold frame when this update sees it, so it is set back
        // to 10 before the pause.
        _guideText->ReqChangeFrameNo(kGuideTextHoldFrame);
        _guideText->animePause();
        _guideTextMoving = true;
        const engine::Vec2 top = Coord::UItoCCS(engine::Vec2(_guideText->getPositionUI().x, GUIDE_TEXT_TOP));
        _guideText->runAction(engine::Sequence::create(engine::MoveTo::create(kGuideTextMoveSeconds, top),
                                                       engine::CallFunc::create([this] {
                                                           // stopAllAnime may have let go of the text by the
                                                           // time the move ends, hence the check.
                                                           if (_guideText) _guideText->animeResume();
                                                           _guideTextMoving = false;
                                                           _touchOpen = true;
                                                       })));
    }
    // Covers a text that ends or becomes invalid before the hold frame, which would otherwise keep
    // the touches closed for good. The moving check leaves the opening to the callback while the
    // text is paused on its way up.
    if (_guideText && isOncePlayEnded(_guideText.get()) && !_guideTextMoving) _touchOpen = true;
    // Touches open when the move ends, but gameMain waits for the end of the text, so touchGame
    // can run before the first gameMain.
    if (_touchOpen && isOncePlayEnded(_guideText.get())) gameMain();
}

void XQBActionBaseScene::stateMiniGameEndWait() {
    // With GRADE_NONE there is neither word nor sound; _gradeAnime stays null and the next step
    // goes straight on.
    if (const char* anime = gradeAnime(_grade)) {
        _gradeAnime = playAnime(JUDGE_PACKAGE, anime, centreX(), centreY() + getGradeOffsetY(), getUseLayer(4),
                                GRADE_Z, 1);
        SoundRequestList::shared()->playSeAllocNowBattle(gradeSound(_grade), false, false);
    }
    changeNextState();
}

void XQBActionBaseScene::stateBackInit() {
    if (!isOncePlayEnded(_gradeAnime.get())) return;
    // Miss, hit and no grade leave the name empty, so no energy player starts and stateBackUpdate
    // has just the frame to wait for.
    const std::string energy =
        _grade == GRADE_GREAT ? getMiddleEnergyName() : _grade == GRADE_FANTASTIC ? getMaxEnergyName() : "";
    if (!energy.empty())
        _energyAnime = playAnime(PACKAGE, energy, centreX(), centreY() + getEnergyOffsetY(), getUseLayer(4),
                                 ENERGY_Z, 1);
    // Before the pop: the combo's cut-in reads it from the units.
    setMinigameValue(getMinigameValue());
    changeNextState();
}

void XQBActionBaseScene::stateBackUpdate() {
    // This step repeats each frame while the energy plays; the flag keeps the fade from being
    // started anew every time.
    if (!_backStarted) {
        _backStarted = true;
        if (_mask) _mask->runAction(engine::FadeOut::create(kMaskFadeSeconds));
    }
    if (!isOncePlayEnded(_energyAnime.get()) || !isFrameIdle()) return;
    if (engine::Node* frame = getFrameNode()) frame->setVisible(false);
    changeNextState();
}

void XQBActionBaseScene::stateBackEndWait() {
    // The conditions come before the countdown, so the count stands still while the frame moves or
    // a touch is awaited. The pending check keeps the scene from being popped twice.
    if (!isFrameIdle() || (_waitForTouch && !_lastStateTouch) || isPopPending()) return;
    // From 20 the count falls to 19 on the first frame that gets here and to 1 on the nineteenth,
    // which is the one that leaves.
    if (--_leaveCount > 1) return;
    stopAllAnime();
    popScene();
}

// ---------------------------------------------------------------- players

SSAnime* XQBActionBaseScene::playAnime(const std::string& package, const std::string& anime, float x, float y,
                                       int layer, int z, int loop, float scale) {
    SSAnime* player = GameUtils::createEffectSpriteStudio(package, anime, x, y, layer, z, loop, 0, scale);
    // The list's reference outlives the animation's end, so the returned pointer stays usable
    // until stopAllAnime. A failed creation is returned as null and not listed.
    if (player) _players.emplace_back(player);
    return player;
}

bool XQBActionBaseScene::isAnimeEnd(const SSAnime* anime) { return isOncePlayEnded(anime); }

void XQBActionBaseScene::addTapEffect(SSAnime* effect) {
    if (effect) _tapEffects.emplace_back(effect);
}

void XQBActionBaseScene::dropFinishedTapEffects() {
    // The test also does the stopping: remove_if asks once per effect, so a finished one is
    // stopped once and then released by erase.
    auto finished = [this](const RefPtr<SSAnime>& effect) {
        if (!isOncePlayEnded(effect.get())) return false;
        stopSsbpAnime(effect.get());
        return true;
    };
    _tapEffects.erase(std::remove_if(_tapEffects.begin(), _tapEffects.end(), finished), _tapEffects.end());
}

// Guide text, grade word and energy are in _players as well, so they are stopped there and their
// members need a mere reset. Both lists end empty, which lets the destructor call this again after
// the leave step has done so.
void XQBActionBaseScene::stopAllAnime() {
    for (RefPtr<SSAnime>& player : _players) stopSsbpAnime(player.get());
    for (RefPtr<SSAnime>& effect : _tapEffects) stopSsbpAnime(effect.get());
    _players.clear();
    _tapEffects.clear();
    _guideText.reset();
    _gradeAnime.reset();
    _energyAnime.reset();
}

// A game without a frame picture counts as idle and does not hold up the leave.
bool XQBActionBaseScene::isFrameIdle() const {
    engine::Node* frame = getFrameNode();
    return !frame || frame->getNumberOfRunningActions() == 0;
}
