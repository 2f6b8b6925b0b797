#include "ui/BgView.h"

#include "nodes/Sprite.h"

bool BgView::init(int layer, int bgId) {
    _layer = layer;
    _bgId = bgId;
    createView();
    return true;
}
