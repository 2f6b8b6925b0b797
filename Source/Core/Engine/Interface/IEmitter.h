#pragma once
// What emitter and effector units read of a unit's emitters and effector:
// the spawn rules, the emission shape of each kind and the light kinds.
#include <cstddef>
#include <cstdint>

#include "Core/Engine/Interface/Parameter/IParameter.h"

namespace MIRNCore {

// One spawn rule for a unit; the fields are named by their chunk tags.
struct GenerateUnitItem {
    uint8_t m_Flags1;  // bit 0 bEbl, 1 bLSF, 2 bLfS, 3 bCVN, 4 bAPV/bLiI, 5 bSLS
    uint8_t m_TgUI;
    int16_t m_UST;
    int16_t m_GeIC;
    int16_t m_GeIP;  // spawn chance in percent
    int16_t m_GeSD;  // delay in frames
    int16_t m_OvLf;
    int16_t m_Lif;
    int16_t m_LifR;
    int16_t m_VNOf;
    int16_t m_BnNo;  // -1: none
    uint32_t m_REI[3];
    uint8_t m_PLNo;
    uint8_t m_GeLA;
    uint8_t m_ApCl;
    uint8_t m_ApCd;
    uint8_t m_Flags2;  // bit 0 ApbS, 1 ApbR, 2 ApbT, 3 PLSc, 4 PLRt, 5 PLPs, 6 PLCl, 7 bACN
    uint8_t m_Flags3;  // bit 0 bAP, 1 bAPA, 2-3 GeIT (the spawn timing)

    uint32_t GetEnable() const { return m_Flags1 & 1u; }
    uint32_t GetApplyCollisionNormal() const { return m_Flags2 >> 7; }
    uint32_t GetApplyParent() const { return m_Flags3 & 1u; }
    uint32_t GetApplyParentAlpha() const { return (m_Flags3 >> 1) & 1u; }
    uint32_t GetGenerateTiming() const { return (m_Flags3 >> 2) & 3u; }
};

// The bytes a unit's creator hands it: parameter link, local axis, the two
// affected-parents types and the follow flags (GenerateUnitItem's tail).
struct GenerateParameters {
    int8_t m_PLNo;     // negative: no parameter link
    uint8_t m_GeLA;
    uint8_t m_ApCl;
    uint8_t m_ApCd;
    uint8_t m_Flags2;  // as GenerateUnitItem::m_Flags2
    uint8_t m_Flags3;  // as GenerateUnitItem::m_Flags3
    // Units of timelines and binders: FF 00 00 02 07 00.
    static const GenerateParameters DEFAULT;
};
static_assert(sizeof(GenerateParameters) == 6, "six bytes");

// One spawn rule for a timeline.
struct GenerateTimelineItem {
    uint8_t m_Enable;
    uint8_t m_LoopPlay;
    int16_t m_TargetIndex;
    int16_t m_GenerateCount;
    float m_GenerateInterval;
    float m_StartFrame;
    float m_EndFrame;
    uint32_t m_GnDI;
    uint32_t m_VlSc;
};

// A point of a model-shape emitter as the file holds it.
struct EmitterPoint {
    float m_Position[3];
    int8_t m_Normal[4];  // x, y, z times 127; the fourth byte unused
};
static_assert(sizeof(EmitterPoint) == 16, "emitter points are 16 bytes");

namespace Interface {

using Parameter::IAxis2FunctionCurve;
using Parameter::IAxis3FunctionCurve;
using Parameter::IColorFunctionCurve;
using Parameter::IValueParameter;

class IPointEmitter {
public:
    virtual ~IPointEmitter() = default;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
};

class IConeEmitter {
public:
    virtual ~IConeEmitter() = default;
    virtual const IValueParameter* GetRadiusIn() const = 0;
    virtual const IValueParameter* GetRadiusOut() const = 0;
    virtual const IValueParameter* GetInjectionAngleIn() const = 0;
    virtual const IValueParameter* GetInjectionAngleOut() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
};

class IDiskEmitter {
public:
    virtual ~IDiskEmitter() = default;
    virtual const IValueParameter* GetRadiusIn() const = 0;
    virtual const IValueParameter* GetRadiusOut() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
};

class IConeModelEmitter {
public:
    virtual ~IConeModelEmitter() = default;
    virtual uint32_t GetGenerateCreateType() const = 0;
    virtual uint32_t GetGeneratePointType() const = 0;
    virtual uint32_t GetLatitudeDivide() const = 0;
    virtual uint32_t GetLongitudeDivide() const = 0;
    virtual const IValueParameter* GetRadius() const = 0;
    virtual const IValueParameter* GetInjectionAngle() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
};

class ISphereModelEmitter {
public:
    virtual ~ISphereModelEmitter() = default;
    virtual uint32_t GetGenerateCreateType() const = 0;
    virtual uint32_t GetGeneratePointType() const = 0;
    virtual uint32_t GetLatitudeDivide() const = 0;
    virtual uint32_t GetLongitudeDivide() const = 0;
    virtual const IValueParameter* GetRadius() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
    virtual uint32_t GetPointCount() const = 0;
    virtual const EmitterPoint* GetPoint(unsigned index) const = 0;
};

class ICylinderModelEmitter {
public:
    virtual ~ICylinderModelEmitter() = default;
    virtual uint32_t GetGenerateCreateType() const = 0;
    virtual uint32_t GetGeneratePointType() const = 0;
    virtual uint32_t GetLatitudeDivide() const = 0;
    virtual uint32_t GetLongitudeDivide() const = 0;
    virtual const IValueParameter* GetLength() const = 0;
    virtual const IValueParameter* GetRadius() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
    virtual uint32_t GetPointCount() const = 0;
    virtual const EmitterPoint* GetPoint(unsigned index) const = 0;
};

class IBoxModelEmitter {
public:
    virtual ~IBoxModelEmitter() = default;
    virtual uint32_t GetGenerateCreateType() const = 0;
    virtual uint32_t GetGeneratePointType() const = 0;
    virtual uint32_t GetDivideAxisX() const = 0;
    virtual uint32_t GetDivideAxisY() const = 0;
    virtual uint32_t GetDivideAxisZ() const = 0;
    virtual uint32_t GetUseMinusX() const = 0;
    virtual uint32_t GetUseMinusY() const = 0;
    virtual uint32_t GetUseMinusZ() const = 0;
    virtual uint32_t GetUsePlusX() const = 0;
    virtual uint32_t GetUsePlusY() const = 0;
    virtual uint32_t GetUsePlusZ() const = 0;
    virtual const IAxis3FunctionCurve* GetSize() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
    virtual uint32_t GetPointCount() const = 0;
    virtual const EmitterPoint* GetPoint(unsigned index) const = 0;
};

class IPlaneModelEmitter {
public:
    virtual ~IPlaneModelEmitter() = default;
    virtual uint32_t GetGenerateCreateType() const = 0;
    virtual uint32_t GetGeneratePointType() const = 0;
    virtual uint32_t GetDivideAxisX() const = 0;
    virtual uint32_t GetDivideAxisY() const = 0;
    virtual const IAxis2FunctionCurve* GetSize() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
    virtual uint32_t GetPointCount() const = 0;
    virtual const EmitterPoint* GetPoint(unsigned index) const = 0;
};

class IModelEmitter {
public:
    virtual ~IModelEmitter() = default;
    virtual uint32_t GetGenerateCreateType() const = 0;
    virtual uint32_t GetGeneratePointType() const = 0;
    virtual uint32_t GetModelNo() const = 0;
    virtual const IValueParameter* GetInjectionSpeed() const = 0;
};

class IEmitter {
public:
    virtual ~IEmitter() = default;
    virtual uint32_t GetEmitterVarietyType() const = 0;
    virtual uint32_t GetGenerateUnitItemCount() const = 0;
    virtual const GenerateUnitItem* GetGenerateUnitItem(int index) const = 0;
    virtual uint32_t GetGenerateTimelineItemCount() const = 0;
    virtual const GenerateTimelineItem* GetGenerateTimelineItem(int index) const = 0;
    virtual uint32_t GetEnableParameterLink() const = 0;
    virtual const int8_t* GetParameterLinkUnits() const = 0;
    // The kind getters all give the one kind record: pick by the variety.
    virtual const IPointEmitter* GetPointEmitter() const = 0;
    virtual const IConeEmitter* GetConeEmitter() const = 0;
    virtual const IDiskEmitter* GetDiskEmitter() const = 0;
    virtual const IConeModelEmitter* GetConeModelEmitter() const = 0;
    virtual const ISphereModelEmitter* GetSphereModelEmitter() const = 0;
    virtual const IBoxModelEmitter* GetBoxModelEmitter() const = 0;
    virtual const IPlaneModelEmitter* GetPlaneModelEmitter() const = 0;
    virtual const ICylinderModelEmitter* GetCylinderModelEmitter() const = 0;
    virtual const IModelEmitter* GetModelEmitter() const = 0;
    virtual const IAxis3FunctionCurve* GetLocalRotationAngle() const = 0;
    virtual const IAxis3FunctionCurve* GetInjectionAxisAngle() const = 0;
};

class IDirectionalLightEffector {
public:
    virtual ~IDirectionalLightEffector() = default;
    virtual const IColorFunctionCurve* GetAmbientColor() const = 0;
};

class IAlphaLightEffector {
public:
    virtual ~IAlphaLightEffector() = default;
    virtual const IValueParameter* GetRadiusIn() const = 0;
    virtual const IValueParameter* GetRadiusOut() const = 0;
};

class IEffector {
public:
    virtual ~IEffector() = default;
    virtual uint32_t GetEffectorVarietyType() const = 0;
    // Both give the one light record: pick by the variety.
    virtual const IDirectionalLightEffector* GetDirectionalLightEffector() const = 0;
    virtual const IAlphaLightEffector* GetAlphaLightEffector() const = 0;
};

}  // namespace Interface
}  // namespace MIRNCore
