#include "Core/Engine/Runtime/Records.h"

#include <cstring>

#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"

namespace MIRNCore {
namespace Runtime {

bool Unit::CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c))
        if (c.tag == Tag("VfxF")) DataAllocator::Alloc(StringBytes(c.size, c.HasTerminator()));
    return !walk.Malformed();
}

bool Unit::LoadBinary(unsigned char* payload, uint32_t size, uint32_t dataVersion, IObjectListenner*, void*) {
    m_DataVersion = dataVersion;
    ChunkWalker walk(payload, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag != Tag("VfxF")) continue;
        const uint32_t bytes = StringBytes(c.size, c.HasTerminator());
        char* text = static_cast<char*>(DataAllocator::Alloc(bytes));
        if (bytes != 0 && text == nullptr) return false;
        if (text != nullptr) {
            std::memcpy(text, c.payload, c.size);
            text[bytes - 1] = '\0';  // a name without its NUL still ends inside the copy
            m_pReferenceVfxFileName = text;
        }
    }
    return !walk.Malformed();
}

}  // namespace Runtime
}  // namespace MIRNCore
