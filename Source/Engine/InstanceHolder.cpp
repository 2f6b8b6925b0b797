#include "Engine/InstanceHolder.h"

#include <cstring>

#include "Engine/Allocator.h"
#include "Engine/DataHolder.h"

namespace MIRNEngine {
namespace {
InstanceHolder* g_First = nullptr;
const MIRNEngine_InstanceCallbackParameters kNoCallbacks = {};
constexpr uint32_t kDirtyTransform = 1u;
const int kSignificant[12] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14};
}  // namespace

bool InstanceHolder::Initialize() { return true; }
void InstanceHolder::Uninitialize() { Destroy(false); }
void InstanceHolder::Update() { Destroy(true); }

void InstanceHolder::Destroy(bool releasedOnly) {
    InstanceHolder** link = &g_First;
    while (*link != nullptr) {
        InstanceHolder* h = *link;
        if (releasedOnly && h->m_ReferenceCount > 0) {
            link = &h->m_pNext;
            continue;
        }
        *link = h->m_pNext;
        if (h->m_pData != nullptr) h->m_pData->Release();
        Delete(h);
    }
}

uint32_t InstanceHolder::GetCount() {
    uint32_t n = 0;
    for (InstanceHolder* h = g_First; h != nullptr; h = h->m_pNext) ++n;
    return n;
}

InstanceHolder* InstanceHolder::Create(DataHolder* data, const MIRNEngine_InstanceCallbackParameters* callbacks,
                                       void* user) {
    if (data == nullptr) return nullptr;
    InstanceHolder* h = MIRN_NEW(InstanceHolder, "InstanceHolder");
    if (h == nullptr) return nullptr;
    std::memset(static_cast<void*>(h), 0, sizeof *h);
    for (int i = 0; i < 4; ++i) h->m_Transform[i * 5] = 1.0f;
    for (float& c : h->m_Color) c = 1.0f;
    h->m_Speed = 1.0f;
    h->m_DrawLayer = 16;
    h->m_DrawableFlag = 0xFFFFFFFFu;
    h->m_ShowMask = 0xFFFF;
    h->m_pUser = user;
    h->m_pCallbacks = callbacks != nullptr ? callbacks : &kNoCallbacks;
    h->m_ReferenceCount = 1;
    data->AddReference();
    h->m_pData = data;
    h->m_pNext = g_First;
    g_First = h;
    return h;
}

void InstanceHolder::Release() {
    if (m_ReferenceCount > 0) --m_ReferenceCount;
}

bool InstanceHolder::IsLoadError() const { return m_pData == nullptr || m_pData->IsLoadError(); }

void InstanceHolder::SetTransform(const float* m) {
    bool same = true;
    for (int i : kSignificant) same = same && m_Transform[i] == m[i];
    if (same) return;
    std::memcpy(m_Transform, m, sizeof m_Transform);
    m_DirtyBits |= kDirtyTransform;
}

}  // namespace MIRNEngine
