/*
 * Keeps a point for the next item and moves it down a column or along wrapping rows.
 */
#include "ui/ALayoutSystem.h"

#include "core/Node.h"
#include "player/UserState.h"

namespace ALayoutSystem {

void CContainer::SetOwner(engine::Node* owner) {
    _owner = owner;
    if (owner) _point.y = owner->getContentSize().height;
}

void CContainer::PointUpdate(const engine::Size& size) {
    if (_traits == COLUMN) {
        _point.y -= size.height;
        return;
    }
    _point.x += size.width;
    const float rowWidth = _owner ? _owner->getContentSize().width : 0.0f;
    // From x 0 in an owner 300 wide, the third item of width 100 reaches 300 and wraps. Without an
    // owner the limit is 0.
    if (_point.x >= rowWidth) {
        _point.x = 0;
        _point.y -= size.height;
    }
}

void CContainer::AddHeaderPoint() { _point.y -= UserState::shared()->getHeaderHeight(); }

}  // namespace ALayoutSystem
