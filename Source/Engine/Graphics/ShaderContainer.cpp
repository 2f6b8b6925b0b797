/*
 * Finds shaders by creation key through binary search in a sorted array, with a second sorted
 * array for keys marked as failed. Push and MarkFailed insert at the lower bound, which keeps both
 * arrays ascending and free of duplicates. The two lower-bound helpers take no lock, so their
 * callers must hold the mutex.
 */
#include "Engine/Graphics/ShaderContainer.h"

namespace MIRNEngine {

ShaderContainer::ShaderContainer() : m_Entries("STL"), m_Failed("STL") {}

ShaderContainer::~ShaderContainer() {
    Release();
    m_Entries.Free();
    m_Failed.Free();
}

// For keys 10, 20, 30 and a search for 20, mid 1 lowers high to 1, mid 0 raises low to 1, and 1 is
// returned. A key above all entries gives Size, so callers check the index before reading.
uint32_t ShaderContainer::LowerBound(const MIRNCore::ShaderCreationParameter& key) const {
    uint32_t low = 0, high = m_Entries.Size();
    while (low < high) {
        const uint32_t mid = low + (high - low) / 2;
        if (m_Entries[mid].Key < key)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

uint32_t ShaderContainer::FailedLowerBound(const MIRNCore::ShaderCreationParameter& key) const {
    uint32_t low = 0, high = m_Failed.Size();
    while (low < high) {
        const uint32_t mid = low + (high - low) / 2;
        if (m_Failed[mid] < key)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

MIRNCore::IShader* ShaderContainer::Get(const MIRNCore::ShaderCreationParameter& key) {
    MIRNCore::IShader* found = nullptr;
    {
        ScopedLock lock(m_Mutex);
        const uint32_t i = LowerBound(key);
        if (i < m_Entries.Size() && m_Entries[i].Key == key) found = m_Entries[i].Shader;
    }
    if (found != nullptr) found->AddReference();
    return found;
}

bool ShaderContainer::Push(const MIRNCore::ShaderCreationParameter& key, MIRNCore::IShader* shader) {
    ScopedLock lock(m_Mutex);
    const uint32_t i = LowerBound(key);
    if (i < m_Entries.Size() && m_Entries[i].Key == key) return true;
    // Grows the array before anything moves. Adding 20 to 10, 30 gives 10, 30, 20, then the shift
    // makes 10, 30, 30 and the store 10, 20, 30.
    if (!m_Entries.PushBack(Entry{key, shader})) return false;
    for (uint32_t j = m_Entries.Size() - 1; j > i; --j) m_Entries[j] = m_Entries[j - 1];
    m_Entries[i] = Entry{key, shader};
    shader->AddReference();
    return true;
}

void ShaderContainer::Release() {
    ScopedLock lock(m_Mutex);
    while (!m_Entries.Empty()) {
        MIRNCore::IShader* shader = m_Entries[0].Shader;
        for (uint32_t j = 1; j < m_Entries.Size(); ++j) m_Entries[j - 1] = m_Entries[j];
        // The entry leaves the array before its shader is released, so the array no longer names a
        // shader that may be gone.
        m_Entries.PopBack();
        shader->Release();
    }
    m_Failed.Clear();
}

uint32_t ShaderContainer::GetCount() const {
    ScopedLock lock(m_Mutex);
    return m_Entries.Size();
}

bool ShaderContainer::IsFailed(const MIRNCore::ShaderCreationParameter& key) const {
    ScopedLock lock(m_Mutex);
    const uint32_t i = FailedLowerBound(key);
    return i < m_Failed.Size() && m_Failed[i] == key;
}

bool ShaderContainer::MarkFailed(const MIRNCore::ShaderCreationParameter& key) {
    ScopedLock lock(m_Mutex);
    const uint32_t i = FailedLowerBound(key);
    if (i < m_Failed.Size() && m_Failed[i] == key) return false;
    // Without memory the key stays unmarked, so a later call for it answers true again.
    if (!m_Failed.PushBack(key)) return true;
    for (uint32_t j = m_Failed.Size() - 1; j > i; --j) m_Failed[j] = m_Failed[j - 1];
    m_Failed[i] = key;
    return true;
}

}  // namespace MIRNEngine
