#pragma once
#include <string>
#include <vector>

#include "base/Types.h"
#include "battle/BattleUnit.h"
#include "lib/anime/SSAnime.h"

class EdgeAnime;
class GameSprite;
class NpcUnitInfo;
class PlayerPanelManager;
class ReinforcementInfo;
class UserUnitInfoBase;

// A unit of the player's side: the player's own units, the support unit of
// another player, an NPC unit a mission places. It feeds its party's panels,
// takes the player's touch commands (or, in auto battle, chooses its own),
// plays a loop while in trance and writes its part of the suspended battle.
// Unit records also build one outside battle for their status queries
// (setNotBattleModeStatus) and keep one reference.
class PlayerUnit : public BattleUnit {
public:
    static constexpr int kMaxTotalHp = PLAYER_TOTAL_MAX;
    static constexpr int kTranceLoopEffectID = 200002;

    PlayerUnit() = default;

    // --- the record's status outside battle: base plus added, HP held
    // between 0 and 99999 (the passives outside battle come with them)
    int getLevel() const { return getOriginParam(2); }
    const std::vector<int>& getEquipItemIDList() const { return getEquipItemIDs(); }
    int getQbSkillID() const { return getOriginParam(7); }
    int getSqbSkillID() const { return getOriginSqbSkillID(); }
    int getRecordTotalMaxHp() const { return std::clamp(getBaseHp(), 0, kMaxTotalHp); }
    int getRecordTotalAtk() const { return getBaseAtk(); }
    int getRecordTotalDef() const { return getBaseDef(); }
    int getRecordTotalMDef() const { return getBaseMDef(); }

    // --- initialisation
    void initialize(UserUnitInfoBase* record, bool withFigure);
    virtual void initializeStatus(UserUnitInfoBase* record);
    void initializeReinforcement(ReinforcementInfo* record);
    void initializeStatusNpc(NpcUnitInfo* record, bool withFigure);
    void initStatusNpc(NpcUnitInfo* record);

    // --- BattleUnit
    void initAnime() override;
    int getMstID() const override;
    void initBattle() override;
    void exitBattle(bool keepPassiveLimits) override;
    void initParam() override;
    void exitAction() override;
    void updateStateIcon() override;
    void updateUnitStatus() override;
    void initDeadChild() override;
    void onDead() override;
    void reAction() override;
    void recoverParalysis() override;
    void readySkill() override;
    void initMoveBattlePosition(bool flag) override;
    void initMoveSpBattlePosition(bool flag) override;
    void endMoveBattlePosition() override;
    bool isMoveBattlePosition() const override { return _moveBattlePosition; }
    BattleParty* getMyParty() override { return getParentParty(); }
    BattlePartyList* getMyPartyList() override;
    BattlePartyList* getOtherPartyList() override;
    BattleParty* getOtherParty() override;
    int getElement() const override;
    std::string getUnitName() const override;
    int getSex() const override;
    int getEffectProcessID() const override;
    int getMoveSpeed() const override;
    engine::Vec2 getMoveOffset() const override;
    void updateHp() override;
    int getType() const override { return TYPE_PLAYER; }
    engine::Vec2 getTargetedMovePosition() override;
    bool isMyTurn() override;
    int getPhysicalAtkRate() const override;
    int getMagicAtkRate() const override;
    void updateSkillGage() override;
    void decSkillGageEffect() override {}
    bool isDropHeartCrystal() const override;
    bool isDropBattleCrystal() const override;
    engine::Vec2 getTargetCursorDispOffset() const override;
    engine::Vec2 getBuffIconDispOffset() const override;
    int getActionMoveType() const override;
    int getBackMoveType() const override;
    void checkCmdInput() override;
    void initTurnChild() override;
    void updateChild() override { transEffectLoopPlay(); }
    void exitTurnChild() override;
    void removeTranceLoopEffect() override { transEffectLoopRemove(); }
    std::string getSuspendStatusStr() const override;
    void parseSuspendStatusStr(const std::string& text) override;
    std::string getScriptAddUnitInfo() const override { return _scriptAddUnitInfo; }
    void updateUnitFrame() override;

    // --- the kind's own
    int getLeaderSkillID() const override;
    virtual std::string getUnitBattleThumName() const;
    virtual std::string getUnitThumName() const { return std::string(); }
    virtual void touch(int kind);
    virtual bool isSummoner() const { return false; }
    bool isSkillCutin() const override { return true; }
    void updateAltPoint();
    // A copy standing where this unit stands, with its figure ("CopyUnit").
    virtual PlayerUnit* copyUnit();

    // The automatic command; true when one was chosen.
    bool checkCmdInputAuto();
    void setIsTouch() { _isTouch = true; }
    bool getIsTouch() const { return _isTouch; }
    void revive() { revive(100); }
    void revive(int hpPer);
    void continueRevive();
    void setTargetList(bool flag) override;
    void setTargetList() { setTargetList(false); }
    void onEventTouch() override {
        setIsTouch();
        updateUnitFrame();
    }
    void setDefaultLine();
    void changePosition(float x, float y);
    void updateStateEffect() { updateSkillGage(); }
    void transEffectLoopPlay();
    void transEffectLoopRemove();
    PlayerPanelManager* getPanelManager() const;

    // --- plain fields
    void setThum(GameSprite* thum) { _thum = thum; }
    GameSprite* getThum() const { return _thum; }
    void setStatusPanelRect(const engine::Rect& r) { _statusPanelRect = r; }
    const engine::Rect& getStatusPanelRect() const { return _statusPanelRect; }
    void setTouchIndex(int i) { _touchIndex = i; }
    int getTouchIndex() const { return _touchIndex; }
    void setScriptAddUnitInfo(const std::string& v) { _scriptAddUnitInfo = v; }
    bool isBattleExit() const { return _battleExitFlg; }
    void setGuestID(const std::string& v) { _guestID = v; }
    bool isGuestUnit() const override { return !_guestID.empty(); }
    int getUniqueLeaderSkillID() const { return _uniqueLeaderSkillID; }

protected:
    ~PlayerUnit() override;
    // The figure takes the unit's place, name and scale and is stepped with
    // the other frame animations; hidden at 0 HP when asked.
    void placeNewFigure(EdgeAnime* figure, bool hideWhenDown);
    // The entry walk's length and whether a fading entry stands on its
    // place before the fade.
    virtual float entryWalkSeconds() const;
    virtual bool entryPlacedBeforeFade() const { return true; }
    // Fills a new unit of the kind as copyUnit's copy (autoreleased).
    PlayerUnit* copyInto(PlayerUnit* copy);

    int _uniqueLeaderSkillID = 0;

private:
    GameSprite* _thum = nullptr;
    bool _isTouch = false;
    engine::Rect _statusPanelRect;
    bool _battleExitFlg = false;
    // Held, so that a list that drops its players leaves none dangling here.
    engine::RefPtr<SSAnime> _transEffectLoopAnime;
    int _touchIndex = 0;
    std::string _scriptAddUnitInfo;
};
