/*
 * Simulates a finger on the window through the engine's own touch entry points, so scenes get the
 * taps like real input. update gathers frame time and calls tap once the interval is reached. tap
 * sends the begin at once, and the marker's action sends the matching end.
 */
#include "scene/CMonkeyTap.h"

#include "base/CreateHelpers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Layer.h"
#include "platform/Random.h"

using namespace engine;

namespace {
// Touch id of the monkey's finger, apart from any real one.
constexpr intptr_t kMonkeyTouchId = 0x4d4f4e4b;
}

CMonkeyTap* CMonkeyTap::create() {
    auto* tap = new CMonkeyTap();
    return autoreleasedIf(tap, tap->init());
}

bool CMonkeyTap::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

void CMonkeyTap::update(float dt) {
    if (!_enabled) return;
    _elapsed += dt;
    if (_elapsed < _interval) return;
    // Resetting to zero drops the overshoot, so a single 2.5 second frame yields one tap, not two.
    _elapsed = 0;
    tap();
}

void CMonkeyTap::tap() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) return;
    const Size window = director->getWinSize();
    // View space of the window, y down, in design units.
    const Vec2 point(Random::nextFloat() * window.width, Random::nextFloat() * window.height);
    const Vec2 frame = view->viewToFrame(point);
    const intptr_t id = kMonkeyTouchId;
    const float x = frame.x, y = frame.y;
    view->handleTouchesBegin(1, &id, &x, &y);

    LayerColor* mark = LayerColor::create(Color4B(0, 0, 255, 100), 20, 20);
    mark->setIgnoreAnchorPointForPosition(false);
    mark->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The point has y down, so it is turned into GL space before going into this node's space.
    mark->setPosition(convertToNodeSpace(director->convertToGL(point)));
    addChild(mark, 999);
    // The lambda's counted reference keeps the view alive until the end is sent.
    RefPtr<GLView> heldView(view);
    mark->runAction(Sequence::create(Spawn::create(ScaleBy::create(0.25f, 5.0f), CallFunc::create([heldView, x, y] {
                                                       const intptr_t tid = kMonkeyTouchId;
                                                       heldView->handleTouchesEnd(1, &tid, &x, &y);
                                                   })),
                                     DelayTime::create(0.1f), RemoveSelf::create()));
}
