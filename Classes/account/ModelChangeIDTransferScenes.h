#pragma once
#include "account/TransferScenes.h"

// Moving game data onto this device with a transfer code issued on the old
// device: the code and its password (102), the game data found (103), the end (104).
class ModelChangeIDTransferInputScene : public TransferInputSceneBase {
public:
    static constexpr int SCENE_ID = 102;
    static ModelChangeIDTransferInputScene* create() { return new ModelChangeIDTransferInputScene(); }
    ModelChangeIDTransferInputScene() : TransferInputSceneBase(SCENE_ID, TransferFlow::transferCode()) {
        setName("ModelChangeIDTransferInputScene");
    }
};

class ModelChangeIDTransferConfirmScene : public TransferConfirmSceneBase {
public:
    static constexpr int SCENE_ID = 103;
    static ModelChangeIDTransferConfirmScene* create() { return new ModelChangeIDTransferConfirmScene(); }
    ModelChangeIDTransferConfirmScene() : TransferConfirmSceneBase(SCENE_ID, TransferFlow::transferCode()) {
        setName("ModelChangeIDTransferConfirmScene");
    }
};

class ModelChangeIDTransferRequestScene : public TransferRequestSceneBase {
public:
    static constexpr int SCENE_ID = 104;
    static ModelChangeIDTransferRequestScene* create() { return new ModelChangeIDTransferRequestScene(); }
    ModelChangeIDTransferRequestScene() : TransferRequestSceneBase(SCENE_ID, TransferFlow::transferCode()) {
        setName("ModelChangeIDTransferRequestScene");
    }
};
