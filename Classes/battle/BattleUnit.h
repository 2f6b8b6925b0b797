#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BaUnitResMissTypeList.h"
#include "battle/BattleActionStatus.h"
#include "battle/BattleCommandSkill.h"
#include "battle/BattleNumber.h"
#include "battle/BattleObject.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnitActionFlow.h"
#include "battle/BattleUnitAIState.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/BattleUnitConstants.h"
#include "battle/BattleUnitDropItem.h"
#include "battle/BattleUnitDropState.h"
#include "battle/BattleUnitPassive.h"
#include "battle/BattleUnitPlace.h"
#include "battle/BattleUnitRecords.h"
#include "battle/BattleUnitReservations.h"
#include "battle/BattleUnitSkill.h"
#include "battle/BattleUnitSkillSlots.h"
#include "battle/BattleUnitStates.h"
#include "battle/DamageParam.h"
#include "battle/FigureStandIn.h"
#include "common/TotalsStamp.h"
#include "master/AIMst.h"
#include "master/PassiveSkillMst.h"

class BattleAnime;
class BattleManager;
class BattleParty;
class BattlePartyList;
class ItemMst;
class MonsterMst;
class UnitMst;
class UserUnitInfoBase;
class XQBMst;

// One combatant on the battle field; the kinds (player unit, enemy, pet, auto
// unit) derive from it and supply the kind operations. Its state machine
// carries it through an action: wait for a command (1), move-wait (2), move
// (3), act (4), move back (5), end-wait (6), reset (7); death is erase (8)
// then dead (9); an escape is 10; 11 to 14 are the unique trance, the combo
// states and the win pose. Positions are UI coordinates (y downwards).
// Its numbers (totals, HP, gauges) are recomputed on every call from the base
// stats and the corrections of the action status, buffs, passives and arena
// rules; the formulas of a hit live in BattleUnitFormula.cpp.
// Attacks and skill commands become pending hits (DamageList), each computed
// twice: the reserve pass when the action is chosen fixes every hit's
// outcome, the real pass replays it (BattleUnitAttack.cpp). The unit's
// status and skills come from the unit tables (BattleUnitSetup.cpp), its
// commands from the AI (BattleUnitAI.cpp) or the player's touches.
// Its self-contained groups of plain state (the records and logs it keeps,
// the AI's choices, drops, trance and break, skills and gauges, the flow's
// numbers, its place and moves and the others) are bases of their own, each
// in its header.
class BattleUnit : public BattleObject, public BattleUnitLogs, public BattleUnitAIState,
                   public BattleUnitDropState, public BattleUnitTranceBreak, public BattleUnitDefAction,
                   public BattleUnitHitTally, public BattleUnitRevival, public BattleUnitEventPlay,
                   public BattleUnitRoles, public BattleUnitSkillSlots, public BattleUnitActionFlow,
                   public BattleUnitPlace, public BattleUnitConstants {
public:
    // --- records the unit keeps (BattleUnitRecords.h)
    using DamageLog = BattleUnitDamageLog;
    using CrystalLog = BattleUnitCrystalLog;
    using SparkLog = BattleUnitSparkLog;
    using AIDamageLog = BattleUnitAIDamageLog;
    using AIExecute = BattleUnitAIExecute;
    using BattleEventData = BattleUnitEventData;
    using AnimeReserveData = BattleUnitAnimeReserveData;
    using AIFlgChange = BattleUnitAIFlgChange;

    ~BattleUnit() override;

    // --- BattleObject
    void stopAction() override {}
    void reStartAction() override {}
    float getSortY() override;
    void setZorder(int z) override;
    // The drawing order the unit last gave its figure.
    int getZorder() const;
    void setPosition(float x, float y) override;
    using engine::Node::setPosition;

    // --- battle and turn (the unit's turn life)
    virtual void initBattle();
    virtual void nextBattleReady();
    virtual void exitBattle(bool keepPassiveLimits);
    virtual void initTurn();
    virtual void exitTurn();
    // The turn-end numbers: poison, the element states 16 to 19 (each shown
    // one 4 frames after the last), then the buffs' slip damage.
    virtual void exitDamageTurn();
    // One element state's turn-end number; true when one was shown.
    bool exitTurnEvaluatDamage(int state, int delay);
    virtual void decStateTurn();
    virtual void changeTurn();
    virtual void forcedEndAction() { _unitState = STATE_RESET; }
    virtual void turnSkillUsedListClear();
    // Subtracts damage of a kind (1, 2, 11 and 12 also leave the reserved
    // damage): HP stops at 0 (1 for an insensitive enemy, and for a player
    // unit in a tutorial mission), the unit shakes and hops.
    virtual void decHp(int kind, int amount);
    virtual void restartMission();
    virtual void initParam();
    // The targets struck in this action lose their broken barriers.
    virtual void exitAttack();
    virtual void exitAction();
    // Every frame: the icon of one displayed state at a time, each shown for
    // 90 frames in turn (BattleUnitIcons.cpp).
    virtual void updateStateIcon();
    // Displays of the kinds (HP bar, gauges).
    virtual void updateHp() {}
    virtual void updateSkillGage() {}
    virtual void decSkillGageEffect() {}
    // The passive hooks: each checks its accumulation buff and gauge gain
    // against the unit's logs, and does nothing at 0 HP.
    virtual void onGiveDamge(int amount);
    virtual void onReceiveDamge(int amount);
    virtual void onGetBattleCrystal();
    virtual void onGetHeartCrystal();
    // Also at 0 HP: the spark recovery, placed with a drawn offset of -8..8.
    virtual void onSpark();
    virtual void reAction();
    virtual void recoverParalysis() { changeState(STATE_WAIT); }
    virtual void onGuard();
    virtual void onDead() {}
    // Share rates of the kind (master data) when no skill decides.
    virtual int getPhysicalAtkRate() const { return 100; }
    virtual int getMagicAtkRate() const { return 0; }
    virtual int getSex() const { return 0; }
    // Guests and summoners carry an SQB skill without the unit table's say.
    virtual bool isGuestUnit() const { return false; }
    // A pet's own critical chance and damage percent.
    virtual float getPetAtkParamCritical() const { return 0; }
    virtual float getPetAtkParamDamagePer() const { return 0; }
    // The damage-gauge passive: the unit hit gets buff 113 from this one.
    void checkPassiveDamGageBuff(BattleUnit* target);
    // The event passives' buffs, each laid on the unit itself.
    void checkPassiveDefDamageBuff();
    void checkPassiveAtkDamageBuff();
    void checkPassiveBCBuff();
    void checkPassiveHCBuff();
    void checkPassiveSparkBuff();
    void checkPassiveGuardBuff();
    void checkPassiveCriticalBuff();
    // The HP-threshold passives: each keeps its buff while its condition
    // holds and takes it back when it no longer does.
    void checkPassiveHpCondBuff();
    // The passive condition marks (display entries of the stat kinds 1 to
    // 6) brought in line with the passive's flags, then the HP-threshold
    // buffs: at turn start, after an action and on every HP change.
    void setPassiveStateIcon();
    // A display entry of kind id from unit: no turn limit, parameter "0";
    // shown (true) plays no effect.
    void dispBuffSet(BattleUnit* unit, int id, bool shown = false);
    virtual void initActionAttack() {}
    // The commands of the selected skill (the QB skill without one), with
    // their targets.
    virtual void readySkill();
    // The entry walk to the battle position belongs to the kinds: theirs
    // clear the flag as the walk starts and set it again at its end; enemies
    // wait for it before their command input and their party's readiness.
    virtual void initMoveBattlePosition(bool) {}
    virtual void initMoveSpBattlePosition(bool) {}
    virtual void endMoveBattlePosition() {}
    virtual bool isMoveBattlePosition() const { return _moveBattlePosition; }
    virtual void initDeadChild() {}
    virtual bool isDefaultPosition();
    virtual void setAnimeFadeIn(float t);
    virtual int getLineNum() const { return _lineNum; }
    virtual void startAction(int type);

    // --- kind operations
    virtual BattleParty* getMyParty() { return _parentParty; }
    virtual BattlePartyList* getMyPartyList() = 0;
    virtual BattlePartyList* getOtherPartyList() = 0;
    virtual BattleParty* getOtherParty();
    virtual int getElement() const = 0;
    virtual int getType() const = 0;
    virtual int getEnemyType() const { return 0; }
    virtual bool isMyTurn() = 0;
    virtual std::string getUnitName() const { return std::string(); }
    // Whether the unit's skills play a cut-in scene.
    virtual bool isSkillCutin() const { return false; }
    // Where the kind's picture stands in its cut-in; none for a kind without one.
    virtual engine::Vec2 getBaseImgPos() const { return engine::Vec2(); }
    virtual engine::Vec2 getSkillCutinImgPos() const { return engine::Vec2(); }
    virtual float getCutInImgScale() const { return 1.0f; }
    // The voice files of the kind's attacks, skills and hits; "" for no voice.
    virtual std::string getAtkStartVoiceFile() const { return std::string(); }
    virtual std::string getAtkVoiceFile() const { return std::string(); }
    virtual std::string getQbCutinVoiceFile() const { return std::string(); }
    virtual std::string getQbVoiceFile() const { return std::string(); }
    virtual std::string getDamageVoiceFile() const { return std::string(); }
    // Overrides answer the base HP too: the cached maximum is keyed on it.
    virtual int getMaxHp() const { return _baseHp; }
    virtual int getAtk() const { return _baseAtk; }
    virtual int getDef() const { return _baseDef; }
    virtual int getMDef() const { return _baseMDef; }
    virtual int getActionMoveType() const = 0;
    virtual int getBackMoveType() const { return 1; }
    virtual int getMoveSpeed() const = 0;
    virtual int getEffectProcessID() const = 0;
    virtual engine::Vec2 getMoveOffset() const { return engine::Vec2(); }
    // Where the mini HP bar and the buff icons stand off the touch rectangle.
    virtual engine::Vec2 getHpDispOffset() const { return engine::Vec2(); }
    virtual engine::Vec2 getBuffIconDispOffset() const { return engine::Vec2(); }
    virtual engine::Vec2 getTargetedMovePosition();
    virtual engine::Vec2 getTargetCursorDispOffset() const { return engine::Vec2(); }
    // The kind's command input while waiting (state 1).
    virtual void checkCmdInput() = 0;
    virtual void initTurnChild() {}
    virtual void updateChild() {}
    virtual void exitTurnChild() {}

    // --- frame
    // One frame of the unit: its state's frame action on its side's turn, due
    // hits, the move, the erase, shake, hop and the death check.
    bool update();
    // Tests only: off, every unit takes every step of its frame.
    static void setIdleShortcuts(bool on);
    void changeState(int state);
    int getUnitState() const { return _unitState; }
    // Sets the state without entry actions (the kinds' initialisation).
    void setUnitState(int state) { _unitState = state; }

    // Command input of units the player does not steer.
    void autoCmdInput();
    void autoCmdInputAutoParty();
    // A confused unit acts on its own one time in two.
    void confusionActionJudge();
    // The command of a confused or charmed unit: charmed, it attacks its own
    // side when its party lets it; confused, it attacks its own side (61 %),
    // the other side (20 %) or guards (19 %).
    void confusioCmdInput();
    // --- AI (BattleUnitAI.cpp): the entries of the unit's AI id choose the
    // action; with none chosen, a normal attack on a random target.
    virtual bool setAiTargetList();
    virtual std::string getAiId() const { return std::string(); }
    // The background entries, at most every AI_REGULARLY_WAIT frames once re-armed.
    void updateAiRegularly();
    // Hands the active event id to the battle's event queue for the script;
    // unconditional events are queued for a fallen unit too.
    void queueAiEvent(bool unconditional);
    bool checkAiActionTerm(int targetKind, const std::string& targetParam, const std::string& word,
                           const std::string& param, const AIMst* entry, bool regular);
    BattleUnit* searchAiTarget(int kind, const std::string& searchTerm, const std::string& actionWord,
                               bool collectAll = false, std::vector<BattleUnit*>* out = nullptr);
    void setAiFlgOpe(const AIMst* entry, bool immediate);
    void actionHpQbOperation(const std::vector<BattleUnit*>& targets, const std::string& word,
                             const std::vector<std::string>& params);
    void actionBadOperation(const std::vector<BattleUnit*>& targets, const std::string& operation);
    static void upTargetedPer(BattleUnit* unit, const std::vector<BattleUnit*>& list, int percent);
    static void downTargetedPer(BattleUnit* unit, const std::vector<BattleUnit*>& list, int percent);
    void initAiSetting();
    void initAiRegularly();
    void aiMstCheckListClearInit();
    void actionWaitInit();

    // --- attacks and skills (BattleUnitAttack.cpp)
    // The base damage of an attack (a new parameter of the frame): physical
    // then magic share, each capped by the attacker's share rate of 99999.
    // The real pass first inflicts the attacker's reserved bad states.
    DamageParam* calcAttack(BattleUnit* attacker, BattleUnit* target, int element, bool reserve);
    DamageParam* calcAttack(BattleUnit* attacker, BattleUnit* target, bool reserve);
    // A normal attack on a target through the unit's damage frames: the
    // reserve pass records the outcomes and the reserved damage, the real
    // pass replays them into pending hits (criticals drawn there only).
    static void procAttack(BattleUnit* attacker, BattleUnit* target, bool reserve);
    // Both reserve passes draw a new seed for the action and re-seed with it.
    void calcAttackReserveDamage();
    void calcSkillReserveDamage();
    // The hits of one attack on one target (calcType 1 damage, 2 recovery).
    void setDamage(int kind, BattleUnit* attacker, BattleUnit* target, const std::string& damageFrames,
                   DamageParam* param, int calcType, bool critical, int element, bool reserve, bool sparkUp,
                   bool guardApplies, bool fixed, bool forceHit);
    // A damage split over the frame entries "frame:P@M[:pos[:type[:drops]]]"
    // joined by ","; frames relative to frameOffset.
    engine::RefVector<DamageDivData> getDamageList(float physical, float magic, const std::string& damageFrames,
                                                   int frameOffset);
    // The same hits as plain values over a list the caller keeps.
    void getDamageParts(float physical, float magic, const std::string& damageFrames, int frameOffset,
                        std::vector<DamageHitParts>& out);
    // The extra hits of buffs (kind 65) and passives (process 25); frame unchanged.
    int damageHitInc(BattleUnit* attacker, BattleUnit* target, int damage, int frame, float x, float y, int element,
                     float strongResistRate, int dropCount);
    void actCalcBadStateAndDebuff(BattleUnit* attacker, BattleUnit* target);
    void calcActDebuffAdd(BattleUnit* attacker, BattleUnit* target);
    void addReserveBadAndDebuff(BattleUnit* target);
    void reserveBadAndDebuffClear() { _reserveBadAndDebuffList.clear(); }
    void reserveBadAndDebuffClear(BattleUnit* target);
    bool isReserveBadAndDebuff(BattleUnit* target) const;
    BaUnitResMissTypeList& getResMissTypeList() { return _resMissTypeList; }
    void readySkillPassiveAddCommand(BattleUnitSkill* skill, engine::RefVector<BattleCommandSkill>& list,
                                     BattleUnit* single);
    // The process parameter split at "@", three "0" appended.
    static std::vector<std::string> getCommandParams(const std::string& processParam);
    // The same into a list the caller keeps: its strings are written over.
    static void getCommandParams(const std::string& processParam, std::vector<std::string>& out);
    // Advances and fires the skill commands (every frame of the action;
    // once with reserve from the reserve pass).
    void procSkill(bool reserve);
    void setRandomTargetWait(int index, int frames);
    void decRandomTargetWait(int index);
    // 0 outside the list.
    int getRandomTargetWait(int index) const;
    bool isRandomTargetWait() const;
    void initXqbAttack();
    BattleParty* getSkillTargetParty(int targetType);
    const engine::RefVector<BattleCommandSkill>& getCommandSkillList() const { return _commandSkillList; }
    BattleCommandSkill* getCurrentCommandSkill() const { return _currentCommandSkill.get(); }
    // One effect command on one target (BattleUnitCommand.cpp); a process
    // id outside 1 to 65 does nothing.
    void procCommand(int kind, int processID, const std::string& processParam, BattleUnit* attacker,
                     BattleUnit* target, bool reserve, int targetIndex, const std::string& damageFrames);
    // A battle item's command on each of its targets; the unit has used an item.
    void procItem(BattleCommandSkill* command, BattleUnit* user);
    void procItem(BattleCommandSkill* command, BattleUnit* user, bool) { procItem(command, user); }
    // A battle script's command (kinds 3 "SKILL", 4 "ITEM", 5 "BREAK").
    void procCommandScript(int kind, int processID, const std::string& processParam, BattleUnit* attacker,
                           BattleUnit* target);
    // "HITDOWN", "PARRY" and "AVOIDANCE" joined by "&" set the status's flags.
    static void procCommandMissDisabled(BattleActionStatus* status, const std::string& words);
    // A fixed amount (at most 99999) split by the attacker's share rates.
    DamageParam* procCommandCreateRateDamageParam(int amount, BattleUnit* attacker, BattleUnit* target,
                                                  BattleActionStatus* status, bool elementInvalid, bool rawDamage);
    // Cures the "&" ids (20 every bad state) on the target.
    void procCommandStateRecover(const std::string& ids, BattleUnit* target);
    // "id#turns#extra#..." as id, turns ("-255" without) and the extras
    // joined by ":"; nothing for an id of 0.
    static std::vector<std::string> procCommandStateParamConstruction(const std::string& entry);
    static void procCommandAddCsv(std::string& text, const std::string& value);
    // The text itself, or the default single hit when it is empty.
    static std::string procCommandSetItemDamFrame(const std::string& frames);
    static std::string procCommandSetScripTDamFrame(const std::string& frames);
    static bool procCommandParamsCheck(const std::vector<std::string>&, int) { return true; }
    // Paralysis and summons-tie stop a unit.
    static bool isBadStateIDIncapacitated(int id) { return id == 7 || id == 14; }
    // The player kind's frame after its bad states changed.
    virtual void updateUnitFrame() {}
    // Every buff of the kind that may be cleared.
    void clearBuff(int kind) { _buffList.clearBuff(kind); }
    // The battle effect of an attack or command, unless the options switch
    // off the effects of the unit's side; each play is counted.
    void playBattleEffect(BattleUnit* attacker, BattleUnit* target, const std::string& effectFrames, int hitFrame,
                          int wait);
    int getBattleEffectPlays() const { return _battleEffectPlays; }
    // The same on a layer offset from the unit's own (the offset kept per
    // play).
    void playBattleEffect(BattleUnit* attacker, BattleUnit* target, const std::string& effectFrames, int hitFrame,
                          int wait, int layerOffset);
    const std::vector<int>& getBattleEffectLayerOffsets() const { return _battleEffectLayerOffsets; }
    // The options' party or enemy battle effects switch for this unit's side.
    bool isBattleEffectShown() const;
    // An XQB skill is being executed.
    bool isXqbSkillFlg() const { return _xqbSkillFlg; }
    void setXqbSkillFlg(bool v) { _xqbSkillFlg = v; }
    // Previews play the queued skill commands' effects themselves, without
    // their processes, on the given layer offset; only in the XQB skill phase.
    void procSkillEffect(int layerOffset);
    void addCommandSkill(BattleCommandSkill* command);
    // The hit-mark effect groups played (invalid hit, guard, revive), in order.
    const std::vector<int>& getEffectGroupRequests() const { return _effectGroupRequests; }
    // The hit that no damage reaches on this unit; healing it does nothing.
    bool isDamageInvalid() const { return false; }
    bool isRecoverInvalid() const { return false; }

    // --- set-up (BattleUnitSetup.cpp)
    // Unit id, level, skills, unique skills, base stats and equipment of a
    // unit record; HP full.
    virtual void initializeBaseStatus(UserUnitInfoBase* info);
    // Fills the skill from the skill and level tables; null (skill untouched)
    // for a missing record, the skill itself untouched for id 0.
    BattleUnitSkill* setSkillParam(BattleUnitSkill* skill, int skillId, int level, int category);
    void setUnitSkill(int id, int level);
    void setUnitExtraSkill(int id, int level);
    void setUnitUniqueSkill(const AltSkillMst* mst);
    void setUnitSkill(const MonsterMst* mst);
    void setXqbSkill(int id, int level, bool unique);
    void setItemSkill(BattleUnitSkill* skill, int id, int level);
    void setUniqueSkillList(const std::vector<int>& ids);
    void addUniqueSkillList(AltSkillMst* mst);
    const engine::RefVector<AltSkillMst>& getUniqueSkillList() const { return _uniqueSkillList; }
    // The unique skill at the index of the list; none outside it.
    AltSkillMst* getUniqueSkill(int index) const;
    void removeSkillList();
    void clearSkill();
    // 1 attack, 2 heal, 3 support; 0 without a skill or its record.
    int getSkillType(const BattleUnitSkill* skill) const;
    bool isHaveAttackSkill() const;
    bool isHaveHealSkill() const;
    bool isHaveSupportSkill() const;
    bool isBeforeTurnUseSkill(int type) const;
    int getSkillMoveType() const;
    BattleUnitSkill* getUniqueSkill() const { return _uniqueSkill.get(); }
    BattleUnitSkill* getXqbSkill() const { return _xqbSkill.get(); }
    // Battle start: the passives of the party, equipment, extras and arms.
    virtual void setPassiveList();
    void setPassiveParamEquip();
    void setPassiveParamaArms();
    void addNotBattlePassiveListExs();
    // A summoner's arms skills; none for other units.
    virtual std::vector<int> getArmsSkillIDList() const { return {}; }
    // Transformation into another unit for some turns, and back.
    void tranceParamsSet(const UnitMst* target, bool on);
    void initializeTrance(int unitId, float turns, bool on);
    void initializeTranceClear();
    void changeGuestUnit(int deckId, const std::string& guestId);
    int getChangeGuestDeck() const { return _changeGuestDeck; }
    const std::string& getChangeGuestID() const { return _changeGuestID; }
    // A changed guest's own id: its deck position, "_" and its unit id.
    const std::string& getGuestID() const { return _guestID; }
    // Base stats (base plus added) and their origins 3 to 6; HP full.
    void setOriginBaseStatus(int hp, int addHp, int atk, int addAtk, int def, int addDef, int mdef, int addMDef);
    // The kinds build the figure of the unit id; the base has none.
    virtual void initAnime() {}
    virtual void removeTranceLoopEffect() {}
    // Origins: 1 unit id, 2 level, 3..6 base HP, attack, defence, magic
    // defence, 7 and 8 the QB skill id and level; 0 outside 0..8.
    int getOriginParam(int i) const { return i >= 0 && i < ORIGIN_COUNT ? _originParams[i] : 0; }
    int getOriginSqbSkillID() const { return _originSqbSkillID; }
    int getOriginSqbSkillLv() const { return _originSqbSkillLv; }
    const UnitMst* getUnitMst() const { return _unitMst; }
    const std::vector<int>& getUniqueSkillIds() const { return _uniqueSkillIds; }
    const std::vector<int>& getEquipItemIDs() const { return _equipItemIDs; }
    const std::string& getDebuffResistText() const { return _debuffResist; }

    // --- what the landing hits change on their dealer and receiver, and the
    // reraise (BattleUnitStates.h)
    // Judged once: the buffs first, the passives only when the buffs grant
    // nothing; true when a reraise was armed.
    bool calcReraise();
    // Disarms the reraise and records it as judged.
    void turnReraiseInvalid();
    bool isScriptUnitFlg() const { return _scriptUnitFlg; }
    void setScriptUnitFlg(bool v) { _scriptUnitFlg = v; }
    // --- drop chances and turn recoveries (BattleUnitDrops.cpp): this unit
    // causes the drop, target resists and limits it; doubleBase doubles the
    // base chance only
    // Whether this side may make anything drop at all (the manager says).
    bool isDropItem();
    float getDropBattleCrystalPer(int kind, BattleUnit* target, bool flag, BattleUnitBuff* buff,
                                  BattlePassiveParam* param, bool doubleBase);
    float getDropHeartCrystalPer(int kind, BattleUnit* target, bool flag, BattleUnitBuff* buff,
                                 BattlePassiveParam* param, bool doubleBase);
    float getDropZodPer(int kind, BattleUnit* target, bool flag, BattleUnitBuff* buff, BattlePassiveParam* param,
                        bool doubleBase);
    float getDropScoreCrystalPer(int kind, BattleUnit* target, bool flag, BattleUnitBuff* buff,
                                 BattlePassiveParam* param, bool doubleBase);
    // 0 for an index outside the target's drop list.
    float getDropItemPer(int kind, BattleUnit* target, int index, bool flag, BattleUnitBuff* buff,
                         BattlePassiveParam* param, bool doubleBase);
    // HP one heart crystal heals; at least 1.
    int getHeartCrystalRecover();
    // The buffs' and passives' turn heal, and an alliance unit's 5 %.
    void turnRecoverHp(int delay);
    void turnRecoverHpAlliance(int delay);
    virtual bool isTurnRecoverHpOnStart() const { return false; }
    virtual bool isTurnRecoverSkillGageOnStart() const { return false; }
    // A player unit's or pet's damage as a candidate for the battle's largest.
    void upScoreMaxDmg();
    // A pet's own drop bonuses.
    virtual float getPetBcDropUp() const { return 0; }
    virtual float getPetHcDropUp() const { return 0; }
    virtual float getPetMaterialDropUp() const { return 0; }
    virtual bool isDropBattleCrystal() const { return false; }
    virtual bool isDropHeartCrystal() const { return false; }

    // --- state queries
    bool isAction() const;
    bool isUseTurn() const { return _unitState != STATE_WAIT; }
    bool isNonAction() const {
        return _unitState == STATE_WAIT || _unitState == STATE_END_WAIT || _unitState == STATE_RESET;
    }
    bool isEscapeAction() const { return _unitState == STATE_ESCAPE; }
    bool isBattleStart() const { return _unitState >= 0; }
    bool isDead() const { return _unitState == STATE_DEAD || _behaviorFlg; }
    bool isTargetSelect() const;
    bool isActionEnable() const;
    bool isEndAction() const { return !isActionEnable() || _unitState == STATE_RESET; }
    bool isWaitAction() const { return isActionEnable() && _unitState == STATE_WAIT; }
    bool isStartAction() const { return !isDead() && isActionEnable() && _unitState != STATE_WAIT; }
    bool isHpActive() const { return _hp > 0; }
    // HP as stored, without the reading's clamp to the maximum.
    int getStoredHp() const { return _hp; }
    bool isInsensitiveEnemy() const { return _insensitiveFlg && getType() == TYPE_ENEMY; }
    bool isSkillActionType() const { return _actionType == ACTION_SKILL || _actionType == ACTION_UNIQUE_SKILL; }
    bool isStandActionType() const { return _actionType == ACTION_STAND || _actionType == ACTION_UNIQUE_TRANCE; }
    bool isXQBActionType() const { return _actionType == ACTION_UNIQUE_XQB || _actionType == ACTION_XQB; }
    bool isPlayerUnit() const { return getType() == TYPE_PLAYER; }
    bool isPetUnit() const { return getType() == TYPE_PET; }
    bool isMonsterUnit() const { return getType() == TYPE_ENEMY && getEnemyType() == 1; }
    bool isErase() const { return _eraseFlg; }
    // Nobody of the other side aims at it and no pending hit names it.
    bool isTargeted();
    bool isMissionLastEnemy();
    bool isConfusionEnable() const { return _badStateList.isConfusionEnable(); }
    bool isFascinationEnable() const { return _badStateList.isFascinationEnable(); }
    bool isSummonstie() const { return _badStateList.isSummonstie(); }
    bool isConfusionMyUnitTarget() const;

    // --- figure, positions and moves
    BattleAnime* getAnime() const { return _anime.get(); }
    // A figure without its file gets a drawn stand-in beside it.
    void setAnime(BattleAnime* anime);
    // The stand-in drawn for a figure without its file; null for a figure with one.
    engine::Node* getFigureStandIn() const { return _standIn.getNode(); }
    // The figure to another layer, its stand-in along with it.
    void changeFigureLayer(int layer);
    BattleAnime* getSubAnime() const { return _subAnime.get(); }
    void setSubAnime(BattleAnime* anime);
    int getActiveAnimeID() const { return _activeAnimeID; }
    void changeAnime(int id);
    void changeAnimeForce(int id);
    static int getSkillAnimeID(int n);
    void movePosition(float dx, float dy);
    void setDefaultPosition();
    void setDestPositon(float dx, float dy);
    void initBack();
    float getAttackMoveSpeed();
    float getAttackMoveDt();
    engine::Vec2 getAttackMovePosition();
    void turnAround(BattleUnit* target);
    void turnAround();
    int getUnitDir() const;
    engine::Size getAnimeSize() const;
    float getAnimeWidth() const { return getAnimeSize().width; }
    float getAnimeHeight() const { return getAnimeSize().height; }
    engine::Rect getEffectDispRect() const;
    engine::Rect getDefaultTargetTouchRect() const;
    void updateTargetTouchRect();
    const engine::Rect& getTargetTouchRect() const { return _targetTouchRect; }
    void setTargetTouchRect(const engine::Rect& r) { _targetTouchRect = r; }
    engine::Vec2 getTargetCursorDispPos() const;
    engine::Vec2 getStateIconPoint() const;
    void setStateIconPoint(const std::string& v) { _stateIconPoint = v; }
    void setVibe(float width, int value, int frames);
    void fadeOutAnim(float t);
    void fadeInAnim(float t);
    bool isFadeAnim() const;
    void setAnimeFadeOut(float t);
    void deadFadeOut(float t);
    void initWait();
    void initWinAnime() { changeState(STATE_WIN); }

    // --- erase and escape
    void initErase();
    void loopErase();
    void exitErase();
    void enemyEscape(int mode);
    void enemyEscapeMove(float dx);
    void endEnemyEscape();

    // --- totals (recomputed on every call but the maximum HP; a correction counts at most 600 %,
    // a player unit's total at most 99999)
    int getTotalMaxHp(bool useBuff, bool usePassive);
    // Read on every HP reading: the total is kept until one of its inputs
    // changes. Buffs, bad states, passives and the arena rule move the stamp
    // when they change; the base HP and the unit's type are compared, and
    // under an arena rule its element and sex too.
    int getTotalMaxHp() {
        if (_maxHpStamp == totalsstamp::stamp && _maxHpCacheBase == _baseHp && !_maxHpCacheRuled &&
            _maxHpCacheType == getType()) {
            return _maxHpCache;
        }
        return keptTotalMaxHp();
    }
    int getTotalAtk(bool useBuff, bool usePassive, bool useAction);
    int getTotalAtk() { return getTotalAtk(true, true, true); }
    int getTotalDef(bool useBuff, bool usePassive, bool useConvert);
    int getTotalDef() { return getTotalDef(true, true, true); }
    int getTotalMDef(bool useBuff, bool usePassive, bool useConvert);
    int getTotalMDef() { return getTotalMDef(true, true, true); }

    // --- HP: getHp lowers HP to a lowered maximum
    int getHp() {
        const int max = getTotalMaxHp();
        if (_hp > max) setHp(max);
        return _hp;
    }
    void setHp(int hp);
    void incHp(int amount);
    int getTurnStartHp() const { return _turnStartHp; }
    int getReserveDamage() const { return _reserveDamage; }
    void incReserveDamage(int n);
    void setReserveDamage(int v) { _reserveDamage = v; }

    // --- QB and SQB gauges
    int getSkillCost(const BattleUnitSkill* skill);
    int getSkillCost() { return getSkillCost(_skill.get()); }
    int getExtraSkillCost() { return getSkillCost(_extraSkill.get()); }
    int getTotalSkillCost() { return getSkillCost() + getExtraSkillCost(); }
    int getRecoverSkillCost();
    void setNowSkillGage(int v);
    void setNowExtraSkillGage(int v);
    void decSkillGage(int n);
    void incSkillGage(int amount, bool raw = false);
    void fullSkillGage();
    void fullExtraSkillGage();
    void clearSkillGage();
    void refreshSkillGage();
    bool isHaveSkill() const;
    bool isHaveExtraSkill() const;
    bool isFullSkillGauge();
    bool isUseNormalSkill();
    bool isUseExtraSkill();
    bool isUseSkill();
    bool isUseXQB();
    int getSkillGagePer();
    // Gauge amount of a refill code: 1..99 QB %, 100..199 QB full plus
    // (code - 100) % SQB, 200 and above both full.
    int getRecoverSkillGage(int code);
    void requestSkillCutin();
    void initSkill(int kind);
    void setActiveSkill(int i);
    void setActiveSkill() { setActiveSkill(0); }
    void addSkill(BattleUnitSkill* skill);
    void setExtraSkill(BattleUnitSkill* skill);
    void setSelectSkill(BattleUnitSkill* skill);
    void turnRecoverSkillGage();
    void turnRecoverSkillGageAlliance();
    void turnDownSkillGage();
    void addBattleCrystal();

    // --- unique points (the plain accessors in BattleUnitSkillSlots.h)
    void incUniquePoint(int n, bool flag);
    void fullAltPoint();
    // Whether unique skill i can be used now: alive, none used this turn,
    // the points reach its cost and no bad state forbids it.
    bool isUniqeSkill(int i);
    bool isUniqeSkill();

    // --- resistances
    void setDebuffResist(const std::string& v) { _debuffResist = v; }
    void setDamageResist(const std::string& v) { _damageResist = v; }
    float getDefaultDebuffResist(int kind) const;
    int calcStatusDebuffResist(int kind, int chance) const;
    bool judgeStatusDebuff(int kind, int chance) const;
    float getDamageResist(int index) const;

    // --- half-turn countdowns of trance and break (BattleUnitReservations.h)
    void decTranceTurn();
    void decBreakTurn();
    void clearTrance();
    void clearBreak();

    // --- formulas of a hit (BattleUnitFormula.cpp)
    float calcDef(BattleUnit* attacker, BattleUnit* defender);
    float calcMDef(BattleUnit* attacker, BattleUnit* defender);
    float damageMethod1(BattleUnit* attacker, BattleUnit* defender, bool physical);
    float damageMethod2(BattleUnit* attacker, BattleUnit* defender, bool physical);
    float damageMethodMetal() { return 1.0f; }
    float damageCalcTypeForMulaSelect(int type, BattleUnit* attacker, BattleUnit* defender, bool physical);
    // A metal defender (damage type 1) turns both formula numbers into 2.
    static void getCalcDamageType(int type, int& formulaA, int& formulaB);
    int getCalcDamageTypeOfUnit() const { return _calcDamageType; }
    void setCalcDamageType(int v) { _calcDamageType = v; }
    // One share: the higher or lower formula, minus a draw of its 15 %
    // spread (all of it with noRandom, the draw still made), times the
    // share rate. draw false takes all of the spread and no number from the
    // battle's stream: a figure to compare, not a hit.
    float getBaseDamage(bool takeHigher, int formulaA, int formulaB, BattleUnit* attacker, BattleUnit* defender,
                        bool physical, bool noRandom, bool draw = true);
    int getPhysicalRate() const;
    int getMagicRate() const;
    // Elements 1 fire to 6 dark; any other element on either side gives 1.0.
    static float getElementRevise(int attackElement, int defenceElement);
    static bool isWeakElement(int a, int d) { return getElementRevise(a, d) < 1.0f; }
    static bool isStrongElement(int a, int d) { return getElementRevise(a, d) > 1.0f; }
    bool isWeakElement(int d) const { return isWeakElement(getElement(), d); }
    bool isStrongElement(int d) const { return isStrongElement(getElement(), d); }
    bool isElement(int element, bool withSub) const;
    int getActiveElement(BattleUnit* defender);
    int getActiveSkillElement(BattleUnit* defender);
    float calcElemRevise(int element, BattleUnit* attacker, BattleUnit* defender, const DamageParam* param);
    float elemBarrierRevise(BattleUnit* attacker, int element);
    float calcSlipElemRevise(int element, BattleUnit* unit);
    float elemBarrierTargetDamage(BattleUnit* defender, float damage, bool flag);
    bool isElemBarrier() const { return _buffList.isElemBarrier(); }
    bool isElemBarrierBreak() const { return _buffList.isElemBarrierBreak(); }
    int getElemBarrierElem() const { return _buffList.getElemBarrierElem(); }
    // flag: the barrier's HP pays for what it takes.
    float elemBarrierDamage(float damage, bool flag) { return _buffList.elemBarrierDamage(damage, flag); }
    // In percent, at most 25 (no lower bound).
    float getTotalCriticalPer(BattleUnit* defender);
    float getTotalCriticalPer() { return getTotalCriticalPer(nullptr); }
    // The critical multiplier in [0.9, 7]. count: the defender's AI counters,
    // the battle log and the party's turn criticals count it (the real pass
    // of an attack only, so that one critical counts once).
    float getCriticalRand(BattleUnit* attacker, BattleUnit* defender, bool count);
    int getHitAccuracy() const;
    int getParry() const;
    int getAvoidance() const;
    bool isHit(BattleUnit* attacker);
    bool isParry(BattleUnit* attacker, BattleUnit* defender);
    bool isAvoidance(BattleUnit* attacker, BattleUnit* defender);
    float getBackAttackRand(BattleUnit* attacker, BattleUnit* defender);
    float calcAtkSparkDamageCorrection(float x) const;
    float calcDefSparkDamageCorrection(float x) const;
    void calcSparkResist(float& a, float& b) const { _buffList.calcDefSparkRateResist(a, b); }
    // draw false: the figure without a number from the battle's stream.
    int calcSlipDamage(BattleUnit* attacker, BattleUnit* defender, bool useElement, int, int, float rate,
                       float physicalCapPer, float magicCapPer, bool draw = true);
    int calcRecover(BattleUnit* target, float rate, int add);
    static int calcRecover(float a, float b, float c, float d);
    int calcBuffRecover(BattleUnit* unit, float rate, int add);
    int calcRecoverCorrection(int amount) const;

    // --- the lists the unit owns (its logs, AI records and queued events are
    // in BattleUnitRecords.h)
    BattleActionStatus* getActionStatus() const { return _actionStatus.get(); }
    BattleUnitBuffList& getBuffList() { return _buffList; }
    BattleUnitPassive& getPassive() { return _passive; }
    BattleUnitBadStateList& getBadStateList() { return _badStateList; }
    BattleUnitBuffList* getUnitBuffList() { return &_buffList; }
    BattleUnitPassive* getUnitPassive() { return &_passive; }
    BattleUnitPassive* getPassiveDisp() { return &_passive; }
    BattleUnitBadStateList* getUnitBadSateList() { return &_badStateList; }

    // --- effect bridges (BattleUnitEffects.cpp): game effects into the lists
    // Stat 1 attack, 2 defence, 3 magic defence, 4 critical rate; the kind
    // follows the stat, the sign, the element and whether to is this unit.
    BattleUnitBuff* setStatusChangeBuff(BattleUnit* from, BattleUnit* to, int stat, int sourceKind, int element,
                                        float value, float restTurn, int iconTimer, int duplication,
                                        int passiveIndex, int passiveType);
    BattleUnitBuff* setStatusChangeBuff(BattleUnit* from, BattleUnit* to, int stat, int sourceKind, int element,
                                        float value, float restTurn, int iconTimer, int duplication) {
        return setStatusChangeBuff(from, to, stat, sourceKind, element, value, restTurn, iconTimer, duplication, 0, 0);
    }
    // The own-stat kinds 117 to 123; nothing for an element other than -1.
    BattleUnitBuff* setStatusMyChangeBuff(BattleUnit* from, BattleUnit* to, int stat, int sourceKind, int element,
                                          float value, float restTurn, int iconTimer, int duplication);
    BattleUnitBuff* setPassiveBuff(BattleUnit* from, BattleUnit* to, int buffID, int element, const std::string& params,
                                   float restTurn, int iconTimer, int passiveIndex, int passiveType);
    // Entry i of the ":" lists buffIDs, params ("&" between parameters) and
    // values belong together; unequal lists stop at the shortest.
    void setBuffFromPassive(BattleUnit* source, const std::string& buffIDs, const std::string& params,
                            const std::string& values, int iconTimer, int passiveIndex, int passiveType);
    void checkPassiveStartBuff();
    void checkPassiveBuff();
    void applyPassiveBuffs(const std::vector<BattlePassiveParam*>& sets);
    // The accumulation gauge gain of one process added to the QB gauge.
    void gainAccumulationGauge(int process);
    // Kinds 1 to 19 only.
    bool setBadStateList(int kind, float turns, const std::string& params);
    static bool setBadStateList(BattleUnit* from, BattleUnit* to, int kind, float turns, const std::string& params);
    static bool setBadStateList(BattleUnit* from, BattleUnit* to, int kind) {
        return setBadStateList(from, to, kind, BattleUnitBadStateList::DEFAULT_TURN, std::string());
    }
    // The target's resistance and corrections lower the chance; a chance of
    // 0 still draws and never lands.
    bool judgeBadCondition(int kind, float chance, BattleUnit* target);
    // Index 1 to 4: the hit's element amount; a full amount lays the
    // element state. The new limit, or 0.
    int accumuElementInc(int index, BattleUnit* attacker, BattleUnit* target);
    void setPassiveParam(int procID, const std::string& params, int passiveType, const std::string& useUserDisID);
    PassiveLimitData* getPassiveLimitData(int passiveID, int passiveIndex) const;
    bool judgePassiveBuff(float value, float threshold, const PassiveLimitData* limit) const;
    void clearPassiveParam() { _passive.clearPassiveParams(); }
    void clearBuffList() { _buffList.clear(); }
    void clearBadStateList() { _badStateList.clear(); }
    bool existUnitPassive(int) const { return false; }
    bool existUnitBuff(int kind) const { return _buffList.exist(kind); }
    bool isStUpBuff() const { return _buffList.existCategory(1); }
    bool isStDownBuff() const { return _buffList.existCategory(2); }
    bool isBadState() const { return _badStateList.isBadState(); }
    bool isBadState(int kind) const { return _badStateList.isBadState(kind); }
    bool isBadStateLSInvalid() const { return _badStateList.noLeaderSkillCheck(); }
    std::string getSuspendBuffStr() const { return _buffList.getSuspendStr(); }
    std::string getSuspendBadStateStr() const { return _badStateList.getSuspendStr(); }
    void parseSuspendBuffStr(const std::string& text) { _buffList.parseSuspendStr(this, text); }
    void parseSuspendBadStateStr(const std::string& text) { _badStateList.parseSuspendStr(this, text); }
    // The passive, passive-limit and status texts of the suspended battle
    // (BattleUnitSuspend.cpp; the AI text in BattleUnitAI.cpp). The kind
    // status text is written empty and not read yet; each AI or kind text
    // handed in is counted, so a restore can be seen reaching the unit. The
    // unit a battle script added has no text yet.
    std::string getSuspendPassiveStr() const { return _passive.getSuspendStr(); }
    std::string getSuspendPassiveLimitDataStr() const;
    // 37 fields, each closed by ":".
    std::string getSuspendUnitStatusStr() const;
    // The AI text: flags, execution history, seven action values and the
    // damage logs, four sections each closed by ",".
    std::string getSuspendAI() const;
    // The same three texts written over a buffer the caller keeps.
    void getSuspendPassiveLimitDataStr(std::string& out) const;
    void getSuspendUnitStatusStr(std::string& out) const;
    void getSuspendAI(std::string& out) const;
    virtual std::string getSuspendStatusStr() const { return std::string(); }
    virtual std::string getScriptAddUnitInfo() const { return std::string(); }
    void parseSuspendPassiveStr(const std::string& text);
    // Records of fewer than seven values are skipped.
    void parseSuspendPassiveLimitDataStr(const std::string& text);
    // Restores only the fields present, in their order.
    void parseSuspendUnitStatusStr(const std::string& text);
    // Restores the sections present; flags past 100 are ignored.
    void parseSuspendAI(const std::string& text);
    virtual void parseSuspendStatusStr(const std::string&) { ++_suspendTextsRead; }
    int getSuspendTextsRead() const { return _suspendTextsRead; }
    // Refusals of buffs and bad states, and the resistances to bad states
    // (a "," list by id - 1).
    bool isBuffGrantInvalid() const { return _buffGrantInvalid; }
    void setBuffGrantInvalid(bool v) { _buffGrantInvalid = v; }
    bool isBadStateGrantInvalid() const { return _badStateGrantInvalid; }
    void setBadStateGrantInvalid(bool v) { _badStateGrantInvalid = v; }
    const std::string& getBadStateResists() const { return _badStateResists; }
    void setBadStateResists(const std::string& v) { _badStateResists = v; }
    // The passive limits of the battle (kept over waves when asked).
    BattleUnitPassive::LimitList& getPassiveLimitList() { return _passiveLimitList; }
    // The kinds' status display after the buffs changed.
    virtual void updateUnitStatus() {}
    virtual void updateBuffTargetMark(bool show) { _buffList.updateBuffTargetMark(show); }
    void addAIExecuteList(const AIMst* mst);
    // Every frame: the first reserved animation waits its frames (below 0:
    // the running animation's end) and switches when the figure has it.
    void checkReserveAnime();
    // Whether the turn steps of this frame have anything to do.
    bool hasTurnStep() const;
    // --- state icons and lists of displayed states (BattleUnitIcons.cpp)
    // Displayed bad states, then displayed buffs.
    std::vector<BattleUnitState*> createStateIconList();
    // The same list into a buffer the caller keeps.
    void collectStateIcons(std::vector<BattleUnitState*>& out);
    void changeStateIconLayer(int layer);
    std::vector<BattleUnitBuff*> getStateIconList(int category) const;
    std::vector<BattleUnitBuff*> getStateIconListDisp(int category) const { return getStateIconList(category); }
    std::vector<BattleUnitBadState*> getBadStateIconList() const;
    // The same two lists appended to a buffer the caller keeps (the panels'
    // icon channels, every frame).
    void appendStateIcons(int category, std::vector<BattleUnitState*>& out) const;
    void appendBadStateIcons(std::vector<BattleUnitState*>& out) const;
    std::vector<BattleUnitBuff*> getDetailStateIconListDisp(int category) const;
    std::vector<BattleUnitBuff*> getDetailBuffTypeDispList(int category) const;
    // Type 2: the category-1 stat-shift buffs lowering; type 1: the others.
    std::vector<BattleUnitBuff*> getDetailStateIconListSpecialCase(int type) const;
    std::vector<BattleUnitBadState*> getBadStateIconListDisp() const;
    std::vector<BattleUnitBadState*> getBadStateNotHealIconListDisp() const;
    // The head icon's states into a buffer the caller keeps: the displayed
    // buffs of category 1, 3 and 2 in turn, then getBadStateIconListDisp's.
    void collectHeadIcons(std::vector<BattleUnitState*>& out) const;
    // Keeps 72, 142, 143, buffs without a turn limit but 12, and keepIds.
    void clearUpBuffList(const std::vector<std::string>& keepIds = {}) { _buffList.clearUpBuffList(keepIds); }
    engine::Node* getStateIcon() const { return _stateIcon.get(); }
    void releaseStateIcon();
    int getStateIconIndex() const { return _stateIconIndex; }
    // -1 when the unit is not in its party.
    int getPartyIndex() const;
    std::vector<int> getEquipItemIDList() const { return _equipItemIDs; }
    void setEquipItemIDList(const std::vector<int>& ids) { _equipItemIDs = ids; }
    int getCriCnt() const { return _criCnt; }
    void setCriInc() { ++_criCnt; }

    // --- turn life: death and revival
    void setDefeatUnit(BattleUnit* unit);
    BattleUnit* getDefeatUnit() const { return _defeatUnit.get(); }
    void revive(int hpPercent, bool effect);
    void reviveWithHp(int hp, bool showDeathAnime);
    void updateBattleEvent();
    int getXqbSkillLevel() const { return _xqbSkillLevel; }
    // The grade of the combo's timing game (1 again at each turn's start).
    void setXqbSkillLevel(int v) { _xqbSkillLevel = v; }
    bool isUseItem() const { return _useItem; }
    // Whether the battle item would change anything on this unit: one of its
    // skill's level-1 processes would take effect (no process runs, no
    // random number is drawn).
    bool isUseItem(const ItemMst* item);
    // The test of one process; params as getCommandParams gives them.
    bool isUseItemCheck(int processID, const std::vector<std::string>& params);
    void setUseItem(bool v) { _useItem = v; }
    // Ids of 0 and below are not skills.
    void turnSkillUsedListAdd(int id);
    void turnSkillDeadListAdd(int id);
    const std::vector<int>& getTurnSkillUsedList() const { return _turnSkillUsedList; }
    const std::vector<int>& getTurnSkillDeadList() const { return _turnSkillDeadList; }

    // --- plain fields
    int getUnitID() const { return _unitID; }
    // The id of the unit's master record: the unit id here; the kinds answer
    // with their own (the monster, pet or arms id).
    virtual int getMstID() const { return _unitID; }
    const std::string& getUserUnitID() const { return _userUnitID; }
    // The display id of the player the unit belongs to.
    const std::string& getUserDisID() const { return _userDisID; }
    void setUserDisID(const std::string& v) { _userDisID = v; }
    bool isGuestFriend() const { return isGuestUnit() && isFriend(); }
    // The unit's order in its monster group; -1 for kinds outside one.
    virtual int getGroupOrder() const { return -1; }
    // The unit of the own party with that group order; null for none.
    BattleUnit* getBattleUnitWithGroupOrder(int order) const;
    // The kinds that carry one answer it; 0 for none.
    virtual int getLeaderSkillID() const { return 0; }
    // A single blank is stored as the empty text.
    void setUserUnitID(const std::string& v) { _userUnitID = v == " " ? std::string() : v; }
    void setUnitID(int v) { _unitID = v; }
    int getBaseHp() const { return _baseHp; }
    void setBaseHp(int v) { _baseHp = v; }
    int getBaseAtk() const { return _baseAtk; }
    void setBaseAtk(int v) { _baseAtk = v; }
    int getBaseDef() const { return _baseDef; }
    void setBaseDef(int v) { _baseDef = v; }
    int getBaseMDef() const { return _baseMDef; }
    void setBaseMDef(int v) { _baseMDef = v; }
    void setLineNum(int v) { _lineNum = v; }
    int getBaseLineNum() const { return _baseLineNum; }
    void setBaseLineNum(int v) { _baseLineNum = v; }
    const engine::RefVector<BattleUnit>& getTargetList() const { return _targetList; }
    void setTarget(BattleUnit* target);
    void clearTargetList() { _targetList.clear(); }
    // A command holds its targets, the caster too when it aims at its own side.
    void clearCommandSkillList();
    int getPartyPosition() const { return _partyPosition; }
    void setPartyPosition(int v) { _partyPosition = v; }
    int getBasePartyPosition() const { return _basePartyPosition; }
    void setBasePartyPosition(int v) { _basePartyPosition = v; }
    int getPartyNum() const { return _partyNum; }
    void setPartyNum(int v) { _partyNum = v; }
    BattleParty* getParentParty() const { return _parentParty; }
    void setParentParty(BattleParty* party) { _parentParty = party; }
    bool isBodyMain() const { return _bodyMain; }
    // The monster came out of a treasure box.
    bool isMimic() const { return _mimicFlg; }
    void setMimicFlg(bool v) { _mimicFlg = v; }
    bool isPartsEnemy() const { return _bodyMain || _bodyParts; }
    BattleManager* getBattleManager() const;
    void setNotBattleModeStatus(int f);

    // --- what a battle script asks of the unit: the break and defence
    // reservations that the manager's requests play (BattleRequests.cpp) are
    // in BattleUnitReservations.h.
    // A main body's parts die with it: each still standing drops to 0 HP,
    // shows its dead figure and fades out over the delay. Nothing for any
    // other unit.
    void BodyDeadPartsDead(float seconds);
    float getPartsDeadDelay() const { return _partsDeadDelay; }
    // The dead figure (the second one) stands in for the figure; pause
    // stops it. Nothing without a second figure.
    void changeDeadAnime(bool pause);
    void setAnimOpacity(int opacity);

    // --- scripted actions and the party-combo steps (BattleUnitEvent.cpp)
    // The script's action word on the unit, with the targets it may choose
    // from: a move, an event setting, "GUARD", "SKILL", "ALT", "XQB" or
    // "XQB_ANIM"; any other word attacks. Nothing without a battle manager.
    void eventActionPlay(const std::string& word, const std::string& param, int wait,
                         const std::vector<BattleUnit*>& targets);
    // "MOVETO" or "MOVEBY" with "x$y$seconds$start animation$end animation";
    // false for other words and for fewer than five fields.
    bool eventMovePlay(const std::string& word, const std::string& param);
    // "ATKMISS" or "DEFPARRY" on ("ON") or off; false for other words.
    bool eventSettingPlay(const std::string& word, const std::string& value);
    // The skill a scripted "SKILL" uses: "QB" or "SQB" of a player unit when
    // usable, skill number param of a monster; else none.
    BattleUnitSkill* getEventActionSkill(const std::string& param);
    // The combo the selected unique skill names; true when a pet took part.
    bool startXqbFromUniqeSkill();
    bool initUniqeInitXqb() { return startXqbFromUniqeSkill(); }
    // Hands the combo to the choreography and the active player party.
    void settingStartXqb(int index, int type, XQBMst* combo, const std::vector<BattleUnit*>& units, bool flag);
    virtual void readyXqbSkill();
    virtual void initXqbMove(float x, float y, int);
    virtual bool loopXqbMove();
    virtual bool loopXqbBack();
    // The combo's own steps: each loop is asked once per frame and is true
    // once that step has finished.
    virtual void initXqbBack();
    virtual bool loopXqbAttack();
    virtual void initXqbSkill();
    virtual bool loopXqbSkill();
    // A script's animation name ("IDLE", "MOVE", "ATTACK", "SKILL",
    // "SCRIPT1" to "SCRIPT3") as an animation id; -1 for another name.
    static int getEventAnimeID(const std::string& name);
    // The pet that joins its master's combos; none but a summoner's.
    virtual BattleUnit* getComboPet() const { return nullptr; }
    // A scripted action counts as the player's touch on the player kinds.
    virtual void onEventTouch() {}
    // The kind's choice of targets (the player kinds aim at the battle's target).
    virtual void setTargetList(bool) {}
    void setTargetList() { setTargetList(false); }
    AltSkillMst* getSelectAlt() const { return _selectAlt.get(); }
    void setSelectAlt(AltSkillMst* alt) { _selectAlt = alt; }

private:
    // updateStateIcon's work once there is an icon or a state to show.
    void showStateIcon();
    float _partsDeadDelay = 0;
    engine::RefPtr<AltSkillMst> _selectAlt;

    // The AI's word tables (BattleUnitAI.cpp); their rows read the fields.
    struct AiTermArgs;
    bool testAiTermWord(const std::string& word, const AiTermArgs& args);
    bool matchAiSearchWord(const std::string& word, BattleUnit* candidate, int d, bool& known);
    bool checkAiEntryTerms(const AIMst* entry, bool regular);

protected:
    BattleUnit();

    // Called with each state as it is stored, before its entry action: the
    // kinds' panels follow the unit through it.
    virtual void onStateEntered(int) {}

    // The state machine's entry and frame actions.
    void loopWait();
    void initMoveWait();
    void loopMoveWait();
    void initMove();
    void loopMove();
    void initAction();
    void loopAction();
    void initBackState();
    void loopBack();
    void removeBrokenBarriers();
    void loopEndWait();
    // Waits while the trance is reserved; then acts again when the unique
    // skill says so, else ends its action.
    void loopUniqeTrans();
    void initReset();
    void initDead();
    void moveProcess();
    void vibeProcess();
    void hopProcess();
    void checkDeath();
    void placeFigure();
    void followStandIn();
    std::string standInThumbnail() const;

    int _unitID = 0;
    std::string _userUnitID;
    int _baseHp = 0;
    // The maximum HP with every correction, valid while _maxHpStamp is the
    // current stamp and the compared inputs are the ones it was worked out
    // from (0 is never a current stamp).
    unsigned long long _maxHpStamp = 0;
    int _maxHpCacheBase = 0;
    int _maxHpCacheType = 0;
    bool _maxHpCacheRuled = false;
    int _maxHpCacheElement = 0;
    int _maxHpCacheSex = 0;
    int _maxHpCache = 0;
    int keptTotalMaxHp();
    int keepTotalMaxHp();
    int _baseAtk = 0;
    int _baseDef = 0;
    int _baseMDef = 0;
    int _baseLineNum = 0;
    int _lineNum = 0;
    bool _hpInitialized = false;
    engine::RefPtr<BattleAnime> _anime;
    engine::RefPtr<BattleAnime> _subAnime;
    FigureStandIn _standIn;
    int _activeAnimeID = 0;
    int _unitState = -1;
    bool _deadProcessed = false;
    engine::RefVector<BattleUnit> _targetList;
    int _basePartyPosition = 0;
    int _suspendTextsRead = 0;
    int _partyPosition = 0;
    int _turnStartHp = 0;
    std::string _stateIconPoint;
    engine::RefPtr<engine::Node> _stateIcon;
    int _stateIconCount = 0;
    int _stateIconIndex = -1;
    // The icons the unit has shown, held while it lives.
    engine::RefVector<engine::Node> _spriteList;
    engine::Rect _targetTouchRect;
    engine::Rect _targetPartsTouchRect{0, 0, 1, 1};
    bool _bodyMain = false;
    bool _bodyParts = false;
    bool _mimicFlg = false;
    std::vector<int> _turnSkillUsedList;
    std::vector<int> _turnSkillDeadList;
    int _partyNum = 0;
    BattleParty* _parentParty = nullptr;
    int _hp = 0;
    // Numbers of the unit.
    // A recovery entry of the raw amount (corrected) at the unit's x and its
    // y less half its figure, shown at once.
    void applyRecoverEntry(int amount);
    void showRecoverEntry(int amount, float x, float y, int frame);
    // A turn-end number on the unit itself, causing no drops.
    void turnDamageEntry(int kind, int amount, int delay, int element);
    engine::RefPtr<BattleActionStatus> _actionStatus;
    BattleUnitBuffList _buffList{this};
    BattleUnitPassive _passive;
    BattleUnitBadStateList _badStateList{this};
    bool _buffGrantInvalid = false;
    bool _badStateGrantInvalid = false;
    std::string _badStateResists;
    BattleUnitPassive::LimitList _passiveLimitList;
    std::string _debuffResist;
    std::string _damageResist;
    int _reserveDamage = 0;
    int _calcDamageType = 0;
    int _criCnt = 0;
    int _xqbSkillLevel = 1;
    bool _useItem = false;
    engine::RefPtr<BattleUnit> _defeatUnit;

    // Attacks and skills.
    static constexpr int ORIGIN_COUNT = 9;
    engine::RefVector<BattleCommandSkill> _commandSkillList;
    engine::RefPtr<BattleCommandSkill> _currentCommandSkill;
    std::vector<int> _randomTargetWait;
    bool _skillRunning = false;
    BaUnitResMissTypeList _resMissTypeList;
    std::vector<BattleUnit*> _reserveBadAndDebuffList;
    int _attackElement = 0;
    int _battleEffectPlays = 0;
    std::vector<int> _battleEffectLayerOffsets;
    bool _xqbSkillFlg = false;
    std::vector<int> _effectGroupRequests;
    bool _scriptUnitFlg = false;
    // Set-up.
    int _originParams[ORIGIN_COUNT] = {};
    int _originSqbSkillID = 0;
    int _originSqbSkillLv = 0;
    const UnitMst* _unitMst = nullptr;
    std::vector<int> _uniqueSkillIds;
    engine::RefPtr<BattleUnitSkill> _uniqueSkill;
    engine::RefPtr<BattleUnitSkill> _xqbSkill;
    engine::RefVector<AltSkillMst> _uniqueSkillList;
    std::vector<int> _equipItemIDs;
    int _changeGuestDeck = 0;
    std::string _changeGuestID;
    std::string _userDisID;
    std::string _guestID;
};
