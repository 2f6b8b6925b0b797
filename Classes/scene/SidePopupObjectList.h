#pragma once

// The side pop-up notices that slide in at the screen's right edge (layer
// 103), stepped once per frame by every game scene.
// Least form: update() has nothing to step; the three notice slots and their
// slides come with the status bar and side pop-ups.
class SidePopupObjectList {
public:
    static SidePopupObjectList* shared();

    void update() {}

private:
    SidePopupObjectList() = default;
};
