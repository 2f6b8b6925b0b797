#pragma once
// The record of a particle's kind, made for the variety read before its
// "DatP" chunk: what only that kind of geometry uses. Every kind keeps the
// variety it was made for, so a later variety chunk cannot make it read as
// another kind. Destroyed through the base.
#include <cstdint>

#include "Core/Engine/Object.h"

namespace MIRNCore {

namespace Interface {
class IPackage;
}

namespace Runtime {

class ParticleKindRecord {
public:
    virtual ~ParticleKindRecord() = default;
    virtual uint32_t GetKindVariety() const = 0;
};

// The reader of a kind's chunks: a null record is the size pass. False: a
// malformed chunk list.
#define MIRN_PARTICLE_KIND(Kind, Variety)                                                          \
public:                                                                                            \
    static constexpr uint32_t kVariety = Variety;                                                  \
    uint32_t GetKindVariety() const override { return kVariety; }                                  \
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size) {             \
        return Read(nullptr, payload, size);                                                       \
    }                                                                                              \
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner*, uint32_t = 0) {      \
        return Read(this, payload, size);                                                          \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    static bool Read(Kind* self, const unsigned char* payload, uint32_t size);                     \
                                                                                                   \
public:

// Least form: made and counted for variety 1; reads no chunk yet.
class LineParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(LineParticle, 1)
};

// Least form: its constructor defaults and "bLtE"; not yet its size, pivot
// and UV chunks.
class SimpleParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(SimpleParticle, 2)
    uint32_t GetLightingEnable() const { return m_LightingEnable; }
    uint32_t GetApplyRotateZ() const { return m_ApplyRotateZ; }
    float GetSizeX() const { return m_SizeX; }
    float GetSizeY() const { return m_SizeY; }

private:
    uint8_t m_LightingEnable = 0;
    uint8_t m_ApplyRotateZ = 1;
    float m_SizeX = 1.0f, m_SizeY = 1.0f;
};

// Least form: made and counted for variety 3; not yet its width and length.
class LaserParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(LaserParticle, 3)
};

// Least form: reads "DTyp", "bLGT" and "bAts" of "MPDt"; not yet the rest of
// the parameter block or the item table (CreateMassParticleInitializeItem
// does nothing yet).
class MassParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(MassParticle, 4)
    // 0 and 1 line, 2 simple, 3 and 4 shape geometry.
    uint32_t GetGeometryType() const { return m_GeometryType; }
    uint32_t GetLightingEnable() const { return (m_Flags2 >> 4) & 1u; }
    uint32_t GetAlphaTestEnable() const { return (m_Flags2 >> 6) & 1u; }
    // Fills the item table in the package block.
    void CreateMassParticleInitializeItem(const Interface::IPackage* package) const;

private:
    uint8_t m_GeometryType = 0;
    uint8_t m_Flags2 = 0;
};

// Least form: its lighting, morphing, stretch, falloff and vertex colour
// codes; not yet the model list, materials and animation number.
class ModelParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(ModelParticle, 5)
    uint32_t GetMorphingEnable() const { return (m_Flags >> 0) & 1u; }
    uint32_t GetLightingEnable() const { return (m_Flags >> 1) & 1u; }
    uint32_t GetPhysicalBasedLightEnable() const { return (m_Flags >> 2) & 1u; }
    uint32_t GetStretchNormal() const { return (m_Flags >> 3) & 1u; }
    uint32_t GetStretchSpeed() const { return (m_Flags >> 4) & 1u; }
    uint32_t GetFalloffType() const { return m_FalloffType; }
    uint32_t GetVertexColorConvertType() const { return m_VertexColorConvertType; }

private:
    uint8_t m_Flags = 0;
    uint8_t m_FalloffType = 0;
    uint8_t m_VertexColorConvertType = 0;
};

// Least form: made and counted for variety 6; reads no chunk yet.
class PolylineParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(PolylineParticle, 6)
};

// Least form: made and counted for variety 7; reads no chunk yet.
class RingParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(RingParticle, 7)
};

// Least form: made and counted for variety 8; reads no chunk yet.
class PolygonParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(PolygonParticle, 8)
};

// Least form: its constructor size; reads no chunk yet.
class QuadParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(QuadParticle, 9)
    float GetSizeX() const { return m_SizeX; }
    float GetSizeY() const { return m_SizeY; }

private:
    float m_SizeX = 0.5f, m_SizeY = 0.5f;
};

// Least form: "PrjT"; not yet the ring radius and width.
class ProjectionParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(ProjectionParticle, 10)
    uint32_t GetProjectionMapType() const { return m_ProjectionMapType; }

private:
    uint8_t m_ProjectionMapType = 0;
};

// Least form: its constructor default and "bLtE"; not yet its keys.
class SpriteParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(SpriteParticle, 11)
    uint32_t GetLightingEnable() const { return m_LightingEnable; }
    uint32_t GetApplyRotateZ() const { return m_ApplyRotateZ; }

private:
    uint8_t m_LightingEnable = 0;
    uint8_t m_ApplyRotateZ = 1;
};

// Least form: its constructor defaults; reads no chunk yet.
class TrailParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(TrailParticle, 12)
    uint32_t GetPointCount() const { return m_PointCount; }
    uint32_t GetPointInterval() const { return m_PointInterval; }
    float GetMaxLength() const { return m_MaxLength; }
    uint32_t GetTexcoordReverseUV() const { return m_TexcoordReverseUV; }

private:
    uint8_t m_PointCount = 2;
    uint8_t m_PointInterval = 1;
    uint8_t m_TexcoordReverseUV = 0;
    float m_MaxLength = 100000.0f;
};

// Least form: "bLgt" and "FreT"; not yet its mesh buffers and falloff curves.
class BuiltInModelParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(BuiltInModelParticle, 13)
    uint32_t GetLightingEnable() const { return m_LightingEnable; }
    uint32_t GetFalloffType() const { return m_FalloffType; }

private:
    uint16_t m_LightingEnable = 0;
    uint16_t m_FalloffType = 0;
};

#undef MIRN_PARTICLE_KIND

}  // namespace Runtime
}  // namespace MIRNCore
