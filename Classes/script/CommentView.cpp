/*
 * Draws the text first, then builds the balloon from the number of lines the label reports, so the
 * two steps cannot be swapped. The label and balloon are kept as plain pointers for the getters.
 */
#include "script/CommentView.h"

#include "base/CreateHelpers.h"
#include "player/UserFontSetting.h"
#include "script/ScriptWindows.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

CommentView* CommentView::create(int layer, const std::string& text, const engine::Rect& rect, int balloonType) {
    auto* view = new CommentView();
    return engine::autoreleasedIf(view, view->init(layer, text, rect, balloonType));
}

bool CommentView::init(int layer, const std::string& text, const engine::Rect& rect, int balloonType) {
    if (!BaseView::init()) return false;
    _layer = layer;
    const float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    _label = GraphicUtils::drawString(layer, text, x, y - 8, w, h, engine::Color3B(0, 0, 0), 2, FONT_SIZE,
                                      LINE_SPACE, true, false, 1);
    const int lines = _label ? _label->getCountLines() : 0;
    // Three lines give a height of 3 * (8 + 22) - 16 = 74. The tail offset is measured from the
    // left, so a width of 300 puts it at 218.
    _balloon = createFukidasi(engine::Size(w, balloonHeight(lines)), balloonType, 0,
                              static_cast<int>(w - TAIL_FROM_RIGHT), 1, false);
    if (_balloon) {
        _balloon->setPositionUI(x, y);
        LayerManager::getInstance()->addChild(layer, 0, _balloon);
    }
    // A comment may have switched the font for its text; the screen goes on in the default one.
    UserFontSetting::shared()->resetFont();
    return true;
}
