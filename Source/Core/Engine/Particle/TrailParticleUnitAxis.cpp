// The trails on one and on two axes: construction, the choice of their
// procedures, the base-point history, the frame's resampled points, their
// widths, colours and UV words, and the strips' geometry. The one- and
// two-axis trails run the same code with their strip count.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"

namespace MIRNCore {

namespace TrailParticleUnit_Axis1_GetTangent {
// The row keeps whatever scale the draw matrix carries, and the vertex step multiplies it by the
// width: a row of length 2 with a width of 1 puts the strip's side 2 units from its middle.
void X(Vector3& first, const Matrix3x4& m) { first = -m.Row(0); }
void Y(Vector3& first, const Matrix3x4& m) { first = m.Row(1); }
void Z(Vector3& first, const Matrix3x4& m) { first = -m.Row(2); }
}  // namespace TrailParticleUnit_Axis1_GetTangent

namespace TrailParticleUnit_Axis2_GetTangent {
// The two directions stay separate to the end: first feeds the first strip and second the crossed
// strip, both around the same positions.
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

// Rounds a byte count up to a multiple of 16: 40 becomes 48, while 48 and 0 stay as they are.
uint32_t Rounded(size_t bytes) { return uint32_t((bytes + 15) & ~size_t(15)); }

// Past this many whole intervals in one step the counter is reduced in one
// division: subtracting an interval from a huge float changes nothing.
constexpr int kIntervalSubtractions = 1024;

// The steps both axis trails share; Axes says how many direction histories
// the unit keeps (m_pBaseTangent, and m_pBaseTangent2 with two).
template <typename Unit, int Axes>
struct AxisTrail {
    using BasePoint = AxisTrailBasePoint;
    // One generation of the history: index 0 is the head, higher indices are older. The points and
    // each direction array run in parallel with m_PointCount entries, so a shift of one has to be
    // matched in the others.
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
        // Each history step takes a new set here and fills it from the previous one; the contents
        // are unset until then. A failed allocation shows up as a null pointer, which Complete
        // reports.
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
    // Makes the set the unit's current history. The old pointers are overwritten, so anything
    // still needed from them has to be copied before this call.
    static void Publish(Unit& u, const Arrays& a) {
        u.m_pBasePoint = a.points;
        u.m_pBaseTangent = a.tangents[0];
        if constexpr (Axes == 2) u.m_pBaseTangent2 = a.tangents[1];
    }
    // Value initialisation makes all the pointers null, so HasHistory turns false and Update
    // disables the unit.
    static void Clear(Unit& u) {
        Arrays none{};
        Publish(u, none);
    }
    static void CopyAll(const Unit& u, const Arrays& to, const Arrays& from) {
        const size_t n = u.m_PointCount;
        std::memcpy(to.points, from.points, n * sizeof(BasePoint));
        for (int k = 0; k < Axes; ++k) std::memcpy(to.tangents[k], from.tangents[k], n * sizeof(Vector3));
    }

    // Row 3 of the result is the particle's position and rows 0 to 2 give the axis directions. The
    // step is chosen through m_pDrawWork, which Construct has checked for null.
    static void DrawMatrix(Unit& u, Matrix3x4& m, const TimeParameter& time) {
        (u.*(u.m_pDrawWork->m_pApplyDrawSRTProc))(m, u.m_pUnitInstance->GetWorldMatrix(), time);
    }
    static void Tangents(const Unit& u, const Matrix3x4& m, Vector3 (&out)[Axes]) {
        // Types 1 to 3 index the one-axis table and 4 to 6 the two-axis table, so type 5 gives row
        // 1, which is YZ. Construct refuses other types before this can run, since a smaller one
        // would wrap round to a huge index.
        const uint32_t row = u.m_DirectionType - (Axes == 1 ? 1u : 4u);
        if constexpr (Axes == 1)
            Unit::pGetTangentProcTbl[row](out[0], m);
        else
            Unit::pGetTangentProcTbl[row](out[0], out[1], m);
    }
    static Vector3 ToLocal(const Unit& u, const Vector3& world) {
        // No instance means the history is kept in world space, so the point passes through
        // unchanged. Update makes the same test before it converts back; the two have to agree.
        if (u.m_pLocalHistoryInstance == nullptr) return world;
        Vector3 local;
        Vector3::TransformCoord(local, world, u.m_pLocalHistoryInstance->GetInverseWorldMatrix());
        return local;
    }

    // Up the unit parents as long as the parent itself follows its own
    // parent's position. When that stops at the trail's own instance the
    // history keeps world space: its own frame would carry every point along
    // with the head and fold the trail onto it.
    static BaseInstance* FindLocalHistoryInstance(const Unit& u) {
        BaseInstance* space = FollowedSpace(u);
        return space != u.m_pUnitInstance ? space : nullptr;
    }
    static BaseInstance* FollowedSpace(const Unit& u) {
        BaseInstance* current = u.m_pUnitInstance;
        for (;;) {
            BaseInstance* parent = current->GetParent();
            // The cast below relies on this type test, so it has to come first. For a unit U under
            // A under B, where A follows B but B follows nothing, the climb goes from U to A and
            // stops there, because B fails the next test.
            if (parent == nullptr || parent->GetType() != 4) return current;
            const auto* unit = static_cast<const UnitInstance*>(parent);
            if (unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_Always &&
                unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameter)
                return current;
            current = parent;
        }
    }

    // Fills the whole history with the current position and direction, so the trail starts folded
    // onto its head. It normally runs once, from Construct; after success the procedure pointer
    // moves on to OnCreateBasePoint.
    static void FirstFrame(Unit& u, const TimeParameter& time) {
        const Arrays a = Reserve(u);
        Publish(u, a);  // each pointer as obtained
        // On failure the procedure stays at the first-frame step and at least one published
        // pointer is null, which Construct sees through HasHistory.
        if (!a.Complete()) return;
        u.m_pOnCreateBasePointProc = &Unit::OnCreateBasePoint;
        Matrix3x4 m;
        DrawMatrix(u, m, time);
        Vector3 p = m.Row(3);
        if (u.m_LocalHistoryEnable) {
            // The instance is looked up once and kept, and it has to be set before ToLocal, which
            // would otherwise return the world position.
            u.m_pLocalHistoryInstance = FindLocalHistoryInstance(u);
            p = ToLocal(u, p);
        }
        Vector3 t[Axes];
        Tangents(u, m, t);
        for (uint32_t i = 0; i < u.m_PointCount; ++i) {
            // Lengths of 0 fall under Resample's threshold, so a trail that has not moved is
            // copied as it stands rather than divided by a zero length.
            a.points[i] = BasePoint{p, 0.0f};
            for (int k = 0; k < Axes; ++k) a.tangents[k][i] = t[k];
        }
    }

    // 1 when the interval has run out in this step; the counter keeps the
    // remainder below one interval.
    static uint32_t AdvanceInterval(Unit& u, float step) {
        // With an interval of 2, a counter of 1.5 and a step of 3, the sum 4.5 seals one point and
        // leaves 0.5. Two intervals have passed but only one point is added, because a step has
        // just one new position to record.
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
            // Reached only when the subtractions did not bring the counter below the interval, as
            // with a very large step.
            if (interval <= c) c = std::fmod(c, interval);
        }
        u.m_IntervalTime = c;
        return seal;
    }

    // Builds the next generation of the history. Index 0 is a live head, rewritten on each moving
    // step. When the interval runs out, the old head is sealed as point 1 and the oldest point
    // drops off.
    static void Frame(Unit& u, const TimeParameter& time) {
        const Runtime::TrailParticle& trail = *u.m_pTrailParticle;
        const RandomGenerator& random = *u.m_pRandom;
        const float d = trail.GetDistortion()->GetValue(time, u.m_pDrawParameter->m_DistortionRandom, random);
        const uint32_t seal = AdvanceInterval(u, time.deltaFrame);
        const Arrays old = Current(u);
        const Arrays a = Reserve(u);
        // The old set is needed as the source and the new one as the target. If either lacks an
        // array the history is given up, and Update disables the unit on its return.
        if (!a.Complete() || !old.Complete()) {
            Clear(u);
            return;
        }
        const uint32_t n = u.m_PointCount;
        const PackageInstance* package = u.m_pUnitInstance->GetPackage();
        // On a zero step the points keep their places, distortion included, but they still have to
        // move into the new arrays.
        if (package != nullptr && package->m_StepIsZero != 0) {
            CopyAll(u, a, old);
        } else {
            Matrix3x4 m;
            DrawMatrix(u, m, time);
            // With four points and a seal of 1, new points 1 to 3 are old points 0 to 2; with a
            // seal of 0 they are old points 1 to 3. The lengths move along unchanged, as each
            // still describes the distance to the same older neighbour.
            for (uint32_t i = n - 1; i >= 1; --i) a.points[i] = old.points[i - seal];
            Vector3 h = m.Row(3);
            // Only positions go through ToLocal; the directions are stored as the draw matrix
            // gives them.
            if (u.m_LocalHistoryEnable) h = ToLocal(u, h);
            // The offset is worked out per axis: a random value of 1 gives h - d and a value of 2
            // gives h + d. With no distortion no random numbers are drawn, so the generator's
            // sequence does not advance here.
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
        // Has to follow the writing of both points. The root is approximate: a squared length of 2
        // gives 1.5, not 1.414. Equal points give a tiny positive value, which Resample drops. The
        // other lengths were settled while their points were heads.
        a.points[0].m_Length = approxSqrt(Vector3::LengthSq(a.points[0].m_Position - a.points[1].m_Position));
        // The head's direction is taken again on both paths, so a zero step still turns the head
        // although its position is held.
        Matrix3x4 m;
        DrawMatrix(u, m, time);
        Vector3 t[Axes];
        Tangents(u, m, t);
        for (int k = 0; k < Axes; ++k) a.tangents[k][0] = t[k];
        Publish(u, a);
        // A stop frame of 0 or less never stops the trail. Otherwise this step is still recorded
        // in full, and the frozen procedure takes over from the next update.
        const int32_t stop = trail.GetUpdateStopFrame();
        if (stop > 0 && float(stop) <= u.m_pUnitInstance->GetTime().totalFrame)
            u.m_pOnCreateBasePointProc = &Unit::OnCreateBasePoint_UpdateStop;
    }

    // Carries the history forward without a new head or a shift. The stored points stay put,
    // though with a local history they still follow that instance's world matrix when Update
    // converts them.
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
        // The three procedures have to come from the same row: update decides how the UV words and
        // colour slopes are laid out, draw how many vertices are reserved, and vertex reads the
        // first to fill the second.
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
        // Centre on and edge off gives 2 + 0, the third row.
        const Variant& v = kVariants[(u.m_pTrailParticle->GetCenterPointEnable() != 0 ? 2u : 0u) +
                                     (u.m_pTrailParticle->GetEdgeColorEnable() != 0 ? 1u : 0u)];
        u.m_pOnExecuteUpdateProc = v.update;
        u.m_pOnExecuteDrawProc = v.draw;
        u.m_pOnCreateVertexProc = v.vertex;
    }

    static void Disable(Unit& u) {
        // Several failure paths can reach this in one update, so a unit that is no longer alive is
        // left alone.
        if (u.m_pUnitInstance->IsAlive()) u.m_pUnitInstance->SwitchToDisable();
    }

    // Prepares everything update and draw rely on, in order: type check, draw record, random
    // values, procedures, first history. Leaving early keeps m_pDrawParameter null, which makes
    // Update return at once, and m_pOnExecuteDrawProc null, which makes ExecuteDraw do nothing.
    static void Construct(Unit& u) {
        if (u.m_pDrawWork == nullptr || u.m_pTrailParticle == nullptr) return;
        // The factory picks the class by the type; a record of another type
        // would read past the tangent table.
        const uint32_t first = Axes == 1 ? 1u : 4u;
        if (u.m_DirectionType < first || u.m_DirectionType > first + 2u) {
            Disable(u);
            return;
        }
        // The block is used as raw memory with no constructor run, so its fields hold nothing
        // usable until InitDrawParameter and the first update write them. The destructor gives it
        // back.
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
        // The first-frame step cannot return a failure, so the missing arrays are detected here.
        if (!u.HasHistory()) Disable(u);
    }

    static Vector4 Times(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Minus(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

    // ---- the frame
    struct Scratch {
        // Working arrays for one update, each with room for one entry per point. The kept arrays
        // point into the current history rather than copying it, so they hold good only while that
        // history does.
        Vector3* positions;
        Vector3* tangents[Axes];
        float* cumulative;
        const BasePoint** keptPoints;
        const Vector3** keptTangents[Axes];
    };

    static void Update(Unit& u, const TimeParameter& time) {
        if (u.m_pDrawParameter == nullptr || u.m_PointCount < 2) return;
        // Cleared first, so that each early return below leaves the draw switched off; otherwise a
        // draw could read the arrays of an earlier update.
        u.m_Drawable = false;
        u.UpdateTextureStatus(u.m_VertexParameter, time);
        u.ApplyParameter(u.m_VertexParameter, time);
        TextureTransformUvSet<Unit::kUvSets> uv{};
        if constexpr (Unit::kUvSets > 0) {
            u.template UpdateTextureTransformUvSets<Unit::kUvSets>(uv, time, u.m_UvReverseSRT);
            // Attributes runs its coordinates from -0.5, so that scale and rotation act about the
            // middle. The added half brings them back: under an identity transform -0.5 becomes 0
            // and 0.5 becomes 1.
            for (TextureTransformParameter& t : uv.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
        }
        (u.*(u.m_pOnCreateBasePointProc))(time);
        // The history step reports failure only through null pointers, so this test has to stand
        // between it and Resample.
        if (!u.HasHistory()) {
            Disable(u);
            return;
        }
        const uint32_t n = u.m_PointCount;
        // All are asked for in order, so a full page counts them alike.
        Scratch a;
        a.positions = static_cast<Vector3*>(CacheAllocator::Allocate(Rounded(n * sizeof(Vector3))));
        for (Vector3*& t : a.tangents) t = static_cast<Vector3*>(CacheAllocator::Allocate(Rounded(n * sizeof(Vector3))));
        a.cumulative = static_cast<float*>(CacheAllocator::Allocate(Rounded(n * sizeof(float))));
        a.keptPoints = static_cast<const BasePoint**>(CacheAllocator::Allocate(Rounded(n * sizeof(const BasePoint*))));
        for (const Vector3**& t : a.keptTangents)
            t = static_cast<const Vector3**>(CacheAllocator::Allocate(Rounded(n * sizeof(const Vector3*))));
        // One null pointer is enough to give up the update, as Resample writes to all of these
        // arrays without testing them.
        bool complete = a.positions != nullptr && a.cumulative != nullptr && a.keptPoints != nullptr;
        for (int k = 0; k < Axes; ++k) complete = complete && a.tangents[k] != nullptr && a.keptTangents[k] != nullptr;
        if (!complete) {
            Disable(u);
            return;
        }
        (u.*(u.m_pOnExecuteUpdateProc))(time, uv);
        // Fetched after the history step, which has replaced the unit's arrays. The attribute step
        // before it has already used m_TrailLength, so length-scaled UVs work with the previous
        // update's length, 0.01 at the start.
        const Arrays history = Current(u);
        const float length = Resample(history, n, a);
        // Interpolation is done in the history's own space and only the results go to world space.
        // The lengths were measured in that space too, so the returned trail length is not scaled
        // by this matrix.
        if (u.m_LocalHistoryEnable && u.m_pLocalHistoryInstance != nullptr) {
            const Matrix3x4& m = u.m_pLocalHistoryInstance->GetWorldMatrix();
            for (uint32_t i = 0; i < n; ++i) Vector3::TransformCoord(a.positions[i], a.positions[i], m);
        }
        u.m_TrailLength = length;
        u.m_pDrawParameter->m_pPosition = a.positions;
        u.m_pDrawParameter->m_pTangent = a.tangents[0];
        if constexpr (Axes == 2) u.m_pDrawParameter->m_pTangent2 = a.tangents[1];
        // If Attributes could not get its UV words it has disabled the unit and left this pointer
        // null, so the draw is refused as well.
        u.m_Drawable = u.m_pDrawParameter->m_pTexcoord != nullptr;
    }

    // count positions and directions at equal distances along the kept
    // segments (those of at least 0.001); returns 0.9999 of the kept length,
    // or 0 when the history itself is copied.
    static float Resample(const Arrays& h, uint32_t count, const Scratch& a) {
        // Fallback for a trail with no usable length: the points go through one to one, so the
        // vertex step still finds count filled entries.
        auto copy = [&]() {
            for (uint32_t j = 0; j < count; ++j) {
                a.positions[j] = h.points[j].m_Position;
                for (int k = 0; k < Axes; ++k) a.tangents[k][j] = h.tangents[k][j];
            }
        };
        if (count == 0) return 0.0f;
        if (count == 1) {
            copy();
            return 0.0f;
        }
        // S counts kept segments and last is the history index of the newest kept one found so
        // far, which ends up as the oldest. S is at most count - 1, which leaves room for the
        // closing entry below.
        uint32_t S = 0, last = 0;
        for (uint32_t i = 0; i + 1 < count; ++i)
            if (h.points[i].m_Length >= 0.001f) {  // NaN is not kept
                a.keptPoints[S] = &h.points[i];
                for (int k = 0; k < Axes; ++k) a.keptTangents[k][S] = &h.tangents[k][i];
                ++S, last = i;
            }
        if (S == 0) {
            copy();
            return 0.0f;
        }
        // Closes the path with the far end of the last kept segment. For lengths 2, 0 and 3 over
        // four points, the kept points are 0, 2 and 3, and the cumulative lengths are 0, 2 and 5.
        a.keptPoints[S] = &h.points[last + 1];
        for (int k = 0; k < Axes; ++k) a.keptTangents[k][S] = &h.tangents[k][last + 1];
        a.cumulative[0] = 0.0f;
        for (uint32_t k = 0; k < S; ++k) a.cumulative[k + 1] = a.cumulative[k] + a.keptPoints[k]->m_Length;
        // Stopping just short of the full length leaves room for rounding in the running sum s, so
        // the last target still falls inside the last segment. In the example above L is 4.9995.
        const float L = a.cumulative[S] * 0.9999f;
        // Too short to be split into even steps. Unlike the other copies, this one returns the
        // small length itself.
        if (L <= 0.001f) {
            copy();
            return L;
        }
        // Four points over 4.9995 give steps of 1.6665. The third target, 3.333, lies in the
        // segment from 2 to 5, so k is 1 and t is 1.333 / 3, about 0.444.
        const float step = L / float(count - 1);
        float s = 0.0f;
        for (uint32_t j = 0; j < count; ++j, s += step) {
            // Binary search for the segment k with cumulative[k] <= s <= cumulative[k + 1]. A
            // target exactly on a joint may settle in either neighbour, and both give the same
            // position up to rounding.
            int lo = 0, hi = int(S), k = -1;
            while (lo <= hi) {
                const int mid = lo + (hi - lo) / 2;
                if (a.cumulative[mid] > s) {
                    hi = mid - 1;
                } else {
                    lo = mid + 1;
                    // cumulative[S] is the last entry: a target at or past it
                    // has no segment to end in.
                    if (mid < int(S) && a.cumulative[mid + 1] >= s) {
                        k = mid;
                        break;
                    }
                }
            }
            if (k < 0) k = 0;
            const float d = a.cumulative[k + 1] - a.cumulative[k];
            // A kept segment has a length, but adding it to a very large sum can round to no
            // change; t is then 0 instead of a division by zero.
            const float t = d > 0.0f ? (s - a.cumulative[k]) / d : 0.0f;
            const Vector3& p0 = a.keptPoints[k]->m_Position;
            const Vector3& p1 = a.keptPoints[k + 1]->m_Position;
            a.positions[j] = {p0.x + t * (p1.x - p0.x), p0.y + t * (p1.y - p0.y), p0.z + t * (p1.z - p0.z)};
            // Directions are blended with the same t and not renormalised, so the strip narrows
            // across a sharp turn: halfway between two perpendicular unit directions the length is
            // about 0.707.
            for (int x = 0; x < Axes; ++x) {
                const Vector3& t0 = *a.keptTangents[x][k];
                const Vector3& t1 = *a.keptTangents[x][k + 1];
                a.tangents[x][j] = {t0.x + t * (t1.x - t0.x), t0.y + t * (t1.y - t0.y), t0.z + t * (t1.z - t0.z)};
            }
        }
        return L;
    }

    // ---- per-point values
    template <bool Center, bool Edge>
    static void Attributes(Unit& u, const TimeParameter& time, const TextureTransformUvSet<Unit::kUvSets>& uv) {
        // Computes what the vertex step needs besides positions: one set of UV words per strip
        // vertex, then widths, colours and colour slopes. It does not read the history, so it can
        // run before Resample.
        constexpr int N = Unit::kUvSets;
        constexpr uint32_t V = Edge ? 3 : 2;
        typename Unit::DrawParameter& d = *u.m_pDrawParameter;
        const uint32_t n = u.m_PointCount;
        // Each UV pair is two 16-bit words, 4 bytes. Ten points with two vertices and two UV sets
        // take 160 bytes. With no UV sets the room for one is still asked for, because a null
        // pointer here means failure to Update.
        auto* words = static_cast<int16_t*>(
            CacheAllocator::Allocate(Rounded(size_t(n) * V * 4u * size_t(N > 0 ? N : 1))));
        d.m_pTexcoord = words;
        if (words == nullptr) {
            Disable(u);
            return;
        }
        if constexpr (N > 0) {
            // With a scale of 1 the texture spans the trail once, whatever its length. With the
            // trail length as scale it repeats by distance instead. Five points and a scale of 1
            // give t values of -0.5, -0.25, 0, 0.25 and 0.5.
            const float scale = u.m_NotUVScaleByTransform ? u.m_TrailLength : 1.0f;
            const float step = scale / float(uint32_t(n - 1u));
            // Columns follow the vertex order of the vertex step: minus side and plus side, or
            // minus side, middle and plus side. Changing the order in one place needs the same
            // change in the other.
            static constexpr float kAcross[2][3] = {{-0.5f, 0.5f, 0.0f}, {-0.5f, 0.0f, 0.5f}};
            const bool reverse = u.m_TexcoordReverseUV;
            float t = -0.5f;
            int16_t* w = words;
            for (uint32_t i = 0; i < n; ++i, t += step)
                for (uint32_t c = 0; c < V; ++c) {
                    const float across = kAcross[Edge ? 1 : 0][c];
                    for (int k = 0; k < N; ++k) {
                        const TextureTransformParameter& m = uv.m_Parameters[size_t(k)];
                        float uu, vv;
                        // The reversed form swaps the two directions, so the path runs along the
                        // texture's y and the width along its x, with the width negated.
                        if (reverse) {  // (x, y) = (-s, t)
                            uu = (m.m03 + m.m00 * -across) + m.m01 * t;
                            vv = (m.m13 + m.m10 * -across) + m.m11 * t;
                        } else {  // (x, y) = (t, s)
                            uu = (m.m03 + m.m01 * across) + m.m00 * t;
                            vv = (m.m13 + m.m11 * across) + m.m10 * t;
                        }
                        *w++ = Encode(uu);
                        *w++ = Encode(vv);
                    }
                }
        }
        const Runtime::TrailParticle& r = *u.m_pTrailParticle;
        const RandomGenerator& g = *u.m_pRandom;
        // W is a common factor on the head, centre and tail widths. The values are read in a fixed
        // order with the same generator, so moving a line could change which random numbers each
        // one gets.
        const float W = r.GetWidth()->GetValue(time, d.m_WidthRandom, g);
        d.m_WidthHead = r.GetWidthHead()->GetValue(time, d.m_WidthHeadRandom, g) * W;
        if (Center) d.m_WidthCenter = r.GetWidthCenter()->GetValue(time, d.m_WidthCenterRandom, g) * W;
        d.m_WidthTail = r.GetWidthTail()->GetValue(time, d.m_WidthTailRandom, g) * W;
        Vector4 tail, edgeTail;
        r.GetColorHead()->GetValue(time, d.m_ColorHeadRandom, g, &d.m_ColorHead.x);
        if (Center) r.GetColorCenter()->GetValue(time, d.m_ColorCenterRandom, g, &d.m_ColorCenter.x);
        r.GetColorTail()->GetValue(time, d.m_ColorTailRandom, g, &tail.x);
        if (Edge) {
            r.GetColorEdgeHead()->GetValue(time, d.m_ColorEdgeHeadRandom, g, &d.m_ColorEdgeHead.x);
            if (Center) r.GetColorEdgeCenter()->GetValue(time, d.m_ColorEdgeCenterRandom, g, &d.m_ColorEdgeCenter.x);
            r.GetColorEdgeTail()->GetValue(time, d.m_ColorEdgeTailRandom, g, &edgeTail.x);
        }
        Vector4 draw;
        u.ApplyDrawColor(draw, u.m_pUnitInstance->GetColor(), time);
        // The unit's own colour is multiplied in before the slopes are taken, so start and slope
        // already agree and the vertex step needs no further tint.
        d.m_ColorHead = Times(d.m_ColorHead, draw);
        tail = Times(tail, draw);
        if (Center) d.m_ColorCenter = Times(d.m_ColorCenter, draw);
        if (Edge) {
            d.m_ColorEdgeHead = Times(d.m_ColorEdgeHead, draw);
            edgeTail = Times(edgeTail, draw);
            if (Center) d.m_ColorEdgeCenter = Times(d.m_ColorEdgeCenter, draw);
        }
        // A slope is the end colour minus the start colour of one run. The slots depend on the
        // variant: without a centre they are main, edge; with a centre alone first run, second
        // run; with both main and edge for the first run, then for the second. Vertices reads them
        // by the same scheme.
        if (!Center) {
            d.m_ColorDelta[0] = Minus(tail, d.m_ColorHead);
            if (Edge) d.m_ColorDelta[1] = Minus(edgeTail, d.m_ColorEdgeHead);
        } else if (!Edge) {
            d.m_ColorDelta[0] = Minus(d.m_ColorCenter, d.m_ColorHead);
            d.m_ColorDelta[1] = Minus(tail, d.m_ColorCenter);
        } else {
            d.m_ColorDelta[0] = Minus(d.m_ColorCenter, d.m_ColorHead);
            d.m_ColorDelta[1] = Minus(d.m_ColorEdgeCenter, d.m_ColorEdgeHead);
            d.m_ColorDelta[2] = Minus(tail, d.m_ColorCenter);
            d.m_ColorDelta[3] = Minus(edgeTail, d.m_ColorEdgeCenter);
        }
    }
    // Thousandths, truncated; the low 16 bits kept, so large values wrap.
    static int16_t Encode(float c) { return int16_t(uint16_t(uint32_t(FloatToInteger<int32_t>(c * 1000.0f)))); }

    // ---- draw
    template <bool Edge>
    static void Draw(Unit& u, typename JobQueue_CreateGeometry<DrawJobParameter, Unit>::Proc proc) {
        constexpr uint32_t V = Edge ? 3 : 2, I = Edge ? 12 : 6;
        const uint32_t n = u.m_PointCount;
        // Refused here rather than by the index count wrapping round.
        if (n == 0 || !u.m_Drawable || u.m_pDrawParameter == nullptr) return;
        // Two axes with edge colours and ten points reserve 60 vertices and 216 indices. Geometry
        // and Vertices have to write exactly these amounts, so the three formulas change together.
        SubmitGeometry(u, u.m_CreateGeometryJob, proc, uint32_t(sizeof(VertexShape<Unit::kUvSets>)), Axes * V * n,
                       Axes * I * (n - 1u));
    }

    template <bool Edge>
    static void Geometry(Unit& u, const DrawJobParameter& q) {
        constexpr uint32_t V = Edge ? 3 : 2;
        // Offsets from a segment's first vertex. Without a middle the near point has 0 and 1 and
        // the far one 2 and 3; with it they have 0 to 2 and 3 to 5. The triangles in each table
        // share one winding.
        static constexpr uint8_t kOff[6] = {3, 0, 1, 3, 2, 0};
        static constexpr uint8_t kOn[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
        const uint8_t* order = Edge ? kOn : kOff;
        constexpr int I = Edge ? 12 : 6;
        const uint32_t n = u.m_PointCount;
        if (n != 1) {
            uint8_t* at = q.m_pIndex;
            for (uint32_t strip = 0; strip < uint32_t(Axes); ++strip) {
                // The second strip starts after all vertices of the first. With a base of 100, ten
                // points and no middle vertex it begins at 120, and its first segment uses 123,
                // 120, 121, 123, 122, 120.
                uint16_t b = uint16_t(q.m_BaseVertex + strip * V * n);
                for (uint32_t i = 0; i + 1 < n; ++i, b = uint16_t(b + V)) {
                    uint16_t indices[I];
                    for (int k = 0; k < I; ++k) indices[k] = uint16_t(b + order[k]);
                    // m_pIndex is a byte pointer, so the block is copied in and the pointer
                    // advanced by its size in bytes.
                    std::memcpy(at, indices, sizeof indices);
                    at += sizeof indices;
                }
            }
        }
        using Vertex = VertexShape<Unit::kUvSets>;
        (u.*(u.m_pOnCreateVertexProc))(SafeArrayPtr<Vertex>{reinterpret_cast<Vertex*>(q.m_pVertex), Axes * V * n});
    }

    // ---- vertices
    template <bool Center, bool Edge>
    static void Vertices(Unit& u, SafeArrayPtr<VertexShape<Unit::kUvSets>> out) {
        constexpr int N = Unit::kUvSets;
        constexpr uint32_t V = Edge ? 3 : 2;
        const typename Unit::DrawParameter& d = *u.m_pDrawParameter;
        const uint32_t n = u.m_PointCount;
        const uint32_t strip = V * n;  // the second strip's first vertex
        const float depth = u.GetDepthBias();
        const RenderParameterShape shape = u.m_VertexParameter;
        // The words were made for one strip only; the crossed strip gets the same UVs at its
        // matching vertices.
        if constexpr (N > 0) {
            const int16_t* w = d.m_pTexcoord;
            for (uint32_t v = 0; v < strip; ++v, w += 2 * N)
                for (uint32_t s = 0; s < uint32_t(Axes); ++s) std::memcpy(&out[s * strip + v].m_Uv, w, 4u * N);
        }
        const Vector3* p = d.m_pPosition;
        const Vector3* axis[Axes];
        axis[0] = d.m_pTangent;
        if constexpr (Axes == 2) axis[1] = d.m_pTangent2;
        // Fills all the fields but the UVs, which the loop above has written. The depth bias
        // travels in the fourth position component.
        auto put = [&](uint32_t index, const Vector3& at, const VertexColor& color) {
            VertexShape<N>& x = out[index];
            x.m_Position[0] = at.x, x.m_Position[1] = at.y, x.m_Position[2] = at.z, x.m_Position[3] = depth;
            x.m_Color = color;
            x.m_Parameters = shape;
        };
        // Writes one point across each strip. w is the distance to either side, so a width of 1
        // along a unit direction makes the strip 2 wide.
        auto emit = [&](uint32_t i, float w, const Vector4& main, const Vector4& edge) {
            VertexColor c, e;
            ConvertColor(c, main);
            if (Edge) ConvertColor(e, edge);
            // With edge colours the sides take the edge colour and the middle vertex the main one;
            // without them there is no middle vertex and the sides take the main colour.
            const VertexColor& side = Edge ? e : c;
            const Vector3& P = p[i];
            for (uint32_t s = 0; s < uint32_t(Axes); ++s) {
                const Vector3& A = axis[s][i];
                const Vector3 o{w * A.x, w * A.y, w * A.z};
                const uint32_t first = s * strip + V * i;
                put(first, {P.x - o.x, P.y - o.y, P.z - o.z}, side);
                if (Edge) put(first + 1, P, c);
                put(first + V - 1, {o.x + P.x, o.y + P.y, o.z + P.z}, side);
            }
        };
        const Vector4 none{0, 0, 0, 0};
        auto at = [](const Vector4& base, float t, const Vector4& slope) {
            return Vector4{base.x + t * slope.x, base.y + t * slope.y, base.z + t * slope.z, base.w + t * slope.w};
        };
        // One run from its start values, t a running sum of the step.
        auto run = [&](uint32_t first, uint32_t end, float step, float w0, float w1, const Vector4& c0,
                       const Vector4& cs, const Vector4& e0, const Vector4& es) {
            // Width and both colours share one t, so they reach their end values together.
            const float dw = w1 - w0;
            float t = 0.0f;
            for (uint32_t i = first; i < end; ++i, t += step) emit(i, w0 + t * dw, at(c0, t, cs), at(e0, t, es));
        };
        if constexpr (!Center) {
            // The step divides by n - 1 so that t reaches 1 at the last point, up to rounding.
            // Update has turned away trails of fewer than two points, so the divisor is not 0.
            run(0, n, 1.0f / float(uint32_t(n - 1u)), d.m_WidthHead, d.m_WidthTail, d.m_ColorHead, d.m_ColorDelta[0],
                Edge ? d.m_ColorEdgeHead : none, Edge ? d.m_ColorDelta[1] : none);
        } else {
            // A centre number past the last point would run past the reserved
            // vertices into other units' geometry: it stops at the count.
            uint32_t c = u.m_pTrailParticle->GetPointCenterNo();
            if (c > n) c = n;
            // Point c belongs to the second run. With five points and c = 2, points 0 and 1 get t
            // = 0 and 0.5, then points 2, 3 and 4 get 0, 0.5 and 1. Widths of 1, 3 and 0 give 1,
            // 2, 3, 1.5 and 0.
            if (c > 0)
                run(0, c, 1.0f / float(int32_t(c)), d.m_WidthHead, d.m_WidthCenter, d.m_ColorHead, d.m_ColorDelta[0],
                    Edge ? d.m_ColorEdgeHead : none, Edge ? d.m_ColorDelta[1] : none);
            // With c = 0 this is the only run and the trail starts at the centre values. With c =
            // n it is skipped and the tail values are not used.
            if (n > c) {
                // When the centre is the last point, rest is 0 and the run has a single point at t
                // = 0; the step of 1 only avoids dividing by zero.
                const int32_t rest = int32_t(n) - 1 - int32_t(c);
                run(c, n, rest > 0 ? 1.0f / float(rest) : 1.0f, d.m_WidthCenter, d.m_WidthTail, d.m_ColorCenter,
                    Edge ? d.m_ColorDelta[2] : d.m_ColorDelta[1], Edge ? d.m_ColorEdgeCenter : none,
                    Edge ? d.m_ColorDelta[3] : none);
            }
        }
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
    // A field added to DrawParameter that takes it past one block fails the build here rather than
    // at run time.
    static_assert(sizeof(DrawParameter) <= kInstanceBlockSize, "one pool block");
    // Runs in the body, after the base has read the record and the member initialisers have set
    // the first-frame procedure, both of which Construct depends on.
    AxisTrail<Self, 1>::Construct(*this);
}
template <int N>
TrailParticleUnit_Axis1<VertexShape<N>>::~TrailParticleUnit_Axis1() {
    // The pointer is null when Construct left before the allocation or could not get the block.
    // Only this block is returned here; the history and scratch arrays come from CacheAllocator.
    if (m_pDrawParameter != nullptr) InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::ExecuteUpdate(const TimeParameter& time) {
    AxisTrail<Self, 1>::Update(*this, time);
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::ExecuteDraw() {
    // Null when Construct stopped before Bind, as for a missing record or a wrong direction type.
    if (m_pOnExecuteDrawProc != nullptr) (this->*m_pOnExecuteDrawProc)();
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::OnCreateBasePoint_FirstFrame(const TimeParameter& time) {
    AxisTrail<Self, 1>::FirstFrame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::OnCreateBasePoint(const TimeParameter& time) {
    AxisTrail<Self, 1>::Frame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis1<VertexShape<N>>::OnCreateBasePoint_UpdateStop(const TimeParameter&) {
    // The time is not needed because a frozen history does not advance; the parameter is there to
    // fit BasePointProc.
    AxisTrail<Self, 1>::Frozen(*this);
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
    // The second argument has to match the class: it sets the number of direction arrays, the
    // strip count and the accepted types, 4 to 6.
    AxisTrail<Self, 2>::Construct(*this);
}
template <int N>
TrailParticleUnit_Axis2<VertexShape<N>>::~TrailParticleUnit_Axis2() {
    if (m_pDrawParameter != nullptr) InstanceAllocator::Deallocate(m_pDrawParameter);
    m_pDrawParameter = nullptr;
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::ExecuteUpdate(const TimeParameter& time) {
    AxisTrail<Self, 2>::Update(*this, time);
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::ExecuteDraw() {
    // The bound procedure still checks m_Drawable, so a draw after a failed update queues nothing.
    if (m_pOnExecuteDrawProc != nullptr) (this->*m_pOnExecuteDrawProc)();
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::OnCreateBasePoint_FirstFrame(const TimeParameter& time) {
    AxisTrail<Self, 2>::FirstFrame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::OnCreateBasePoint(const TimeParameter& time) {
    AxisTrail<Self, 2>::Frame(*this, time);
}
template <int N>
void TrailParticleUnit_Axis2<VertexShape<N>>::OnCreateBasePoint_UpdateStop(const TimeParameter&) {
    AxisTrail<Self, 2>::Frozen(*this);
}

// The variant members of a class: each is the shared step with its switches.
#define TV2_AXIS_TRAIL_VARIANT(Class, Axes, Name, Center, Edge)                                              \
    template <int N>                                                                                         \
    void Class<VertexShape<N>>::OnExecuteUpdate_##Name(const TimeParameter& time,                             \
                                                     const TextureTransformUvSet<N>& uv) {                    \
        AxisTrail<Self, Axes>::template Attributes<Center, Edge>(*this, time, uv);                           \
    }                                                                                                        \
    template <int N>                                                                                         \
    void Class<VertexShape<N>>::OnExecuteDraw_##Name() {                                                     \
        AxisTrail<Self, Axes>::template Draw<Edge>(*this, &Self::CreateGeometry_##Name);                     \
    }                                                                                                        \
    template <int N>                                                                                         \
    void Class<VertexShape<N>>::CreateGeometry_##Name(const DrawJobParameter& at) {                          \
        AxisTrail<Self, Axes>::template Geometry<Edge>(*this, at);                                           \
    }                                                                                                        \
    template <int N>                                                                                         \
    void Class<VertexShape<N>>::OnCreateVertex_##Name(SafeArrayPtr<VertexShape<N>> out) {                    \
        AxisTrail<Self, Axes>::template Vertices<Center, Edge>(*this, out);                                  \
    }
// Bind's table takes the addresses of the members stamped out here, so a variant's name and its
// two switches have to match its row there.
#define TV2_AXIS_TRAIL_VARIANTS(Class, Axes)                               \
    TV2_AXIS_TRAIL_VARIANT(Class, Axes, CenterOn__EdgeOn, true, true)      \
    TV2_AXIS_TRAIL_VARIANT(Class, Axes, CenterOn__EdgeOff, true, false)    \
    TV2_AXIS_TRAIL_VARIANT(Class, Axes, CenterOff_EdgeOn, false, true)     \
    TV2_AXIS_TRAIL_VARIANT(Class, Axes, CenterOff_EdgeOff, false, false)

// These definitions have to come before the explicit instantiations below, which generate only the
// members already defined at that point.
TV2_AXIS_TRAIL_VARIANTS(TrailParticleUnit_Axis1, 1)
TV2_AXIS_TRAIL_VARIANTS(TrailParticleUnit_Axis2, 2)
#undef TV2_AXIS_TRAIL_VARIANTS
#undef TV2_AXIS_TRAIL_VARIANT

template class TrailParticleUnit_Axis1<VertexShape<0>>;
// The member bodies live in this source file, so other sources can link only to the UV set counts
// listed here, 0 to 6. A further count needs its own line for each class.
template class TrailParticleUnit_Axis1<VertexShape<1>>;
template class TrailParticleUnit_Axis1<VertexShape<2>>;
template class TrailParticleUnit_Axis1<VertexShape<3>>;
template class TrailParticleUnit_Axis1<VertexShape<4>>;
template class TrailParticleUnit_Axis1<VertexShape<5>>;
template class TrailParticleUnit_Axis1<VertexShape<6>>;
// The two-axis class is instantiated for the same counts as the one-axis class.
template class TrailParticleUnit_Axis2<VertexShape<0>>;
template class TrailParticleUnit_Axis2<VertexShape<1>>;
template class TrailParticleUnit_Axis2<VertexShape<2>>;
template class TrailParticleUnit_Axis2<VertexShape<3>>;
template class TrailParticleUnit_Axis2<VertexShape<4>>;
template class TrailParticleUnit_Axis2<VertexShape<5>>;
template class TrailParticleUnit_Axis2<VertexShape<6>>;

}  // namespace MIRNCore
