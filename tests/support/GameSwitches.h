#pragma once
// Progress switches for the game suites: one switch defined and turned on.
#include <string>

#include "master/DefineMst.h"
#include "master/SwitchMst.h"
#include "player/UserSwitchInfo.h"

namespace tv2test {

// A switch the switch table defines, at bit 0 of its own group (the group
// numbered as the switch), on or off in the player's group.
inline void defineSwitch(int id, bool on) {
    auto* s = new SwitchMst();
    s->setSwitchID(id);
    s->setSwitchType(id);
    s->setBitIndex(0);
    SwitchMstList::shared()->addObject(id, s);
    auto* g = new UserSwitchInfo();
    g->setGroupID(id);
    g->setValue(on ? "8" : "0");
    UserSwitchInfoList::shared()->addObject(id, g);
}

// The define names the switch, defined and turned on.
inline void openSwitch(const char* defineName, int id) {
    auto* d = new DefineMst();
    d->setName(defineName);
    d->setValue(std::to_string(id));
    DefineMstList::shared()->addObject(defineName, d);
    defineSwitch(id, true);
}

// The switch that opens the home where hero and heroine meet.
inline void openHeroMeetsHeroine() { openSwitch("SWITCH_ID_HERO_MEET_HEROINE", 31); }

}  // namespace tv2test
