// The battle's touches: a tap on a unit's panel orders an attack, a flick up
// or to the right a skill, a flick down a guard, a flick left the unique
// skill choice; a touch on an enemy locks it; a long press opens the status
// list. Then the target lock and the flick guide.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "SpriteStudio/ResourceManager.h"
#include "battle/BattleLog.h"
#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FilePath.h"
#include "player/BattleEquipItemInfo.h"
#include "player/UserConfigInfo.h"
#include "rules/DrawSkillUtils.h"
#include "scene/GameScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/TouchObject.h"
#include "ui/WindowUtils.h"

namespace {

// Loops over a party run through slots 0 to 5, and a slot may be empty, so each lookup is checked
// for null. The long press also uses this count to number units across parties.
constexpr int kPositions = 6;
// These four are compared with getTutorialMode(), where 0 means that no tutorial restricts the
// touches.
constexpr int kTutorialTap = 1;
constexpr int kTutorialFlick = 2;
constexpr int kTutorialXqb = 3;
constexpr int kTutorialUnique = 4;
// Order codes handed to BattleParty::touchPlayer.
constexpr int kOrderAttack = 0;
constexpr int kOrderSkill = 1;
constexpr int kOrderGuard = 3;
constexpr int kSkillInfoBackLayer = 41;
constexpr int kSkillInfoLayer = 42;
constexpr int kBuffListParam = 41;
constexpr float kNaviMinX = 150;
constexpr float kNaviMaxX = 490;
constexpr float kNaviAbove = 400;
constexpr int kSkillInfoY = 50;
constexpr int kSkillInfoWindowPad = 11;
// The lock mark turns half round every two seconds.
constexpr float kLockTurnSeconds = 2;
constexpr float kLockTurnDegrees = 180;

BattleManager::TouchClock& touchClock() {
    // One clock serves all managers. It stays empty until setTouchClock fills it, and
    // getTouchClock then falls back to the system's steady clock.
    static BattleManager::TouchClock clock;
    return clock;
}

// A confused unit may act on its own instead: then it takes no order.
bool confusedChoice(BattleUnit* unit) {
    if (!unit->isConfusionEnable()) return false;
    // The judgement may move the unit out of STATE_WAIT, and the next line reads that state as the
    // answer. Call this only when an order is about to be given, as it acts on the unit and is not
    // a plain query.
    unit->confusionActionJudge();
    return unit->getUnitState() != BattleUnit::STATE_WAIT;
}

bool alreadyTouched(BattleUnit* unit) {
    // A unit that is not a PlayerUnit fails the cast and counts as not yet touched.
    auto* player = dynamic_cast<PlayerUnit*>(unit);
    return player && player->getIsTouch();
}

void clearLayer(int id) {
    // A missing layer is passed over, so the clearing code also works without a scene.
    if (GameLayer* layer = LayerManager::getInstance()->get(id)) layer->removeAllChildren();
}

}  // namespace

// --- the clock

void BattleManager::setTouchClock(TouchClock clock) { touchClock() = std::move(clock); }

int64_t BattleManager::getTouchClock() {
    // A clock that was set replaces the steady one entirely. Its values have to be microseconds
    // too, since the release compares a difference of two readings with the same FLICK_TIME_LIMIT.
    if (touchClock()) return touchClock()();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

// --- entry points

bool BattleManager::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (isTouchBegan()) touchBeganChild(touch, event, 0);
    return true;
}

void BattleManager::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (BattleState::shared()->isScriptPT() || !touch) return;
    const engine::Vec2 at = touch->getLocationInView();
    // Positions are compared in whole units: from 100.2 to 100.9 is no move, from 100.2 to 101.0
    // is one. This keeps a trembling finger from counting as a drag.
    if (std::trunc(at.x) == std::trunc(_touchBeganPos.x) && std::trunc(at.y) == std::trunc(_touchBeganPos.y)) return;
    touchMovedChild(touch, event, 0);
}

void BattleManager::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (BattleState::shared()->isScriptPT()) return;
    touchEndedChild(touch, event, 0);
}

void BattleManager::onTouchLong(engine::Touch* touch, engine::Event* event) {
    if (BattleState::shared()->isScriptPT() || isTutoMission() || isPortionTuto()) return;
    touchLongChild(touch, event);
    // Once the guide is up the counting stops. The same flag bars the tap attack at release, so a
    // finger that rested long enough to see the guide must flick to give an order.
    if (_flickNaviShownFlg) return;
    // The guide shows on the ninth call of a resting finger.
    if (_longTouchCnt == LONG_TOUCH_NAVI_CALLS) {
        onFlickAnimeVisibleOn();
        _flickNaviShownFlg = true;
    }
    // Raised after the comparison, so the first call is tested as 0. offFlickNavi sets the count
    // back.
    ++_longTouchCnt;
}

void BattleManager::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (BattleState::shared()->isScriptPT()) return;
    // In a tutorial the guide and the skill window stay up, so that the player can try the gesture
    // again.
    if (BattleState::shared()->getTutorialMode() == 0) {
        clearSkillInfo();
        offFlickNavi();
    }
}

// --- hit tests and the tutorial gate

int BattleManager::getPlayerTouchTag(int base, int position, BattleUnit* unit) {
    // With no unit the tag is built for party number 0.
    return getPlayerTouchTag(base, position, unit ? unit->getPartyNum() : 0);
}

bool BattleManager::isTouchTag(engine::Touch* touch, int layerId, int tagId) {
    // Without a scene or a touch each hit test fails, so a headless battle finds no panel, unit or
    // button under the finger.
    return _battleScene && touch && _battleScene->isTouchTag(touch, layerId, tagId);
}

bool BattleManager::isActionctionOpeCheck(bool tap, bool flick, bool xqb, bool unique, bool guard) {
    // Outside the tutorial everything is allowed. Inside it a single gesture passes only in its
    // own mode, and guard is refused. In mode 2 a flick passes and a tap does not, while asking
    // for tap and flick together fails because two are set. Asking for none of them passes.
    const int mode = BattleState::shared()->getTutorialMode();
    if (mode == 0) return true;
    const int set = (tap ? 1 : 0) + (flick ? 1 : 0) + (xqb ? 1 : 0) + (unique ? 1 : 0);
    if (set > 1 || guard) return false;
    if (set == 0) return true;
    return (tap && mode == kTutorialTap) || (flick && mode == kTutorialFlick) || (xqb && mode == kTutorialXqb) ||
           (unique && mode == kTutorialUnique);
}

void BattleManager::setPlayerTouchTag() {
    PlayerPartyList* players = getPlayerPartyList();
    if (!players) return;
    for (int i = 0; i < players->getCount(); ++i) {
        BattleParty* party = players->getBattleParty(i);
        if (!party) continue;
        for (int position = 0; position < kPositions; ++position) {
            // Only filled slots get a touch area.
            if (!party->getBattleUnitWithPosition(position)) continue;
            const engine::Rect r = party->getUnitRect(position, party->getDispFieldRectState());
            // The tag is made from the slot and the party's own number, not its place in the list.
            // touchLongChildBattle builds the same tag to find the unit again.
            TouchObject::setTouchPoint(LAYER_FIELD_TOUCH, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                       getPlayerTouchTag(TAG_FIELD_PLAYER_BASE, position, party->getpartyNum()));
        }
    }
}

void BattleManager::setEnemyTouchArea() {
    clearLayer(67);
    EnemyPartyList* enemies = getEnemyPartyList();
    if (!enemies) return;
    const std::vector<BattleUnit*> units = enemies->getBattleUnitList();
    for (size_t i = 0; i < units.size(); ++i) {
        // The rectangle has to be refreshed before it is read, or the area would be laid where the
        // unit was at the last refresh.
        units[i]->updateTargetTouchRect();
        const engine::Rect r = units[i]->getTargetTouchRect();
        // The tag carries the unit's index in this list, and the touch code turns it back into a
        // unit through the same list. If the list changes its order or length, the areas must be
        // set again.
        TouchObject::setTouchPoint(LAYER_FIELD_TOUCH, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                   TAG_FIELD_ENEMY_BASE + static_cast<int>(i));
    }
}

// --- begin, move, end

void BattleManager::touchBeganChildBattle(engine::Touch* touch, engine::Event*, int touchIndex) {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActiveBattleParty() : nullptr;
    // Reserves left by an earlier touch are dropped first, so the release acts only on what this
    // touch reserves.
    if (party) {
        for (BattleUnit* u : party->getBattleUnitList()) {
            u->cancelReserveSkill();
            u->cancelReserveAttack();
        }
    }
    _touchBeganClock = getTouchClock();
    _touchActiveFlg = true;
    _touchMovedFlg = false;
    // Allows one status sheet for this touch; touchLongChildBattle raises the flag when it asks
    // for it.
    _statusSheetAsked = false;
    _flickNaviShownFlg = false;
    _touchBeganPos = touch ? touch->getLocationInView() : engine::Vec2();
    _touchLastPos = _touchBeganPos;
    // A finger with index 2 or more restarts the touch state above but reserves nothing. Index 1
    // may reserve units, and index 0 may also pick an enemy.
    if (touchIndex > 1) return;
    BattleState* state = BattleState::shared();
    if (party) {
        for (int position = 0; position < kPositions; ++position) {
            BattleUnit* u = party->getBattleUnitWithPosition(position);
            // A unit can be reserved only in its own turn, before its action has started, and
            // while it is able to act and not fascinated.
            if (!u || !u->isMyTurn() || u->isStartAction() || !u->isActionEnable() || u->isFascinationEnable())
                continue;
            if (!isTouchTag(touch, LAYER_PANEL_TOUCH, getPlayerTouchTag(TAG_PANEL_BASE, position, u))) continue;
            if (state->isAutoBattle(true)) continue;
            if (!isTutoMission() && !isPortionTuto()) {
                // This only prepares the guide, still hidden; onTouchLong reveals it. The skill
                // window likewise waits for its delay, so a quick tap shows neither.
                onFlickNavi(u, _touchBeganPos);
                if (u->isHaveSkill() && touchIndex == 0) requestSkillInfo(u, SKILL_INFO_DELAY);
            }
            // A unit gets one kind of reserve. A skill reserve means that a flick may order the
            // skill, while a plain tap on the panel still becomes an attack at release.
            if (!u->isUseSkill()) u->reserveAttack();
            else if (!u->isDead()) u->reserveSkill();
        }
    }
    if (touchIndex == 1) return;
    EnemyPartyList* enemies = getEnemyPartyList();
    if (enemies && players && players->isMyTurn()) {
        const std::vector<BattleUnit*> units = enemies->getBattleUnitList();
        // Runs from the last enemy to the first and stops at the first hit, so where areas overlap
        // the later unit wins and one touch picks one enemy.
        for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i) {
            BattleUnit* e = units[static_cast<size_t>(i)];
            if (e->isDead() || e->getHp() <= 0) continue;
            if (isTouchTag(touch, LAYER_FIELD_TOUCH, TAG_FIELD_ENEMY_BASE + i)) {
                touchMonster(e);
                break;
            }
        }
    }
    // The button probes only give the pressed look, which is not drawn here.
}

// Only the fact of moving is kept. The direction is worked out at release, from the start and end
// points.
void BattleManager::touchMovedChildBattle(engine::Touch*, engine::Event*, int) { _touchMovedFlg = true; }

void BattleManager::touchEndedChildBattle(engine::Touch* touch, engine::Event*, int touchIndex) {
    // The flag is raised when a touch begins and lowered here, so a second end for the same touch
    // does nothing.
    if (!_touchActiveFlg) return;
    _touchActiveFlg = false;
    BattleState* state = BattleState::shared();
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActiveBattleParty() : nullptr;
    // Without a touch the end equals the start, both distances are 0 and no flick can match.
    const engine::Vec2 end = touch ? touch->getLocationInView() : _touchBeganPos;
    const float dx = end.x - _touchBeganPos.x;
    const float dy = end.y - _touchBeganPos.y;  // negative is upward
    // Units that already took a touch are left out, for flicks and taps alike.
    auto considered = [party](int position) -> BattleUnit* {
        BattleUnit* u = party ? party->getBattleUnitWithPosition(position) : nullptr;
        return u && !alreadyTouched(u) ? u : nullptr;
    };
    // An order from a flick sets ordered, which rules out the tap attack and the item slots. The
    // unique choice sets done, which rules out the tap and all the buttons.
    bool ordered = false;
    bool done = false;
    if (_touchMovedFlg && party) {
        for (int position = 0; position < kPositions && !ordered && !done; ++position) {
            BattleUnit* u = considered(position);
            if (!u) continue;
            // Read once before the branches, because offFlickNavi cancels skill reserves and the
            // guard test further down still needs the answer.
            const bool reserved = u->isReserveAttack() || u->isReserveSkill();
            // Unique choice: more than 30 to the left, and between 120 up and just under 60 down.
            // From (300, 500) to (250, 520) gives dx -50 and dy 20, which matches. It is tested
            // before the skills, so a flick up and to the left goes here if the unit has a unique
            // skill.
            if (touchIndex == 0 && isActionctionOpeCheck(false, false, false, true, false) && reserved &&
                u->isUniqeSkill() && dx < -30 && dy < 60 && dy >= -120) {
                offFlickNavi();
                tutoDrawDel();
                uniqueSelectRequest(u);
                done = true;
                break;
            }
            if (touchIndex > 1) continue;
            // A confused unit is judged once for this touch.
            int confused = -1;
            // Judged only when a gesture has matched, and remembered, so the skill and guard tests
            // share one answer.
            auto isConfused = [&confused, u] {
                if (confused < 0) confused = confusedChoice(u) ? 1 : 0;
                return confused == 1;
            };
            bool skillOrdered = false;
            if (isActionctionOpeCheck(false, true, false, false, false) && u->isReserveSkill()) {
                BattleUnitSkill* chosen = nullptr;
                // The extra skill is tried first. A flick of dx 40 and dy -50 fits both skills and
                // picks the extra one, or the normal one when the extra cannot be used.
                if (u->isUseExtraSkill() && dx >= 30 && dy < 20 && dy >= -120) chosen = u->getExtraSkill();
                else if (u->isUseNormalSkill() && dy <= -30) chosen = u->getSkill();
                if (chosen && !isConfused()) {
                    u->setSelectSkill(chosen);
                    // A flick slower than the limit gives no skill order and leaves the reserve in
                    // place, so a release that is still on the panel can become an attack in the
                    // tap part below.
                    if (getTouchClock() - _touchBeganClock <= FLICK_TIME_LIMIT) {
                        _readySkillCutin = true;
                        party->touchPlayer(u, kOrderSkill);
                        skillOrdered = true;
                        // The release leaves the guide up during a tutorial, so the finished flick
                        // has to remove it here.
                        if (state->getTutorialMode() == kTutorialFlick) {
                            offFlickNavi();
                            tutoDrawDel();
                        }
                    }
                }
            }
            // Guard needs 60 or more downward and at most 100 to either side. Both skills need dy
            // below 20, so one flick cannot match a skill and a guard.
            if (isActionctionOpeCheck(false, false, false, false, true) && reserved && dy >= 60 && dx >= -100 &&
                dx <= 100 && !isConfused()) {
                party->touchPlayer(u, kOrderGuard);
                BattleLog::shared()->incGuardCntData(u->getUserUnitID());
                u->cancelReserveAttack();
                u->cancelReserveSkill();
                ordered = true;
                break;
            }
            // The loop ends with the first unit that took an order, so a flick commands a single
            // unit.
            if (skillOrdered) {
                u->cancelReserveAttack();
                u->cancelReserveSkill();
                ordered = true;
            }
        }
    }
    // Movement does not rule out a tap: a drag too short or too crooked for any flick still
    // arrives here.
    if (!done && !ordered && !_flickNaviShownFlg && touchIndex <= 1 && party &&
        isActionctionOpeCheck(true, false, false, false, false)) {
        for (int position = 0; position < kPositions; ++position) {
            BattleUnit* u = considered(position);
            if (!u) continue;
            const bool onPanel = isTouchTag(touch, LAYER_PANEL_TOUCH, getPlayerTouchTag(TAG_PANEL_BASE, position, u));
            // An attack reserve is enough wherever the finger is lifted, but a skill reserve must
            // end on the unit's own panel. The confusion check stands last so that a unit getting
            // no order is not judged.
            if ((u->isReserveAttack() || (u->isReserveSkill() && onPanel)) && !confusedChoice(u))
                party->touchPlayer(u, kOrderAttack);
            u->cancelReserveAttack();
        }
    }
    if (!done && touchIndex == 0) {
        // A button counts when its recorded state exists, is enabled and visible, and the finger
        // is lifted over it.
        auto pressed = [this, touch](int layer, int tag) {
            const ButtonState b = getButtonState(tag);
            return b.exists && b.enabled && b.visible && isTouchTag(touch, layer, tag);
        };
        // Stands before the auto battle checks, so the repeat can be stopped during auto battle
        // too.
        if (pressed(LAYER_TOP_BUTTONS, TAG_REPEAT_STOP)) {
            request("se ok");
            request("scene MissionRepeatCancelCheckScene");
        }
        bool slotTaken = false;
        // Items need manual play, a party able to act, the turn interval and item use switched on.
        // A release that already gave a flick order cannot also choose an item.
        if (!state->isAutoBattle(false) && !state->isAutoBattleActInvalid() && party && party->isActionEnable() &&
            !ordered && isTurnInterval(true) && _itemUseEnable) {
            BattleEquipItemInfoList* slots = BattleEquipItemInfoList::shared();
            for (int slot = 0; slot < 5 && !slotTaken; ++slot) {
                if (!isTouchTag(touch, LAYER_ITEM_PANEL, ITEM_SLOT_TAG_BASE + slot)) continue;
                BattleEquipItemInfo* item = slots->getObjectWithDispOrder(slot);
                // An empty slot, a used-up item or one not usable now leaves slotTaken down, and
                // the release goes on to the buttons. Slot 2 with a usable item asks for "scene
                // BattleItemTargetSelectScene 2".
                if (item && item->getItemNum() > 0 && isEnableItem(item->getItemID())) {
                    request("scene BattleItemTargetSelectScene " + std::to_string(slot));
                    slotTaken = true;
                }
            }
        }
        if (slotTaken) {
            // the item target choice takes over
        } else if (_itemPanelOpenFlg || state->isAutoBattle(true) || state->isAutoBattleActInvalid()) {
            // With the item panel open or auto battle on, the back button is the only one of the
            // remaining buttons that answers.
            if (pressed(LAYER_ITEM_PANEL, TAG_ITEM_BACK_BTN)) closeItemPanel();
        } else {
            if (players && players->isMyTurn()) {
                if (pressed(LAYER_FOOTER, TAG_GUARD_BTN)) {
                    // The battle is paused before the question is put, so it does not run on
                    // behind the window.
                    pause();
                    request("confirm 3001 ALL_GUARD_CONFIRM");
                } else if (pressed(LAYER_FOOTER, TAG_TARGET_BTN)) {
                    changeTarget();
                }
            }
            // One of these three at most is taken per release. The XQB button's tag includes the
            // party number, so it answers for the active party alone.
            if (isTurnInterval(false)) {
                if (party && isActionctionOpeCheck(false, false, true, false, false) &&
                    isTouchTag(touch, LAYER_FOOTER, TAG_XQB_BTN_BASE + party->getpartyNum())) {
                    clearSkillInfo();
                    offFlickNavi();
                    request("se ok");
                    request("scene XqbSelectScene");
                    if (state->getTutorialMode() == kTutorialXqb) tutoDrawDel();
                } else if (!isTutoMission() && !isPortionTuto() && !isArena() &&
                           pressed(LAYER_TOP_BUTTONS, TAG_TURN_CNT_BTN)) {
                    request("confirm 3000 TURN_CNT_RESET_CONFIRM");
                } else if (_itemUseEnable && pressed(LAYER_FOOTER, TAG_ITEM_BTN)) {
                    openItemPanel();
                }
            }
            // The menu does not depend on whose turn it is or on the turn interval.
            if (pressed(LAYER_FOOTER, TAG_MENU_BTN)) showBattleMenu();
        }
    }
    // Comes last because offFlickNavi drops the skill reserves that the flick and tap parts read.
    // In a tutorial the guide stays for another try.
    clearSkillInfo();
    if (state->getTutorialMode() == 0) offFlickNavi();
}

void BattleManager::touchLongChildBattle(engine::Touch* touch, engine::Event*) {
    EnemyPartyList* enemies = getEnemyPartyList();
    PlayerPartyList* players = getPlayerPartyList();
    if (!enemies || !players) return;
    // Outside the turn interval the sheet opens only while enemies are alive and not being erased,
    // and the wait check passes.
    if (!isTurnInterval(true)) {
        if (enemies->getAliveCnt() == 0 || enemies->isErase() || !isWaitActionCheck()) return;
    }
    BattleParty* active = players->getActiveBattleParty();
    if (active && active->isEscape()) return;
    // A finger held still is offered every frame: the sheet is asked for once.
    if (_statusSheetAsked) return;
    for (int i = 0; i < players->getCount(); ++i) {
        BattleParty* party = players->getBattleParty(i);
        if (!party) continue;
        for (int position = 0; position < kPositions; ++position) {
            BattleUnit* u = party->getBattleUnitWithPosition(position);
            if (!u || u->isDead()) continue;
            if (isTouchTag(touch, LAYER_FIELD_TOUCH,
                           getPlayerTouchTag(TAG_FIELD_PLAYER_BASE, position, party->getpartyNum()))) {
                // The side goes with the index: both sides count from 0.
                request("scene BattleBuffListScene " + std::to_string(kBuffListParam) + " " +
                        std::to_string(position + kPositions * i) + " player");
                _statusSheetAsked = true;
                return;
            }
        }
    }
    // Player units were tried first, so where a player's area and an enemy's overlap the player's
    // sheet opens.
    const std::vector<BattleUnit*> units = enemies->getBattleUnitList();
    for (size_t i = 0; i < units.size(); ++i) {
        // Dead enemies are skipped but keep their index, since the tags were given out by list
        // position.
        if (units[i]->isDead()) continue;
        if (isTouchTag(touch, LAYER_FIELD_TOUCH, TAG_FIELD_ENEMY_BASE + static_cast<int>(i))) {
            request("scene BattleBuffListScene " + std::to_string(kBuffListParam) + " " + std::to_string(i) +
                    " enemy");
            _statusSheetAsked = true;
            return;
        }
    }
    // Reached when no unit's sheet was asked for: holding the target button releases the lock.
    if (isTouchTag(touch, LAYER_FOOTER, TAG_TARGET_BTN)) lockOff();
}

// --- guard all

void BattleManager::actionUnitAllGuard(int waitFrames) {
    PlayerPartyList* players = getPlayerPartyList();
    BattleParty* party = players ? players->getActiveBattleParty() : nullptr;
    if (!party) return;
    for (int position = 0; position < kPositions; ++position) {
        BattleUnit* u = party->getBattleUnitWithPosition(position);
        // Units that cannot act, or that are fascinated or confused, are left out and get no guard
        // order.
        if (!u || !u->isActionEnable() || u->isFascinationEnable() || u->isConfusionEnable()) continue;
        // Zero leaves the unit's wait before acting as it is.
        if (waitFrames != 0) u->setActionBeforeWait(waitFrames);
        party->touchPlayer(u, kOrderGuard);
        // One order per frame is the rule for fingers, not for this button.
        party->upDataTouchFlg();
        BattleLog::shared()->incGuardCntData(u->getUserUnitID());
    }
}

// --- the flick guide

std::string BattleManager::flickNaviFileName(bool skill, bool extra, bool unique) {
    // The order of the names is fixed by the index below: skill adds 4, extra 2 and unique 1.
    // Skill with unique gives 5, which is "gba/anime". Moving an entry would show the wrong guide.
    static const char* const names[8] = {"g/anime",  "ga/anime",  "sg/anime",  "sga/anime",
                                         "gb/anime", "gba/anime", "sbg/anime", "gbsa/anime"};
    return names[(skill ? 4 : 0) + (extra ? 2 : 0) + (unique ? 1 : 0)];
}

std::string BattleManager::getFlickNaviFileName(BattleUnit* unit) {
    if (!unit) return flickNaviFileName(false, false, false);
    return flickNaviFileName(unit->isUseSkill(), unit->isUseExtraSkill(), unit->isUniqeSkill());
}

void BattleManager::onFlickNavi(BattleUnit* unit, const engine::Vec2& position) {
    // The old player must go before the record is reset, or two guides could be on the layer at
    // once.
    removeFlickNaviPlayer();
    _flickNavi = FlickNavi();
    const int mode = BattleState::shared()->getTutorialMode();
    _flickNavi.exists = true;
    if (mode == kTutorialFlick || mode == kTutorialUnique) {
        _flickNavi.file = FLICK_NAVI_TUTORIAL_FILE;
        _flickNavi.anime = mode == kTutorialFlick ? "qb/anime" : "alt/anime";
    } else {
        _flickNavi.file = FLICK_NAVI_FILE;
        _flickNavi.anime = getFlickNaviFileName(unit);
    }
    // The guide stands 400 less in y than the finger, with x held between 150 and 490. A touch at
    // (100, 700) puts it at (150, 300).
    _flickNavi.position = engine::Vec2(std::clamp(position.x, kNaviMinX, kNaviMaxX), position.y - kNaviAbove);
    drawFlickNavi();
}

void BattleManager::drawFlickNavi() {
    // A headless battle, or data without the guide's package, keeps the state alone.
    if (!_battleScene || !LayerManager::getInstance()->get(LAYER_TOP_BUTTONS)) return;
    // Without the file the guide is still tracked in _flickNavi, only nothing is drawn.
    if (!CommonUtils::existsFile(_flickNavi.file)) return;
    SSAnimeList* list = SSAnimeList::shared();
    const std::string key = CommonUtils::getFileNameWithoutExt(_flickNavi.file);
    // The package is loaded once and then found by its key, the file name without extension.
    if (!ss::ResourceManager::getInstance()->isDataKeyExists(key)) list->addResource(FilePath(_flickNavi.file));
    SSAnime* player = list->addPlayer(key, _flickNavi.anime, LAYER_TOP_BUTTONS, _flickNavi.position, FLICK_NAVI_Z, 0,
                                      0, 0);
    if (!player) return;
    // Hidden and held still until the finger has rested long enough.
    player->setVisible(false);
    player->setStep(0);
    _flickNaviPlayer = player;
}

void BattleManager::removeFlickNaviPlayer() {
    if (!_flickNaviPlayer) return;
    _flickNaviPlayer->setVisible(false);
    // Both calls need the pointer, so _flickNaviPlayer is let go only after the anime list and the
    // layer have given the player up.
    SSAnimeList::shared()->removeAnime(_flickNaviPlayer.get());
    LayerManager::getInstance()->removeChild(_flickNaviPlayer.get(), true);
    _flickNaviPlayer.reset();
}

void BattleManager::onFlickAnimeVisibleOn() {
    // Nothing is revealed unless onFlickNavi prepared a guide. The state is set even without a
    // player, so a headless battle follows the same steps.
    if (!_flickNavi.exists) return;
    _flickNavi.visible = true;
    _flickNavi.playing = true;
    if (_flickNaviPlayer) {
        _flickNaviPlayer->setVisible(true);
        _flickNaviPlayer->setStep(1);
    }
}

void BattleManager::offFlickNavi() {
    PlayerPartyList* players = getPlayerPartyList();
    if (BattleParty* party = players ? players->getActiveBattleParty() : nullptr) {
        // Closing the guide also cancels the active party's skill reserves, so code that still
        // needs them must read them first. Attack reserves are untouched.
        for (BattleUnit* u : party->getBattleUnitList()) u->cancelReserveSkill();
    }
    removeFlickNaviPlayer();
    _flickNavi = FlickNavi();
    _flickNaviShownFlg = false;
    _longTouchCnt = 0;
}

// --- the skill-info window

void BattleManager::requestSkillInfo(BattleUnit* unit, int delay) {
    // Only notes the wish; updateDrawSkillInfo counts the delay down and draws.
    _skillInfoUnit = unit;
    _skillInfoDelay = delay;
}

void BattleManager::requestSkillInfoChange(BattleUnit* unit) {
    if (!_skillInfoUnit) return;
    // While the window is still waiting, a change cancels it. Once the delay has run out, the new
    // unit is drawn at the next update.
    if (_skillInfoDelay > 0) {
        clearSkillInfo();
        return;
    }
    _skillInfoUnit = unit;
    _skillInfoDelay = 1;
}

void BattleManager::clearSkillInfo() {
    // Forgetting the unit and the delay also stops a window that has not been drawn yet.
    _skillInfoUnit = nullptr;
    _skillInfoDelay = 0;
    _skillInfoShown = false;
    clearLayer(kSkillInfoBackLayer);
    clearLayer(kSkillInfoLayer);
}

void BattleManager::updateDrawSkillInfo() {
    if (_skillInfoDelay <= 0) return;
    // Draws on the call that finds 1 left: a delay of 3 draws on the third call, and later calls
    // return at once. The count runs down even when the user's setting keeps the window off.
    const bool due = _skillInfoDelay == 1;
    --_skillInfoDelay;
    if (!due || !_skillInfoUnit || UserConfigInfo::shared()->getQBDetail() == 0) return;
    clearLayer(kSkillInfoBackLayer);
    clearLayer(kSkillInfoLayer);
    _skillInfoShown = true;
    // Drawn only where the host has the layers (a headless battle has none).
    if (!_battleScene || !LayerManager::getInstance()->get(kSkillInfoLayer)) return;
    // The same two cache names serve every unit, so the old entries go before new text is drawn
    // under them.
    _battleScene->removeCache("skillInfoB");
    _battleScene->removeCache("skillInfoS");
    int height = 0;
    if (BattleUnitSkill* qb = _skillInfoUnit->getSkill()) {
        height += DrawSkillUtils::drawQbSqbSkill(_battleScene, kSkillInfoLayer, qb->getSkillID(), qb->getSkillLevel(),
                                                 DrawSkillUtils::NO_EXP, 1, 0, kSkillInfoY, "skillInfoB", "qb", nullptr);
    }
    if (BattleUnitSkill* sqb = _skillInfoUnit->getExtraSkill()) {
        // The second skill starts below the first: if that one was 80 high, this one is drawn at
        // 50 + 80 = 130.
        height += DrawSkillUtils::drawQbSqbSkill(_battleScene, kSkillInfoLayer, sqb->getSkillID(),
                                                 sqb->getSkillLevel(), DrawSkillUtils::NO_EXP, 2, 0,
                                                 static_cast<float>(kSkillInfoY + height), "skillInfoS", "sqb", nullptr);
    }
    // The frame is drawn last because its height is the sum of both skills plus the padding. It
    // has its own layer, which is cleared together with the text.
    WindowUtils::drawWindowBattleSkillCommon(_battleScene, kSkillInfoBackLayer, kSkillInfoY,
                                             static_cast<float>(height + kSkillInfoWindowPad));
}

// --- the target lock

void BattleManager::setLockMark(GameSprite* mark) {
    // A different mark takes the old one off its parent; setting the same mark again leaves it
    // attached.
    if (_lockMark && _lockMark.get() != mark) _lockMark->removeFromParent();
    _lockMark = mark;
    // Set even for a null mark, so the visible state can be followed without a sprite.
    _lockMarkExists = true;
    showLockMark();
}

void BattleManager::showLockMark() {
    if (!_lockMark) return;
    _lockMark->setVisible(_lockMarkVisible);
    // A hidden mark stops turning; lockOn starts the turn afresh.
    if (!_lockMarkVisible) _lockMark->stopAllActions();
}

void BattleManager::lockOn(BattleUnit* unit) {
    if (isTutoMission() || isPortionTuto() || !unit) return;
    // Focus and lock move together here, while lockOff clears the lock and leaves the focus where
    // it was.
    _focusTarget = _lockTarget = unit;
    _lockMarkVisible = true;
    if (_lockMark) {
        const engine::Vec2 at = unit->getTargetCursorDispPos();
        GameLayer* layer = LayerManager::getInstance()->get(LAYER_LOCK_MARK);
        _lockMark->setPosition(CommonUtils::convertPosition(layer, at.x, at.y));
        // A repeated lock would otherwise add a second endless turn to the first and spin the mark
        // faster.
        _lockMark->stopAllActions();
        _lockMark->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLockTurnSeconds, kLockTurnDegrees)));
    }
    showLockMark();
}

void BattleManager::lockOff() {
    _targetIndex = 0;
    _lockTarget = nullptr;
    _lockMarkVisible = false;
    showLockMark();
}

void BattleManager::setLockMarkVisible(bool visible) {
    // Hides or shows the mark without touching the lock, so updateTargetMark can bring a hidden
    // mark back in the players' turn.
    if (_lockMarkExists) _lockMarkVisible = visible;
    if (_lockMark) _lockMark->setVisible(_lockMarkVisible);
}

void BattleManager::updateTargetMark() {
    if (!_lockTarget) return;
    if (_lockMarkVisible) {
        // An erased target loses the lock for good. When the target's own turn comes, only the
        // mark is hidden and the lock is kept.
        if (_lockTarget->isErase()) lockOff();
        else if (_lockTarget->isMyTurn()) {
            _lockMarkVisible = false;
            showLockMark();
        }
        return;
    }
    PlayerPartyList* players = getPlayerPartyList();
    // The players' turn brings the mark back through lockOn, which also reads the target's
    // position again in case it has moved.
    if (players && players->isMyTurn()) lockOn(_lockTarget);
}

void BattleManager::touchMonster(BattleUnit* unit) {
    if (!unit || unit->getHp() <= 0 || !isTargetEnable()) return;
    request("se 2");
    // Touching the locked enemy again releases it; touching another moves the lock there.
    if (unit == _lockTarget) lockOff();
    else lockOn(unit);
    changeNextTarget();
}

void BattleManager::changeNextTarget() {
    BattleUnit* target = getTarget();
    // Without a target, or with a script unit as target, the focus and the HP display stay as they
    // are.
    if (!target || target->isScriptUnitFlg()) return;
    _focusTarget = target;
    _hpDispEnemyUnit = target;
    updateEnemyStatus();
}

void BattleManager::changeEnemyFocus() {
    EnemyPartyList* enemies = getEnemyPartyList();
    if (enemies && enemies->isTargetSelect()) changeNextTarget();
}

void BattleManager::changeTarget() {
    EnemyPartyList* enemies = getEnemyPartyList();
    if (!enemies || enemies->getAliveCnt() == 0) return;
    std::vector<BattleUnit*> selectable;
    for (BattleUnit* u : enemies->getBattleUnitList()) {
        if (u->isTargetSelect()) selectable.push_back(u);
    }
    // With a single choice there is nothing to step to, so the button switches the lock off.
    if (selectable.size() == 1 && _lockTarget) {
        lockOff();
        updateEnemyStatus();
        return;
    }
    if (selectable.empty()) return;
    auto it = std::find(selectable.begin(), selectable.end(), _focusTarget);
    // The index is taken from the focus again, because the list of selectable units may have
    // shrunk since the last press.
    if (it != selectable.end()) _targetIndex = static_cast<int>(it - selectable.begin());
    // The first press locks the unit in focus, and further presses step on. With three units and
    // the last one locked, 2 becomes 3, which wraps to 0.
    if (_lockTarget) ++_targetIndex;
    if (_targetIndex >= static_cast<int>(selectable.size()) || _targetIndex < 0) _targetIndex = 0;
    BattleUnit* next = selectable[static_cast<size_t>(_targetIndex)];
    _focusTarget = _hpDispEnemyUnit = next;
    lockOn(next);
    updateEnemyStatus();
}

BattleUnit* BattleManager::getHpDispEnemyUnit() {
    // A selectable locked unit comes first, then the last one shown while it has HP, then the
    // focus if it has HP. If none fits, the last one shown is returned again, which may be null.
    if (_lockTarget && _lockTarget->isTargetSelect()) {
        _hpDispEnemyUnit = _lockTarget;
        return _lockTarget;
    }
    if (_hpDispEnemyUnit && _hpDispEnemyUnit->getHp() > 0) return _hpDispEnemyUnit;
    if (_focusTarget && _focusTarget->getHp() > 0) _hpDispEnemyUnit = _focusTarget;
    return _hpDispEnemyUnit;
}
