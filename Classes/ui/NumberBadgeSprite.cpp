/*
 * Shows a count as a bitmap label centred on a badge picture and hides the whole node at zero.
 * initialize adds the picture and sends the first number through setNumber, which swaps in a fresh
 * label for a new number above zero and raises the changed flag.
 */
#include "ui/NumberBadgeSprite.h"

#include <string>

#include "base/CreateHelpers.h"
#include "common/CommonUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"

namespace UI {

namespace {
constexpr unsigned kShownMost = 99;
}  // namespace

NumberBadgeSprite* NumberBadgeSprite::create(unsigned number) {
    auto* badge = new NumberBadgeSprite();
    return engine::autoreleasedIf(badge, badge->initialize(number));
}

bool NumberBadgeSprite::initialize(unsigned number) {
    if (!GameNode::init()) return false;
    scheduleUpdate();
    _badge = GameSprite::createWithSpriteFrameName("countbadge.png");
    // Without the picture the badge fails here, so setNumber can use _badge unchecked.
    if (!_badge) return false;
    _badge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _badge->setPosition(0, 0);
    addChild(_badge);
    // Anything but the number, so that setNumber draws it.
    _number = number + 1;
    setNumber(number);
    setContentSize(_badge->getContentSize());
    return true;
}

void NumberBadgeSprite::setNumber(unsigned number) {
    if (number == _number) return;
    _number = number;
    // The old label stays attached while hidden and is replaced at the next number above zero.
    if (number == 0) {
        setVisible(false);
    } else {
        if (_label) {
            _label->updateStringV3("");
            _label->removeFromParentAndCleanup(true);
            _label.reset();
        }
        std::string text = std::to_string(number);
        std::string stem = "font/badge_num18_font";
        // 99 still shows as "99"; 100 shows as "99+", and that text takes the other font.
        if (number > kShownMost) {
            _number = kShownMost;
            text = std::to_string(kShownMost) + "+";
            stem = "font/badge_num18_font_sort";
        }
        _label = BitmapLabelEx::create();  // autoreleased: the pointer holds its own
        _label->setString(text);
        _label->setFontFile(stem + ".fnt");
        _label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _label->setFontTexture(CommonUtils::getTextureForResourceCpk(stem + ".png"));
        _label->updateStringV3();
        addChild(_label.get());
        setVisible(true);
        _badge->setVisible(true);
    }
    _changed = true;
}

}  // namespace UI
