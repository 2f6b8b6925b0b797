/*
 * Records a unit's position over time and turns that history into camera-facing triangles. While
 * recording, an update copies the base points into a new block with the current head in front,
 * then evaluates widths, colours and UV words into DrawParameter and resamples the path into
 * evenly spaced positions. A draw reserves vertices and indices through the job queue, and the
 * geometry callback later reads those same members to fill them. Recording is a small state
 * machine held in a method pointer: first frame, running, stopped. The centre and edge switches
 * select a row of method pointers at construction, which keeps update, draw and vertex writing in
 * agreement about vertices per point and slope layout.
 */
#pragma once
// The camera-facing trail over a vertex layout: it records the unit's
// positions as base points, spreads the same number of positions evenly along
// their path, evaluates its widths, colours and UV words and submits a band
// that faces the eye through its embedded job.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/PackageInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Math/FloatToInteger.h"
#include "Core/Engine/Particle/GeometryJob.h"
#include "Core/Engine/Particle/TrailParticleUnit.h"

namespace MIRNCore {

// The scale of a draw matrix: approxSqrt of its longest axis row's square.
inline float TrailMatrixScale(const Matrix3x4& m) {
    // Starting from zero means a row whose square is NaN loses the comparison and is passed over.
    // Rows of length 1, 3 and 2 give squares 1, 9 and 4, so the result is about 3.
    float largest = 0.0f;
    for (int r = 0; r < 3; ++r) {
        const float q = Vector3::LengthSq(m.Row(r));
        if (q > largest) largest = q;
    }
    return approxSqrt(largest);
}

// p as a point through a (rows 0 to 2 the axes, row 3 the translation).
inline Vector3 TrailApplyPoint(const Matrix3x4& a, const Vector3& p) {
    // Vectors multiply from the left, so x is gathered down column 0 and the translation comes
    // from row 3. Both directions of the history conversion use this: ToHistory with the inverse
    // matrix, ExecuteUpdate with the matrix itself.
    return {p.x * a.m[0][0] + p.y * a.m[1][0] + p.z * a.m[2][0] + a.m[3][0],
            p.x * a.m[0][1] + p.y * a.m[1][1] + p.z * a.m[2][1] + a.m[3][1],
            p.x * a.m[0][2] + p.y * a.m[1][2] + p.z * a.m[2][2] + a.m[3][2]};
}

// One texture coordinate pair in thousandths; the low 16 bits of each, no clamp.
struct TrailUvWord {
    int16_t u, v;
};
// PointUpdate counts 4 bytes per word when it sizes its block, and WriteVertices copies 4 bytes
// per set into the vertex, so both depend on this size.
static_assert(sizeof(TrailUvWord) == 4, "one 32-bit word");

// 1.0 becomes 1000 and -0.5 becomes -500. Past about 32.767 the value wraps: 40.0 gives 40000,
// whose low 16 bits read as -25536.
inline int16_t TrailUvEncode(float c) { return int16_t(uint16_t(uint32_t(FloatToInteger<int32_t>(c * 1000.0f)))); }

template <typename Vertex>
class TrailParticleUnit_Billboard;

template <int N>
class TrailParticleUnit_Billboard<VertexShape<N>> final : public TrailParticleUnit {
public:
    using Vertex = VertexShape<N>;
    using Self = TrailParticleUnit_Billboard<VertexShape<N>>;
    using UvSet = TextureTransformUvSet<N>;
    // At least 1, so a layout without UV sets still asks for a block that is not empty.
    // ExecuteUpdate decides m_Drawable by that block's pointer, and N = 0 passes through the same
    // test.
    static constexpr int kUvWords = N > 0 ? N : 1;

    // Index 0 is the head and higher indices are older.
    struct BasePoint {
        Vector3 m_Position;
        // Distance from this record to the next older one. Redistribute does not read the last
        // record's value, since no segment starts there.
        float m_SegmentLength;
    };
    static_assert(sizeof(BasePoint) == 16, "four floats");

    // The hand-over from update to geometry: PointUpdate fills widths, colours and slopes, and
    // WriteVertices reads them. The random fields live as long as the unit and are passed to
    // GetValue on each evaluation.
    struct DrawParameter {
        float m_WidthHead, m_WidthCenter, m_WidthTail;
        Vector4 m_ColorHead, m_ColorCenter, m_ColorEdgeHead, m_ColorEdgeCenter;
        // The layout depends on the variant. Centre off: [0] is head to tail, [1] the same for the
        // edge. Centre on without edge: [0] is head to centre, [1] centre to tail. Centre on with
        // edge: [0] and [1] are head to centre for colour and edge, [2] and [3] centre to tail.
        // PointUpdate and WriteVertices must change together.
        Vector4 m_ColorSlope[4];
        // Replaced on each PointUpdate; null after a failed allocation.
        TrailUvWord* m_pUvWord;
        Vector3* m_pPointPosition;
        float m_DistortionRandom;
        float m_WidthRandom, m_WidthHeadRandom, m_WidthCenterRandom, m_WidthTailRandom;
        float m_ColorHeadRandom[5], m_ColorCenterRandom[5], m_ColorTailRandom[5];
        float m_ColorEdgeHeadRandom[5], m_ColorEdgeCenterRandom[5], m_ColorEdgeTailRandom[5];
    };

    using BasePointProc = float (Self::*)(const TimeParameter&);
    using UpdateProc = void (Self::*)(const TimeParameter&, const UvSet&, float);
    using DrawProc = void (Self::*)();
    using VertexProc = void (Self::*)(uint8_t*);
    using GeometryProc = typename JobQueue_CreateGeometry<DrawJobParameter, Self>::Proc;
    struct Variant {
        UpdateProc update;
        DrawProc draw;
        VertexProc vertex;
    };
    // Rows by centre switch x 2 + edge switch.
    static Variant VariantOf(unsigned row) {
        // The order must match the sum built in the constructor: centre on with edge off is 2 + 0
        // = 2, the third row.
        static const Variant kVariants[4] = {
            {&Self::OnExecuteUpdate_CenterOff_EdgeOff, &Self::OnExecuteDraw_CenterOff_EdgeOff,
             &Self::OnCreateVertex_CenterOff_EdgeOff},
            {&Self::OnExecuteUpdate_CenterOff_EdgeOn, &Self::OnExecuteDraw_CenterOff_EdgeOn,
             &Self::OnCreateVertex_CenterOff_EdgeOn},
            {&Self::OnExecuteUpdate_CenterOn__EdgeOff, &Self::OnExecuteDraw_CenterOn__EdgeOff,
             &Self::OnCreateVertex_CenterOn__EdgeOff},
            {&Self::OnExecuteUpdate_CenterOn__EdgeOn, &Self::OnExecuteDraw_CenterOn__EdgeOn,
             &Self::OnCreateVertex_CenterOn__EdgeOn},
        };
        return kVariants[row & 3u];
    }

    TrailParticleUnit_Billboard(UnitInstance* unitInstance, const Interface::IParticle* particle)
        : TrailParticleUnit(unitInstance, particle), m_JobQueue(this) {
        // Leaving here keeps m_pDrawParameter and the variant's method pointers null, which
        // ExecuteUpdate and ExecuteDraw test before they do any work.
        if (m_pDrawWork == nullptr || m_pTrailParticle == nullptr) return;
        m_pDrawParameter = InstanceAllocator::New<DrawParameter>();
        if (m_pDrawParameter == nullptr) {
            if (unitInstance->IsAlive()) unitInstance->SwitchToDisable();
            return;
        }
        InitDrawParameter(m_pDrawParameter);
        const unsigned row = (m_pTrailParticle->GetCenterPointEnable() != 0 ? 2u : 0u) +
                             (m_pTrailParticle->GetEdgeColorEnable() != 0 ? 1u : 0u);
        const Variant v = VariantOf(row);
        m_OnExecuteUpdate = v.update;
        m_OnExecuteDraw = v.draw;
        m_OnCreateVertex = v.vertex;
        // A history of fewer than two points has no segment to record or
        // draw: it stays empty rather than reading past its one record.
        if (m_PointCount < 2) return;
        (this->*m_OnCreateBasePoint)(TimeParameter::ZERO);
        // The first record is taken during construction, and that call also moves
        // m_OnCreateBasePoint on to the running method. The first update therefore already has a
        // previous block to copy from; a null pointer here means its allocation failed.
        if (m_pBasePoint == nullptr && unitInstance->IsAlive()) unitInstance->SwitchToDisable();
    }
    ~TrailParticleUnit_Billboard() override {
        // Only the draw parameters are handed back here. The blocks that came from CacheAllocator
        // are not freed by this class.
        InstanceAllocator::Delete(m_pDrawParameter);
        m_pDrawParameter = nullptr;
    }

    // ---- the frame
    void ExecuteUpdate(const TimeParameter& time) override {
        if (m_pDrawParameter == nullptr || m_OnExecuteUpdate == nullptr || m_PointCount < 2) return;
        // Cleared before anything can fail, so each early return below leaves the frame undrawn.
        m_Drawable = false;
        UpdateTextureStatus(m_VertexParameter, time);
        ApplyParameter(m_VertexParameter, time);
        UvSet uvSets{};
        if constexpr (N > 0) {
            UpdateTextureTransformUvSets<N>(uvSets, time, m_UvReverseSRT);
            // PointUpdate feeds in coordinates that start at -0.5 and are centred across the band.
            // Adding one half to the translation, after the transform is built, makes an
            // untransformed trail start at 0 while rotation and scale still act about the middle.
            for (TextureTransformParameter& t : uvSets.m_Parameters) t.m03 += 0.5f, t.m13 += 0.5f;
        }
        // Has to come before the per-point update and the resampling: it installs this frame's
        // records and returns the draw scale that multiplies the widths.
        const float scale = (this->*m_OnCreateBasePoint)(time);
        if (m_pBasePoint == nullptr) {
            Disable();
            return;
        }
        const uint32_t c = m_PointCount;
        // All three are asked for, so a full page counts them alike.
        auto* positions = static_cast<Vector3*>(CacheAllocator::Allocate(Rounded(c * sizeof(Vector3))));
        // c entries are enough here and for kept: at most c - 1 segments are kept, plus one
        // closing entry.
        auto* cumulative = static_cast<float*>(CacheAllocator::Allocate(Rounded(c * sizeof(float))));
        auto* kept = static_cast<const BasePoint**>(CacheAllocator::Allocate(Rounded(c * sizeof(const BasePoint*))));
        if (positions == nullptr || cumulative == nullptr || kept == nullptr) {
            Disable();
            return;
        }
        (this->*m_OnExecuteUpdate)(time, uvSets, scale);
        // The per-point update has already run, so a UV span that follows m_TrailLength uses the
        // value held before this frame, not the length computed here.
        const float length = Redistribute(m_pBasePoint, c, positions, cumulative, kept);
        // Resampling happens in history space, so the spacing and the stored length are measured
        // there. The positions then move to world space with the parent's current matrix, which
        // carries the old part of the trail along with the parent.
        if (m_LocalHistoryEnable && m_pHistorySpace != nullptr) {
            const Matrix3x4& m = m_pHistorySpace->GetWorldMatrix();
            for (uint32_t i = 0; i < c; ++i) positions[i] = TrailApplyPoint(m, positions[i]);
        }
        m_TrailLength = length;
        m_pDrawParameter->m_pPointPosition = positions;
        m_Drawable = m_pDrawParameter->m_pUvWord != nullptr;  // without its UV words the frame goes undrawn
    }

    // c positions at equal distances along the records' path, leaving out
    // segments shorter than 0.001; returns 0.999 of the kept length (0 when
    // nothing is kept: the records are then copied).
    static float Redistribute(const BasePoint* records, uint32_t c, Vector3* positions, float* cumulative,
                              const BasePoint** kept) {
        auto copy = [&]() {
            for (uint32_t i = 0; i < c; ++i) positions[i] = records[i].m_Position;
        };
        if (c < 2) {
            copy();
            return 0.0f;
        }
        const uint32_t n = c - 1;
        uint32_t k = 0, last = 0;
        for (uint32_t i = 0; i < n; ++i)
            if (records[i].m_SegmentLength >= 0.001f) kept[k++] = &records[i], last = i;  // NaN is not kept
        // Reached while the records still coincide, for instance right after the first frame has
        // filled them with one point.
        if (k == 0) {
            copy();
            return 0.0f;
        }
        // Closes the last kept segment with its older end. last is below n, so last + 1 is still a
        // valid record.
        kept[k] = &records[last + 1];
        cumulative[0] = 0.0f;
        for (uint32_t j = 0; j < k; ++j) cumulative[j + 1] = cumulative[j] + kept[j]->m_SegmentLength;
        // The small reduction keeps the final sample just short of the path's end, so rounding in
        // the accumulated distance does not push it past the last segment.
        const float length = cumulative[k] * 0.999f;
        // A single segment of exactly 0.001 passes the filter above but gives 0.000999 here, too
        // short to divide up.
        if (length <= 0.001f) {
            copy();
            return length;
        }
        // Worked example with c = 4 and segment lengths 1, 0 and 2: records 0 and 2 are kept and
        // record 3 closes the path. The cumulative values are 0, 1, 3, the length is 2.997 and the
        // step 0.999. The third sample at 1.998 falls in the second kept segment with t = 0.998 /
        // 2 = 0.499, about halfway from record 2 to record 3.
        const float step = length / float(n);
        float d = 0.0f;
        for (uint32_t i = 0; i < c; ++i, d += step) {
            // Binary search over the k + 1 cumulative values for the segment j with cumulative[j]
            // <= d <= cumulative[j + 1]. k itself is a valid entry to probe but not a valid start
            // of a segment.
            int lo = 0, hi = int(k), j = -1;
            while (lo <= hi) {
                const int mid = lo + (hi - lo) / 2;
                if (cumulative[mid] > d) {
                    hi = mid - 1;
                } else {
                    lo = mid + 1;
                    // cumulative[k] is the last entry: a distance at or past it
                    // has no segment to end in.
                    if (mid < int(k) && cumulative[mid + 1] >= d) {
                        j = mid;
                        break;
                    }
                }
            }
            if (j < 0) j = 0;
            const float s = cumulative[j + 1] - cumulative[j];
            const float t = s > 0.0f ? (d - cumulative[j]) / s : 0.0f;
            const Vector3& a = kept[j]->m_Position;
            const Vector3& b = kept[j + 1]->m_Position;
            positions[i] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
        }
        return length;
    }
    void ExecuteDraw() override {
        if (m_OnExecuteDraw != nullptr) (this->*m_OnExecuteDraw)();
    }

    // ---- base points
    float OnCreateBasePoint_FirstFrame(const TimeParameter& time) {
        Vector3 head;
        const float scale = DrawMatrix(time, head);
        BasePoint* points = NewPoints();
        if (points == nullptr) {
            m_pBasePoint = nullptr;
            return scale;
        }
        m_pBasePoint = points;
        // From the next call on, records are copied forward instead of being filled afresh. The
        // switch happens only once a block exists.
        m_OnCreateBasePoint = &Self::OnCreateBasePoint;
        // The space is chosen once, before the head is converted, because ToHistory depends on it.
        // Later frames keep using the same space.
        if (m_LocalHistoryEnable) {
            m_pHistorySpace = ChooseHistorySpace();
            head = ToHistory(head);
        }
        // With the whole history on the head the path has zero length, so the trail grows out of a
        // single point.
        for (uint32_t i = 0; i < m_PointCount; ++i) points[i] = BasePoint{head, 0.0f};
        return scale;
    }
    float OnCreateBasePoint(const TimeParameter& time) {
        Vector3 head;
        const float scale = DrawMatrix(time, head);
        const float d = m_pTrailParticle->GetDistortion()->GetValue(time, m_pDrawParameter->m_DistortionRandom, *m_pRandom);
        m_IntervalTime += time.deltaFrame;
        // Decides whether the history moves on by one record this frame. The loop after it carries
        // the remainder over: with an interval of 2 and 5 frames elapsed, 1 is left and the
        // history still shifts only once.
        const bool due = m_IntervalTime >= m_PointInterval;
        while (m_IntervalTime >= m_PointInterval) m_IntervalTime -= m_PointInterval;
        BasePoint* points = NewPoints();
        const BasePoint* previous = m_pBasePoint;
        if (points == nullptr) {
            m_pBasePoint = nullptr;
            return scale;
        }
        Vector3 h;
        // On a zero step the records are kept as they are, without a shift, a new head position or
        // fresh distortion.
        if (m_pUnitInstance->GetPackage() != nullptr && m_pUnitInstance->GetPackage()->m_StepIsZero != 0) {
            std::memcpy(points, previous, m_PointCount * sizeof(BasePoint));
            h = points[0].m_Position;
        } else {
            // When due, each record moves one place older and the oldest drops out; otherwise
            // records 1 and up stay in place and only the head is rewritten. A moved record brings
            // its segment length with it, which stays right because its older neighbour moved too.
            for (uint32_t j = m_PointCount - 1; j >= 1; --j) points[j] = previous[due ? j - 1 : j];
            h = m_LocalHistoryEnable ? ToHistory(head) : head;
            // The offset is added after the conversion, so it acts along the axes of the history
            // space. It becomes part of the stored head and stays in the trail once that record is
            // shifted. With d = 0 no random numbers are drawn.
            if (d != 0.0f) {
                const float u1 = m_pRandom->NextOneToTwo(), u2 = m_pRandom->NextOneToTwo(),
                            u3 = m_pRandom->NextOneToTwo();
                // A draw of 1 gives -d, 1.5 gives 0 and 2 gives d. For d = 2 and u1 = 1.25 the
                // offset is 5 - 4 - 2 = -1.
                h.x += (2.0f * d * u1 - 2.0f * d) - d;
                h.y += (2.0f * d * u2 - 2.0f * d) - d;
                h.z += (2.0f * d * u3 - 2.0f * d) - d;
            }
            points[0].m_Position = h;
        }
        // Only the head's segment can have changed, so it is the only one measured again. Reading
        // points[1] relies on a history of at least two points.
        points[0].m_SegmentLength = approxSqrt(Vector3::LengthSq(h - points[1].m_Position));
        m_pBasePoint = points;
        const int32_t stop = m_pTrailParticle->GetUpdateStopFrame();
        // This frame's head is still recorded; the freeze takes effect from the next update. A
        // stop frame of zero or less means recording goes on.
        if (stop > 0 && m_pUnitInstance->GetTime().totalFrame >= float(stop))
            m_OnCreateBasePoint = &Self::OnCreateBasePoint_UpdateStop;
        return scale;
    }
    // Carries the frozen records into a new block unchanged. The draw matrix is still evaluated
    // because its scale feeds the widths, while the head it yields is not used.
    float OnCreateBasePoint_UpdateStop(const TimeParameter& time) {
        Vector3 head;
        const float scale = DrawMatrix(time, head);
        BasePoint* points = NewPoints();
        if (points != nullptr) std::memcpy(points, m_pBasePoint, m_PointCount * sizeof(BasePoint));
        m_pBasePoint = points;
        return scale;
    }

    // ---- per-point values
    void OnExecuteUpdate_CenterOff_EdgeOff(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<false, false>(t, uv, s); }
    void OnExecuteUpdate_CenterOff_EdgeOn(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<false, true>(t, uv, s); }
    void OnExecuteUpdate_CenterOn__EdgeOff(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<true, false>(t, uv, s); }
    void OnExecuteUpdate_CenterOn__EdgeOn(const TimeParameter& t, const UvSet& uv, float s) { PointUpdate<true, true>(t, uv, s); }

    // ---- draw submission
    void OnExecuteDraw_CenterOff_EdgeOff() { Submit<false>(&Self::CreateGeometry_CenterOff_EdgeOff); }
    void OnExecuteDraw_CenterOff_EdgeOn() { Submit<true>(&Self::CreateGeometry_CenterOff_EdgeOn); }
    void OnExecuteDraw_CenterOn__EdgeOff() { Submit<false>(&Self::CreateGeometry_CenterOn__EdgeOff); }
    void OnExecuteDraw_CenterOn__EdgeOn() { Submit<true>(&Self::CreateGeometry_CenterOn__EdgeOn); }

    // Centre on and off share the same index layout, since a centre changes values along the trail
    // and not the number of vertices per point. m_OnCreateVertex makes the difference between
    // them.
    void CreateGeometry_CenterOff_EdgeOff(const DrawJobParameter& q) { Geometry<false>(q); }
    void CreateGeometry_CenterOff_EdgeOn(const DrawJobParameter& q) { Geometry<true>(q); }
    void CreateGeometry_CenterOn__EdgeOff(const DrawJobParameter& q) { Geometry<false>(q); }
    void CreateGeometry_CenterOn__EdgeOn(const DrawJobParameter& q) { Geometry<true>(q); }

    // ---- vertex writers: P - S, (P,) P + S per point, head first
    void OnCreateVertex_CenterOff_EdgeOff(uint8_t* out) { WriteVertices<false, false>(out); }
    void OnCreateVertex_CenterOff_EdgeOn(uint8_t* out) { WriteVertices<false, true>(out); }
    void OnCreateVertex_CenterOn__EdgeOff(uint8_t* out) { WriteVertices<true, false>(out); }
    void OnCreateVertex_CenterOn__EdgeOn(uint8_t* out) { WriteVertices<true, true>(out); }
    DrawParameter* m_pDrawParameter = nullptr;
    JobQueue_CreateGeometry<DrawJobParameter, Self> m_JobQueue;
    BasePoint* m_pBasePoint = nullptr;
    // Null means the records are in world space.
    BaseInstance* m_pHistorySpace = nullptr;
    BasePointProc m_OnCreateBasePoint = &Self::OnCreateBasePoint_FirstFrame;
    UpdateProc m_OnExecuteUpdate = nullptr;
    DrawProc m_OnExecuteDraw = nullptr;
    VertexProc m_OnCreateVertex = nullptr;
    // This frame's update left a complete record (UV words and positions).
    bool m_Drawable = false;

private:
    // Rounds up to a multiple of 16: 20 becomes 32, and 32 stays 32.
    static uint32_t Rounded(size_t bytes) { return uint32_t((bytes + 15) & ~size_t(15)); }
    void Disable() {
        if (m_pUnitInstance->IsAlive()) m_pUnitInstance->SwitchToDisable();
    }
    BasePoint* NewPoints() {
        return static_cast<BasePoint*>(CacheAllocator::Allocate(Rounded(m_PointCount * sizeof(BasePoint))));
    }
    // The axis rows give the scale and row 3 gives the head, both from one evaluation of the draw
    // transform.
    float DrawMatrix(const TimeParameter& time, Vector3& head) {
        Matrix3x4 m;
        (this->*m_pDrawWork->m_pApplyDrawSRTProc)(m, m_pUnitInstance->GetWorldMatrix(), time);
        head = m.Row(3);
        return TrailMatrixScale(m);
    }
    // Up the chain of unit parents the unit follows wholly. A unit that
    // follows none keeps world space: its own frame would carry the whole
    // history along with the head and fold the trail onto it.
    BaseInstance* ChooseHistorySpace() const {
        BaseInstance* space = m_pUnitInstance;
        for (;;) {
            auto* unit = static_cast<UnitInstance*>(space);
            BaseInstance* parent = space->GetParent();
            // This test must come before the step upwards, because the next pass casts the parent
            // to UnitInstance.
            if (parent == nullptr || parent->GetType() != 4) break;
            // The link is followed only if this unit takes its matrix from the parent through one
            // of these two methods. Any other method ends the climb at the last space reached.
            if (unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_Always &&
                unit->m_UpdateMatrixProc != &UnitInstance::UpdateMatrix_AffectedParentsType_EachParameter)
                break;
            space = parent;
        }
        // Returning the unit itself would make the head a nearly constant point in its own frame,
        // so no climb at all is reported as null.
        return space != m_pUnitInstance ? space : nullptr;
    }
    Vector3 ToHistory(const Vector3& p) const {
        return m_pHistorySpace != nullptr ? TrailApplyPoint(m_pHistorySpace->GetInverseWorldMatrix(), p) : p;
    }

    template <bool Center, bool Edge>
    void PointUpdate(const TimeParameter& time, const UvSet& uvSets, float scale) {
        constexpr uint32_t V = Edge ? 3 : 2;
        DrawParameter& d = *m_pDrawParameter;
        const uint32_t n = m_PointCount;
        // One word per point, per vertex across and per UV set, in that order. WriteVertices walks
        // the block with a single running pointer and needs the same order.
        auto* words = static_cast<TrailUvWord*>(CacheAllocator::Allocate(Rounded(size_t(n) * V * kUvWords * 4)));
        d.m_pUvWord = words;
        if (words == nullptr) {
            Disable();
            return;
        }
        if constexpr (N > 0) {
            if (n != 0) {
                // With the flag set the coordinates run over the trail's length, so the texture
                // repeats as the trail grows; otherwise it is stretched once over the whole trail.
                const float span = m_NotUVScaleByTransform ? m_TrailLength : 1.0f;
                const float step = span / float(uint32_t(n - 1));
                // Positions across the band, in the order the vertices are written: the two sides
                // without an edge colour, or side, centre, side with one. The third entry of the
                // first row is padding and is not read.
                static constexpr float kAcross[2][3] = {{-0.5f, 0.5f, 0.0f}, {-0.5f, 0.0f, 0.5f}};
                // Per vertex and set: the parts that do not move along the trail.
                float u0[V][N], v0[V][N], du[N], dv[N];
                for (int j = 0; j < N; ++j) {
                    const TextureTransformParameter& m = uvSets.m_Parameters[size_t(j)];
                    for (uint32_t k = 0; k < V; ++k) {
                        const float c = kAcross[Edge ? 1 : 0][k];
                        // The reversed mode swaps the roles of the two axes: along the trail moves
                        // v instead of u, and across moves u with its sign flipped, which turns
                        // the texture by a quarter instead of mirroring it.
                        if (m_TexcoordReverseUV) {
                            u0[k][j] = m.m00 * -c + m.m03;
                            v0[k][j] = m.m10 * -c + m.m13;
                        } else {
                            u0[k][j] = m.m01 * c + m.m03;
                            v0[k][j] = m.m11 * c + m.m13;
                        }
                    }
                    du[j] = m_TexcoordReverseUV ? m.m01 : m.m00;
                    dv[j] = m_TexcoordReverseUV ? m.m11 : m.m10;
                }
                // For five points, a span of 1 and an identity transform the step is 0.25, s runs
                // from -0.5 to 0.5, and with the added half the stored u values are 0, 250, 500,
                // 750 and 1000.
                float s = -0.5f;
                TrailUvWord* w = words;
                for (uint32_t i = 0; i < n; ++i, s += step)
                    for (uint32_t k = 0; k < V; ++k)
                        for (int j = 0; j < N; ++j, ++w) {
                            w->u = TrailUvEncode(du[j] * s + u0[k][j]);
                            w->v = TrailUvEncode(dv[j] * s + v0[k][j]);
                        }
            }
        }
        const Runtime::TrailParticle& t = *m_pTrailParticle;
        const RandomGenerator& r = *m_pRandom;
        // The common width already contains the draw scale; head, centre and tail widths are
        // factors on top of it.
        const float width = t.GetWidth()->GetValue(time, d.m_WidthRandom, r) * scale;
        d.m_WidthHead = t.GetWidthHead()->GetValue(time, d.m_WidthHeadRandom, r) * width;
        if (Center) d.m_WidthCenter = t.GetWidthCenter()->GetValue(time, d.m_WidthCenterRandom, r) * width;
        d.m_WidthTail = t.GetWidthTail()->GetValue(time, d.m_WidthTailRandom, r) * width;
        Vector4 tail, edgeTail;
        t.GetColorHead()->GetValue(time, d.m_ColorHeadRandom, r, &d.m_ColorHead.x);
        if (Center) t.GetColorCenter()->GetValue(time, d.m_ColorCenterRandom, r, &d.m_ColorCenter.x);
        t.GetColorTail()->GetValue(time, d.m_ColorTailRandom, r, &tail.x);
        if (Edge) {
            t.GetColorEdgeHead()->GetValue(time, d.m_ColorEdgeHeadRandom, r, &d.m_ColorEdgeHead.x);
            if (Center) t.GetColorEdgeCenter()->GetValue(time, d.m_ColorEdgeCenterRandom, r, &d.m_ColorEdgeCenter.x);
            t.GetColorEdgeTail()->GetValue(time, d.m_ColorEdgeTailRandom, r, &edgeTail.x);
        }
        Vector4 draw;
        ApplyDrawColor(draw, m_pUnitInstance->GetColor(), time);
        auto times = [&draw](Vector4& c) { c.x *= draw.x, c.y *= draw.y, c.z *= draw.z, c.w *= draw.w; };
        auto minus = [](const Vector4& a, const Vector4& b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
        // The draw colour has to be multiplied in before the slopes are taken, because a slope is
        // a difference of final colours. A head alpha of 1.0 and a tail alpha of 0.2 give -0.8,
        // and halfway along the result is 0.6.
        times(d.m_ColorHead);
        times(tail);
        if (Center) times(d.m_ColorCenter);
        if (Edge) {
            times(d.m_ColorEdgeHead);
            times(edgeTail);
            if (Center) times(d.m_ColorEdgeCenter);
        }
        if (!Center) {
            d.m_ColorSlope[0] = minus(tail, d.m_ColorHead);
            if (Edge) d.m_ColorSlope[1] = minus(edgeTail, d.m_ColorEdgeHead);
        } else if (!Edge) {
            d.m_ColorSlope[0] = minus(d.m_ColorCenter, d.m_ColorHead);
            d.m_ColorSlope[1] = minus(tail, d.m_ColorCenter);
        } else {
            d.m_ColorSlope[0] = minus(d.m_ColorCenter, d.m_ColorHead);
            d.m_ColorSlope[1] = minus(d.m_ColorEdgeCenter, d.m_ColorEdgeHead);
            d.m_ColorSlope[2] = minus(tail, d.m_ColorCenter);
            d.m_ColorSlope[3] = minus(edgeTail, d.m_ColorEdgeCenter);
        }
    }

    template <bool Edge>
    void Submit(GeometryProc proc) {
        // Ten points with an edge colour reserve 30 vertices and 12 * 9 = 108 indices. Geometry
        // and WriteVertices must fill exactly these counts.
        constexpr uint32_t R = Edge ? 3 : 2, I = Edge ? 12 : 6;
        // A frame without its UV words or positions is left out, not drawn
        // from last frame's page.
        if (!m_Drawable || m_pDrawParameter == nullptr) return;
        const uint32_t p = m_PointCount;
        // P = 0 wraps the index count and the reservation refuses it.
        SubmitGeometry(*this, m_JobQueue, proc, uint32_t(sizeof(Vertex)), R * p, I * (p - 1u));
    }

    template <bool Edge>
    void Geometry(const DrawJobParameter& q) {
        constexpr uint16_t V = Edge ? 3 : 2;
        // Offsets from the segment's first vertex: without an edge, 0 and 1 belong to the newer
        // point and 2 and 3 to the older one. With an edge they are 0 to 2 and 3 to 5, and both
        // diagonals meet at the older point's centre vertex, 4, so the two halves mirror each
        // other.
        static constexpr uint8_t kOff[6] = {3, 0, 1, 3, 2, 0};
        static constexpr uint8_t kOn[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
        const uint8_t* order = Edge ? kOn : kOff;
        constexpr int I = Edge ? 12 : 6;
        uint8_t* at = q.m_pIndex;
        for (uint32_t s = 0; s + 1 < m_PointCount; ++s) {
            // Neighbouring segments share the vertices of the point between them. Without an edge,
            // base vertex 100 and s = 2 give b = 104 and the indices 107, 104, 105, 107, 106, 104.
            const uint16_t b = uint16_t(q.m_BaseVertex + V * s);
            uint16_t indices[I];
            for (int i = 0; i < I; ++i) indices[i] = uint16_t(b + order[i]);
            std::memcpy(at, indices, sizeof indices);
            at += sizeof indices;
        }
        (this->*m_OnCreateVertex)(q.m_pVertex);
    }

    template <bool Center, bool Edge>
    void WriteVertices(uint8_t* out) {
        constexpr uint32_t V = Edge ? 3 : 2;
        const DrawParameter& d = *m_pDrawParameter;
        const uint32_t n = m_PointCount;
        const float bias = GetDepthBias();
        const RenderParameterShape parameters = m_VertexParameter;
        const Renderer::WorkData* r = Renderer::m_pWorkData;
        // Without a camera position the band is turned towards the origin.
        const Vector3 eye = r != nullptr && r->m_pCameraPosition != nullptr ? *r->m_pCameraPosition : Vector3::ZERO;
        // UV pass first, over the whole block.
        if constexpr (N > 0) {
            // Reads the words in the order PointUpdate stored them. This pass must precede the
            // second one, which loads each vertex back before it fills in the other fields.
            const TrailUvWord* w = d.m_pUvWord;
            for (uint32_t v = 0; v < n * V; ++v) {
                uint8_t* uv = out + size_t(v) * sizeof(Vertex) + offsetof(Vertex, m_Uv);
                for (int j = 0; j < N; ++j, ++w) std::memcpy(uv + 4 * j, w, 4);
            }
        }
        const Vector3* p = d.m_pPointPosition;
        uint8_t* at = out;
        // Writes at a running pointer, so points have to be emitted once each and in ascending
        // order to match the index pattern and the UV words.
        auto emit = [&](uint32_t i, float width, const Vector4& color, const Vector4& edge) {
            VertexColor c, e{};
            ConvertColor(c, color);
            if (Edge) ConvertColor(e, edge);
            const Vector3& here = p[i];
            // The direction spans both neighbours of the point; at the two ends the missing
            // neighbour is replaced by the point itself.
            const Vector3 dir = p[i == 0 ? 0 : i - 1] - p[i + 1 < n ? i + 1 : n - 1];
            const Vector3 q = Vector3::Cross(dir, here - eye);
            // The cross product is perpendicular to both the trail and the line of sight, which
            // turns the band to the eye. The width is applied to either side, so the band is twice
            // that value across.
            const Vector3 s = q * (ApproxInvSqrt(Vector3::LengthSq(q)) * width);
            const Vector3 where[3] = {here - s, Edge ? here : here + s, here + s};
            for (uint32_t k = 0; k < V; ++k) {
                Vertex vertex;
                std::memcpy(&vertex, at, sizeof vertex);  // keeps the UV words of the first pass
                const Vector3& pos = where[k];
                vertex.m_Position[0] = pos.x, vertex.m_Position[1] = pos.y, vertex.m_Position[2] = pos.z;
                vertex.m_Position[3] = bias;
                // With an edge colour, the two outer vertices take it and the middle one keeps the
                // main colour.
                vertex.m_Color = Edge && k != 1 ? e : c;
                vertex.m_Parameters = parameters;
                std::memcpy(at, &vertex, sizeof vertex);
                at += sizeof(Vertex);
            }
        };
        // One run from the start values, t accumulated by the step.
        auto run = [&](uint32_t first, uint32_t end, float step, float w0, float w1, const Vector4& c0,
                       const Vector4& cs, const Vector4& e0, const Vector4& es) {
            float t = 0.0f;
            for (uint32_t i = first; i < end; ++i, t += step) {
                const Vector4 color{c0.x + t * cs.x, c0.y + t * cs.y, c0.z + t * cs.z, c0.w + t * cs.w};
                const Vector4 edge{e0.x + t * es.x, e0.y + t * es.y, e0.z + t * es.z, e0.w + t * es.w};
                emit(i, w0 + t * (w1 - w0), color, edge);
            }
        };
        const Vector4 none{0, 0, 0, 0};
        if constexpr (!Center) {
            // The step covers n - 1 intervals, so the last point lands on the tail values: five
            // points give t = 0, 0.25, 0.5, 0.75 and 1.
            run(0, n, 1.0f / float(uint32_t(n - 1)), d.m_WidthHead, d.m_WidthTail, d.m_ColorHead, d.m_ColorSlope[0],
                Edge ? d.m_ColorEdgeHead : none, Edge ? d.m_ColorSlope[1] : none);
        } else {
            // A centre index past the last point would run past the reserved
            // vertices: it stops at the point count.
            uint32_t c = m_pTrailParticle->GetPointCenterNo();
            if (c > n) c = n;
            // The first run stops one step short of the centre values, which the second run
            // supplies at point c. With n = 10 and c = 4, points 0 to 3 use t = 0, 0.25, 0.5 and
            // 0.75, and points 4 to 9 go from 0 to 1 in steps of 0.2. With c = 0 the trail starts
            // directly at the centre values.
            if (c > 0)
                run(0, c, 1.0f / float(int32_t(c)), d.m_WidthHead, d.m_WidthCenter, d.m_ColorHead, d.m_ColorSlope[0],
                    Edge ? d.m_ColorEdgeHead : none, Edge ? d.m_ColorSlope[1] : none);
            if (n > c) {
                // When the centre is the last point, rest is 0 and that one point is written with
                // t = 0, so the trail ends on the centre values; the fallback step only avoids a
                // division by zero.
                const int32_t rest = int32_t(n) - 1 - int32_t(c);
                run(c, n, rest > 0 ? 1.0f / float(rest) : 1.0f, d.m_WidthCenter, d.m_WidthTail, d.m_ColorCenter,
                    Edge ? d.m_ColorSlope[2] : d.m_ColorSlope[1], Edge ? d.m_ColorEdgeCenter : none,
                    Edge ? d.m_ColorSlope[3] : none);
            }
        }
    }
};

}  // namespace MIRNCore
