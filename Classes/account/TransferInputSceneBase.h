#pragma once
#include "scene/ModalDialogBaseScene.h"
#include "ui/LayerManager.h"

class SpriteButton;

// The shared frame of the two account-transfer input forms: a dim mask on
// the first window layer and a return button on the next; the return button
// and the back key (while no request runs) go back to the screen that opened
// the form.
// Pushed over that screen (the title menu pushes them), back pops to it;
// built by id, it changes to the back scene id.
class TransferInputSceneBase : public ModalDialogBaseScene {
public:
    static constexpr int MASK_LAYER = LayerManager::LAYER_WINDOW_FIRST;
    static constexpr int DIALOG_LAYER = LayerManager::LAYER_WINDOW_FIRST + 1;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int ACCOUNT_SCENE_ID = 7510;
    static constexpr const char* MASK_NAME = "transfer_input_mask";
    static constexpr const char* RETURN_LABEL = "btn_middle_label_return.png";

    // The scene to come back to.
    void setParam(int backSceneId) { setBackSceneID(backSceneId); }

    void initialize() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;

    SpriteButton* getReturnButton() const { return _returnButton; }
    bool isLeaving() const { return _leaving; }

protected:
    explicit TransferInputSceneBase(int sceneId);

private:
    SpriteButton* _returnButton = nullptr;  // kept by its layer
    bool _leaving = false;
};
