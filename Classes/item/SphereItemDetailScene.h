#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class ItemBaseMst;
class UserSphereInfo;

// The detail pop-up of a sphere, for a sphere master record or an owned
// sphere (whose favourite flag the page may change), pushed over a list.
// Least form: it keeps what it shows and pops on back; it draws nothing yet
// and offers no favourite switch.
class SphereItemDetailScene : public GameScene {
public:
    static SphereItemDetailScene* create() { return new SphereItemDetailScene(); }
    SphereItemDetailScene();

    void setParam(const ItemBaseMst* record, int returnLayer);
    void setParam(UserSphereInfo* sphere, int returnLayer);

    const ItemBaseMst* getRecord() const { return _record; }
    UserSphereInfo* getSphere() const { return _sphere.get(); }
    int getReturnLayer() const { return _returnLayer; }

    void initSubHeader() override {}
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

private:
    const ItemBaseMst* _record = nullptr;  // a master record: lives with its table
    engine::RefPtr<UserSphereInfo> _sphere;
    int _returnLayer = 0;
};
