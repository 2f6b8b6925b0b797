#pragma once
// The core's per-frame operations as the host layer calls them.
// The frame's draw lists are drawn per view: SetupDrawByView, then layers,
// several layers or the projection particles, each instance filtered (view,
// flags, visibility, alpha, distance, frustum) and sorted by priority, depth
// and slot. The frustum test takes outward plane normals, as the 2D
// matrices give; a view-projection that does not mirror handedness turns
// the culling inside out.
#include <cstdint>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {

struct EngineUpdateParameter {
    float frames;
    const Matrix4x4* viewMatrix;  // null: the camera stays
};

void Update(const EngineUpdateParameter& parameter);
void SetupDrawByView(eDrawViewType view, const EngineDrawParameter& parameter);
void DrawLayer(eDrawLayerType layer, bool resetRenderState);
void DrawLayerMultiple(uint32_t layerMask, bool resetRenderState);
bool TryDrawLayerMultiple(eDrawViewType view, uint32_t layerMask, uint32_t flags);
void DrawProjection();
bool TryDrawProjection(eDrawViewType view, uint32_t flags);
// One draw pass of its own (the command buffer is emptied for it): the
// projection particles, then the others.
void DrawSingle(Instance instance, bool resetRenderState);

void SetLowSpecMode(bool enable);
bool GetLowSpecMode();
void SetDistanceFadeEnable(bool enable);
bool GetDistanceFadeEnable();
void SetDepthSortEnable(eDrawLayerType layer, bool enable);
void SetLightUpdateIntervalFrame(uint32_t directional, uint32_t environment);

// A host pointer or button event: types 0 press, 1 release, 2 to 5 the
// host's own kinds (each with a code), 6 a pointer position (x, y in 0..1 of
// the window, y down).
struct EventData {
    int32_t m_Type;
    uint16_t m_Code;
    float m_X, m_Y;
};
// The view whose set-up processes input, and how far away units are hit.
void SetInputEventParameter(eDrawViewType view, float hitDistance);
// Queues an event for the next processing (the last 16 are kept).
void SendEvent(const EventData& event);
const char* GetRevisionInformation();

}  // namespace MIRNCore
