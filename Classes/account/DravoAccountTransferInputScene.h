#pragma once
#include "account/TransferInputSceneBase.h"

// The form that moves game data linked to a maker account onto this device
// (scene id 143): mail address and password.
// Least form: the dim mask, the return button and the back key; not yet the
// input boxes, the submit button or the check that follows.
class DravoAccountTransferInputScene : public TransferInputSceneBase {
public:
    static constexpr int SCENE_ID = 143;
    static DravoAccountTransferInputScene* create() { return new DravoAccountTransferInputScene(); }
    DravoAccountTransferInputScene() : TransferInputSceneBase(SCENE_ID) { setName("DravoAccountTransferInputScene"); }
};
