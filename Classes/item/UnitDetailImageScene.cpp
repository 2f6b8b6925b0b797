/*
 * Shows one unit's picture on layers stacked above a base layer and lets the player pinch, drag
 * and tap it. setParam has to run first, since layerAt counts from the base it stores; initialize
 * then draws the title overlay and releases the intro, and updateEvent draws the picture under a
 * fading white fill. Pinch and drag share one zoom and one offset, and both pass through
 * clampOffset before placeLayers moves the layers. A gesture is judged as a tap only when the last
 * finger lifts. onSceneVisible hides the layers beneath and remembers where they start, so that
 * onSceneInvisible can turn them back on.
 */
#include "item/UnitDetailImageScene.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"
#include "common/TouchSlop.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "item/UnitDictBaseScene.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "rules/UnitIllustView.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

LayerManager* layers() { return LayerManager::getInstance(); }

// Visibility and activity change together here, so a layer hidden this way is inactive too. An id
// without a layer is passed over.
void setLayerOn(int id, bool on) {
    if (GameLayer* layer = layers()->get(id)) {
        layer->setVisible(on);
        layer->setActive(on);
    }
}

float distanceOf(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// --- the rules

float UnitDetailImageScene::pinchZoom(float zoom, int lastDistance, int distance) {
    // No earlier distance means there is nothing to compare with: the zoom stays, and the division
    // below cannot meet a zero.
    if (lastDistance <= 0) return zoom;
    // From zoom 1.0, fingers going from 100 to 150 apart give 1.5; from 2.5 the same move gives
    // 3.75, cut to 3.0.
    return std::clamp(zoom * static_cast<float>(distance) / static_cast<float>(lastDistance), ZOOM_MIN, ZOOM_MAX);
}

// Works out where the picture's edges fall with the offset applied and, if one has passed the
// fixed point, returns the offset that puts that edge exactly on its limit. The two axes are
// handled independently.
Vec2 UnitDetailImageScene::clampOffset(const Vec2& offset, const Vec2& centre, const Size& size, float zoom) {
    const float w = size.width;
    const float h = size.height;
    // The centre's own shift when the zoom scales about (320, 576): at zoom 2 a centre 100 below
    // 576 lands another 100 lower.
    const float sx = (centre.x - 320) * (zoom - 1);
    const float sy = (centre.y - 576) * (zoom - 1);
    // A picture narrower than 320 gets slack, or it would be pinned to the middle. With w 200 the
    // slack is 120, so the right edge may go down to 200 and the left edge up to 440: the picture
    // can travel between 0 and 640 without leaving them. The height works alike with 568.
    const float mx = w < 320 ? 320 - w : 0;
    const float my = h < 568 ? 568 - h : 0;
    const float bottom = 568 + 16 * zoom;
    Vec2 out = offset;
    // At zoom 1, with centre 320 and width 600, an offset of -400 puts the right edge at 220,
    // short of 320, so the offset becomes -300.
    if (out.x + centre.x + w / 2 + sx + mx < 320) {
        out.x = 320 - (centre.x + w / 2) - sx - mx;
    } else if (out.x + centre.x - w / 2 + sx - mx > 320) {
        out.x = 320 - (centre.x - w / 2) - sx + mx;
    }
    // The offset's y points up while the centre's points down, hence the subtraction and the outer
    // minus below. At zoom 1, with centre 568 and height 1000, an offset of 600 puts the lower
    // edge at 468, above 584, and is cut to 484.
    if (centre.y + h / 2 - out.y + sy + my < bottom) {
        out.y = -(bottom - (centre.y + h / 2) - sy - my);
    } else if (centre.y - h / 2 - out.y + sy - my > bottom) {
        out.y = -(bottom - (centre.y - h / 2) - sy + my);
    }
    return out;
}

int UnitDetailImageScene::nextComment(int index, const std::string words[3], std::string* shown) {
    // Index 1 shows word 2, 2 word 0, 3 word 1; an empty one moves on.
    static const int kWordOf[4] = {-1, 2, 0, 1};
    // The walk ends at 0 at the latest, so three empty words cannot loop for ever, and the -1 in
    // the table is not used as an index. From index 1 with word 0 empty and word 1 filled, 2 is
    // skipped and 3 returned.
    int next = (index + 1) % 4;
    while (next != 0 && words[kWordOf[next]].empty()) next = (next + 1) % 4;
    if (shown) *shown = next == 0 ? std::string() : words[kWordOf[next]];
    return next;
}

// Longer titles get smaller type: up to 23 bytes 36, 24 to 31 bytes 33, from 32 bytes 31.
// Characters that take several bytes count several times.
int UnitDetailImageScene::titleFontSize(size_t bytes) {
    if (bytes > 31) return 31;
    if (bytes < 24) return 36;
    return 33;
}

// Allows a full font size per byte plus 10, but at least 294: 7 bytes would need 262 and get 294,
// 8 bytes get 298.
float UnitDetailImageScene::titleWidth(size_t bytes) {
    return std::max(294.0f, static_cast<float>(bytes) * titleFontSize(bytes) + 10);
}

// --- the page

UnitDetailImageScene::UnitDetailImageScene() : UnitDetailImageScene(SCENE_ID) {}

// A derived page passes its own scene id here and gets the same name and touch setting.
UnitDetailImageScene::UnitDetailImageScene(int sceneId) : GameScene() {
    setName("UnitDetailImageScene");
    setMySceneID(sceneId);
    setMultipleTouchEnable(true);
}

UnitDetailImageScene::~UnitDetailImageScene() { setMultipleTouchEnable(false); }

void UnitDetailImageScene::setParam(UnitMst* unit, bool, int layer) {
    _unit = unit;
    _layer = layer;
    // Has to follow the new _layer, because the reset finds the layers to restore through layerAt.
    resetParams();
    _intro = true;
    // With the intro armed but the state at 0, updateEvent does nothing until initialize moves it
    // to 3.
    _introState = 0;
}

void UnitDetailImageScene::initialize() {
    if (layers()->get(layerAt(5))) {
        if (GameSprite* plate = GameSprite::createWithSpriteFrameName("header_title_base_s.png")) {
            plate->setAnchorPoint(Vec2(0, 1));
            plate->setScaleWithSize(398, 68);
            layers()->addSprite(layerAt(5), plate, 57, 45, 0);
        }
        GraphicUtils::drawBackBtn(layerAt(5), 5, backButtonY(), TAG_BACK);
        const std::string title = getText("LIBRARY_DICTIONARY_IMAGE_TITLE");
        GraphicUtils::drawString(layerAt(5), title, 125, 45, titleWidth(title.size()), 68, engine::Color3B::WHITE, 4,
                                 titleFontSize(title.size()), 0, false, true, 1);
    }
    // Layers up to and including the base become inactive but stay as visible as they were;
    // touchBackPressed reactivates the same range.
    for (int id = 2; id <= _layer; ++id) {
        if (GameLayer* layer = layers()->get(id)) layer->setActive(false);
    }
    _introState = 3;
}

void UnitDetailImageScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The page underneath's sub-header goes with the header.
    for (int id : {static_cast<int>(LayerManager::LAYER_HEADER), static_cast<int>(LayerManager::LAYER_FOOTER),
                   UnitDictBaseScene::DICT_LAYER})
        setLayerOn(id, false);
    // The header, footer and sub-header go on each showing, the rest only on the first.
    // _hiddenFrom therefore keeps what the first scan found, before this page had hidden anything.
    if (_shownOnce) return;
    _shownOnce = true;
    // The description page underneath goes while the picture shows.
    for (int id = 2; id < _layer; ++id) {
        GameLayer* layer = layers()->get(id);
        if (layer && layer->isVisible()) {
            _hiddenFrom = id;
            break;
        }
    }
    if (_hiddenFrom >= 0) {
        // Everything from the first visible layer up to just under the base goes: with base 10 and
        // layer 4 the first one visible, 4 to 9 are turned off.
        for (int id = _hiddenFrom; id < _layer; ++id) setLayerOn(id, false);
    }
    for (int k = 1; k <= 6; ++k) setLayerOn(layerAt(k), true);
    // Must come after the loop, which has just turned the overlay's layer on with the others. The
    // overlay then waits for a tap that finds a comment.
    showOverlay(false);
}

void UnitDetailImageScene::onSceneInvisible() {
    resetParams();
    for (int k = 1; k <= 5; ++k) layers()->clear(layerAt(k), true);
    // The same range as in onSceneVisible; a value of -1 means nothing was hidden, so nothing is
    // turned on.
    if (_hiddenFrom >= 0) {
        for (int id = _hiddenFrom; id < _layer; ++id) setLayerOn(id, true);
    }
    for (int id : {static_cast<int>(LayerManager::LAYER_HEADER), static_cast<int>(LayerManager::LAYER_FOOTER),
                   UnitDictBaseScene::DICT_LAYER})
        setLayerOn(id, true);
}

void UnitDetailImageScene::drawBackground(int layer, const engine::Color3B& colour) {
    if (!layers()->get(layer)) return;
    const float top = fromScreenTop() ? CommonUtils::getScreenStartY() : 0;
    GameSprite* fill = GameSprite::createFill(CommonUtils::getScreenWidth(), CommonUtils::getScreenHeight(), colour);
    layers()->addSprite(layer, fill, CommonUtils::getScreenStartX(), top, 0);
}

// The intro runs in two steps: state 3 draws everything once, state 4 only counts. Drags, pinches
// and taps are refused until _intro drops.
void UnitDetailImageScene::updateEvent() {
    if (!_intro) return;
    if (_introState == 3) {
        // The white fill goes up in the same update as the picture and then fades, so the picture
        // emerges from it.
        drawBackground(layerAt(6), engine::Color3B::WHITE);
        if (GameLayer* flash = layers()->get(layerAt(6))) {
            for (engine::Node* child : flash->getChildren()) child->runAction(engine::FadeOut::create(INTRO_FADE));
        }
        setUnitInfo();
        _introFrames = INTRO_FRAMES;
        _introState = 4;
    } else if (_introState == 4) {
        // Counting starts on the update after the drawing, so the intro ends on the 80th call in
        // this state.
        if (--_introFrames <= 0) _intro = false;
    }
}

void UnitDetailImageScene::setUnitInfo() {
    drawBackground(layerAt(1), engine::Color3B(16, 18, 30));
    if (_unit && layers()->get(layerAt(3))) {
        UnitIllustSettings* settings = UnitIllustSettings::create();
        settings->setScale(_unit->getFootDispScale());
        settings->setDispAnchor(1);
        // The sign of the screen's start x is dropped: a start of -40 puts the picture at 360.
        const float x = std::fabs(static_cast<float>(CommonUtils::getScreenStartX())) + 320;
        _view = UnitIllustView::create(layerAt(3), _unit.get(), Vec2(x, 870), settings);
        if (GameSprite* sprite = _view ? _view->getSprite() : nullptr) {
            const Size content = sprite->getContentSize();
            const float scale = sprite->getScale();
            const Vec2 at = sprite->getPositionUI();
            // The position is taken as the top left corner, so half the drawn size leads to the
            // centre: x 20 with width 800 at scale 0.75 gives 320. The size is stored for zoom 1,
            // and setPinch and dragTo multiply it by the zoom themselves.
            setImage(Vec2(at.x + content.width * scale / 2, at.y + content.height * scale / 2),
                     Size(content.width * scale, content.height * scale));
        }
    }
    if (layers()->get(layerAt(5))) {
        if (_unit) {
            // The balloon is created around three lines of filler, which are blanked at once;
            // tapPicture later writes into the label kept here.
            auto balloon = UiUtils::createBalloon(layerAt(5), "a<br>a<br>a", 4, Vec2(0, 150));
            _balloonLabel = balloon.second;
            if (_balloonLabel) {
                _balloonLabel->changeString("");
                setCacheStringLabelList("detail_image", "comment", _balloonLabel.get());
            }
        }
        GameSprite* reset = GameSprite::createWithSpriteFrameName("btn_square_sub1.png");
        layers()->addSprite(layerAt(5), reset, 548, 40, 0);
        reset->setTag(TAG_RESET);
        GameSprite* label = GameSprite::createWithSpriteFrameName("btn_square_sub_label_reset.png");
        const Size outer = reset->getContentSize();
        const Size inner = label->getContentSize();
        // Centres the label on the button, one step above it in order: a button 80 wide and a
        // label 60 wide put it at x 558. Only the button carries the tag that the touch code looks
        // for.
        layers()->addSprite(layerAt(5), label, 548 + (outer.width - inner.width) / 2,
                            40 + (outer.height - inner.height) / 2, 1);
    }
}

bool UnitDetailImageScene::isOverlayShown() const {
    GameLayer* overlay = layers()->get(_layer + 5);
    return overlay && overlay->isVisible();
}

void UnitDetailImageScene::showOverlay(bool on) { setLayerOn(layerAt(5), on); }

void UnitDetailImageScene::tapPicture() {
    const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(_unit ? _unit->getUnitID() : 0);
    // The order fits nextComment's table: index 1 reads word 2, which is comment 1, then come
    // comments 2 and 3. Without an entry for the unit all three are empty and the index stays at
    // or returns to 0.
    const std::string words[3] = {explain ? explain->getComment2() : "", explain ? explain->getComment3() : "",
                                  explain ? explain->getComment1() : ""};
    _comment = nextComment(_comment, words, &_commentText);
    if (_balloonLabel) _balloonLabel->changeString(_commentText);
    // Past the last comment the index is 0, and the title, back and reset buttons vanish together
    // with the balloon.
    showOverlay(_comment > 0);
}

void UnitDetailImageScene::placeLayers() {
    for (int k = 2; k <= 4; ++k) {
        if (GameLayer* layer = layers()->get(layerAt(k))) layer->setPosition(_offset);
    }
}

void UnitDetailImageScene::setPinch(const Vec2& a, const Vec2& b) {
    const int distance = static_cast<int>(distanceOf(a, b));
    _zoom = pinchZoom(_zoom, _lastDistance, distance);
    if (GameLayer* picture = layers()->get(layerAt(3))) picture->setScale(_zoom);
    // Only layer 3 is scaled, so its neighbours show at exactly zoom 1 and are hidden at any
    // other.
    setLayerOn(layerAt(2), _zoom == 1.0f);
    setLayerOn(layerAt(4), _zoom == 1.0f);
    _lastDistance = distance;
    // A new zoom changes the picture's size, so an offset that was allowed before may now be out
    // of range and is clamped again.
    _offset = clampOffset(_offset, _centre, Size(_imageSize.width * _zoom, _imageSize.height * _zoom), _zoom);
    placeLayers();
}

void UnitDetailImageScene::dragTo(const Vec2& point) {
    // From where the finger went down: a slow drag of small steps is a drag too.
    if (!_moved && isPastTouchSlop(_startPoint, point)) _moved = true;
    // The offset is kept with y up.
    _offset.x += point.x - _lastPoint.x;
    _offset.y -= point.y - _lastPoint.y;
    _lastPoint = point;
    // The clamped value is what is stored, so a drag beyond the limit builds up no surplus and the
    // picture follows at once when the finger turns back.
    _offset = clampOffset(_offset, _centre, Size(_imageSize.width * _zoom, _imageSize.height * _zoom), _zoom);
    placeLayers();
}

// Puts back zoom, offset and the layers they drive. The comment, the overlay and the finger count
// are left alone.
void UnitDetailImageScene::resetParams() {
    for (int k = 2; k <= 4; ++k) {
        if (GameLayer* layer = layers()->get(layerAt(k))) {
            layer->setScale(1.0f);
            layer->setPosition(Vec2());
        }
    }
    setLayerOn(layerAt(2), true);
    setLayerOn(layerAt(4), true);
    _zoom = 1.0f;
    _lastDistance = 0;
    _lastPoint = Vec2();
    _offset = Vec2();
}

void UnitDetailImageScene::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // Fingers may land in separate events, so they are counted across calls, not taken from one
    // event's list.
    _fingers += static_cast<int>(touches.size());
    if (_fingers == 1 && !touches.empty()) {
        _lastPoint = _startPoint = touches[0]->getLocationInView();
        _moved = false;
        // A touch that starts on either button is remembered so that sliding off it does not drag
        // the picture.
        _backTouched = CommonUtils::isTouchTag(touches[0], layerAt(5), TAG_BACK) ||
                       CommonUtils::isTouchTag(touches[0], layerAt(5), TAG_RESET);
    } else if (_fingers == 2) {
        _pinch = true;
        // If the second finger came in its own event, the first one's place is not in the list.
        // The 0 makes the first pinch move record a distance without zooming.
        _lastDistance = touches.size() == 2
                            ? static_cast<int>(distanceOf(touches[0]->getLocationInView(), touches[1]->getLocationInView()))
                            : 0;
    }
}

void UnitDetailImageScene::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (_intro) return;
    // _pinch lasts until all fingers are up, so the one left after a pinch does not start a drag
    // from an outdated _lastPoint.
    if (_pinch && touches.size() == 2) {
        _moved = true;
        setPinch(touches[0]->getLocationInView(), touches[1]->getLocationInView());
    } else if (!_pinch && _fingers == 1 && touches.size() == 1 && !_backTouched) {
        dragTo(touches[0]->getLocationInView());
    }
}

void UnitDetailImageScene::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    _fingers = std::max(0, _fingers - static_cast<int>(touches.size()));
    if (_fingers > 0) return;
    // Read before the flags are cleared below. They are cleared even when the tap is then refused,
    // so the next gesture starts fresh.
    const bool tap = !_pinch && !_moved && touches.size() == 1;
    _pinch = false;
    _moved = false;
    _backTouched = false;
    if (!tap || _intro || !checkTouchEnable()) return;
    engine::Touch* touch = touches[0];
    // The buttons count only while the overlay shows; otherwise a tap on their place advances the
    // comment like any other.
    if (isOverlayShown() && CommonUtils::isTouchTag(touch, layerAt(5), TAG_BACK)) {
        touchBackPressed();
    } else if (isOverlayShown() && CommonUtils::isTouchTag(touch, layerAt(5), TAG_RESET)) {
        playOkSe();
        resetParams();
    } else {
        tapPicture();
    }
}

bool UnitDetailImageScene::touchBackPressed() {
    playCancelSe();
    // Undoes the deactivation done in initialize before the page is popped.
    for (int id = 2; id <= _layer; ++id) {
        if (GameLayer* layer = layers()->get(id)) layer->setActive(true);
    }
    popScene(false);
    return true;
}
