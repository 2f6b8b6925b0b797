// The trails on one and on two axes: construction, the choice of their
// procedures and the base-point history their later steps read.
#include <cmath>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"

namespace MIRNCore {

namespace TrailParticleUnit_Axis1_GetTangent {
void X(Vector3& first, const Matrix3x4& m) { first = -m.Row(0); }
void Y(Vector3& first, const Matrix3x4& m) { first = m.Row(1); }
void Z(Vector3& first, const Matrix3x4& m) { first = -m.Row(2); }
}  // namespace TrailParticleUnit_Axis1_GetTangent

namespace TrailParticleUnit_Axis2_GetTangent {
void XY(Vector3& first, Vector3& second, const Matrix3x4& m) {
    first = -m.Row(0);
    second = m.Row(1);
}
void YZ(Vector3& first, Vector3& second, const Matrix3x4& m) {
    first = m.Row(1);
    second = -m.Row(2);
}
void ZX(Vector3& first, Vector3& second, const Matrix3x4& m) {
    first = -m.Row(2);
    second = -m.Row(0);
}
}  // namespace TrailParticleUnit_Axis2_GetTangent

namespace {

uint32_t Rounded(size_t bytes) { return uint32_t((bytes + 15) & ~size_t(15)); }

// Past this many whole intervals in one step the counter is reduced in one
// division: subtracting an interval from a huge float changes nothing.
constexpr int kIntervalSubtractions = 1024;

// The steps both axis trails share; Axes says how many direction histories
// the unit keeps (m_pBaseTangent, and m_pBaseTangent2 with two).
template <typename Unit, int Axes>
struct AxisTrailRecorder {
    using BasePoint = AxisTrailBasePoint;
    struct Arrays {
        BasePoint* points;
        Vector3* tangents[Axes];
        bool Complete() const {
            for (Vector3* t : tangents)
                if (t == nullptr) return false;
            return points != nullptr;
        }
    };

    // Every array is asked for, in order, even after one failed.
    static Arrays Reserve(const Unit& u) {
        Arrays a;
        a.points = static_cast<BasePoint*>(CacheAllocator::Allocate(Rounded(size_t(u.m_PointCount) * sizeof(BasePoint))));
        for (Vector3*& t : a.tangents)
            t = static_cast<Vector3*>(CacheAllocator::Allocate(Rounded(size_t(u.m_PointCount) * sizeof(Vector3))));
        return a;
    }
    static Arrays Current(const Unit& u) {
        Arrays a;
        a.points = u.m_pBasePoint;
        a.tangents[0] = u.m_pBaseTangent;
        if constexpr (Axes == 2) a.tangents[1] = u.m_pBaseTangent2;
        return a;
    }
    static void Publish(Unit& u, const Arrays& a) {
        u.m_pBasePoint = a.points;
        u.m_pBaseTangent = a.tangents[0];
        if constexpr (Axes == 2) u.m_pBaseTangent2 = a.tangents[1];
    }
    static void Clear(Unit& u) {
        Arrays none{};
        Publish(u, none);
    }
    static void CopyAll(const Unit& u, const Arrays& to, const Arrays& from) {
        const size_t n = u.m_PointCount;
        std::memcpy(to.points, from.points, n * sizeof(BasePoint));
        for (int k = 0; k < Axes; ++k) std::memcpy(to.tangents[k], from.tangents[k], n * sizeof(Vector3));
    }

    static void DrawMatrix(Unit& u, Matrix3x4& m, const TimeParameter& time) {
        (u.*(u.m_pDrawWork->m_pApplyDrawSRTProc))(m, u.m_pUnitInstance->GetWorldMatrix(), time);
    }
    static void Tangents(const Unit& u, const Matrix3x4& m, Vector3 (&out)[Axes]) {
        const uint32_t row = u.m_DirectionType - (Axes == 1 ? 1u : 4u);
        if constexpr (Axes == 1)
            Unit::pGetTangentProcTbl[row](out[0], m);
        else
            Unit::pGetTangentProcTbl[row](out[0], out[1], m);
    }
    static Vector3 ToLocal(const Unit& u, const Vector3& world) {
        Vector3 local;
        Vector3::TransformCoord(local, world, u.m_pLocalHistoryInstance->GetInverseWorldMatrix());
        return local;
    }

    // Up the unit parents as long as the parent itself follows its own
    // parent's position; the trail's own instance when it does not.
    static BaseInstance* FindLocalHistoryInstance(const Unit& u) {
        BaseInstance* current = u.m_pUnitInstance;
        for (;;) {
            BaseInstance* parent = current->GetParent();
            if (parent == nullptr || parent->GetType() != 4) return current;
            const auto* unit = static_cast<const UnitInstance*>(parent);
            if (unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_Always &&
                unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameter)
                return current;
            current = parent;
        }
    }

    static void FirstFrame(Unit& u, const TimeParameter& time) {
        const Arrays a = Reserve(u);
        Publish(u, a);  // each pointer as obtained
        if (!a.Complete()) return;
        u.m_pOnCreateBasePointProc = &Unit::OnCreateBasePoint;
        Matrix3x4 m;
        DrawMatrix(u, m, time);
        Vector3 p = m.Row(3);
        if (u.m_LocalHistoryEnable) {
            u.m_pLocalHistoryInstance = FindLocalHistoryInstance(u);
            p = ToLocal(u, p);
        }
        Vector3 t[Axes];
        Tangents(u, m, t);
        for (uint32_t i = 0; i < u.m_PointCount; ++i) {
            a.points[i] = BasePoint{p, 0.0f};
            for (int k = 0; k < Axes; ++k) a.tangents[k][i] = t[k];
        }
    }

    // 1 when the interval has run out in this step; the counter keeps the
    // remainder below one interval.
    static uint32_t AdvanceInterval(Unit& u, float step) {
        float c = u.m_IntervalTime + step;
        const float interval = u.m_PointInterval;
        uint32_t seal = 0;
        if (!std::isfinite(c)) {
            // A step of infinity or NaN: one point, and the count starts over
            // instead of sealing never again.
            c = 0.0f;
            seal = 1;
        } else if (c >= interval) {
            seal = 1;
            int n = 0;
            while (interval <= c && n < kIntervalSubtractions) c -= interval, ++n;
            if (interval <= c) c = std::fmod(c, interval);
        }
        u.m_IntervalTime = c;
        return seal;
    }

    static void Frame(Unit& u, const TimeParameter& time) {
        const Runtime::TrailParticle& trail = *u.m_pTrailParticle;
        const RandomGenerator& random = *u.m_pRandom;
        const float d = trail.GetDistortion()->GetValue(time, u.m_pDrawParameter->m_DistortionRandom, random);
        const uint32_t seal = AdvanceInterval(u, time.deltaFrame);
        const Arrays old = Current(u);
        const Arrays a = Reserve(u);
        if (!a.Complete() || !old.Complete()) {
            Clear(u);
            return;
        }
        const uint32_t n = u.m_PointCount;
        const PackageInstance* package = u.m_pUnitInstance->GetPackage();
        if (package != nullptr && package->m_StepIsZero != 0) {
            CopyAll(u, a, old);
        } else {
            Matrix3x4 m;
            DrawMatrix(u, m, time);
            for (uint32_t i = n - 1; i >= 1; --i) a.points[i] = old.points[i - seal];
            Vector3 h = m.Row(3);
            if (u.m_LocalHistoryEnable) h = ToLocal(u, h);
            if (d != 0.0f) {
                const float u1 = random.NextOneToTwo(), u2 = random.NextOneToTwo(), u3 = random.NextOneToTwo();
                h.x = (h.x - d) + (2.0f * d * u1 - 2.0f * d);
                h.y = (h.y - d) + (2.0f * d * u2 - 2.0f * d);
                h.z = (h.z - d) + (2.0f * d * u3 - 2.0f * d);
            }
            a.points[0].m_Position = h;
            for (int k = 0; k < Axes; ++k)
                for (uint32_t i = n - 1; i >= 1; --i) a.tangents[k][i] = old.tangents[k][i - seal];
        }
        a.points[0].m_Length = approxSqrt(Vector3::LengthSq(a.points[0].m_Position - a.points[1].m_Position));
        Matrix3x4 m;
        DrawMatrix(u, m, time);
        Vector3 t[Axes];
        Tangents(u, m, t);
        for (int k = 0; k < Axes; ++k) a.tangents[k][0] = t[k];
        Publish(u, a);
        const int32_t stop = trail.GetUpdateStopFrame();
        if (stop > 0 && float(stop) <= u.m_pUnitInstance->GetTime().totalFrame)
            u.m_pOnCreateBasePointProc = &Unit::OnCreateBasePoint_UpdateStop;
    }

    static void Frozen(Unit& u) {
        const Arrays old = Current(u);
        const Arrays a = Reserve(u);
        if (!a.Complete() || !old.Complete()) {
            Clear(u);
            return;
        }
        CopyAll(u, a, old);
        Publish(u, a);
    }

    // Rows by centre switch x 2 + edge switch.
    static void Bind(Unit& u) {
        struct Variant {
            typename Unit::UpdateProc update;
            typename Unit::DrawProc draw;
            typename Unit::VertexProc vertex;
        };
        static const Variant kVariants[4] = {
            {&Unit::OnExecuteUpdate_CenterOff_EdgeOff, &Unit::OnExecuteDraw_CenterOff_EdgeOff,
             &Unit::OnCreateVertex_CenterOff_EdgeOff},
            {&Unit::OnExecuteUpdate_CenterOff_EdgeOn, &Unit::OnExecuteDraw_CenterOff_EdgeOn,
             &Unit::OnCreateVertex_CenterOff_EdgeOn},
            {&Unit::OnExecuteUpdate_CenterOn__EdgeOff, &Unit::OnExecuteDraw_CenterOn__EdgeOff,
             &Unit::OnCreateVertex_CenterOn__EdgeOff},
            {&Unit::OnExecuteUpdate_CenterOn__EdgeOn, &Unit::OnExecuteDraw_CenterOn__EdgeOn,
             &Unit::OnCreateVertex_CenterOn__EdgeOn},
        };
        const Variant& v = kVariants[(u.m_pTrailParticle->GetCenterPointEnable() != 0 ? 2u : 0u) +
                                     (u.m_pTrailParticle->GetEdgeColorEnable() != 0 ? 1u : 0u)];
        u.m_pOnExecuteUpdateProc = v.update;
        u.m_pOnExecuteDrawProc = v.draw;
        u.m_pOnCreateVertexProc = v.vertex;
    }

    static void Disable(Unit& u) {
        if (u.m_pUnitInstance->IsAlive()) u.m_pUnitInstance->SwitchToDisable();
    }

    static void Construct(Unit& u) {
        if (u.m_pDrawWork == nullptr || u.m_pTrailParticle == nullptr) return;
        u.m_pDrawParameter =
            static_cast<typename Unit::DrawParameter*>(InstanceAllocator::Allocate(sizeof(typename Unit::DrawParameter)));
        if (u.m_pDrawParameter == nullptr) {
            Disable(u);
            return;
        }
        u.InitDrawParameter(u.m_pDrawParameter);
        Bind(u);
        // A history of fewer than two points has no segment: it stays empty
        // rather than writing its head over another unit's scratch.
        if (u.m_PointCount < 2) return;
        (u.*(u.m_pOnCreateBasePointProc))(TimeParameter::ZERO);
        if (!u.HasHistory()) Disable(u);
    }

    // Recording only, for now: the later steps read the history.
    static void Update(Unit& u, const TimeParameter& time) {
        if (u.m_pDrawParameter == nullptr || u.m_PointCount < 2) return;
        (u.*(u.m_pOnCreateBasePointProc))(time);
        if (!u.HasHistory()) Disable(u);
    }
};

}  // namespace

// ---- one axis
template <int N>
const typename TrailParticleUnit_Axis1<VertexShape<N>>::TangentProc
    TrailParticleUnit_Axis1<VertexShape<N>>::pGetTangentProcTbl[3] = {
        &TrailParticleUnit_Axis1_GetTangent::X, &TrailParticleUnit_Axis1_GetTangent::Y,
        &TrailParticleUnit_Axis1_GetTangent::Z};

template <int N>
TrailParticleUnit_Axis1<VertexShape<N>>::TrailParticleUnit_Axis1(UnitInstance* unitInstance,
                                                                 const Interface::IParticle* particle)
    : TrailParticleUnit(unitInstance, particle), m_CreateGeometryJob(this) {
    static_assert(sizeof(DrawParameter) <= kInstanceBlockSize, "one pool block");
    AxisTrailRecorder<Self, 1>::Construct(*this);
}
template <int N>
TrailParticleUnit_Axis1<VertexShape<N>>::~TrailParticleUnit_Axis1() {
    if (m_pDrawParameter != nullptr) InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::ExecuteUpdate(const TimeParameter& time) {
    AxisTrailRecorder<Self, 1>::Update(*this, time);
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::ExecuteDraw() {
    if (m_pOnExecuteDrawProc != nullptr) (this->*m_pOnExecuteDrawProc)();
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::OnCreateBasePoint_FirstFrame(const TimeParameter& time) {
    AxisTrailRecorder<Self, 1>::FirstFrame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::OnCreateBasePoint(const TimeParameter& time) {
    AxisTrailRecorder<Self, 1>::Frame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::OnCreateBasePoint_UpdateStop(const TimeParameter&) {
    AxisTrailRecorder<Self, 1>::Frozen(*this);
}

// ---- two axes
template <int N>
const typename TrailParticleUnit_Axis2<VertexShape<N>>::TangentProc
    TrailParticleUnit_Axis2<VertexShape<N>>::pGetTangentProcTbl[3] = {
        &TrailParticleUnit_Axis2_GetTangent::XY, &TrailParticleUnit_Axis2_GetTangent::YZ,
        &TrailParticleUnit_Axis2_GetTangent::ZX};

template <int N>
TrailParticleUnit_Axis2<VertexShape<N>>::TrailParticleUnit_Axis2(UnitInstance* unitInstance,
                                                                 const Interface::IParticle* particle)
    : TrailParticleUnit(unitInstance, particle), m_CreateGeometryJob(this) {
    static_assert(sizeof(DrawParameter) <= kInstanceBlockSize, "one pool block");
    AxisTrailRecorder<Self, 2>::Construct(*this);
}
template <int N>
TrailParticleUnit_Axis2<VertexShape<N>>::~TrailParticleUnit_Axis2() {
    if (m_pDrawParameter != nullptr) InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::ExecuteUpdate(const TimeParameter& time) {
    AxisTrailRecorder<Self, 2>::Update(*this, time);
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::ExecuteDraw() {
    if (m_pOnExecuteDrawProc != nullptr) (this->*m_pOnExecuteDrawProc)();
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::OnCreateBasePoint_FirstFrame(const TimeParameter& time) {
    AxisTrailRecorder<Self, 2>::FirstFrame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::OnCreateBasePoint(const TimeParameter& time) {
    AxisTrailRecorder<Self, 2>::Frame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::OnCreateBasePoint_UpdateStop(const TimeParameter&) {
    AxisTrailRecorder<Self, 2>::Frozen(*this);
}

template class TrailParticleUnit_Axis1<VertexShape<0>>;
template class TrailParticleUnit_Axis1<VertexShape<1>>;
template class TrailParticleUnit_Axis1<VertexShape<2>>;
template class TrailParticleUnit_Axis1<VertexShape<3>>;
template class TrailParticleUnit_Axis1<VertexShape<4>>;
template class TrailParticleUnit_Axis1<VertexShape<5>>;
template class TrailParticleUnit_Axis1<VertexShape<6>>;
template class TrailParticleUnit_Axis2<VertexShape<0>>;
template class TrailParticleUnit_Axis2<VertexShape<1>>;
template class TrailParticleUnit_Axis2<VertexShape<2>>;
template class TrailParticleUnit_Axis2<VertexShape<3>>;
template class TrailParticleUnit_Axis2<VertexShape<4>>;
template class TrailParticleUnit_Axis2<VertexShape<5>>;
template class TrailParticleUnit_Axis2<VertexShape<6>>;

}  // namespace MIRNCore
