#pragma once
// The single light listener through which the core asks for the scene's
// lights: three point lights circling the origin in red, green and blue,
// and the directional and ambient colours the host sets for each view.
#include <cstdint>

#include "Core/Engine/CommunicatorListenner.h"
#include "Core/Engine/LightListenner.h"

namespace MIRNEngine {

class Listenner : public MIRNCore::ILightListenner {
public:
    Listenner() = default;
    // Host thread only, so the count is a plain integer.
    int32_t Release() override;
    int32_t AddReference() override { return ++m_ReferenceCount; }
    uint32_t GetPointLightCount() override { return 3; }
    // handle = index + 1.
    bool GetPointLightData(uint32_t index, MIRNCore::PointLightParameter& out, void*& handle) override;
    bool GetPointLightData(void* handle, MIRNCore::PointLightParameter& out) override;
    // Type and position are not looked at; three floats are written.
    bool GetDirectionalLightData(uint32_t type, const MIRNCore::Vector3& position, float* out) override;
    bool GetEnvironmentLightData(uint32_t type, const MIRNCore::Vector3& position, float* out) override;
    void SetDirectionalLightData(const float* rgb);
    void SetEnvironmentLightData(const float* rgb);

    const float* GetDirectionalColor() const { return m_DirectionalColor; }
    const float* GetAmbientColor() const { return m_AmbientColor; }
    int32_t GetReferenceCount() const { return m_ReferenceCount; }

private:
    int32_t m_ReferenceCount = 1;
    float m_PointLightPhase = 0.0f;
    float m_DirectionalColor[3] = {0.8f, 0.8f, 0.8f};
    float m_AmbientColor[3] = {0.3f, 0.3f, 0.3f};
};

// The editor link's listener: present so the interface is whole; it never
// connects, and nothing in the engine creates one.
class CommunicatorListenner : public MIRNCore::ICommunicatorListenner {
public:
    explicit CommunicatorListenner(uint16_t port) { (void)port; }
    int32_t Release() override;
    int32_t AddReference() override { return ++m_ReferenceCount; }
    bool CreateRealtimeEditThread(void (*)()) override { return false; }
    void JoinRealtimeEditThread() override {}
    void SleepRealtimeEditThread(int) override {}
    bool Connect(MIRNCore::eConnectionType) override { return false; }
    void Disconnect(MIRNCore::eConnectionType) override {}
    uint32_t DataSend(MIRNCore::eConnectionType, const void*, uint32_t) override { return 0; }
    uint32_t DataRecv(MIRNCore::eConnectionType, void*, uint32_t) override { return 0; }
    bool IsConnected(MIRNCore::eConnectionType) override { return false; }

private:
    int32_t m_ReferenceCount = 1;
};

}  // namespace MIRNEngine
