#pragma once
// Host record of one effect instance: the setters record values and dirty
// bits that the next update hands to the core.
// Least form: creation, references, deferred deletion and the recorded
// values now, not yet a core instance (every holder reports a load error and
// never plays).
#include <cstdint>

#include "Engine/MIRNEngine.h"

namespace MIRNEngine {

class DataHolder;

class InstanceHolder {
public:
    static bool Initialize();
    // Destroys every holder, queued or not.
    static void Uninitialize();
    // Destroys the holders whose last reference went since the last update.
    static void Update();
    static uint32_t GetCount();

    static InstanceHolder* Create(DataHolder* data, const MIRNEngine_InstanceCallbackParameters* callbacks,
                                  void* user);
    // At zero the holder is queued and destroyed at the next update.
    void Release();

    DataHolder* GetData() const { return m_pData; }
    bool IsLoadError() const;
    // The twelve significant elements; equal values record nothing.
    void SetTransform(const float* m);
    const float* GetTransform() const { return m_Transform; }

    float m_Transform[16];
    float m_Color[4];
    float m_Speed;
    int32_t m_StartFrame;
    float m_SoftParticleOffset, m_DepthBiasOffset, m_DepthBiasScale, m_FogInfluence;
    uint32_t m_DrawLayer;  // 16: none requested
    uint8_t m_DrawPriority;
    uint32_t m_DrawableFlag;
    uint16_t m_ShowMask;
    bool m_AutoDelete;
    bool m_UpdateStopAtHide;
    bool m_CullingEnable;
    float m_CullingRadius;
    int32_t m_CallbackData[2];
    void* m_pUser;
    uint32_t m_DirtyBits;
    uint8_t m_Triggers[8];
    uint32_t m_TriggerCount;

private:
    static void Destroy(bool releasedOnly);

    DataHolder* m_pData;
    const MIRNEngine_InstanceCallbackParameters* m_pCallbacks;
    int32_t m_ReferenceCount;
    InstanceHolder* m_pNext;
};

}  // namespace MIRNEngine
