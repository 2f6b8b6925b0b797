#include "scene/ScreenFader.h"

#include <utility>

#include "base/Log.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/Layer.h"
#include "core/Scheduler.h"

using namespace engine;

namespace {
const char* kTag = "ScreenFader";
}

ScreenFader* ScreenFader::getInstance() {
    static ScreenFader* instance = new ScreenFader();
    instance->ensureScheduled();
    return instance;
}

ScreenFader::ScreenFader() : _actionManager(new ActionManager()) {}

void ScreenFader::ensureScheduled() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler && !scheduler->isUpdateScheduled(_actionManager)) {
        _actionManager->scheduleOn(scheduler, Scheduler::PRIORITY_SYSTEM);
    }
}

void ScreenFader::setFadeDuration(float seconds) {
    _fadeInDuration = seconds * 0.5f;
    _fadeOutDuration = seconds * 0.5f;
}

LayerColor* ScreenFader::getOrCreate(Node* layer) {
    if (!layer) return nullptr;
    if (auto* node = dynamic_cast<LayerColor*>(layer->getChildByTag(FADE_NODE_TAG))) return node;
    LayerColor* node = LayerColor::create(Color4B(_fadeColor, 0));
    layer->addChild(node, 0, FADE_NODE_TAG);
    return node;
}

LayerColor* ScreenFader::getFadeNode() const {
    return _layer ? dynamic_cast<LayerColor*>(_layer->getChildByTag(FADE_NODE_TAG)) : nullptr;
}

bool ScreenFader::isDrawing() const { return getFadeNode() != nullptr; }

bool ScreenFader::isFading() const { return _actionManager->getNumberOfRunningActions() > 0; }

void ScreenFader::hold(Node* layer) { _layer = layer; }

std::deque<std::function<void()>> ScreenFader::stopRunning() {
    ++_token;  // what the stopped fade still had queued must not run twice
    std::deque<std::function<void()>> left;
    left.swap(_pending);
    _actionManager->removeAllActions();
    return left;
}

void ScreenFader::interrupt() {
    // An owed callback may start a fade of its own (a scene switch does):
    // that one is cut short too, so its callbacks run as well instead of
    // being overwritten by the fade that interrupts. Rounds are bounded
    // against callbacks that restart a fade every time.
    for (int round = 0; round < kMaxInterruptRounds; ++round) {
        std::deque<std::function<void()>> left = stopRunning();
        for (auto& callback : left) {
            if (callback) callback();
        }
        if (_pending.empty() && !isFading()) return;
    }
    ENGINE_LOGE(kTag, "fade callbacks kept starting fades; the last one is cut short without its callbacks");
    stopRunning();
}

LayerColor* ScreenFader::takeOver(Node* layer) {
    // The interrupted fade's callbacks may start or clear fades themselves,
    // so the state is read after they ran.
    interrupt();
    uint8_t opacity = 0;
    if (LayerColor* held = getFadeNode()) {
        if (_layer.get() == layer) return held;
        opacity = held->getOpacity();
        remove();
    }
    LayerColor* node = getOrCreate(layer);
    node->setOpacity(opacity);
    hold(layer);
    return node;
}

void ScreenFader::runFade(LayerColor* node, Action* sequence) {
    ensureScheduled();
    // Straight onto our manager and never paused: the node's own manager is
    // the scenes' one, and its running state follows the scene it is in.
    _actionManager->addAction(sequence, node, false);
}

bool ScreenFader::step(uint64_t token) {
    if (token != _token) return false;
    if (!_pending.empty()) {
        std::function<void()> callback = std::move(_pending.front());
        _pending.pop_front();
        if (callback) callback();
    }
    return token == _token;
}

void ScreenFader::fadeOut(Node* layer, std::function<void()> then) {
    if (!layer) {
        ENGINE_LOGW(kTag, "fadeOut without a layer: nothing to draw on, the callback runs at once");
        interrupt();
        if (then) then();
        return;
    }
    LayerColor* node = takeOver(layer);
    const uint64_t token = ++_token;
    _pending = {std::move(then)};
    runFade(node, Sequence::create(FadeTo::create(_fadeOutDuration, 255),
                                   CallFunc::create([this, token] { step(token); })));
}

void ScreenFader::fadeIn(Node* layer, std::function<void()> then) {
    if (!isDrawing()) return;
    LayerColor* node = takeOver(layer ? layer : _layer.get());
    const uint64_t token = ++_token;
    _pending = {std::move(then)};
    runFade(node, Sequence::create(FadeTo::create(_fadeInDuration, 0), CallFunc::create([this, token] {
                                       if (step(token)) remove();
                                   })));
}

void ScreenFader::fadeOutAndIn(Node* layer, std::function<void()> middle, std::function<void()> then) {
    if (!layer) {
        ENGINE_LOGW(kTag, "fadeOutAndIn without a layer: nothing to draw on, the callbacks run at once");
        interrupt();
        if (middle) middle();
        if (then) then();
        return;
    }
    LayerColor* node = takeOver(layer);
    const uint64_t token = ++_token;
    _pending = {std::move(middle), std::move(then)};
    runFade(node, Sequence::create(FadeTo::create(_fadeOutDuration, 255),
                                   CallFunc::create([this, token] { step(token); }),
                                   FadeTo::create(_fadeInDuration, 0), CallFunc::create([this, token] {
                                       if (step(token)) remove();
                                   })));
}

void ScreenFader::forceFadeOut(Node* layer) {
    if (!layer) return;
    if (_layer && _layer.get() != layer) remove();
    LayerColor* node = getOrCreate(layer);
    hold(layer);
    node->setOpacity(255);
}

void ScreenFader::forceFadeIn() {
    interrupt();
    remove();
}

void ScreenFader::remove() {
    // A fade cut short still owes its callbacks.
    if (!_pending.empty() || isFading()) interrupt();
    if (!_layer) return;
    RefPtr<Node> layer = std::move(_layer);
    if (Node* node = layer->getChildByTag(FADE_NODE_TAG)) layer->removeChild(node, true);
}

void ScreenFader::resetForTests() {
    stopRunning();  // the dropped callbacks belong to the test that left them
    remove();
    _fadeColor = Color3B::BLACK;
    _fadeInDuration = DEFAULT_DURATION;
    _fadeOutDuration = DEFAULT_DURATION;
    ensureScheduled();
}
