#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/view/XqbGauge.h"

class BattleUnit;
class GameScene;

// The unit panels of one player party and its XQB gauge.
// Least form: a recorder. Each call is kept as one line ("<call> <user unit
// id> <argument>") and the panel visibility as a flag; no panel is drawn,
// and the XQB gauge is only the one a caller attaches (setXqbGauge).
class PlayerPanelManager : public engine::Ref {
public:
    static PlayerPanelManager* create(GameScene* scene, int partyNum);

    int getPartyNum() const { return _partyNum; }
    GameScene* getScene() const { return _scene; }

    void createXQBGauge() { record("createXQBGauge", nullptr, 0); }
    XqbGauge* getXqbGauge() const { return _xqbGauge.get(); }
    void setXqbGauge(XqbGauge* gauge) { _xqbGauge = gauge; }
    void setXqbFrameVisible(bool visible) { record("setXqbFrameVisible", nullptr, visible ? 1 : 0); }
    void createPanel(BattleUnit* unit) { record("createPanel", unit, 0); }
    void createPanel(int position, int partyNum);
    void update() { ++_updates; }
    void setVisibleAll(bool visible) {
        _visible = visible;
        record("setVisibleAll", nullptr, visible ? 1 : 0);
    }
    bool isVisibleAll() const { return _visible; }

    void updateHp(BattleUnit* unit) { record("updateHp", unit, 0); }
    void updateQb(BattleUnit* unit) { record("updateQb", unit, 0); }
    void updateAlt(BattleUnit* unit) { record("updateAlt", unit, 0); }
    void updateStateIcon(BattleUnit* unit) { record("updateStateIcon", unit, 0); }
    void isEndAction(BattleUnit* unit, bool ended) { record("isEndAction", unit, ended ? 1 : 0); }
    void setDeadSprite(BattleUnit* unit, bool dead) { record("setDeadSprite", unit, dead ? 1 : 0); }
    void setTurnOffPanel(BattleUnit* unit, bool off) { record("setTurnOffPanel", unit, off ? 1 : 0); }
    void setUnitDeadPanel(BattleUnit* unit, bool dead) { record("setUnitDeadPanel", unit, dead ? 1 : 0); }
    void initTurnPanel(BattleUnit* unit) { record("initTurnPanel", unit, 0); }
    void resetPanel(BattleUnit* unit) { record("resetPanel", unit, 0); }
    void setVisibleUnit(BattleUnit* unit, bool visible) { record("setVisibleUnit", unit, visible ? 1 : 0); }
    void setEventVisiblePanel(BattleUnit* unit, bool visible) { record("setEventVisiblePanel", unit, visible ? 1 : 0); }

    const std::vector<std::string>& getCalls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    int getUpdates() const { return _updates; }

private:
    PlayerPanelManager(GameScene* scene, int partyNum) : _scene(scene), _partyNum(partyNum) {}
    void record(const char* call, BattleUnit* unit, int value);

    GameScene* _scene = nullptr;
    engine::RefPtr<XqbGauge> _xqbGauge;
    int _partyNum = 0;
    bool _visible = true;
    int _updates = 0;
    std::vector<std::string> _calls;
};
