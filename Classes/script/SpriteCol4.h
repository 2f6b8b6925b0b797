#pragma once
#include "base/Types.h"
#include "nodes/Sprite.h"
#include "texture/Texture2D.h"

// A sprite whose four corners carry their own colours (0 top left, 1 bottom
// left, 2 top right, 3 bottom right), so a picture can fade towards an edge.
// The vertex colours are multiplied by their own alpha.
class SpriteCol4 : public engine::Sprite {
public:
    // An empty sprite; its texture and rectangle are set afterwards.
    static SpriteCol4* create();

    virtual void setColor4(int index, const engine::Color4B& colour);
    virtual engine::Color4B getColor4(int index) const;
    void updateColor() override;

    // Whether the displayed opacity scales the corners' alpha; follows the
    // texture's premultiplied alpha when one is set.
    void setOpacityModifyRGB(bool on);
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }
    void setTexture(engine::Texture2D* texture) override;
    using engine::Sprite::setTexture;

protected:
    SpriteCol4();

private:
    engine::Color4B _corners[4];
    bool _opacityModifyRGB = false;
};

// Cuts the sprite at texture row `top` (counted from its top) and hangs below
// the cut a strip of the next bottom - top rows whose bottom corners are
// transparent, so the picture fades out downwards. Nothing changes unless the
// cut and the strip's end both fall inside the picture.
template <class S>
void SpriteFadeY(S* sprite, int top, int bottom) {
    if (!sprite) return;
    const engine::Vec2 at = sprite->getPosition();
    const engine::Size size = sprite->getContentSize();
    if (!(-at.y < top && bottom < size.height - at.y)) return;
    // Sizes come from downloaded layouts: the row number is clamped, never cast blind.
    const int cut = engine::clampToInt(top + at.y);
    sprite->setTextureRect(engine::Rect(0, 0, size.width, static_cast<float>(cut)), false,
                           engine::Size(size.width, static_cast<float>(cut)));
    SpriteCol4* strip = SpriteCol4::create();
    if (!strip) return;
    strip->setTexture(sprite->getTexture());
    strip->setTextureRect(engine::Rect(0, static_cast<float>(cut), static_cast<float>(engine::clampToInt(size.width)),
                                       static_cast<float>(bottom - top)));
    strip->setAnchorPoint(engine::Vec2(0, 1));
    strip->setPosition(engine::Vec2(at.x, 0));
    strip->setColor4(1, engine::Color4B(0, 0, 0, 0));
    strip->setColor4(3, engine::Color4B(0, 0, 0, 0));
    sprite->addChild(strip);
}
