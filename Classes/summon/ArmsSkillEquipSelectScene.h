#pragma once
#include "base/Ref.h"
#include "player/UserArmsInfo.h"
#include "scene/GameScene.h"

// The skill choice of one of the player's arms' skill slots, pushed from its
// detail page over the layers from its base layer; back pops it.
// Least form: keeps the arms and the base layer and shows nothing; not yet
// the choice nor its request.
class ArmsSkillEquipSelectScene : public GameScene {
public:
    ArmsSkillEquipSelectScene() { setName("ArmsSkillEquipSelectScene"); }

    // The arms is retained.
    void setPushParams(UserArmsInfo* arms, int baseLayer) {
        _arms = arms;
        _baseLayer = baseLayer;
    }
    UserArmsInfo* getUserArms() const { return _arms.get(); }
    int getBaseLayer() const { return _baseLayer; }

    bool isCheckConnectResult() const override { return false; }

private:
    engine::RefPtr<UserArmsInfo> _arms;
    int _baseLayer = 0;
};
