#pragma once
// The effects engine's calls answered at once for the effect nodes' tests:
// data and an instance for any file, what was asked noted in a record.
// endEffectEngineStandIn() (or resetMWEngineCalls()) puts the engine back.
#include <vector>

#include "lib/anime/MWEngineCalls.h"

namespace tv2test {

struct EffectEngineRecord {
    std::vector<int> triggers;
    std::vector<bool> lowSpec;
    int plays = 0;
    // What isPlaying answers: false ends a started node on its next update.
    bool playing = false;
};

namespace effect_stand_in {
inline EffectEngineRecord* g_record = nullptr;
inline char g_token;
}  // namespace effect_stand_in

// The record may be null: then nothing is noted and nothing plays on.
inline void useEffectEngineStandIn(EffectEngineRecord* record) {
    using namespace effect_stand_in;
    g_record = record;
    MWEngineCalls& c = mwEngineCalls();
    c.initializeFor2D = [](const MIRNEngine_InitializeParameters*, const MIRNEngine_Viewport2D*) { return true; };
    c.uninitialize = [] {};
    c.update = [](float, const float*) {};
    c.setupDraw = [] {};
    c.setupDrawByView = [](MIRNEngine_DrawViewType, uint32_t, uint32_t, uint32_t, const float*, const float*,
                           const float*, const float*, const float*, const float*, void*,
                           const MIRN_TexcoordScaleOffset*) {};
    c.createDataFromFile = [](const char*, void*, const char*, int, const char*) {
        return reinterpret_cast<MIRNEngine_Data*>(&g_token);
    };
    c.createInstance = [](MIRNEngine_Data*, const MIRNEngine_InstanceCallbackParameters*, void*, const char*, int,
                          const char*) { return reinterpret_cast<MIRNEngine_Instance*>(&g_token); };
    c.deleteData = [](MIRNEngine_Data*) {};
    c.deleteInstance = [](MIRNEngine_Instance*) {};
    c.setLowSpecMode = [](bool on) {
        if (g_record) g_record->lowSpec.push_back(on);
    };
    c.play = [](MIRNEngine_Instance*, float, bool) {
        if (g_record) ++g_record->plays;
    };
    c.stop = [](MIRNEngine_Instance*) {};
    c.pause = [](MIRNEngine_Instance*) {};
    c.isPlaying = [](MIRNEngine_Instance*) { return g_record && g_record->playing; };
    c.kickTrigger = [](MIRNEngine_Instance*, int trigger) {
        if (g_record) g_record->triggers.push_back(trigger);
    };
    c.setTransform = [](MIRNEngine_Instance*, const float*) {};
    c.setModulateColor = [](MIRNEngine_Instance*, float, float, float) {};
    c.setModulateAlpha = [](MIRNEngine_Instance*, float) {};
    c.setSpeed = [](MIRNEngine_Instance*, float) {};
    c.drawSingle = [](MIRNEngine_Instance*, bool) {};
    c.getTextureResourceTable = [](void*, uint32_t, const char**) -> uint32_t { return 0; };
}

// The engine's own calls back; the record is forgotten.
inline void endEffectEngineStandIn() {
    effect_stand_in::g_record = nullptr;
    resetMWEngineCalls();
}

}  // namespace tv2test
