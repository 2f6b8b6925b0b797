/*
 * Builds a view whose whole content is one frame of fixed place and size, drawn once during init
 * on the caller's layer; the width that the drawing returns is kept for the getter.
 */
#include "ui/XqbUseDetailView.h"

#include "base/CreateHelpers.h"
#include "ui/WindowUtils.h"

namespace {
constexpr float kX = 16, kY = 256, kHeight = 128;
// Equal to kHeight, so drawWindowXqb's crop rule applies and each end piece is cut to 64.
constexpr int kCropLimit = 128;
}  // namespace

XqbUseDetailView* XqbUseDetailView::create(UICacheOwner* scene, int layer, int id) {
    auto* view = new XqbUseDetailView();
    return engine::autoreleasedIf(view, view->init(scene, layer, id));
}

bool XqbUseDetailView::init(UICacheOwner* scene, int layer, int id) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _id = id;
    _windowWidth = WindowUtils::drawWindowXqb(scene, layer, kX, kY, kHeight, kCropLimit, "", 0, false);
    return true;
}
