/*
 * Places a script's text and then the balloon behind it, sized to the lines the text took.
 */
#include "script/ScriptWindows.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

namespace {
constexpr float kScreenWidth = 640;
constexpr float kRunHeight = 26;
constexpr float kTextInset = 24;  // inside each side of the balloon
}  // namespace

std::pair<CTex9Window*, StringLabelList*> UiUtils::createBalloon(int layer, const std::string& text, int z,
                                                                 const engine::Vec2& point) {
    const float bx = point.x + 30, by = point.y + 810;
    // The left margin is repeated on the right: point.x 0 gives bx 30, a width of 580 and 532 for
    // the text.
    const float width = kScreenWidth - 2 * bx;
    StringLabelList* label =
        GraphicUtils::drawString(layer, text, bx + kTextInset, by + kTextInset, width - 2 * kTextInset, kRunHeight,
                                 engine::Color3B(0, 0, 0), 1, 26, 0, true, false, z + 1);
    // The text is drawn first because its line count sets the balloon's height: 3 lines make 78,
    // no label makes 0.
    const int runs = label ? label->getCountLines() : 0;
    CTex9Window* balloon = createFukidasi(engine::Size(width, static_cast<float>(runs) * kRunHeight), 0, 0, 250, 1, true);
    balloon->setPositionUI(bx, by);
    LayerManager::getInstance()->addChild(layer, z, balloon);
    return {balloon, label};
}
