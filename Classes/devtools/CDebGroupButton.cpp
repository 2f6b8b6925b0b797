/*
 * Two button sets that pair a half-transparent rectangle with an optional label and a callback,
 * and hit-test them when a touch ends. CDebGroupButton keeps its data in parallel vectors sharing
 * one index, while CDebGroupButton2 keeps one shared record per button and hands it back to the
 * caller. Both search in the order the buttons were added, so where two overlap the earlier one
 * takes the touch. The fill rectangle, not the label, decides a hit.
 */
#include "devtools/CDebGroupButton.h"

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"

namespace {

const engine::Color3B kBlue(0, 0, 255);

// The rectangle is created fully opaque and then dimmed as a sprite. Callers must accept null,
// which is passed on when no fill could be made.
GameSprite* translucentFill(int layer, const engine::Rect& rect) {
    GameSprite* fill = GraphicUtils::fillRect(layer, rect.origin.x, rect.origin.y, rect.size.width,
                                              rect.size.height, kBlue, 0, 255);
    if (fill) fill->setOpacity(CDebGroupButton::FILL_OPACITY);
    return fill;
}

}  // namespace

void CDebGroupButton::setDebButton(int layer, StringLabel* label, const engine::Rect& rect,
                                   std::function<void()> callback) {
    GameSprite* fill = translucentFill(layer, rect);
    if (label) {
        label->setUIPosition(layer, rect.origin.x, rect.origin.y);
        LayerManager::getInstance()->addChild(layer, label);
    }
    // A null fill is stored too: the three vectors must grow together, or index i would join one
    // button's fill to another's callback.
    _fills.emplace_back(fill);
    _callbacks.push_back(std::move(callback));
    _layers.push_back(layer);
    _layer = layer;
}

bool CDebGroupButton::onTouchEnded(engine::Touch* touch) {
    for (size_t i = 0; i < _fills.size(); ++i) {
        // Buttons whose fill could not be created are passed over and can never be hit.
        if (!_fills[i] || !CommonUtils::isTouchTag(touch, _layers[i], _fills[i].get())) continue;
        // The callback may replace this scene; copy it first.
        std::function<void()> callback = _callbacks[i];
        // An empty callback does nothing, yet the button still counts as hit and the search ends.
        if (callback) callback();
        return true;
    }
    return false;
}

// Only the first label is rewritten; a button made without one ignores the call.
void CDebGroupButton2::CBtnInfo::chgLabel(const std::string& text) {
    if (!labels.empty() && labels.front()) labels.front()->changeString(text);
}

// Recolours the fills and leaves the labels alone. Opacity is not set again here.
void CDebGroupButton2::CBtnInfo::setColor(const engine::Color3B& colour) {
    for (auto& fill : fills)
        if (fill) fill->setColor(colour);
}

// Yields an empty string for a button without a label, so that case looks the same as a label with
// empty text.
std::string CDebGroupButton2::CBtnInfo::getLabel() const {
    return !labels.empty() && labels.front() ? labels.front()->getString() : std::string();
}

// The record is shared between this set and the caller, so a later chgLabel() or setColor() on the
// returned pointer changes the button in the list.
std::shared_ptr<CDebGroupButton2::CBtnInfo> CDebGroupButton2::setDebButton(int layer, StringLabel* label,
                                                                           const engine::Rect& rect,
                                                                           Callback callback) {
    auto info = std::make_shared<CBtnInfo>();
    info->rect = rect;
    info->layer = layer;
    info->fills.emplace_back(translucentFill(layer, rect));
    if (label) {
        label->setUIPosition(layer, rect.getMidX(), rect.getMidY());
        label->setAnchorPoint(engine::Vec2(1, 0));
        LayerManager::getInstance()->addChild(layer, label);
        // Recorded only when a label exists, which is why the CBtnInfo methods test for an empty
        // vector.
        info->labels.emplace_back(label);
    }
    info->callback = std::move(callback);
    _buttons.push_back(info);
    _layer = layer;
    return info;
}

bool CDebGroupButton2::onTouchEnded(engine::Touch* touch) {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        // A copy of the shared pointer, not a reference: it keeps the record, and the callback
        // inside it, alive while that callback runs, even if the button list changes meanwhile.
        std::shared_ptr<CBtnInfo> info = _buttons[i];
        // A record can hold several fills, but only the first is used for the hit test.
        const GameSprite* fill = info->fills.empty() ? nullptr : info->fills.front().get();
        if (!fill || !CommonUtils::isTouchTag(touch, info->layer, const_cast<GameSprite*>(fill))) continue;
        if (info->callback) info->callback(*this, info);
        return true;
    }
    return false;
}
