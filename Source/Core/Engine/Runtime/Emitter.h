/*
 * Holds the loaded form of an emitter and of an effector and hands it out through const interface
 * getters. An Emitter keeps a variety number, two item arrays and one separately made record whose
 * class follows from the variety; the typed getters all cast that single pointer. Loading is split
 * into a static size pass and a LoadBinary over the same payload, so the two have to agree on what
 * gets allocated. Callers check the variety before they pick a typed getter, since the cast itself
 * checks nothing. An Effector repeats the pattern with two light kinds.
 */
#pragma once
// A unit's emitters (where and how it spawns units and timelines: the shape
// kind and the generate items) and its effector (the light it applies). The
// kind record is made for the variety read before it and keeps it: a later
// variety chunk cannot make the record read as another kind.
#include <cstdint>

#include "Core/Engine/Interface/IEmitter.h"
#include "Core/Engine/Object.h"
#include "Core/Engine/Runtime/Parameter/AxisFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ColorFunctionCurve.h"
#include "Core/Engine/Runtime/Parameter/ValueParameter.h"

namespace MIRNCore {
namespace Runtime {

// A forward declaration is enough, because Read takes the chunk by reference; code that looks
// inside one has to include Chunk.h.
struct Chunk;

// The chunks every kind reads through one routine: a null record is the size
// pass. False: a malformed parameter.
#define MIRN_EMITTER_KIND_READER(Kind)                                                  \
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);   \
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener); \
    static bool Read(Kind* self, const Chunk& c, IObjectListenner* listener)

// The create and point types and the points the model-shape kinds share.
struct EmitterShape {
    // Two four-bit values share this byte: the getters take m_Types & 15 for the create type and
    // m_Types >> 4 for the point type. With 0x21 they return 1 and 2. Each value therefore lies
    // within 0 to 15.
    uint8_t m_Types = 0;  // low half "GnCT", high half "GnPT"
    uint16_t m_PointCount = 0;
    // A plain pointer beside its count: the struct has no destructor and frees nothing, and a
    // copied shape would share the same points.
    EmitterPoint* m_pPoints = nullptr;
};

// The smallest kind, with one speed parameter and no shape. Two of its three readers are static,
// so they can run in the size pass, when no object exists yet.
class PointEmitter final : public Interface::IPointEmitter {
public:
    MIRN_EMITTER_KIND_READER(PointEmitter);
    // Returns the address of a member, here and in the other parameter getters, so the result is
    // never null and lasts as long as the record does.
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    Parameter::ValueParameter m_InjectionSpeed;
};

class ConeEmitter final : public Interface::IConeEmitter {
public:
    MIRN_EMITTER_KIND_READER(ConeEmitter);
    const Interface::IValueParameter* GetRadiusIn() const override { return &m_RadiusIn; }
    const Interface::IValueParameter* GetRadiusOut() const override { return &m_RadiusOut; }
    const Interface::IValueParameter* GetInjectionAngleIn() const override { return &m_InjectionAngleIn; }
    const Interface::IValueParameter* GetInjectionAngleOut() const override { return &m_InjectionAngleOut; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    // Nothing here orders an inner and outer pair, so code that reads them must not assume that
    // the inner value is the smaller.
    Parameter::ValueParameter m_RadiusIn, m_RadiusOut, m_InjectionAngleIn, m_InjectionAngleOut, m_InjectionSpeed;
};

// Shares the cone's radius pair and speed but is unrelated to ConeEmitter by type, so a record of
// one must not be read through the other's getter.
class DiskEmitter final : public Interface::IDiskEmitter {
public:
    MIRN_EMITTER_KIND_READER(DiskEmitter);
    const Interface::IValueParameter* GetRadiusIn() const override { return &m_RadiusIn; }
    const Interface::IValueParameter* GetRadiusOut() const override { return &m_RadiusOut; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    Parameter::ValueParameter m_RadiusIn, m_RadiusOut, m_InjectionSpeed;
};

class ConeModelEmitter final : public Interface::IConeModelEmitter {
public:
    MIRN_EMITTER_KIND_READER(ConeModelEmitter);
    uint32_t GetGenerateCreateType() const override { return m_Shape.m_Types & 15u; }
    uint32_t GetGeneratePointType() const override { return m_Shape.m_Types >> 4; }
    uint32_t GetLatitudeDivide() const override { return m_LatitudeDivide; }
    uint32_t GetLongitudeDivide() const override { return m_LongitudeDivide; }
    const Interface::IValueParameter* GetRadius() const override { return &m_Radius; }
    const Interface::IValueParameter* GetInjectionAngle() const override { return &m_InjectionAngle; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    EmitterShape m_Shape;
    // One byte per divide gives a range of 0 to 255; the getters widen it to uint32_t.
    uint8_t m_LatitudeDivide = 0, m_LongitudeDivide = 0;
    Parameter::ValueParameter m_Radius, m_InjectionAngle, m_InjectionSpeed;
};

class SphereModelEmitter final : public Interface::ISphereModelEmitter {
public:
    MIRN_EMITTER_KIND_READER(SphereModelEmitter);
    uint32_t GetGenerateCreateType() const override { return m_Shape.m_Types & 15u; }
    uint32_t GetGeneratePointType() const override { return m_Shape.m_Types >> 4; }
    uint32_t GetLatitudeDivide() const override { return m_LatitudeDivide; }
    uint32_t GetLongitudeDivide() const override { return m_LongitudeDivide; }
    const Interface::IValueParameter* GetRadius() const override { return &m_Radius; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    uint32_t GetPointCount() const override { return m_Shape.m_PointCount; }
    // Forms an address inside the shape's array with no range or null check, so the index has to
    // be below GetPointCount. With a count of 0 there is no valid index.
    const EmitterPoint* GetPoint(unsigned index) const override { return &m_Shape.m_pPoints[index]; }
    EmitterShape m_Shape;
    uint8_t m_LatitudeDivide = 0, m_LongitudeDivide = 0;
    Parameter::ValueParameter m_Radius, m_InjectionSpeed;
};

class CylinderModelEmitter final : public Interface::ICylinderModelEmitter {
public:
    MIRN_EMITTER_KIND_READER(CylinderModelEmitter);
    uint32_t GetGenerateCreateType() const override { return m_Shape.m_Types & 15u; }
    uint32_t GetGeneratePointType() const override { return m_Shape.m_Types >> 4; }
    uint32_t GetLatitudeDivide() const override { return m_LatitudeDivide; }
    uint32_t GetLongitudeDivide() const override { return m_LongitudeDivide; }
    const Interface::IValueParameter* GetLength() const override { return &m_Length; }
    const Interface::IValueParameter* GetRadius() const override { return &m_Radius; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    uint32_t GetPointCount() const override { return m_Shape.m_PointCount; }
    const EmitterPoint* GetPoint(unsigned index) const override { return &m_Shape.m_pPoints[index]; }
    EmitterShape m_Shape;
    uint8_t m_LatitudeDivide = 0, m_LongitudeDivide = 0;
    Parameter::ValueParameter m_Length, m_Radius, m_InjectionSpeed;
};

// Packs its divides and face switches into one word and takes its size from a three-axis curve,
// where the round shapes use a radius.
class BoxModelEmitter final : public Interface::IBoxModelEmitter {
public:
    MIRN_EMITTER_KIND_READER(BoxModelEmitter);
    // Bit-fields can't have default initialisers before C++20, so the constructor zeroes them.
    // Without it, a payload that leaves out one of these chunks would leave random divides or
    // faces.
    BoxModelEmitter() : m_DivideX(0), m_DivideY(0), m_DivideZ(0), m_UseMask(0) {}
    uint32_t GetGenerateCreateType() const override { return m_Shape.m_Types & 15u; }
    uint32_t GetGeneratePointType() const override { return m_Shape.m_Types >> 4; }
    uint32_t GetDivideAxisX() const override { return m_DivideX; }
    uint32_t GetDivideAxisY() const override { return m_DivideY; }
    uint32_t GetDivideAxisZ() const override { return m_DivideZ; }
    // Minus faces sit in bits 0 to 2 and plus faces in bits 3 to 5, both in X, Y, Z order. A mask
    // of 9 (binary 001001) has bits 0 and 3 set, so minus X and plus X return 1 and the other four
    // getters return 0.
    uint32_t GetUseMinusX() const override { return (m_UseMask >> 0) & 1u; }
    uint32_t GetUseMinusY() const override { return (m_UseMask >> 1) & 1u; }
    uint32_t GetUseMinusZ() const override { return (m_UseMask >> 2) & 1u; }
    uint32_t GetUsePlusX() const override { return (m_UseMask >> 3) & 1u; }
    uint32_t GetUsePlusY() const override { return (m_UseMask >> 4) & 1u; }
    uint32_t GetUsePlusZ() const override { return (m_UseMask >> 5) & 1u; }
    const Interface::IAxis3FunctionCurve* GetSize() const override { return &m_Size; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    uint32_t GetPointCount() const override { return m_Shape.m_PointCount; }
    const EmitterPoint* GetPoint(unsigned index) const override { return &m_Shape.m_pPoints[index]; }
    EmitterShape m_Shape;
    // Four six-bit fields take 24 bits of the word. A divide holds 0 to 63, and a larger value
    // loses its upper bits when stored: 64 becomes 0.
    uint32_t m_DivideX : 6, m_DivideY : 6, m_DivideZ : 6, m_UseMask : 6;  // minus X, Y, Z, plus X, Y, Z
    Parameter::Axis3FunctionCurve m_Size;
    Parameter::ValueParameter m_InjectionSpeed;
};

// The flat counterpart of the box: two divides, a two-axis size curve and no face mask.
class PlaneModelEmitter final : public Interface::IPlaneModelEmitter {
public:
    MIRN_EMITTER_KIND_READER(PlaneModelEmitter);
    PlaneModelEmitter() : m_DivideX(0), m_DivideY(0) {}
    uint32_t GetGenerateCreateType() const override { return m_Shape.m_Types & 15u; }
    uint32_t GetGeneratePointType() const override { return m_Shape.m_Types >> 4; }
    uint32_t GetDivideAxisX() const override { return m_DivideX; }
    uint32_t GetDivideAxisY() const override { return m_DivideY; }
    const Interface::IAxis2FunctionCurve* GetSize() const override { return &m_Size; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    uint32_t GetPointCount() const override { return m_Shape.m_PointCount; }
    const EmitterPoint* GetPoint(unsigned index) const override { return &m_Shape.m_pPoints[index]; }
    EmitterShape m_Shape;
    // Uses 12 of the 16 bits, with the same 0 to 63 range as the box divides and zeroed in the
    // constructor for the same reason.
    uint16_t m_DivideX : 6, m_DivideY : 6;
    Parameter::Axis2FunctionCurve m_Size;
    Parameter::ValueParameter m_InjectionSpeed;
};

class ModelEmitter final : public Interface::IModelEmitter {
public:
    MIRN_EMITTER_KIND_READER(ModelEmitter);
    uint32_t GetGenerateCreateType() const override { return m_Shape.m_Types & 15u; }
    uint32_t GetGeneratePointType() const override { return m_Shape.m_Types >> 4; }
    uint32_t GetModelNo() const override { return m_ModelNo; }
    const Interface::IValueParameter* GetInjectionSpeed() const override { return &m_InjectionSpeed; }
    EmitterShape m_Shape;
    // Kept as a number from 0 to 255 and not as a pointer, so the user of this record has to look
    // the model up and handle a number that has no model.
    uint8_t m_ModelNo = 0;
    Parameter::ValueParameter m_InjectionSpeed;
};

#undef MIRN_EMITTER_KIND_READER

// Owns the state that is common to the kinds (items, parameter links, two angle curves) and points
// to the one record that differs between them.
class Emitter final : public Interface::IEmitter {
public:
    // The numbers run from 0 for none to 9 for the plane and are stored in the four-bit
    // m_VarietyType. A value above 15 would not fit there. Each number stands for one record
    // class, so an entry can't be moved without changing which class a stored number selects.
    enum eVariety : uint32_t {
        Variety_None,
        Variety_Model,
        Variety_Point,
        Variety_Cone,
        Variety_Disk,
        Variety_SphereModel,
        Variety_CylinderModel,
        Variety_ConeModel,
        Variety_BoxModel,
        Variety_PlaneModel,
    };

    // Has to set the bit-fields and m_ParameterLinkUnits, which have no initialiser in the class.
    Emitter();
    // The kind record is held as void*, which carries no type, so destroying it properly means
    // choosing the class from m_VarietyType first.
    ~Emitter() override;
    // False: malformed (an item before its count chunk or beyond it, a
    // second count chunk, a malformed parameter).
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener);
    // Returns nothing, so unlike LoadBinary it can't report a malformed item to its caller; the
    // result goes into the item passed by reference.
    static void LoadBinaryForGenerateUnitItem(unsigned char* payload, uint32_t size, GenerateUnitItem& item);
    static void LoadBinaryForGenerateTimelineItem(unsigned char* payload, uint32_t size, GenerateTimelineItem& item);

    uint32_t GetEmitterVarietyType() const override { return m_VarietyType; }
    uint32_t GetGenerateUnitItemCount() const override { return m_GenerateUnitItemCount; }
    // Unchecked, like the timeline version: the index must be from 0 to the count minus one, and
    // the array must have been loaded.
    const GenerateUnitItem* GetGenerateUnitItem(int index) const override { return &m_pGenerateUnitItems[index]; }
    uint32_t GetGenerateTimelineItemCount() const override { return m_GenerateTimelineItemCount; }
    const GenerateTimelineItem* GetGenerateTimelineItem(int index) const override {
        return &m_pGenerateTimelineItems[index];
    }
    uint32_t GetEnableParameterLink() const override { return m_EnableParameterLink; }
    const int8_t* GetParameterLinkUnits() const override { return m_ParameterLinkUnits; }
    // The static_cast goes from void* to the concrete class and then to its interface. That is
    // valid when the stored pointer came from that same class, so call it after
    // GetEmitterVarietyType has returned Variety_Point. A null record stays null through both
    // steps. The other kind getters work alike.
    const Interface::IPointEmitter* GetPointEmitter() const override { return static_cast<const PointEmitter*>(m_pKind); }
    const Interface::IConeEmitter* GetConeEmitter() const override { return static_cast<const ConeEmitter*>(m_pKind); }
    const Interface::IDiskEmitter* GetDiskEmitter() const override { return static_cast<const DiskEmitter*>(m_pKind); }
    const Interface::IConeModelEmitter* GetConeModelEmitter() const override {
        return static_cast<const ConeModelEmitter*>(m_pKind);
    }
    const Interface::ISphereModelEmitter* GetSphereModelEmitter() const override {
        return static_cast<const SphereModelEmitter*>(m_pKind);
    }
    const Interface::IBoxModelEmitter* GetBoxModelEmitter() const override {
        return static_cast<const BoxModelEmitter*>(m_pKind);
    }
    const Interface::IPlaneModelEmitter* GetPlaneModelEmitter() const override {
        return static_cast<const PlaneModelEmitter*>(m_pKind);
    }
    const Interface::ICylinderModelEmitter* GetCylinderModelEmitter() const override {
        return static_cast<const CylinderModelEmitter*>(m_pKind);
    }
    const Interface::IModelEmitter* GetModelEmitter() const override { return static_cast<const ModelEmitter*>(m_pKind); }
    const Interface::IAxis3FunctionCurve* GetLocalRotationAngle() const override { return &m_LocalRotationAngle; }
    const Interface::IAxis3FunctionCurve* GetInjectionAxisAngle() const override { return &m_InjectionAxisAngle; }

    // Tells a variety that was merely set from one whose record was also made; while this is
    // false, the typed getters return null.
    bool HasKindRecord() const { return m_pKind != nullptr; }

private:
    uint32_t m_VarietyType : 4;
    // Seven bits each, so an emitter holds at most 127 unit items and 127 timeline items; a count
    // of 128 would be stored as 0.
    uint32_t m_GenerateUnitItemCount : 7;
    uint32_t m_GenerateTimelineItemCount : 7;
    uint32_t m_EnableParameterLink : 1;
    GenerateUnitItem* m_pGenerateUnitItems = nullptr;
    GenerateTimelineItem* m_pGenerateTimelineItems = nullptr;
    // Four signed entries, handed out as a bare pointer by GetParameterLinkUnits, so the caller
    // has to know the length.
    int8_t m_ParameterLinkUnits[4];
    // This pointer and m_VarietyType must change together: if the variety moved on alone, the
    // getters would cast the record to a class it isn't.
    void* m_pKind = nullptr;  // the record of m_VarietyType
    Parameter::Axis3FunctionCurve m_LocalRotationAngle;
    Parameter::Axis3FunctionCurve m_InjectionAxisAngle;
};

// The kind record for Variety_DirectionalLight; its data is one colour curve.
class DirectionalLightEffector final : public Interface::IDirectionalLightEffector {
public:
    const Interface::IColorFunctionCurve* GetAmbientColor() const override { return &m_AmbientColor; }
    Parameter::ColorFunctionCurve m_AmbientColor;
};

// The kind record for Variety_AlphaLight; as with the cone, the order of the two radii is not
// enforced.
class AlphaLightEffector final : public Interface::IAlphaLightEffector {
public:
    const Interface::IValueParameter* GetRadiusIn() const override { return &m_RadiusIn; }
    const Interface::IValueParameter* GetRadiusOut() const override { return &m_RadiusOut; }
    Parameter::ValueParameter m_RadiusIn, m_RadiusOut;
};

// The light side of a unit, built like Emitter: a variety number, one untyped record and getters
// that cast it.
class Effector final : public Interface::IEffector {
public:
    enum eVariety : uint32_t { Variety_None, Variety_DirectionalLight, Variety_AlphaLight };

    // Like Emitter, has to work out the record's class from the variety before it can destroy it.
    ~Effector() override;
    static bool CalculateNeedMemorySize(const unsigned char* payload, uint32_t size);
    bool LoadBinary(unsigned char* payload, uint32_t size, IObjectListenner* listener);

    uint32_t GetEffectorVarietyType() const override { return m_VarietyType; }
    // Valid for Variety_DirectionalLight. With an alpha light loaded, the pointer would name a
    // different class, so check GetEffectorVarietyType first.
    const Interface::IDirectionalLightEffector* GetDirectionalLightEffector() const override {
        return static_cast<const DirectionalLightEffector*>(m_pKind);
    }
    const Interface::IAlphaLightEffector* GetAlphaLightEffector() const override {
        return static_cast<const AlphaLightEffector*>(m_pKind);
    }
    bool HasLightRecord() const { return m_pKind != nullptr; }

private:
    // A full word and not a bit-field, so it can be initialised here and the class needs no
    // constructor of its own.
    uint32_t m_VarietyType = 0;
    void* m_pKind = nullptr;
};

}  // namespace Runtime
}  // namespace MIRNCore
