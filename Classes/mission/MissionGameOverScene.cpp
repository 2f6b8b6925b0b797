/*
 * Runs the screen shown when a battle is lost: the game-over effect, the offer to continue for
 * premium currency, and the way back into the battle or out of it. updateEvent drives the states,
 * normally START, EFFECT, OFFER, ANSWER, SEND and REPLY. Touches don't act directly: they set
 * _answered and _touchDelay, and changeStateOnTouch carries the answer out once the delay has run
 * down. The battle itself is reached through the callbacks in _battle, so they have to be set
 * before the scene runs. The auto-repeat settings can answer the offer or skip it.
 */
#include "mission/MissionGameOverScene.h"

#include <utility>

#include "base/Log.h"
#include "battle/BattleRewardList.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserDiamondInfo.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/MissionRequests.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr int kAlignCentre = 5;
constexpr const char* kLayouts[] = {
    "layout/mission/layout_mission_gameover.csv",
    "layout/mission/layout_mission_giveup.csv",
    "layout/battle/BattleContinue.csv",
};

}  // namespace

MissionGameOverScene::MissionGameOverScene() { setMySceneID(SCENE_ID); }

MissionGameOverScene::MissionGameOverScene(bool continueBan, GiveUp giveUp) : MissionGameOverScene() {
    _continueBan = continueBan;
    _battle.giveUp = std::move(giveUp);
}

// Replaces the whole struct, so a give-up callback handed to the constructor survives only if the
// new value carries it too.
void MissionGameOverScene::setBattle(Battle battle) { _battle = std::move(battle); }

bool MissionGameOverScene::isContinue() const {
    // The ban outranks the mission's own flag. Without a mission id, or with an id the master list
    // does not know, continuing is allowed.
    if (_continueBan) return false;
    if (_battle.missionId == 0) return true;
    const MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(_battle.missionId);
    return !mission || mission->isContinueFlag();
}

void MissionGameOverScene::initConnect() { setUseConnectScene(false); }
void MissionGameOverScene::downloadFiles() { setDownloadFilesFlg(false); }
void MissionGameOverScene::loadFiles() { setLoadingFilesFlg(false); }

void MissionGameOverScene::initialize() {
    for (const char* path : kLayouts) loadLayout(path);
    // Kept in _fill because updateEvent holds every state back until its actions have finished.
    _fill = GraphicUtils::animFadeOut(LAYER_EFFECT, 0, 180, 0.3f, 0);
    fadeOutBgm(0.5f, 0);
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    if (!repeat->getAutoRepeatFlg()) return;
    // Continuing by itself needs the setting and some budget left. With the budget at 0 and the
    // currency setting on, a notice is due instead.
    const bool autoContinue = repeat->getAutoContinueFlg() && repeat->getRestUseDiaCount() > 0;
    const bool announceEnd = !autoContinue && repeat->getAutoContinueFlg() && repeat->getUseDiaFlg();
    if (isContinue()) {
        if (autoContinue) {
            repeat->decRestUseDiaCount();
            // These two values imitate a tap on yes, which is what changeStateOnTouch expects.
            // With enough currency it moves to SEND, so neither the effect nor the offer is shown.
            _answered = true;
            _state = ANSWER;
            changeStateOnTouch();
        } else if (announceEnd) {
            _repeatNotice = true;
        }
    }
    // With auto restart, loopEffect gives up without an offer, so the notice is dropped.
    if (repeat->getAutoRestartFlg()) _repeatNotice = false;
}

void MissionGameOverScene::updateEvent() {
    if (_closed) return;
    // The order of these checks matters: the fade comes first, then the notice, then a pending
    // answer, and the states move only when none of them is waiting.
    if (_fill && _fill->getNumberOfRunningActions() > 0) return;
    if (_repeatNotice) {
        showRepeatNotice();
        return;
    }
    if (_touchDelay > 0) {
        // The delay counts updates, so a value of 3 acts on the third one. Returning here keeps
        // the state from moving while an answer is pending.
        if (--_touchDelay == 0) changeStateOnTouch();
        return;
    }
    switch (_state) {
        case START: initEffect(); break;
        case EFFECT: loopEffect(); break;
        case OFFER: initContinueConfirm(); break;
        case SEND: initContinue(); break;
        case REPLY: loopContinue(); break;
        // ANSWER waits for a touch and GIVE_UP for the delay above, so neither has work here.
        default: break;
    }
}

void MissionGameOverScene::showRepeatNotice() {
    // Cleared first, so that the notice opens once and the next update goes on with the states.
    _repeatNotice = false;
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    ParamList* params = ParamList::shared();
    // The run in progress is counted: 10 repeats with 4 left give 7.
    params->setValue("repeatCount", repeat->getRepeatCount() - repeat->getRestRepeatCount() + 1);
    params->setValue("useDia", repeat->getMaxUseDiaCount() - repeat->getRestUseDiaCount());
    params->setValue("clearCount", repeat->getQuestClearCount());
    const std::string text =
        getText("QUEST_REPEAT_NOTICE_NOT_REST_DIA_CONTINUE") +
        getText(repeat->getAutoRestartFlg() ? "QUEST_REPEAT_NOTICE_APPEND_CLEARCOUNT" : "QUEST_REPEAT_NOTICE_APPEND");
    // Comes after the counts and the restart flag have been read from the same object for the
    // text.
    repeat->init();
    changeNoticeScene(0, text, true, "");
}

// --- the animation

void MissionGameOverScene::playBattleSound(int id) { playSeAllocBattle(id, false); }

Node* MissionGameOverScene::playEffect(float x, float y) {
    return GameUtils::createEffectSpriteStudio(EFFECT_FILE, EFFECT_ANIME, x, y, LAYER_EFFECT, -1, 0);
}

void MissionGameOverScene::initEffect() {
    // The middle of the battle field when its height is known, otherwise the middle of the canvas:
    // a field 800 high gives 400.
    const float height =
        _battle.fieldHeight > 0 ? _battle.fieldHeight / 2 : CommonUtils::getGameCanvasHeight() / 2.0f;
    _effect = playEffect(CommonUtils::getGameCanvasWidth() / 2.0f, height);
    _effectFrames = EFFECT_FRAMES;
    playBattleSound(SOUND_GAME_OVER);
    _state = EFFECT;
}

void MissionGameOverScene::endEffect() {
    if (_effect) _effect->removeFromParentAndCleanup(true);
    // The empty reference is the signal for loopEffect to move on at the next update, whether time
    // or a tap ended the effect.
    _effect.reset();
    if (_battle.removeSpecialGameOver) _battle.removeSpecialGameOver();
}

void MissionGameOverScene::loopEffect() {
    // Also covers an effect that could not be created: without one there is no countdown and the
    // choice below comes at once.
    if (_effect) {
        if (--_effectFrames <= 0) endEffect();
        return;
    }
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    if ((repeat->getAutoRepeatFlg() && repeat->getAutoRestartFlg()) || !isContinue()) {
        giveUp();
        return;
    }
    _state = OFFER;
}

// --- the offer

void MissionGameOverScene::setLayoutControl(LayoutControl* control) {
    // A later control of the same name replaces the earlier one, so the order of kLayouts counts
    // where names are shared.
    if (control) _controls[control->name] = RefPtr<LayoutControl>(control);
}

const LayoutControl* MissionGameOverScene::control(const std::string& name) const {
    auto found = _controls.find(name);
    return found == _controls.end() ? nullptr : found->second.get();
}

void MissionGameOverScene::setMissionRewardInfo(int layer, float y) {
    BattleRewardList* rewards = BattleRewardList::shared();
    const std::pair<const char*, int> counts[] = {
        {"unit_num", rewards->getDispUnit()},
        {"item_num", rewards->getDispItem()},
        {"zod_num", rewards->getDispZod()},
    };
    for (const auto& count : counts)
        if (const LayoutControl* c = control(count.first))
            GraphicUtils::drawString(layer, std::to_string(count.second), c->rect.origin.x, c->rect.origin.y + y,
                                     c->rect.size.width, c->rect.size.height, kWhite, kAlignCentre, 22, 0, false, false, 0);
}

void MissionGameOverScene::initContinueConfirm() {
    // The offer is drawn again after a failed continue, so the earlier texts and buttons must go
    // first.
    clearLayer(LAYER_REWARD);
    clearLayer(LAYER_OFFER);
    setMissionRewardInfo(LAYER_REWARD, 0);
    auto text = [&](const char* name, const std::string& value, int size) {
        if (const LayoutControl* c = control(name))
            GraphicUtils::drawString(LAYER_OFFER, value, c->rect.origin.x, c->rect.origin.y, c->rect.size.width,
                                     c->rect.size.height, kWhite, kAlignCentre, size, 0, false, false, 0);
    };
    text("continue_label", getText("CONTINUE"), 30);
    text("continue_message", getText("CONTINUE_DESC"), 22);
    text("dia_num", std::to_string(UserDiamondInfoList::shared()->getDiaCnt()), 22);
    // A layout without this control gives no button. The callbacks capture the scene, which must
    // therefore outlive the buttons.
    if (const LayoutControl* c = control("yes_btn"))
        SpriteButton::createWithSpriteFrameName(LAYER_OFFER, c->rect.origin.x, c->rect.origin.y, "btn_middle1.png",
                                                "btn_middle_label_yes.png", "btn_middle2.png",
                                                "btn_middle_label_yes.png", [this] { touchYes(); })
            ->setTag(TAG_YES);
    if (const LayoutControl* c = control("no_btn"))
        SpriteButton::createWithSpriteFrameName(LAYER_OFFER, c->rect.origin.x, c->rect.origin.y, "btn_middle1.png",
                                                "btn_middle_label_no.png", "btn_middle2.png",
                                                "btn_middle_label_no.png", [this] { touchNo(); })
            ->setTag(TAG_NO);
    _offerShown = true;
    _state = ANSWER;
    BattleRewardList* rewards = BattleRewardList::shared();
    ENGINE_LOGI("MissionGameOver", "offer: \"%s\", rewards %d unit(s) %d item(s) %d zod, %d premium currency, yes %s, no %s",
                getText("CONTINUE").c_str(), rewards->getDispUnit(), rewards->getDispItem(), rewards->getDispZod(),
                UserDiamondInfoList::shared()->getDiaCnt(), control("yes_btn") ? "shown" : "missing",
                control("no_btn") ? "shown" : "missing");
}

void MissionGameOverScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_touchDelay > 0) return;
    // A tap cuts the effect short; the offer or the give-up still follows from loopEffect.
    if (_state == EFFECT && _effect) endEffect();
}

void MissionGameOverScene::touchYes() {
    // _answered stays set until the delay has run out, so a second tap cannot start another
    // continue.
    if (_touchDelay > 0 || _state != ANSWER || _answered) return;
    playOkSe();
    _touchDelay = TOUCH_DELAY;
    _answered = true;
}

bool MissionGameOverScene::touchBackPressed() {
    // Ignored presses return true as well, so the back key counts as handled and does not leave
    // the scene.
    if (_touchDelay > 0 || _state != ANSWER || _answered) return true;
    playCancelSe();
    changeConfirmScene(CONFIRM_GIVE_UP, getText("GIVEUP"), getText("GIVEUP_CONFIRM_TEXT"), true);
    return true;
}

void MissionGameOverScene::confirmAnswerYes(int id) {
    if (id != CONFIRM_GIVE_UP) return;
    _touchDelay = TOUCH_DELAY;
    _answered = true;
    // changeStateOnTouch tells this answer from a yes by the state alone.
    _state = GIVE_UP;
}

// The state is still ANSWER, so the offer stays open without further work.
void MissionGameOverScene::confirmAnswerNo(int) {}

void MissionGameOverScene::changeStateOnTouch() {
    if (!_answered) return;
    // Cleared before anything else, so that after a shortage notice the buttons take a new answer.
    _answered = false;
    if (_state == GIVE_UP) {
        giveUp();
        return;
    }
    if (_state != ANSWER) return;
    // Holding exactly the price is enough: with a price of 5, 5 goes on to SEND and 4 brings the
    // notice.
    if (UserDiamondInfoList::shared()->getDiaCnt() >= DefineMstList::shared()->getContinuDiaCnt()) {
        _state = SEND;
        return;
    }
    // Too little currency: say so, and the offer takes the next answer.
    changeNoticeScene(NOTICE_DIA_SHORTAGE, getText("MISSION_SELECT_SHORTAGE_KORVCOIN_TEXT"), true,
                      getText("MISSION_SELECT_SHORTAGE_KORVCOIN_TITLE"));
}

// --- the continue

void MissionGameOverScene::initContinue() {
    // 0 means no reply yet, 1 success and -1 failure. The reset keeps the result of an earlier
    // attempt from being read as this one's.
    _reply = 0;
    accessPhp(new MissionContinueRequest());
    _state = REPLY;
}

bool MissionGameOverScene::checkConnectResult() {
    const bool good = GameScene::checkConnectResult();
    // Recorded only while a continue is awaited. An error in the connector makes it a failure even
    // when the base check passes, but the caller still gets the base result.
    if (_state == REPLY) _reply = good && !HttpConnector::shared()->isError() ? 1 : -1;
    return good;
}

void MissionGameOverScene::loopContinue() {
    if (_reply == 0) return;
    if (_reply < 0) {
        // Refused or failed: the party stays down and the offer comes back.
        _reply = 0;
        _state = OFFER;
        return;
    }
    _continued = true;
    // The battle is told before the scene closes itself.
    if (_battle.requestContinue) _battle.requestContinue();
    close();
}

void MissionGameOverScene::noticeOK(int id) {
    if (id == NOTICE_BACK) {
        _state = OFFER;
        return;
    }
    GameScene::noticeOK(id);
}

// --- leaving

void MissionGameOverScene::giveUp() {
    // Several paths lead here, and the guard lets the battle's callback run just once.
    if (_givenUp) return;
    _givenUp = true;
    if (_battle.giveUp) _battle.giveUp();
    close();
}

void MissionGameOverScene::close() {
    if (_closed) return;
    // Stops updateEvent as well, so no state runs after the scene has been popped.
    _closed = true;
    popScene();
}

void MissionGameOverScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Only the first showing counts: a return from a notice or a confirm must not overwrite the
    // flags that were found on entry.
    if (_layerFlagsSaved) return;
    _layerFlagsSaved = true;
    LayerManager* layers = LayerManager::getInstance();
    for (int n = FIRST_WORK_LAYER; n <= LAST_WORK_LAYER; ++n)
        if (GameLayer* layer = layers->getLayer(n)) _layerFlags[n] = layer->isActive();
}

void MissionGameOverScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    if (_fill) _fill->removeFromParentAndCleanup(true);
    _fill.reset();
    clearLayer(LAYER_EFFECT);
    clearLayer(LAYER_REWARD);
    clearLayer(LAYER_OFFER);
    LayerManager* layers = LayerManager::getInstance();
    // Restores just the layers that were recorded and still exist.
    for (const auto& saved : _layerFlags)
        if (GameLayer* layer = layers->getLayer(saved.first)) layer->setActive(saved.second);
}
