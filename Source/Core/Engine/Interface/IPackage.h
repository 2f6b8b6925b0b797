/*
 * An abstract, mostly read-only view of one loaded package, so code that plays it depends on this
 * interface and not on the class behind it. It offers counted lists of textures, models, binders,
 * timelines and units, settings for the package as a whole, and schedule entries. Control starts
 * from a schedule entry, which picks a timeline and perhaps a binder by number; timeline items in
 * turn name units by index. Apart from destruction, only Delete, OnDestroy and SetLabelTexture
 * need a non-const package.
 */
#pragma once
// What the instance tree reads of a loaded package; the getters are the
// package format's vocabulary.
#include <cstdint>

#include "Core/Engine/Math/Math.h"
#include "Core/Engine/Object.h"

namespace MIRNCore {

class ITexture;

// The two numbers are signed bytes so that -1 can mark absence, which leaves 0 to 127 for real
// indexes. Test the timeline for -1 before using it: timeline 3 with binder -1 is a valid entry
// that plays without a binder.
struct SchedulerItem {
    int8_t m_TimelineNo;  // -1: empty entry
    int8_t m_BinderNo;    // -1: none
    int16_t m_Delay;      // frames
};
// IUnit hands out this same type, so a change to the fields reaches both package and unit fades.
struct DistanceFadeParameter {
    float m_NearBegin, m_NearEnd, m_FarBegin, m_FarEnd;
};
struct AngleFadeParameter {
    uint32_t m_Type;
    float m_XBegin, m_XEnd, m_YBegin, m_YEnd;
};

namespace Runtime {
class Model;
class Binder;
class Timeline;
class Unit;
}  // namespace Runtime

namespace Interface {

class IPackage {
public:
    virtual ~IPackage() = default;
    virtual void Delete() = 0;
    virtual void OnDestroy(IObjectListenner* listener) = 0;
    virtual const Object* GetVfxObjectData(const char* name) const = 0;
    // Counts are unsigned but indexes are signed. Loop upward from 0, because count - 1 on an
    // empty list wraps to 4294967295.
    virtual uint32_t GetTextureCount() const = 0;
    virtual ITexture* GetTexture(int index) const = 0;
    virtual void SetLabelTexture(const char* label, ITexture* texture) = 0;
    virtual bool GetLabelTextureEnable() const = 0;
    virtual uint32_t GetModelCount() const = 0;
    virtual Runtime::Model* GetModel(int index) const = 0;
    virtual uint32_t GetBinderCount() const = 0;
    virtual Runtime::Binder* GetBinder(int index) const = 0;
    virtual uint32_t GetTimelineCount() const = 0;
    virtual Runtime::Timeline* GetTimeline(int index) const = 0;
    virtual uint32_t GetUnitCount() const = 0;
    virtual Runtime::Unit* GetUnit(int index) const = 0;
    virtual uint32_t GetDrawLayer() const = 0;
    virtual uint32_t GetDrawOrder() const = 0;
    virtual uint32_t GetRenderingCoordinateType() const = 0;
    virtual float GetSoftParticleFadeDistance() const = 0;
    // A plain flag, as is GetPolygonParticle; the getters of the same names in IParticle return
    // record pointers instead.
    virtual bool GetProjectionParticle() const = 0;
    virtual bool GetPolygonParticle() const = 0;
    virtual uint32_t GetRandomSeed() const = 0;
    virtual bool GetFixedRandomSeed() const = 0;
    virtual bool GetCameraBillboard() const = 0;
    virtual bool GetLinearWorkFlow() const = 0;
    virtual bool GetApplyFog() const = 0;
    virtual bool GetUseDirectionalLightScene() const = 0;
    virtual bool GetUseDirectionalLightVFX() const = 0;
    virtual bool GetUseSceneAmbient() const = 0;
    virtual bool GetTimelineZeroOrigin() const = 0;
    virtual uint32_t GetPointLightConnectionType1() const = 0;
    virtual uint32_t GetPointLightConnectionType2() const = 0;
    virtual uint32_t GetPointLightConnectionType3() const = 0;
    virtual uint32_t GetPointLightConnectionType4() const = 0;
    virtual uint32_t GetPointLightCalculationType1() const = 0;
    virtual uint32_t GetPointLightCalculationType2() const = 0;
    virtual uint32_t GetPointLightCalculationType3() const = 0;
    virtual uint32_t GetPointLightCalculationType4() const = 0;
    virtual uint32_t GetDirectionalLightType() const = 0;
    virtual uint32_t GetEnvironmentLightType() const = 0;
    virtual bool GetDistanceFade() const = 0;
    virtual const DistanceFadeParameter* GetDistanceFadeParameter() const = 0;
    virtual bool GetAngleFade() const = 0;
    virtual const AngleFadeParameter* GetAngleFadeParameter() const = 0;
    virtual uint32_t GetFrustumCullingType() const = 0;
    virtual float GetBoundingCenterX() const = 0;
    virtual float GetBoundingCenterY() const = 0;
    virtual float GetBoundingCenterZ() const = 0;
    virtual float GetBoundingRadius() const = 0;
    virtual float GetPivotScaleX() const = 0;
    virtual float GetPivotScaleY() const = 0;
    virtual float GetPivotScaleZ() const = 0;
    virtual float GetPivotRotationX() const = 0;
    virtual float GetPivotRotationY() const = 0;
    virtual float GetPivotRotationZ() const = 0;
    virtual float GetPivotPositionX() const = 0;
    virtual float GetPivotPositionY() const = 0;
    virtual float GetPivotPositionZ() const = 0;
    virtual float GetPivotColorR() const = 0;
    virtual float GetPivotColorG() const = 0;
    virtual float GetPivotColorB() const = 0;
    virtual float GetPivotColorA() const = 0;
    virtual uint32_t GetExitModeType() const = 0;
    // This interface has no count for auto-play or trigger entries, so the caller must bring a
    // valid index. An entry that is returned can still be empty, with timeline -1.
    virtual const SchedulerItem* GetAutoPlayItem(int index) const = 0;
    virtual const SchedulerItem* GetTriggerItem(int index) const = 0;
    virtual const Matrix3x4* GetPivotMatrix() const = 0;
    virtual bool GetSkipUpdateAtHidden() const = 0;
};

}  // namespace Interface
}  // namespace MIRNCore
