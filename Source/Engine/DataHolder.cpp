#include "Engine/DataHolder.h"

#include <cstring>

#include "Engine/Allocator.h"
#include "Engine/Common/Mutex.h"

namespace MIRNEngine {
namespace {
DataHolder* g_First = nullptr;
Mutex& ListMutex() {
    static Mutex m;
    return m;
}
}  // namespace

bool DataHolder::Initialize() { return true; }

void DataHolder::Uninitialize() {
    ScopedLock lock(ListMutex());
    while (g_First != nullptr) {
        DataHolder* h = g_First;
        g_First = h->m_pNext;
        Delete(h);
    }
}

DataHolder* DataHolder::Find(const char* name) {
    if (name == nullptr) return nullptr;
    ScopedLock lock(ListMutex());
    for (DataHolder* h = g_First; h != nullptr; h = h->m_pNext) {
        if (std::strcmp(h->m_Name, name) == 0) {
            h->AddReference();
            return h;
        }
    }
    return nullptr;
}

DataHolder* DataHolder::Create(const char* name, void* user) {
    if (name == nullptr || std::strlen(name) >= kNameLength) return nullptr;
    ScopedLock lock(ListMutex());
    if (DataHolder* found = Find(name)) return found;
    DataHolder* h = MIRN_NEW(DataHolder, "DataHolder");
    if (h == nullptr) return nullptr;
    std::memset(static_cast<void*>(h), 0, sizeof *h);
    std::strcpy(h->m_Name, name);
    h->m_pUser = user;
    h->m_ReferenceCount = 1;
    h->m_State = 3;  // no loader yet
    h->m_pNext = g_First;
    g_First = h;
    return h;
}

uint32_t DataHolder::GetCount() {
    ScopedLock lock(ListMutex());
    uint32_t n = 0;
    for (DataHolder* h = g_First; h != nullptr; h = h->m_pNext) ++n;
    return n;
}

void DataHolder::Release() {
    ScopedLock lock(ListMutex());
    if (--m_ReferenceCount > 0) return;
    for (DataHolder** link = &g_First; *link != nullptr; link = &(*link)->m_pNext) {
        if (*link == this) {
            *link = m_pNext;
            break;
        }
    }
    Delete(this);
}

}  // namespace MIRNEngine
