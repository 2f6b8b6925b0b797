#pragma once
#include <map>

#include "scene/GameScene.h"

// The base of the modal dialogs: while one shows, the layers of the screen
// below take no touches; when it goes, they get back the states saved when
// it first showed (a second showing, after a dialog over it went, keeps the
// first saved states).
class ModalDialogBaseScene : public GameScene {
public:
    // The geometry of the framed message dialogs (UI space on the dialog
    // layer): a window 540 wide, centred on the screen and on y = 630.
    struct Frame {
        float x = 0, y = 0;         // window origin
        float height = 0;           // the laid-out height (buttons hang from it)
        float windowHeight = 0;     // the drawn height (taller with a cancel row)
        float titleX = 0, titleY = 0;
        float messageX = 0, messageY = 0;
        float buttonY = 0;
    };
    static constexpr int WINDOW_WIDTH = 540;
    static constexpr int TEXT_WIDTH = 492;
    static Frame layoutFrame(int screenWidth, float messageHeight, bool hasTitle, float titleHeight, int offsetX,
                             int offsetY, bool cancelRow);

    ModalDialogBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {}

    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool isCheckConnectResult() const override { return false; }

    const std::map<int, bool>& getSavedLayerStates() const { return _saved; }
    bool isHeaderWasInactive() const { return _headerWasInactive; }

private:
    std::map<int, bool> _saved;
    bool _headerWasInactive = false;
};
