#pragma once
#include "scene/GameScene.h"

// The base of the dictionary pages of one record, pushed over the layers
// from its use layer; back pops it.
// Least form: keeps the layer and shows nothing; not yet the description.
class DescriptionBaseScene : public GameScene {
public:
    void setUseLayer(int layer) { _useLayer = layer; }
    int getUseLayer() const { return _useLayer; }

    bool isCheckConnectResult() const override { return false; }

private:
    int _useLayer = 0;
};
