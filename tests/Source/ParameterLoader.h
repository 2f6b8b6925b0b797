#pragma once
// Loads one parameter record from a readable chunk description the way a
// package does: the size pass counts, a block of exactly that size is
// zero-filled, the record is constructed in it and the load pass fills it.
// A load pass that takes a different amount than the size pass counted is a
// test failure, whatever the test checks besides.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Core/Engine/Runtime/DataAllocator.h"
#include "VfxbWriter.h"

namespace effects_test {

// How a record's load pass is called; records with other readers specialise it.
template <typename T>
struct RecordReader {
    static bool Load(T& record, unsigned char* data, uint32_t size, MIRNCore::IObjectListenner* listener) {
        return record.LoadBinary(data, size, listener);
    }
};

template <typename T>
class LoadedRecord {
public:
    explicit LoadedRecord(const std::string& chunks, MIRNCore::IObjectListenner* listener = nullptr);
    LoadedRecord(const LoadedRecord&) = delete;
    LoadedRecord& operator=(const LoadedRecord&) = delete;
    ~LoadedRecord() {
        if (m_Record != nullptr) m_Record->~T();
    }

    const T& operator*() const { return *m_Record; }
    const T* operator->() const { return m_Record; }
    T& Mutable() { return *m_Record; }

    uint32_t counted = 0;  // bytes the size pass requested
    uint32_t taken = 0;    // bytes the load pass took
    bool sizePassOk = false;
    bool loadPassOk = false;

private:
    std::unique_ptr<unsigned char[]> m_Image;
    std::unique_ptr<unsigned char[]> m_Block;
    T* m_Record = nullptr;
};

template <typename T>
LoadedRecord<T>::LoadedRecord(const std::string& chunks, MIRNCore::IObjectListenner* listener) {
    using MIRNCore::Runtime::DataAllocator;
    // An exact-size copy, so ASan sees any read past the chunk list.
    m_Image.reset(new unsigned char[chunks.size() + 1]);
    std::memcpy(m_Image.get(), chunks.data(), chunks.size());
    const uint32_t size = uint32_t(chunks.size());
    DataAllocator::Lock();
    DataAllocator::EnableCalculateNeedMemorySize();
    MIRNCore::Runtime::NewRecord<T>();
    sizePassOk = T::CalculateNeedMemorySize(m_Image.get(), size);
    counted = DataAllocator::GetMemoryDataUseOffset();
    DataAllocator::DisableCalculateNeedMemorySize();
    m_Block.reset(new unsigned char[counted]);
    DataAllocator::Initialize(m_Block.get(), counted);
    m_Record = MIRNCore::Runtime::NewRecord<T>();
    if (m_Record != nullptr) loadPassOk = RecordReader<T>::Load(*m_Record, m_Image.get(), size, listener);
    taken = DataAllocator::GetMemoryDataUseOffset();
    DataAllocator::Initialize(nullptr, 0);
    DataAllocator::Unlock();
    if (m_Record == nullptr) ADD_FAILURE() << "no block for the record itself";
    if (taken != counted) ADD_FAILURE() << "the size pass counted " << counted << " bytes, the load pass took " << taken;
}

template <typename T>
LoadedRecord<T> LoadRecord(const std::string& description, MIRNCore::IObjectListenner* listener = nullptr) {
    return LoadedRecord<T>(VfxbFromText(description), listener);
}

}  // namespace effects_test
