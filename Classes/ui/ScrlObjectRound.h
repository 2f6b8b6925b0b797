#pragma once
#include "core/Node.h"

class GameSprite;
class ScrlObjectListRound;
class StringLabel;

// One entry of a ScrlObjectListRound. The default entry draws a red square
// with its index, for trying a carousel out before its real entries exist.
class ScrlObjectRound : public engine::Node {
public:
    // Entries show and hide through their own sprites; the default has none to hide.
    void setVisible(bool) override {}
    virtual void updatePosition(float x, float y);
    virtual void addObject(int layer, float x, float y);
    // Builds the entry on the layer at its list position.
    void addLayer(int layer) { addObject(layer, _listX, _listY); }

    ScrlObjectListRound* getParentList() const { return _parentList; }
    void setParentList(ScrlObjectListRound* list) { _parentList = list; }
    int getObjectIndex() const { return _index; }
    void setObjectIndex(int index) { _index = index; }
    float getListPosX() const { return _listX; }
    float getListPosY() const { return _listY; }
    float getDispPosX() const { return _dispX; }
    float getDispPosY() const { return _dispY; }
    void setDispPos(float x, float y) {
        _dispX = x;
        _dispY = y;
    }
    GameSprite* getDebugSprite() const { return _debugSprite; }
    StringLabel* getDebugLabel() const { return _debugLabel; }

private:
    ScrlObjectListRound* _parentList = nullptr;  // not owned
    int _index = -1;
    float _listX = 0, _listY = 0;
    float _dispX = 0, _dispY = 0;
    GameSprite* _debugSprite = nullptr;  // on the layer
    StringLabel* _debugLabel = nullptr;
};
