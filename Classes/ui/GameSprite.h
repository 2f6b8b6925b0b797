#pragma once
#include "nodes/Sprite.h"

// The game's sprite: anchored at its top-left corner, it records the layer
// number it was put on and may carry a flash-light sprite that plays when it
// is tapped as a button.
// Least form: an untextured fill (or a texture) with the layer number and the
// flash-light slot; the creation from frame names, files and archives comes
// with the UI toolkit.
class GameSprite : public engine::Sprite {
public:
    // An empty, untextured sprite (it draws its colour over its content size).
    static GameSprite* create();
    static GameSprite* createWithTexture(engine::Texture2D* texture);
    // A filled rectangle of the given size and colour.
    static GameSprite* createFill(float width, float height, const engine::Color3B& color);

    int getLayerId() const { return _layerId; }
    void setLayerId(int layerId) { _layerId = layerId; }
    // Not owned: a child of this sprite or of its layer.
    engine::Sprite* getFlashLight() const { return _flashLight; }
    void setFlashLight(engine::Sprite* flashLight) { _flashLight = flashLight; }

protected:
    GameSprite() = default;

private:
    int _layerId = -1;
    engine::Sprite* _flashLight = nullptr;
};
