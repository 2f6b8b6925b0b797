#pragma once
#include <unordered_map>

#include "base/Ref.h"
#include "base/Types.h"
#include "battle/view/MonsterPanel.h"
#include "core/Node.h"

class BattleUnit;
class GameScene;

// The panels of one enemy side: the main panel of the enemy whose HP is
// shown in the status area, and a mini HP bar at every other enemy. Calls
// taking a unit do nothing for a unit without a panel.
class MonsterPanelManager : public engine::Node {
public:
    static constexpr int ICON_TIMER_LIMIT = 1999999999;

    static MonsterPanelManager* create(GameScene* scene);
    ~MonsterPanelManager() override;

    void initialize(GameScene* scene) { setBattleScene(scene); }
    virtual void setLayerID() { _layerID = 10; }
    virtual GameScene* getBattleScene() const { return _scene; }
    virtual void setBattleScene(GameScene* scene) { _scene = scene; }
    int getLayerID() const { return _layerID; }
    bool isArena() const { return _arena; }

    virtual void createPanel(BattleUnit* unit, float x, float y);
    void createPanel(BattleUnit* unit, const engine::Vec2& point) { createPanel(unit, point.x, point.y); }
    void addPanel(BattleUnit* unit, MonsterPanel* panel);
    MonsterPanel* getMonsterPanel(BattleUnit* unit) const;
    int getPanelCount() const { return static_cast<int>(_panels.size()); }

    void onDead(BattleUnit* unit);
    void onRevive(BattleUnit* unit);
    void updateHp(BattleUnit* unit);
    void updateQb(BattleUnit* unit);
    void updateStateIcon(BattleUnit* unit);
    void updateHp();
    void updateStateIcon();
    // Once per frame, from the battle manager.
    virtual void update();
    using engine::Node::update;
    int getIconTimer() const { return _iconTimer; }
    bool isErasing() const;

    void setMainPanelAtObject(BattleUnit* unit);
    MonsterPanel* getMainPanel() const { return _mainPanel; }
    int getPanelType() const { return _panelType; }
    void setPanelType(int type);
    void updatePanelPosiotion();
    void changePositionNormal();
    void refreshMonsterPanel(BattleUnit* unit);
    void removeAllObject();

protected:
    MonsterPanelManager() = default;

    std::unordered_map<BattleUnit*, engine::RefPtr<MonsterPanel>> _panels;
    // Cleared whenever its panel leaves the map, so it never outlives it.
    MonsterPanel* _mainPanel = nullptr;
    int _panelType = 0;
    int _iconTimer = 0;
    bool _arena = false;
    GameScene* _scene = nullptr;  // not owned
    int _layerID = 10;
};
