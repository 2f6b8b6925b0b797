/*
 * Reads two chunked records, a binder end and a binder control point. The sizing functions walk
 * the chunks and make the allocation requests of a load while ignoring the results, and the
 * LoadBinary functions walk them again to fill the fields. Offsets are handed on to the axis
 * curves in both passes, so a chunk that allocates has to be handled in both. Unknown tags are
 * skipped, and an absent chunk leaves its field unchanged.
 */
#include "Core/Engine/Runtime/Parameter/BinderPointParameter.h"

#include <cstring>

#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"

namespace MIRNCore {
namespace Runtime {
namespace Parameter {
namespace {

constexpr uint32_t kPositionTag = Tag("Pos");

}  // namespace

bool BinderPointParameter::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c)) {
        if (c.tag == Tag("BAPN")) {
            DataAllocator::Alloc(StringBytes(c.size, c.HasTerminator()));
        } else if (c.tag == kPositionTag) {
            if (!Axis3FunctionCurve::CalculateNeedMemorySize(c.payload, c.size)) return false;
        }
    }
    return !walk.Malformed();
}

bool BinderPointParameter::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
    bool ok = true;
    ChunkWalker walk(data, size);
    Chunk c;
    while (ok && walk.Next(c)) {
        if (c.tag == Tag("BAPN")) {
            const uint32_t bytes = StringBytes(c.size, c.HasTerminator());
            // Zero must leave here, because bytes - 1 below would wrap to a huge index. The name
            // keeps its earlier value, null by default.
            if (bytes == 0) continue;
            char* text = static_cast<char*>(DataAllocator::Alloc(bytes));
            if (text == nullptr) {
                ok = false;
                break;
            }
            std::memcpy(text, c.payload, c.size);
            text[bytes - 1] = '\0';  // a name without its NUL still ends inside the copy
            m_pAttachPointName = text;
        } else if (c.tag == Tag("BATT")) {
            // The field is four bits wide, so only the low four bits are kept: a stored 18 becomes
            // 2.
            m_AttachTargetType = c.Word() & 15;
        } else if (c.tag == Tag("BAPT")) {
            m_AttachPointType = c.Word() & 15;
        } else if (c.tag == kPositionTag) {
            ok = m_Offset.LoadBinary(c.payload, c.size, listener);
        }
    }
    return ok && !walk.Malformed();
}

bool BinderControlPointParameter::CalculateNeedMemorySize(const unsigned char* data, uint32_t size) {
    ChunkWalker walk(data, size);
    Chunk c;
    while (walk.Next(c))
        if (c.tag == kPositionTag && !Axis2FunctionCurve::CalculateNeedMemorySize(c.payload, c.size)) return false;
    return !walk.Malformed();
}

bool BinderControlPointParameter::LoadBinary(unsigned char* data, uint32_t size, IObjectListenner* listener) {
    bool ok = true;
    ChunkWalker walk(data, size);
    Chunk c;
    while (ok && walk.Next(c)) {
        if (c.tag == Tag("bEnb"))
            m_Enable = c.Word();
        else if (c.tag == Tag("PsTm"))
            m_PassTime = c.Float();
        else if (c.tag == Tag("PsOf"))
            m_PassOffset = c.Float();
        else if (c.tag == Tag("PsRd"))
            m_PassRadius = c.Float();
        else if (c.tag == kPositionTag)
            ok = m_Offset.LoadBinary(c.payload, c.size, listener);
    }
    // A failed offset ends the loop early, while a broken chunk layout shows only once the walk
    // has stopped, so both are tested.
    return ok && !walk.Malformed();
}

}  // namespace Parameter
}  // namespace Runtime
}  // namespace MIRNCore
