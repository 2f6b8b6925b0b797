/*
 * Fills the per-kind particle records of a package from tagged chunk lists, and later answers
 * which model a particle shows. Each Read runs twice over the same payload: with a null self it
 * only counts the memory its nested values, curves, copies and tables need, and with a record it
 * takes those blocks and stores the fields. Both passes must therefore request the same blocks
 * from the shared data allocator, so a chunk that allocates has to be handled before the early
 * return for a null self. Tags a record does not know are skipped, while a malformed list or a
 * failed nested read makes Read return false. Polyline and mass records also consult
 * m_DataVersion, which must be set before their load pass.
 */
#include "Core/Engine/Runtime/ParticleKinds.h"

#include <cmath>
#include <cstring>

#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Engine.h"

namespace MIRNCore {
namespace Runtime {
namespace {

// Walks the list and hands each chunk to apply (for a record being loaded).
template <typename Apply>
bool Walk(const unsigned char* payload, uint32_t size, Apply apply) {
    // Stops at the first chunk apply rejects, so chunks after it are not seen and fields set
    // before it keep their new values.
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) ok = apply(c);
    // The end of the list and a broken list both end the loop, so Malformed is asked afterwards to
    // tell them apart.
    return ok && !walk.Malformed();
}

// Clears the bit, then puts the lowest bit of v in its place, leaving the other bits alone. With
// flags 5, bit 1 and v 3 the result is 7; with v 2 the bit ends up 0. Callers for whom every
// nonzero word means true must reduce it to 1 before the call.
void SetBit(uint8_t& flags, int bit, uint32_t v) { flags = uint8_t((flags & ~(1u << bit)) | ((v & 1u) << bit)); }

// A nested value or curve: its reader for a record, its size pass without.
template <typename T>
bool Nested(T* into, const Chunk& c) {
    // T can be any type that offers LoadBinary and a static CalculateNeedMemorySize with these
    // arguments. The caller passes a member's address only when it has a record, so no member of a
    // null record is touched.
    return into != nullptr ? into->LoadBinary(c.payload, c.size, nullptr) : T::CalculateNeedMemorySize(c.payload, c.size);
}

// Floats beyond this are not truncated to an int (that would be undefined).
constexpr float kLargestTruncated = 16777216.0f;
// Rounds toward zero, so 3.7 gives 3 and -3.7 gives -3. NaN fails the comparison and gives 0, as
// do infinities. The limit is 2 to the power of 24, well inside the range of int.
int Truncated(float v) { return std::fabs(v) < kLargestTruncated ? int(v) : 0; }

}  // namespace

// The three chunks are nested parameters, so each has a branch for both passes. Adding another one
// means adding its size branch too, or the load pass would ask for a block that was not counted.
bool LineParticle::Read(LineParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        switch (c.tag) {
            case Tag("Len"):
                return self != nullptr ? self->m_Length.LoadBinary(c.payload, c.size, nullptr)
                                       : Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
            case Tag("HCol"):
                return self != nullptr ? self->m_ColorHead.LoadBinary(c.payload, c.size, nullptr)
                                       : Parameter::ColorFunctionCurve::CalculateNeedMemorySize(c.payload, c.size);
            case Tag("TCol"):
                return self != nullptr ? self->m_ColorTail.LoadBinary(c.payload, c.size, nullptr)
                                       : Parameter::ColorFunctionCurve::CalculateNeedMemorySize(c.payload, c.size);
            default: return true;
        }
    });
}
bool LaserParticle::Read(LaserParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        // Other tags leave here, so below this line the tag is one of the two and a single
        // comparison is enough to pick the member.
        if (c.tag != Tag("Wid") && c.tag != Tag("Len")) return true;
        if (self == nullptr) return Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        return (c.tag == Tag("Wid") ? self->m_Width : self->m_Length).LoadBinary(c.payload, c.size, nullptr);
    });
}
bool PolylineParticle::Read(PolylineParticle* self, const unsigned char* payload, uint32_t size) {
    if (self != nullptr) {
        // The version keeps the revision in the high 16 bits and the patch in the low 16, so 4305
        // patch 0 still counts as old and 4305 patch 1 does not. The two bits are set before the
        // walk so that a "bISL" or "bTcR" chunk in the data overrides this default.
        const uint32_t old = self->m_DataVersion <= (4305u << 16) ? 1u : 0u;
        SetBit(self->m_Flags, 4, old);
        SetBit(self->m_Flags, 5, old);
    }
    return Walk(payload, size, [self](const Chunk& c) {
        // Pointers to members name a field without needing a record, so the size pass can go
        // through the same tag switch while self is null. At most one of the two gets set.
        Parameter::ValueParameter PolylineParticle::*value = nullptr;
        Parameter::ColorFunctionCurve PolylineParticle::*colour = nullptr;
        if (c.tag == Tag("AnmP")) {
            // Both passes take the copy, so they count alike.
            void* copy = DataAllocator::Alloc(c.size);
            if (self != nullptr && copy != nullptr) {
                std::memcpy(copy, c.payload, c.size);
                self->m_pAnimationPoint = static_cast<const unsigned char*>(copy);
                // A point takes 16 bytes. A chunk of 40 bytes gives a count of 2, and the last 8
                // bytes are copied but not counted. The count is capped at 65535 because the field
                // has 16 bits.
                self->m_AnimationPointCount = uint16_t(c.size / 16u > 0xFFFFu ? 0xFFFFu : c.size / 16u);
            }
            return true;
        }
        switch (c.tag) {
            case Tag("ColH"): colour = &PolylineParticle::m_ColorHead; break;
            case Tag("ColC"): colour = &PolylineParticle::m_ColorCenter; break;
            case Tag("ColT"): colour = &PolylineParticle::m_ColorTail; break;
            case Tag("CoEH"): colour = &PolylineParticle::m_ColorEdgeHead; break;
            case Tag("CoEC"): colour = &PolylineParticle::m_ColorEdgeCenter; break;
            case Tag("CoET"): colour = &PolylineParticle::m_ColorEdgeTail; break;
            case Tag("Wid"): value = &PolylineParticle::m_Width; break;
            case Tag("WidH"): value = &PolylineParticle::m_WidthHead; break;
            case Tag("WidC"): value = &PolylineParticle::m_WidthCenter; break;
            case Tag("WidT"): value = &PolylineParticle::m_WidthTail; break;
            case Tag("Len"): value = &PolylineParticle::m_Length; break;
            case Tag("Soft"): value = &PolylineParticle::m_Softness; break;
            case Tag("Dist"): value = &PolylineParticle::m_Distortion; break;
            case Tag("StfF"): value = &PolylineParticle::m_StiffnessForce; break;
            case Tag("DrgF"): value = &PolylineParticle::m_DragForce; break;
            default: break;
        }
        if (colour != nullptr)
            return self != nullptr ? (self->*colour).LoadBinary(c.payload, c.size, nullptr)
                                   : Parameter::ColorFunctionCurve::CalculateNeedMemorySize(c.payload, c.size);
        if (value != nullptr)
            return self != nullptr ? (self->*value).LoadBinary(c.payload, c.size, nullptr)
                                   : Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        // What remains are plain fields inside the record, which need no extra memory, so the size
        // pass is finished with this chunk.
        if (self == nullptr) return true;
        const uint32_t v = c.Word();
        switch (c.tag) {
            // The masks keep a value within the width its field is meant to hold: a type of 9 is
            // stored as 1. The axis below is different, as every nonzero word becomes 1.
            case Tag("Type"): self->m_PolylineCreationType = uint8_t(v & 7u); break;
            case Tag("Axis"): self->m_PolylineAxisType = uint8_t(v != 0 ? 1 : 0); break;
            case Tag("Spcl"): self->m_PolylineSpecialType = uint8_t(v & 3u); break;
            case Tag("PUC"): self->m_ParentUnitCount = uint8_t(v & 63u); break;
            case Tag("PtCn"): self->m_PointCount = uint8_t(v); break;
            case Tag("PtIv"): self->m_PointInterval = uint8_t(v); break;
            case Tag("PtCN"): self->m_PointCenterNo = uint8_t(v); break;
            case Tag("CrIv"): self->m_CreationInterval = c.Float(); break;
            // These flags are true for every nonzero word, so the word is reduced to 0 or 1 before
            // SetBit, which looks at the lowest bit only.
            case Tag("bECE"): SetBit(self->m_Flags, 0, v != 0 ? 1u : 0u); break;
            case Tag("bCPE"): SetBit(self->m_Flags, 1, v != 0 ? 1u : 0u); break;
            case Tag("bLHE"): SetBit(self->m_Flags, 2, v != 0 ? 1u : 0u); break;
            case Tag("bNST"): SetBit(self->m_Flags, 3, v != 0 ? 1u : 0u); break;
            case Tag("bISL"): SetBit(self->m_Flags, 4, v != 0 ? 1u : 0u); break;
            case Tag("bTcR"): SetBit(self->m_Flags, 5, v != 0 ? 1u : 0u); break;
            default: break;
        }
        return true;
    });
}
bool RingParticle::Read(RingParticle* self, const unsigned char* payload, uint32_t size) {
    if (self != nullptr) self->m_TexcoordReverseUV = 1;  // a ring without "bTcR" reverses
    return Walk(payload, size, [self](const Chunk& c) {
        Parameter::ColorFunctionCurve* curve = nullptr;
        Parameter::ValueParameter* value = nullptr;
        // Plain fields return from inside the switch, as do unknown tags. Past the switch the
        // chunk is certainly a nested curve or value.
        switch (c.tag) {
            case Tag("PtCn"):
                if (self != nullptr) self->m_PointCount = uint16_t(c.Word() & 0xFFFu);
                return true;
            case Tag("bECE"):
                if (self != nullptr) self->m_EdgeEnable = c.Word() != 0 ? 1 : 0;
                return true;
            case Tag("bTcR"):
                if (self != nullptr) self->m_TexcoordReverseUV = c.Word() != 0 ? 1 : 0;
                return true;
            case Tag("ColC"): curve = self != nullptr ? &self->m_ColorCenter : nullptr; break;
            case Tag("ColI"): curve = self != nullptr ? &self->m_ColorIn : nullptr; break;
            case Tag("ColO"): curve = self != nullptr ? &self->m_ColorOut : nullptr; break;
            case Tag("Wid"): value = self != nullptr ? &self->m_Width : nullptr; break;
            case Tag("WidI"): value = self != nullptr ? &self->m_WidthIn : nullptr; break;
            case Tag("WidO"): value = self != nullptr ? &self->m_WidthOut : nullptr; break;
            case Tag("Hei"): value = self != nullptr ? &self->m_Height : nullptr; break;
            case Tag("HeiI"): value = self != nullptr ? &self->m_HeightIn : nullptr; break;
            case Tag("HeiO"): value = self != nullptr ? &self->m_HeightOut : nullptr; break;
            case Tag("Rad"): value = self != nullptr ? &self->m_Radius : nullptr; break;
            default: return true;
        }
        // Decided from the tag and not from the pointers, because in the size pass both pointers
        // are null. A new curve tag has to be added here as well as in the switch, or it would be
        // sized and loaded as a value.
        const bool isCurve = c.tag == Tag("ColC") || c.tag == Tag("ColI") || c.tag == Tag("ColO");
        if (self == nullptr)
            return isCurve ? Parameter::ColorFunctionCurve::CalculateNeedMemorySize(c.payload, c.size)
                           : Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        // With a record exactly one of the pointers is set here, so a null curve means value is
        // valid.
        return curve != nullptr ? curve->LoadBinary(c.payload, c.size, nullptr)
                                : value->LoadBinary(c.payload, c.size, nullptr);
    });
}
bool PolygonParticle::Read(PolygonParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (c.tag != Tag("Cnt")) return true;
        if (self == nullptr) return Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        return self->m_Count.LoadBinary(c.payload, c.size, nullptr);
    });
}
bool QuadParticle::Read(QuadParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        // This kind has no nested parameters and no copies. Its size pass requests nothing and
        // only checks that the list is well formed.
        if (self == nullptr) return true;
        // Keeps the low 16 bits and reads them as signed, so a word of 65535 becomes -1. Only the
        // four atlas fields below use it; the other tags read the chunk again as a float or a full
        // word.
        const int16_t low = int16_t(uint16_t(c.Word()));
        switch (c.tag) {
            case Tag("SizX"): self->m_SizeX = c.Float(); break;
            case Tag("SizY"): self->m_SizeY = c.Float(); break;
            case Tag("PvtX"): self->m_PivotX = c.Float(); break;
            case Tag("PvtY"): self->m_PivotY = c.Float(); break;
            case Tag("PvtZ"): self->m_PivotZ = c.Float(); break;
            case Tag("AtU1"): self->m_UVAtlasU = low; break;
            case Tag("AtV1"): self->m_UVAtlasV = low; break;
            case Tag("AtI1"): self->m_UVAtlasInterval = low; break;
            case Tag("AtE1"): self->m_UVAtlasCount = low; break;
            case Tag("AtLO"): self->m_UVAtlasLoopOff = c.Word(); break;
            case Tag("bAt1"): self->m_UVAtlas = c.Word(); break;
            case Tag("Bill"): self->m_BillboardType = c.Word(); break;
            default: break;
        }
        return true;
    });
}

bool TrailParticle::Read(TrailParticle* self, const unsigned char* payload, uint32_t size) {
    if (self != nullptr) self->m_Flags |= 1u << 4;  // before the walk: a trail without "bTcR" reverses
    return Walk(payload, size, [self](const Chunk& c) {
        using Color = Parameter::ColorFunctionCurve TrailParticle::*;
        using Value = Parameter::ValueParameter TrailParticle::*;
        // Tag and member stand side by side in one row, so a new curve or value needs only a row
        // and both passes pick it up. The tables are static and constant, built once and shared by
        // every walk.
        static const struct { uint32_t tag; Color member; } kColors[] = {
            {Tag("ColH"), &TrailParticle::m_ColorHead},     {Tag("ColC"), &TrailParticle::m_ColorCenter},
            {Tag("ColT"), &TrailParticle::m_ColorTail},     {Tag("CoEH"), &TrailParticle::m_ColorEdgeHead},
            {Tag("CoEC"), &TrailParticle::m_ColorEdgeCenter}, {Tag("CoET"), &TrailParticle::m_ColorEdgeTail}};
        static const struct { uint32_t tag; Value member; } kValues[] = {
            {Tag("Wid"), &TrailParticle::m_Width},        {Tag("WidH"), &TrailParticle::m_WidthHead},
            {Tag("WidC"), &TrailParticle::m_WidthCenter}, {Tag("WidT"), &TrailParticle::m_WidthTail},
            {Tag("Dist"), &TrailParticle::m_Distortion}};
        Color color = nullptr;
        Value value = nullptr;
        // The search runs through the whole table without stopping early. The tags are distinct
        // across both tables, so at most one member is chosen.
        for (const auto& row : kColors)
            if (row.tag == c.tag) color = row.member;
        for (const auto& row : kValues)
            if (row.tag == c.tag) value = row.member;
        if (color != nullptr)
            return self != nullptr ? (self->*color).LoadBinary(c.payload, c.size, nullptr)
                                   : Parameter::ColorFunctionCurve::CalculateNeedMemorySize(c.payload, c.size);
        if (value != nullptr)
            return self != nullptr ? (self->*value).LoadBinary(c.payload, c.size, nullptr)
                                   : Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        if (self == nullptr) return true;
        const uint32_t v = c.Word();
        switch (c.tag) {
            case Tag("TDT"): self->m_TrailDirectionType = uint8_t(v & 7u); break;
            case Tag("PtCn"): self->m_PointCount = uint8_t(v & 0xFFu); break;
            case Tag("PtCN"): self->m_PointCenterNo = uint8_t(v & 0xFFu); break;
            // An interval of 0 is stored as 1. The test looks at the low byte, which is what gets
            // stored, so a word of 256 also becomes 1.
            case Tag("PtIv"): self->m_PointInterval = uint8_t(v & 0xFFu) != 0 ? uint8_t(v & 0xFFu) : 1; break;
            // The flag chunks of a trail take the lowest bit of the word as it is, without
            // reducing a nonzero word to 1 first.
            case Tag("bECE"): SetBit(self->m_Flags, 0, v); break;
            case Tag("bCPE"): SetBit(self->m_Flags, 1, v); break;
            case Tag("bLHE"): SetBit(self->m_Flags, 2, v); break;
            case Tag("bNST"): SetBit(self->m_Flags, 3, v); break;
            case Tag("bTcR"): SetBit(self->m_Flags, 4, v); break;
            // In a trail this tag holds a plain float, while line, laser and polyline records read
            // the same tag as a nested value. It therefore belongs after the null check and
            // requests no memory.
            case Tag("Len"): self->m_MaxLength = c.Float(); break;
            // Stored as signed, so a word with all bits set becomes -1.
            case Tag("USF"): self->m_UpdateStopFrame = int32_t(v); break;
            default: break;
        }
        return true;
    });
}

bool SimpleParticle::Read(SimpleParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        // Every field is plain data inside the record, so the size pass only walks the list.
        if (self == nullptr) return true;
        switch (c.tag) {
            case Tag("UvT"): self->m_SimpleUvType = uint8_t(c.Word() & 3u); break;
            // The divisions and the animation interval keep six bits, which gives a range of 0 to
            // 63.
            case Tag("DivU"): self->m_DivideU = uint8_t(c.Word() & 63u); break;
            case Tag("DivV"): self->m_DivideV = uint8_t(c.Word() & 63u); break;
            case Tag("AnmI"): self->m_UvAnimationInterval = uint8_t(c.Word() & 63u); break;
            case Tag("bLtE"): SetBit(self->m_Flags, 0, c.Word()); break;
            case Tag("bRXY"): SetBit(self->m_Flags, 1, c.Word()); break;
            case Tag("bRZ"): SetBit(self->m_Flags, 2, c.Word()); break;
            case Tag("bIPR"): SetBit(self->m_Flags, 3, c.Word()); break;
            case Tag("SizX"): self->m_SizeX = c.Float(); break;
            case Tag("SizY"): self->m_SizeY = c.Float(); break;
            case Tag("PivX"): self->m_PivotX = c.Float(); break;
            case Tag("PivY"): self->m_PivotY = c.Float(); break;
            default: break;
        }
        return true;
    });
}

bool SpriteParticle::Read(SpriteParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (c.tag == Tag("Key")) {
            // Both passes take the copy, so they count alike.
            void* copy = DataAllocator::Alloc(c.size);
            if (self != nullptr && copy != nullptr) {
                std::memcpy(copy, c.payload, c.size);
                self->m_pKeys = static_cast<const unsigned char*>(copy);
                // A key takes 28 bytes, so 60 bytes give 2 keys and leave 4 bytes uncounted. The
                // keys stay in their raw file form in the data block, and readers have to step
                // through them in units of 28 bytes.
                self->m_KeyCount = uint16_t(c.size / 28u > 0xFFFFu ? 0xFFFFu : c.size / 28u);
            }
            return true;
        }
        if (self == nullptr) return true;
        switch (c.tag) {
            case Tag("bLtE"): SetBit(self->m_Flags, 0, c.Word()); break;
            case Tag("bRXY"): SetBit(self->m_Flags, 1, c.Word()); break;
            case Tag("bRZ"): SetBit(self->m_Flags, 2, c.Word()); break;
            case Tag("bIPR"): SetBit(self->m_Flags, 3, c.Word()); break;
            case Tag("bTxF"): SetBit(self->m_Flags, 4, c.Word()); break;
            case Tag("DwPx"): self->m_DrawPositionX = c.Float(); break;
            case Tag("DwPy"): self->m_DrawPositionY = c.Float(); break;
            default: break;
        }
        return true;
    });
}

bool ModelParticle::Read(ModelParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        const uint32_t v = c.Word();
        switch (c.tag) {
            case Tag("List"): {
                // Both passes take the copy, so they count alike.
                void* copy = DataAllocator::Alloc(c.size);
                if (self != nullptr && copy != nullptr) {
                    std::memcpy(copy, c.payload, c.size);
                    // Each byte of the list is one signed model number, so for lists of up to 255
                    // bytes the size is also the number of entries. GetModelNo and GetMorphModelNo
                    // index this copy, which lives in the data block and is not freed by the
                    // record.
                    self->m_pModelList = static_cast<const int8_t*>(copy);
                    self->m_ModelListSize = uint8_t(c.size & 0xFFu);
                }
                return true;
            }
            // The nested parameters are handled before the null check below because they need
            // memory in both passes.
            case Tag("MtFo"): return Nested(self ? &self->m_MaterialFresnel : nullptr, c);
            case Tag("MtRh"): return Nested(self ? &self->m_MaterialRoughness : nullptr, c);
            case Tag("MtMl"): return Nested(self ? &self->m_MaterialMetallic : nullptr, c);
            case Tag("MdAN"): return Nested(self ? &self->m_ModelAnimationNo : nullptr, c);
            case Tag("MrBR"): return Nested(self ? &self->m_MorphBlendRate : nullptr, c);
            case Tag("FrCB"): return Nested(self ? &self->m_FalloffColorBegin : nullptr, c);
            case Tag("FrCE"): return Nested(self ? &self->m_FalloffColorEnd : nullptr, c);
            case Tag("FrC"): return Nested(self ? &self->m_FalloffCoefficient : nullptr, c);
            case Tag("FrO"): return Nested(self ? &self->m_FalloffOffset : nullptr, c);
            case Tag("FrD"): return Nested(self ? &self->m_FalloffDirection : nullptr, c);
            case Tag("NSP"): return Nested(self ? &self->m_NormalStretchPower : nullptr, c);
            default: break;
        }
        if (self == nullptr) return true;
        switch (c.tag) {
            case Tag("bMrf"): SetBit(self->m_Flags, 0, v); break;
            case Tag("bLgt"): SetBit(self->m_Flags, 1, v); break;
            // Two tags share this bit. If a record carries both, the later chunk in the list
            // decides.
            case Tag("bPBL"):
            case Tag("bSpc"): SetBit(self->m_Flags, 2, v); break;
            case Tag("bStN"): SetBit(self->m_Flags, 3, v); break;
            case Tag("bStS"): SetBit(self->m_Flags, 4, v); break;
            // The six pivot chunks are packed into one byte, bit 0 for "UvP1" up to bit 5 for
            // "UvP6".
            case Tag("UvP1"): SetBit(self->m_UvPivot, 0, v); break;
            case Tag("UvP2"): SetBit(self->m_UvPivot, 1, v); break;
            case Tag("UvP3"): SetBit(self->m_UvPivot, 2, v); break;
            case Tag("UvP4"): SetBit(self->m_UvPivot, 3, v); break;
            case Tag("UvP5"): SetBit(self->m_UvPivot, 4, v); break;
            case Tag("UvP6"): SetBit(self->m_UvPivot, 5, v); break;
            case Tag("FreT"): self->m_FalloffType = uint8_t(v & 7u); break;
            case Tag("VCCT"): self->m_VertexColorConvertType = uint8_t(v & 7u); break;
            default: break;
        }
        return true;
    });
}

// Returns -1 when there is no list. Otherwise the animated value is cut to an integer and wrapped
// around the list, so every value picks a valid entry.
int ModelParticle::GetModelNo(const TimeParameter& time, float random, const RandomGenerator& generator) const {
    const int n = m_ModelListSize;
    if (n == 0 || m_pModelList == nullptr) return -1;
    // A single entry is returned without evaluating the parameter, so nothing is drawn from the
    // generator in this case.
    if (n == 1) return m_pModelList[0];
    const int k = Truncated(m_ModelAnimationNo.GetValue(time, random, generator)) % n;
    // The remainder takes the sign of the dividend and can be negative. With 3 entries a value of
    // 4.7 gives index 1, and -1.5 is cut to -1, whose remainder -1 is moved to index 2.
    return m_pModelList[k < 0 ? k + n : k];
}

// Splits the animated value into two neighbouring list entries and the weight between them. The
// integer part picks first, the next entry in the circle becomes second, and the returned fraction
// runs from 0 at first toward 1 at second. Without a list both are -1, and with one entry both are
// that entry; the weight is then 0.
float ModelParticle::GetMorphModelNo(const TimeParameter& time, float random, const RandomGenerator& generator,
                                     int& first, int& second) const {
    const int n = m_ModelListSize;
    if (n == 0 || m_pModelList == nullptr) {
        first = second = -1;
        return 0.0f;
    }
    if (n == 1) {
        first = second = m_pModelList[0];
        return 0.0f;
    }
    float v = m_MorphBlendRate.GetValue(time, random, generator);
    if (!(std::fabs(v) < kLargestTruncated)) v = 0.0f;  // NaN or beyond any index: the first entry
    // Adds enough whole turns of the list to lift a negative value above zero without changing its
    // place in the circle. With 3 entries, -0.5 needs one turn and becomes 2.5, while -3 gets two
    // turns and becomes 3.
    if (v < 0.0f) v += float(n) * float(Truncated(-v / float(n)) + 1);
    const int i = Truncated(v);
    // The remainder is needed even after the shift, since the value may equal n or lie far above
    // it. With 3 entries, 4.25 gives the entries 1 and 2 and weight 0.25, and 2.5 gives the
    // entries 2 and 0 and weight 0.5.
    first = m_pModelList[i % n];
    second = m_pModelList[(i + 1) % n];
    return v - float(i);
}

bool ProjectionParticle::Read(ProjectionParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        // Both ring tags hold nested values and share one path. The map type below is plain data
        // and matters only when there is a record.
        if (c.tag == Tag("RngR") || c.tag == Tag("RngW")) {
            if (self == nullptr) return Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
            return (c.tag == Tag("RngR") ? self->m_RingRadius : self->m_RingWidth).LoadBinary(c.payload, c.size, nullptr);
        }
        if (self != nullptr && c.tag == Tag("PrjT")) self->m_ProjectionMapType = uint8_t(c.Word() & 3u);
        return true;
    });
}

BuiltInModelParticle::~BuiltInModelParticle() {
    // The record holds one reference to each device buffer it created and gives it back here.
    // Either pointer may be null, when no chunk came or the buffer could not be created.
    if (m_pVertexBuffer != nullptr) m_pVertexBuffer->Release();
    if (m_pIndexBuffer != nullptr) m_pIndexBuffer->Release();
    m_pVertexBuffer = nullptr;
    m_pIndexBuffer = nullptr;
}

bool BuiltInModelParticle::Read(BuiltInModelParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        switch (c.tag) {
            // The falloff parameters take memory from the data block, so they are handled in both
            // passes, ahead of the null check.
            case Tag("FrCB"): return Nested(self ? &self->m_FalloffColorBegin : nullptr, c);
            case Tag("FrCE"): return Nested(self ? &self->m_FalloffColorEnd : nullptr, c);
            case Tag("FrC"): return Nested(self ? &self->m_FalloffCoefficient : nullptr, c);
            case Tag("FrO"): return Nested(self ? &self->m_FalloffOffset : nullptr, c);
            case Tag("FrD"): return Nested(self ? &self->m_FalloffDirection : nullptr, c);
            default: break;
        }
        if (self == nullptr) return true;  // the buffers live on the device, not in the package block
        switch (c.tag) {
            case Tag("bLgt"): self->m_LightingEnable = c.Word() != 0 ? 1 : 0; break;
            case Tag("FreT"): self->m_FalloffType = uint16_t(c.Word()); break;
            case Tag("VtxL"):
                // Works on the payload itself and has to come before the upload below, which reads
                // the same bytes. The package image must therefore be writable during the load
                // pass. The tag being replaced sits 8 bytes ahead of the payload.
                ConvertRenderVertices(c.payload, c.size / 48u);
                // Renamed in the image: the next load of it must not mirror again.
                StoreLe32(c.payload - 8, Tag("VtxR"));
                // fall through
            case Tag("VtxR"): {
                // A vertex takes 48 bytes and a partial one at the end is ignored. The count is
                // capped at 65535 to fit the 16-bit field, and the buffer is created from the
                // capped count so that both agree.
                const uint32_t n = c.size / 48u > 0xFFFFu ? 0xFFFFu : c.size / 48u;
                // A second vertex chunk replaces the first, so the earlier buffer is released
                // before its pointer is overwritten.
                if (self->m_pVertexBuffer != nullptr) self->m_pVertexBuffer->Release();
                self->m_pVertexBuffer = n != 0 ? Renderer::CreateVertexBuffer(n * 48u, c.payload) : nullptr;
                // A buffer the device refused leaves nothing to draw.
                self->m_VertexCount = self->m_pVertexBuffer != nullptr ? uint16_t(n) : 0;
                break;
            }
            case Tag("Idx"): {
                // An index takes 2 bytes. The cap, the release of an earlier buffer and the zero
                // count on failure follow the same rules as for the vertices.
                const uint32_t n = c.size / 2u > 0xFFFFu ? 0xFFFFu : c.size / 2u;
                if (self->m_pIndexBuffer != nullptr) self->m_pIndexBuffer->Release();
                self->m_pIndexBuffer = n != 0 ? Renderer::CreateIndexBuffer(n * 2u, c.payload) : nullptr;
                self->m_IndexCount = self->m_pIndexBuffer != nullptr ? uint16_t(n) : 0;
                break;
            }
            default: break;
        }
        return true;
    });
}

namespace {

// The chunk of each float field of the mass block, in the block's order.
struct MassFloatField {
    uint32_t tag;
    float MassParticleParameter::*field;
};
// Builds the tag from the member's own spelling, so a field can use this table only if its name
// equals its four-letter tag. Floats with other member names, such as FieldScaleX, go through the
// switch in ApplyMassChunk.
#define MIRN_MASS_FLOAT(name) {Tag(#name), &MassParticleParameter::name}
const MassFloatField kMassFloatFields[] = {
    MIRN_MASS_FLOAT(POVB), MIRN_MASS_FLOAT(POBE), MIRN_MASS_FLOAT(GSSX), MIRN_MASS_FLOAT(GSSY),
    MIRN_MASS_FLOAT(GSSZ), MIRN_MASS_FLOAT(GGSX), MIRN_MASS_FLOAT(GGSY), MIRN_MASS_FLOAT(GGSZ),
    MIRN_MASS_FLOAT(LMin), MIRN_MASS_FLOAT(LMax), MIRN_MASS_FLOAT(CrA1), MIRN_MASS_FLOAT(CrA2),
    MIRN_MASS_FLOAT(GoTR), MIRN_MASS_FLOAT(SIX1), MIRN_MASS_FLOAT(SIY1), MIRN_MASS_FLOAT(SIZ1),
    MIRN_MASS_FLOAT(SIX2), MIRN_MASS_FLOAT(SIY2), MIRN_MASS_FLOAT(SIZ2), MIRN_MASS_FLOAT(SSX1),
    MIRN_MASS_FLOAT(SSY1), MIRN_MASS_FLOAT(SSZ1), MIRN_MASS_FLOAT(SSX2), MIRN_MASS_FLOAT(SSY2),
    MIRN_MASS_FLOAT(SSZ2), MIRN_MASS_FLOAT(SRX),  MIRN_MASS_FLOAT(SRY),  MIRN_MASS_FLOAT(SRZ),
    MIRN_MASS_FLOAT(RIX1), MIRN_MASS_FLOAT(RIY1), MIRN_MASS_FLOAT(RIZ1), MIRN_MASS_FLOAT(RIX2),
    MIRN_MASS_FLOAT(RIY2), MIRN_MASS_FLOAT(RIZ2), MIRN_MASS_FLOAT(RSX1), MIRN_MASS_FLOAT(RSY1),
    MIRN_MASS_FLOAT(RSZ1), MIRN_MASS_FLOAT(RSX2), MIRN_MASS_FLOAT(RSY2), MIRN_MASS_FLOAT(RSZ2),
    MIRN_MASS_FLOAT(RRX),  MIRN_MASS_FLOAT(RRY),  MIRN_MASS_FLOAT(RRZ),  MIRN_MASS_FLOAT(OGAX),
    MIRN_MASS_FLOAT(OGAY), MIRN_MASS_FLOAT(OGAZ), MIRN_MASS_FLOAT(MSP1), MIRN_MASS_FLOAT(MSP2),
    MIRN_MASS_FLOAT(MvAX), MIRN_MASS_FLOAT(MvAY), MIRN_MASS_FLOAT(MvAZ), MIRN_MASS_FLOAT(MvRX),
    MIRN_MASS_FLOAT(MvRY), MIRN_MASS_FLOAT(MvRZ), MIRN_MASS_FLOAT(BAAX), MIRN_MASS_FLOAT(BAAY),
    MIRN_MASS_FLOAT(BAAZ), MIRN_MASS_FLOAT(BPOX), MIRN_MASS_FLOAT(BPOY), MIRN_MASS_FLOAT(BSZX),
    MIRN_MASS_FLOAT(BSZY), MIRN_MASS_FLOAT(FInf),
};
#undef MIRN_MASS_FLOAT

// Flag chunks: the byte (1 to 4) and bit they set.
struct MassFlagField {
    uint32_t tag;
    // The byte counts from 1 and the bit from 0.
    uint8_t byte, bit;
};
// Bit 1 of byte 3 has no row because it does not come from a chunk: LoadMassParticleParameter
// derives it from POTB and POTE.
const MassFlagField kMassFlagFields[] = {
    {Tag("bScL"), 1, 0}, {Tag("bIfL"), 1, 1}, {Tag("bTAO"), 1, 2}, {Tag("bTRU"), 1, 3}, {Tag("bTRV"), 1, 4},
    {Tag("bTAK"), 1, 5}, {Tag("bTAR"), 1, 6}, {Tag("bOPT"), 1, 7}, {Tag("bORD"), 2, 0}, {Tag("bOBD"), 2, 1},
    {Tag("bIPR"), 2, 2}, {Tag("bIUR"), 2, 3}, {Tag("bLGT"), 2, 4}, {Tag("bAUS"), 2, 5}, {Tag("bAts"), 2, 6},
    {Tag("bPAS"), 2, 7}, {Tag("PObC"), 3, 0}, {Tag("bLA"), 3, 2},  {Tag("bVFR"), 3, 3}, {Tag("3903"), 3, 4},
    {Tag("4305"), 3, 5}, {Tag("bFPL"), 3, 6}, {Tag("bISV"), 3, 7}, {Tag("bLSC"), 4, 0}, {Tag("bPLS"), 4, 1},
};

// The size in memory of one table entry. The table is built at run time and not copied from the
// file, so a change to the struct changes the memory a mass particle asks for.
constexpr uint32_t kMassItemBytes = uint32_t(sizeof(MassParticleInitializeItem));

// The item table's bytes, or -1 when the counts give a negative table or
// more than the data block can hold (the 32-bit product used to wrap).
int64_t MassTableBytes(int32_t creationCount, int16_t perGroup) {
    // Each factor is widened before multiplying, so the product of a 32-bit count, a 16-bit count
    // and the item size fits in 64 bits. A count of 0 gives a table of 0 bytes, which is accepted.
    const int64_t bytes = int64_t(creationCount) * int64_t(perGroup) * int64_t(kMassItemBytes);
    if (bytes < 0) return -1;
    // The size pass has no block yet, so the room is what a 32-bit offset can still address. The
    // load pass has a block of known size and measures what is left of it.
    const uint64_t room = DataAllocator::IsCalculating()
                              ? uint64_t(0xFFFFFFF0u) - DataAllocator::GetMemoryDataUseOffset()
                              : uint64_t(DataAllocator::m_MemoryDataSize) - DataAllocator::GetMemoryDataUseOffset();
    return uint64_t(bytes) > room ? -1 : bytes;
}

// Tries the float table, then the flag table, then the switch, and ignores a tag found in none of
// them. The field frequencies and the seed go out through the references because they are only
// inputs to values worked out after the whole list has been read.
bool ApplyMassChunk(MassParticleParameter& m, float (&frequency)[3], int32_t& seed, const Chunk& p) {
    const uint32_t v = p.Word();
    for (const MassFloatField& f : kMassFloatFields) {
        if (f.tag == p.tag) {
            m.*f.field = p.Float();
            return true;
        }
    }
    for (const MassFlagField& f : kMassFlagFields) {
        if (f.tag != p.tag) continue;
        uint8_t* bytes[4] = {&m.m_Flags1, &m.m_Flags2, &m.m_Flags3, &m.m_Flags4};
        // Two flags look at the lowest bit alone, the rest treat every nonzero word as true. A
        // word of 2 therefore clears "bIfL" but sets "bScL".
        const bool lowBit = p.tag == Tag("bIfL") || p.tag == Tag("bAts");
        SetBit(*bytes[f.byte - 1], f.bit, lowBit ? v & 1u : (v != 0 ? 1u : 0u));
        return true;
    }
    switch (p.tag) {
        case Tag("CrCt"): m.CrCt = int32_t(v); break;
        // The interval comes in three forms: a whole number, a count of tenths, and a float. A
        // "CrI2" word of 25 gives 2.5. All three write the same field, so the last one in the list
        // wins.
        case Tag("CrIv"): m.CreationInterval = float(int32_t(v)); break;
        case Tag("CrI2"): m.CreationInterval = float(int32_t(v)) * 0.1f; break;
        case Tag("CrI3"): m.CreationInterval = p.Float(); break;
        // Both life fields keep 12 bits, a range of 0 to 4095.
        case Tag("Life"): m.Life = uint16_t(v & 0xFFFu); break;
        case Tag("LifR"): m.LifR = uint16_t(v & 0xFFFu); break;
        case Tag("TCDU"): m.TCDU = uint8_t(v); break;
        case Tag("TCDV"): m.TCDV = uint8_t(v); break;
        case Tag("TCAI"): m.TCAI = uint8_t(v); break;
        case Tag("CrPT"): m.CrPT = uint8_t(v & 15u); break;
        case Tag("CrDT"): m.CrDT = uint8_t(v & 7u); break;
        case Tag("DTyp"): m.DTyp = uint8_t(v & 7u); break;
        case Tag("UVTp"): m.UVTp = uint8_t(v & 7u); break;
        case Tag("GoIT"): m.GoIT = uint8_t(v & 3u); break;
        case Tag("GoTT"): m.GoTT = uint8_t(v & 1u); break;
        case Tag("CrMd"): m.CrMd = uint8_t(v); break;
        case Tag("GoMd"): m.GoMd = uint8_t(v); break;
        // Stored as signed 16-bit numbers, so 65535 is read as -1.
        case Tag("CoF1"): m.CoF[0] = int16_t(uint16_t(v)); break;
        case Tag("CoF2"): m.CoF[1] = int16_t(uint16_t(v)); break;
        case Tag("CoF3"): m.CoF[2] = int16_t(uint16_t(v)); break;
        case Tag("CoF4"): m.CoF[3] = int16_t(uint16_t(v)); break;
        // These four are integers in the file and floats in the record, so they are converted as
        // numbers; reading their bits as a float would give a different value.
        case Tag("POTB"): m.POTB = float(int32_t(v)); break;
        case Tag("POTE"): m.POTE = float(int32_t(v)); break;
        case Tag("GoFO"): m.GoFO = float(int32_t(v)); break;
        case Tag("GoFW"): m.GoFW = float(int32_t(v)); break;
        case Tag("IjA1"): m.IjA1 = v; break;
        case Tag("IjA2"): m.IjA2 = v; break;
        case Tag("BPCt"): m.BPCt = int16_t(uint16_t(v)); break;
        // Holds the raw size from the file for now. LoadMassParticleParameter replaces it with the
        // final scale once the frequency is known too.
        case Tag("FArX"): m.FieldScaleX = p.Float(); break;
        case Tag("FArY"): m.FieldScaleY = p.Float(); break;
        case Tag("FArZ"): m.FieldScaleZ = p.Float(); break;
        case Tag("FFrX"): frequency[0] = p.Float(); break;
        case Tag("FFrY"): frequency[1] = p.Float(); break;
        case Tag("FFrZ"): frequency[2] = p.Float(); break;
        // The trailing space is part of the tag and must stay.
        case Tag("FNS "): seed = int32_t(v); break;
        case Tag("FTyp"): m.FTyp = int32_t(v); break;
        // An older-style switch and "FTyp" share one field: a nonzero word selects type 1, and
        // whichever chunk comes later decides.
        case Tag("bFld"): m.FTyp = v != 0 ? 1 : 0; break;
        default: break;
    }
    return true;
}

// The first index is the colour, the second its channel in the order red, green, blue, alpha,
// matching the indices of m.Color.
const char* const kColorTags[4][4] = {{"CoR1", "CoG1", "CoB1", "CoA1"},
                                      {"CoR2", "CoG2", "CoB2", "CoA2"},
                                      {"CoR3", "CoG3", "CoB3", "CoA3"},
                                      {"CoR4", "CoG4", "CoB4", "CoA4"}};

// Packs four characters with the first in the highest byte, so "CoR1" becomes 0x436F5231. It reads
// exactly four characters, so the text must not be shorter.
uint32_t RuntimeTag(const char* text) {
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

}  // namespace

// Resets the block to its defaults, lets the chunks overwrite them, then derives the values that
// depend on several chunks. The derived part runs even when the list is malformed, so the caller
// must go by the result and not by the contents.
bool LoadMassParticleParameter(MassParticleParameter& m, const unsigned char* payload, uint32_t size,
                               uint32_t dataVersion) {
    // Starts from a fresh block so that no value of an earlier load survives where the new list
    // has no chunk.
    m = MassParticleParameter{};
    m.m_Flags2 = 0x80;  // bPAS
    // bISV; data of revision 4305 patch 0 or older plays as that revision.
    m.m_Flags3 = uint8_t(0x80 | (dataVersion <= (4305u << 16) ? MassParticleParameter::kRevision4305 : 0));
    m.BSZX = m.BSZY = 1.0f;
    m.GSSX = m.GSSY = m.GSSZ = 1.0f;
    m.GGSX = m.GGSY = m.GGSZ = 1.0f;
    // Velocity factors a package leaves out keep the velocity as it is: a
    // factor of 0 would stop every such item after its first step.
    m.MvRX = m.MvRY = m.MvRZ = 1.0f;
    // The frequencies and the seed need defaults of their own, since a package may leave out their
    // chunks.
    float frequency[3] = {1.0f, 1.0f, 1.0f};
    int32_t seed = 12345;
    const bool ok = Walk(payload, size, [&](const Chunk& p) {
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 4; ++c)
                if (p.tag == RuntimeTag(kColorTags[k][c])) {
                    m.Color[k][c] = p.Float();
                    return true;
                }
        return ApplyMassChunk(m, frequency, seed, p);
    });
    // The seed comes from the package, so the same data gets the same field offsets at every load.
    // The order of the three draws decides which axis gets which number and must not change.
    const RandomGenerator random{uint32_t(seed)};
    m.FieldOffsetX = random.GetFloat(0.0f, 256.0f);
    m.FieldOffsetY = random.GetFloat(0.0f, 256.0f);
    m.FieldOffsetZ = random.GetFloat(0.0f, 256.0f);
    // Done after the walk because the size and frequency chunks may come in either order. A size
    // of 512 with frequency 2 gives a scale of 1, and a size of 64 with frequency 1 gives 4.
    m.FieldScaleX = 256.0f * frequency[0] / m.FieldScaleX;
    m.FieldScaleY = 256.0f * frequency[1] / m.FieldScaleY;
    m.FieldScaleZ = 256.0f * frequency[2] / m.FieldScaleZ;
    // Set only when the begin lies strictly before the end, so equal values leave the bit clear.
    SetBit(m.m_Flags3, 1, m.POTB < m.POTE ? 1u : 0u);
    // An interval of 0 switches off the "bTAK" flag whatever its chunk said. This too has to wait
    // until both chunks have been read.
    if (m.TCAI == 0) SetBit(m.m_Flags1, 5, 0u);
    return ok;
}

bool MassParticle::Read(MassParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (c.tag != Tag("MPDt")) return true;
        // The size pass has no record, yet the table size depends on counts inside this chunk, so
        // the parameters are read into a temporary block.
        MassParticleParameter scratch;
        MassParticleParameter& m = self != nullptr ? self->m_Parameter : scratch;
        // The version passed in the size pass affects only a flag and not the counts, so 0 does
        // not change the number of bytes requested.
        if (!LoadMassParticleParameter(m, c.payload, c.size, self != nullptr ? self->m_DataVersion : 0)) return false;
        // Both passes compute the size from the same chunk and so request the same block. A table
        // that does not fit makes the whole read fail before anything is allocated.
        const int64_t bytes = MassTableBytes(m.CrCt, m.BPCt);
        if (bytes < 0) return false;
        void* table = DataAllocator::Alloc(uint32_t(bytes));
        // Only reserves the table. Its items are filled later by CreateMassParticleInitializeItem.
        if (self != nullptr) self->m_pItems = static_cast<MassParticleInitializeItem*>(table);
        return true;
    });
}

void MassParticle::CreateMassParticleInitializeItem(const Interface::IPackage* package) const {
    // Without a table there is nothing to fill. This is the case before the load pass and when the
    // record had no "MPDt" chunk.
    if (m_pItems == nullptr) return;
    // The method is const because the record itself does not change; what gets written is the
    // table that m_pItems points to. It uses the final parameters, so it must run after Read has
    // succeeded.
    Engine::InitializeMassParameter(m_pItems, m_Parameter.ItemCount(), package, m_Parameter);
}

}  // namespace Runtime
}  // namespace MIRNCore
