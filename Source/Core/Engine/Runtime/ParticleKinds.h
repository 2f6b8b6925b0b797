#pragma once
// The record of a particle's kind, made for the variety read before its
// "DatP" chunk: what only that kind of geometry uses. Every kind keeps the
// variety it was made for, so a later variety chunk cannot make it read as
// another kind. Destroyed through the base.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Object.h"
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ColorFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"

namespace MIRNCore {

class IVertexBuffer;
class IIndexBuffer;
class RandomGenerator;
struct TimeParameter;

namespace Interface {
class IPackage;
}

// The parameter block of a mass particle, each field named by the chunk tag
// that sets it; flag bytes 1 to 4 hold the boolean chunks.
struct MassParticleParameter {
    enum : uint8_t { kRevision3903 = 0x10, kRevision4305 = 0x20, kPaletteOrder = 0x02 };
    int32_t CrCt;
    float CreationInterval;
    uint16_t Life, LifR;  // 12 bits each
    uint8_t TCDU, TCDV, TCAI;
    uint8_t CrPT, CrDT, DTyp, UVTp, GoIT, GoTT;
    uint8_t m_Flags1;  // bScL bIfL bTAO bTRU bTRV bTAK bTAR bOPT
    uint8_t m_Flags2;  // bORD bOBD bIPR bIUR bLGT bAUS bAts bPAS
    uint8_t m_Flags3;  // PObC, palette order, bLA bVFR 3903 4305 bFPL bISV
    uint8_t m_Flags4;  // bLSC bPLS
    uint8_t CrMd, GoMd;
    int16_t CoF[4];
    float Color[4][4];  // keys 1 to 4, r g b a
    float POVB, POBE, POTB, POTE;
    float GSSX, GSSY, GSSZ, GGSX, GGSY, GGSZ;
    float LMin, LMax;
    uint32_t IjA1, IjA2;
    float CrA1, CrA2;
    float GoFO, GoFW, GoTR;
    float SIX1, SIY1, SIZ1, SIX2, SIY2, SIZ2;
    float SSX1, SSY1, SSZ1, SSX2, SSY2, SSZ2;
    float SRX, SRY, SRZ;
    float RIX1, RIY1, RIZ1, RIX2, RIY2, RIZ2;
    float RSX1, RSY1, RSZ1, RSX2, RSY2, RSZ2;
    float RRX, RRY, RRZ;
    float OGAX, OGAY, OGAZ;
    float MSP1, MSP2;
    float MvAX, MvAY, MvAZ;
    float MvRX, MvRY, MvRZ;
    int16_t BPCt;
    float BAAX, BAAY, BAAZ;
    float BPOX, BPOY, BSZX, BSZY;
    float FInf;
    float FieldScaleX, FieldScaleY, FieldScaleZ;
    float FieldOffsetX, FieldOffsetY, FieldOffsetZ;
    int32_t FTyp;

    bool bScL() const { return (m_Flags1 & 0x01) != 0; }
    bool bIfL() const { return (m_Flags1 & 0x02) != 0; }
    bool bTAO() const { return (m_Flags1 & 0x04) != 0; }
    bool bTRU() const { return (m_Flags1 & 0x08) != 0; }
    bool bTRV() const { return (m_Flags1 & 0x10) != 0; }
    bool bTAK() const { return (m_Flags1 & 0x20) != 0; }
    bool bTAR() const { return (m_Flags1 & 0x40) != 0; }
    bool bOPT() const { return (m_Flags1 & 0x80) != 0; }
    bool bORD() const { return (m_Flags2 & 0x01) != 0; }
    bool bOBD() const { return (m_Flags2 & 0x02) != 0; }
    bool bIPR() const { return (m_Flags2 & 0x04) != 0; }
    bool bIUR() const { return (m_Flags2 & 0x08) != 0; }
    bool bLGT() const { return (m_Flags2 & 0x10) != 0; }
    bool bAUS() const { return (m_Flags2 & 0x20) != 0; }
    bool bAts() const { return (m_Flags2 & 0x40) != 0; }
    bool bPAS() const { return (m_Flags2 & 0x80) != 0; }
    bool PObC() const { return (m_Flags3 & 0x01) != 0; }
    bool PaletteOrder() const { return (m_Flags3 & kPaletteOrder) != 0; }
    bool bLA() const { return (m_Flags3 & 0x04) != 0; }
    bool bVFR() const { return (m_Flags3 & 0x08) != 0; }
    bool bFPL() const { return (m_Flags3 & 0x40) != 0; }
    bool bISV() const { return (m_Flags3 & 0x80) != 0; }
    bool bLSC() const { return (m_Flags4 & 0x01) != 0; }
    bool bPLS() const { return (m_Flags4 & 0x02) != 0; }
    // Items in the table: CrCt x BPCt, or 0 when either is not positive.
    int32_t ItemCount() const {
        const int64_t n = int64_t(CrCt) * int64_t(BPCt);
        return CrCt > 0 && BPCt > 0 && n <= 0x7FFFFFFF ? int32_t(n) : 0;
    }
};

// The start values of one mass item, filled once at load. Floats only, so the
// table's 116-byte stride holds on every target.
struct MassParticleInitializeItem {
    uint32_t RandomBits;  // ReverseU, ReverseV, GoalMode (3), CellRow (4), CellOffset (8)
    float Time;
    float RunTime;
    float Life;
    float ColorTimeScale;
    float GoalPoint[3];
    float m_Unused[3];  // never written: kept for the table's stride
    float LocalStartPosition[3];
    float LocalVelocity[3];
    float Scale[3];
    float ScaleVelocity[3];
    float Rotation[3];
    float RotationVelocity[3];
};
static_assert(sizeof(MassParticleInitializeItem) == 116, "the item table's stride");
static_assert(offsetof(MassParticleInitializeItem, LocalStartPosition) == 44, "the gap after the goal point");

namespace Runtime {

// Reads an "MPDt" payload into m: the defaults, the chunks (the last one
// wins), then the field offsets and scales and the derived bits.
bool LoadMassParticleParameter(MassParticleParameter& m, const unsigned char* payload, uint32_t size,
                               uint32_t dataVersion);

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

// The mass kind: its parameter block from "MPDt" and the item table, which the
// load reserves in the package block and CreateMassParticleInitializeItem fills.
class MassParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(MassParticle, 4)
    const MassParticleParameter* GetMassParticleParameter() const { return &m_Parameter; }
    const MassParticleInitializeItem* GetMassParticleInitializeItem() const { return m_pItems; }
    // 0 and 1 line, 2 simple, 3 and 4 shape geometry.
    uint32_t GetGeometryType() const { return m_Parameter.DTyp; }
    uint32_t GetLightingEnable() const { return m_Parameter.bLGT() ? 1u : 0u; }
    uint32_t GetAlphaTestEnable() const { return m_Parameter.bAts() ? 1u : 0u; }
    // Fills the item table from the engine's generator.
    void CreateMassParticleInitializeItem(const Interface::IPackage* package) const;

private:
    void SetDataVersion(uint32_t version) { m_DataVersion = version; }
    uint32_t m_DataVersion = 0;
    MassParticleParameter m_Parameter = {};
    MassParticleInitializeItem* m_pItems = nullptr;
};

// A model particle's record: its list of package models, morph, stretch,
// specular material and falloff curves.
class ModelParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(ModelParticle, 5)
    uint32_t GetMorphingEnable() const { return (m_Flags >> 0) & 1u; }
    uint32_t GetLightingEnable() const { return (m_Flags >> 1) & 1u; }
    uint32_t GetPhysicalBasedLightEnable() const { return (m_Flags >> 2) & 1u; }
    uint32_t GetStretchNormal() const { return (m_Flags >> 3) & 1u; }
    uint32_t GetStretchSpeed() const { return (m_Flags >> 4) & 1u; }
    uint32_t GetUVPivot1() const { return (m_UvPivot >> 0) & 1u; }
    uint32_t GetUVPivot2() const { return (m_UvPivot >> 1) & 1u; }
    uint32_t GetUVPivot3() const { return (m_UvPivot >> 2) & 1u; }
    uint32_t GetUVPivot4() const { return (m_UvPivot >> 3) & 1u; }
    uint32_t GetUVPivot5() const { return (m_UvPivot >> 4) & 1u; }
    uint32_t GetUVPivot6() const { return (m_UvPivot >> 5) & 1u; }
    uint32_t GetFalloffType() const { return m_FalloffType; }
    uint32_t GetVertexColorConvertType() const { return m_VertexColorConvertType; }
    const Interface::Parameter::IValueParameter* GetMaterialFresnel() const { return &m_MaterialFresnel; }
    const Interface::Parameter::IValueParameter* GetMaterialRoughness() const { return &m_MaterialRoughness; }
    const Interface::Parameter::IValueParameter* GetMaterialMetallic() const { return &m_MaterialMetallic; }
    const Interface::Parameter::IValueParameter* GetModelAnimationNo() const { return &m_ModelAnimationNo; }
    const Interface::Parameter::IValueParameter* GetMorphBlendRate() const { return &m_MorphBlendRate; }
    const Interface::Parameter::IColorFunctionCurve* GetFalloffColorBegin() const { return &m_FalloffColorBegin; }
    const Interface::Parameter::IColorFunctionCurve* GetFalloffColorEnd() const { return &m_FalloffColorEnd; }
    const Interface::Parameter::IValueParameter* GetFalloffCoefficient() const { return &m_FalloffCoefficient; }
    const Interface::Parameter::IValueParameter* GetFalloffOffset() const { return &m_FalloffOffset; }
    const Interface::Parameter::IAxis3FunctionCurve* GetFalloffDirection() const { return &m_FalloffDirection; }
    const Interface::Parameter::IValueParameter* GetNormalStretchPower() const { return &m_NormalStretchPower; }
    // The package model number at time: -1 for an empty list. The position
    // wraps to a non-negative one, so a negative curve value never reads
    // before the list.
    int GetModelNo(const TimeParameter& time, float random, const RandomGenerator& generator) const;
    // The two models to blend and the fraction towards second; the list
    // wraps from its last entry to its first.
    float GetMorphModelNo(const TimeParameter& time, float random, const RandomGenerator& generator, int& first,
                          int& second) const;
    uint32_t GetModelListSize() const { return m_ModelListSize; }

private:
    uint8_t m_Flags = 0;
    uint8_t m_UvPivot = 0;
    uint8_t m_FalloffType = 0;
    uint8_t m_VertexColorConvertType = 0;
    uint8_t m_ModelListSize = 0;
    const int8_t* m_pModelList = nullptr;
    Parameter::ValueParameter m_MaterialFresnel, m_MaterialRoughness, m_MaterialMetallic;
    Parameter::ValueParameter m_ModelAnimationNo, m_MorphBlendRate;
    Parameter::ColorFunctionCurve m_FalloffColorBegin, m_FalloffColorEnd;
    Parameter::ValueParameter m_FalloffCoefficient, m_FalloffOffset;
    Parameter::Axis3FunctionCurve m_FalloffDirection;
    Parameter::ValueParameter m_NormalStretchPower;
};

// The polyline kind. Before its chunks, data of revision 4305 patch 0 or
// older reverses its UVs and ignores the scale in its length.
class PolylineParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(PolylineParticle, 6)
    // The "AnmP" points, 16 bytes each, kept as they come.
    uint32_t GetAnimationPointCount() const { return m_AnimationPointCount; }
    const unsigned char* GetAnimationPoint() const { return m_pAnimationPoint; }
    // 0 on axis, 1 on motion, 2 on parent, 3 on position, 4 on binder.
    uint32_t GetPolylineCreationType() const { return m_PolylineCreationType; }
    uint32_t GetPolylineAxisType() const { return m_PolylineAxisType; }
    uint32_t GetPolylineSpecialType() const { return m_PolylineSpecialType; }
    uint32_t GetParentUnitCount() const { return m_ParentUnitCount; }
    uint32_t GetPointCount() const { return m_PointCount; }
    uint32_t GetPointCenterNo() const { return m_PointCenterNo; }
    float GetCreationInterval() const { return m_CreationInterval; }
    uint32_t GetEdgeColorEnable() const { return (m_Flags >> 0) & 1u; }
    uint32_t GetCenterPointEnable() const { return (m_Flags >> 1) & 1u; }
    uint32_t GetNotUVScaleByTransform() const { return (m_Flags >> 3) & 1u; }
    uint32_t GetIgnoreScaleToLength() const { return (m_Flags >> 4) & 1u; }
    uint32_t GetTexcoordReverseUV() const { return (m_Flags >> 5) & 1u; }
    const Interface::Parameter::IColorFunctionCurve* GetColorHead() const { return &m_ColorHead; }
    const Interface::Parameter::IColorFunctionCurve* GetColorCenter() const { return &m_ColorCenter; }
    const Interface::Parameter::IColorFunctionCurve* GetColorTail() const { return &m_ColorTail; }
    const Interface::Parameter::IColorFunctionCurve* GetColorEdgeHead() const { return &m_ColorEdgeHead; }
    const Interface::Parameter::IColorFunctionCurve* GetColorEdgeCenter() const { return &m_ColorEdgeCenter; }
    const Interface::Parameter::IColorFunctionCurve* GetColorEdgeTail() const { return &m_ColorEdgeTail; }
    const Interface::Parameter::IValueParameter* GetWidth() const { return &m_Width; }
    const Interface::Parameter::IValueParameter* GetWidthHead() const { return &m_WidthHead; }
    const Interface::Parameter::IValueParameter* GetWidthCenter() const { return &m_WidthCenter; }
    const Interface::Parameter::IValueParameter* GetWidthTail() const { return &m_WidthTail; }
    const Interface::Parameter::IValueParameter* GetLength() const { return &m_Length; }
    const Interface::Parameter::IValueParameter* GetSoftness() const { return &m_Softness; }
    const Interface::Parameter::IValueParameter* GetDistortion() const { return &m_Distortion; }
    const Interface::Parameter::IValueParameter* GetStiffnessForce() const { return &m_StiffnessForce; }
    const Interface::Parameter::IValueParameter* GetDragForce() const { return &m_DragForce; }
    uint32_t GetPointInterval() const { return m_PointInterval; }
    uint32_t GetLocalHistoryEnable() const { return (m_Flags >> 2) & 1u; }

private:
    void SetDataVersion(uint32_t version) { m_DataVersion = version; }
    uint32_t m_DataVersion = 0;
    const unsigned char* m_pAnimationPoint = nullptr;
    uint16_t m_AnimationPointCount = 0;
    uint8_t m_PolylineCreationType = 0;
    uint8_t m_PolylineAxisType = 0;
    uint8_t m_PolylineSpecialType = 0;
    uint8_t m_ParentUnitCount = 0;
    uint8_t m_PointCount = 0;
    uint8_t m_PointInterval = 0;
    uint8_t m_PointCenterNo = 0;
    // edge colour, centre point, local history, not UV scale by transform,
    // ignore scale to length, reverse UV
    uint8_t m_Flags = 0;
    float m_CreationInterval = 0.0f;
    Parameter::ColorFunctionCurve m_ColorHead, m_ColorCenter, m_ColorTail;
    Parameter::ColorFunctionCurve m_ColorEdgeHead, m_ColorEdgeCenter, m_ColorEdgeTail;
    Parameter::ValueParameter m_Width, m_WidthHead, m_WidthCenter, m_WidthTail;
    Parameter::ValueParameter m_Length, m_Softness, m_Distortion, m_StiffnessForce, m_DragForce;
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

// A mesh carried by the record itself, in device buffers made at load; its
// falloff curves. "VtxL" vertices are mirrored once, in the image.
class BuiltInModelParticle final : public ParticleKindRecord {
    MIRN_PARTICLE_KIND(BuiltInModelParticle, 13)
    ~BuiltInModelParticle() override;
    uint32_t GetLightingEnable() const { return m_LightingEnable; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    uint32_t GetIndexCount() const { return m_IndexCount; }
    IVertexBuffer* GetVertexBuffer() const { return m_pVertexBuffer; }
    IIndexBuffer* GetIndexBuffer() const { return m_pIndexBuffer; }
    uint32_t GetFalloffType() const { return m_FalloffType; }
    const Interface::Parameter::IColorFunctionCurve* GetFalloffColorBegin() const { return &m_FalloffColorBegin; }
    const Interface::Parameter::IColorFunctionCurve* GetFalloffColorEnd() const { return &m_FalloffColorEnd; }
    const Interface::Parameter::IValueParameter* GetFalloffCoefficient() const { return &m_FalloffCoefficient; }
    const Interface::Parameter::IValueParameter* GetFalloffOffset() const { return &m_FalloffOffset; }
    const Interface::Parameter::IAxis3FunctionCurve* GetFalloffDirection() const { return &m_FalloffDirection; }

private:
    uint16_t m_LightingEnable = 0;
    uint16_t m_FalloffType = 0;
    uint16_t m_VertexCount = 0;
    uint16_t m_IndexCount = 0;
    IVertexBuffer* m_pVertexBuffer = nullptr;
    IIndexBuffer* m_pIndexBuffer = nullptr;
    Parameter::ColorFunctionCurve m_FalloffColorBegin, m_FalloffColorEnd;
    Parameter::ValueParameter m_FalloffCoefficient, m_FalloffOffset;
    Parameter::Axis3FunctionCurve m_FalloffDirection;
};

#undef MIRN_PARTICLE_KIND

}  // namespace Runtime
}  // namespace MIRNCore
