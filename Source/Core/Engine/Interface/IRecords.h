#pragma once
// What the instance tree reads of a package's units, timelines, unit
// timelines, binders and models. The getters keep the slot order of the
// package format's vocabulary; indexed getters do no range test unless noted.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Core/Engine/Interface/Parameter/IParameter.h"

namespace MIRNCore {

class IVertexBuffer;
class IIndexBuffer;
class RandomGenerator;
struct DistanceFadeParameter;
struct AngleFadeParameter;

// One item of a timeline: a unit or a clip placed in time.
struct TimelineItem {
    int16_t m_TargetIndex;  // unit index; -1 none
    int16_t m_ClipIndex;    // the item's own index when it carries a clip; -1 none
    uint8_t m_Flags;        // bit 0 enabled, 1 skipped on low-end devices, 2-3 kind (1 clip), 4-7 life type
    uint8_t m_Pad;
    int16_t m_StartFrame;
    int16_t m_EndFrame;
    int16_t m_BinderNo;  // negative: none

    uint32_t GetEnable() const { return m_Flags & 1u; }
    uint32_t GetSkipLowSpec() const { return (m_Flags >> 1) & 1u; }
    uint32_t GetType() const { return (m_Flags >> 2) & 3u; }
    uint32_t GetLifeControlType() const { return m_Flags >> 4; }
};
static_assert(sizeof(TimelineItem) == 12, "timeline items are 12 bytes");
static_assert(offsetof(TimelineItem, m_Flags) == 4 && offsetof(TimelineItem, m_StartFrame) == 6 &&
                  offsetof(TimelineItem, m_BinderNo) == 10,
              "timeline item layout");

// A clip's 100 bytes as the file holds them: the kind word, then its arguments.
struct ClipParameter {
    static constexpr uint32_t kSize = 100;
    static constexpr uint32_t kNameOffset = 36;  // "VFXC": the effect's name, NUL-terminated
    static constexpr uint32_t kStringOffset = 36;  // four strings of kStringSize, not always terminated
    static constexpr uint32_t kStringSize = 16;
    uint32_t m_Kind;
    uint8_t m_Arguments[kSize - 4];

    // Little-endian fields by their byte offset in the record (4..96).
    int32_t GetInt(uint32_t offset) const {
        const uint8_t* b = m_Arguments + (offset - 4);
        return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    float GetFloat(uint32_t offset) const {
        const uint32_t bits = uint32_t(GetInt(offset));
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    const char* GetString(uint32_t index) const {
        return reinterpret_cast<const char*>(m_Arguments) + (kStringOffset - 4) + index * kStringSize;
    }
};
static_assert(sizeof(ClipParameter) == 100 && offsetof(ClipParameter, m_Arguments) == 4, "clip layout");

// One event of a unit timeline, copied from its 14-byte chunk.
struct BIN_UnitTimelineItem {
    int16_t m_Frame;
    int16_t m_EventType;
    uint8_t m_Arguments[10];
};
static_assert(sizeof(BIN_UnitTimelineItem) == 14 && offsetof(BIN_UnitTimelineItem, m_Arguments) == 4,
              "unit timeline item layout");

// The mesh vertex model particles draw: position, then two byte-packed
// directions starting at 12 and 16, the rest read by the vertex layout.
struct ModelRenderVertex {
    float m_Position[3];
    int8_t m_Normal[4];
    int8_t m_Tangent[4];
    uint8_t m_Rest[28];
};
static_assert(sizeof(ModelRenderVertex) == 48 && offsetof(ModelRenderVertex, m_Normal) == 12 &&
                  offsetof(ModelRenderVertex, m_Tangent) == 16,
              "render vertex layout");

struct ModelEmitterVertex {
    float m_Position[3];
    int8_t m_Direction[4];  // signed X first
};
static_assert(sizeof(ModelEmitterVertex) == 16 && offsetof(ModelEmitterVertex, m_Direction) == 12,
              "emitter vertex layout");


// The 16 bytes of a unit's input collision, as the file holds them.
struct UnitInputCollisionData {
    uint8_t m_Bytes[16];
};
static_assert(sizeof(UnitInputCollisionData) == 16, "input collision data is 16 bytes");

enum eAnimationCurveType : uint32_t {
    AnimationCurve_ScaleX,
    AnimationCurve_ScaleY,
    AnimationCurve_ScaleZ,
    AnimationCurve_RotationX,
    AnimationCurve_RotationY,
    AnimationCurve_RotationZ,
    AnimationCurve_TranslateX,
    AnimationCurve_TranslateY,
    AnimationCurve_TranslateZ,
    AnimationCurve_Count,
};

namespace Runtime {
class Particle;
class Emitter;
class Effector;
class UnitTimeline;
}  // namespace Runtime

namespace Interface {

// A vertex and index buffer pair of a model and their counts.
struct RenderModel {
    IVertexBuffer* m_pVertexBuffer;
    IIndexBuffer* m_pIndexBuffer;
    uint32_t m_VertexCount;
    uint32_t m_IndexCount;
};

class ITimeline {
public:
    virtual ~ITimeline() = default;
    virtual int GetTimelineItemCount() const = 0;
    virtual const TimelineItem* GetTimelineItem(int index) const = 0;
    virtual int GetClipParameterCount() const = 0;
    // Null for an item without a clip.
    virtual const ClipParameter* GetClipParameter(int index) const = 0;
    virtual float GetLengthTime() const = 0;
    virtual float GetLoopPointBegin() const = 0;
    virtual float GetLoopPointEnd() const = 0;
};

class IUnitTimeline {
public:
    virtual ~IUnitTimeline() = default;
    virtual uint32_t GetOtherTargetUnitEnable() const = 0;
    virtual int GetOtherTargetUnit() const = 0;
    virtual int GetOtherTargetUnitTimeline() const = 0;
    virtual uint32_t GetOtherTargetDelay() const = 0;
    virtual int GetLength() const = 0;
    virtual int GetItemCount() const = 0;
    virtual const char* GetLabel() const = 0;
    virtual const BIN_UnitTimelineItem* GetItem(int index) const = 0;
    virtual uint32_t GetEnabledMask() const = 0;
};

class IBinder {
public:
    virtual ~IBinder() = default;
    virtual uint32_t GetBinderVarietyType() const = 0;
    virtual uint32_t GetBinderRotateTransformType() const = 0;
    virtual uint32_t GetBinderScaleTransformType() const = 0;
    virtual int GetLife() const = 0;
    virtual const Parameter::IBinderPointParameter* GetBinderPointParameter(int index) const = 0;
    virtual const Parameter::IBinderControlPointParameter* GetBinderControlPointParameter(int index) const = 0;
    virtual const Parameter::IValueParameter* GetTransportFactor() const = 0;
};

class IModel {
public:
    virtual ~IModel() = default;
    // The first render model; the second follows it.
    virtual const RenderModel* GetRenderModel() const = 0;
    virtual uint32_t GetEmitterVertexCount() const = 0;
    virtual const ModelEmitterVertex* GetEmitterVertex(int index) const = 0;
    virtual uint32_t GetEmitterIndexCount() const = 0;
    virtual uint32_t GetEmitterIndex(int index) const = 0;
    virtual uint32_t GetVertexNumberCount() const = 0;
    virtual uint32_t GetVertexNumber(int index) const = 0;
    virtual uint32_t GetRandomPolygonIndex(const RandomGenerator& random) const = 0;
};

class IUnit {
public:
    virtual ~IUnit() = default;
    virtual const Runtime::Particle* GetParticle(unsigned index) const = 0;
    virtual uint32_t GetParticleCount() const = 0;
    virtual const Runtime::Emitter* GetEmitter(unsigned index) const = 0;
    virtual uint32_t GetEmitterCount() const = 0;
    virtual const Runtime::Effector* GetEffector(unsigned index) const = 0;
    virtual uint32_t GetEffectorCount() const = 0;
    // Null for a slot not loaded and for any event number of 32 or more.
    virtual const Runtime::UnitTimeline* GetUnitTimeline(unsigned index) const = 0;
    virtual uint32_t GetParameter_Color() const = 0;
    virtual uint32_t GetParameter_Scale() const = 0;
    virtual uint32_t GetParameter_Rotation() const = 0;
    virtual uint32_t GetParameter_Position() const = 0;
    virtual uint32_t GetParameter_LocalGravity() const = 0;
    virtual uint32_t GetParameter_GlobalGravity() const = 0;
    virtual uint32_t GetParameter_Resistance() const = 0;
    virtual uint32_t GetParameter_FollowUpControl() const = 0;
    virtual uint32_t GetParameter_VelocityRotate() const = 0;
    virtual uint32_t GetParameter_DistanceFade() const = 0;
    virtual uint32_t GetParameter_AngleFade() const = 0;
    virtual uint32_t GetAnimationEnable() const = 0;
    virtual uint32_t GetInputEventEnable() const = 0;
    virtual uint32_t GetEventControlEnable() const = 0;
    virtual uint32_t GetSearchForPointLight() const = 0;
    virtual uint32_t GetPositionNotification() const = 0;
    virtual uint32_t GetBaseAxisType() const = 0;
    virtual uint32_t GetBaseDirectionType() const = 0;
    virtual uint32_t GetRotationOrderType() const = 0;
    virtual uint32_t GetTransformOrderType() const = 0;
    virtual uint32_t GetCollisionReactionType() const = 0;
    virtual float GetCollisionReactionRate() const = 0;
    virtual uint32_t GetFitGroundType() const = 0;
    virtual uint32_t GetFitGroundShowHide() const = 0;
    virtual float GetLife() const = 0;
    virtual float GetLoopPointBegin() const = 0;
    virtual float GetLoopPointEnd() const = 0;
    virtual const DistanceFadeParameter* GetDistanceFadeParameter() const = 0;
    virtual const AngleFadeParameter* GetAngleFadeParameter() const = 0;
    virtual const char* GetSoundFileName() const = 0;
    virtual uint32_t GetSoundFileOption() const = 0;
    virtual const void* GetSoundLoadParameter() const = 0;
    virtual const char* GetReferenceVfxFileName() const = 0;
    virtual int GetReferenceUnitNo() const = 0;
    virtual uint32_t GetReferenceUnit_Scaling() const = 0;
    virtual uint32_t GetReferenceUnit_Rotation() const = 0;
    virtual uint32_t GetReferenceUnit_Position() const = 0;
    virtual uint32_t GetReferenceUnit_Color() const = 0;
    virtual const UnitInputCollisionData* GetUnitInputCollisionData() const = 0;
    virtual const Parameter::IColorFunctionCurve* GetColor() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetScale() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetRotation() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetPosition() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetLocalGravity() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetGlobalGravity() const = 0;
    virtual const Parameter::IAxis3FunctionCurve* GetResistance() const = 0;
    virtual const Parameter::IValueParameter* GetFollowUpControl() const = 0;
    virtual const Parameter::IValueParameter* GetAnimationCurveRatio() const = 0;
    virtual const Parameter::IAxis2FunctionCurve* GetVelocityRotate() const = 0;
    virtual uint32_t GetAnimationScaleEnable() const = 0;
    virtual uint32_t GetAnimationRotateEnable() const = 0;
    virtual uint32_t GetAnimationTranslateEnable() const = 0;
    virtual uint32_t GetAnimationCurveRatioEnable() const = 0;
    virtual float GetAnimationLengthTime() const = 0;
    virtual const Parameter::IAnimationParameter* GetAnimationParameter(eAnimationCurveType type) const = 0;
};

}  // namespace Interface
}  // namespace MIRNCore
