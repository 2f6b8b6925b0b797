#pragma once
#include "nodes/Sprite.h"
#include "ui/GameNodeBase.h"

class FilePath;

// The game's sprite: anchored at its top-left corner and placed in UI space,
// made from a frame name, a file, a texture or a FilePath, optionally drawn
// in shades of grey. It records the layer number it was put on and may carry
// a flash-light sprite that plays when it is tapped as a button.
//
// The constructor hands the new sprite to the deferred release: every
// creation function returns an object already handed over.
class GameSprite : public GameNodeBase<engine::Sprite> {
public:
    static const engine::Color3B DEFAULT_COLOR;   // an enabled control
    static const engine::Color3B MASKMODE_COLOR;  // a disabled control or its caption
    static constexpr const char* GRAYSCALE_VERTEX_SHADER = "shader/GrayScaleSprite.vert";
    static constexpr const char* GRAYSCALE_FRAGMENT_SHADER = "shader/GrayScaleSprite.frag";

    // An empty, untextured sprite (it draws its colour over its content size).
    static GameSprite* create();
    // An image file by the engine's file lookup: null for an empty name, an
    // empty sprite for a file that does not exist.
    using engine::Sprite::init;
    static GameSprite* init(const char* file);
    static GameSprite* init(engine::Texture2D* texture);
    // Anchored where the engine's texture set-up leaves it (the centre).
    static GameSprite* init(engine::Texture2D* texture, const engine::Rect& rect);
    static GameSprite* createWithTexture(engine::Texture2D* texture) { return init(texture); }
    // A frame missing from the frame cache gives an empty sprite and a
    // developer error, never null.
    static GameSprite* createWithSpriteFrameName(const std::string& name);
    // The whole texture, scaled to show width x height.
    static GameSprite* initWithSize(engine::Texture2D* texture, float width, float height);
    // The file's image under the path's text in the texture cache; the
    // rectangle when both its sides are positive, else the whole image.
    // Anchored at the centre. A file that cannot be read or decoded gives
    // an empty sprite.
    static GameSprite* create(const FilePath& path, const engine::Rect& rect);
    // A filled rectangle of the given size and colour.
    static GameSprite* createFill(float width, float height, const engine::Color3B& color);

    // Shows the cached frame of that name (nothing when there is none).
    void changeSpriteFrame(const std::string& name);
    // A freshly compiled grayscale program from the two shader files; on a
    // missing file or a compile error the sprite keeps its program.
    void setGrayScale();
    bool isGrayScale() const { return _grayScale; }
    // The engine's standard program again.
    void clearShader();

    int getLayerId() const { return _layerId; }
    void setLayerId(int layerId) { _layerId = layerId; }
    // 0 to 255; frame-sprite animations multiply it with their own opacity.
    int getBaseOpacity() const { return _baseOpacity; }
    void setBaseOpacity(int opacity) { _baseOpacity = opacity; }
    // Not owned: a child of this sprite or of its layer.
    engine::Sprite* getFlashLight() const { return _flashLight; }
    void setFlashLight(engine::Sprite* flashLight) { _flashLight = flashLight; }

protected:
    GameSprite();

private:
    bool _grayScale = false;
    int _layerId = -1;
    int _baseOpacity = 255;
    engine::Sprite* _flashLight = nullptr;
};
