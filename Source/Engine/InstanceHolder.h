#pragma once
// Host record of one effect instance, the MIRNEngine_Instance handed out.
// It exists from creation on, before its package has loaded: every request
// and setting is recorded with a dirty bit and handed to the core instance
// once per update, the core instance itself being made at the first update
// after the data is ready. So instance calls are cheap, safe during a load,
// and never lock the core on the host thread.
#include <atomic>
#include <cstdint>

#include "Core/Engine/Object.h"
#include "Engine/Common/PodArray.h"
#include "Engine/MIRNEngine.h"

namespace MIRNEngine {

class DataHolder;

class InstanceHolder {
public:
    enum eRequest : uint32_t { kRequestNone = 0, kRequestPlay = 1, kRequestStop = 2, kRequestPause = 3 };
    enum eState : uint32_t { kStateNotCreated = 0, kStateCreated = 1, kStateError = 2 };
    enum eDirty : uint8_t {
        kDirtyPlayFlag = 1 << 0,
        kDirtyTransform = 1 << 1,
        kDirtySpeed = 1 << 2,
        kDirtyColor = 1 << 3,
        kDirtyDepthValues = 1 << 4,  // soft particle, depth bias, fog
        kDirtyVisibility = 1 << 5,
        kDirtyLabelTexture = 1 << 6,
        kDirtyAutoDelete = 1 << 7,
    };
    static constexpr uint32_t kNoDrawLayer = 16;
    static constexpr uint32_t kTriggerQueueSize = 8;
    static constexpr uint32_t kLabelLength = 31;
    struct LabelEntry {
        char name[kLabelLength + 1];
        MIRNCore::ITexture* texture;  // one reference while queued
    };

    static bool Initialize();
    // Releases the auto-delete holders, then takes every holder down.
    static void Uninitialize();
    // Delete requests, auto delete, destruction of released holders, then
    // each live holder's own update, in address order.
    static void Update();
    static InstanceHolder* Create(DataHolder* data, const MIRNEngine_InstanceCallbackParameters* callbacks,
                                  void* user, const char* sourceFile, int line, const char* function);
    // Live holders (released ones until the update destroys them).
    static uint32_t GetCount();
    // True when h is a constructed holder not yet released to zero: what a
    // second delete of one handle is checked against.
    static bool IsLiveAndReferenced(const InstanceHolder* h);
    // Appends the per-data processing lines to the zero-terminated text.
    static void DrawDebugInfoString(char* buffer, uint32_t size);
    static void DrawDebugInfo(bool playingOnly);

    void Play(float speed, bool flag);
    void Stop();
    void Pause();
    void KickTrigger(int trigger);
    // The twelve significant elements; equal values record nothing.
    void SetTransform(const float* m);
    void GetTransform(float* m) const;
    void SetModulateColor(float r, float g, float b);
    void SetModulateAlpha(float a);
    void SetSpeed(float speed);
    void SetStartFrame(int frame) { m_StartFrame = frame; }
    void SetSoftParticleOffset(float v);
    void SetDepthBiasOffset(float v);
    void SetDepthBiasScale(float v);
    void SetFogInfluence(float v);
    void SetDrawLayer(uint32_t layer);
    void SetDrawPriority(uint8_t priority);
    void SetDrawableView(uint32_t view, bool flag);
    void SetDrawableFlag(uint32_t mask);
    // Bits 0..15 of the show mask; show clears, hide sets.
    void SetShow(uint32_t bit, bool show);
    void SetUpdateStopAtHide(bool flag);
    void GetViewCullingBoundingSphere(bool& enabled, float (&center)[3], float& radius) const;
    void SetViewCullingBoundingSphere(bool enable, float radius);
    void SetCallbackData(int a, int b);
    void SetAutoDelete(bool flag);
    // The name is cut at 31 characters; the texture gains a reference until
    // the next update hands it on.
    void SetLabelTexture(const char* name, MIRNCore::ITexture* texture);
    void DeleteRequest() { m_DeleteFlags |= 1; }
    void SetUserData(void* user) { m_pHostUserData = user; }
    void* GetUserData() const { return m_pHostUserData; }

    int32_t AddReference();
    int32_t GetReferenceCount() const;
    // At zero the holder waits for the next update, which destroys it.
    void Release();

    bool IsReady() const;
    bool IsError() const;
    bool IsPlaying() const;
    bool IsDrawing() const;
    int GetUsingSystemMemory() const;
    int GetUsingVideoMemory() const;
    bool IsDeleteRequested() const { return (m_DeleteFlags & 1) != 0; }
    bool IsAutoDelete() const { return (m_DirtyFlags & kDirtyAutoDelete) != 0; }

    DataHolder* GetData() const { return m_pData; }
    MIRNCore::Instance GetCoreInstance() const { return m_CoreInstance; }
    uint32_t GetState() const { return m_State; }
    uint32_t GetRequest() const { return m_Request; }
    uint16_t GetShowMask() const { return m_ShowMask; }
    uint8_t GetDirtyFlags() const { return m_DirtyFlags; }
    uint32_t GetTriggerCount() const { return m_TriggerCount; }
    uint32_t GetLabelCount() const { return m_Labels.Size(); }
    const LabelEntry& GetLabel(uint32_t i) const { return m_Labels[i]; }

    // Through Create and Update only.
    InstanceHolder(DataHolder* data, const MIRNEngine_InstanceCallbackParameters* callbacks, void* user);
    ~InstanceHolder();

private:
    struct WorkData;
    void OnUpdate();
    void CreateCoreInstance();
    void SetupParameters();
    void UpdateParameters();
    void ReleaseLabels();

    static WorkData* m_pWorkData;

    [[maybe_unused]] void* m_PublicPart;  // the word behind the host's handle, not used
    std::atomic<int32_t> m_ReferenceCount;
    MIRNEngine_InstanceCallbackParameters m_CallbackParameters;
    void* m_pUser;
    DataHolder* m_pData;
    void* m_pHostUserData;
    MIRNCore::Instance m_CoreInstance;
    PodArray<LabelEntry> m_Labels;
    uint32_t m_RequestedDrawLayer;
    uint32_t m_Request;
    uint32_t m_State;
    float m_Transform[16];
    float m_Color[4];
    float m_Speed;
    int32_t m_StartFrame;
    float m_SoftParticleOffset, m_DepthBiasOffset, m_DepthBiasScale, m_FogInfluence;
    int32_t m_CallbackData[2];
    uint32_t m_DrawableFlag;
    uint16_t m_ShowMask;
    uint8_t m_DrawPriority;
    uint8_t m_TriggerCount;
    uint8_t m_Triggers[kTriggerQueueSize];
    uint8_t m_DirtyFlags;
    uint8_t m_DeleteFlags;
    uint8_t m_DrawableView[8];
};

}  // namespace MIRNEngine
