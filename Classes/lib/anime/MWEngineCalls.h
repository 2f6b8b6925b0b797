/*
 * Holds a pointer for each effects engine call the nodes make, so that callers go through one
 * shared table and a test can swap single entries. The entries run from set-up and shut-down
 * through the per-frame step and draw preparation to data, instances and the calls that play,
 * place, colour and draw an instance.
 */
#pragma once
// The effects engine's public functions the effect nodes call, as one table
// of pointers defaulting to them, so tests can record and answer the calls.
#include <cstdint>

#include "Engine/MIRNEngine.h"

struct MWEngineCalls {
    bool (*initializeFor2D)(const MIRNEngine_InitializeParameters*, const MIRNEngine_Viewport2D*);
    void (*uninitialize)();
    void (*update)(float frames, const float* viewMatrix);
    void (*setupDraw)();
    void (*setupDrawByView)(MIRNEngine_DrawViewType view, uint32_t viewMask, uint32_t width, uint32_t height,
                            const float* viewMatrix, const float* projectionMatrix, const float* cullingFrustum,
                            const float* lightDirection, const float* lightColor, const float* ambientColor,
                            void* depthTexture, const MIRN_TexcoordScaleOffset* texcoordScaleOffset);
    MIRNEngine_Data* (*createDataFromFile)(const char* path, void* user, const char* file, int line,
                                           const char* label);
    // Needs a data object, so createDataFromFile comes first; data and instance are deleted by
    // separate calls.
    MIRNEngine_Instance* (*createInstance)(MIRNEngine_Data* data, const MIRNEngine_InstanceCallbackParameters*,
                                           void* user, const char* file, int line, const char* label);
    void (*deleteData)(MIRNEngine_Data* data);
    void (*deleteInstance)(MIRNEngine_Instance* instance);
    void (*setLowSpecMode)(bool enable);
    void (*play)(MIRNEngine_Instance* instance, float speed, bool flag);
    void (*stop)(MIRNEngine_Instance* instance);
    void (*pause)(MIRNEngine_Instance* instance);
    bool (*isPlaying)(MIRNEngine_Instance* instance);
    void (*kickTrigger)(MIRNEngine_Instance* instance, int trigger);
    void (*setTransform)(MIRNEngine_Instance* instance, const float* matrix);
    // Colour and alpha go through separate calls, so changing both takes two.
    void (*setModulateColor)(MIRNEngine_Instance* instance, float r, float g, float b);
    void (*setModulateAlpha)(MIRNEngine_Instance* instance, float a);
    void (*setSpeed)(MIRNEngine_Instance* instance, float speed);
    void (*drawSingle)(MIRNEngine_Instance* instance, bool resetRenderState);
    // Works on a file image in memory and its size, with no data object or instance.
    uint32_t (*getTextureResourceTable)(void* image, uint32_t size, const char** names);
};

// The table in use; tests replace entries and put the engine's back with
// resetMWEngineCalls().
MWEngineCalls& mwEngineCalls();
// The table is shared, so a replaced entry stays in force for later callers until this runs.
void resetMWEngineCalls();
