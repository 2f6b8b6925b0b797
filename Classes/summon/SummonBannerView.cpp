/*
 * Shows a summon banner picture with a touch area of free shape and a short flash. createView()
 * loads the pictures and turns the polygon text into corners once; each ended touch is then tested
 * against those corners, corrected for scrolling. A hit does not start the flash directly: it
 * posts a message with the banner's index, and the listener set up in onCustomEvent() flashes the
 * banner whose index matches.
 */
#include "summon/SummonBannerView.h"

#include <algorithm>
#include <cmath>

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

SummonBannerView::SummonBannerView() = default;
SummonBannerView::~SummonBannerView() = default;

GameSprite* SummonBannerView::getHitSprite() const { return _hitSprite.get(); }
void SummonBannerView::setHitSprite(GameSprite* sprite) { _hitSprite = sprite; }

SummonBannerView* SummonBannerView::create(GameScene* scene, int layer, float x, float y, int index,
                                           const std::string& bannerImage, const std::string& flashImage,
                                           const std::string& hitPolygonText) {
    auto* view = new SummonBannerView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_scene = scene;
    view->_layer = layer;
    view->_x = x;
    view->_y = y;
    view->_index = index;
    view->_bannerImage = bannerImage;
    view->_flashImage = flashImage;
    view->_hitPolygonText = hitPolygonText;
    view->createView();
    return autoreleasedIf(view, true);
}

std::vector<Vec2> SummonBannerView::parseHitPolygon(const std::string& text, float x, float y, float width,
                                                    float height) {
    std::vector<Vec2> polygon;
    // No text means the whole picture. Without a picture the size is 0 and the rectangle shrinks
    // to the single point (x, y).
    if (text.empty()) {
        polygon = {Vec2(x, y), Vec2(x + width, y), Vec2(x + width, y + height), Vec2(x, y + height)};
        return polygon;
    }
    // Points are separated by colons and are offsets from the banner's corner. At (10, 20) the
    // text "0,0:200,0:200,80" gives (10, 20), (210, 20) and (210, 100).
    for (const std::string& point : CommonUtils::split(text, ":")) {
        const std::vector<std::string> d = CommonUtils::split(point, ",");
        const int dx = text_numbers::readInt(d[0]);
        // A point with one number gets a y offset of 0.
        const int dy = d.size() > 1 ? text_numbers::readInt(d[1]) : 0;
        polygon.emplace_back(x + static_cast<float>(dx), y + static_cast<float>(dy));
    }
    return polygon;
}

bool SummonBannerView::isInsidePolygon(const Vec2& point, const std::vector<Vec2>& polygon) {
    // Also protects the loop below, where n - 1 would wrap around for an empty list.
    if (polygon.empty()) return false;
    // Whole numbers, products in 128 bits: table positions reach int's range.
    using Wide = __int128;
    const auto whole = [](float v) -> Wide {
        // Casting NaN or a value outside the 64-bit range is undefined, so NaN becomes 0 and large
        // values are held at 9.2e18, just inside the limit. Fractions are cut toward zero: 10.9
        // counts as 10.
        if (!(v == v)) return 0;
        if (v >= 9.2e18f) return static_cast<Wide>(9200000000000000000LL);
        if (v <= -9.2e18f) return -static_cast<Wide>(9200000000000000000LL);
        return static_cast<long long>(v);
    };
    const Wide px = whole(point.x);
    const Wide py = whole(point.y);
    bool inside = false;
    const size_t n = polygon.size();
    // j trails i by one and starts at the last corner, so the closing edge is tested as well.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Wide ax = whole(polygon[i].x), ay = whole(polygon[i].y);
        const Wide bx = whole(polygon[j].x), by = whole(polygon[j].y);
        // On the edge (collinear and within its box): inside.
        const Wide cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        // Decided before the ray test, whose strict comparisons would count some borders as inside
        // and others as outside.
        if (cross == 0 && px >= std::min(ax, bx) && px <= std::max(ax, bx) && py >= std::min(ay, by) &&
            py <= std::max(ay, by))
            return true;
        // The edge crosses the ray to the right of the point (half-open in y
        // so a vertex is counted once).
        if ((ay > py) != (by > py)) {
            // x of the crossing compared without division: sign by the edge's direction.
            const Wide lhs = (px - ax) * (by - ay);
            const Wide rhs = (bx - ax) * (py - ay);
            // For the edge (10, 0) to (10, 10) and the point (5, 5), lhs is -50 and rhs is 0, so
            // the edge lies to the right and the state flips. A downward edge has a negative by -
            // ay, which reverses the comparison. An odd number of flips means inside.
            if (by > ay ? lhs < rhs : lhs > rhs) inside = !inside;
        }
    }
    return inside;
}

void SummonBannerView::createView() {
    // A detail without a picture name draws nothing (its polygon still takes touches).
    if (!_bannerImage.empty())
        _banner = createCacheSpriteFromCpk(CACHE_KEY, "banner", _layer, _x, _y, _bannerImage, Vec2(0, 1));
    if (_banner) setContentSize(_banner->getContentSize());
    if (!_flashImage.empty())
        _flash = createCacheSpriteFromCpk(CACHE_KEY, "flash", _layer, _x, _y, _flashImage, Vec2(0, 1));
    // Hidden until flushAnime() shows it.
    if (_flash) _flash->setVisible(false);
    // Comes after the banner is loaded, because the default rectangle takes its size from it.
    _polygon = parseHitPolygon(_hitPolygonText, _x, _y, getViewWidth(), getViewHeight());
}

float SummonBannerView::getViewHeight() const { return _banner ? _banner->getContentSize().height : 0; }
float SummonBannerView::getViewWidth() const { return _banner ? _banner->getContentSize().width : 0; }

bool SummonBannerView::isHit(const Vec2& screenPoint) {
    Vec2 point = screenPoint;
    // The corners are kept in unscrolled positions, so the scroll is added to the touch: y 100
    // with a scroll of 30 is tested as 130.
    point.y += getScrollY();
    // A copy is shifted, since adding the layer's offset to _polygon itself would pile up with
    // each touch. With the layer at -640 a corner at 650 is tested at 10.
    std::vector<Vec2> polygon = _polygon;
    if (GameLayer* layer = LayerManager::getInstance()->get(_layer)) {
        for (Vec2& corner : polygon) corner.x += layer->getPositionX();
    }
    return isInsidePolygon(point, polygon);
}

bool SummonBannerView::onTouchEnded(Touch* touch, Event* event) {
    if (!BaseView::onTouchEnded(touch, event)) return false;
    // A miss still reports the touch as handled; only the message is held back.
    if (!touch || !isHit(touch->getLocationInView())) return true;
    dispatchEvent(VIEW_MSG_SUMMON_BANNER_TOUCH, std::to_string(_index));
    return true;
}

void SummonBannerView::onCustomEvent() {
    addCustomEventListener(VIEW_MSG_SUMMON_BANNER_TOUCH, [this](EventCustom* event) {
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        // The message name is shared by all banners, so each compares the index it carries with
        // its own.
        if (value && text_numbers::readInt(*value) == _index) flushAnime();
    });
}

void SummonBannerView::flushAnime() {
    if (!_flash) return;
    // Stops the pending hide of an earlier flash, which would otherwise cut the new one short.
    _flash->stopAllActions();
    _flash->setVisible(true);
    // The action runs on this same sprite, so the plain pointer is valid whenever the callback
    // fires, and the view itself is not needed.
    GameSprite* flash = _flash;
    _flash->runAction(
        Sequence::create({DelayTime::create(FLASH_SECONDS), CallFunc::create([flash] { flash->setVisible(false); })}));
}
