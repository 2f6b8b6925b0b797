// The pending hits: scheduling with spark detection, the per-frame timers,
// and the landing of a hit in its fixed order (spark, defeat, logs, HP,
// scores, knock-out, drops). The order of the battle random draws is part of
// the behaviour; display-only draws come from the general generator.
#include "battle/DamageList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <string>

#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/view/BattleEffectList.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "master/DefineMst.h"
#include "player/UserConfigInfo.h"
#include "common/TextNumbers.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "texture/Texture2D.h"

using battlenum::truncate;

namespace {

// Base z of the numbers. setDamage also adds the queue length to it for the hit's own z-order, so
// with two hits already pending the third gets 3002.
constexpr int kZOrderBase = 3000;
constexpr int kLayerNumber = 10;
// setDamage picks this layer in place of kLayerNumber while the item-use flag is set.
constexpr int kLayerItemUse = 16;
constexpr int kEffectZ = 4000;
constexpr int kFontDamage = 5;
constexpr int kFontRecover = 6;
constexpr int kFontOther = 0;
// Start scales by elemental result. The run then shrinks the number by kScaleDown, so 2.5 ends at
// 2.0, 1.7 at 1.2 and 1.3 at 0.8.
constexpr float kScaleStrong = 2.5f;
constexpr float kScaleWeak = 1.3f;
constexpr float kScaleNormal = 1.7f;
// A hit's drop count comes from downloaded frame texts; each try draws from
// the battle stream even when nothing can drop, so a count held far above
// any real one keeps a bad row from stalling the turn.
constexpr int kDropTriesMax = 100;
constexpr float kScaleDown = 0.5f;
constexpr float kScaleTime = 0.15f;
constexpr float kHoldTime = 0.3f;
constexpr float kFadeTime = 0.2f;
// The number's run in frames (the three times above at 60 frames a second):
// the hit keeps this time itself, so a number that could not be made, or
// whose layer is not running, still ends when a shown one would.
constexpr int kNumberFrames = 39;
// The shrink time of 0.15 s at 60 frames a second. The run's first callback stops the shaking too;
// this count stops it when no run is stepping.
constexpr int kVibeFrames = 9;
constexpr float kSparkBase = 0.5f;
constexpr int kZodSmallBelow = 620;
constexpr int kZodSmallPiece = 20;
constexpr int kZodPieceDivisor = 30;
constexpr int kDropKind = 6;
constexpr int kEnemyType = 2;
constexpr int kScoreMode = 11;
constexpr float kSparkXMin = 60.0f;
constexpr float kSparkXMax = 540.0f;
constexpr float kSparkYMin = 12.0f;
// A display setting above this lifts the limit on spark effects. Up to it, setSparkEffect allows
// fewer than 5 + 10 * setting at once.
constexpr int kSparkShowAll = 94;
// Numbers kept for reuse at most: about as many as show at once (some 50 to
// 60 at the busiest of a fight of six on six).
constexpr size_t kKeptLabelsMax = 64;

// False for null, so code behind a true result may use the unit without another check. landDamage
// relies on this for its dealer.
bool isPlayerSide(const BattleUnit* unit) { return unit && (unit->isPlayerUnit() || unit->isPetUnit()); }

// Kinds that count in the strong and weak element sums of the battle log. KIND_TURN is not among
// them, although showNumber sizes its number by element.
bool isElementKind(int type) {
    return type == DamageData::KIND_ATTACK || type == DamageData::KIND_SKILL || type == DamageData::KIND_PASSIVE_EXTRA ||
           type == DamageData::KIND_BUFF_EXTRA;
}

int battleOrder() { return BattleState::shared()->getBattleOrder(); }

}  // namespace

// --- the pending hit

DamageData::DamageData(BattleUnit* actionUnit, BattleUnit* damageUnit, int layerID, float x, float y, int damage,
                       int proc, int type, int zorder, int element)
    : _actionUnit(actionUnit),
      _damageUnit(damageUnit),
      _layerID(layerID),
      _posX(x),
      _posY(y),
      _destY(y - 8),
      _damage(damage),
      _proc(proc),
      _type(type),
      _zorder(zorder),
      _element(element) {}

DamageData::~DamageData() {
    // The number's last callbacks name this hit: they end with it.
    if (_label) {
        _label->stopAllActions();
        _label->removeFromParent();
    }
    // The run's action can outlive this hit. Its callbacks look through the shared owner cell, so
    // an empty cell turns them into no-ops instead of calls on a destroyed hit.
    if (_run.owner) *_run.owner = nullptr;
}

// Cuts the run's way back to this hit, then hands it over. _run is left empty, so the destructor
// cannot later clear an owner cell that already names another hit.
DamageNumberRun DamageData::takeNumberRun() {
    if (_run.owner) *_run.owner = nullptr;
    DamageNumberRun run = std::move(_run);
    _run = DamageNumberRun();
    return run;
}

// Stopping the actions makes the label let go of its run, which must happen before takeNumberRun
// can find that run unshared. The swap leaves _label null, so the destructor will not stop or
// remove a label that a later hit is already using.
engine::RefPtr<BitmapLabelEx> DamageData::takeLabel(int& font) {
    font = _labelFont;
    if (_label) {
        _label->stopAllActions();
        _label->removeFromParent();
    }
    engine::RefPtr<BitmapLabelEx> label;
    std::swap(label, _label);
    return label;
}

// With no battle manager set, the drop flag alone decides; in an arena battle nothing drops.
bool DamageData::isDropItem() const {
    if (!_dropEnable) return false;
    BattleManager* manager = BattleState::shared()->getBattleManager();
    return !(manager && manager->isArena());
}

// The pieces add up to v, and zero or less gives none. 619 gives thirty pieces of 20 and one of
// 19; 1000 gives pieces of 1000 / 30 = 33, thirty of them, and a last one of 10. The divisor
// cannot be 0, since from 620 up v / 30 is at least 20.
std::vector<int> DamageData::getZodPieces(int v) {
    std::vector<int> pieces;
    if (v <= 0) return pieces;
    const int piece = v < kZodSmallBelow ? kZodSmallPiece : v / kZodPieceDivisor;
    pieces.assign(static_cast<size_t>(v / piece), piece);
    if (v % piece != 0) pieces.push_back(v % piece);
    return pieces;
}

// Runs before update() in the same frame. A wait of 3 goes 2, 1, 0 over three calls, and
// _frameCount becomes 1 on the third, the frame in which the hit lands. Waits of 0 and 1 therefore
// both land on the next frame. The INT_MIN check keeps the countdown from overflowing.
void DamageData::updateTimer() {
    if (_waitCount > INT_MIN) --_waitCount;
    if (_waitCount <= 0) ++_frameCount;
    if (_vibe && _landed && _frameCount > kVibeFrames) _vibe = false;
    if (_label && _vibe) {
        // Display only: drawn from the general generator, so showing numbers
        // never moves the battle stream (a real pass then replays its
        // reserve pass whatever the seed setting).
        int dx = _bigVibe ? CommonUtils::getRandom(6, 8) : CommonUtils::getRandom(2, 4);
        int dy = _bigVibe ? CommonUtils::getRandom(2, 4) : CommonUtils::getRandom(0, 1);
        // The sign flips with the frame's parity, so the number swings to both sides of its place
        // instead of drifting one way.
        if (_frameCount % 2 == 0) {
            dx = -dx;
            dy = -dy;
        }
        _label->setPositionUI(engine::Vec2(_posX + static_cast<float>(dx), _posY + static_cast<float>(dy)));
    }
    // An ended hit has nothing more to time out. The limits below only clear the enable flag;
    // DamageList::update takes the hit out of the queue afterwards.
    if (!_enable) return;
    // The backstop for a hit that never lands, such as one whose target stays in its escape
    // action: past 180 frames it ends without touching HP.
    if (_frameCount > SHOW_LIMIT) endDamage();
    if ((_missType == 1 || _missType == 3) && _frameCount > MISS_LIMIT) endDamage();
    if ((_missType == 2 || _missType == 4) && _frameCount > PARRY_LIMIT) endDamage();
    if (_landed && _frameCount > kNumberFrames) endDamage();
}

// Nothing is drawn for miss type 4 or for a target whose HP is not active. The landing is still
// recorded by update().
void DamageData::missDraw() {
    if (!_damageUnit || !_damageUnit->isHpActive() || _missType == 4) return;
    BattleEffectList::shared()->addObject(BattleMissEffect::create(kLayerNumber, _posX, _posY, kEffectZ, _missType));
}

// Called each frame after updateTimer. A miss draws its sign once and then waits for its time
// limit; any other hit lands once and stays queued until its number has run out.
void DamageData::update() {
    if (!_enable || _waitCount > 0) return;
    const bool first = _firstUpdate;
    _firstUpdate = false;
    // A miss leaves here before any landing work, so it changes no HP, feeds no damage log and
    // rolls no drops. Its landing is recorded with an amount of 0.
    if (_missType != 0) {
        if (first) {
            missDraw();
            DamageList::shared()->recordLanding(*this);
        }
        return;
    }
    // The target is null when none was given or after forgetUnits(). The hit ends before anything
    // below uses it.
    if (!_damageUnit) {
        endDamage();
        return;
    }
    // An escaping target only postpones the landing: the check is made again on the next frame,
    // until the 180-frame limit ends the hit.
    if (_damageUnit->isEscapeAction() || _landed) return;
    // Set before the landing work, so that a queue update nested in that work sees the hit as
    // landed and does not apply it twice.
    _landed = true;
    _vibe = true;
    // Comes before landDamage, which rewrites this label when a spark changes the amount.
    showNumber();
    if (_proc == PROC_DAMAGE) {
        landDamage();
    } else if (_proc == PROC_RECOVER) {
        // A heal does not raise a unit that is already at 0 HP. Its number still shows, and the
        // landing is still recorded with the full amount.
        if (_damageUnit->getHp() > 0) {
            _damageUnit->incHp(_damage);
            if (isPlayerSide(_actionUnit)) BattleLog::shared()->incSumHeal(_damage);
        }
        _landedDamage = _damage;
        DamageList::shared()->recordLanding(*this);
    }
}

// Chooses font and scale, gets a label from the list, moves it clear of other numbers and starts
// its run. The target must not be null, which update() has checked.
void DamageData::showNumber() {
    int font = kFontOther;
    float scale = kScaleNormal;
    if (_proc == PROC_DAMAGE) {
        font = kFontDamage;
        if (_type == KIND_ATTACK || _type == KIND_SKILL || _type == KIND_TURN || _type == KIND_PASSIVE_EXTRA ||
            _type == KIND_BUFF_EXTRA) {
            const int defence = _damageUnit->getElement();
            // A rate of 0 means none was given, so the hit's element is compared with the
            // target's. Otherwise the rate decides: 1.5 or more is strong, 0.5 or less weak, and
            // 1.2 keeps the normal size. The larger shake is set only by the element comparison.
            if (_strongResistRate == 0) {
                if (BattleUnit::isStrongElement(_element, defence)) {
                    scale = kScaleStrong;
                    _bigVibe = true;
                } else if (BattleUnit::isWeakElement(_element, defence)) {
                    scale = kScaleWeak;
                }
            } else if (_strongResistRate >= 1.5f) {
                scale = kScaleStrong;
            } else if (_strongResistRate <= 0.5f) {
                scale = kScaleWeak;
            }
        }
    } else if (_proc == PROC_RECOVER) {
        font = kFontRecover;
    }
    _label = DamageList::shared()->numberLabel(font, _layerID, kZOrderBase, _posX, _posY, std::to_string(_damage),
                                               scale);
    // Without a label the hit still lands, and updateTimer ends it by its frame count.
    if (!_label) return;
    _numberWidth = _label->getWidth();
    _numberHeight = _label->getHeight();
    // The label is already stored in _label here, so standApart must leave this hit out. The glyph
    // sizes are in label space and need the scale to become screen sizes.
    const float lifted =
        DamageList::shared()->standApart(this, _posX, _posY, _numberWidth * scale / 2, _numberHeight * scale / 2);
    if (lifted != _posY) {
        // Shifts the destination by the same lift, which keeps it 8 above the number as the
        // constructor set it.
        _destY += lifted - _posY;
        _posY = lifted;
        _label->setPositionUI(engine::Vec2(_posX, _posY));
    }
    _labelFont = font;
    _label->setVisible(_visibleFlg);
    // Several numbers land every turn: an ended number's run of the same
    // scale is run again rather than made anew.
    DamageNumberRun run = DamageList::shared()->takeNumberRun(scale);
    // The callbacks capture the shared cell and not this hit, which lets a later hit take the run
    // over by writing itself into the cell. The target scale is absolute, so a run fits only
    // numbers of the scale it was made for.
    if (!run.action) {
        auto owner = std::make_shared<DamageData*>(nullptr);
        run.owner = owner;
        run.scale = scale;
        // Shrink 0.15 s, hold 0.3 s and fade 0.2 s make 0.65 s, the 39 frames of kNumberFrames.
        // Change those times and that count together.
        run.action = engine::Sequence::create(engine::ScaleTo::create(kScaleTime, scale - kScaleDown),
                                              engine::CallFunc::create([owner] {
                                                  if (*owner) (*owner)->endVibe();
                                              }),
                                              engine::DelayTime::create(kHoldTime), engine::FadeOut::create(kFadeTime),
                                              engine::CallFunc::create([owner] {
                                                  if (*owner) (*owner)->endDamage();
                                              }));
    }
    *run.owner = this;
    _run = std::move(run);
    // Run as made: the label's own runAction would run a copy of it.
    _label->GameNode::runAction(_run.action.get());
}

// Applies the damage in numbered steps whose order matters: later steps read HP, the defeat and
// the spark result left by earlier ones. The target is never null here, but the dealer may be, so
// each use of it is guarded directly or through playerSide.
void DamageData::landDamage() {
    BattleUnit* dealer = _actionUnit;
    BattleUnit* target = _damageUnit;
    int d = _damage;
    BattleLog* log = BattleLog::shared();
    BattleScoreInfoList* score = BattleScoreInfoList::shared();
    // 1. The spark.
    if (_sparkEnable && dealer) {
        dealer->incSparkLog(1);
        target->incAISparkCntUp(1);
        float a = kSparkBase;
        // If the corrections hand back 0.5 and resistance changes nothing, a is 0.5 and b is 0,
        // for a rate of 1.5.
        float b = target->calcDefSparkDamageCorrection(dealer->calcAtkSparkDamageCorrection(kSparkBase)) - kSparkBase;
        target->calcSparkResist(a, b);
        a = std::max(a, 0.0f);
        b = std::max(b, 0.0f);
        float rate = 1.0f + a + b;
        // The cap comes first and the floor of 1 last, so a spark can never land for less than the
        // plain hit, whatever the configured maximum.
        rate = std::min(rate, DefineMstList::shared()->getSparkDamageRateMax());
        rate = std::max(rate, 1.0f);
        DamageList::shared()->addSpark(this);
        if (_sparkDamageUpFlg) {
            // At a rate of 1.5, 1000 becomes 1500. The result is held to DAMAGE_MAX. The physical
            // and magic parts are scaled only for the player side, whose logs and scores they feed
            // below.
            d = std::min(truncate(static_cast<double>(_damage) * rate), DAMAGE_MAX);
            if (isPlayerSide(dealer)) {
                log->incTurnSparkUpDamage(d - _damage);
                _phDamage = truncate(static_cast<double>(_phDamage) * rate);
                _maDamage = truncate(static_cast<double>(_maDamage) * rate);
            }
        }
        // The gauge gain and onSpark depend on the spark alone, so they also happen when
        // _sparkDamageUpFlg keeps the damage unchanged.
        const int gauge = dealer->getBuffList().getSparkDamageSkillGage() + dealer->getPassive().getSparkIncKorvBurstGage();
        if (gauge != 0) dealer->incSkillGage(gauge);
        dealer->onSpark();
    }
    // 2. The defeat is noted before HP changes.
    const int hpBefore = target->getHp();
    // Taken before HP changes. Together with downNow it separates a knock-out (alive, then down)
    // from overkill (down before and after).
    const bool wasAlive = hpBefore >= 1;
    // The subtraction is done in 64 bits, so no pair of int values can overflow it.
    if (wasAlive && static_cast<long long>(hpBefore) - d <= 0) target->setDefeatUnit(dealer);
    // 3. The number shows what lands.
    // The glyphs are built again only when the spark moved the amount.
    if (_label && d != _damage) {
        _label->updateStringV3(std::to_string(d));
        // standApart reads these sizes when later numbers look for room, so they must follow the
        // new digits.
        _numberWidth = _label->getWidth();
        _numberHeight = _label->getHeight();
    }
    // 4. The AI's and the units' damage logs.
    if (isCheckSpark() || _type == KIND_PASSIVE_EXTRA || _type == KIND_BUFF_EXTRA) {
        target->incAIDamageLog(-1, d);
        // The full amount goes to every element that matches, not a share: a dealer of elements 1
        // and 2 landing 500 logs 500 under each. The hit's own element counts even when the dealer
        // lacks it.
        for (int i = 1; i <= 6; ++i) {
            if ((dealer && dealer->isElement(i, true)) || i == _element) target->incAIDamageLog(i, d);
        }
        if (dealer) dealer->incActDamageLog(d);
        target->incDefDamageLog(d);
    }
    // 5. HP.
    target->decHp(_type, d);
    if (dealer) dealer->onGiveDamge(d);
    target->onReceiveDamge(d);
    // 6. Battle log and score of the player side.
    const bool playerSide = isPlayerSide(dealer);
    // Judged by the dealer's elements, while showNumber goes by the hit's element or its resist
    // rate. The size of a number and this flag can therefore disagree.
    const bool strong = dealer && dealer->isStrongElement(target->getElement());
    if (playerSide) {
        log->incSumDamage(d);
        log->incSumPhDamage(_phDamage);
        log->incSumMaDamage(_maDamage);
        score->incTotalPhDmg(battleOrder(), _phDamage);
        score->incTotalMaDmg(battleOrder(), _maDamage);
        // The score's total is the sum of the two parts, whereas the battle log's sum above takes
        // d. Adding as double keeps two large parts from overflowing an int.
        score->incTotalDmg(battleOrder(), truncate(static_cast<double>(_phDamage) + _maDamage));
        if (isElementKind(_type)) {
            if (strong) {
                log->incStrongElemDamage(d);
                score->incWeakAtkDmg(battleOrder(), d);
            } else if (dealer->isWeakElement(target->getElement())) {
                log->incWeakElemDamage(d);
            }
        }
    }
    // 7. The dealer's move of this action.
    if (dealer) dealer->setDamageMoveInc(d);
    // 8. Floors of HP.
    if (!_deathFlg && target->getHp() <= 0) target->setHp(1);
    // HP is read anew because the floor above may have set it to 1, in which case no revival is
    // tried.
    if (target->getHp() <= 0) {
        if (target->getReraiseExeFlg()) target->setHp(1);
        else target->calcReraise();
    }
    // 9. Knock-out and overkill.
    const bool downNow = target->getHp() <= 0;
    if (wasAlive && downNow && playerSide) {
        const int key = target->isMonsterUnit() ? target->getMstID() : target->getUnitID();
        const std::string& user = dealer->getUserUnitID();
        if (_type == KIND_SKILL) {
            const BattleUnitSkill* skill = dealer->getSelectSkill();
            const int skillID = skill ? skill->getSkillID() : 0;
            // A skill of this sort is noted twice: under 4 here, and under 3 or 2 on the next
            // line.
            if (skill && skill->isXqb()) log->setKoMonsterData(key, user, 4, skillID);
            log->setKoMonsterData(key, user, skill && skill->isExtra() ? 3 : 2, skillID);
            score->incQbKillCnt(battleOrder(), 1);
        } else if (_type == KIND_ATTACK) {
            log->setKoMonsterData(key, user, 1, 0);
        }
        if (BattleState::shared()->isPlayAreana() && strong) ArenaBattleLog::shared()->incWeakElemKillCnt(1);
    }
    const bool overkill = !wasAlive && downNow;
    if (overkill && playerSide) {
        log->incOverKillAttackCnt(1);
        if (BattleParty* party = dealer->getMyParty()) party->incTurnOverKill(1);
        score->incOverKillDmg(battleOrder(), d);
    }
    // 10. Party damage, the damage records, the dealer's hits.
    if (dealer) {
        if (BattleParty* party = dealer->getMyParty()) party->incTotalTurnDamge(_phDamage, _maDamage);
        DamageLogList::shared()->add(dealer, target, d);
        dealer->incHitDamage(d);
    }
    // Must be set before recordLanding, which copies it. The landing is recorded before the drops
    // are rolled.
    _landedDamage = d;
    DamageList::shared()->recordLanding(*this);
    // 11 and 12. Drops.
    if (dealer && !dealer->isScriptUnitFlg()) rollDrops(dealer, target, overkill);
    // 13. The dealer's sparks and action damage.
    if (dealer) {
        if (_sparkEnable) dealer->setSparkInc();
        dealer->incActionDamage(_phDamage, _maDamage);
    }
}

// Rolls both crystals up to n times each, then gives the item and the money (or the score crystal)
// one try per hit, however large n is.
void DamageData::rollDrops(BattleUnit* dealer, BattleUnit* target, bool overkill) {
    const int n = isDropItem() ? std::min(getDropCnt(), kDropTriesMax) : 0;
    BattleItemList* items = BattleItemList::shared();
    DefineMstList* define = DefineMstList::shared();
    BattleUnitBuff* buff = _buff.get();
    BattlePassiveParam* passive = _passiveParam.get();
    BattleParty* party = dealer->getMyParty();
    // The loop also stops once the turn's crystal limit is reached, and the remaining tries then
    // make no draw. How far the battle stream moves thus depends on what has already dropped.
    for (int i = 0; i < n && items->getBattleCrystalCnt() < define->getTurnDropBcCnt(); ++i) {
        const float chance = target->isDropBattleCrystal()
                                 ? dealer->getDropBattleCrystalPer(_type, target, _sparkEnable, buff, passive, overkill)
                                 : 0.0f;
        if (GameUtils::judgeBattlePercent(chance)) items->setBattleCrystal(kDropKind, target, party);
    }
    for (int i = 0; i < n && items->getHeartCrystalCnt() < define->getTurnDropHcCnt(); ++i) {
        const float chance = target->isDropHeartCrystal()
                                 ? dealer->getDropHeartCrystalPer(_type, target, _sparkEnable, buff, passive, overkill)
                                 : 0.0f;
        if (GameUtils::judgeBattlePercent(chance)) items->setHeartCrystal(kDropKind, target, party);
    }
    // Items and money come only from enemy-type targets. Leaving here skips the draws below as
    // well.
    if (target->getType() != kEnemyType || n <= 0) return;
    const int count = target->getDropItemCnt();
    const int i = GameUtils::getBattleRandom(0, count - 1);
    const float itemChance =
        isDropItem() ? dealer->getDropItemPer(_type, target, i, _sparkEnable, buff, passive, overkill) : 0.0f;
    if (GameUtils::judgeBattlePercent(itemChance)) {
        if (const BattleUnitDropItem* item = target->getDropItem(i)) {
            target->decItemDropRest(1, i);
            items->setItem(kDropKind, target, item);
            BattleRewardList::shared()->addItem(item->getCommonType(), text_numbers::readInt(item->getItemID()));
        }
    }
    const bool scoreMode = BattleState::shared()->getBattleMode() == kScoreMode;
    const float zodChance = scoreMode
                                ? dealer->getDropScoreCrystalPer(_type, target, _sparkEnable, buff, passive, overkill)
                                : dealer->getDropZodPer(_type, target, _sparkEnable, buff, passive, overkill);
    if (!GameUtils::judgeBattlePercent(zodChance)) return;
    const int v = target->getZodDropValue();
    // The reward and the target's remaining money take the whole amount once. The pieces below
    // only split it for display on the field, and score mode touches neither.
    if (!scoreMode) {
        BattleRewardList::shared()->incSendZod(v);
        target->decZodDropCnt(1);
        target->decZodDropRest(v);
    }
    for (int worth : getZodPieces(v)) {
        // getZodPieces yields no piece of 0, so the flag passed for a score crystal is true for
        // each piece.
        if (scoreMode) items->setScoreCrystal(kDropKind, target, worth != 0);
        else items->setZod(kDropKind, target, worth);
    }
}

// --- the queue

DamageData* DamageList::setDamage(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, int proc, float x,
                                  float y, DamageParam* param, int waitCount, int missType, int element, bool fixed) {
    const bool noDamage = param && param->getNoDamage();
    // An ordinary hit is worth at least 1, even with no param or a computed damage of 0.
    int amount = std::max(param ? param->getDamage() : 0, 1);
    float rate = param ? param->getStrongResistRate() : 0.0f;
    // A miss or a no-damage hit is the exception to that minimum. The rate of 1 keeps its number
    // at the normal size, where 0 would bring in the element comparison.
    if (missType != 0 || noDamage) {
        amount = 0;
        rate = 1.0f;
    }
    const int layer = _itemUseFlg ? kLayerItemUse : kLayerNumber;
    // The local reference keeps the new hit alive until the list holds it. Callers get a plain
    // pointer, valid only while the hit is still held.
    auto data = engine::adoptRef(new DamageData(actionUnit, damageUnit, layer, x, y, amount, proc, type,
                                                getCount() + kZOrderBase, element));
    if (param) {
        data->setPhDamage(truncate(param->getPhysicalDamage()));
        data->setMaDamage(truncate(param->getMagicDamage()));
        data->setDropCnt(param->getDropCnt());
    }
    data->setWaitCount(waitCount);
    data->setStrongResistRate(rate);
    data->setMissType(missType);
    data->setNoDamage(noDamage);
    // Looks for sparks before the new hit joins the list. There is no early exit, so every hit
    // that matches is marked along with the new one.
    if (!fixed && proc == DamageData::PROC_DAMAGE && data->isCheckSpark() && missType == 0) {
        for (DamageData* other : _damageList) {
            const int w = other->getWaitCount();
            // A partner must come from another unit, strike the same target, be spark-capable and
            // not miss. For a wait of 10, partners waiting 9, 10 or 11 match and 12 does not. Hits
            // whose wait has run out are left out by w > 0.
            if (other->getMissType() == 0 && other->getActionUnit() != actionUnit &&
                other->getDamageUnit() == damageUnit && other->isCheckSpark() && w >= waitCount - 1 &&
                w <= waitCount + 1 && w > 0) {
                data->setSparkEnable(true);
                other->setSparkEnable(true);
            }
        }
    }
    _damageList.pushBack(data.get());
    return data.get();
}

DamageData* DamageList::setDamage(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, int proc, float x,
                                  float y, DamageParam* param, int waitCount, int missType, int element) {
    return setDamage(type, actionUnit, damageUnit, proc, x, y, param, waitCount, missType, element, false);
}

DamageData* DamageList::setDamage(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, int proc, float x,
                                  float y, DamageParam* param, int waitCount, int missType) {
    // With no element given, the hit takes the receiver's own, or 0 when there is no receiver.
    const int element = damageUnit ? damageUnit->getElement() : 0;
    return setDamage(type, actionUnit, damageUnit, proc, x, y, param, waitCount, missType, element, false);
}

DamageData* DamageList::setDamageDec(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                                     DamageParam* param, int waitCount, int missType) {
    return setDamage(type, actionUnit, damageUnit, DamageData::PROC_DAMAGE, x, y, param, waitCount, missType);
}

DamageData* DamageList::setDamageDec(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                                     DamageParam* param, int waitCount, int missType, int element) {
    return setDamage(type, actionUnit, damageUnit, DamageData::PROC_DAMAGE, x, y, param, waitCount, missType, element);
}

DamageData* DamageList::setDamagePerDec(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                                        DamageParam* param, int waitCount, int missType, int element, bool fixed) {
    return setDamage(type, actionUnit, damageUnit, DamageData::PROC_DAMAGE, x, y, param, waitCount, missType, element,
                     fixed);
}

DamageData* DamageList::setRecover(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                                   DamageParam* param, int waitCount, int missType) {
    // Needed because setDamage raises amounts below 1 to 1, which would turn an empty heal into a
    // heal of 1.
    if (!param || param->getDamage() < 1) return nullptr;
    return setDamage(type, actionUnit, damageUnit, DamageData::PROC_RECOVER, x, y, param, waitCount, missType);
}

void DamageList::update() {
    ++_updates;
    // Copied: a landing hit may schedule others (a spark's heal) or end a unit.
    std::vector<engine::RefPtr<DamageData>> nestedHits;
    std::vector<DamageData*> nestedEnded;
    const bool outer = !_updating;
    std::vector<engine::RefPtr<DamageData>>& hits = outer ? _frameHits : nestedHits;
    std::vector<DamageData*>& ended = outer ? _frameEnded : nestedEnded;
    _updating = true;
    // The copy holds references, so a hit removed from the queue during the frame stays valid
    // until the frame is done.
    hits.assign(_damageList.begin(), _damageList.end());
    ended.clear();
    // All timers advance before any hit lands. A hit scheduled by a landing is not in the copy, so
    // its wait starts counting on the next update.
    for (const engine::RefPtr<DamageData>& hit : hits) hit->updateTimer();
    for (const engine::RefPtr<DamageData>& hit : hits) {
        hit->update();
        if (!hit->isEnable()) ended.push_back(hit.get());
    }
    // The label is taken first because stopping its actions frees the run that is kept next. When
    // the store is full, the label is simply dropped.
    for (DamageData* hit : ended) {
        int font = 0;
        engine::RefPtr<BitmapLabelEx> label = hit->takeLabel(font);
        if (label && _keptLabels.size() < kKeptLabelsMax) _keptLabels.emplace_back(font, std::move(label));
        keepNumberRun(hit->takeNumberRun());
        _damageList.eraseObject(hit);
    }
    ended.clear();
    // Runs after all the frame's landings, so the position draws for sparks follow their drop
    // draws in the battle stream.
    setSparkEffect();
    hits.clear();
    // Only the outermost call clears the flag. If a nested one did, a further nested update would
    // refill the buffers the outer loop is still walking.
    if (outer) _updating = false;
}

int DamageList::getCount(int type) const {
    return static_cast<int>(std::count_if(_damageList.begin(), _damageList.end(),
                                          [type](const DamageData* d) { return d->getType() == type; }));
}

DamageData* DamageList::getObject(int i) const {
    if (i < 0 || i >= getCount()) return nullptr;
    return _damageList.at(static_cast<size_t>(i));
}

bool DamageList::isActionUnit(BattleUnit* unit) const {
    return std::any_of(_damageList.begin(), _damageList.end(),
                       [unit](const DamageData* d) { return d->getActionUnit() == unit; });
}

bool DamageList::isDamageUnit(BattleUnit* unit) const {
    return std::any_of(_damageList.begin(), _damageList.end(),
                       [unit](const DamageData* d) { return d->getDamageUnit() == unit; });
}

bool DamageList::isUnsetDamage(BattleUnit* unit) const {
    return std::any_of(_damageList.begin(), _damageList.end(),
                       [unit](const DamageData* d) { return d->getActionUnit() == unit && d->getWaitCount() != 0; });
}

// Keeps one spark per target and frame. The first hit to land supplies the effect's type and
// dealer, and later ones on that target are ignored.
void DamageList::addSpark(DamageData* data) {
    if (!data) return;
    for (const DamageData* d : _sparkList) {
        if (d->getDamageUnit() == data->getDamageUnit()) return;
    }
    _sparkList.pushBack(data);
}

DamageList::DamageList() = default;
DamageList::~DamageList() = default;

engine::RefPtr<BitmapLabelEx> DamageList::numberLabel(int font, int layer, int z, float x, float y,
                                                      const std::string& text, float scale) {
    const engine::Vec2 anchor(0.5f, 0.5f);
    // A null result is kept as well, so a font that failed to load is not looked up again for each
    // number.
    auto known = std::find_if(_numberTextures.begin(), _numberTextures.end(),
                              [font](const auto& entry) { return entry.first == font; });
    if (known == _numberTextures.end())
        known = _numberTextures.emplace(_numberTextures.end(), font, BitmapLabelUtil::getFontTexture(font));
    const engine::Director* director = engine::Director::getInstance();
    // Walks from the newest label down, so erasing at i leaves the indices still to be visited
    // unchanged. A label of the right font but with outdated services is dropped, and the search
    // goes on.
    for (size_t i = _keptLabels.size(); i-- > 0;) {
        if (_keptLabels[i].first != font) continue;
        engine::RefPtr<BitmapLabelEx> label = std::move(_keptLabels[i].second);
        _keptLabels.erase(_keptLabels.begin() + static_cast<std::ptrdiff_t>(i));
        // A label kept from before the engine's services were replaced would
        // run its actions where no frame steps them.
        if (label->getActionManager() != director->getActionManager() ||
            label->getScheduler() != director->getScheduler() ||
            label->getEventDispatcher() != director->getEventDispatcher())
            continue;
        // The texture as this battle looked it up, as a new label takes it.
        label->setFontTexture(known->second.get());
        label->reuseV3(layer, z, x, y, text, scale, anchor);
        return label;
    }
    return BitmapLabelUtil::createBitmapLabelExV3(font, layer, z, x, y, text, anchor, scale, known->second.get());
}

// Smaller y is higher on screen. With half heights of 20 each, a number meeting one at y 100 moves
// to 60, where the two just touch. The strict comparisons do not count touching as overlap, so the
// next pass can settle.
float DamageList::standApart(const DamageData* hit, float x, float y, float halfWidth, float halfHeight) {
    // Each lift can only meet numbers above it: at most one pass per number.
    for (size_t pass = 0; pass <= _damageList.size(); ++pass) {
        bool moved = false;
        for (const DamageData* other : _damageList) {
            // Hits still waiting and misses have no label and take up no room. The label's current
            // scale is used, so a shown number needs less space as it shrinks.
            const BitmapLabelEx* label = other->getLabel();
            if (other == hit || !label) continue;
            const float w = other->getNumberWidth() * label->getScaleX() / 2;
            const float h = other->getNumberHeight() * label->getScaleY() / 2;
            if (std::fabs(x - other->getPosX()) < halfWidth + w && std::fabs(y - other->getPosY()) < halfHeight + h) {
                y = other->getPosY() - h - halfHeight;
                moved = true;
            }
        }
        if (!moved) break;
    }
    return y;
}

// The scales must be equal, not merely close, since the action shrinks to a fixed size. The search
// starts with the run kept last.
DamageNumberRun DamageList::takeNumberRun(float scale) {
    for (size_t i = _keptRuns.size(); i-- > 0;) {
        DamageNumberRun& run = _keptRuns[i];
        // Held by nothing but this list: no label still runs it, and it is
        // no longer waiting for the frame's pool.
        if (run.scale != scale || run.action->getReferenceCount() != 1) continue;
        DamageNumberRun out = std::move(run);
        _keptRuns.erase(_keptRuns.begin() + static_cast<std::ptrdiff_t>(i));
        return out;
    }
    return DamageNumberRun();
}

// An empty run, from a hit that showed no number, is ignored. When the store is full the run is
// released.
void DamageList::keepNumberRun(DamageNumberRun run) {
    if (!run.action || _keptRuns.size() >= kKeptLabelsMax) return;
    *run.owner = nullptr;
    _keptRuns.push_back(std::move(run));
}

void DamageList::removeAllObjects() {
    _damageList.clear();
    _sparkList.clear();
    // The kept numbers and runs serve the next battle too, but the battle's
    // textures go with it: a kept label lets its glyphs and texture go, and
    // the next battle gives it its own.
    for (auto& kept : _keptLabels) {
        kept.second->removeSpritesV3();
        kept.second->setFontTexture(nullptr);
    }
    // Makes the next battle look its font textures up again, including fonts that gave null in
    // this one.
    _numberTextures.clear();
    ++_removals;
}

void DamageList::releaseKeptNumbers() {
    _keptLabels.clear();
    _keptRuns.clear();
}

void DamageList::removeObjectsExcludeProcInc() {
    // Going backwards keeps the remaining indices valid after an erase. Pending heals stay queued,
    // whoever they are for.
    for (size_t i = _damageList.size(); i-- > 0;) {
        if (_damageList.at(i)->getProc() != DamageData::PROC_RECOVER) _damageList.erase(i);
    }
    ++_removals;
}

void DamageList::removeUnit(BattleUnit* unit) {
    if (!unit) return;
    auto names = [unit](const DamageData* d) { return d->getActionUnit() == unit || d->getDamageUnit() == unit; };
    // The spark list is searched too, because it holds hits until the end of the frame, when
    // setSparkEffect reads their units.
    for (engine::RefVector<DamageData>* list : {&_damageList, &_sparkList}) {
        for (size_t i = list->size(); i-- > 0;) {
            DamageData* d = list->at(i);
            if (!names(d)) continue;
            // A frame's copy may still step it: it must name the unit no more.
            d->forgetUnits();
            d->endDamage();
            // Must come last: the list may hold the final reference, and d is then destroyed here.
            list->erase(i);
        }
    }
}

void DamageList::setSparkEffect() {
    if (_sparkList.empty()) return;
    // Finished effects are dropped before any are counted, so they do not use up the display
    // limit.
    for (size_t i = _sparkEffectList.size(); i-- > 0;) {
        if (!_sparkEffectList.at(i)->getIsEnable()) _sparkEffectList.erase(i);
    }
    const int shown = UserConfigInfo::shared()->getDrawSparkDisp();
    // A copy, so the loop does not depend on the member list staying unchanged during the calls it
    // makes.
    const engine::RefVector<DamageData> sparks = _sparkList;
    for (DamageData* hit : sparks) {
        BattleUnit* dealer = hit->getActionUnit();
        BattleUnit* target = hit->getDamageUnit();
        if (!target) continue;
        if (target->getType() == kEnemyType && dealer) {
            if (BattleParty* party = dealer->getMyParty()) party->sparkLog();
        }
        const engine::Rect r = target->getEffectDispRect();
        // Both draws are made for every spark with a target, before the display setting is looked
        // at. The player's setting therefore cannot shift the battle stream.
        float x = r.origin.x + static_cast<float>(GameUtils::getBattleRandom(0, static_cast<int>(r.size.width)));
        float y = r.origin.y + static_cast<float>(GameUtils::getBattleRandom(0, static_cast<int>(r.size.height)));
        // x is held between 60 and 540, while y has only a lower bound of 12.
        x = std::clamp(x, kSparkXMin, kSparkXMax);
        y = std::max(y, kSparkYMin);
        // A setting of 3 allows a new effect while fewer than 35 are active. The 64-bit product
        // keeps an extreme setting from overflowing.
        const bool room = shown > kSparkShowAll || getSparkEffectCount() < 5 + 10 * static_cast<long long>(shown);
        if (room && !target->isDead()) {
            BattleSparkEffect* effect = BattleSparkEffect::create(kLayerNumber, x, y, kEffectZ, hit->getsparkType());
            BattleEffectList::shared()->addObject(effect);
            _sparkEffectList.pushBack(effect);
        }
    }
    _sparkList.clear();
}

// Does nothing unless a recorder is set. Each entry keeps plain unit pointers, so whoever reads
// them must do so while those units exist.
void DamageList::recordLanding(const DamageData& data) {
    if (!_recorder) return;
    _recorder->push_back(Landing{data.getActionUnit(), data.getDamageUnit(), data.getLandedDamage(),
                                 data.getMissType(), data.getSparkEnable(), data.getCriticalFlg(), data.getProc(),
                                 data.getType()});
}
