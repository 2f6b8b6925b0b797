#include "Core/Engine/EngineApi.h"

#include "Core/Engine/EngineInstance.h"

namespace MIRNCore {
namespace {

// One layer pass; the caller's GL state is saved around it when asked.
void DrawPass(eDrawLayerType layer, bool resetRenderState) {
    if (Renderer::m_pWorkData == nullptr) return;
    if (resetRenderState) Renderer::ResetRenderState();
    Renderer::SetupDrawByLayer(layer);
    Renderer::FlushDrawByLayer();
    if (resetRenderState) Renderer::RestoreRenderState();
}

}  // namespace

void Update(const EngineUpdateParameter& parameter) { Engine::Update(parameter); }

void SetupDrawByView(eDrawViewType view, const EngineDrawParameter& parameter) {
    if (Renderer::m_pWorkData != nullptr) Renderer::SetupDrawByView(view, parameter);
}

void DrawLayer(eDrawLayerType layer, bool resetRenderState) {
    if (uint32_t(layer) < kDrawLayerCount) DrawPass(layer, resetRenderState);
}

void DrawLayerMultiple(uint32_t layerMask, bool resetRenderState) {
    for (uint32_t layer = 0; layer < kDrawLayerCount; ++layer)
        if ((layerMask & (1u << layer)) != 0) DrawPass(eDrawLayerType(layer), resetRenderState);
}

bool TryDrawLayerMultiple(eDrawViewType, uint32_t, uint32_t) { return false; }
void DrawProjection() {}
bool TryDrawProjection(eDrawViewType, uint32_t) { return false; }

void DrawSingle(const InstanceHandle&, bool resetRenderState) { DrawPass(eDrawLayerType(0), resetRenderState); }

void SetLowSpecMode(bool enable) {
    if (Engine::m_pWorkData != nullptr) Engine::m_pWorkData->lowSpecMode = enable ? 1 : 0;
}
bool GetLowSpecMode() { return Engine::m_pWorkData != nullptr && Engine::m_pWorkData->lowSpecMode != 0; }
void SetDistanceFadeEnable(bool enable) {
    if (Engine::m_pWorkData != nullptr) Engine::m_pWorkData->distanceFadeEnable = enable ? 1 : 0;
}
bool GetDistanceFadeEnable() {
    return Engine::m_pWorkData != nullptr && Engine::m_pWorkData->distanceFadeEnable != 0;
}
void SetDepthSortEnable(eDrawLayerType layer, bool enable) {
    if (Engine::m_pWorkData != nullptr && uint32_t(layer) < kDrawLayerCount)
        Engine::m_pWorkData->depthSortEnable[layer] = enable ? 1 : 0;
}
void SetLightUpdateIntervalFrame(uint32_t directional, uint32_t environment) {
    if (Engine::m_pWorkData == nullptr) return;
    Engine::m_pWorkData->directionalLightInterval = directional != 0 ? directional : 1;
    Engine::m_pWorkData->environmentLightInterval = environment != 0 ? environment : 1;
}
const char* GetRevisionInformation() { return "rev.4316p24"; }

}  // namespace MIRNCore
