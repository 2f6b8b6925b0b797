/*
 * Three thin scenes for one transfer flow: each supplies its scene id, its name and
 * TransferFlow::makerAccount() to a shared base, and the bases hold the behaviour. What sets this
 * flow apart from another transfer is therefore the flow object, not code in these classes.
 */
#pragma once
#include "account/TransferScenes.h"

// Moving game data linked to a maker account onto this device: the mail
// address and password (143), the game data found (144), the end (145).
class DravoAccountTransferInputScene : public TransferInputSceneBase {
public:
    static constexpr int SCENE_ID = 143;
    static DravoAccountTransferInputScene* create() { return new DravoAccountTransferInputScene(); }
    DravoAccountTransferInputScene() : TransferInputSceneBase(SCENE_ID, TransferFlow::makerAccount()) {
        setName("DravoAccountTransferInputScene");
    }
};

// All three constructors pass the same flow; a different one here would break the sequence in the
// middle.
class DravoAccountTransferConfirmScene : public TransferConfirmSceneBase {
public:
    static constexpr int SCENE_ID = 144;
    static DravoAccountTransferConfirmScene* create() { return new DravoAccountTransferConfirmScene(); }
    DravoAccountTransferConfirmScene() : TransferConfirmSceneBase(SCENE_ID, TransferFlow::makerAccount()) {
        setName("DravoAccountTransferConfirmScene");
    }
};

class DravoAccountTransferRequestScene : public TransferRequestSceneBase {
public:
    static constexpr int SCENE_ID = 145;
    static DravoAccountTransferRequestScene* create() { return new DravoAccountTransferRequestScene(); }
    DravoAccountTransferRequestScene() : TransferRequestSceneBase(SCENE_ID, TransferFlow::makerAccount()) {
        setName("DravoAccountTransferRequestScene");
    }
};
