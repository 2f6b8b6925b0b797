#include "ui/ScrlObject.h"

#include "ui/ScrlObjectList.h"

// A listed entry's placement may be owed by the list (see ScrlObjectList).

void ScrlObject::setListPos(float x, float y) {
    if (ScrlObjectList* list = lister()) {
        // The placement it missed belongs to the position it leaves.
        list->catchUp(this);
        list->_orderSorted = false;
    }
    _listX = x;
    _listY = y;
}

void ScrlObject::setSize(float width, float height) {
    _width = width;
    _height = height;
    ScrlObjectList* list = lister();
    if (list && (width != list->_objectWidth || height != list->_objectHeight)) list->_oddSizes = true;
}

float ScrlObject::getDispPosX() const {
    const ScrlObjectList* list = lister();
    if (list && _placedPass != list->_pass) return list->pendingDispPos(this).x;
    return _dispX;
}

float ScrlObject::getDispPosY() const {
    const ScrlObjectList* list = lister();
    if (list && _placedPass != list->_pass) return list->pendingDispPos(this).y;
    return _dispY;
}

void ScrlObject::setDispPos(float x, float y) {
    if (ScrlObjectList* list = lister()) list->catchUp(this);
    _dispX = x;
    _dispY = y;
}
