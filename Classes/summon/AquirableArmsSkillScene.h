#pragma once
#include "base/Ref.h"
#include "player/UnitStatusInfo.h"
#include "scene/GameScene.h"

// The arms skills an arms can learn, pushed from its detail page; back pops it.
// Least form: keeps the arms' status record and shows nothing; not yet the
// skill list.
class AquirableArmsSkillScene : public GameScene {
public:
    AquirableArmsSkillScene() { setName("AquirableArmsSkillScene"); }

    // Retained.
    void setParam(UnitStatusInfo* status) { _status = status; }
    UnitStatusInfo* getStatusInfo() const { return _status.get(); }

    bool isCheckConnectResult() const override { return false; }

private:
    engine::RefPtr<UnitStatusInfo> _status;
};
