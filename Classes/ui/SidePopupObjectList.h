#pragma once
#include <string>

#include "base/Ref.h"
#include "ui/SidePopupObject.h"

// The side pop-up notices that slide in at the screen's right edge (the side
// pop-up layer): three slots, stepped once per frame by every game scene. A text for
// which no slot is idle is dropped.
class SidePopupObjectList {
public:
    static constexpr int kSlots = 3;

    static SidePopupObjectList* shared();
    void init() {}

    void update();
    void addObject(const std::string& text);
    SidePopupObject* getObject(int slot) const;
    // Three fresh idle slots placed for the current screen.
    void resetForTests();

private:
    SidePopupObjectList();
    engine::RefPtr<SidePopupObject> _objects[kSlots];
};
