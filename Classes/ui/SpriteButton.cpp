#include "ui/SpriteButton.h"

#include "base/CreateHelpers.h"

SpriteButton* SpriteButton::create() {
    auto* button = new SpriteButton();
    return engine::autoreleasedIf(button, button->init());
}
