/*
 * Builds the default entry's square and index label and moves both together whenever the carousel
 * places the entry.
 */
#include "ui/ScrlObjectRound.h"

#include <string>

#include "common/CommonUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {
constexpr float kDebugSize = 100.0f;
}

void ScrlObjectRound::addObject(int layer, float x, float y) {
    _debugSprite = GraphicUtils::fillRect(layer, x, y, kDebugSize, kDebugSize, Color3B(255, 0, 0), 0, 255);
    if (_debugSprite) _debugSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The label's text is fixed here, so the index has to be set before the entry is built.
    _debugLabel = StringLabel::set(layer, std::to_string(getObjectIndex()), x, y, Color3B(255, 255, 255), 2, 10);
    updatePosition(x, y);
}

// Pieces not yet built are skipped, so a call before addObject() does nothing.
void ScrlObjectRound::updatePosition(float x, float y) {
    if (_debugSprite) _debugSprite->setPosition(CommonUtils::convertPosition(_debugSprite->getParent(), x, y));
    if (_debugLabel) _debugLabel->setPosition(CommonUtils::convertPosition(_debugLabel->getParent(), x, y));
}
