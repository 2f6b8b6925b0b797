/*
 * Answers the core's light queries from a few values held in the listener, and counts references
 * to decide its own deletion. A point light is asked for by index or by handle; both routes end in
 * the handle overload, which computes the position afresh on each call. The two colour setters and
 * the two colour getters share the member arrays, so a query returns the colour set last.
 */
#include "Engine/Listenner/Listenner.h"

#include <cmath>

#include "Engine/Allocator.h"

namespace MIRNEngine {
namespace {
const float kPointLightColors[3][3] = {{1.2f, 0.2f, 0.2f}, {0.2f, 1.2f, 0.2f}, {0.2f, 0.2f, 1.2f}};
constexpr float kPi = 3.14159265f;
}  // namespace

// The count starts at 1, so the creator's own Release deletes the object unless AddReference was
// called meanwhile.
int32_t Listenner::Release() {
    const int32_t n = --m_ReferenceCount;
    if (n == 0) Delete(this);
    return n;
}

bool Listenner::GetPointLightData(uint32_t index, MIRNCore::PointLightParameter& out, void*& handle) {
    // Adding 1 keeps index 0 from giving a null handle; index 3 becomes 4 and is refused.
    handle = reinterpret_cast<void*>(uintptr_t(index) + 1);
    return GetPointLightData(handle, out);
}

bool Listenner::GetPointLightData(void* handle, MIRNCore::PointLightParameter& out) {
    const uintptr_t n = reinterpret_cast<uintptr_t>(handle);
    // Only the three handles this listener hands out name a light.
    if (n == 0 || n > 3) return false;
    // 2.0943952 is a third of a turn. With phase 0, handle 2 lies at about (4.33, 0, -2.5).
    float angle = m_PointLightPhase + float(n - 1) * 2.0943952f;
    while (angle > kPi) angle -= 2.0f * kPi;
    out.m_Position[0] = 5.0f * std::sin(angle);
    out.m_Position[1] = 0.0f;
    out.m_Position[2] = 5.0f * std::cos(angle);
    out.m_Range = 10.0f;
    for (int i = 0; i < 3; ++i) out.m_Color[i] = kPointLightColors[n - 1][i];
    out.m_Intensity = 1.0f;
    return true;
}

bool Listenner::GetDirectionalLightData(uint32_t, const MIRNCore::Vector3&, float* out) {
    for (int i = 0; i < 3; ++i) out[i] = m_DirectionalColor[i];
    return true;
}

bool Listenner::GetEnvironmentLightData(uint32_t, const MIRNCore::Vector3&, float* out) {
    for (int i = 0; i < 3; ++i) out[i] = m_AmbientColor[i];
    return true;
}

void Listenner::SetDirectionalLightData(const float* rgb) {
    if (rgb == nullptr) return;
    for (int i = 0; i < 3; ++i) m_DirectionalColor[i] = rgb[i];
}

void Listenner::SetEnvironmentLightData(const float* rgb) {
    if (rgb == nullptr) return;
    for (int i = 0; i < 3; ++i) m_AmbientColor[i] = rgb[i];
}

int32_t CommunicatorListenner::Release() {
    const int32_t n = --m_ReferenceCount;
    if (n == 0) Delete(this);
    return n;
}

}  // namespace MIRNEngine
