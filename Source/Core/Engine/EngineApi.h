#pragma once
// The core's per-frame operations as the host layer calls them.
// Least form: the frame update, views, layer passes and settings now, not
// yet drawing from the draw lists (a layer pass draws no instance).
#include <cstdint>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {

struct EngineUpdateParameter {
    float frames;
    const Matrix4x4* viewMatrix;  // null: the camera stays
};

// Opaque two-word handle of a core instance.
struct InstanceHandle {
    uint32_t slot, serial;
};

void Update(const EngineUpdateParameter& parameter);
void SetupDrawByView(eDrawViewType view, const EngineDrawParameter& parameter);
void DrawLayer(eDrawLayerType layer, bool resetRenderState);
void DrawLayerMultiple(uint32_t layerMask, bool resetRenderState);
bool TryDrawLayerMultiple(eDrawViewType view, uint32_t layerMask, uint32_t flags);
void DrawProjection();
bool TryDrawProjection(eDrawViewType view, uint32_t flags);
// One draw pass of its own: the command buffer is emptied for it.
void DrawSingle(const InstanceHandle& instance, bool resetRenderState);

void SetLowSpecMode(bool enable);
bool GetLowSpecMode();
void SetDistanceFadeEnable(bool enable);
bool GetDistanceFadeEnable();
void SetDepthSortEnable(eDrawLayerType layer, bool enable);
void SetLightUpdateIntervalFrame(uint32_t directional, uint32_t environment);
const char* GetRevisionInformation();

}  // namespace MIRNCore
