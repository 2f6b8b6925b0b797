#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "battle/BattleManager.h"
#include "master/UnitMst.h"

class BgView;
class GameSprite;
class StringLabelList;

// The demo battle of the party-combo preview: the combo's members in
// formation against one training dummy. It never changes turn, drops
// nothing and has no panels; its hooks answer no. The units show the combo's
// choreography only, driven by the preview scene.
class DictionaryBattleManager : public BattleManager {
public:
    static constexpr int kUnitKind = 10;
    static constexpr int kArmsKind = 11;
    static constexpr int kDefaultUnitLayer = 6;
    static constexpr int kDummyLine = 3;
    static constexpr int SKILL_NAME_FRAMES = 60;

    DictionaryBattleManager();
    ~DictionaryBattleManager() override;

    // --- what the preview hands over
    // The combo's members, each kind, ":" and id.
    void setPartyIdList(const std::vector<std::string>& entries) { _partyIds = entries; }
    const std::vector<std::string>& getPartyIdList() const { return _partyIds; }
    void setPartyUnitMst(const engine::RefVector<UnitMst>& units) { _partyUnits = units; }
    const engine::RefVector<UnitMst>& getPartyUnitMst() const { return _partyUnits; }
    void setUnitLayer(int layer) { _unitLayer = layer; }
    int getUnitLayer() const { return _unitLayer; }
    void setBgView(BgView* view);
    BgView* getBgView() const;

    // Remembers the scene, builds the party, reads the field rectangles from
    // the scene's layout and turns item use off.
    void initialize(GameScene* scene);
    // The training dummy on the unit layer, replacing the last one.
    void createMonsterParty();

    // --- overrides of the manager
    void createPlayerParty() override;
    void initializeChild() override;
    void initBattleChild() override;
    void updateChild() override;
    int getType() override { return 1; }
    // "unit_dot_", type 2 "side_dot_", type 3 "pincer_dot_", then index + 1.
    engine::Rect getUnitRect(int index, int type) override;
    void setBgEffectOnTimer(int frames) override;
    void setBgEffectOffTimer(int frames) override;
    // A member whose skill asks for its name shows it on a skill-name plate
    // at the top of the field, one layer above the units, for
    // SKILL_NAME_FRAMES frames; a later name takes the plate over.
    void requesSkillNameDisp(BattleUnit* unit) override;
    StringLabelList* getSkillNameLabel() const { return _skillNameLabel.get(); }
    GameSprite* getSkillNameWindow() const { return _skillNameWindow.get(); }
    void touchBeganChild(engine::Touch* touch, engine::Event* event, int id) override;
    void touchMovedChild(engine::Touch* touch, engine::Event* event, int id) override {
        touchMovedChildBattle(touch, event, id);
    }
    void touchEndedChild(engine::Touch* touch, engine::Event* event, int id) override {
        touchEndedChildBattle(touch, event, id);
    }
    void touchLongChild(engine::Touch*, engine::Event*) override {}
    // Now turn, turn count and display turn count joined with ",".
    std::string getSuspendCsv() override;
    // Read back in that order; a field missing or not a number leaves its value.
    void loadSuspendCsv(std::string text) override;

    void checkBattleScript(BattleUnit*) override {}
    void createScriptParty(std::string, std::string) override {}
    void releaseScriptParty() override {}
    void sparkDrawFlag(bool) override {}
    void updateSparkDraw() override {}
    void startAction() override {}
    void changeTurn() override {}
    void exitBattleChild() override {}
    // The field has the preview's own background view.
    void setBackGround(int, bool, bool) override {}
    using BattleManager::setBackGround;
    void updateEnemyStatus() override {}
    void resetEnemyStatus() override { updateEnemyStatus(); }
    void setTutoModeInit(int, int) override {}
    bool isDropBattleCrystal() override { return false; }
    bool isDropHeartCrystal() override { return false; }
    bool isDropMaterial() override { return false; }
    bool isDropZod() override { return false; }
    bool isDropPlayer() override { return false; }
    bool isDropEnemy() override { return false; }
    bool judgeAppearMimic() override { return false; }
    bool isMission() override { return false; }
    bool isArena() override { return false; }
    bool isEventMission() override { return false; }
    bool isTutoMission() override { return false; }
    bool isPortionTuto() override { return false; }
    bool isTargetEnable() override { return false; }
    int getTutoDropHeartCrystalPer() override { return 0; }
    int getTutoDropBattleCrystalPer() override { return 0; }
    PlayerPanelManager* getPlayerPanelManager() override { return nullptr; }
    MonsterPanelManager* getMonsterPanelManager() { return nullptr; }
    void initPlayerPanel(BattleUnit*) override {}
    void updatePlayerStateIcon(BattleUnit*) override {}
    void onRevive(BattleUnit*) override {}
    void updateEnemyHp(BattleUnit*) override {}
    void onDeadEnemyUnit(BattleUnit*) override {}
    void updateIsEndActionPanel(BattleUnit*, bool) override {}
    void updateTurnOffPanel(BattleUnit*, bool) override {}
    void updateUnitDeadPanel(BattleUnit*, bool) override {}
    void setVisibleUnitPanel(BattleUnit*, bool) override {}
    void setEventVisiblePanel(BattleUnit*, bool) override {}
    void setEmptyPlayerPanelRect(int index, engine::Rect rect) override { _emptyPlayerPanelRects[index] = rect; }
    // An empty rectangle for an index never set.
    engine::Rect getEmptyPlayerPanelRect(int index) override;
    void fadeOutBattleBgm() {}
    void setTouchDebug(bool) {}

    // The touch-blocking flag, cleared by the next frame.
    void setTouchBlock(bool on) { _touchBlock = on; }
    bool isTouchBlock() const { return _touchBlock; }

    // A member entry as kind and id; false for one without ":" or a number.
    static bool readMember(const std::string& entry, int* kind, int* id);

private:
    std::vector<std::string> _partyIds;
    engine::RefVector<UnitMst> _partyUnits;
    int _unitLayer = kDefaultUnitLayer;
    engine::RefPtr<BgView> _bgView;
    bool _touchBlock = false;
    bool _touchState = false;
    void clearSkillNamePlate();
    engine::RefPtr<StringLabelList> _skillNameLabel;
    engine::RefPtr<GameSprite> _skillNameWindow;
    int _skillNameFrames = 0;
};
