#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one screen of the toolkit's thumbnails and frames over the demo's
// pictures: a gauge that fills from empty, a nine-slice frame and a system
// window, unit, arms, item, type and secret thumbnails (a small cell among
// them takes the small frame), rows of five and eight rarity stars, the
// favourite and equipped marks, a list plate, sphere and page icons. The
// thumbnails are drawn twice under the same keys, as a list redraws its rows,
// so a second pass must find every sprite again.
class ThumbnailsDemoApplication : public HostSceneApplication {
public:
    // Scene frame on which the gauge starts filling, and its target.
    static constexpr int FILL_FRAME = 5;
    static constexpr float FILL_PERCENT = 75;

protected:
    GameScene* makeScene() override;
};

}  // namespace host
