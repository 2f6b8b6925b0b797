#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one screen built on the game's scene base over the numbered layers: a
// background, a list on a layer clipped to a window that scrolls itself to a
// destination and back, its scroll bar on the layer above, and a badge that
// slides in sideways. Enough to see layers, clipping, scrolling and slides
// work together without the game's start-up.
class LayersDemoApplication : public HostSceneApplication {
protected:
    GameScene* makeScene() override;
};

}  // namespace host
