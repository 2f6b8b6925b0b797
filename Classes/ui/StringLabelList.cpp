#include "ui/StringLabelList.h"

#include <algorithm>
#include <vector>

#include "core/ActionManager.h"
#include "player/UserFontSetting.h"
#include "common/Coord.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCheck.h"
#include "ui/StringLabel.h"
#include "ui/TagString.h"

using namespace engine;

StringLabelList* StringLabelList::create() {
    auto* list = new StringLabelList();
    list->autorelease();
    return list;
}

StringLabelList::StringLabelList() : _fontName(UserFontSetting::shared()->getFontName()) {}

StringLabelList::~StringLabelList() {
    // Not removeLayer: a removed child is handed to the pool for the rest of
    // the frame, and a list is mostly freed by the frame's last drain (or
    // the one at shutdown), so its labels would wait for a drain that may
    // never come. Stopped here, the children go with the node.
    cleanup();
}

template <class F>
void StringLabelList::forEachLabel(F f) const {
    // A copy: a new z-order moves children while the walk goes on.
    const std::vector<Node*> children = getChildren().data();
    for (Node* child : children) {
        if (child == _driver) continue;
        if (auto* label = dynamic_cast<StringLabel*>(child)) f(label);
    }
}

// ---------------------------------------------------------------- building

void StringLabelList::changeString(const std::string& text) {
    removeLayer();
    _string = text;
    UserFontSetting* fonts = UserFontSetting::shared();
    const std::string activeFont = fonts->getFontName();
    // TagString measures and makes its runs in the active font.
    fonts->setFontName(_fontName);

    TagString* tags = TagString::create();
    tags->setWidth(_width);
    tags->setHeight(_height);
    tags->setBaseColor(_baseColor);
    tags->setBaseAlign(_baseAlign);
    tags->setBaseFontSize(_baseFontSize);
    tags->setTagStr(text);
    tags->setAutoKaigyouFlg(_autoKaigyouFlg);
    tags->setLineSpace(_lineSpace);
    const RefVector<StringLabel> labels = tags->parse();
    _tagString = tags->getTagStr();
    for (StringLabel* label : labels) {
        label->setScale(getScale());
        addObject(label);
    }
    setPosition(_baseX, _baseY);
    followDriver();

    fonts->setFontName(activeFont);
}

void StringLabelList::addObject(StringLabel* label) {
    if (!label || label->getString() == " ") return;
    if (_shadowFlg) {
        StringLabel* shadow =
            // Held at the int limits: a size tag of INT_MAX comes back as 2^31 in a float.
            StringLabel::init(label->getString(), Color3B(0, 0, 0), clampToInt(label->getSystemFontSize()));
        if (shadow) {
            shadow->setOffsetX(label->getOffsetX() + 1);
            shadow->setOffsetY(label->getOffsetY() + 1);
            shadow->setAnchorPoint(label->getAnchorPoint());
            shadow->setAlign(label->getAlign());
            shadow->setScale(label->getScaleX(), label->getScaleY());
            // The shadow lies under its run by design; the run is the text weighed.
            shadow->addLayoutMarks(layout_marks::ON_PURPOSE);
            addChild(shadow);
        }
    }
    addChild(label);
}

void StringLabelList::removeLayer() {
    if (_driver) _driver->stopAllActions();
    _driver = nullptr;
    _driverPaused = false;
    while (getChildrenCount() > 0) removeChild(getChildren().back(), true);
}

void StringLabelList::setShadowFlg(bool on) {
    if (on == _shadowFlg) return;
    _shadowFlg = on;
    changeString(_string);
}

// ---------------------------------------------------------------- placement and look

void StringLabelList::setPosition(float x, float y) {
    // Integer division, as the shift has always been computed.
    const float shift = _fontName == SHIFTED_FONT_NAME ? static_cast<float>(_baseFontSize / 8) : 0.0f;
    forEachLabel([&](StringLabel* label) {
        label->setUIPosition(x + label->getOffsetX(), y + label->getOffsetY() + shift);
    });
    _baseX = x;
    _baseY = y;
}

void StringLabelList::setZOrder(int z) {
    Node::setZOrder(z);
    forEachLabel([&](StringLabel* label) { label->setZOrder(z); });
}

void StringLabelList::setVisible(bool visible) {
    Node::setVisible(visible);
    forEachLabel([&](StringLabel* label) { label->setVisible(visible); });
}

void StringLabelList::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    forEachLabel([&](StringLabel* label) { label->setOpacity(opacity); });
}

void StringLabelList::enableOutline(const Color4B& colour, int width) {
    forEachLabel([&](StringLabel* label) { label->enableOutline(colour, width); });
}

void StringLabelList::setRotationChild(float angle) {
    const std::vector<Node*> children = getChildren().data();
    for (Node* child : children) child->setRotation(angle);
}

// ---------------------------------------------------------------- sizes and lines

int StringLabelList::getStringHeight() const {
    bool any = false;
    float top = 0, bottom = 0;
    forEachLabel([&](StringLabel* label) {
        const float h = label->getContentSize().height;
        const float t = label->getY() - h / 2;
        const float b = label->getY() + h / 2;
        top = any ? std::min(top, t) : t;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    });
    return any ? clampToInt(bottom - top) : 0;
}

int StringLabelList::getStringWidth() const {
    float width = 0;
    int index = 0;
    forEachLabel([&](StringLabel* label) {
        // With shadows every other label is a shadow, its run's twin.
        if (!_shadowFlg || index % 2 == 1) width += label->getContentSize().width * label->getScaleX();
        ++index;
    });
    return clampToInt(width);
}

Rect StringLabelList::getRect() const {
    bool any = false;
    float width = 0;
    // A running edge below 0 (as at the start) takes the next label's value.
    float top = -1, bottom = -1;
    forEachLabel([&](StringLabel* label) {
        any = true;
        width = std::max(width, label->getContentSize().width * label->getScaleX());
        const float h = label->getContentSize().height;
        const float t = label->getY() - h / 2;
        const float b = label->getY() + h / 2;
        top = top < 0 ? t : std::min(top, t);
        bottom = bottom < 0 ? b : std::max(bottom, b);
    });
    if (!any) return Rect(_baseX, _baseY, 0, 0);
    return Rect(_baseX, _baseY, width, bottom - top);
}

int StringLabelList::getCountLines() const {
    size_t count = getChildrenCount();
    if (_driver && _driver->getParent() == this) --count;
    return static_cast<int>(count) / (_shadowFlg ? 2 : 1);
}

Node* StringLabelList::getLineLabel(int i) const {
    int counted = 0;
    int skip = 0;
    for (Node* child : getChildren()) {
        if (child == _driver) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        if (counted == i) return child;
        ++counted;
        skip = _shadowFlg ? 1 : 0;
    }
    return nullptr;
}

// ---------------------------------------------------------------- actions

void StringLabelList::runStringAction(Action* action) {
    removeDriver();
    _driver = GameSprite::init(GraphicUtils::getFillTexture());
    if (!_driver) return;
    addChild(_driver);
    _driver->setVisible(false);
    _driver->setOpacity(getOpacity());
    _driver->setPositionUI(_baseX, _baseY);
    _driver->runAction(action);
}

bool StringLabelList::isRunningAction() const {
    return _driver && _driver->getParent() == this && _driver->getNumberOfRunningActions() > 0;
}

void StringLabelList::stopStringActions() {
    if (isRunningAction()) removeDriver();
}

void StringLabelList::pauseAnime() {
    if (!isRunningAction()) return;
    _driver->pause();
    _driverPaused = true;
}

void StringLabelList::resumeAnime() {
    // A paused driver's actions still count as running, so only the pause
    // itself is asked about.
    if (!_driver || !_driverPaused) return;
    _driver->resume();
    _driverPaused = false;
}

void StringLabelList::removeDriver() {
    if (!_driver) return;
    GameSprite* driver = _driver;
    _driver = nullptr;
    _driverPaused = false;
    driver->stopAllActions();
    if (driver->getParent() == this) removeChild(driver, true);
}

void StringLabelList::followDriver() {
    if (_driver) {
        const Vec2 ui = Coord::CCStoUI(_driver->getPosition());
        setPosition(ui.x, ui.y);
        setOpacity(_driver->getOpacity());
        setScale(_driver->getScaleX(), _driver->getScaleY());
        if (_driver->getNumberOfRunningActions() == 0) removeDriver();
    }
    forEachLabel([&](StringLabel* label) { label->setScale(getScaleX(), getScaleY()); });
}

void StringLabelList::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    followDriver();
    Node::draw(renderer, transform, flags);
}
