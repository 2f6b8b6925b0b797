/*
 * Shows a row of summoner thumbnails with one of them active, and arrows that step through the
 * row. The selection is not held in a field: the active thumbnail is the one whose dark cover is
 * hidden. Arrows and thumbnail touches do not change it directly but send VIEW_MSG_SUMMONER_THUM
 * with the summoner's id as text, and the listener set in onCustomEvent calls active() with that
 * id. The sprites are put on a numbered layer instead of under their view, so each view has to
 * take its own sprites off again.
 */
#include "summon/SummonerSelectView.h"

#include <string>

#include "base/CreateHelpers.h"
#include "constants/ViewMessages.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "player/UserSummonerInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "common/TextNumbers.h"
#include "core/Event.h"
#include "core/Touch.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

constexpr const char* kBackgroundFrame = "unit_choiceframe_bg.png";
constexpr const char* kFrame = "unit_choiceframe.png";
constexpr const char* kArrowLeftFrame = "arrow_l.png";
constexpr const char* kArrowRightFrame = "arrow_r.png";
constexpr int kCentreAlign = 1;

// Does nothing for a null node or an unknown layer, so callers can pass on a sprite that failed to
// load.
void onLayer(int layer, Node* node) {
    if (!node) return;
    if (GameLayer* target = LayerManager::getInstance()->get(layer)) target->addChild(node);
}

void takeOff(Node* node) {
    if (node && node->getParent()) node->removeFromParent();
}

}  // namespace

// ---------------------------------------------------------------- SummonerThumView

SummonerThumView* SummonerThumView::create(int layer, UserSummonerInfo* summoner) {
    return create(layer, 0, 0, summoner);
}

SummonerThumView* SummonerThumView::create(int layer, float x, float y, UserSummonerInfo* summoner) {
    auto* view = new SummonerThumView();
    // A failed init ends here with null, before anything has been put on the layer.
    if (!autoreleasedIf(view, view->init())) return nullptr;
    view->_layer = layer;
    view->_summoner = summoner;
    // Needs _layer and _summoner, so both are set first. Positioning follows because centring the
    // name needs the thumbnail's width.
    view->createView();
    view->setViewPositionUI(x, y);
    return view;
}

SummonerThumView::~SummonerThumView() {
    // These nodes are children of the layer, not of this view, so they would stay on screen if
    // they were not removed here.
    for (Node* node : std::initializer_list<Node*>{_background.get(), _thum.get(), _cover.get(), _frame.get(),
                                                   _name.get()}) {
        takeOff(node);
    }
}

GameSprite* SummonerThumView::makeThum() {
    const UserArmsInfo* worn = nullptr;
    GameSprite* thum = GameUtils::createSummonerListThum(SummonerUnitUtils::getArmsImageMst(_summoner.get(), worn));
    if (thum) thum->setAnchorPoint(Vec2(0, 1));
    return thum;
}

// The order of the calls sets the stacking on the layer: background, thumbnail, cover, frame,
// name.
void SummonerThumView::createView() {
    if ((_background = GameSprite::createWithSpriteFrameName(kBackgroundFrame))) {
        _background->setAnchorPoint(Vec2(0, 1));
        onLayer(_layer, _background.get());
    }
    _thum = makeThum();
    onLayer(_layer, _thum.get());
    const Size size = _thum ? _thum->getBoundingBox().size : Size(0, 0);
    // Sized to the thumbnail, or 0 by 0 without one. It starts hidden, so a new thumbnail counts
    // as active until the row calls active().
    if ((_cover = GraphicUtils::getFillSprite(0, 0, size.width, size.height, Color3B(0, 0, 0), COVER_OPACITY))) {
        _cover->setAnchorPoint(Vec2(0, 1));
        _cover->setVisible(false);
        onLayer(_layer, _cover.get());
        // The id is turned into text now and stays with the cover for its lifetime; updateView
        // changes only the picture.
        addTouchEndedEvent(_cover.get(), VIEW_MSG_SUMMONER_THUM, std::to_string(getSummonerID()));
    }
    if ((_frame = GameSprite::createWithSpriteFrameName(kFrame))) {
        _frame->setAnchorPoint(Vec2(0, 1));
        onLayer(_layer, _frame.get());
    }
    _name = StringLabel::init(SummonerUnitUtils::getUnitName(getSummonerID()), Color3B(255, 255, 255), kCentreAlign,
                              NAME_FONT_SIZE);
    if (_name) _name->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2));
    onLayer(_layer, _name.get());
}

void SummonerThumView::setViewPositionUI(float x, float y) {
    _position = Vec2(x, y);
    for (GameSprite* sprite : {_thum.get(), _cover.get(), _background.get()}) {
        if (sprite) sprite->setPositionUI(x, y);
    }
    // The frame is offset from the thumbnail's corner, and the name is centred on the thumbnail's
    // width: at x = 100 with a width of 80 the frame stands at 98 and the name at 140.
    if (_frame) _frame->setPositionUI(x - 2, y - 18);
    if (_name) _name->setUIPosition(_layer, x + getThumWidth() / 2, y - 16);
}

void SummonerThumView::active() {
    if (_cover) _cover->setVisible(false);
}

void SummonerThumView::inactive() {
    if (_cover) _cover->setVisible(true);
}

// A thumbnail whose cover could not be made never counts as active.
bool SummonerThumView::isActive() const { return _cover && !_cover->isVisible(); }

float SummonerThumView::getThumWidth() const { return _thum ? _thum->getBoundingBox().size.width : 0; }

Rect SummonerThumView::getThumRect() const {
    // Without a picture the rectangle keeps the position but has no size.
    if (!_thum) return Rect(_position.x, _position.y, 0, 0);
    const Size size = _thum->getBoundingBox().size;
    return Rect(_position.x, _position.y, size.width, size.height);
}

int SummonerThumView::getSummonerID() const { return _summoner ? _summoner->getSummonerID() : 0; }

void SummonerThumView::updateView() {
    // The old sprite has to leave the layer before _thum is overwritten, as afterwards nothing
    // here could reach it to remove it.
    takeOff(_thum.get());
    _thum = makeThum();
    if (!_thum) return;
    _thum->setPositionUI(_position.x, _position.y);
    onLayer(_layer, _thum.get());
    // Under the cover and frame, as at first.
    if (_cover && _cover->getParent() == _thum->getParent()) _thum->setLocalZOrder(_cover->getLocalZOrder() - 1);
}

// ---------------------------------------------------------------- SummonerSelectView

SummonerSelectView* SummonerSelectView::create(int layer, const Rect& rect,
                                               const std::vector<UserSummonerInfo*>& summoners) {
    auto* view = new SummonerSelectView();
    if (!autoreleasedIf(view, view->init())) return nullptr;
    view->_layer = layer;
    view->_rect = rect;
    for (UserSummonerInfo* summoner : summoners) {
        // Null entries are dropped, so the rest of the view can use the list without checking.
        if (summoner) view->_summoners.pushBack(summoner);
    }
    view->createView();
    return view;
}

SummonerSelectView::~SummonerSelectView() {
    takeOff(_arrowLeft.get());
    takeOff(_arrowRight.get());
}

// Centres the row by its total width, then steps by width plus space. If THUM_SPACE were 10, two
// widths of 80 in a rect at x 0 and 400 wide would give a row of 20 - 1 + 20 + 160 = 199, so the
// thumbnails start at 110.5 and 200.5. No widths give an empty list.
std::vector<float> SummonerSelectView::getThumPositionList(const Rect& rect, const std::vector<float>& widths) {
    float rowWidth = static_cast<float>(widths.size()) * THUM_SPACE - 1 + 2 * THUM_SPACE;
    for (float w : widths) rowWidth += w;
    std::vector<float> xs;
    float x = rect.origin.x + (rect.size.width - rowWidth) / 2 + THUM_SPACE;
    for (float w : widths) {
        xs.push_back(x);
        x += w + THUM_SPACE;
    }
    return xs;
}

void SummonerSelectView::createView() {
    std::vector<float> widths;
    for (UserSummonerInfo* summoner : _summoners) {
        SummonerThumView* thum = SummonerThumView::create(_layer, summoner);
        // Skipping before both pushes keeps _thums and widths the same length, which the xs[i]
        // lookup below relies on.
        if (!thum) continue;
        _thums.pushBack(thum);
        addChild(thum);
        widths.push_back(thum->getThumWidth());
    }
    // Positions depend on all the widths, so the thumbnails are created at 0, 0 and moved once the
    // last width is known.
    const std::vector<float> xs = getThumPositionList(_rect, widths);
    for (size_t i = 0; i < _thums.size(); ++i) _thums.at(i)->setViewPositionUI(xs[i], _rect.origin.y);
    if (!_summoners.empty()) active(_summoners.at(0)->getSummonerID());

    const float midY = _rect.origin.y + _rect.size.height / 2;
    if ((_arrowLeft = GraphicUtils::drawArrowLeftIcon(_layer, _rect.origin.x + ARROW_MARGIN, midY, 0, 0, true,
                                                      kArrowLeftFrame))) {
        // Placed a second time because centring needs the sprite's height: with midY 300 and a
        // height of 40 it goes to 280.
        _arrowLeft->setPositionUI(_rect.origin.x + ARROW_MARGIN, midY - _arrowLeft->getBoundingBox().size.height / 2);
    }
    const float rightX = _rect.origin.x + _rect.size.width - ARROW_MARGIN;
    if ((_arrowRight = GraphicUtils::drawArrowRightIcon(_layer, rightX, midY, 0, 0, true, kArrowRightFrame))) {
        const Size size = _arrowRight->getBoundingBox().size;
        _arrowRight->setPositionUI(rightX - size.width, midY - size.height / 2);
    }
    setArrowVisible(true);
}

bool SummonerSelectView::onTouchEnded(Touch* touch, Event* event) {
    // Past this check the touch is reported as handled even when it hits neither arrow.
    if (!BaseView::onTouchEnded(touch, event) || !touch) return false;
    // Hit like the view's own touch targets: the arrow's box on its layer.
    const Vec2 point = touch->getLocation();
    if (_arrowLeft && _arrowLeft->getBoundingBox().containsPoint(point)) {
        touchArrowLeft();
    } else if (_arrowRight && _arrowRight->getBoundingBox().containsPoint(point)) {
        touchArrowRight();
    }
    return true;
}

void SummonerSelectView::touchArrowLeft() {
    // The hit test ignores visibility, so this check is what keeps a hidden arrow from reacting.
    if (!_arrowLeft || !_arrowLeft->isVisible()) return;
    AdxSoundPlayer::shared()->playSlide();
    // The target id is worked out from the thumbnail that is active now. The event goes out before
    // the optional callback runs.
    dispatchEvent(VIEW_MSG_SUMMONER_THUM, std::to_string(getBeforeSummonerID()));
    if (_leftFunction) _leftFunction();
}

void SummonerSelectView::touchArrowRight() {
    if (!_arrowRight || !_arrowRight->isVisible()) return;
    AdxSoundPlayer::shared()->playSlide();
    dispatchEvent(VIEW_MSG_SUMMONER_THUM, std::to_string(getNextSummonerID()));
    if (_rightFunction) _rightFunction();
}

void SummonerSelectView::onCustomEvent() {
    addCustomEventListener(VIEW_MSG_SUMMONER_THUM, [this](EventCustom* event) {
        // The user data is cast without a check, so whoever sends this message must pass a pointer
        // to a std::string. A null event or null data is ignored.
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        if (value) active(text_numbers::readInt(*value));
    });
}

// Covers all thumbnails, then uncovers the first with a matching id. An unknown id therefore
// leaves none active.
void SummonerSelectView::active(int summonerId) {
    for (SummonerThumView* thum : _thums) thum->inactive();
    for (SummonerThumView* thum : _thums) {
        if (thum->getSummonerID() == summonerId) {
            thum->active();
            break;
        }
    }
}

int SummonerSelectView::getActiveSummonerID() const {
    for (SummonerThumView* thum : _thums) {
        if (thum->isActive()) return thum->getSummonerID();
    }
    return 0;
}

// Returns 0 both for the first thumbnail and when none is active, so it cannot tell the two apart.
// With three thumbnails and none active, next gives index 1 and before gives index 2.
int SummonerSelectView::getActiveSummonerIndex() const {
    for (size_t i = 0; i < _thums.size(); ++i) {
        if (_thums.at(i)->isActive()) return static_cast<int>(i);
    }
    return 0;
}

int SummonerSelectView::getNextSummonerID() const {
    if (_thums.empty()) return 0;
    // Wraps at the end: with three thumbnails, index 2 leads to (2 + 1) % 3 = 0. The empty check
    // above also prevents a modulo by zero.
    const size_t next = (static_cast<size_t>(getActiveSummonerIndex()) + 1) % _thums.size();
    return _thums.at(next)->getSummonerID();
}

int SummonerSelectView::getBeforeSummonerID() const {
    if (_thums.empty()) return 0;
    const size_t at = static_cast<size_t>(getActiveSummonerIndex());
    // Index 0 is handled apart because subtracting 1 from an unsigned 0 would give a huge index;
    // it leads to the last thumbnail.
    return _thums.at(at == 0 ? _thums.size() - 1 : at - 1)->getSummonerID();
}

void SummonerSelectView::setArrowVisible(bool visible) {
    // A request to show the arrows is overruled when there are fewer than two summoners, as there
    // is nothing to step to.
    const bool shown = visible && _summoners.size() >= 2;
    if (_arrowLeft) _arrowLeft->setVisible(shown);
    if (_arrowRight) _arrowRight->setVisible(shown);
}

void SummonerSelectView::updateView() {
    for (SummonerThumView* thum : _thums) thum->updateView();
}

// Sums the thumbnail widths alone; the spaces between them are not included.
float SummonerSelectView::getThumListWidth() const {
    float width = 0;
    for (SummonerThumView* thum : _thums) width += thum->getThumWidth();
    return width;
}
