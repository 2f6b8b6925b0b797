#pragma once
#include <functional>

#include "ui/BaseView.h"

class ArmsSkillMst;
class UnitStatusInfo;
class WindowNodeHolder;

// One arms skill slot of an arms inside a scrolling window, as the unit
// detail page keeps it. The summoner screens install the maker of their
// panel (registerSummonScenes), so the unit screens reach it without
// including their floor-mates. Its set and change buttons post
// VIEW_MSG_EQUIP_ARMS_SLOT.
class ArmsSlotPanel : public BaseView {
public:
    static constexpr const char* VIEW_MSG_EQUIP_ARMS_SLOT = "VIEW_MSG_EQUIP_ARMS_SLOT";

    using BaseView::setCacheVisible;
    // Shows again with the skill now in the slot (null for none).
    virtual void updateView(ArmsSkillMst* skill) = 0;
    virtual int getViewHeight() const = 0;
    // The panel's nodes shown and its buttons enabled, or neither.
    virtual void setCacheVisible(bool visible) = 0;

    // The panel of slot (from 0) drawn from (x, y) on the layer; its nodes
    // go to the window. Autoreleased.
    using Maker = std::function<ArmsSlotPanel*(int layer, float x, float y, int slot, UnitStatusInfo* status,
                                               ArmsSkillMst* skill, WindowNodeHolder* window)>;
    static void setMaker(Maker maker);
    // Null while no maker is installed.
    static ArmsSlotPanel* make(int layer, float x, float y, int slot, UnitStatusInfo* status, ArmsSkillMst* skill,
                               WindowNodeHolder* window);
};
