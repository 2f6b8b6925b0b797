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

// The define names of the tutorial's steps 1 to 18 in order (none for 12).
inline const char* const kTutorialStepDefines[] = {
    "SWITCH_ID_TUTORIAL_INITIALDATACREATE",  "SWITCH_ID_TUTORIAL_RESERVE",
    "SWITCH_ID_TUTORIAL_1_BATTLE_CLEAR",     "SWITCH_ID_TUTORIAL_1_EVENT_CLEAR",
    "SWITCH_ID_TUTORIAL_2_BATTLE_CLEAR",     "SWITCH_ID_TUTORIAL_2_EVENTA_CLEAR",
    "SWITCH_ID_TUTORIAL_2_EVENTB_CLEAR",     "SWITCH_ID_TUTORIAL_APPEARANCE_DECISION",
    "SWITCH_ID_TUTORIAL_2_EVENTC_CLEAR",     "SWITCH_ID_TUTORIAL_PARTNER_DECISION",
    "SWITCH_ID_TUTORIAL_2_EVENTD_CLEAR",     nullptr,
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT1_CLEAR", "SWITCH_ID_TUTORIAL_SUMMON_BATTLE_CLEAR",
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT2_CLEAR", "SWITCH_ID_TUTORIAL_SUMMON_UNIT_DECISION",
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT3_CLEAR", "SWITCH_ID_TUTORIAL_OP2_END",
};

// The tutorial's switches defined, step i's being 100 + i; steps 1 to
// onThrough on, the others off.
inline void defineTutorialSwitches(int onThrough) {
    for (int i = 1; i <= 18; ++i) {
        const char* name = kTutorialStepDefines[i - 1];
        if (!name) continue;
        if (i <= onThrough) {
            openSwitch(name, 100 + i);
            continue;
        }
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(std::to_string(100 + i));
        DefineMstList::shared()->addObject(name, d);
        defineSwitch(100 + i, false);
    }
}

// The switch that opens the home where hero and heroine meet.
inline void openHeroMeetsHeroine() { openSwitch("SWITCH_ID_HERO_MEET_HEROINE", 31); }

}  // namespace tv2test
