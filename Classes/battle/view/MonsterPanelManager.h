#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

class BattleUnit;
class GameScene;

// The HP panels of the monsters of one enemy side: a mini HP bar over each
// monster and the main panel of the monster whose HP is shown.
// Least form: a recorder. Each call is kept as one line ("<call> <unit
// name>" and its argument), a panel is only a unit and its bar point; no
// panel is drawn and nothing is ever erasing.
class MonsterPanelManager : public engine::Ref {
public:
    static MonsterPanelManager* create(GameScene* scene, int panelType);

    GameScene* getScene() const { return _scene; }
    int getPanelType() const { return _panelType; }

    void createPanel(BattleUnit* unit, const engine::Vec2& point);
    bool hasPanel(BattleUnit* unit) const;
    // The mini HP bar follows the unit to its place.
    void setMiniHpBarPos(BattleUnit* unit, float x, float y);
    engine::Vec2 getMiniHpBarPos(BattleUnit* unit) const;
    void setMainPanelAtObject(BattleUnit* unit) {
        _mainUnit = unit;
        record("setMainPanelAtObject", unit, "");
    }
    BattleUnit* getMainPanelUnit() const { return _mainUnit; }
    void updatePanelPosiotion() { record("updatePanelPosiotion", nullptr, ""); }
    void updateHp() { record("updateHp", nullptr, ""); }
    void updateHp(BattleUnit* unit) { record("updateHp", unit, ""); }
    void updateStateIcon(BattleUnit* unit) { record("updateStateIcon", unit, ""); }
    void refreshMonsterPanel(BattleUnit* unit) { record("refreshMonsterPanel", unit, ""); }
    void onRevive(BattleUnit* unit) { record("onRevive", unit, ""); }
    void onDead(BattleUnit* unit) { record("onDead", unit, ""); }
    void update() { ++_updates; }
    bool isErasing() const { return false; }
    // A unit about to be released leaves its panel.
    void removePanel(BattleUnit* unit);

    const std::vector<std::string>& getCalls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    int getPanelCount() const { return static_cast<int>(_panels.size()); }
    int getUpdates() const { return _updates; }

protected:
    MonsterPanelManager(GameScene* scene, int panelType) : _scene(scene), _panelType(panelType) {}
    void record(const char* call, BattleUnit* unit, const std::string& value);

private:

    struct Panel {
        BattleUnit* unit;
        engine::Vec2 barPos;
    };
    GameScene* _scene = nullptr;
    int _panelType = 0;
    BattleUnit* _mainUnit = nullptr;
    int _updates = 0;
    std::vector<Panel> _panels;
    std::vector<std::string> _calls;
};
