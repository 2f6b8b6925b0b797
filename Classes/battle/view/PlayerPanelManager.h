#pragma once
#include <functional>
#include <map>
#include <vector>

#include "base/Ref.h"
#include "battle/view/PlayerPanel.h"
#include "ui/ScrlObject.h"
#include "battle/view/XqbGauge.h"

class BattleUnit;
class GameScene;
class XqbGauge;

// The six panels of one player party and its XQB gauge, as one entry of the
// battle's panel scroll list: moving the entry moves every recorded part
// sideways. The only road to a panel is through its unit; a unit a battle
// script added has none. It also keeps the icon timer the status icons
// cycle by.
class PlayerPanelManager : public ScrlObject {
public:
    static constexpr int LAYER = 25;
    static constexpr int ICON_TIMER_MAX = 1999999999;
    static constexpr int XQB_LAYER = 26;
    static constexpr int XQB_TAG_BASE = 1200;
    static constexpr int XQB_Z = 150;

    static PlayerPanelManager* create(GameScene* scene, int partyNum);
    ~PlayerPanelManager() override;

    void initialize(GameScene* scene) { _scene = scene; }
    GameScene* getScene() const { return _scene; }
    int getPartyNum() const { return _partyNum; }
    void setPartyNum(int number) { _partyNum = number; }
    virtual void setLayerID() { _layerID = LAYER; }
    int getLayerID() const { return _layerID; }

    // --- creation
    void createPanel(BattleUnit* unit);
    void createPanel(int position, int partyNumber);
    void createXQBGauge();
    XqbGauge* getXqbGauge() const { return _xqbGauge.get(); }
    // A gauge made elsewhere (a test, a host) in place of createXQBGauge's.
    void setXqbGauge(XqbGauge* gauge) { _xqbGauge = gauge; }

    // --- by unit: nothing without the unit's panel
    PlayerPanel* getPlayerPanel(BattleUnit* unit) const;
    PlayerPanel* getPanelAt(int position) const;
    void updateHp(BattleUnit* unit);
    void updateQb(BattleUnit* unit);
    void updateAlt(BattleUnit* unit);
    void updateStateIcon(BattleUnit* unit);
    void initTurnPanel(BattleUnit* unit);
    void resetPanel(BattleUnit* unit);
    void setVisibleUnit(BattleUnit* unit, bool visible);
    void setEventVisiblePanel(BattleUnit* unit, bool visible);
    void updateFingerSpriteVisible(BattleUnit* unit, bool visible);
    void updateCursorSpriteVisible(BattleUnit* unit, bool visible);
    void setDeadSprite(BattleUnit* unit, bool dead);
    // The four masks are one: the callers name them by their role.
    void isEndAction(BattleUnit* unit, bool on) { maskPanel(unit, on); }
    void setTurnOffPanel(BattleUnit* unit, bool on) { maskPanel(unit, on); }
    void setUnitDeadPanel(BattleUnit* unit, bool on) { maskPanel(unit, on); }
    void setPanelMask(BattleUnit* unit, bool on) { maskPanel(unit, on); }
    engine::Vec2 getThumPos(BattleUnit* unit) const;
    void setThumVibe(BattleUnit* unit);

    // --- every panel
    void initTurnPanel();
    void isEndAction(bool on);
    void setPanelMaskAll(bool on);
    void setVisibleAll(bool visible);
    void setXqbFrameVisible(bool visible);
    void updateAffinityIcon(int element);
    void offAffinityIcon();
    void updateFingerSpriteVisible(bool visible);
    void updateCursorSpriteVisible(bool visible);

    // --- the rest
    void update();
    int getIconTimer() const { return _iconTimer; }
    void setIconTimer(int timer) { _iconTimer = timer; }
    void offFrameVisible(PlayerPanel* panel, bool on);
    void changePlayerPanel(int a, int b);
    void removeAllPanel();
    size_t getPanelCount() const { return _panels.size(); }

    // --- the scrolling records
    void addObj(const PlayerPanel::ObjectPos& record);
    void addObj(const std::vector<PlayerPanel::ObjectPos>& records);
    void eraseObj(const std::vector<engine::Ref*>& parts);
    void eraseObj(const std::vector<PlayerPanel::ObjectPos>& records);
    void eraseObj(engine::Ref* part);
    const std::vector<PlayerPanel::ObjectPos>& getObjectList() const { return _objects; }
    // Sideways only: y is not used. A record whose part is gone is dropped.
    void updatePosition(float x, float y) override;
    // Visibility goes through the panels.
    void setVisible(bool) override {}

protected:
    explicit PlayerPanelManager(GameScene* scene);

private:
    void maskPanel(BattleUnit* unit, bool on);
    void withPanel(BattleUnit* unit, const std::function<void(PlayerPanel*)>& action) const;
    void storePanel(int position, PlayerPanel* panel);

    std::map<int, engine::RefPtr<PlayerPanel>> _panels;
    int _partyNum = 0;
    std::vector<PlayerPanel::ObjectPos> _objects;
    int _iconTimer = 0;
    int _layerID = LAYER;
    GameScene* _scene = nullptr;  // not owned
    engine::RefPtr<XqbGauge> _xqbGauge;
};
