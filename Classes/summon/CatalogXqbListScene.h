#pragma once
#include "scene/GameScene.h"

// The party combos a unit or arms record takes part in, pushed from its
// catalogue page over the layers from its base layer; back pops it.
// Least form: keeps the base layer and the record's id and shows nothing;
// not yet the combo list.
class CatalogXqbListScene : public GameScene {
public:
    CatalogXqbListScene() { setName("CatalogXqbListScene"); }

    void setParams(int baseLayer, int unitId) {
        _baseLayer = baseLayer;
        _unitId = unitId;
    }
    int getBaseLayer() const { return _baseLayer; }
    int getUnitId() const { return _unitId; }

    bool isCheckConnectResult() const override { return false; }

private:
    int _baseLayer = 0;
    int _unitId = 0;
};
