#pragma once
// The core's handle functions of instances and the engine-wide switches and
// inert editor-link functions. An invalid or stale handle, or one whose
// instance is being deleted, does nothing and answers 0, false, -1 or null.
#include <cstdint>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {

Instance CreateInstance(Object object, IInstanceListenner* listener);
void DeleteInstance(Instance instance);
void Play(Instance instance, float speed, bool loop);
void Stop(Instance instance);
// Playing <-> Paused; a pending play starts paused.
void Pause(Instance instance);
bool IsPlaying(Instance instance);
bool IsDrawing(Instance instance);
float GetCurrentFrameCount(Instance instance);
uint32_t GetTotalLife(Instance instance);
uint32_t GetTriggerValid(Instance instance);
uint32_t GetBinderValid(Instance instance);
uint32_t GetTriggerLife(Instance instance, int n);
int32_t GetUsingSystemMemory(Instance instance);
int32_t GetUsingVideoMemory(Instance instance);

void SetTransform(Instance instance, const Matrix4x4& m);
void SetModulateColor(Instance instance, float r, float g, float b, float a);
void SetSpeed(Instance instance, float speed);
void SetStartFrame(Instance instance, int frame);
void SetSoftParticleOffset(Instance instance, float value);
void SetDepthBiasOffset(Instance instance, float value);
void SetDepthBiasScale(Instance instance, float value);
void SetFogInfluence(Instance instance, float value);
void SetDrawableView(Instance instance, eDrawViewType view, bool on);
void SetDrawableFlag(Instance instance, uint32_t flags);
void SetVisibility(Instance instance, uint16_t visibility);
void SetDrawLayer(Instance instance, eDrawLayerType layer);
void SetDrawPriority(Instance instance, uint8_t priority);
void SetCallbackData(Instance instance, int a, int b);
void SetUpdateStopAtHide(Instance instance, bool enable);
void SetLabelTexture(Instance instance, const char* label, ITexture* texture);
// n in 1..32, at most eight before the next update.
void KickTrigger(Instance instance, int n);
void GetProcessingTime(Instance instance, uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d);
void GetViewCullingBoundingSphere(Instance instance, bool& enabled, float (&center)[3], float& radius);
void SetViewCullingBoundingSphere(Instance instance, bool enable, float radius);

void SetMeasuresInstanceProcessingTime(bool enable);
void SetEnableRendererProfile(bool enable);

// The editor link is not part of this build: present and inert.
struct CommunicatorInitializeParameter {
    uint16_t Port;
};
void StartCommunicator(const CommunicatorInitializeParameter& parameter);
void FlushCommunicatorCache();
bool IsConnectedFromEditor();
void Play_CommunicatorInstance(float speed, bool loop);
void Stop_CommunicatorInstance();
bool IsPlaying_CommunicatorInstance();
float GetCurrentFrameCount_CommunicatorInstance();
void SetWorldMatrix_CommunicatorInstance(const Matrix4x4& m);
void GetWorldMatrix_CommunicatorInstance(Matrix4x4& m);
void SetPlayTimeLength_CommunicatorInstance(int frames);
const char* GetRuntimeConnectedFileName();

}  // namespace MIRNCore
