#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattleObject.h"
#include "battle/BattleUnitDropItem.h"

class BattleAnime;
class BattleManager;
class BattleParty;
class BattlePartyList;
class UnitMst;

// One combatant on the battle field; the kinds (player unit, enemy, pet, auto
// unit) derive from it and supply the kind operations. Its state machine
// carries it through an action: wait for a command (1), move-wait (2), move
// (3), act (4), move back (5), end-wait (6), reset (7); death is erase (8)
// then dead (9); an escape is 10; 11 to 14 are the unique trance, the combo
// states and the win pose. Positions are UI coordinates (y downwards).
// Least form: unit numbers are base values (total HP, attack and defence are
// the base ones, no gauges), turn life is the bracket below, procAttack takes
// the attacker's base attack through decHp, the AI attacks a random target of
// the other side; buffs, bad states, passives, skills, pending hits, drops
// and the suspend strings come with their own work.
class BattleUnit : public BattleObject {
public:
    enum State {
        STATE_WAIT = 1,
        STATE_MOVE_WAIT = 2,
        STATE_MOVE = 3,
        STATE_ACTION = 4,
        STATE_BACK = 5,
        STATE_END_WAIT = 6,
        STATE_RESET = 7,
        STATE_ERASE = 8,
        STATE_DEAD = 9,
        STATE_ESCAPE = 10,
        STATE_UNIQUE_TRANS = 11,
        STATE_UNIQUE_XQB = 12,
        STATE_WIN = 13,
        STATE_XQB = 14,
    };
    enum ActionType {
        ACTION_NONE = -1,
        ACTION_ATTACK = 0,
        ACTION_SKILL = 1,
        ACTION_WAIT = 2,
        ACTION_GUARD = 3,
        ACTION_TURN_AROUND = 4,
        ACTION_END_TURN = 5,
        ACTION_STAND = 6,
        ACTION_UNIQUE_XQB = 7,
        ACTION_UNIQUE_SKILL = 8,
        ACTION_UNIQUE_TRANCE = 9,
        ACTION_XQB = 10,
        ACTION_SCRIPT = 11,
    };
    // Unit types (getType).
    static constexpr int TYPE_PLAYER = 1;
    static constexpr int TYPE_ENEMY = 2;
    static constexpr int TYPE_PET = 3;
    static constexpr int TYPE_AUTO = 4;
    // Frame limits of the flow.
    static constexpr int ANIME_END_LIMIT = 500;
    static constexpr int ERASE_LIMIT = 300;
    static constexpr int AUTO_INPUT_LIMIT = 180;
    static constexpr float LAST_ENEMY_FADE = 3.2f;
    static constexpr float ENEMY_FADE = 0.8f;
    static constexpr float BACK_MOVE_SPEED = 0.0007f;
    static constexpr float BACK_MOVE_DT = 0.08f;
    // Sounds of the death fade.
    static constexpr int SE_DEAD = 102;
    static constexpr int SE_LAST_ENEMY_DEAD = 103;
    static constexpr int SE_GUARD = 204;

    ~BattleUnit() override;

    // --- BattleObject
    void stopAction() override {}
    void reStartAction() override {}
    float getSortY() override;
    void setZorder(int z) override;
    void setPosition(float x, float y) override;
    using engine::Node::setPosition;

    // --- battle and turn (least form of the unit's turn life)
    virtual void initBattle();
    virtual void nextBattleReady() {}
    virtual void exitBattle(bool) {}
    virtual void initTurn();
    virtual void exitTurn() {}
    virtual void exitDamageTurn() {}
    virtual void decStateTurn() {}
    virtual void changeTurn();
    virtual void forcedEndAction() { _unitState = STATE_RESET; }
    virtual void turnSkillUsedListClear() {
        _turnSkillUsedList.clear();
        _turnSkillDeadList.clear();
    }
    // Least form of the unit numbers: HP falls by the damage, stops at 0 (at
    // 1 for an insensitive unit) and the figure hops.
    virtual void decHp(int damage, int kind);
    virtual void initParam();
    virtual void exitAttack() {}
    virtual void exitAction();
    virtual void updateStateIcon() {}
    virtual void reAction();
    virtual void recoverParalysis() { changeState(STATE_WAIT); }
    virtual void onGuard() {}
    virtual void onDead() {}
    virtual void initActionAttack() {}
    virtual void readySkill() {}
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
    virtual int getMaxHp() const { return _baseHp; }
    virtual int getAtk() const { return _baseAtk; }
    virtual int getDef() const { return _baseDef; }
    virtual int getMDef() const { return _baseMDef; }
    virtual int getActionMoveType() const = 0;
    virtual int getBackMoveType() const { return 1; }
    virtual int getMoveSpeed() const = 0;
    virtual int getEffectProcessID() const = 0;
    virtual engine::Vec2 getMoveOffset() const { return engine::Vec2(); }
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
    void changeState(int state);
    int getUnitState() const { return _unitState; }
    // Sets the state without entry actions (the kinds' initialisation).
    void setUnitState(int state) { _unitState = state; }

    // Command input of units the player does not steer.
    void autoCmdInput();
    void autoCmdInputAutoParty();
    // AI least form: a normal attack on a random target of the other side.
    virtual bool setAiTargetList();
    // Normal attack least form: each target loses the attacker's base attack.
    static void procAttack(BattleUnit* attacker, BattleUnit* target, bool reserve);
    void calcAttackReserveDamage();
    void actionWaitInit();

    // --- state queries
    bool isAction() const;
    bool isUseTurn() const { return _unitState != STATE_WAIT; }
    bool isNonAction() const;
    bool isEscapeAction() const { return _unitState == STATE_ESCAPE; }
    bool isBattleStart() const { return _unitState >= 0; }
    bool isDead() const { return _unitState == STATE_DEAD || _behaviorFlg; }
    bool isTargetSelect() const;
    bool isActionEnable() const;
    bool isEndAction() const { return !isActionEnable() || _unitState == STATE_RESET; }
    bool isWaitAction() const { return isActionEnable() && _unitState == STATE_WAIT; }
    bool isStartAction() const { return !isDead() && isActionEnable() && _unitState != STATE_WAIT; }
    bool isHpActive() const { return _hp > 0; }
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
    // Empty lists of bad states (least form): nothing incapacitates, confuses or charms.
    bool isConfusionEnable() const { return false; }
    bool isFascinationEnable() const { return false; }
    bool isSummonstie() const { return false; }
    bool isConfusionMyUnitTarget() const;

    // --- figure, positions and moves
    BattleAnime* getAnime() const { return _anime; }
    void setAnime(BattleAnime* anime);
    BattleAnime* getSubAnime() const { return _subAnime; }
    void setSubAnime(BattleAnime* anime);
    int getActiveAnimeID() const { return _activeAnimeID; }
    void changeAnime(int id);
    void changeAnimeForce(int id);
    static int getSkillAnimeID(int n);
    void movePosition(float dx, float dy);
    float getX() const { return _x; }
    void setX(float v) { _x = v; }
    float getY() const { return _y; }
    void setY(float v) { _y = v; }
    float getDefaultX() const { return _defaultX; }
    void setDefaultX(float v) { _defaultX = v; }
    float getDefaultY() const { return _defaultY; }
    void setDefaultY(float v) { _defaultY = v; }
    void setDefaultPosition();
    bool isMoveFlg() const { return _moveFlg; }
    void setMoveTime(float t) { _moveTime = t; }
    float getMoveTime() const { return _moveTime; }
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
    bool isVibe() const { return _vibeFlg; }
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

    // --- plain fields
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    int getHp() const { return _hp; }
    void setHp(int v) { _hp = v; }
    int getTotalMaxHp() const { return getMaxHp(); }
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
    int getActionType() const { return _actionType; }
    void setActionType(int v) { _actionType = v; }
    int getBeforeTurnActionType() const { return _beforeTurnActionType; }
    const engine::RefVector<BattleUnit>& getTargetList() const { return _targetList; }
    void setTarget(BattleUnit* target);
    void clearTargetList() { _targetList.clear(); }
    int getPartyPosition() const { return _partyPosition; }
    void setPartyPosition(int v) { _partyPosition = v; }
    int getBasePartyPosition() const { return _basePartyPosition; }
    void setBasePartyPosition(int v) { _basePartyPosition = v; }
    int getActionOrder() const { return _actionOrder; }
    void setActionOrder(int v) { _actionOrder = v; }
    int getActionWait() const { return _actionWait; }
    void setActionWait(int v) { _actionWait = v; }
    int getMaxActionCount() const { return _maxActionCount; }
    void setMaxActionCount(int v) { _maxActionCount = v; }
    int getActionCount() const { return _actionCount; }
    void setActionCount(int v) { _actionCount = v; }
    std::vector<int>& getActionQueue() { return _actionQueue; }
    int getActionBeforeWait() const { return _actionBeforeWait; }
    void setActionBeforeWait(int v) { _actionBeforeWait = v; }
    void setActionBeforeEffectWait(int v) { _actionBeforeEffectWait = v; }
    void setActionAfterWait(int v) { _actionAfterWait = v; }
    int getRandmSeed() const { return _randmSeed; }
    void setRandmSeed(int v) { _randmSeed = v; }
    bool isGuard() const { return _guardFlg; }
    bool getDeathAnimeOff() const { return _deathAnimeOff; }
    void setDeathAnimeOff(bool v) { _deathAnimeOff = v; }
    bool getDestructFlg() const { return _destructFlg; }
    void setDestructFlg(bool v) { _destructFlg = v; }
    bool getEscapeFlg() const { return _escapeFlg; }
    void setEscapeFlg(bool v) { _escapeFlg = v; }
    bool getReviveAnimRun() const { return _reviveAnimRun; }
    void setReviveAnimRun(bool v) { _reviveAnimRun = v; }
    bool isBehaviorFlg() const { return _behaviorFlg; }
    void setBehaviorFlg(bool v) { _behaviorFlg = v; }
    bool isInsensitive() const { return _insensitiveFlg; }
    void setInsensitiveFlg(bool v) { _insensitiveFlg = v; }
    bool isEventPlay() const { return _eventPlay; }
    void setEventPlay(bool v) { _eventPlay = v; }
    bool isEventMove() const { return _eventMove; }
    void setEventMove(bool v) { _eventMove = v; }
    void setEventMoveEndAnim(const std::string& v) { _eventMoveEndAnim = v; }
    int getEventZorderPosY() const { return _eventZorderPosY; }
    void setEventZorderPosY(int v) { _eventZorderPosY = v; }
    int getPartyNum() const { return _partyNum; }
    void setPartyNum(int v) { _partyNum = v; }
    BattleParty* getParentParty() const { return _parentParty; }
    void setParentParty(BattleParty* party) { _parentParty = party; }
    bool isLeader() const { return _leaderFlg; }
    void setLeaderFlg(bool v) { _leaderFlg = v; }
    bool isReinforcement() const { return _reinforcementFlg; }
    void setReinforcementFlg(bool v) { _reinforcementFlg = v; }
    bool getAllianceFlg() const { return _allianceFlg; }
    void setAllianceFlg(bool v) { _allianceFlg = v; }
    bool isSummonerFlg() const { return _summonerFlg; }
    bool getIsBreak() const { return _isBreak; }
    void setIsBreak(bool v) { _isBreak = v; }
    bool isBodyMain() const { return _bodyMain; }
    bool isPartsEnemy() const { return _bodyMain || _bodyParts; }
    int getAttackHitFrame() const { return _attackHitFrame; }
    int getEraseCount() const { return _eraseCount; }
    int getAutoInputCount() const { return _autoInputCount; }
    BattleManager* getBattleManager() const;
    void setIsNotBattle(bool v) { _isNotBattle = v; }
    bool getIsNotBattle() const { return _isNotBattle; }
    void setNotBattleFunction(int f) { _notBattleFunction = f; }
    int getNotBattleFunction() const { return _notBattleFunction; }
    void setNotBattleModeStatus(int f) {
        setIsNotBattle(true);
        setNotBattleFunction(f);
    }
    // --- drops (index past the end: null, 0, nothing)
    void addDropItem(const BattleUnitDropItem& item) { _dropItemList.push_back(item); }
    int getDropItemCnt() const { return static_cast<int>(_dropItemList.size()); }
    const BattleUnitDropItem* getDropItem(int i) const;
    int getDropItemID(int i) const;
    float getItemDropPer(int i) const;
    int getItemDropRest(int i) const;
    void decItemDropRest(int n, int i);

    // The last erase's fade length in seconds (0 before any).
    float getEraseFadeTime() const { return _eraseFadeTime; }

protected:
    BattleUnit();

    // Called with each state as it is stored, before its entry action: the
    // kinds' panels follow the unit through it.
    virtual void onStateEntered(int) {}
    // The buff target mark follows the state (least form: no mark yet).
    virtual void updateBuffTargetMark(bool) {}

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
    void loopEndWait();
    void initReset();
    void initDead();
    void moveProcess();
    void vibeProcess();
    void hopProcess();
    void checkDeath();
    void placeFigure();

    int _unitID = 0;
    std::string _userUnitID;
    int _baseHp = 0;
    int _baseAtk = 0;
    int _baseDef = 0;
    int _baseMDef = 0;
    int _baseLineNum = 0;
    int _lineNum = 0;
    bool _insensitiveFlg = false;
    bool _hpInitialized = false;
    BattleAnime* _anime = nullptr;
    BattleAnime* _subAnime = nullptr;
    int _activeAnimeID = 0;
    float _moveGravity = 0;
    float _moveTime = 0;
    int _unitState = -1;
    float _x = 0, _y = 0;
    float _defaultX = 0, _defaultY = 0;
    bool _moveFlg = false;
    float _destX = 0, _destY = 0;
    float _stepX = 0, _stepY = 0;
    bool _deadProcessed = false;
    int _actionType = ACTION_NONE;
    int _beforeTurnActionType = ACTION_NONE;
    engine::RefVector<BattleUnit> _targetList;
    int _basePartyPosition = 0;
    int _partyPosition = 0;
    int _moveFrames = 0;
    int _attackHitWait = 0;
    bool _attackHitReserve = false;
    int _attackHitFrame = 0;
    bool _eraseFlg = false;
    int _eraseCount = 0;
    bool _vibeFlg = false;
    int _vibeCount = 0;
    int _vibeFrames = 0;
    float _vibeWidth = 0;
    int _vibeOffset = 0;
    float _hopFrames = 0, _hopHeight = 0, _hopSpeed = 0;
    int _actionOrder = 0;
    int _moveWait = 0;
    bool _skillUsed = false;
    int _actionFrameCount = 0;
    int _actionBeforeWait = 0;
    int _actionAfterWait = 0;
    bool _countActionFlg = true;
    int _actionBeforeEffectWait = 0;
    int _turnStartHp = 0;
    std::vector<int> _actionQueue;
    bool _guardFlg = false;
    bool _leaderFlg = false;
    bool _reinforcementFlg = false;
    bool _summonerFlg = false;
    bool _allianceFlg = false;
    std::string _stateIconPoint;
    bool _behaviorFlg = false;
    engine::Rect _targetTouchRect;
    engine::Rect _targetPartsTouchRect{0, 0, 1, 1};
    bool _bodyMain = false;
    bool _bodyParts = false;
    int _autoInputCount = 0;
    int _actionWait = 0;
    int _sameSkillChainCount = 0;
    int _randmSeed = 0;
    int _eventZorderPosY = 0;
    bool _eventPlay = false;
    bool _eventMove = false;
    std::string _eventMoveEndAnim;
    std::vector<int> _turnSkillUsedList;
    std::vector<int> _turnSkillDeadList;
    int _maxActionCount = 1;
    int _actionCount = 0;
    bool _destructFlg = false;
    bool _deathAnimeOff = false;
    bool _reviveAnimRun = false;
    bool _escapeFlg = false;
    int _partyNum = 0;
    BattleParty* _parentParty = nullptr;
    bool _isNotBattle = false;
    int _notBattleFunction = 1;
    bool _isBreak = false;
    int _hp = 0;
    float _eraseFadeTime = 0;
    std::vector<BattleUnitDropItem> _dropItemList;
};
