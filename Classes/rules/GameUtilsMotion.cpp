/*
 * Builds the engine actions that shake layers and make sprites flash, float or appear, and turns
 * shake text into requests for a callback. createShake splits its text, has each entry read into a
 * ShakeRequest and hands it to the maker stored by setShakeMaker, so the maker has to be set first
 * or the requests are dropped. shakeLayer and shakeLayer2 skip the callback and run actions
 * directly on a range of layers. The flashing calls also record sprites in the caller's lists,
 * which resetAnimeFlashing later walks to restart the loops.
 */
#include "rules/GameUtils.h"

#include <climits>
#include <utility>
#include <vector>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/ActionEase.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kFlyHeight = 10.0f;
constexpr float kShakeEaseRate = 3.0f;

// Being a function-local static, the maker is constructed on first use, so it can be set at any
// point of start-up. It stays empty until then, and createShake tests for that.
std::function<void(const GameUtils::ShakeRequest&)>& shakeMaker() {
    static std::function<void(const GameUtils::ShakeRequest&)> maker;
    return maker;
}

// Consecutive ":" count as one, so a dropped field moves the later ones forward.
GameUtils::ShakeRequest readShake(const std::string& entry, int baseWait, int* type) {
    // With baseWait 5, "10:2:4:6:3:30:15" gives waitFrames 15, type 2, width 4, height 6, count 3,
    // seconds 0.5 and seconds2 0.25.
    const std::vector<std::string> f = CommonUtils::parseList(entry, ":");
    auto intAt = [&](size_t i, int fallback) { return i < f.size() ? text_numbers::readInt(f[i]) : fallback; };
    auto floatAt = [&](size_t i) { return i < f.size() ? text_numbers::readFloat(f[i]) : 0.0f; };
    GameUtils::ShakeRequest r;
    *type = intAt(1, 0);
    r.eased = *type == 2;
    r.width = floatAt(2);
    r.height = floatAt(3);
    r.count = intAt(4, 1);
    r.seconds = floatAt(5) / kFramesPerSecond;
    r.seconds2 = r.eased ? floatAt(6) / kFramesPerSecond : 0.0f;
    r.waitFrames = GameUtils::addFrames(baseWait, intAt(0, 0));
    return r;
}

// A layer of the range, null when the manager has no such number.
template <class Build>
void forEachLayer(int firstLayer, int lastLayer, Build build) {
    LayerManager* layers = LayerManager::getInstance();
    for (int id = firstLayer; id <= lastLayer; ++id) {
        if (GameLayer* layer = layers->get(id)) build(layer);
    }
}

void listSprite(RefVector<Node>* list, Node* sprite) {
    if (list) list->pushBack(sprite);
}

}  // namespace

int GameUtils::addFrames(int a, int b) {
    // Widened before adding, because int overflow is undefined. INT_MAX plus 1 comes back as
    // INT_MAX, not as a negative wait.
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

void GameUtils::setShakeMaker(std::function<void(const ShakeRequest&)> maker) { shakeMaker() = std::move(maker); }

void GameUtils::createShake(const std::string& shakeText, int baseWait) {
    for (const std::string& entry : CommonUtils::parseList(shakeText, ",")) {
        int type = 0;
        const ShakeRequest request = readShake(entry, baseWait, &type);
        // An entry without a type field reads as type 0 and is dropped here, like other unknown
        // types.
        if ((type == 1 || type == 2) && shakeMaker()) shakeMaker()(request);
    }
}

void GameUtils::shakeLayer(int firstLayer, int lastLayer, int maxX, int maxY, int count, float time, bool) {
    if (count <= 0) return;
    // One step is out, back and pause at h each, so it lasts 1.5 times time: 0.2 gives h 0.1 and
    // 0.3 seconds a step.
    const float h = time * 0.5f;
    forEachLayer(firstLayer, lastLayer, [&](GameLayer* layer) {
        std::vector<FiniteTimeAction*> steps;
        for (int i = 0; i < count; ++i) {
            // Drawn inside the per-layer callback, so each layer shakes by its own random amounts.
            int ax = CommonUtils::getRandom(maxX / 2, maxX);
            int ay = CommonUtils::getRandom(maxY / 2, maxY);
            if (CommonUtils::judgePercent(50)) ax = -ax;
            if (CommonUtils::judgePercent(50)) ay = -ay;
            const Vec2 x(float(ax), 0), y(0, float(ay));
            // Both axes run side by side, and each move is followed by its exact opposite, so a
            // finished step leaves the layer where it started.
            steps.push_back(Spawn::create(
                Sequence::create(MoveBy::create(h, x), MoveBy::create(h, Vec2(-x.x, 0)), DelayTime::create(h)),
                Sequence::create(MoveBy::create(h, y), MoveBy::create(h, Vec2(0, -y.y)), DelayTime::create(h))));
        }
        layer->runAction(Sequence::create(steps));
    });
}

void GameUtils::shakeLayer2(int firstLayer, int lastLayer, float dx, float dy, float timeOut, float timeBack,
                            bool flip) {
    const Vec2 x(flip ? -dx : dx, 0), y(0, dy);
    // Builds new actions on each call, so no two layers share an action object.
    auto pushAndBack = [&](const Vec2& by) {
        return Sequence::create(EaseIn::create(MoveBy::create(timeOut, by), kShakeEaseRate),
                                EaseOut::create(MoveBy::create(timeBack, Vec2(-by.x, -by.y)), kShakeEaseRate),
                                DelayTime::create(0));
    };
    forEachLayer(firstLayer, lastLayer,
                 [&](GameLayer* layer) { layer->runAction(Spawn::create(pushAndBack(x), pushAndBack(y))); });
}

void GameUtils::setAnimeFlashing(Node* sprite, RefVector<Node>* listA, RefVector<Node>* listB, float fade,
                                 float wait, bool restart) {
    if (!sprite) return;
    // Without this a restarted loop would run beside the old one. It also ends other actions on
    // the sprite, so a floating loop has to be started after the flashing.
    sprite->stopAllActions();
    sprite->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(wait), FadeOut::create(fade), FadeIn::create(fade))));
    // resetAnimeFlashing is iterating listB when it calls with restart set. Adding the sprite
    // again would grow that list under the loop and leave duplicates.
    if (restart) return;
    listSprite(listA, sprite);
    listSprite(listB, sprite);
}

void GameUtils::setAnimeFlashing(Node* sprite, RefVector<Node>* listA, RefVector<Node>* listB, bool restart) {
    setAnimeFlashing(sprite, listA, listB, getAnimeFlashFadeTime(), getAnimeFlashWaitTime(), restart);
}

void GameUtils::resetAnimeFlashing(RefVector<Node>* listA, RefVector<Node>* listB) {
    if (!listB) return;
    // Restarts with the default times, even for sprites that were started with their own fade and
    // wait.
    for (Node* sprite : *listB) setAnimeFlashing(sprite, listA, listB, true);
}

void GameUtils::setAnimeFlashLight(Node* sprite) {
    if (!sprite) return;
    sprite->runAction(Sequence::create(FadeIn::create(0.01f), DelayTime::create(0.1f), FadeOut::create(0.06f)));
}

void GameUtils::setAnimeFlying(Node* sprite, RefVector<Node>* list) {
    if (!sprite) return;
    // Up and down cancel out over the two seconds, so the repeated loop does not drift.
    sprite->runAction(RepeatForever::create(
        Sequence::create(EaseBackIn::create(MoveBy::create(1.0f, Vec2(0, kFlyHeight))),
                         EaseSineInOut::create(MoveBy::create(1.0f, Vec2(0, -kFlyHeight))))));
    listSprite(list, sprite);
}

Sequence* GameUtils::getAppearAction() {
    return Sequence::create(Hide::create(), DelayTime::create(1.5f), Show::create());
}
