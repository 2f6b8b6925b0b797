#pragma once
#include "base/Types.h"
#include "nodes/Sprite.h"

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
