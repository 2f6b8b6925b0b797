/*
 * Holds the fixed set of notice slots behind one shared instance, hands a new text to the first
 * idle slot and steps them all.
 */
#include "ui/SidePopupObjectList.h"

SidePopupObjectList* SidePopupObjectList::shared() {
    static SidePopupObjectList* instance = new SidePopupObjectList();
    return instance;
}

SidePopupObjectList::SidePopupObjectList() { resetForTests(); }

void SidePopupObjectList::resetForTests() {
    // Also the constructor's setup; assigning drops the old object, and the slot number sets the
    // height: 200, 290, 380.
    for (int slot = 0; slot < kSlots; ++slot) _objects[slot] = SidePopupObject::create(slot);
}

void SidePopupObjectList::update() {
    for (const auto& object : _objects) object->update();
}

void SidePopupObjectList::addObject(const std::string& text) {
    for (const auto& object : _objects) {
        if (object->isIdle()) {
            object->play(text);
            return;
        }
    }
}

SidePopupObject* SidePopupObjectList::getObject(int slot) const {
    return slot >= 0 && slot < kSlots ? _objects[slot].get() : nullptr;
}
