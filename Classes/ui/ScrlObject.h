#pragma once
#include <cstdint>

#include "core/Node.h"

class ScrlObjectList;

// One entry of a ScrlObjectList: a cell at a list position inside the
// content, shown with its centre at a display position on the screen.
// Screens derive it to build and move their sprites.
//
// The list places only the entries near the screen: one it has hidden and
// that stays far away gets no updatePosition until it comes near again. Its
// display position still reads as if it had been placed, and moving it or
// setting that position first catches up on the placement it missed.
class ScrlObject : public engine::Node {
public:
    // Every entry class decides how its sprites show and hide.
    void setVisible(bool visible) override = 0;
    // The cell's centre on the screen, after each move.
    virtual void updatePosition(float /*x*/, float /*y*/) {}
    // Builds the entry's sprites on the layer at its list position.
    virtual void addObject(int /*layer*/, float /*x*/, float /*y*/) {}

    ScrlObjectList* getParentList() const { return _parentList; }
    void setParentList(ScrlObjectList* list) { _parentList = list; }
    int getObjectIndex() const { return _index; }
    void setObjectIndex(int index) { _index = index; }
    float getListPosX() const { return _listX; }
    float getListPosY() const { return _listY; }
    void setListPos(float x, float y);
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    void setSize(float width, float height);
    float getDispPosX() const;
    float getDispPosY() const;
    void setDispPos(float x, float y);

private:
    friend class ScrlObjectList;
    // What the list last told the entry about its visibility.
    enum class Seen : uint8_t { NotListed, Untold, Shown, Hidden };
    ScrlObjectList* lister() const { return _seen != Seen::NotListed ? _parentList : nullptr; }

    ScrlObjectList* _parentList = nullptr;  // not owned
    int _index = -1;
    float _listX = 0, _listY = 0;
    float _width = 0, _height = 0;
    float _dispX = 0, _dispY = 0;
    Seen _seen = Seen::NotListed;
    // The list's placement pass the display position belongs to.
    uint64_t _placedPass = 0;
};
