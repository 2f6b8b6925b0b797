#include "battle/view/UnitBarBase.h"

UnitBarBase* UnitBarBase::create() {
    auto* bar = new UnitBarBase();
    bar->autorelease();
    return bar;
}
