#include "Engine/Listenner/Listenner.h"

#include "Engine/Allocator.h"

namespace MIRNEngine {

int32_t Listenner::Release() {
    const int32_t n = m_ReferenceCount.Decrement();
    if (n == 0) Delete(this);
    return n;
}

void Listenner::SetDirectionalColor(const float* rgb) {
    if (rgb == nullptr) return;
    for (int i = 0; i < 3; ++i) m_DirectionalColor[i] = rgb[i];
}

void Listenner::SetAmbientColor(const float* rgb) {
    if (rgb == nullptr) return;
    for (int i = 0; i < 3; ++i) m_AmbientColor[i] = rgb[i];
}

}  // namespace MIRNEngine
