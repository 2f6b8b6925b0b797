/*
 * Draws what lies over a mission battle: the wave banner, the first-attack notice, enemy skill
 * names and fade covers, and scales field and units for a special battle. Drawing an overlay first
 * clears its predecessor, and the held references keep its nodes reachable until then. The notice
 * and the skill names are counted down by update methods that the frame loop has to call. A
 * special battle goes from readySpBattle through initSpBattle, whose scheduled step shrinks the
 * units, to resetSpBattle. The manager, wave count, wait and phase are reached through host
 * callbacks, which may be empty.
 */
#include "mission/MissionOverlays.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/BattleBaseScene.h"
#include "battle/BattleParty.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/SSAnime.h"
#include "master/BattleGroupMst.h"
#include "master/SkillMst.h"
#include "player/UserConfigInfo.h"
#include "player/MissionLogInfo.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"
#include "ui/WindowUtils.h"

namespace {

constexpr const char* kWaveIcon = "wave_battle_icon.png";
constexpr const char* kWaveText = "wave_battle_txt.png";
constexpr const char* kWaveNumberFont = "font/battle_menu_font_64.fnt";
constexpr const char* kWaveNumberTexture = "font/battle_menu_font_64.png";
constexpr const char* kWaveCountFont = "font/battle_menu_font_50.fnt";
constexpr const char* kWaveCountTexture = "font/battle_menu_font_50.png";
// The type 1 wipe in animFadeOut uses this time too, so changing it alters more than the wave
// banner.
constexpr float kBannerFade = 0.3f;
constexpr float kBannerWait = 0.5f;
constexpr int kWaveNumberZ = 10;

constexpr int kFirstAttackBoxLayer = 23;
constexpr int kOverlayLayer = 15;
constexpr int kOverlayZ = 10;
const engine::Color3B kFirstAttackColour(181, 140, 57);

constexpr int kSkillNameSize = 24;
constexpr float kSkillWindowY = 113;
constexpr int kAlignTopCentre = 2;
constexpr int kAlignCentre = 5;

constexpr int kWipeLayer = 16;
constexpr int kDimLayer = 31;
constexpr int kDimOpacity = 155;
constexpr int kWipeAboveItems = 20;

// Animation types that changeUnitScale tells apart for enemies; one of any other type keeps its
// scale there.
constexpr int kAnimeFrames = 1;
constexpr int kAnimeSprite = 3;
constexpr int kFieldRectNormal = 1;
constexpr int kPartyPositions = 6;
// Thirty float steps miss the goal by a hair either way; the last lands on it.
constexpr float kScaleTolerance = 1e-4f;

// Runs 0.3 + 0.5 + 0.3 = 1.1 seconds, the same length as the wave number's own sequence, so the
// banner's parts leave together.
engine::Sequence* fadeInWaitOut() {
    return engine::Sequence::create(engine::FadeIn::create(kBannerFade), engine::DelayTime::create(kBannerWait),
                                    engine::FadeOut::create(kBannerFade));
}

// Off its layer with its actions stopped, and our reference let go.
template <class T>
void dropNode(engine::RefPtr<T>& node) {
    // An empty reference is allowed, so the clear methods can be called at any time and more than
    // once. The reference is reset last because it may be all that keeps the node alive after it
    // leaves its parent.
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
    node.reset();
}

// A rich-text label runs its actions on a driver of its own.
void dropLabel(engine::RefPtr<StringLabelList>& label) {
    if (!label) return;
    label->setVisible(false);
    // dropNode's stopAllActions does not reach that driver, so its actions are stopped here first.
    label->stopStringActions();
    dropNode(label);
}

float screenHeight() { return static_cast<float>(CommonUtils::getScreenHeight()); }

}  // namespace

// The scene is kept by reference and used again in the destructor, so it must outlive this object.
MissionOverlays::MissionOverlays(BattleBaseScene& scene, Host host) : _scene(scene), _host(std::move(host)) {}

// The scheduled scale step and the wave number's callback both capture this, so the step is
// unscheduled and the nodes' actions are stopped before the members go.
MissionOverlays::~MissionOverlays() {
    _scene.unschedule(UNIT_SCALE_SCHEDULE);
    clearMissionInfo();
    clearFirstAttackNotice();
    clearMonsterSkillName();
    delFadeData();
}

// Asks the host on each call and keeps no pointer, so a replaced manager is picked up at once. The
// result may be null.
MissionBattleManager* MissionOverlays::manager() const { return _host.manager ? _host.manager() : nullptr; }

// --- wave banner

void MissionOverlays::setMissionInfo(int layer, float y, int wave, bool animate) {
    const int waves = _host.waveCount ? _host.waveCount() : 0;
    // Returning before the clear leaves a banner that is already up in place.
    if (waves < 1) return;
    clearMissionInfo();
    // An animated banner starts on the previous wave's number and is advanced by
    // exitMIssionInfoCursorMove: for wave 3 it opens on 2 and turns to 3. Without animation the
    // wave is shown directly, and never below 1.
    const int shown = std::max(1, animate ? wave - 1 : wave);
    const engine::Vec2 topLeft(0, 1);
    // Layout positions are relative to y, so the whole banner moves with that one argument. A
    // control missing from the layout only leaves out its own part.
    auto place = [&](const char* frame, const char* control) -> engine::Node* {
        const LayoutCache* rect = _scene.getCacheLayout(control);
        if (!rect) return nullptr;
        GameSprite* sprite = UiUtils::createSprite(layer, frame, rect->rect.origin.x, y + rect->rect.origin.y, topLeft);
        if (sprite && animate) {
            sprite->setOpacity(0);
            sprite->runAction(fadeInWaitOut());
        }
        return sprite;
    };
    _waveIcon = place(kWaveIcon, "battle_sword_icon");
    _waveText = place(kWaveText, "battle_label_icon");
    if (const LayoutCache* rect = _scene.getCacheLayout("battle_wave_num")) {
        const engine::Rect& r = rect->rect;
        // The label is anchored at its centre, so it is placed at the middle of the layout rect; a
        // single digit gets an extra shift.
        const float x = r.origin.x + r.size.width / 2 + (shown < 10 ? SINGLE_DIGIT_SHIFT : 0.0f);
        const float cy = y + r.origin.y + r.size.height / 2;
        _waveNumber = BitmapLabelEx::createV3(layer, kWaveNumberZ, x, cy, std::to_string(shown), 1.0f, kWaveNumberFont,
                                              kWaveNumberTexture, engine::Vec2(0.5f, 0.5f), true);
        if (animate) {
            // Kept for exitMIssionInfoCursorMove, which runs later from the action and adds one to
            // it.
            _missionInfoCount = static_cast<float>(shown);
            _waveNumber->setOpacity(0);
            _waveNumber->setScale(2.0f);
            // The number shrinks from double size while fading in for 0.3 seconds, and only then
            // does the callback change the digit, so the change is seen at normal size. The wait
            // and the fade-out follow.
            _waveNumber->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::ScaleTo::create(kBannerFade, 1.0f), engine::FadeIn::create(kBannerFade)),
                engine::CallFunc::create([this] { exitMIssionInfoCursorMove(); }),
                engine::DelayTime::create(kBannerWait), engine::FadeOut::create(kBannerFade)));
        }
    }
    if (const LayoutCache* rect = _scene.getCacheLayout("battle_wave_max_num")) {
        _waveCount = BitmapLabelEx::createV3(layer, kWaveNumberZ, rect->rect.origin.x, y + rect->rect.origin.y,
                                             "/" + std::to_string(waves), 1.0f, kWaveCountFont, kWaveCountTexture,
                                             topLeft, true);
        if (animate) {
            _waveCount->setOpacity(0);
            _waveCount->runAction(fadeInWaitOut());
        }
    }
}

void MissionOverlays::clearMissionInfo() {
    dropNode(_waveIcon);
    dropNode(_waveText);
    dropNode(_waveNumber);
    dropNode(_waveCount);
}

void MissionOverlays::exitMIssionInfoCursorMove() {
    // The label keeps its running sequence; only its text changes, so the wait and fade-out carry
    // on with the new number.
    if (_waveNumber) _waveNumber->updateStringV3(std::to_string(static_cast<int>(_missionInfoCount) + 1));
    GameScene::stopSe();
    if (_host.setWait) _host.setWait(20);
}

// --- first-attack notice

void MissionOverlays::setFirstAttackNotice() {
    const std::string text = GameScene::getText("ENEMY_FIRST_ATTACK");
    // Must come before the counter is set below, since clearing also puts it back to 0.
    clearFirstAttackNotice();
    _firstAttackBox = GraphicUtils::fillRect(kFirstAttackBoxLayer, 0, 0, 400, 50, kFirstAttackColour, 0, 255);
    _firstAttackBoxText = GraphicUtils::drawString(kFirstAttackBoxLayer, text, 0, 0, 400, 50, engine::Color3B::WHITE,
                                                   kAlignCentre, 10, 0, false, false, 0);
    _firstAttackCounter = 30;
    _firstAttackLabel =
        GraphicUtils::drawString(kOverlayLayer, text, 320, 32, engine::Color3B::WHITE, kAlignTopCentre, 12, 0, false);
    // Only the overlay label fades in; the box and its text are drawn without an action. The
    // counter runs even if no label could be made.
    if (_firstAttackLabel) {
        _firstAttackLabel->setZOrder(kOverlayZ);
        _firstAttackLabel->setOpacity(0);
        _firstAttackLabel->runStringAction(engine::FadeIn::create(0.3f));
    }
}

void MissionOverlays::clearFirstAttackNotice() {
    dropLabel(_firstAttackLabel);
    dropLabel(_firstAttackBoxText);
    dropNode(_firstAttackBox);
    _firstAttackCounter = 0;
}

void MissionOverlays::updateFirstAttackNotice() {
    // The frame step counts the notice down on both sides of the skill-name
    // step, so it lasts half its 30 frames; kept so, as players know it.
    for (int i = 0; i < 2; ++i) {
        // Stops the second pass when the first one has just cleared the notice, and makes the call
        // free of effect when no notice is up. From 30 the count falls by two a call, so the
        // fifteenth call clears it.
        if (_firstAttackCounter <= 0) return;
        if (--_firstAttackCounter <= 0) clearFirstAttackNotice();
    }
}

int MissionOverlays::getFirstAttackCounter() const { return _firstAttackCounter; }

// --- enemy skill-name banners

void MissionOverlays::setMonsterSkillName(BattleUnit* enemy) {
    // Without an enemy, a selected skill or a master row, nothing is queued and nothing is logged.
    BattleUnitSkill* skill = enemy ? enemy->getSelectSkill() : nullptr;
    if (!skill) return;
    const SkillMst* row = SkillMstList::shared()->getObject(skill->getSkillID());
    if (!row) return;
    MonsterSkillDrawStruct entry;
    // A positive value in the row is the banner's own frame count, and 0 or less falls back to the
    // default. A row of -1 also sets hold, and then the count is not used.
    entry.frames = row->getNameDispFrame() > 0 ? row->getNameDispFrame() : SKILL_NAME_FRAMES;
    entry.hold = row->getNameDispFrame() == -1;
    entry.special = row->getLogDispType() == 1;
    entry.name = row->getSkillName();
    // Logged when the skill is announced, not when its banner appears, so a skill waiting in the
    // queue is already in the log.
    addSkillLog(enemy, skill->getSkillID());
    // Only the first name is drawn right away; later ones wait in the queue until
    // updateMonsterSkillName reaches them.
    if (_skillQueue.empty()) {
        const float x = CommonUtils::getGameCanvasWidth() / 2.0f - 4;
        drawSkillName(entry.name, x, entry.special ? 137.0f : 139.0f, kAlignCentre, entry.special, 0.4f);
    }
    // The push comes after the drawing because the move empties entry. The head stays queued while
    // its banner is up.
    _skillQueue.push_back(std::move(entry));
}

// The enemy must not be null; the caller has already made sure by finding its skill.
void MissionOverlays::addSkillLog(BattleUnit* enemy, int skillID) {
    MissionBattleManager* battle = manager();
    // The list takes the creator's reference.
    auto* log = new MissionSkillLogInfo();
    // An enemy that is not a MonsterUnit is still logged, only without monster id and index.
    if (auto* monster = dynamic_cast<MonsterUnit*>(enemy)) {
        log->setMonsterID(monster->getMonsterID());
        log->setMonsterIndex(monster->getMonsterIndex());
    }
    log->setMonsterElement(enemy->getElement());
    log->setSkillID(skillID);
    // Taking a number goes through the manager; without one the entry gets 0.
    log->setLogEntryNo(battle ? battle->takeLogEntryNo() : 0);
    log->setDispWave(std::max(1, BattleState::shared()->getBattleOrder()));
    // Two steps of the turn count make one displayed turn, with 1 as the least: counts 0 to 3 log
    // as turn 1, and 4 as turn 2.
    log->setDispTurn(std::max(1, battle ? battle->getTurnCnt() / 2 : 0));
    // Entries are removed from the front until there is room, so after the add the list holds at
    // most SKILL_LOG_MAX.
    MissionSkillLogInfoList* list = MissionSkillLogInfoList::shared();
    while (list->getCount() >= SKILL_LOG_MAX) list->removeObject(list->getObject(0));
    list->addObject(log);
}

void MissionOverlays::drawSkillName(const std::string& name, float x, float y, int align, bool special,
                                    float fadeSeconds) {
    // Clears the label and window but not the queue. It also resets _skillSpecial, so that flag is
    // set after this call.
    clearMonsterSkillName();
    const engine::Color3B colour = special ? engine::Color3B::BLACK : engine::Color3B::WHITE;
    _skillLabel = GraphicUtils::drawString(kOverlayLayer, name, x, y, colour, align, kSkillNameSize, 0, false);
    _skillSpecial = special;
    // With no label there is no window either, and isMonsterSkillNameShown stays false, so the
    // next update tries to draw the head again.
    if (!_skillLabel) return;
    _skillLabel->setZOrder(kOverlayZ);
    _skillLabel->setOpacity(0);
    _skillLabel->runStringAction(engine::FadeIn::create(fadeSeconds));
    // The window is fitted to the drawn text, so the label has to exist first. On a canvas 640
    // wide, a name 200 wide puts the window's left edge at 320 - 100 = 220.
    const float width = static_cast<float>(_skillLabel->getStringWidth());
    _skillWindow = WindowUtils::drawSkillNameWindow(
        kOverlayLayer, CommonUtils::getGameCanvasWidth() / 2.0f - width / 2, kSkillWindowY, width, special);
}

// Draws the queue's head without removing it. The position, alignment and fade time differ from
// those of a banner drawn straight from setMonsterSkillName(enemy).
void MissionOverlays::setMonsterSkillName() {
    if (_skillQueue.empty()) return;
    const MonsterSkillDrawStruct& head = _skillQueue.front();
    drawSkillName(head.name, CommonUtils::getGameCanvasWidth() / 2.0f, 127, kAlignTopCentre, head.special, 0.3f);
}

void MissionOverlays::clearMonsterSkillName() {
    dropNode(_skillWindow);
    dropLabel(_skillLabel);
    _skillSpecial = false;
}

void MissionOverlays::updateMonsterSkillName() {
    if (_skillQueue.empty()) return;
    // The drawing call spends none of the banner's frames; counting starts with the next update.
    if (!isMonsterSkillNameShown()) {
        setMonsterSkillName();
        return;
    }
    // Queue entry and banner go together. With the label gone, the next update sees nothing shown
    // and draws the new head.
    auto dropHead = [this] {
        _skillQueue.erase(_skillQueue.begin());
        clearMonsterSkillName();
    };
    // A held name gives way as soon as another is waiting behind it.
    if (_skillQueue.front().hold && _skillQueue.size() > 1) dropHead();
    if (_skillQueue.empty()) return;
    // A held banner has no time limit: it waits for the next one.
    const MonsterSkillDrawStruct& head = _skillQueue.front();
    // The test is for below 0, so a count of 2 goes to 1, 0 and -1 over three updates and the
    // fourth drops it. A queue above SKILL_QUEUE_LIMIT drops its head early, held or not, to catch
    // up.
    if ((!head.hold && head.frames < 0) || _skillQueue.size() > SKILL_QUEUE_LIMIT) dropHead();
    // The drop above may have erased the entry that head refers to, so the front is read afresh
    // here.
    if (!_skillQueue.empty() && !_skillQueue.front().hold) --_skillQueue.front().frames;
}

bool MissionOverlays::isMonsterSkillNameShown() const { return _skillLabel != nullptr; }

std::string MissionOverlays::getShownSkillName() const { return _skillLabel ? _skillLabel->getString() : std::string(); }

const std::vector<MissionOverlays::MonsterSkillDrawStruct>& MissionOverlays::getMonsterSkillQueue() const {
    return _skillQueue;
}

// --- fade covers

void MissionOverlays::animFadeOut(int type, std::function<void()> callback, bool keepOpacity) {
    // Read before delFadeData removes the old cover. With keepOpacity the new cover starts as dark
    // as the old one was, so a fade can be taken over without a jump.
    const int opacity = keepOpacity && _fadeCover ? _fadeCover->getOpacity() : 0;
    delFadeData();
    if (type == 1) {
        const LayoutCache* items = _scene.getCacheLayout("item_area");
        // Nothing to wipe without the layout, but the wave change waits for the callback.
        if (!items) {
            if (callback) callback();
            return;
        }
        MissionBattleManager* battle = manager();
        const LayoutCache* panels = _scene.getCacheLayout("player_panel_area");
        // The manager's panel rect is preferred, then the layout's, then 0.
        const float panelHeight =
            battle ? battle->getPartyPanelRect().size.height : (panels ? panels->rect.size.height : 0.0f);
        // The wipe covers the screen less the item area and the party panels, plus 20. With a
        // screen of 1136, items of 100 and panels of 300 it is 1136 - 400 + 20 = 756 high.
        const float height = screenHeight() - (items->rect.size.height + panelHeight) + kWipeAboveItems;
        _fadeCover = GraphicUtils::fillRect(kWipeLayer, static_cast<float>(CommonUtils::getScreenStartX()),
                                            static_cast<float>(CommonUtils::getScreenStartY()),
                                            static_cast<float>(CommonUtils::getScreenWidth()), height,
                                            engine::Color3B::BLACK, 0, opacity);
        if (!_fadeCover) return;
        std::vector<engine::FiniteTimeAction*> steps{engine::FadeTo::create(kBannerFade, 255)};
        // Placed after the fade in the sequence, so the callback runs once the cover is fully
        // black. Removing the cover earlier stops its actions and the callback with them.
        if (callback) steps.push_back(engine::CallFunc::create(std::move(callback)));
        _fadeCover->runAction(engine::Sequence::create(steps));
    } else if (type == 2) {
        _fadeCover = GraphicUtils::animFadeOut(kDimLayer, 0, kDimOpacity, 0.4f, 0.2f);
        if (!_fadeCover) return;
        // Set after the helper has made the cover, so that a kept opacity replaces the helper's
        // starting value.
        _fadeCover->setOpacity(static_cast<uint8_t>(opacity));
        // The delay equals the two times given to the helper, 0.4 + 0.2 seconds. It runs on the
        // cover, so delFadeData cancels the callback too.
        if (callback)
            _fadeCover->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                                           engine::CallFunc::create(std::move(callback))));
    }
}

// Works on the cover left by animFadeOut and does nothing without one. _fadeCover stays set
// afterwards, so isFadeData remains true until delFadeData or the next fade-out.
void MissionOverlays::animFadeIn(int type) {
    if (!_fadeCover) return;
    if (type == 1) GraphicUtils::animFadeIn(_fadeCover.get(), kDimOpacity, nullptr, 0.3f, 0.1f);
    if (type == 2) GraphicUtils::animFadeIn(_fadeCover.get(), 0, nullptr, 0.4f, 0.2f);
}

void MissionOverlays::delFadeData() { dropNode(_fadeCover); }

bool MissionOverlays::isFadeData() const { return _fadeCover != nullptr; }

// Unlike isFadeData, this is false for a cover that is up but no longer moving.
bool MissionOverlays::isFadeAnim() const { return _fadeCover && _fadeCover->getNumberOfRunningActions() > 0; }

engine::Node* MissionOverlays::getFadeCover() const { return _fadeCover.get(); }

// --- special-battle framing

void MissionOverlays::scaleBackground(float scale, float seconds) {
    MissionBattleManager* battle = manager();
    if (!battle) return;
    std::vector<engine::Node*> nodes;
    if (battle->getBackGround()) nodes.push_back(battle->getBackGround());
    // Background effects are scaled along with the background so that they keep their size
    // relative to it.
    for (const auto& effect : battle->getBgEffectList()) nodes.push_back(effect.get());
    for (engine::Node* node : nodes) {
        // A time of 0 sets the scale at once, as the preparation and the reset need; otherwise it
        // is reached gradually.
        if (seconds > 0)
            node->runAction(engine::ScaleTo::create(seconds, scale));
        else
            node->setScale(scale);
    }
}

void MissionOverlays::readySpBattle(int wave) {
    BattleState* state = BattleState::shared();
    // A wave without a special-battle row keeps its normal framing.
    if (!BattleSpInfoMstList::shared()->getObjectWithMissionID(state->getMissionId(), wave)) return;
    scaleBackground(SP_BACKGROUND_SCALE, 0);
    // The start value for scheduleUnitScale, which adds its steps to _unitScale; it has to be in
    // place before initSpBattle runs.
    _unitScale = state->getUnitScale();
}

void MissionOverlays::initSpBattle() {
    BattleState* state = BattleState::shared();
    const BattleSpInfoMst* row =
        BattleSpInfoMstList::shared()->getObjectWithMissionID(state->getMissionId(), state->getBattleOrder());
    const float base = state->getUnitScale();
    // Holds the whole change, not one step; scheduleUnitScale divides it by SP_SCALE_STEPS. With a
    // rate of 0.5 and a base of 2, the change is -1 and the target 1. The finish test there is
    // written for shrinking, so the rate has to be below 1.
    _unitScaleStep = (SP_UNIT_SCALE_RATE - 1.0f) * base;
    _unitScaleTarget = SP_UNIT_SCALE_RATE * base;
    // Brings the background back from the scale set by readySpBattle while the units shrink.
    scaleBackground(1.0f, 0.7f);
    _scene.schedule([this](float dt) { scheduleUnitScale(dt); }, UNIT_SCALE_SCHEDULE);
    BattleUtils::initSpBattleEntryParty(manager(), row, false);
    BattleUtils::initSpBattleMoveParty(manager(), row);
    if (_host.setPhase) _host.setPhase(4);
}

void MissionOverlays::scheduleUnitScale(float) {
    // A step of 0 means that no scaling is in progress.
    if (_unitScaleStep == 0.0f) return;
    _unitScale += _unitScaleStep / SP_SCALE_STEPS;
    // Sets the exact target once the sum is within the tolerance. Without it, rounding could leave
    // the last step just above the target and cost one more step past it.
    if (_unitScale <= _unitScaleTarget + kScaleTolerance) {
        _unitScale = _unitScaleTarget;
        _unitScaleStep = 0.0f;
        _scene.unschedule(UNIT_SCALE_SCHEDULE);
        MissionBattleManager* battle = manager();
        if (PlayerPartyList* players = battle ? battle->getPlayerPartyList() : nullptr) players->pauseAnime(1);
    }
    // Also runs on the final step, so the exact target reaches the units.
    changeUnitScale(_unitScale);
}

void MissionOverlays::changeUnitScale(float scale) {
    _unitScale = scale;
    // The current scale is recorded even when there is no manager and so no unit to resize.
    BattleState::shared()->setUnitNowScale(scale);
    MissionBattleManager* battle = manager();
    if (!battle) return;
    if (PlayerPartyList* players = battle->getPlayerPartyList())
        for (BattleUnit* unit : players->getBattleUnitList())
            if (BattleAnime* anime = unit->getAnime()) anime->setScale(scale);
    if (EnemyPartyList* enemies = battle->getEnemyPartyList())
        for (BattleUnit* unit : enemies->getBattleUnitList()) {
            BattleAnime* anime = unit->getAnime();
            if (!anime) continue;
            // Sprite animations are drawn at the normal unit scale already.
            if (anime->getAnimeType() == kAnimeSprite) anime->setScale(scale / BattleState::DEFAULT_UNIT_SCALE);
            if (anime->getAnimeType() == kAnimeFrames) anime->setScale(scale);
        }
}

void MissionOverlays::resetSpBattle() {
    // Comes first so that no later step can overwrite the scales restored below.
    _scene.unschedule(UNIT_SCALE_SCHEDULE);
    _unitScaleStep = 0.0f;
    _unitScale = BattleState::DEFAULT_UNIT_SCALE;
    BattleState* state = BattleState::shared();
    state->setUnitScale(BattleState::DEFAULT_UNIT_SCALE);
    MissionBattleManager* battle = manager();
    if (!battle) return;
    if (PlayerPartyList* players = battle->getPlayerPartyList()) {
        for (int i = 0; i < players->getCount(); ++i) {
            BattleParty* party = players->getBattleParty(i);
            if (!party) continue;
            party->setDispFieldRectState(kFieldRectNormal);
            for (int position = 0; position < kPartyPositions; ++position) {
                BattleUnit* unit = party->getBattleUnitWithPosition(position);
                // Positions may be empty, so each of the six is checked.
                if (!unit) continue;
                party->setUnitPosition(unit, position, 1);
                unit->setDefaultPosition();
                if (BattleAnime* anime = unit->getAnime()) {
                    anime->setScale(BattleState::DEFAULT_UNIT_SCALE);
                    // Undoes any mirroring, so every unit faces its normal way again.
                    anime->setIsFlipX(false);
                }
                if (auto* player = dynamic_cast<PlayerUnit*>(unit)) player->setDefaultLine();
            }
        }
        // The second party is taken out after the loop, so the indices do not shift while the
        // parties are being restored.
        if (players->getCount() > 1) players->removeParty(1);
    }
    scaleBackground(1.0f, 0);
}

float MissionOverlays::getUnitScale() const { return _unitScale; }

// --- score attack and the background effect

void MissionOverlays::setBattlScore(int wave) {
    BattleState* state = BattleState::shared();
    if (state->getBattleMode() != BattleState::MODE_SCORE_HUNT) return;
    BattleScoreInfoList* scores = BattleScoreInfoList::shared();
    // The total of the waves before this one; the current wave's crystal score is added on top.
    // With 1200 so far and 300 from crystals, 1500 is displayed, while the state keeps 1200 as the
    // middle score.
    const int middle = scores->getOrderUntilTotalScore(wave - 1, true);
    state->setQHMiddleScore(middle);
    const int shown = middle + scores->getScoreCrystalScore(wave);
    BattlePlusDraw::shared()->updateNowScore(shown, 0);
    // While the run is below the high score it started with, that score is shown as the maximum:
    // at 1500 against 2000, it shows 2000. From 2000 up, this method leaves the maximum display
    // alone.
    if (shown < state->getQHStartHighScore()) BattlePlusDraw::shared()->updateMaxScore(state->getQHStartHighScore());
}

void MissionOverlays::setBgEffectVisible(bool visible, int) {
    // Uses the battle manager held by BattleState, not the host's, and does nothing when there is
    // none.
    if (BattleManager* battle = BattleState::shared()->getBattleManager()) battle->setBgEffectVisible(visible);
}

void MissionOverlays::setBgEffectVisible() {
    // Applies the player's own setting, where any value but 0 turns the effect on.
    setBgEffectVisible(UserConfigInfo::shared()->getBackGroundEffect() != 0, 0);
}
