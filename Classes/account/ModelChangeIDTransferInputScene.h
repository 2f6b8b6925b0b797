#pragma once
#include "account/TransferInputSceneBase.h"

// The form that moves game data onto this device with a transfer code
// (scene id 102): the code and its password.
// Least form: the dim mask, the return button and the back key; not yet the
// layout, the input boxes, the submit button or the check that follows.
class ModelChangeIDTransferInputScene : public TransferInputSceneBase {
public:
    static constexpr int SCENE_ID = 102;
    static ModelChangeIDTransferInputScene* create() { return new ModelChangeIDTransferInputScene(); }
    ModelChangeIDTransferInputScene() : TransferInputSceneBase(SCENE_ID) { setName("ModelChangeIDTransferInputScene"); }
};
