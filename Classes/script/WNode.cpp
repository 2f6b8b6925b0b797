/*
 * Keeps a window's size as its content size, reports that size as the text rectangle, and leaves
 * the other hooks empty for overrides.
 */
#include "script/WNode.h"

void CFukiDashiIf::init(const std::string&, const std::string&) {}

void CFukiDashiIf::ReSize(int width, int height) {
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

void CFukiDashiIf::SetFpos(int, int, int) {}

engine::Rect CFukiDashiIf::getTextRect() {
    const engine::Size& size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height);
}

void CFukiDashiIf::SetOpenAnm(int, int, int, float) {}
