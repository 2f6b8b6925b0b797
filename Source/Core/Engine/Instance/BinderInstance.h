#pragma once
// Binders: nodes that attach part of a playing effect to points outside it
// (host senders and receivers, the main camera, or a matrix captured when an
// emitter made the binder). Each set-up reads the points, builds the world
// matrix its one child follows, and keeps the previous frame's beside it.
// The child (a timeline or a unit) is made in the first set-up.
#include <cstdint>

#include "Core/Engine/Instance/BaseInstance.h"

namespace MIRNCore {

namespace Interface {
class IBinder;
namespace Parameter {
class IBinderPointParameter;
}
}  // namespace Interface

// What a binder carries: Kind 0 a timeline (Object its data, ItemNumber the
// scheduler item), 1 a unit (Object its data, Length and Rate); other kinds
// carry nothing.
struct BinderCreationParameter {
    int32_t Kind;
    const void* Object;
    union {
        int32_t ItemNumber;
        float Length;
    };
    float Rate;
};

class BinderInstance : public BaseInstance {
public:
    BinderInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                   const Interface::IBinder* binder, const BinderCreationParameter& creation);
    ~BinderInstance() override;
    int GetType() const override { return 1; }

    // The point's matrix by its attach target: 0 a host sender (the captured
    // matrix when there is one: false), 1 a host receiver, 2 the camera.
    bool GetBinderMatrix(const Interface::Parameter::IBinderPointParameter& point, void* unique, Matrix3x4& out);
    // The point's matrix with its offset curve applied in the point's space.
    void BuildPointMatrix(int point, void* unique, const float* offsetRandom, Matrix3x4& out);
    void CreateChildInstance();
    void CreateTimeline();
    void CreateUnit();

    const Interface::IBinder* m_pBinderData;
    int32_t m_RotateTransformType;
    int32_t m_ScaleTransformType;
    BinderCreationParameter m_CreationParameter;
    Matrix3x4* m_pCapturedMatrix;  // owned block; set only by an emitter
};

class OnePointBinderInstance final : public BinderInstance {
public:
    using StepProc = void (OnePointBinderInstance::*)();
    OnePointBinderInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                           const Interface::IBinder* binder, void* unique, const BinderCreationParameter& creation);

    void OnSetupUpdate() override;
    void OnDebugDraw() override {}
    const Matrix3x4& GetWorldMatrix() const override { return m_WorldMatrix[m_CurrentIndex]; }
    const Matrix3x4& GetWorldMatrixPrev() const override { return m_WorldMatrix[m_CurrentIndex ^ 1]; }
    const Matrix3x4& GetInverseWorldMatrix() const override;
    void OnSetupUpdateWithFirstFrame();
    void OnSetupUpdateWithoutFirstFrame();

    Matrix3x4 m_PointMatrix;
    Matrix3x4 m_WorldMatrix[2];
    mutable Matrix3x4 m_InverseWorldMatrix;
    uint8_t m_CurrentIndex;
    mutable uint8_t m_InverseValid;
    void* m_pUnique;
    Vector3 m_FirstFrameScale;
    Vector3 m_FirstFrameRotation[3];
    float m_OffsetRandom[3];
    StepProc m_SetupProc;
};

class TwoPointBinderInstance final : public BinderInstance {
public:
    using StepProc = void (TwoPointBinderInstance::*)();
    TwoPointBinderInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                           const Interface::IBinder* binder, void* point0Unique, void* point1Unique,
                           const BinderCreationParameter& creation);

    void OnSetupUpdate() override;
    void OnDebugDraw() override {}
    const Matrix3x4& GetWorldMatrix() const override { return m_WorldMatrix[m_CurrentIndex]; }
    const Matrix3x4& GetWorldMatrixPrev() const override { return m_WorldMatrix[m_CurrentIndex ^ 1]; }
    const Matrix3x4& GetInverseWorldMatrix() const override;
    void OnSetupUpdateWithFirstFrame();
    void OnSetupUpdateWithoutFirstFrame();

    Matrix3x4 m_Point0Matrix, m_Point1Matrix;
    Matrix3x4 m_WorldMatrix[2];
    mutable Matrix3x4 m_InverseWorldMatrix;
    Vector3 m_FirstPointPosition;  // point 0's world position, offset in; every set-up
    uint8_t m_CurrentIndex;
    mutable uint8_t m_InverseValid;
    void* m_pUnique0;
    void* m_pUnique1;
    Vector3 m_FirstFrameScale;
    Vector3 m_FirstFrameRotation[3];
    float m_Offset0Random[3];
    float m_Offset1Random[3];
    float m_TransportFactorRandom;
    StepProc m_SetupProc;
};

class TwoPointSplineBinderInstance final : public BinderInstance {
public:
    using StepProc = void (TwoPointSplineBinderInstance::*)();
    // One instance-pool block: the spline's random states in draw order.
    struct RandomBlock {
        float TransportFactor;
        float Offset0[3], Offset1[3];
        float ControlOffset0[2], ControlOffset1[2];
        float Disc0[2], Disc1[2];
    };

    TwoPointSplineBinderInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                 const Interface::IBinder* binder, void* point0Unique, void* point1Unique,
                                 const BinderCreationParameter& creation);
    ~TwoPointSplineBinderInstance() override;

    void OnSetupUpdate() override;
    void OnDebugDraw() override {}
    const Matrix3x4& GetWorldMatrix() const override { return m_WorldMatrix[m_CurrentIndex]; }
    const Matrix3x4& GetWorldMatrixPrev() const override { return m_WorldMatrix[m_CurrentIndex ^ 1]; }
    const Matrix3x4& GetInverseWorldMatrix() const override;
    void OnSetupUpdateWithFirstFrame();
    void OnSetupUpdateWithoutFirstFrame();
    // The path from p0 to p1 through the enabled control points at t.
    void UpdatePosition(Vector3& out, const Vector3& p0, const Vector3& p1, float t);

    RandomBlock* m_pRandom;
    Matrix3x4 m_Point0Matrix, m_Point1Matrix;
    Matrix3x4 m_WorldMatrix[2];
    mutable Matrix3x4 m_InverseWorldMatrix;
    uint8_t m_CurrentIndex;
    mutable uint8_t m_InverseValid;
    void* m_pUnique0;
    void* m_pUnique1;
    Vector3 m_FirstFrameScale;
    Vector3 m_FirstFrameRotation[3];
    StepProc m_SetupProc;
};

}  // namespace MIRNCore
