/*
 * Picks the point and direction from which a unit's children leave a sphere, box, plane, cylinder,
 * cone or mesh. Each constructor reads its shape's data, makes the unit's random draws, counts the
 * vertices and stores two member-function pointers: one chooses a vertex, the other turns it into
 * a position, direction and speed scale. Each frame the set-up refreshes sizes and rotation
 * matrices before it runs the timeline, because firings read both. A firing ends in a shared loop
 * that chooses, maps and places one vertex per child and passes the result to Injection. The
 * shapes differ mainly in how they answer a vertex in local space; the base does the world
 * transform for them all.
 */
#include "Core/Engine/Emitter/ModelEmitterUnit.h"

#include <cmath>

#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Interface/IEmitter.h"
#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Interface/IRecords.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"

namespace MIRNCore {

namespace {

constexpr float kFullTurn = 6.2831855f;  // 2 pi as a float
constexpr uint8_t kbCVN = 0x08;  // the item shares the emitter's counter

// The result is kept in a member and handed to ValueOf at each later evaluation, so a unit draws
// once, at construction. An absent parameter counts as 0.
float InitOf(const Interface::IValueParameter* p, const RandomGenerator& r) {
    return p != nullptr ? p->InitRandom(r) : 0.0f;
}
float ValueOf(const Interface::IValueParameter* p, const TimeParameter& t, float random, const RandomGenerator& r) {
    return p != nullptr ? p->GetValue(t, random, r) : 0.0f;
}
// The form without a random part, used where no draw was kept for the parameter.
float PlainValueOf(const Interface::IValueParameter* p, const TimeParameter& t) {
    return p != nullptr ? p->GetValue(t) : 0.0f;
}

Vector3 Normalised(const Vector3& v) {
    Vector3 out;
    Vector3::Normalize(out, v);
    return out;
}

// Treats v as a row vector: (1, 0, 0) gives row 0. Row 3, the translation, is left out, so callers
// that want a position add it themselves.
Vector3 Through(const Vector3& v, const Matrix3x4& m) { return m.Row(0) * v.x + m.Row(1) * v.y + m.Row(2) * v.z; }

Vector3 PointPosition(const EmitterPoint& p) { return {p.m_Position[0], p.m_Position[1], p.m_Position[2]}; }
// Signed bytes over 127: 127 becomes 1.0 and -64 about -0.504. The fourth byte is not read and the
// result is not normalised again.
Vector3 PointNormal(const int8_t n[4]) {
    return {float(n[0]) / 127.0f, float(n[1]) / 127.0f, float(n[2]) / 127.0f};
}

// A point of a table, or null past its end (or with no table at all).
template <typename Shape>
const EmitterPoint* PointOf(const Shape* shape, int vertex) {
    if (shape == nullptr || vertex < 0 || uint32_t(vertex) >= shape->GetPointCount()) return nullptr;
    return shape->GetPoint(unsigned(vertex));
}

// A point table's size as the 16-bit count the kinds keep.
template <typename Shape>
int32_t PointCountOf(const Shape* shape) {
    // The count passes through 16 bits before it is widened, so 40000 points come out as -25536,
    // which CanChoose turns down. No table gives 0, with the same effect.
    return shape != nullptr ? int32_t(int16_t(uint16_t(shape->GetPointCount()))) : 0;
}

}  // namespace

// ---- the call trace

uint32_t RecordingEmitterUnit::s_CallSerial = 0;

// The log is a ring, so only the last kCallLogSize calls can be counted. Once m_CallCount is 5
// past that size, the scan starts at call 5.
int RecordingEmitterUnit::CountCalls(Call::eKind kind) const {
    int n = 0;
    const int first = m_CallCount > kCallLogSize ? m_CallCount - kCallLogSize : 0;
    for (int i = first; i < m_CallCount; ++i) n += GetCall(i).kind == kind ? 1 : 0;
    return n;
}

// m_CallCount keeps growing and only the index wraps, so the newest entry overwrites the oldest.
// The serial is static: it orders calls across all the units, not just within one.
void RecordingEmitterUnit::Record(Call::eKind kind, const TimeParameter& time, float startFrame, int count, int item,
                                  float rate) {
    m_Calls[m_CallCount % kCallLogSize] = Call{kind, ++s_CallSerial, time, startFrame, count, item, rate};
    ++m_CallCount;
}

// ---- what the kinds share

ModelEmitterUnitBase::ModelEmitterUnitBase(UnitInstance* owner, const Interface::IEmitter* emitter)
    : RecordingEmitterUnit(owner, emitter),
      m_InjectionSpeedRandom(0.0f),
      m_SharedVertexCounter(0),
      m_VertexCount(0),
      m_FirstVertex(0),
      m_RandomReachesLast(false),
      m_AnyAxis(false),
      m_pVertexChooser(nullptr),
      m_pInjectionMode(nullptr),
      m_pInjectionSpeed(nullptr) {}

// Constructors call this last. One that returns early leaves both pointers null, and CanChoose
// tests for that.
void ModelEmitterUnitBase::SelectProcedures(uint32_t pointType, uint32_t createType) {
    // Types past the known ones would leave the emission without a chooser
    // or a mode: they choose in sequence and fly from the centre.
    m_pVertexChooser =
        pointType == 1 ? &ModelEmitterUnitBase::GetVertexNo_Random : &ModelEmitterUnitBase::GetVertexNo_Sequence;
    // m_AnyAxis must be set together with the mode: it makes UpdateRotations refresh the
    // injection-axis matrix, which only the any-axis mode reads.
    switch (createType) {
        case 1:
            m_pInjectionMode = &ModelEmitterUnitBase::Injection_PointAlongNormal;
            m_AnyAxis = false;
            break;
        case 2:
            m_pInjectionMode = &ModelEmitterUnitBase::Injection_PointAlongAnyAxis;
            m_AnyAxis = true;
            break;
        default:
            m_pInjectionMode = &ModelEmitterUnitBase::Injection_CenterToPoint;
            m_AnyAxis = false;
            break;
    }
}

void ModelEmitterUnitBase::UpdateRotations() {
    UpdateLocalRotation();
    if (m_AnyAxis) UpdateInjectionAxis();
}

// The order matters: UpdateTimeline may fire at once, and a firing reads the sizes and matrices
// set just before it. Run earlier, it would place children with the previous frame's shape.
void ModelEmitterUnitBase::OnSetupUpdate() {
    const TimeParameter& time = m_pOwner->GetTime();
    Record(Call::Setup, time);
    UpdateParameterLink(time.deltaFrame);
    UpdateShape(time);
    UpdateRotations();
    UpdateTimeline();
}

// Brings the shape and rotations to the caller's time without stepping the links or the timeline,
// so it fires nothing itself.
void ModelEmitterUnitBase::OnUpdateLocalParameters(const TimeParameter& time) {
    Record(Call::LocalParameters, time);
    UpdateShape(time);
    UpdateRotations();
}

// Guards both the modulo by m_VertexCount and the calls through the two pointers. The test is for
// above zero because a count can also be negative, as with a cone whose latitude division is 0.
bool ModelEmitterUnitBase::CanChoose() const {
    return m_VertexCount > 0 && m_pVertexChooser != nullptr && m_pInjectionMode != nullptr;
}

bool ModelEmitterUnit::IsInjectionAble() const { return m_pModel != nullptr; }

// The unit's own rotation comes first, then the owner's matrix; swapped, the local rotation would
// turn about world axes. No translation is added, so it serves directions as well as offsets, and
// any scale in the owner's matrix also lengthens a direction.
Vector3 ModelEmitterUnitBase::ToWorld(const Vector3& v) const {
    return Through(Through(v, m_LocalRotationMatrix), m_pOwner->GetWorldMatrix());
}

// The path of every child: chooser, MapVertex, mode, Injection. The offset shifts the world
// position the mode returns and leaves the direction alone. A count of zero or less emits nothing.
void ModelEmitterUnitBase::Emit(const TimeParameter& time, float elapsed, int count, int item, float speed,
                                const Vector3& offset) {
    // No vertex to choose from (an empty table, a model without numbers, a
    // cone of fewer than two rings): the choice would divide by zero.
    if (!CanChoose()) return;
    for (int i = 0; i < count; ++i) {
        int vertex = (this->*m_pVertexChooser)(item);
        // The chooser has already advanced its counter here, so a refused vertex uses up its turn
        // and the firing yields fewer than count children.
        if (!MapVertex(vertex)) continue;
        Vector3 position, direction;
        float speedScale = 0.0f;
        (this->*m_pInjectionMode)(time, vertex, position, direction, speedScale);
        // The caller's speed is multiplied by the shape's own speed curve, which the mode
        // evaluates anew for each child. The mapped vertex goes along, the same number
        // GetVertexPosition accepts.
        Injection(elapsed, item, position + offset, direction, speed * speedScale, vertex);
    }
}

void ModelEmitterUnitBase::OnInjection(const TimeParameter& time, float elapsed, int count, int item, float speed) {
    Record(Call::Injection, time, elapsed, count, item, speed);
    Emit(time, elapsed, count, item, speed, Vector3::ZERO);
}

void ModelEmitterUnitBase::OnInjectionInterpolate(const TimeParameter& time, float elapsed, int count, int item,
                                                  float speed, const Vector3& point) {
    // Logged under the same kind as a plain injection, so CountCalls adds the two together.
    Record(Call::Injection, time, elapsed, count, item, speed);
    // The modes build positions around the owner's current place, so this difference moves them to
    // the given point. With the owner at (10, 0, 0) and the point at (7, 0, 0) the offset is (-3,
    // 0, 0), and a vertex at (11, 0, 0) emits from (8, 0, 0).
    Emit(time, elapsed, count, item, speed, point - m_pOwner->GetWorldMatrix().Row(3));
}

// Takes a number as GetLocalVertex knows it, after MapVertex, not a chooser's count. It uses the
// sizes and rotations of the last update, so the answer moves with the shape.
void ModelEmitterUnitBase::GetVertexPosition(int vertex, Vector3& out) const {
    const Matrix3x4& w = m_pOwner->GetWorldMatrix();
    LocalVertex v;
    // A vertex the shape lacks answers the centre rather than a read past
    // the table.
    if ((vertex == -1 && HasCentreVertex()) || !GetLocalVertex(m_pOwner->GetTime(), vertex, v)) {
        out = w.Row(3);
        return;
    }
    out = ToWorld(v.position) + w.Row(3);
}

// The item plays no part. The result runs from m_FirstVertex up to m_FirstVertex + span - 1, and
// CanChoose must have passed or span could be 0.
int ModelEmitterUnitBase::GetVertexNo_Random(int) {
    const uint32_t value = m_pRandom->Next();
    // The cone chooses among its apex and every ring vertex: one more.
    const uint32_t span = uint32_t(m_VertexCount) + (m_RandomReachesLast ? 1u : 0u);
    return int(uint32_t(m_FirstVertex) + value % span);
}

int ModelEmitterUnitBase::GetVertexNo_Sequence(int item) {
    const int32_t count = m_VertexCount;
    const GenerateUnitItem* g = item >= 0 && item < m_GenerateUnitItemCount ? m_pEmitter->GetGenerateUnitItem(item)
                                                                             : nullptr;
    // Items with this flag advance one common counter, so their children continue each other's
    // sequence, each item shifted by its own offset. With 10 vertices, offset 3 and counter 9 the
    // choice is (3 + 9) % 10 = 2, and the counter returns to 0.
    if (g != nullptr && (g->m_Flags1 & kbCVN) != 0) {
        // Read back as unsigned, so that a counter above 32767 does not turn into a negative
        // vertex.
        const int32_t c = int32_t(uint16_t(m_SharedVertexCounter));
        m_SharedVertexCounter = int16_t((c + 1) % count);
        return int((int32_t(uint16_t(g->m_VNOf)) + c) % count) + m_FirstVertex;
    }
    // g is also null for an item out of range, so this test keeps the index into VertexCounters
    // valid. Without a counter to step, the first vertex is given each time.
    if (g == nullptr || m_pItemBlock == nullptr) return m_FirstVertex;
    int16_t& own = m_pItemBlock->VertexCounters[item];
    const int32_t c = int32_t(uint16_t(own));
    own = int16_t((c + 1) % count);
    // The remainder is taken here too, so a counter that starts at or above count still lands in
    // range. The item's offset is not applied on this path.
    return int(c % count) + m_FirstVertex;
}

void ModelEmitterUnitBase::Injection_CenterToPoint(const TimeParameter& time, int vertex, Vector3& position,
                                                   Vector3& direction, float& speedScale) {
    const Matrix3x4& w = m_pOwner->GetWorldMatrix();
    // Zeroed first because the result of GetLocalVertex is not checked: a vertex the shape lacks
    // leaves zeros instead of undefined values.
    LocalVertex v{Vector3::ZERO, Vector3::ZERO, Vector3::ZERO};
    GetLocalVertex(time, vertex, v);
    position = w.Row(3);
    // Normalising after the transform removes any scale in the owner's matrix. The other branch
    // rotates a direction made in local space, so such a scale stays in its length and thus in the
    // child's motion.
    direction = NormalisesCentreDirection() ? Normalised(ToWorld(v.position)) : ToWorld(v.centreDirection);
    speedScale = ValueOf(m_pInjectionSpeed, time, m_InjectionSpeedRandom, *m_pRandom);
}

void ModelEmitterUnitBase::Injection_PointAlongNormal(const TimeParameter& time, int vertex, Vector3& position,
                                                      Vector3& direction, float& speedScale) {
    const Matrix3x4& w = m_pOwner->GetWorldMatrix();
    LocalVertex v{Vector3::ZERO, Vector3::ZERO, Vector3::ZERO};
    GetLocalVertex(time, vertex, v);
    position = ToWorld(v.position) + w.Row(3);
    // The normal is not normalised again after the transform, so a scaled owner matrix changes its
    // length.
    direction = ToWorld(v.normal);
    speedScale = ValueOf(m_pInjectionSpeed, time, m_InjectionSpeedRandom, *m_pRandom);
}

void ModelEmitterUnitBase::Injection_PointAlongAnyAxis(const TimeParameter& time, int vertex, Vector3& position,
                                                       Vector3& direction, float& speedScale) {
    const Matrix3x4& w = m_pOwner->GetWorldMatrix();
    LocalVertex v{Vector3::ZERO, Vector3::ZERO, Vector3::ZERO};
    GetLocalVertex(time, vertex, v);
    position = ToWorld(v.position) + w.Row(3);
    // The direction is the same for every vertex; only the start point varies. The axis still
    // turns with the local rotation and the owner.
    direction = ToWorld(m_InjectionAxisMatrix.Row(2));
    speedScale = ValueOf(m_pInjectionSpeed, time, m_InjectionSpeedRandom, *m_pRandom);
}

// ---- sphere

SphereModelEmitterUnit::SphereModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : ModelEmitterUnitBase(owner, emitter),
      m_pSphereData(emitter->GetSphereModelEmitter()),
      m_RadiusRandom(0.0f),
      m_Radius(0.0f) {
    // Without data the count stays 0 and the pointers null, so Emit returns before it chooses. The
    // other table shapes and the cone rely on the same early return.
    if (m_pSphereData == nullptr) return;
    m_pInjectionSpeed = m_pSphereData->GetInjectionSpeed();
    // The draws share one generator, so changing their order can change the values each parameter
    // gets.
    m_InjectionSpeedRandom = InitOf(m_pInjectionSpeed, *m_pRandom);
    m_RadiusRandom = InitOf(m_pSphereData->GetRadius(), *m_pRandom);
    m_VertexCount = PointCountOf(m_pSphereData);
    SelectProcedures(m_pSphereData->GetGeneratePointType(), m_pSphereData->GetGenerateCreateType());
}

void SphereModelEmitterUnit::UpdateShape(const TimeParameter& time) {
    if (m_pSphereData != nullptr) m_Radius = ValueOf(m_pSphereData->GetRadius(), time, m_RadiusRandom, *m_pRandom);
}

bool SphereModelEmitterUnit::GetLocalVertex(const TimeParameter&, int vertex, LocalVertex& out) const {
    const EmitterPoint* p = PointOf(m_pSphereData, vertex);
    if (p == nullptr) return false;
    const Vector3 unit = PointPosition(*p);
    out.position = unit * m_Radius;
    out.normal = PointNormal(p->m_Normal);
    // Taken from the unscaled point, so the direction survives a radius of 0, when every position
    // falls on the centre.
    out.centreDirection = Normalised(unit);
    return true;
}

// ---- box

BoxModelEmitterUnit::BoxModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : ModelEmitterUnitBase(owner, emitter), m_pBoxData(emitter->GetBoxModelEmitter()), m_Size{}, m_SizeRandom{} {
    if (m_pBoxData == nullptr) return;
    m_pInjectionSpeed = m_pBoxData->GetInjectionSpeed();
    m_InjectionSpeedRandom = InitOf(m_pInjectionSpeed, *m_pRandom);
    if (const Interface::IAxis3FunctionCurve* s = m_pBoxData->GetSize()) s->InitRandom(*m_pRandom, m_SizeRandom);
    m_VertexCount = PointCountOf(m_pBoxData);
    SelectProcedures(m_pBoxData->GetGeneratePointType(), m_pBoxData->GetGenerateCreateType());
}

void BoxModelEmitterUnit::UpdateShape(const TimeParameter& time) {
    if (m_pBoxData == nullptr) return;
    // With no size curve m_Size keeps its initial zeros and all vertices sit at the centre.
    if (const Interface::IAxis3FunctionCurve* s = m_pBoxData->GetSize())
        s->GetValue(time, m_SizeRandom, *m_pRandom, m_Size);
}

bool BoxModelEmitterUnit::GetLocalVertex(const TimeParameter&, int vertex, LocalVertex& out) const {
    const EmitterPoint* p = PointOf(m_pBoxData, vertex);
    if (p == nullptr) return false;
    // Each axis scales separately: size (2, 4, 6) turns a point (0.5, -0.5, 0.5) into (1, -2, 3).
    // The normal comes from the table and ignores the size.
    out.position = {m_Size[0] * p->m_Position[0], m_Size[1] * p->m_Position[1], m_Size[2] * p->m_Position[2]};
    out.normal = PointNormal(p->m_Normal);
    out.centreDirection = out.position;  // normalised after the rotations
    return true;
}

// ---- plane

PlaneModelEmitterUnit::PlaneModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : ModelEmitterUnitBase(owner, emitter), m_pPlaneData(emitter->GetPlaneModelEmitter()), m_Size{}, m_SizeRandom{} {
    if (m_pPlaneData == nullptr) return;
    m_pInjectionSpeed = m_pPlaneData->GetInjectionSpeed();
    m_InjectionSpeedRandom = InitOf(m_pInjectionSpeed, *m_pRandom);
    if (const Interface::IAxis2FunctionCurve* s = m_pPlaneData->GetSize()) s->InitRandom(*m_pRandom, m_SizeRandom);
    m_VertexCount = PointCountOf(m_pPlaneData);
    SelectProcedures(m_pPlaneData->GetGeneratePointType(), m_pPlaneData->GetGenerateCreateType());
}

void PlaneModelEmitterUnit::UpdateShape(const TimeParameter& time) {
    if (m_pPlaneData == nullptr) return;
    // Two values only: the first scales local x, the second local z. Size (4, 2) puts a point with
    // x 0.5 and z -0.5 at (2, 0, -1).
    if (const Interface::IAxis2FunctionCurve* s = m_pPlaneData->GetSize())
        s->GetValue(time, m_SizeRandom, *m_pRandom, m_Size);
}

bool PlaneModelEmitterUnit::GetLocalVertex(const TimeParameter&, int vertex, LocalVertex& out) const {
    const EmitterPoint* p = PointOf(m_pPlaneData, vertex);
    if (p == nullptr) return false;
    // The plane lies in local XZ: the point's own y and normal are not used.
    out.position = {m_Size[0] * p->m_Position[0], 0.0f, m_Size[1] * p->m_Position[2]};
    out.normal = Vector3::Y;
    out.centreDirection = Normalised(out.position);
    return true;
}

// ---- cylinder

CylinderModelEmitterUnit::CylinderModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : ModelEmitterUnitBase(owner, emitter),
      m_pCylinderData(emitter->GetCylinderModelEmitter()),
      m_LengthRandom(0.0f),
      m_RadiusRandom(0.0f),
      m_Length(0.0f),
      m_Radius(0.0f) {
    if (m_pCylinderData == nullptr) return;
    m_pInjectionSpeed = m_pCylinderData->GetInjectionSpeed();
    m_InjectionSpeedRandom = InitOf(m_pInjectionSpeed, *m_pRandom);
    m_LengthRandom = InitOf(m_pCylinderData->GetLength(), *m_pRandom);
    m_RadiusRandom = InitOf(m_pCylinderData->GetRadius(), *m_pRandom);
    m_VertexCount = PointCountOf(m_pCylinderData);
    SelectProcedures(m_pCylinderData->GetGeneratePointType(), m_pCylinderData->GetGenerateCreateType());
}

// Both sizes must be current before GetLocalVertex runs, since it reads these members and ignores
// the time it is given.
void CylinderModelEmitterUnit::UpdateShape(const TimeParameter& time) {
    if (m_pCylinderData == nullptr) return;
    m_Length = ValueOf(m_pCylinderData->GetLength(), time, m_LengthRandom, *m_pRandom);
    m_Radius = ValueOf(m_pCylinderData->GetRadius(), time, m_RadiusRandom, *m_pRandom);
}

bool CylinderModelEmitterUnit::GetLocalVertex(const TimeParameter&, int vertex, LocalVertex& out) const {
    const EmitterPoint* p = PointOf(m_pCylinderData, vertex);
    if (p == nullptr) return false;
    out.position = {m_Radius * p->m_Position[0], m_Length * p->m_Position[1], m_Radius * p->m_Position[2]};
    out.normal = PointNormal(p->m_Normal);
    // Follows the scaled point, so it tilts as length and radius change. A point (1, 1, 0) with
    // radius 3 and length 4 lies at (3, 4, 0) and gives (0.6, 0.8, 0).
    out.centreDirection = Normalised(out.position);
    return true;
}

// ---- cone

ConeModelEmitterUnit::ConeModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : ModelEmitterUnitBase(owner, emitter),
      m_pConeData(emitter->GetConeModelEmitter()),
      m_Segments(0),
      m_RingDivisor(0.0f),
      m_SegmentDivisor(0.0f) {
    if (m_pConeData == nullptr) return;
    m_pInjectionSpeed = m_pConeData->GetInjectionSpeed();
    m_InjectionSpeedRandom = InitOf(m_pInjectionSpeed, *m_pRandom);
    // Only the low 8 bits count. One is taken off because ring 0 is the apex: a latitude division
    // of 5 leaves 4 rings around it.
    const int32_t rings = int32_t(m_pConeData->GetLatitudeDivide() & 0xFFu) - 1;
    m_Segments = int32_t(m_pConeData->GetLongitudeDivide() & 0xFFu);
    // Two 8-bit divisions multiply past 16 bits: the count is kept in 32.
    m_VertexCount = m_Segments * rings;
    m_RingDivisor = float(rings);
    m_SegmentDivisor = float(m_Segments);
    // All the vertices of ring 0 coincide at the apex, so choosing starts at the last of them.
    // With 8 segments and 4 rings, 0 to 7 are the apex, the first choice is 7 and the count is 32.
    m_FirstVertex = m_VertexCount > 0 ? m_Segments - 1 : 0;
    // Widens the random span by one: in that example 33 values, 7 to 39, which are the apex once
    // and each of the 32 ring vertices.
    m_RandomReachesLast = true;
    SelectProcedures(m_pConeData->GetGeneratePointType(), m_pConeData->GetGenerateCreateType());
}

// Computes the point from the curves at the given time instead of reading stored sizes, so it does
// not depend on UpdateShape. The count test also keeps m_Segments and m_RingDivisor from being
// zero in the divisions below.
bool ConeModelEmitterUnit::GetLocalVertex(const TimeParameter& time, int vertex, LocalVertex& out) const {
    // Vertices past the last ring, or of a cone with no ring, are none.
    if (m_pConeData == nullptr || m_VertexCount <= 0 || vertex < 0 || vertex >= m_VertexCount + m_Segments)
        return false;
    const float radius = PlainValueOf(m_pConeData->GetRadius(), time);
    const float angle = PlainValueOf(m_pConeData->GetInjectionAngle(), time);
    const int ring = vertex / m_Segments;
    const int segment = vertex % m_Segments;
    // The last ring reaches the full angle, in radians. With 8 segments, 4 rings and angle 1.0,
    // vertex 20 is ring 2, segment 4: theta is 0.5, phi is pi and k is about (0, 0.878, -0.479).
    const float theta = angle * float(ring) / m_RingDivisor;
    // The segment stops one short of m_Segments, so phi never reaches a full turn and the first
    // vertex of a ring is not repeated.
    const float phi = float(segment) * kFullTurn / m_SegmentDivisor;
    // Unit length by construction, with the cone's axis along local +Y, so it serves unchanged as
    // normal and centre direction.
    const Vector3 k = {std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
    out.position = k * radius;
    out.normal = k;
    out.centreDirection = k;
    return true;
}

// ---- mesh model

ModelEmitterUnit::ModelEmitterUnit(UnitInstance* owner, const Interface::IEmitter* emitter)
    : ModelEmitterUnitBase(owner, emitter), m_pModelData(emitter->GetModelEmitter()), m_pModel(nullptr) {
    const Interface::IPackage* package = owner->m_pPackage->m_pPackageData;
    if (m_pModelData != nullptr && package != nullptr) m_pModel = package->GetModel(int(m_pModelData->GetModelNo()));
    if (m_pModel == nullptr) {
        // A model the package lacks: the unit has nothing to emit from.
        if (owner->IsAlive()) owner->SwitchToDisable();
        // m_pModel stays null, which makes IsInjectionAble, MapVertex and GetLocalVertex all
        // answer false.
        return;
    }
    // Counts the entries of the model's vertex-number list, not its emitter vertices. The chooser
    // picks an entry, so a vertex listed twice is emitted from twice as often.
    const uint32_t count = m_pModel->GetVertexNumberCount();
    // Clamped so that a huge unsigned count does not become a negative one.
    m_VertexCount = count > 0x7FFFFFFFu ? 0x7FFFFFFF : int32_t(count);
    m_pInjectionSpeed = m_pModelData->GetInjectionSpeed();
    m_InjectionSpeedRandom = InitOf(m_pInjectionSpeed, *m_pRandom);
    SelectProcedures(m_pModelData->GetGeneratePointType(), m_pModelData->GetGenerateCreateType());
}

// Replaces the list index with the emitter vertex it names. The index must come from a chooser,
// since it is not checked against the list here.
bool ModelEmitterUnit::MapVertex(int& vertex) const {
    if (m_pModel == nullptr) return false;
    vertex = int(uint16_t(m_pModel->GetVertexNumber(vertex)));
    // A number past the model's emitter vertices emits nothing.
    return uint32_t(vertex) < m_pModel->GetEmitterVertexCount();
}

bool ModelEmitterUnit::GetLocalVertex(const TimeParameter&, int vertex, LocalVertex& out) const {
    // The range is tested again because GetVertexPosition calls this without going through
    // MapVertex.
    if (m_pModel == nullptr || vertex < 0 || uint32_t(vertex) >= m_pModel->GetEmitterVertexCount()) return false;
    const ModelEmitterVertex* p = m_pModel->GetEmitterVertex(vertex);
    if (p == nullptr) return false;
    // Model positions are used as stored; no size curve applies, and scale can come only from the
    // owner's matrix.
    out.position = {p->m_Position[0], p->m_Position[1], p->m_Position[2]};
    out.normal = PointNormal(p->m_Direction);
    out.centreDirection = Normalised(out.position);
    return true;
}

}  // namespace MIRNCore
