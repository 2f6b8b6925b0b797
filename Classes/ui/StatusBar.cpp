/*
 * Shows the clock, battery, charging mark and network mark in one shared bar on a layer of its
 * own. update drives it: it rebuilds everything through init when the batch is no longer on the
 * layer, then refreshes only when the second has changed. The last time, battery level and network
 * kind are remembered, so unchanged values cause no sprite work.
 */
#include "ui/StatusBar.h"

#include <cstdio>

#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "platform/Clock.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "common/Talvessa2JNI.h"
#include "ui/BitmapLabelEx.h"

using namespace engine;

namespace {
// The bar's batch; without the system sheet (no archive, no GL) it stands
// empty, so the bar still knows whether its layer was cleared.
class BarBatch : public SpriteBatchNode {
public:
    static BarBatch* create(Texture2D* texture) {
        auto* batch = new BarBatch();
        if (texture) batch->initWithTexture(texture, 29);
        batch->autorelease();
        return batch;
    }
};
}  // namespace

StatusBar* StatusBar::shared() {
    static StatusBar* instance = new StatusBar();
    return instance;
}

void StatusBar::loadSheet() { FileManager::shared()->loadSpriteFrames(kSheetPlist, kSheetImage); }

Sprite* StatusBar::addSprite(const char* frame, float ax, float ay, float x, float y) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    // Null for an unknown frame or before the batch exists, so callers check the result.
    if (!sprite || !_batch) return nullptr;
    sprite->setAnchorPoint(Vec2(ax, ay));
    sprite->setPosition(CommonUtils::convertPosition(LayerManager::LAYER_STATUS_BAR, x, y));
    // A batch node draws its children with one texture, so the frame must come from the bar's own
    // sheet.
    _batch->addChild(sprite);
    return sprite;
}

void StatusBar::init() {
    ++_builds;
    loadSheet();
    // The old batch and clock leave the layer first, otherwise a rebuild would show them twice.
    if (_batch) {
        _batch->removeFromParent();
        _batch.reset();
    }
    if (_clock) {
        _clock->removeFromParent();
        _clock.reset();
    }
    _batch = BarBatch::create(FileManager::shared()->getTextureFromCpk(kSheetImage));
    LayerManager::getInstance()->addChild(LayerManager::LAYER_STATUS_BAR, 1, _batch.get());

    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    if (Sprite* mask = addSprite("header_mask.png", 0, 1, 0, 0)) {
        const float w = mask->getContentSize().width;
        // A mask 320 wide on a screen of 640 is scaled by 2; the test for w > 0 guards the
        // division.
        if (w > 0 && w != width) mask->setScaleX(width / w);
        mask->setVisible(true);
    }

    // Set before the clock label is made, because getTimeStr formats _now.
    _now = Clock::nowSeconds();
    _shownTime = _now;
    _clock =
        BitmapLabelEx::createV3(LayerManager::LAYER_STATUS_BAR, 2, width / 2 - 3, 6, getTimeStr(), 0.7f,
                                "font/common_num32_font.fnt", "font/common_num32_font.png", Vec2(0.5f, 1.0f), true);
    // The clock stands on the bar's own mask, which covers whatever the
    // screen draws in the band under it.
    if (_clock) _clock->addLayoutMarks(layout_marks::ON_PURPOSE);

    _batteryLevel = callGetBatteryLevel();
    _gauge = Sprite::createWithSpriteFrameName("sys_battery_gauge.png");
    if (_gauge) {
        // Anchored at its right edge: a lower level shrinks it toward that edge.
        _gauge->setAnchorPoint(Vec2(1, 1));
        // The level is the scale itself, so 0.5 draws half the gauge.
        _gauge->setScaleX(_batteryLevel);
        // The anchor is the right edge, so the gauge's width is added: 30 wide, it is anchored at
        // 614 and spans 584 to 614 when full.
        _gauge->setPosition(
            CommonUtils::convertPosition(LayerManager::LAYER_STATUS_BAR, _gauge->getContentSize().width + 584, 10));
        _batch->addChild(_gauge);
    }
    addSprite("sys_battery_frame.png", 0, 1, 574, 4);
    _charge = addSprite("sys_charge.png", 0, 1, 558, 5);
    if (_charge) _charge->setVisible(false);
    // The old mark belonged to the discarded batch; cleared, it is not removed from the new one.
    _network = nullptr;
    initNetwork(callGetNetworkState());
}

void StatusBar::initNetwork(int kind) {
    if (_network && _batch) _batch->removeChild(_network, true);
    // 1 picks wifi, 2 the signal bars, and any other value the no-signal picture.
    const char* frame = kind == 1 ? "sys_wifi_3.png" : (kind == 2 ? "sys_signal_3.png" : "sys_nosignal.png");
    _network = addSprite(frame, 0, 1, 5, 4);
    _networkKind = kind;
}

void StatusBar::update() {
    GameLayer* layer = LayerManager::getInstance()->get(LayerManager::LAYER_STATUS_BAR);
    // Covers the first call as well as a layer that was cleared or replaced.
    if (!_batch || !layer || _batch->getParent() != layer) init();
    _now = Clock::nowSeconds();
    if (_now == _shownTime) return;
    ++_refreshes;
    const std::string text = getTimeStr();
    // The text changes once a minute, so most refreshes skip the label.
    if (_clock && _clock->getString() != text) _clock->updateStringV3(text);
    _shownTime = _now;
    const float level = callGetBatteryLevel();
    if (level != _batteryLevel) {
        _batteryLevel = level;
        if (_gauge) _gauge->setScaleX(level);
    }
    if (_charge) _charge->setVisible(callIsBatteryCharging());
    const int kind = callGetNetworkState();
    if (kind != _networkKind) {
        // The frames must be loaded before initNetwork looks one up by name.
        loadSheet();
        initNetwork(kind);
    }
}

void StatusBar::setVisible(bool visible) {
    LayerManager::getInstance()->setVisible(LayerManager::LAYER_STATUS_BAR, visible);
}

std::string StatusBar::getTimeStr() const {
    const std::tm local = Clock::localTime(_now);
    // The hour is padded with a space, so 9:05 becomes " 9:05" and keeps five characters.
    char text[16];
    std::snprintf(text, sizeof(text), "%2d:%02d", local.tm_hour, local.tm_min);
    return text;
}

void StatusBar::resetForTests() {
    if (_batch) {
        // Dropping the reference alone would leave the node on the layer, which holds it too.
        _batch->removeFromParent();
        _batch.reset();
    }
    if (_clock) {
        _clock->removeFromParent();
        _clock.reset();
    }
    *this = StatusBar();
}
