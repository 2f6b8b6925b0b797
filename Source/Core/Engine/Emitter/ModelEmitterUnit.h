#pragma once
// The emitter kinds that emit each child from one vertex of a shape: mesh
// model, sphere, cylinder, cone, box and plane. A vertex chooser (in
// sequence or at random) picks the vertex, an injection mode (centre to
// point, along the vertex normal, along the injection axis) gives where the
// child starts and where it flies.
#include <cstdint>

#include "Core/Engine/Emitter/EmitterUnit.h"
#include "Core/Engine/Interface/Parameter/IParameter.h"

namespace MIRNCore {
namespace Interface {
class IConeModelEmitter;
class ISphereModelEmitter;
class IBoxModelEmitter;
class IPlaneModelEmitter;
class ICylinderModelEmitter;
class IModelEmitter;
class IModel;
}  // namespace Interface

// Keeps a trace of its last calls (set-up, local parameters, injections),
// so a developer can see what the timeline fired and when.
class RecordingEmitterUnit : public EmitterUnit {
public:
    struct Call {
        enum eKind : uint8_t { Setup, LocalParameters, Injection };
        eKind kind;
        uint32_t serial;  // over every emitter, so calls of two emitters order
        TimeParameter time;
        float startFrame;
        int count;
        int item;
        float rate;
    };
    static constexpr int kCallLogSize = 16;

    RecordingEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter) : EmitterUnit(owner, emitter) {}

    int GetCallCount() const { return m_CallCount; }
    const Call& GetCall(int i) const { return m_Calls[i % kCallLogSize]; }
    int CountCalls(Call::eKind kind) const;
    void Record(Call::eKind kind, const TimeParameter& time, float startFrame = 0.0f, int count = 0, int item = 0,
                float rate = 0.0f);

private:
    Call m_Calls[kCallLogSize] = {};
    int m_CallCount = 0;
    static uint32_t s_CallSerial;
};

// What the six kinds share: the vertex choice, the three injection modes and
// the emission loop. A kind supplies its vertices and its per-frame sizes.
class ModelEmitterUnitBase : public RecordingEmitterUnit {
public:
    using VertexChooser = int (ModelEmitterUnitBase::*)(int item);
    using InjectionMode = void (ModelEmitterUnitBase::*)(const TimeParameter& time, int vertex, Vector3& position,
                                                         Vector3& direction, float& speedScale);

    // One vertex in the emitter's local space: position, normal and the
    // direction of centre-to-point emission.
    struct LocalVertex {
        Vector3 position;
        Vector3 normal;
        Vector3 centreDirection;
    };

    ModelEmitterUnitBase(UnitInstance* owner, const Interface::IEmitter* emitter);

    void OnSetupUpdate() override;
    void OnUpdateLocalParameters(const TimeParameter& time) override;
    void OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speed) override;
    void OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item, float speed,
                                const Vector3& point) override;
    void GetVertexPosition(int vertex, Vector3& out) const override;
    void OnDebugDraw() override {}

    int GetVertexNo_Random(int item);
    int GetVertexNo_Sequence(int item);
    void Injection_CenterToPoint(const TimeParameter& time, int vertex, Vector3& position, Vector3& direction,
                                 float& speedScale);
    void Injection_PointAlongNormal(const TimeParameter& time, int vertex, Vector3& position, Vector3& direction,
                                    float& speedScale);
    void Injection_PointAlongAnyAxis(const TimeParameter& time, int vertex, Vector3& position, Vector3& direction,
                                     float& speedScale);

    // The number of choosable vertices; 0 or below emits nothing.
    int32_t GetVertexCount() const { return m_VertexCount; }
    // A vertex count above 0 with a chooser and a mode.
    bool CanChoose() const;
    VertexChooser GetVertexChooser() const { return m_pVertexChooser; }
    InjectionMode GetInjectionMode() const { return m_pInjectionMode; }

    float m_InjectionSpeedRandom;
    int16_t m_SharedVertexCounter;
    int32_t m_VertexCount;
    // Added to every chosen number (the cone's apex ring is counted once).
    int32_t m_FirstVertex;
    // The cone's random choice also reaches the last vertex of its last ring.
    bool m_RandomReachesLast;
    bool m_AnyAxis;
    VertexChooser m_pVertexChooser;
    InjectionMode m_pInjectionMode;

protected:
    // The kind's sizes at `time`.
    virtual void UpdateShape(const TimeParameter&) {}
    // Vertex `vertex` in local space at `time`; false when there is none.
    virtual bool GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const = 0;
    // The mesh model maps the chooser's result through its number table.
    virtual bool MapVertex(int& vertex) const {
        (void)vertex;
        return true;
    }
    // The sphere, box, plane and cylinder answer their centre for -1.
    virtual bool HasCentreVertex() const { return true; }
    // The box normalises its centre-to-point direction after the rotations.
    virtual bool NormalisesCentreDirection() const { return false; }

    // The chooser and the mode of the kind's point and create types.
    void SelectProcedures(uint32_t pointType, uint32_t createType);
    const Interface::Parameter::IValueParameter* m_pInjectionSpeed;

private:
    void Emit(const TimeParameter& time, float elapsed, int count, int item, float speed, const Vector3& offset);
    void UpdateRotations();
    // v through L, then through the rotation rows of the owner's world matrix.
    Vector3 ToWorld(const Vector3& v) const;
};

class SphereModelEmitterUnit : public ModelEmitterUnitBase {
public:
    SphereModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);

    const Interface::ISphereModelEmitter* m_pSphereData;
    float m_RadiusRandom;
    float m_Radius;

protected:
    void UpdateShape(const TimeParameter& time) override;
    bool GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const override;
};

class BoxModelEmitterUnit : public ModelEmitterUnitBase {
public:
    BoxModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);

    const Interface::IBoxModelEmitter* m_pBoxData;
    float m_Size[3];
    float m_SizeRandom[3];

protected:
    void UpdateShape(const TimeParameter& time) override;
    bool GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const override;
    bool NormalisesCentreDirection() const override { return true; }
};

class PlaneModelEmitterUnit : public ModelEmitterUnitBase {
public:
    PlaneModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);

    const Interface::IPlaneModelEmitter* m_pPlaneData;
    float m_Size[2];  // x and z
    float m_SizeRandom[2];

protected:
    void UpdateShape(const TimeParameter& time) override;
    bool GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const override;
};

class CylinderModelEmitterUnit : public ModelEmitterUnitBase {
public:
    CylinderModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);

    const Interface::ICylinderModelEmitter* m_pCylinderData;
    float m_LengthRandom;
    float m_RadiusRandom;
    float m_Length;
    float m_Radius;

protected:
    void UpdateShape(const TimeParameter& time) override;
    bool GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const override;
};

class ConeModelEmitterUnit : public ModelEmitterUnitBase {
public:
    ConeModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);

    const Interface::IConeModelEmitter* m_pConeData;
    int32_t m_Segments;
    float m_RingDivisor;
    float m_SegmentDivisor;

protected:
    bool GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const override;
    bool HasCentreVertex() const override { return false; }
};

class ModelEmitterUnit : public ModelEmitterUnitBase {
public:
    ModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter);
    // Only with the package's model.
    bool IsInjectionAble() const override;

    const Interface::IModelEmitter* m_pModelData;
    const Interface::IModel* m_pModel;  // null when the package lacks it

protected:
    bool GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const override;
    bool MapVertex(int& vertex) const override;
    bool HasCentreVertex() const override { return false; }
};

}  // namespace MIRNCore
