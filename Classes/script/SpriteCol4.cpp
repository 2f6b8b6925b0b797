/*
 * Draws a sprite with a separate colour at each corner, blended with the node's displayed colour.
 * The setters store their input and call updateColor(), which rebuilds the quad's vertex colours
 * from the untouched corners, so repeated updates lose no precision.
 */
#include "script/SpriteCol4.h"

#include "base/CreateHelpers.h"
#include "texture/Texture2D.h"

using engine::Color4B;

SpriteCol4::SpriteCol4() {
    for (Color4B& c : _corners) c = Color4B(255, 255, 255, 255);
}

SpriteCol4* SpriteCol4::create() {
    auto* sprite = new SpriteCol4();
    return engine::autoreleasedIf(sprite, sprite->init());
}

void SpriteCol4::setColor4(int index, const Color4B& colour) {
    if (index < 0 || index >= 4) return;
    _corners[index] = colour;
    updateColor();
}

Color4B SpriteCol4::getColor4(int index) const {
    if (index < 0 || index >= 4) return Color4B(255, 255, 255, 255);
    return _corners[index];
}

void SpriteCol4::setOpacityModifyRGB(bool on) {
    _opacityModifyRGB = on;
    updateColor();
}

void SpriteCol4::setTexture(engine::Texture2D* texture) {
    engine::Sprite::setTexture(texture);
    // Replaces whatever setOpacityModifyRGB() set before; a null texture clears the flag.
    _opacityModifyRGB = texture && texture->hasPremultipliedAlpha();
    updateColor();
}

void SpriteCol4::updateColor() {
    engine::Sprite::updateColor();
    const float k = _opacityModifyRGB ? _displayedOpacity / 255.0f : 1.0f;
    // Corner order follows the quad's vertices as the picture shows them.
    engine::V3F_C4B_T2F* vertices[4] = {&_quad.tl, &_quad.bl, &_quad.tr, &_quad.br};
    // Index 0 is top left, 1 bottom left, 2 top right, 3 bottom right. With k at 1, a corner of
    // red 255 and alpha 128 under a displayed red of 200 gives alpha 128 and red 100, fractions
    // cut off.
    for (int i = 0; i < 4; ++i) {
        const Color4B& corner = _corners[i];
        const unsigned alpha = unsigned(corner.a * k);
        const float a = alpha / 255.0f;
        vertices[i]->colors = Color4B(static_cast<uint8_t>(unsigned(_displayedColor.r * corner.r / 255.0f * a)),
                                      static_cast<uint8_t>(unsigned(_displayedColor.g * corner.g / 255.0f * a)),
                                      static_cast<uint8_t>(unsigned(_displayedColor.b * corner.b / 255.0f * a)),
                                      static_cast<uint8_t>(alpha));
    }
}
