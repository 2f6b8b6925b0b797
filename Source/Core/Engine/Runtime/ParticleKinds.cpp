#include "Core/Engine/Runtime/ParticleKinds.h"

#include <cstring>

#include "Core/Engine/Runtime/Chunk.h"
#include "Core/Engine/Runtime/DataAllocator.h"

namespace MIRNCore {
namespace Runtime {
namespace {

// Walks the list and hands each chunk to apply (for a record being loaded).
template <typename Apply>
bool Walk(const unsigned char* payload, uint32_t size, Apply apply) {
    ChunkWalker walk(payload, size);
    Chunk c;
    bool ok = true;
    while (ok && walk.Next(c)) ok = apply(c);
    return ok && !walk.Malformed();
}

void SetBit(uint8_t& flags, int bit, uint32_t v) { flags = uint8_t((flags & ~(1u << bit)) | ((v & 1u) << bit)); }

}  // namespace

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
        if (c.tag != Tag("Wid") && c.tag != Tag("Len")) return true;
        if (self == nullptr) return Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
        return (c.tag == Tag("Wid") ? self->m_Width : self->m_Length).LoadBinary(c.payload, c.size, nullptr);
    });
}
bool PolylineParticle::Read(PolylineParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (self != nullptr && c.tag == Tag("Type")) self->m_PolylineCreationType = uint8_t(c.Word() & 7u);
        return true;
    });
}
bool RingParticle::Read(RingParticle* self, const unsigned char* payload, uint32_t size) {
    if (self != nullptr) self->m_TexcoordReverseUV = 1;  // a ring without "bTcR" reverses
    return Walk(payload, size, [self](const Chunk& c) {
        if (self != nullptr && c.tag == Tag("bTcR")) self->m_TexcoordReverseUV = c.Word() != 0 ? 1 : 0;
        return true;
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
        if (self == nullptr) return true;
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
            case Tag("PtIv"): self->m_PointInterval = uint8_t(v & 0xFFu) != 0 ? uint8_t(v & 0xFFu) : 1; break;
            case Tag("bECE"): SetBit(self->m_Flags, 0, v); break;
            case Tag("bCPE"): SetBit(self->m_Flags, 1, v); break;
            case Tag("bLHE"): SetBit(self->m_Flags, 2, v); break;
            case Tag("bNST"): SetBit(self->m_Flags, 3, v); break;
            case Tag("bTcR"): SetBit(self->m_Flags, 4, v); break;
            case Tag("Len"): self->m_MaxLength = c.Float(); break;
            case Tag("USF"): self->m_UpdateStopFrame = int32_t(v); break;
            default: break;
        }
        return true;
    });
}

bool SimpleParticle::Read(SimpleParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (self == nullptr) return true;
        switch (c.tag) {
            case Tag("UvT"): self->m_SimpleUvType = uint8_t(c.Word() & 3u); break;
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
        if (self == nullptr) return true;
        const uint32_t v = c.Word();
        switch (c.tag) {
            case Tag("bMrf"): SetBit(self->m_Flags, 0, v); break;
            case Tag("bLgt"): SetBit(self->m_Flags, 1, v); break;
            case Tag("bPBL"):
            case Tag("bSpc"): SetBit(self->m_Flags, 2, v); break;
            case Tag("bStN"): SetBit(self->m_Flags, 3, v); break;
            case Tag("bStS"): SetBit(self->m_Flags, 4, v); break;
            case Tag("FreT"): self->m_FalloffType = uint8_t(v & 7u); break;
            case Tag("VCCT"): self->m_VertexColorConvertType = uint8_t(v & 7u); break;
            default: break;
        }
        return true;
    });
}

bool ProjectionParticle::Read(ProjectionParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (c.tag == Tag("RngR") || c.tag == Tag("RngW")) {
            if (self == nullptr) return Parameter::ValueParameter::CalculateNeedMemorySize(c.payload, c.size);
            return (c.tag == Tag("RngR") ? self->m_RingRadius : self->m_RingWidth).LoadBinary(c.payload, c.size, nullptr);
        }
        if (self != nullptr && c.tag == Tag("PrjT")) self->m_ProjectionMapType = uint8_t(c.Word() & 3u);
        return true;
    });
}

bool BuiltInModelParticle::Read(BuiltInModelParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (self == nullptr) return true;
        if (c.tag == Tag("bLgt")) self->m_LightingEnable = c.Word() != 0 ? 1 : 0;
        else if (c.tag == Tag("FreT")) self->m_FalloffType = uint16_t(c.Word());
        return true;
    });
}

bool MassParticle::Read(MassParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (c.tag != Tag("MPDt")) return true;
        if (self != nullptr) {
            self->m_Flags2 = 0x80;  // the parameter block's default flags
            // Data of revision 4305 patch 0 or older is of that revision.
            self->m_Parameter.m_Flags3 = uint8_t(0x80 | (self->m_DataVersion <= (4305u << 16) ? 0x20 : 0));
        }
        return Walk(c.payload, c.size, [self](const Chunk& p) {
            if (self == nullptr) return true;
            const uint32_t v = p.Word();
            uint8_t& f3 = self->m_Parameter.m_Flags3;
            switch (p.tag) {
                case Tag("3903"): SetBit(f3, 4, v != 0 ? 1u : 0u); break;
                case Tag("4305"): SetBit(f3, 5, v != 0 ? 1u : 0u); break;
                case Tag("DTyp"): self->m_GeometryType = uint8_t(v & 7u); break;
                case Tag("bLGT"): SetBit(self->m_Flags2, 4, v != 0 ? 1u : 0u); break;
                case Tag("bAts"): SetBit(self->m_Flags2, 6, v); break;
                default: break;
            }
            return true;
        });
    });
}

void MassParticle::CreateMassParticleInitializeItem(const Interface::IPackage*) const {}

}  // namespace Runtime
}  // namespace MIRNCore
