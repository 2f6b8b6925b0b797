#pragma once
// The record of a particle's kind, made for the variety read before its
// "DatP" chunk: what only that kind of geometry uses. Every kind keeps the
// variety it was made for, so a later variety chunk cannot make it read as
// another kind. Destroyed through the base.
#include <cstdint>

#include "Core/Engine/Object.h"
#include "Core/Engine/Runtime/Parameter/ColorFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"

namespace MIRNCore {

namespace Interface {
class IPackage;
}

// The parameter block of a mass particle.
// Least form: flag byte 3 with its revision bits; not yet the other fields.
struct MassParticleParameter {
    enum : uint8_t { kRevision3903 = 0x10, kRevision4305 = 0x20 };
    uint8_t m_Flags3;
};

namespace Runtime {

class ParticleKindRecord {
public:
    virtual ~ParticleKindRecord() = default;
    virtual uint32_t GetKindVariety() const = 0;

protected:
    // A kind whose defaults depend on the data version hides this.
    void SetDataVersion(uint32_t) {}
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
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner*, uint32_t version = 0) { \
        SetDataVersion(version);                                                                   \
        return Read(this, payload, size);                                                          \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    static bool Read(Kind* self, const unsigned char* payload, uint32_t size);                     \
                                                                                                   \
public:

class LineParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(LineParticle, 1)
    const Interface::Parameter::IValueParameter* GetLength() const { return &m_Length; }
    const Interface::Parameter::IColorFunctionCurve* GetColorHead() const { return &m_ColorHead; }
    const Interface::Parameter::IColorFunctionCurve* GetColorTail() const { return &m_ColorTail; }

private:
    Parameter::ValueParameter m_Length;
    Parameter::ColorFunctionCurve m_ColorHead, m_ColorTail;
};

// Every chunk of the simple kind; it allocates nothing.
class SimpleParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(SimpleParticle, 2)
    uint32_t GetLightingEnable() const { return (m_Flags >> 0) & 1u; }
    uint32_t GetApplyRotateXY() const { return (m_Flags >> 1) & 1u; }
    uint32_t GetApplyRotateZ() const { return (m_Flags >> 2) & 1u; }
    uint32_t GetSimpleUvType() const { return m_SimpleUvType; }
    uint32_t GetIgnorePivotRotate() const { return (m_Flags >> 3) & 1u; }
    uint32_t GetDivideU() const { return m_DivideU; }
    uint32_t GetDivideV() const { return m_DivideV; }
    uint32_t GetUvAnimationInterval() const { return m_UvAnimationInterval; }
    float GetSizeX() const { return m_SizeX; }
    float GetSizeY() const { return m_SizeY; }
    float GetPivotX() const { return m_PivotX; }
    float GetPivotY() const { return m_PivotY; }

private:
    uint8_t m_Flags = 1u << 2;  // lighting, rotate XY, rotate Z, ignore pivot rotate
    uint8_t m_SimpleUvType = 0;
    uint8_t m_DivideU = 0, m_DivideV = 0, m_UvAnimationInterval = 0;
    float m_SizeX = 1.0f, m_SizeY = 1.0f;
    float m_PivotX = 0.0f, m_PivotY = 0.0f;
};

class LaserParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(LaserParticle, 3)
    const Interface::Parameter::IValueParameter* GetWidth() const { return &m_Width; }
    const Interface::Parameter::IValueParameter* GetLength() const { return &m_Length; }

private:
    Parameter::ValueParameter m_Width, m_Length;
};

// Least form: reads "DTyp", "bLGT", "bAts" and the revision flags of "MPDt";
// not yet the rest of the parameter block or the item table
// (CreateMassParticleInitializeItem does nothing yet).
class MassParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(MassParticle, 4)
    const MassParticleParameter* GetMassParticleParameter() const { return &m_Parameter; }
    // 0 and 1 line, 2 simple, 3 and 4 shape geometry.
    uint32_t GetGeometryType() const { return m_GeometryType; }
    uint32_t GetLightingEnable() const { return (m_Flags2 >> 4) & 1u; }
    uint32_t GetAlphaTestEnable() const { return (m_Flags2 >> 6) & 1u; }
    // Fills the item table in the package block.
    void CreateMassParticleInitializeItem(const Interface::IPackage* package) const;

private:
    void SetDataVersion(uint32_t version) { m_DataVersion = version; }
    uint8_t m_GeometryType = 0;
    uint8_t m_Flags2 = 0;
    uint32_t m_DataVersion = 0;
    MassParticleParameter m_Parameter = {0x80};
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

// Least form: made and counted for variety 6; reads only "Type" yet.
class PolylineParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(PolylineParticle, 6)
    // 0 on axis, 1 on motion, 2 on parent, 3 on position, 4 on binder.
    uint32_t GetPolylineCreationType() const { return m_PolylineCreationType; }

private:
    uint8_t m_PolylineCreationType = 0;
};

// Least form: made and counted for variety 7; reads only "bTcR" yet.
class RingParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(RingParticle, 7)
    uint32_t GetTexcoordReverseUV() const { return m_TexcoordReverseUV; }

private:
    uint8_t m_TexcoordReverseUV = 1;
};

// The corner count of a polygon, a curve evaluated every frame.
class PolygonParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(PolygonParticle, 8)
    const Interface::Parameter::IValueParameter* GetCount() const { return &m_Count; }

private:
    Parameter::ValueParameter m_Count;
};

class QuadParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(QuadParticle, 9)
    float GetSizeX() const { return m_SizeX; }
    float GetSizeY() const { return m_SizeY; }
    float GetPivotX() const { return m_PivotX; }
    float GetPivotY() const { return m_PivotY; }
    float GetPivotZ() const { return m_PivotZ; }
    uint32_t GetUVAtlas() const { return m_UVAtlas; }
    int16_t GetUVAtlasU() const { return m_UVAtlasU; }
    int16_t GetUVAtlasV() const { return m_UVAtlasV; }
    int16_t GetUVAtlasInterval() const { return m_UVAtlasInterval; }
    int16_t GetUVAtlasCount() const { return m_UVAtlasCount; }
    uint32_t GetUVAtlasLoopOff() const { return m_UVAtlasLoopOff; }
    uint32_t GetBillboardType() const { return m_BillboardType; }

private:
    float m_SizeX = 0.5f, m_SizeY = 0.5f;
    float m_PivotX = 0.0f, m_PivotY = 0.0f, m_PivotZ = 0.0f;
    int16_t m_UVAtlasU = 0, m_UVAtlasV = 0, m_UVAtlasInterval = 0, m_UVAtlasCount = 0;
    uint32_t m_UVAtlasLoopOff = 0;
    uint32_t m_UVAtlas = 0;
    uint32_t m_BillboardType = 0;
};

// The map of a projected decal (square, circle or ring) and the ring's size.
class ProjectionParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(ProjectionParticle, 10)
    uint32_t GetProjectionMapType() const { return m_ProjectionMapType; }
    const Interface::Parameter::IValueParameter* GetRingRadius() const { return &m_RingRadius; }
    const Interface::Parameter::IValueParameter* GetRingWidth() const { return &m_RingWidth; }

private:
    uint8_t m_ProjectionMapType = 0;
    Parameter::ValueParameter m_RingRadius, m_RingWidth;
};

// The frames of a sprite: 28-byte keys kept as they come.
class SpriteParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(SpriteParticle, 11)
    uint32_t GetLightingEnable() const { return (m_Flags >> 0) & 1u; }
    uint32_t GetApplyRotateXY() const { return (m_Flags >> 1) & 1u; }
    uint32_t GetApplyRotateZ() const { return (m_Flags >> 2) & 1u; }
    uint32_t GetIgnorePivotRotate() const { return (m_Flags >> 3) & 1u; }
    uint32_t GetTextureFilter() const { return (m_Flags >> 4) & 1u; }
    // No range test: index below GetSpriteParticleParameterCount().
    const unsigned char* GetSpriteParticleParameter(unsigned index) const { return m_pKeys + 28u * index; }
    uint32_t GetSpriteParticleParameterCount() const { return m_KeyCount; }
    float GetDrawPositionX() const { return m_DrawPositionX; }
    float GetDrawPositionY() const { return m_DrawPositionY; }

private:
    uint8_t m_Flags = 1u << 2;  // lighting, rotate XY, rotate Z, ignore pivot rotate, texture filter
    uint16_t m_KeyCount = 0;
    const unsigned char* m_pKeys = nullptr;
    float m_DrawPositionX = 0.0f, m_DrawPositionY = 0.0f;
};

// The trail kinds' record: counts, switches, widths, colours and jitter.
class TrailParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(TrailParticle, 12)
    using IValue = Interface::Parameter::IValueParameter;
    using IColor = Interface::Parameter::IColorFunctionCurve;
    // 0 camera-facing, 1 to 3 one axis, 4 to 6 two axes, 7 none.
    uint32_t GetTrailDirectionType() const { return m_TrailDirectionType; }
    uint32_t GetPointCount() const { return m_PointCount; }
    uint32_t GetPointCenterNo() const { return m_PointCenterNo; }
    uint32_t GetPointInterval() const { return m_PointInterval; }
    float GetMaxLength() const { return m_MaxLength; }
    // 0 or less: never stops.
    int32_t GetUpdateStopFrame() const { return m_UpdateStopFrame; }
    uint32_t GetEdgeColorEnable() const { return (m_Flags >> 0) & 1u; }
    uint32_t GetCenterPointEnable() const { return (m_Flags >> 1) & 1u; }
    uint32_t GetLocalHistoryEnable() const { return (m_Flags >> 2) & 1u; }
    uint32_t GetNotUVScaleByTransform() const { return (m_Flags >> 3) & 1u; }
    uint32_t GetTexcoordReverseUV() const { return (m_Flags >> 4) & 1u; }
    const IColor* GetColorHead() const { return &m_ColorHead; }
    const IColor* GetColorCenter() const { return &m_ColorCenter; }
    const IColor* GetColorTail() const { return &m_ColorTail; }
    const IColor* GetColorEdgeHead() const { return &m_ColorEdgeHead; }
    const IColor* GetColorEdgeCenter() const { return &m_ColorEdgeCenter; }
    const IColor* GetColorEdgeTail() const { return &m_ColorEdgeTail; }
    const IValue* GetWidth() const { return &m_Width; }
    const IValue* GetWidthHead() const { return &m_WidthHead; }
    const IValue* GetWidthCenter() const { return &m_WidthCenter; }
    const IValue* GetWidthTail() const { return &m_WidthTail; }
    const IValue* GetDistortion() const { return &m_Distortion; }

private:
    uint8_t m_TrailDirectionType = 0;
    uint8_t m_PointCount = 2;
    uint8_t m_PointCenterNo = 0;
    uint8_t m_PointInterval = 1;
    uint8_t m_Flags = 0;  // edge colour, centre point, local history, no UV scale, reverse UV
    float m_MaxLength = 100000.0f;
    int32_t m_UpdateStopFrame = 0;
    Parameter::ColorFunctionCurve m_ColorHead, m_ColorCenter, m_ColorTail;
    Parameter::ColorFunctionCurve m_ColorEdgeHead, m_ColorEdgeCenter, m_ColorEdgeTail;
    Parameter::ValueParameter m_Width, m_WidthHead, m_WidthCenter, m_WidthTail;
    Parameter::ValueParameter m_Distortion;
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
