/*
 * Builds a button from two sprites and a touch component, and swaps the sprites as the press state
 * changes. create runs initialize only after init succeeds; initialize ties the component's
 * callbacks to the stored action and to refresh, which picks the image and the button's size.
 */
#include "ui/GameButton.h"

#include "base/CreateHelpers.h"

#include "ui/GameSprite.h"
#include "ui/TouchComponent.h"

using namespace engine;

GameButton* GameButton::create(const std::string& normalFrameName, const std::string& pressedFrameName,
                               std::function<void()> action) {
    auto* button = new GameButton();
    const bool ok = button->init();
    if (ok) button->initialize(normalFrameName, pressedFrameName, std::move(action));
    if (!autoreleasedIf(button, ok)) return nullptr;
    button->setAnchorPoint(Vec2(0, 0));
    return button;
}

void GameButton::initialize(const std::string& normalFrameName, const std::string& pressedFrameName,
                            std::function<void()> action) {
    setScale(1.0f);
    _normal = GameSprite::createWithSpriteFrameName(normalFrameName);
    _pressed = GameSprite::createWithSpriteFrameName(pressedFrameName);
    for (GameSprite* sprite : {_normal, _pressed}) {
        if (!sprite) continue;
        sprite->setAnchorPoint(Vec2(0, 0));
        addChild(sprite);
        // The scaled size is read before the scale goes back to 1; in the other order the sprite's
        // scale would be lost.
        sprite->setContentSize(Size(sprite->getScaledWidth(), sprite->getScaledHeight()));
        sprite->setScale(1.0f);
    }
    _action = std::move(action);
    _touch = ccsutil::component::add_component<TouchComponent>(this);
    if (_touch) {
        _touch->onTap = [this] {
            if (_action) _action();
        };
        _touch->onPressingChanged = [this](bool) { refresh(); };
    }
    // Sets the starting image and size; later calls come from press changes.
    refresh();
}

void GameButton::refresh() {
    const bool pressing = _touch && _touch->isPressing();
    GameSprite* shown = pressing ? _pressed : _normal;
    GameSprite* hidden = pressing ? _normal : _pressed;
    if (hidden) hidden->setVisible(false);
    // With this image missing the button goes blank and keeps its previous size.
    if (!shown) return;
    shown->setVisible(true);
    setContentSize(shown->getContentSize());
}
