/*
 * Computes the geometry of framed dialogs and switches touch on the layers below off and on around
 * a dialog's showing. The first showing records each layer's active state before turning the
 * layers off, and hiding writes the records back. The header is tracked by a flag instead of the
 * map.
 */
#include "scene/ModalDialogBaseScene.h"

#include "ui/LayerManager.h"

namespace {

// The layers whose touch state a dialog saves and restores: the work layers
// but the top one, the upper work layers and the window layers.
const int kSavedRanges[][2] = {{LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST - 1},
                               {LayerManager::LAYER_UPPER_WORK_FIRST, LayerManager::LAYER_UPPER_WORK_LAST},
                               {LayerManager::LAYER_WINDOW_FIRST, LayerManager::LAYER_WINDOW_LAST}};

}  // namespace

// With a 640 wide screen, a 100 high message, a 30 high title, no offsets and a cancel row, height
// is 350, x 50, y 455, windowHeight 446, messageY 549 and buttonY 697.
ModalDialogBaseScene::Frame ModalDialogBaseScene::layoutFrame(int screenWidth, float messageHeight, bool hasTitle,
                                                              float titleHeight, int offsetX, int offsetY,
                                                              bool cancelRow) {
    Frame f;
    f.height = messageHeight + 180 + (hasTitle ? 70 : 0);
    f.x = static_cast<float>((screenWidth - WINDOW_WIDTH) / 2 + offsetX);
    // Centring uses the height without the cancel row, so that row extends the window downwards
    // and moves nothing else.
    f.y = 630 - f.height * 0.5f + static_cast<float>(offsetY);
    f.windowHeight = f.height + (cancelRow ? 96 : 0);
    f.titleX = f.x + 24;
    f.titleY = f.y + 38;
    f.messageX = f.x + 24;
    f.messageY = hasTitle ? f.y + 64 + titleHeight : f.y + 36;
    f.buttonY = f.y + f.height - 108;
    return f;
}

void ModalDialogBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Saving again on a later showing would overwrite the states to be restored.
    if (isInitialized()) return;
    LayerManager* layers = LayerManager::getInstance();
    for (const auto& range : kSavedRanges) {
        for (int id = range[0]; id <= range[1]; ++id) {
            // Has to run before the deactivation below, or every saved state would read inactive.
            // Ids without a layer get no entry.
            if (GameLayer* layer = layers->get(id)) _saved[id] = layer->isActive();
        }
    }
    if (GameLayer* subHeader = layers->get(LayerManager::LAYER_SUB_HEADER))
        _saved[LayerManager::LAYER_SUB_HEADER] = subHeader->isActive();
    // The top work layer goes off without being saved.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, LayerManager::LAYER_WORK_LAST, false);
    setLayerActive(LayerManager::LAYER_UPPER_WORK_FIRST, LayerManager::LAYER_UPPER_WORK_LAST, false);
    setLayerActive(LayerManager::LAYER_WINDOW_FIRST, LayerManager::LAYER_WINDOW_LAST, false);
    GameLayer* header = layers->get(LayerManager::LAYER_HEADER);
    // Read before the header is turned off; a header that was already off must stay off when the
    // dialog goes.
    if (header && !header->isActive()) _headerWasInactive = true;
    setLayerActive(LayerManager::LAYER_HEADER, false);
    setLayerActive(LayerManager::LAYER_SUB_HEADER, false);
    changeFooterLayerActive(false);
}

void ModalDialogBaseScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    LayerManager* layers = LayerManager::getInstance();
    for (const auto& [id, active] : _saved) {
        // Layers are looked up afresh, so one that no longer exists is skipped.
        if (GameLayer* layer = layers->get(id)) layer->setActive(active);
    }
    if (!_headerWasInactive) setLayerActive(LayerManager::LAYER_HEADER, true);
    setFooterLayerActivateWithCehckBeforState();
}
