#include "Core/Engine/Runtime/ParticleKinds.h"

#include "Core/Engine/Runtime/Chunk.h"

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

bool NoChunks(const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [](const Chunk&) { return true; });
}

void SetBit(uint8_t& flags, int bit, uint32_t v) { flags = uint8_t((flags & ~(1u << bit)) | ((v & 1u) << bit)); }

}  // namespace

bool LineParticle::Read(LineParticle*, const unsigned char* payload, uint32_t size) { return NoChunks(payload, size); }
bool LaserParticle::Read(LaserParticle*, const unsigned char* payload, uint32_t size) { return NoChunks(payload, size); }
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
bool PolygonParticle::Read(PolygonParticle*, const unsigned char* payload, uint32_t size) {
    return NoChunks(payload, size);
}
bool QuadParticle::Read(QuadParticle*, const unsigned char* payload, uint32_t size) { return NoChunks(payload, size); }

bool TrailParticle::Read(TrailParticle* self, const unsigned char* payload, uint32_t size) {
    if (self != nullptr) self->m_TexcoordReverseUV = 1;  // before the walk: a trail without "bTcR" reverses
    return Walk(payload, size, [self](const Chunk& c) {
        if (self != nullptr && c.tag == Tag("TDT")) self->m_TrailDirectionType = uint8_t(c.Word() & 7u);
        return true;
    });
}

bool SimpleParticle::Read(SimpleParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (self != nullptr && c.tag == Tag("bLtE")) self->m_LightingEnable = uint8_t(c.Word() & 1u);
        return true;
    });
}

bool SpriteParticle::Read(SpriteParticle* self, const unsigned char* payload, uint32_t size) {
    return Walk(payload, size, [self](const Chunk& c) {
        if (self != nullptr && c.tag == Tag("bLtE")) self->m_LightingEnable = uint8_t(c.Word() & 1u);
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
