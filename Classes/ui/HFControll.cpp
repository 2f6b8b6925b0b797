/*
 * Carries out a strip's requested action and moves its layer between (0, 0) and a position one
 * strip height away. A request only stores an action; update() turns it into a slide and a state,
 * then compares the layer's position with the goal on this and later calls to finish that state.
 * The hidden position comes from the shared status record's height, so a rebuild that changes the
 * height also moves the goal.
 */
#include "ui/HFControll.h"

#include "ui/GameLayer.h"

using engine::Vec2;

namespace {
// The strips move faster than a screen's own layers.
constexpr float kSlideShare = 0.4f;
}  // namespace

HFControllBase::HFControllBase(GameLayer* layer, LayoutCacheList* layoutCacheList, StatusRecord& record,
                               bool slidesDown)
    : _slidesDown(slidesDown),
      _layer(layer),
      _layoutCacheList(layoutCacheList),
      _record(record),
      _statusAtStart(record.status) {}

// With a height of 90 the footer hides at y 90 and the header at y -90.
float HFControllBase::hiddenY() const { return _slidesDown ? _record.height : -_record.height; }

bool HFControllBase::isShowPosition() const {
    return _layer && _layer->getPositionUI() == Vec2(0, 0) && _layer->getNumberOfRunningActions() == 0;
}

bool HFControllBase::isHiddenPosition() const {
    return _layer && _layer->getPositionUI() == Vec2(0, hiddenY()) && _layer->getNumberOfRunningActions() == 0;
}

void HFControllBase::slideIn(bool immediate) {
    if (!_layer) return;
    const Vec2 from = _layer->getPositionUI();
    const Vec2 to(0, 0);
    const float duration = immediate ? 0 : kSlideShare * GameLayer::computeSlideTime(from, to);
    _layer->startSlide(from, to, duration, 0, 0, 1);
}

void HFControllBase::slideOut(bool immediate) {
    if (!_layer) return;
    const Vec2 from = _layer->getPositionUI();
    const Vec2 to(0, hiddenY());
    const float duration = immediate ? 0 : kSlideShare * GameLayer::computeSlideTime(from, to);
    _layer->startSlide(from, to, duration, 0, 0, 1);
}

void HFControllBase::rebuildAndSlideIn(bool immediate) {
    // The refresh follows the rebuild because it fills the nodes just built, and the slide comes
    // last because the rebuild may move the layer it starts from.
    onRebuild();
    refresh();
    if (_layer) _layer->setVisible(true);
    slideIn(immediate);
}

void HFControllBase::update() {
    const int action = _action;
    // Cleared before the action runs, so a request made during the rebuild waits for the next
    // update() and is not lost.
    _action = ACTION_NONE;
    switch (action) {
        case ACTION_SLIDE_OUT:
        case ACTION_SLIDE_OUT_NOW:
            slideOut(action == ACTION_SLIDE_OUT_NOW);
            _state = STATE_SLIDING_OUT;
            break;
        case ACTION_REBUILD_SLIDE_IN:
        case ACTION_REBUILD_SHOW_NOW:
            rebuildAndSlideIn(action == ACTION_REBUILD_SHOW_NOW);
            _state = STATE_SLIDING_IN;
            break;
        case ACTION_SLIDE_OUT_REBUILD:
            slideOut(false);
            _state = STATE_SLIDING_OUT_TO_REBUILD;
            break;
        default:
            break;
    }
    if (_state == STATE_SLIDING_OUT_TO_REBUILD) {
        if (isHiddenPosition()) {
            rebuildAndSlideIn(false);
            _state = STATE_IDLE;
        }
    } else if (_state == STATE_SLIDING_IN) {
        if (isShowPosition()) _state = STATE_IDLE;
    } else if (_state == STATE_SLIDING_OUT) {
        if (isHiddenPosition()) {
            if (_layer) {
                _layer->removeAllChildren();
                _layer->setVisible(false);
            }
            _state = STATE_IDLE;
        }
    }
}
