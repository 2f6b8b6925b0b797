/*
 * Drives nodes that pin a timeline or a unit, created as their child, to one or two points taken
 * from the host or the camera. Each set-up flips a two-slot world matrix, rebuilds the point
 * matrices and calls a step through a member pointer. The first step captures the starting scale
 * and rotation, composes the matrix, copies it to the previous slot, creates the child and then
 * repoints the pointer, so later set-ups only compose. The three kinds differ mainly in position:
 * the point itself, a straight blend, or a curve through up to two control points. Random values
 * are drawn in the constructors and reused at each set-up.
 */
#include "Core/Engine/Instance/BinderInstance.h"

#include <cmath>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/TimelineInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {
namespace {

constexpr float kPi = 3.14159265f;

using Interface::Parameter::IBinderPointParameter;

float RowLength(const Matrix3x4& m, int r) { return ApproxSqrt(Vector3::LengthSq(m.Row(r))); }

Vector3 Normalized(const Vector3& v) {
    Vector3 n;
    Vector3::Normalize(n, v);
    return n;
}

// t is not clamped, so a factor outside 0 to 1 runs past the ends: from 0 to 10, t = 1.5 gives 15.
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

// While the renderer has no work data the identity is used, which puts a camera-bound point at the
// origin with the world axes.
const Matrix4x4& CameraWorldMatrix() {
    const Renderer::WorkData* r = Renderer::m_pWorkData;
    return r != nullptr ? r->m_InverseCameraMatrix : Matrix4x4::IDENTITY;
}

Vector3 CameraRow(int r) {
    const Matrix4x4& c = CameraWorldMatrix();
    return {c.m[r][0], c.m[r][1], c.m[r][2]};
}

// W's axis rows from R scaled per row by s; the translation is the caller's.
void WriteAxes(Matrix3x4& w, const Vector3 (&r)[3], const Vector3& s) {
    w.SetRow(0, r[0] * s.x);
    w.SetRow(1, r[1] * s.y);
    w.SetRow(2, r[2] * s.z);
}

// The first set-up's captures shared by the three kinds.
void CaptureFirstFrame(int rotateType, const Matrix3x4& point0, Vector3 (&rotation)[3]) {
    // Other rotate types keep the X, Y, Z set by the constructors. The capture for type 3 is read
    // by the one-point kind; the two-point composition builds a look-at for that type instead.
    if (rotateType == 1) {
        rotation[0] = Vector3::X, rotation[1] = Vector3::Y, rotation[2] = Vector3::Z;
    } else if (rotateType == 2 || rotateType == 3) {
        for (int i = 0; i < 3; ++i) rotation[i] = Normalized(point0.Row(i));
    }
}

Vector3 RowLengths(const Matrix3x4& m) { return {RowLength(m, 0), RowLength(m, 1), RowLength(m, 2)}; }

// The axis rows of a two-point or spline binder at t; rotate types above
// the table leave them as they were.
void ComposeTwoPointAxes(int scaleType, int rotateType, const Matrix3x4& p0, const Matrix3x4& p1, float t,
                         const Vector3& firstScale, const Vector3 (&firstRotation)[3], const Matrix3x4& previous,
                         Matrix3x4& w) {
    Vector3 s;
    switch (scaleType) {
        case 0: {
            const Vector3 a = RowLengths(p0), b = RowLengths(p1);
            // Row lengths are blended, not the rows: lengths 1 and 3 at t = 0.25 give 1.5, however
            // the two points are turned against each other.
            s = Lerp(a, b, t);
            break;
        }
        case 3: s = RowLengths(p0); break;
        case 4: s = RowLengths(p1); break;
        // Types 1 and 2 land here and use what TwoPointFirstScale chose at the first set-up: ones,
        // or the row lengths point 0 had then.
        default: s = firstScale; break;
    }
    Vector3 r[3];
    switch (rotateType) {
        case 0:
            // Each row is blended on its own and brought back to unit length, because a blend of
            // two unit rows is shorter than 1 when they differ and would otherwise leak into the
            // scale.
            for (int i = 0; i < 3; ++i) r[i] = Normalized(Lerp(p0.Row(i), p1.Row(i), t));
            break;
        case 1:
        case 2:
            for (int i = 0; i < 3; ++i) r[i] = firstRotation[i];
            break;
        case 3: {
            Vector3 up = Lerp(p0.Row(1), p1.Row(1), t);
            // Opposite up rows cancel out: (0,1,0) and (0,-1,0) at t = 0.5 give zero, from which
            // no look-at can be built. Last frame's up row takes over and keeps the orientation
            // continuous; at the first set-up that row is still the Y axis of the constructor's
            // identity.
            if (Vector3::LengthSq(up) < 0.00001f) up = previous.Row(1);
            Matrix3x4 look;
            Matrix3x4::LookAt(look, p0.Row(3), p1.Row(3), up);
            for (int i = 0; i < 3; ++i) r[i] = look.Row(i);
            break;
        }
        case 4:
            for (int i = 0; i < 3; ++i) r[i] = CameraRow(i);
            break;
        case 5:
            for (int i = 0; i < 3; ++i) r[i] = Normalized(p0.Row(i));
            break;
        case 6:
            for (int i = 0; i < 3; ++i) r[i] = Normalized(p1.Row(i));
            break;
        // Leaving before WriteAxes keeps the axis rows of this slot, which start as identity; the
        // caller still writes the position row.
        default: return;
    }
    WriteAxes(w, r, s);
}

// Type 0 gets ones here too, but ComposeTwoPointAxes measures both points anew at each set-up for
// that type and does not read them.
Vector3 TwoPointFirstScale(int scaleType, const Matrix3x4& p0, const Vector3& unset) {
    if (scaleType == 2) return RowLengths(p0);
    if (scaleType == 3 || scaleType == 4) return unset;  // never read
    return Vector3::ONE;
}

const IBinderPointParameter* PointOf(const Interface::IBinder* b, int i) { return b->GetBinderPointParameter(i); }

}  // namespace

// The two transform types are read once here and the set-up steps switch on these copies. The
// binder record itself is read again at each set-up, so it has to outlive the node.
BinderInstance::BinderInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                               const Interface::IBinder* binder, const BinderCreationParameter& creation)
    : BaseInstance(package, parameter, eRotationOrderType_XYZ, eTransformOrderType_SRT),
      m_pBinderData(binder),
      m_RotateTransformType(int32_t(binder->GetBinderRotateTransformType())),
      m_ScaleTransformType(int32_t(binder->GetBinderScaleTransformType())),
      m_CreationParameter(creation),
      m_pCapturedMatrix(nullptr) {}

// The base destructor deletes the children only after this body has run, so a child must not reach
// for the captured matrix while it is being destroyed.
BinderInstance::~BinderInstance() {
    InstanceAllocator::Deallocate(m_pCapturedMatrix);
    m_pCapturedMatrix = nullptr;
}

// Returns true when out was filled from the camera or the host path, and false when it got the
// captured copy or was left untouched. Callers therefore have to initialise out themselves.
bool BinderInstance::GetBinderMatrix(const IBinderPointParameter& point, void* unique, Matrix3x4& out) {
    const uint32_t target = point.GetBinderAttachTargetType();
    if (target == 2) {
        const Matrix4x4& c = CameraWorldMatrix();
        for (int r = 0; r < 4; ++r) out.SetRow(r, {c.m[r][0], c.m[r][1], c.m[r][2]});
        return true;
    }
    // A captured matrix takes the place of the host query, so a type 0 target stays where it was
    // captured; type 1 goes on to ask the host at each call.
    if (target == 0 && m_pCapturedMatrix != nullptr) {
        out = *m_pCapturedMatrix;
        return false;
    }
    if (target != 0 && target != 1) return false;
    IInstanceListenner* host = m_pPackage->m_pListenner;
    // Starting from identity gives the point a defined place at the origin when there is no host
    // or the host leaves the matrix alone.
    Matrix4x4 m = Matrix4x4::IDENTITY;
    if (host != nullptr) {
        const char* name = point.GetBinderAttachPointName();
        host->OnGetBinderParameter_GetMatrix(unique, int(point.GetBinderAttachPointType()), name != nullptr ? name : "",
                                             m);
    }
    for (int r = 0; r < 4; ++r) out.SetRow(r, {m.m[r][0], m.m[r][1], m.m[r][2]});
    return true;
}

// Builds one point's matrix for this frame: the attach target's matrix with its position moved by
// the animated offset. A missing point record yields the identity. The result of GetBinderMatrix
// can be ignored because m already holds the identity for targets it does not know.
void BinderInstance::BuildPointMatrix(int index, void* unique, const float* offsetRandom, Matrix3x4& out) {
    const IBinderPointParameter* point = PointOf(m_pBinderData, index);
    Matrix3x4 m = Matrix3x4::IDENTITY;
    if (point != nullptr) GetBinderMatrix(*point, unique, m);
    float o[3] = {0.0f, 0.0f, 0.0f};
    if (point != nullptr && point->GetOffset() != nullptr)
        point->GetOffset()->GetValue(m_Time, offsetRandom, m_pPackage->m_Random, o);
    out = m;
    Vector3 t;
    // The offset is in the point's own space, so it turns and scales with the point: offset
    // (1,0,0) on a point at (5,0,0) whose first row is (2,0,0) lands at (7,0,0).
    Vector3::TransformCoord(t, {o[0], o[1], o[2]}, m);
    out.SetRow(3, t);
}

// Called from the first-frame step rather than from a constructor, since a child may need the
// composed world matrix. Kinds other than 0 and 1 create nothing.
void BinderInstance::CreateChildInstance() {
    if (m_CreationParameter.Kind == 0) CreateTimeline();
    else if (m_CreationParameter.Kind == 1) CreateUnit();
}

void BinderInstance::CreateTimeline() {
    const auto* timeline = static_cast<const Interface::ITimeline*>(m_CreationParameter.Object);
    if (timeline == nullptr) return;
    const float length = timeline->GetLengthTime();
    // The loop end of 0 means no looping, and the rate of 1 makes the child's life equal to the
    // timeline length. A length of zero or less stands for no end, so the child becomes endless
    // instead of expiring at once.
    const InstanceCreateParameter parameter = {
        this, 0.0f, 0.0f, 1.0f, length, length <= 0.0f ? eLifeControlType_Endless : eLifeControlType_LifeEnd};
    // The number is the item's plus one, as the format has it: auto-play
    // item 0 gives 2 and trigger 1 gives 0.
    const int8_t number = int8_t(m_CreationParameter.ItemNumber + 1);
    // Push ignores null, so if the pool yields no block the binder simply stays without a child.
    Push(InstanceAllocator::New<TimelineInstance>(m_pPackage, parameter, timeline, number));
}

void BinderInstance::CreateUnit() {
    const auto* unit = static_cast<const Interface::IUnit*>(m_CreationParameter.Object);
    if (unit == nullptr) return;
    // The unit is given this binder's current world position, which is why the first-frame steps
    // compose the matrix before they create the child.
    Push(m_pPackage->CreateUnitInstanceOnTimeline(this, unit, GetWorldMatrix().Row(3), m_CreationParameter.Length,
                                                  m_CreationParameter.Rate));
}

// One point.

OnePointBinderInstance::OnePointBinderInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                               const Interface::IBinder* binder, void* unique,
                                               const BinderCreationParameter& creation)
    : BinderInstance(package, parameter, binder, creation),
      m_PointMatrix(Matrix3x4::IDENTITY),
      m_WorldMatrix{Matrix3x4::IDENTITY, Matrix3x4::IDENTITY},
      m_InverseWorldMatrix(Matrix3x4::IDENTITY),
      m_CurrentIndex(0),
      m_InverseValid(0),
      m_pUnique(unique),
      m_FirstFrameScale(Vector3::ONE),
      m_FirstFrameRotation{Vector3::X, Vector3::Y, Vector3::Z},
      m_OffsetRandom{0.0f, 0.0f, 0.0f},
      m_SetupProc(&OnePointBinderInstance::OnSetupUpdateWithFirstFrame) {
    // The random part is taken once per node and passed to each later GetValue, so the offset does
    // not jump to a new random value from frame to frame.
    const IBinderPointParameter* p0 = PointOf(binder, 0);
    if (p0 != nullptr && p0->GetOffset() != nullptr) p0->GetOffset()->InitRandom(package->m_Random, m_OffsetRandom);
}

// The inverse is computed on first request and kept until the next set-up clears the flag, so
// frames in which nobody asks for it cost nothing.
const Matrix3x4& OnePointBinderInstance::GetInverseWorldMatrix() const {
    if (m_InverseValid == 0) {
        Matrix3x4::Inverse(m_InverseWorldMatrix, GetWorldMatrix());
        m_InverseValid = 1;
    }
    return m_InverseWorldMatrix;
}

void OnePointBinderInstance::OnSetupUpdate() {
    m_InverseValid = 0;
    // The slot written last frame becomes the previous matrix without a copy, and the step below
    // overwrites the older one.
    m_CurrentIndex ^= 1;
    BuildPointMatrix(0, m_pUnique, m_OffsetRandom, m_PointMatrix);
    (this->*m_SetupProc)();
}

void OnePointBinderInstance::OnSetupUpdateWithFirstFrame() {
    m_FirstFrameScale = m_ScaleTransformType == 2 ? RowLengths(m_PointMatrix) : Vector3::ONE;
    CaptureFirstFrame(m_RotateTransformType, m_PointMatrix, m_FirstFrameRotation);
    OnSetupUpdateWithoutFirstFrame();
    // Nothing earlier wrote the previous matrix: it starts as this one.
    m_WorldMatrix[m_CurrentIndex ^ 1] = m_WorldMatrix[m_CurrentIndex];
    // Comes after both slots are filled, as creating the child runs its OnCreate, which may read
    // this node's matrices. Repointing the procedure afterwards keeps the capture and the child
    // creation to a single run.
    CreateChildInstance();
    m_SetupProc = &OnePointBinderInstance::OnSetupUpdateWithoutFirstFrame;
}

void OnePointBinderInstance::OnSetupUpdateWithoutFirstFrame() {
    Matrix3x4& w = m_WorldMatrix[m_CurrentIndex];
    // Type 0 follows the point's scale at each set-up. The others use the first-frame value, which
    // is ones except for type 2.
    const Vector3 s = m_ScaleTransformType == 0 ? RowLengths(m_PointMatrix) : m_FirstFrameScale;
    Vector3 r[3];
    bool write = true;
    switch (m_RotateTransformType) {
        case 0:
            // Divides the point's own scale out so that s alone sets the length: a row of length 2
            // becomes a unit row, then gets length 2 back under scale type 0 or stays at 1 under
            // type 1.
            for (int i = 0; i < 3; ++i) r[i] = m_PointMatrix.Row(i) * (1.0f / RowLength(m_PointMatrix, i));
            break;
        case 1:
        case 2:
        case 3:
            for (int i = 0; i < 3; ++i) r[i] = m_FirstFrameRotation[i];
            break;
        case 4:
            for (int i = 0; i < 3; ++i) r[i] = CameraRow(i);
            break;
        default: write = false; break;
    }
    if (write) WriteAxes(w, r, s);
    w.SetRow(3, m_PointMatrix.Row(3));
}

// Two points.

TwoPointBinderInstance::TwoPointBinderInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                               const Interface::IBinder* binder, void* point0Unique,
                                               void* point1Unique, const BinderCreationParameter& creation)
    : BinderInstance(package, parameter, binder, creation),
      m_Point0Matrix(Matrix3x4::IDENTITY),
      m_Point1Matrix(Matrix3x4::IDENTITY),
      m_WorldMatrix{Matrix3x4::IDENTITY, Matrix3x4::IDENTITY},
      m_InverseWorldMatrix(Matrix3x4::IDENTITY),
      m_FirstPointPosition(Vector3::ZERO),
      m_CurrentIndex(0),
      m_InverseValid(0),
      m_pUnique0(point0Unique),
      m_pUnique1(point1Unique),
      m_FirstFrameScale(Vector3::ONE),
      m_FirstFrameRotation{Vector3::X, Vector3::Y, Vector3::Z},
      m_Offset0Random{0.0f, 0.0f, 0.0f},
      m_Offset1Random{0.0f, 0.0f, 0.0f},
      m_TransportFactorRandom(0.0f),
      m_SetupProc(&TwoPointBinderInstance::OnSetupUpdateWithFirstFrame) {
    const RandomGenerator& g = package->m_Random;
    for (int i = 0; i < 2; ++i) {
        const IBinderPointParameter* p = PointOf(binder, i);
        if (p != nullptr && p->GetOffset() != nullptr) p->GetOffset()->InitRandom(g, i == 0 ? m_Offset0Random : m_Offset1Random);
    }
    if (const Interface::Parameter::IValueParameter* f = binder->GetTransportFactor())
        m_TransportFactorRandom = f->InitRandom(g);
}

const Matrix3x4& TwoPointBinderInstance::GetInverseWorldMatrix() const {
    if (m_InverseValid == 0) {
        Matrix3x4::Inverse(m_InverseWorldMatrix, GetWorldMatrix());
        m_InverseValid = 1;
    }
    return m_InverseWorldMatrix;
}

void TwoPointBinderInstance::OnSetupUpdate() {
    m_InverseValid = 0;
    m_CurrentIndex ^= 1;
    BuildPointMatrix(0, m_pUnique0, m_Offset0Random, m_Point0Matrix);
    BuildPointMatrix(1, m_pUnique1, m_Offset1Random, m_Point1Matrix);
    // Refreshed at each set-up, so it follows point 0 and is not a first-frame capture.
    m_FirstPointPosition = m_Point0Matrix.Row(3);
    (this->*m_SetupProc)();
}

void TwoPointBinderInstance::OnSetupUpdateWithFirstFrame() {
    m_FirstFrameScale = TwoPointFirstScale(m_ScaleTransformType, m_Point0Matrix, m_FirstFrameScale);
    CaptureFirstFrame(m_RotateTransformType, m_Point0Matrix, m_FirstFrameRotation);
    // Has to follow the two captures, because the composition reads them, and precede the copy
    // below, which would otherwise duplicate a slot not yet written.
    OnSetupUpdateWithoutFirstFrame();
    m_WorldMatrix[m_CurrentIndex ^ 1] = m_WorldMatrix[m_CurrentIndex];
    CreateChildInstance();
    m_SetupProc = &TwoPointBinderInstance::OnSetupUpdateWithoutFirstFrame;
}

void TwoPointBinderInstance::OnSetupUpdateWithoutFirstFrame() {
    const Interface::Parameter::IValueParameter* f = m_pBinderData->GetTransportFactor();
    // Without a transport factor the binder sits on point 0.
    const float t = f != nullptr ? f->GetValue(m_Time, m_TransportFactorRandom, m_pPackage->m_Random) : 0.0f;
    Matrix3x4& w = m_WorldMatrix[m_CurrentIndex];
    ComposeTwoPointAxes(m_ScaleTransformType, m_RotateTransformType, m_Point0Matrix, m_Point1Matrix, t,
                        m_FirstFrameScale, m_FirstFrameRotation, GetWorldMatrixPrev(), w);
    w.SetRow(3, Lerp(m_Point0Matrix.Row(3), m_Point1Matrix.Row(3), t));
}

// Two points on a spline.

TwoPointSplineBinderInstance::TwoPointSplineBinderInstance(PackageInstance* package,
                                                           const InstanceCreateParameter& parameter,
                                                           const Interface::IBinder* binder, void* point0Unique,
                                                           void* point1Unique, const BinderCreationParameter& creation)
    : BinderInstance(package, parameter, binder, creation),
      m_pRandom(nullptr),
      m_Point0Matrix(Matrix3x4::IDENTITY),
      m_Point1Matrix(Matrix3x4::IDENTITY),
      m_WorldMatrix{Matrix3x4::IDENTITY, Matrix3x4::IDENTITY},
      m_InverseWorldMatrix(Matrix3x4::IDENTITY),
      m_CurrentIndex(0),
      m_InverseValid(0),
      m_pUnique0(point0Unique),
      m_pUnique1(point1Unique),
      m_FirstFrameScale(Vector3::ONE),
      m_FirstFrameRotation{Vector3::X, Vector3::Y, Vector3::Z},
      m_SetupProc(&TwoPointSplineBinderInstance::OnSetupUpdateWithFirstFrame) {
    // The random values live in a pool block of their own. If none is available the node disables
    // itself, as a constructor cannot report failure, and its parent removes it in a later set-up
    // pass.
    m_pRandom = InstanceAllocator::New<RandomBlock>();
    if (m_pRandom == nullptr) {
        SwitchToDisable();
        return;
    }
    *m_pRandom = RandomBlock{};
    const RandomGenerator& g = package->m_Random;
    for (int i = 0; i < 2; ++i) {
        const IBinderPointParameter* p = PointOf(binder, i);
        if (p != nullptr && p->GetOffset() != nullptr)
            p->GetOffset()->InitRandom(g, i == 0 ? m_pRandom->Offset0 : m_pRandom->Offset1);
    }
    for (int i = 0; i < 2; ++i) {
        const Interface::Parameter::IBinderControlPointParameter* c = binder->GetBinderControlPointParameter(i);
        if (c != nullptr && c->GetOffset() != nullptr)
            c->GetOffset()->InitRandom(g, i == 0 ? m_pRandom->ControlOffset0 : m_pRandom->ControlOffset1);
    }
    if (const Interface::Parameter::IValueParameter* f = binder->GetTransportFactor())
        m_pRandom->TransportFactor = f->InitRandom(g);
    for (int i = 0; i < 2; ++i) {
        const Interface::Parameter::IBinderControlPointParameter* c = binder->GetBinderControlPointParameter(i);
        const float passRadius = c != nullptr ? c->GetPassRadius() : 0.0f;
        // The square root spreads the points evenly over the disc's area; a plain product would
        // crowd them at the centre. With a pass radius of 2, a draw of 0.25 gives a radius of
        // about 1, and that inner circle holds a quarter of the area.
        const float radius = passRadius * ApproxSqrt(g.NextUnit());
        // Maps the draw to an angle from -pi upwards over one full turn: 0.5 gives angle 0, which
        // puts the whole radius into disc[0].
        const float angle = kTwoPi * g.NextUnit() - kPi;
        float* disc = i == 0 ? m_pRandom->Disc0 : m_pRandom->Disc1;
        disc[0] = radius * std::cos(angle);
        disc[1] = radius * std::sin(angle);
    }
}

// Runs before the base destructor deletes the children, so their destruction must not depend on
// the random block.
TwoPointSplineBinderInstance::~TwoPointSplineBinderInstance() {
    InstanceAllocator::Delete(m_pRandom);
    m_pRandom = nullptr;
}

const Matrix3x4& TwoPointSplineBinderInstance::GetInverseWorldMatrix() const {
    if (m_InverseValid == 0) {
        Matrix3x4::Inverse(m_InverseWorldMatrix, GetWorldMatrix());
        m_InverseValid = 1;
    }
    return m_InverseWorldMatrix;
}

void TwoPointSplineBinderInstance::OnSetupUpdate() {
    // A node whose constructor got no random block stops here, since the steps below read
    // m_pRandom without testing it.
    if (m_pRandom == nullptr) return;
    m_InverseValid = 0;
    m_CurrentIndex ^= 1;
    BuildPointMatrix(0, m_pUnique0, m_pRandom->Offset0, m_Point0Matrix);
    BuildPointMatrix(1, m_pUnique1, m_pRandom->Offset1, m_Point1Matrix);
    (this->*m_SetupProc)();
}

void TwoPointSplineBinderInstance::OnSetupUpdateWithFirstFrame() {
    m_FirstFrameScale = TwoPointFirstScale(m_ScaleTransformType, m_Point0Matrix, m_FirstFrameScale);
    CaptureFirstFrame(m_RotateTransformType, m_Point0Matrix, m_FirstFrameRotation);
    OnSetupUpdateWithoutFirstFrame();
    m_WorldMatrix[m_CurrentIndex ^ 1] = m_WorldMatrix[m_CurrentIndex];
    CreateChildInstance();
    m_SetupProc = &TwoPointSplineBinderInstance::OnSetupUpdateWithoutFirstFrame;
}

void TwoPointSplineBinderInstance::OnSetupUpdateWithoutFirstFrame() {
    const Interface::Parameter::IValueParameter* f = m_pBinderData->GetTransportFactor();
    const float t = f != nullptr ? f->GetValue(m_Time, m_pRandom->TransportFactor, m_pPackage->m_Random) : 0.0f;
    Matrix3x4& w = m_WorldMatrix[m_CurrentIndex];
    ComposeTwoPointAxes(m_ScaleTransformType, m_RotateTransformType, m_Point0Matrix, m_Point1Matrix, t,
                        m_FirstFrameScale, m_FirstFrameRotation, GetWorldMatrixPrev(), w);
    Vector3 position;
    UpdatePosition(position, m_Point0Matrix.Row(3), m_Point1Matrix.Row(3), t);
    w.SetRow(3, position);
}

void TwoPointSplineBinderInstance::UpdatePosition(Vector3& out, const Vector3& p0, const Vector3& p1, float t) {
    // The path frame: from p0 towards p1 with the world Y axis as up.
    Matrix3x4 frame;
    // Rebuilt at each call, so the sideways offsets of the control points turn with the line
    // between the two points.
    Matrix3x4::LookAt(frame, p0, p1, Vector3::Y);
    const Vector3 axisX = frame.Row(0), axisY = frame.Row(1);

    // Keys of the curve: the two end points plus at most two control points, with times rising
    // strictly from 0 to 1.
    float times[4];
    Vector3 points[4];
    int n = 0;
    times[n] = 0.0f, points[n] = p0, ++n;
    for (int k = 0; k < 2; ++k) {
        const Interface::Parameter::IBinderControlPointParameter* c = m_pBinderData->GetBinderControlPointParameter(k);
        if (c == nullptr || c->GetEnable() == 0) continue;
        // A pass time not above the previous key's or not below 1 would make
        // a segment or a tangent span zero: such a point counts as disabled.
        const float passTime = c->GetPassTime();
        // Written as negated comparisons so that a NaN time is rejected as well. With pass times
        // 0.6 and then 0.4 the second point is dropped, since 0.4 is not above 0.6.
        if (!(passTime > times[n - 1]) || !(passTime < 1.0f)) continue;
        float o[2] = {0.0f, 0.0f};
        if (c->GetOffset() != nullptr)
            c->GetOffset()->GetValue(m_Time, k == 0 ? m_pRandom->ControlOffset0 : m_pRandom->ControlOffset1,
                                     m_pPackage->m_Random, o);
        const float* disc = k == 0 ? m_pRandom->Disc0 : m_pRandom->Disc1;
        const Vector3 offset = axisX * (disc[0] + o[0]) + axisY * (disc[1] + o[1]);
        times[n] = passTime;
        // The pass offset says where along the straight line the point lies, the pass time when it
        // is reached. With ends at 0 and 10, an offset of 0.3 and a time of 0.5 put the binder
        // near 3 halfway through, plus the sideways shift.
        points[n] = Lerp(p0, p1, c->GetPassOffset()) + offset;
        ++n;
    }
    times[n] = 1.0f, points[n] = p1, ++n;
    // With no usable control point the path is the plain line, and t may run past its ends here,
    // unlike on the curve below.
    if (n == 2) {
        out = Lerp(p0, p1, t);
        return;
    }
    if (t <= 0.0f) {
        out = p0;
        return;
    }
    if (t >= 1.0f) {
        out = p1;
        return;
    }
    // Starts at the last segment, which the loop keeps if no earlier one matches. For times 0,
    // 0.3, 0.7, 1 and t = 0.5 the loop stops at k = 1, giving a span of 0.4 and u = 0.5. A t equal
    // to a key time belongs to the segment that starts there.
    int k = n - 2;
    for (int j = 0; j + 1 < n - 1; ++j) {
        if (t < times[j + 1]) {
            k = j;
            break;
        }
    }
    const float span = times[k + 1] - times[k];
    const float u = (t - times[k]) / span;
    // Tangents are expressed per segment, so an inner key scales its neighbours' difference by the
    // current span. At the key 0.3 between 0 and 0.7 the factor is 0.3/0.7 on the segment before
    // and 0.4/0.7 on the one after, so the speed in t matches on both sides and the path has no
    // kink. An end key is only asked for on its own segment, where the plain difference already
    // has the right scale.
    auto tangent = [&](int j) {
        if (j == 0) return points[1] - points[0];
        if (j == n - 1) return points[n - 1] - points[n - 2];
        return (points[j + 1] - points[j - 1]) * (span / (times[j + 1] - times[j - 1]));
    };
    const float u2 = u * u, u3 = u2 * u;
    // Cubic Hermite blend: u = 0 gives points[k] and u = 1 gives points[k + 1] exactly. At u = 0.5
    // the weights are 0.5 for each point, 0.125 for the first tangent and -0.125 for the second.
    out = points[k] * (2.0f * u3 - 3.0f * u2 + 1.0f) + tangent(k) * (u3 - 2.0f * u2 + u) +
          points[k + 1] * (3.0f * u2 - 2.0f * u3) + tangent(k + 1) * (u3 - u2);
}

}  // namespace MIRNCore
