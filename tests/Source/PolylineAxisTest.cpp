// The on-axis polyline: the straight row and its jitter, the side axis, the
// widths and colours, the softness, second softness and spring models, the
// time-stopped copy and the band's geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Particle/PolylineParticleUnit.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

using Axis0 = PolylineParticleUnit_OnAxis<VertexShape<0>>;
using Axis1 = PolylineParticleUnit_OnAxis<VertexShape<1>>;

// A braced curve body without its tag, so the same text can follow Len, Wid, Soft and the others.
std::string Value(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// Drawn anew at every evaluation: one generator step each time.
std::string Drawn(float v) {
    return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " CoRS f32 0 CoRG f32 1 CoRT u32 1 } }";
}
// A colour curve with a single key at 0, so it holds the four given components at the time the
// tests use.
std::string Colour(float r, float g, float b, float a) {
    return "{ Rgba { Key ckey 0 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
           std::to_string(a) + " BPos u32 1 } }";
}
const std::string kUnitUvSet =
    "TUvS { UvCT u32 0 UvOT u32 0 Scl { X { PrVT u32 0 Cons { CoVl f32 1 } } Y { PrVT u32 0 Cons { CoVl f32 1 } } } }";

const TimeParameter kFrame = {0.0f, 0.0f, 1.0f};

// Collects the jobs a draw pushes instead of running them. A test can then look at the reserved
// buffer space before any vertex is written, and run the jobs on its own thread in the order they
// were pushed.
class HeldJobs : public IJobProcessor {
public:
    void PushJob(IJobQueue* job) override { jobs.push_back(job); }
    void ExecuteSingleThread() override {
        for (IJobQueue* j : jobs) j->Execute();
        jobs.clear();
    }
    // Forwarded to the single-threaded path, so the result does not depend on which of the two is
    // called.
    void ExecuteMultiThread() override { ExecuteSingleThread(); }
    std::vector<IJobQueue*> jobs;
};

// Generator steps from `before` to `after`; -1 past 2000.
int StepsBetween(const RandomGenerator& before, const RandomGenerator& after) {
    RandomGenerator r;
    r.SetState(before.X(), before.Y(), before.Z(), before.W());
    for (int k = 0; k <= 2000; ++k) {
        if (r.X() == after.X() && r.Y() == after.Y() && r.Z() == after.Z() && r.W() == after.W()) return k;
        r.Next();
    }
    return -1;
}

// Everything is zeroed before the diagonal is set, which leaves the translation at zero too.
Matrix3x4 Identity() {
    Matrix3x4 m;
    std::memset(&m, 0, sizeof m);
    m.m[0][0] = m.m[1][1] = m.m[2][2] = 1.0f;
    return m;
}

class PolylineAxisTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        // 4096 vectors of 16 bytes make 65536 bytes.
        cacheArea_.assign(65536 / 16, Vector4{});
        record_ = Record();
        record_.ObjectMaxCount = 64;
        // The record keeps a pointer to a member of the fixture, so the held jobs belong to one
        // test only.
        record_.pJobProcessor = &jobs_;
    }
    // SetUp only prepares the record; each test has to call this before Made.
    void Start() { StartCore(record_); }
    template <typename A = Axis0>
    A* Made(const std::string& kind, int baseAxis = 1, int uvSets = 0, const std::string& particle = "") {
        // Builds a package with one polyline unit and returns its particle. The previous root is
        // not dropped here: a test that loops must call DeleteRoot(root_) before the next call,
        // which overwrites root_. The uvSets argument has to match the layout of A.
        PackageInstance* root =
            Root(Package({}, {"BAxs u32 " + std::to_string(baseAxis) + " Ptcl { PrV1 u32 6 UvSC u32 " +
                              std::to_string(uvSets) + " " + particle + " DatP { Type u32 0 " + kind + " } }"},
                         ""));
        if (root == nullptr) return nullptr;
        root_ = root;
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u == nullptr) return nullptr;
        root->Push(u);
        // Kept for SetWorld, which is therefore valid only after a successful Made.
        unit_ = u;
        // Null when the particle built is not an A, for example when its UV set count selects
        // another layout.
        return dynamic_cast<A*>(static_cast<UnitInstanceImplement<1, 0, 0>*>(u)->ParticleUnits[0]);
    }
    // The unit's world matrix, which the frame update composes from.
    void SetWorld(const Matrix3x4& m) {
        // The matrix must be set before ExecuteUpdate, because the points, widths and side axis
        // are worked out during the update.
        ASSERT_NE(unit_->m_pCurrentWorldMatrix, nullptr);
        *unit_->m_pCurrentWorldMatrix = m;
    }
    // Draws the unit and runs its job; the vertices and indices written.
    template <typename V>
    void DrawAndRun(ParticleUnit* p, std::vector<V>& vertices, std::vector<uint16_t>& indices, size_t vertexCount,
               size_t indexCount, size_t spare = 0) {
        BeginLayer(false);
        // The write positions are noted before the draw, since they are both where this unit's
        // data will start and the base for measuring the reservation.
        uint8_t* v = Renderer::m_pWorkData->m_pVertexWrite;
        uint8_t* i = Renderer::m_pWorkData->m_pIndexWrite;
        // Filled before the draw, with spare vertices past the expected end, so that a write
        // beyond the reservation changes a known byte.
        std::memset(v, 0xAB, (vertexCount + spare) * sizeof(V));
        p->ExecuteDraw();
        // Checked before the jobs run: the draw advances the pointers by the reserved size, while
        // the vertex contents come only from the job.
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pVertexWrite - v), vertexCount * sizeof(V));
        ASSERT_EQ(size_t(Renderer::m_pWorkData->m_pIndexWrite - i), indexCount * 2);
        // The copies below must come after this, or they would read the 0xAB fill.
        jobs_.ExecuteSingleThread();
        vertices.resize(vertexCount + spare);
        std::memcpy(static_cast<void*>(vertices.data()), v, (vertexCount + spare) * sizeof(V));
        indices.resize(indexCount);
        // An empty vector may return a null data pointer, which memcpy must not receive even for
        // zero bytes.
        if (indexCount != 0) std::memcpy(indices.data(), i, indexCount * 2);
    }
    HeldJobs jobs_;
    EngineInitializeParameter record_{};
    PackageInstance* root_ = nullptr;
    UnitInstance* unit_ = nullptr;
};

Vector3 At(const VertexShape<0>& v) { return {v.m_Position[0], v.m_Position[1], v.m_Position[2]}; }
float Distance(const Vector3& a, const Vector3& b) { return std::sqrt(Vector3::LengthSq(a - b)); }

}  // namespace

// ---- the straight row

TEST_F(PolylineAxisTest, TheStraightRowOfTheFirstFrameAndThePlainProcedure) {
    Start();
    struct Case {
        int n;
        float length, distortion;
        int baseAxis;
        int steps;  // generator steps of the first update
        float stored;
        const char* what;
    };
    // The stored length has a floor of 0.001, but the points follow the unlimited value: with
    // length -2 and three points they lie at 0, -1 and -2 along the axis while 0.001 is stored.
    // Only interior points are jittered, with three generator steps each, so three points cost 3
    // steps and two points none.
    const Case cases[] = {
        {3, 2.0f, 0.5f, 1, 3, 2.0f, "three points, distortion: the middle one moves"},
        {2, 2.0f, 0.5f, 1, 0, 2.0f, "two points take no jitter"},
        {4, 0.0f, 0.0f, 1, 0, 0.001f, "no length: every point at the anchor"},
        {3, -2.0f, 0.0f, 1, 0, 0.001f, "a negative length runs along -a"},
        {3, 2.0f, 0.0f, 3, 0, 2.0f, "no base axis: every point at the anchor"},
        {1, 2.0f, 0.5f, 1, 0, 2.0f, "one point at the anchor"},
        {0, 2.0f, 0.5f, 1, 0, 2.0f, "no point"},
    };
    for (const Case& c : cases) {
        Axis0* p = Made("PtCn u32 " + std::to_string(c.n) + " Len " + Value(c.length) + " Dist " + Value(c.distortion),
                        c.baseAxis);
        ASSERT_NE(p, nullptr) << c.what;
        Matrix3x4 w = Identity();
        // The translation is the anchor, so the row starts at (1, 2, 3) rather than at the origin,
        // where a missing translation would go unseen.
        w.SetRow(3, {1.0f, 2.0f, 3.0f});
        SetWorld(w);
        // The length is 1 from construction until the first update replaces it.
        EXPECT_EQ(p->m_Length, 1.0f) << c.what;
        const RandomGenerator before = root_->m_Random;
        p->ExecuteUpdate(kFrame);
        EXPECT_EQ(StepsBetween(before, root_->m_Random), c.steps) << c.what;
        EXPECT_EQ(p->m_Length, c.stored) << c.what;
        ASSERT_NE(p->m_pPoints, nullptr) << c.what;
        const Vector3 a = c.baseAxis == 3 ? Vector3::ZERO : Vector3::Y;
        for (int i = 0; i < c.n; ++i) {
            // A single point has no segment, and dividing by n - 1 would divide by zero. For three
            // points over length 2, the middle one is at 2 * 1 / 2 = 1.
            const float s = c.n == 1 ? 0.0f : c.length * float(i) / float(c.n - 1);
            const Vector3 want = Vector3{1, 2, 3} + a * s;
            const Vector3 got = p->m_pPoints[i];
            const bool interior = i > 0 && i + 1 < c.n;
            // The jitter moves a component by at most the distortion; the two ends must lie on the
            // row.
            const float slack = interior ? c.distortion : 1e-6f;
            EXPECT_LE(std::fabs(got.x - want.x), slack) << c.what << " point " << i;
            EXPECT_LE(std::fabs(got.y - want.y), slack) << c.what << " point " << i;
            EXPECT_LE(std::fabs(got.z - want.z), slack) << c.what << " point " << i;
        }
        // Without jitter the middle point would have y = 2 + 1 = 3 exactly.
        if (c.steps == 3) EXPECT_NE(p->m_pPoints[1].y, 3.0f) << "jittered";
        DeleteRoot(root_);
    }
}

TEST_F(PolylineAxisTest, ThePlainProcedureEvaluatesNoDistortionForTwoPoints) {
    Start();
    for (int n : {2, 3}) {
        // The drawn distortion costs a generator step when it is evaluated, so the step count
        // shows whether the curve was read at all.
        Axis0* p = Made("PtCn u32 " + std::to_string(n) + " Len " + Value(1) + " Dist " + Drawn(0.0f));
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(kFrame);  // the first frame evaluates it always
        // Makes sure that the next update runs the plain procedure and not the one for the first
        // frame.
        ASSERT_EQ(p->m_pWork->m_OnCreateBasePointProc, &Axis0::OnCreateBasePoint);
        const RandomGenerator before = root_->m_Random;
        p->ExecuteUpdate(kFrame);
        // Three points: the evaluation's step and the middle point's three.
        EXPECT_EQ(StepsBetween(before, root_->m_Random), n == 2 ? 0 : 1 + 3) << n;
        DeleteRoot(root_);
    }
}

TEST_F(PolylineAxisTest, TheFirstFrameInstallsTheModelOfTheRecord) {
    Start();
    struct Case {
        std::string kind;
        Axis0::Work::BasePointProc want;
    };
    // Values 0 and 3 lead to the plain procedure, or to softness once a Soft curve is present.
    // Value 1 leads to the second softness and 2 to the spring.
    const Case cases[] = {
        {"Spcl u32 0", &Axis0::OnCreateBasePoint},
        {"Spcl u32 3", &Axis0::OnCreateBasePoint},
        {"Spcl u32 0 Soft " + Value(0.5f), &Axis0::OnCreateBasePoint_Softness},
        {"Spcl u32 3 Soft " + Value(0.5f), &Axis0::OnCreateBasePoint_Softness},
        {"Spcl u32 1 Soft " + Value(0.5f), &Axis0::OnCreateBasePoint_Softness2},
        {"Spcl u32 2", &Axis0::OnCreateBasePoint_Spring},
    };
    for (const Case& c : cases) {
        Axis0* p = Made("PtCn u32 4 Len " + Value(1) + " " + c.kind);
        ASSERT_NE(p, nullptr) << c.kind;
        // Every unit starts with the first-frame procedure, which replaces itself during the first
        // update. What the record asks for is therefore visible only after that update.
        EXPECT_EQ(p->m_pWork->m_OnCreateBasePointProc, &Axis0::OnCreateBasePoint_FirstFrame);
        EXPECT_EQ(p->m_pPrevPoints, nullptr);
        p->ExecuteUpdate(kFrame);
        EXPECT_EQ(p->m_pWork->m_OnCreateBasePointProc, c.want) << c.kind;
        // Only the spring needs two frames of history, so the other models keep this pointer null.
        EXPECT_EQ(p->m_pPrevPoints != nullptr, c.want == &Axis0::OnCreateBasePoint_Spring) << c.kind;
        DeleteRoot(root_);
    }
}

// ---- the side axis

TEST_F(PolylineAxisTest, TheSideAxisIsTheNextMatrixAxisReversedAndOnlyForTheAxisType) {
    Start();
    struct Case {
        int axisType, baseAxis;
        Vector3 want;
    };
    // A marker that no expected axis equals, so a case where the axis must not be written can be
    // told from one where it is.
    const Vector3 untouched = {7, 7, 7};
    // Base axis X takes -Y, Y takes -Z, and Z wraps round to -X. The matrix scale stays in the
    // result, since the vector is not normalised: -Y has length 2 and -Z length 3. Base axis 3 and
    // axis type 0 leave the member as it was.
    const Case cases[] = {
        {1, 0, {0, -2, 0}}, {1, 1, {0, 0, -3}}, {1, 2, {-1, 0, 0}}, {1, 3, untouched}, {0, 0, untouched}};
    for (const Case& c : cases) {
        Axis0* p = Made("Axis u32 " + std::to_string(c.axisType) + " PtCn u32 3", c.baseAxis);
        ASSERT_NE(p, nullptr);
        Matrix3x4 w = Identity();
        w.m[1][1] = 2.0f;
        w.m[2][2] = 3.0f;
        SetWorld(w);
        // Set between construction and update, so what is read afterwards is either this marker or
        // the work of the update.
        p->m_TangentAxis = untouched;
        p->ExecuteUpdate(kFrame);
        EXPECT_EQ(p->m_TangentAxis.x, c.want.x) << c.axisType << " " << c.baseAxis;
        EXPECT_EQ(p->m_TangentAxis.y, c.want.y) << c.axisType << " " << c.baseAxis;
        EXPECT_EQ(p->m_TangentAxis.z, c.want.z) << c.axisType << " " << c.baseAxis;
        DeleteRoot(root_);
    }
}

// ---- widths and colours

TEST_F(PolylineAxisTest, WidthsAreTheCurvesTimesTheAxisScaleAndTheWidth) {
    Start();
    // The centre point is enabled because the test also reads the stored centre width.
    Axis0* p = Made("bCPE u32 1 PtCn u32 3 Wid " + Value(0.5f) + " WidH " + Value(1) + " WidC " + Value(2) + " WidT " +
                    Value(3));
    ASSERT_NE(p, nullptr);
    Matrix3x4 w = Identity();
    w.m[0][0] = 4.0f;  // base axis Y: the mean of X (4) and Z (1) lengths
    SetWorld(w);
    p->ExecuteUpdate(kFrame);
    // (4 + 1) / 2 = 2.5, the mean over the two axes across the line. With the overall width 0.5,
    // the head becomes 1.25, the centre 2.5 and the tail 3.75.
    const float s = 2.5f;
    EXPECT_FLOAT_EQ(p->m_pWork->m_WidthHead, 1 * s * 0.5f);
    EXPECT_FLOAT_EQ(p->m_pWork->m_WidthCenter, 2 * s * 0.5f);
    EXPECT_FLOAT_EQ(p->m_pWork->m_WidthTail, 3 * s * 0.5f);
    DeleteRoot(root_);
}

TEST_F(PolylineAxisTest, TheColoursOfEachVariantAndTheirDifferences) {
    Start();
    const std::string colours = " ColH " + Colour(0.1f, 0.2f, 0.3f, 0.4f) + " ColC " + Colour(0.5f, 0.5f, 0.5f, 0.5f) +
                                " ColT " + Colour(0.9f, 0.8f, 0.7f, 0.6f) + " CoEH " + Colour(1, 0, 0, 1) + " CoEC " +
                                Colour(0, 1, 0, 1) + " CoET " + Colour(0, 0, 1, 0);
    struct Case {
        int centre, edge;
        Vector4 delta[4];
    };
    const Vector4 none = {0, 0, 0, 0};
    // Each entry is the end colour minus the start colour of a run. Without a centre there is one
    // run from head to tail, red 0.9 - 0.1 = 0.8; with a centre there are two, each 0.4. Edge
    // colours interleave with the main ones: main and edge of the first run, then main and edge of
    // the second.
    const Case cases[] = {
        {0, 0, {{0.8f, 0.6f, 0.4f, 0.2f}, none, none, none}},
        {0, 1, {{0.8f, 0.6f, 0.4f, 0.2f}, {-1, 0, 1, -1}, none, none}},
        {1, 0, {{0.4f, 0.3f, 0.2f, 0.1f}, {0.4f, 0.3f, 0.2f, 0.1f}, none, none}},
        {1, 1, {{0.4f, 0.3f, 0.2f, 0.1f}, {-1, 1, 0, 0}, {0.4f, 0.3f, 0.2f, 0.1f}, {0, -1, 1, -1}}},
    };
    for (const Case& c : cases) {
        Axis0* p = Made("PtCn u32 3 bCPE u32 " + std::to_string(c.centre) + " bECE u32 " + std::to_string(c.edge) +
                        colours);
        ASSERT_NE(p, nullptr);
        auto& work = *p->m_pWork;
        // Cleared first because a variant fills only the slots it uses; the expected zeros in the
        // rest hold only if nothing was written there.
        std::memset(static_cast<void*>(work.m_ColorDelta), 0, sizeof work.m_ColorDelta);
        p->ExecuteUpdate(kFrame);
        // The unit's colour is white: the block holds the curve values.
        EXPECT_NEAR(work.m_ColorHead.y, 0.2f, 1e-6f);
        // The centre and edge colours are checked only for variants that store them.
        if (c.centre) EXPECT_NEAR(work.m_ColorCenter.x, 0.5f, 1e-6f);
        if (c.edge) EXPECT_NEAR(work.m_ColorEdgeHead.x, 1.0f, 1e-6f);
        if (c.edge && c.centre) EXPECT_NEAR(work.m_ColorEdgeCenter.y, 1.0f, 1e-6f);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(work.m_ColorDelta[k].x, c.delta[k].x, 1e-6f) << c.centre << c.edge << " delta " << k;
            EXPECT_NEAR(work.m_ColorDelta[k].y, c.delta[k].y, 1e-6f) << c.centre << c.edge << " delta " << k;
            EXPECT_NEAR(work.m_ColorDelta[k].z, c.delta[k].z, 1e-6f) << c.centre << c.edge << " delta " << k;
            EXPECT_NEAR(work.m_ColorDelta[k].w, c.delta[k].w, 1e-6f) << c.centre << c.edge << " delta " << k;
        }
        DeleteRoot(root_);
    }
}

// The edge variant without a centre point still evaluates both centre
// colours: the generator's steps tell.
TEST_F(PolylineAxisTest, EveryVariantEvaluatesItsCurvesWhetherStoredOrNot) {
    Start();
    std::string curves = " Wid " + Drawn(1) + " WidH " + Drawn(1) + " WidC " + Drawn(1) + " WidT " + Drawn(1);
    // The colour keys are constant, and the drawn brightness is what makes each colour evaluation
    // visible in the generator.
    for (const char* tag : {"ColH", "ColC", "ColT", "CoEH", "CoEC", "CoET"}) {
        curves += std::string(" ") + tag + " { Rgba { Key ckey 0 1 1 1 1 BPos u32 1 } Brig " + Drawn(1) + " }";
    }
    int steps[2][2];
    for (int centre : {0, 1}) {
        for (int edge : {0, 1}) {
            Axis0* p = Made("PtCn u32 2 bCPE u32 " + std::to_string(centre) + " bECE u32 " + std::to_string(edge) +
                            curves);
            ASSERT_NE(p, nullptr);
            // The first update goes through the first-frame procedure, so the count is taken over
            // the second one.
            p->ExecuteUpdate(kFrame);
            const RandomGenerator before = root_->m_Random;
            p->ExecuteUpdate(kFrame);
            steps[centre][edge] = StepsBetween(before, root_->m_Random);
            DeleteRoot(root_);
        }
    }
    // Enabling the centre without edge colours adds one width and one colour. Taking away the
    // single step of the width leaves the cost of a colour, so the checks below do not depend on
    // how many steps a colour takes.
    const int colour = steps[1][0] - steps[0][0] - 1;  // the centre colour, beside the centre width
    EXPECT_GT(colour, 0);
    EXPECT_EQ(steps[0][0], 1 + 2 + 2 * colour) << "W, head and tail widths and colours";
    EXPECT_EQ(steps[0][1], 1 + 2 + 6 * colour) << "all six colours, centre ones unstored";
    EXPECT_EQ(steps[1][1], 1 + 3 + 6 * colour);
}

// ---- the dynamic models, called with a matrix of the test's own

TEST_F(PolylineAxisTest, SoftnessWeightsRiseAsAQuarterSine) {
    Start();
    Axis0* p = Made("Spcl u32 0 PtCn u32 5 Len " + Value(4) + " Soft " + Value(1));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    Vector3 last[5];
    // The resting row has x = 0 and last frame's points have x = 10, so the new x divided by 10 is
    // the weight given to the old position.
    for (Vector3& q : last) q = {10.0f, 0.0f, 0.0f};
    p->m_pPoints = last;
    // Called directly with an identity matrix, so the result depends on the points set above and
    // not on the unit's own transform.
    p->OnCreateBasePoint_Softness(kFrame, Identity());
    // sin(90 degrees * i / 4): 22.5 degrees gives 0.3827 and 45 degrees 0.7071. The anchor has
    // weight 0 and is not held back.
    const float want[5] = {0.0f, 0.3827f, 0.7071f, 0.9239f, 1.0f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(p->m_pPoints[i].x / 10.0f, want[i], 1e-4f) << i;
    // The tail rests at y = 4, so y = 0 shows that its old position was kept entirely.
    EXPECT_NEAR(p->m_pPoints[4].y, 0.0f, 1e-5f) << "S = 1 keeps the tail where it was";
    DeleteRoot(root_);
}

TEST_F(PolylineAxisTest, SecondSoftnessPullsByFixedWeightsThenCapsEachSegment) {
    Start();
    Axis0* p = Made("Spcl u32 1 PtCn u32 5 Len " + Value(4));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    // Last frame's points halfway to the anchor: segments shorter, never capped.
    Vector3 last[5];
    for (int i = 0; i < 5; ++i) last[i] = {0.0f, 0.5f * float(i), 0.0f};
    p->m_pPoints = last;
    p->OnCreateBasePoint_Softness2(kFrame, Identity());
    const float want[5] = {0.0f, 0.6829f, 0.9366f, 0.9951f, 0.999f};
    // The rest position of point i is y = i and the old one is i / 2, so the result is i * (1 - w
    // / 2) and the expression recovers w. Point 0 is left out, as it would divide by zero.
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(2.0f * (1.0f - p->m_pPoints[i].y / float(i)), want[i], 1e-4f) << i;
    // Last frame's points three times as far: every segment held to its rest length 1.
    for (int i = 0; i < 5; ++i) last[i] = {0.0f, 3.0f * float(i), 0.0f};
    // Set again because the procedure leaves its own result in m_pPoints; without this the second
    // call would start from the first one's output.
    p->m_pPoints = last;
    p->OnCreateBasePoint_Softness2(kFrame, Identity());
    for (int i = 1; i < 5; ++i) {
        // The pull alone would leave the segments too long, since the old points are 3 apart; the
        // limit is 4 / 4 = 1 with a small allowance for rounding.
        EXPECT_LE(Distance(p->m_pPoints[i], p->m_pPoints[i - 1]), 1.0f + 1e-5f) << i;
        EXPECT_LT(p->m_pPoints[i].y, 3.0f * float(i) * 0.999f) << i;
    }
    DeleteRoot(root_);
}

TEST_F(PolylineAxisTest, SpacingFollowsTheAxisScaleUnlessIgnored) {
    Start();
    Matrix3x4 m = Identity();
    m.m[1][1] = 2.0f;
    for (int ignore : {0, 1}) {
        // A softness that is 0 at this time without being a fixed zero.
        Axis0* p = Made("Spcl u32 0 PtCn u32 5 bISL u32 " + std::to_string(ignore) + " Len " + Value(1) +
                        " Soft { PrVT u32 1 Easi { EaVS f32 0 EaVE f32 1 EaTL f32 240 } }");
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(kFrame);
        p->OnCreateBasePoint_Softness(kFrame, m);
        // The axis vector itself has length 2, which is the first factor. Unless it is ignored,
        // the scale enters the length as well, so the total is 4 instead of 2, and over four
        // segments the spacing is 1 or 0.5.
        const float want = (ignore ? 2.0f : 4.0f) * 1.0f / 4.0f;
        for (int i = 1; i < 5; ++i)
            EXPECT_NEAR(p->m_pPoints[i].y - p->m_pPoints[i - 1].y, want, 1e-6f) << ignore << " " << i;
        DeleteRoot(root_);
    }
}

TEST_F(PolylineAxisTest, TheSpringHoldsItsSegmentAndDragRemovesCarriedMotion) {
    Start();
    for (float drag : {1.0f, 0.0f}) {
        Axis0* p = Made("Spcl u32 2 PtCn u32 2 Len " + Value(2) + " StfF " + Value(0) + " DrgF " + Value(drag));
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(kFrame);
        // Moving sideways in the last frame, at the rest length L s / 2 = 1.
        Vector3 cur[2] = {{0, 0, 0}, {0, 1, 0}}, prev[2] = {{0, 0, 0}, {-0.5f, 1, 0}};
        p->m_pPoints = cur;
        p->m_pPrevPoints = prev;
        p->OnCreateBasePoint_Spring(kFrame, Identity());
        if (drag == 1.0f) {
            EXPECT_NEAR(p->m_pPoints[1].x, 0.0f, 1e-5f) << "no carried motion";
            EXPECT_NEAR(p->m_pPoints[1].y, 1.0f, 1e-5f);
        } else {
            // Full drag cancels the 0.5 carried over; zero drag lets the point move on sideways.
            // The segment is then pulled back towards its rest length, which is why the distance
            // is compared with some slack.
            EXPECT_GT(p->m_pPoints[1].x, 0.1f) << "the motion carries on";
            EXPECT_NEAR(Distance(p->m_pPoints[1], p->m_pPoints[0]), 1.0f, 0.07f) << "held near L s / 2";
        }
        EXPECT_EQ(p->m_pPrevPoints[1].y, 1.0f) << "the new previous point is the old current one";
        DeleteRoot(root_);
    }
}

TEST_F(PolylineAxisTest, ATimeStoppedFrameCopiesThePointsAndEvaluatesNothing) {
    Start();
    // Each of these curves draws from the generator when evaluated, so an unchanged generator
    // proves that none of them was read.
    const std::string drawn = " Len " + Drawn(2) + " Dist " + Drawn(0.1f) + " StfF " + Drawn(0.1f) + " DrgF " +
                              Drawn(0.5f);
    for (const char* model : {"Spcl u32 0", "Spcl u32 0 Soft " "{ PrVT u32 0 Cons { CoVl f32 0.5 } }", "Spcl u32 1",
                              "Spcl u32 2"}) {
        Axis0* p = Made(std::string(model) + " PtCn u32 6" + drawn);
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(kFrame);
        // A second update makes the installed model run once, so the stopped frame follows a
        // regular one.
        p->ExecuteUpdate(kFrame);
        // The values are copied out, since the update below moves m_pPoints to another array.
        std::vector<Vector3> was(p->m_pPoints, p->m_pPoints + 6);
        const Vector3* array = p->m_pPoints;
        const float length = p->m_Length;
        // The flag on the root is what stops time here: the update below still receives kFrame
        // with a step of 1.
        root_->m_StepIsZero = 1;
        const RandomGenerator before = root_->m_Random;
        p->ExecuteUpdate(kFrame);
        EXPECT_EQ(StepsBetween(before, root_->m_Random), 0) << model;
        EXPECT_NE(p->m_pPoints, array) << model << ": a fresh array";
        EXPECT_EQ(p->m_Length, length) << model;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(p->m_pPoints[i].x, was[size_t(i)].x) << model << " " << i;
            EXPECT_EQ(p->m_pPoints[i].y, was[size_t(i)].y) << model << " " << i;
        }
        root_->m_StepIsZero = 0;
        DeleteRoot(root_);
    }
}

// ---- the geometry

TEST_F(PolylineAxisTest, OnePointWritesItsVerticesAtThePointAndNoIndex) {
    Start();
    for (int edge : {0, 1}) {
        Axis0* p = Made("PtCn u32 1 bECE u32 " + std::to_string(edge) + " WidH " + Value(1) + " WidT " + Value(1));
        ASSERT_NE(p, nullptr);
        Matrix3x4 w = Identity();
        w.SetRow(3, {1, 2, 3});
        SetWorld(w);
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        // Three vertices per point with edge colour, two without. Indices belong to segments, and
        // a single point has none.
        DrawAndRun(p, v, i, edge ? 3 : 2, 0);
        for (const VertexShape<0>& x : v) {
            // One point has no direction: no side vector, every vertex on it.
            EXPECT_EQ(x.m_Position[0], 1.0f);
            EXPECT_EQ(x.m_Position[1], 2.0f);
            EXPECT_EQ(x.m_Position[2], 3.0f);
        }
        DeleteRoot(root_);
    }
}

TEST_F(PolylineAxisTest, ACentrePointSplitsTheWidthsIntoTwoRuns) {
    Start();
    struct Case {
        int centre;
        std::vector<float> widths;
    };
    // Head 1, centre 3 and tail 5 are interpolated over the points on either side of the centre.
    // With the centre at 0 only the run from 3 to 5 remains, at 0.5 per point; at 4 only the one
    // from 1 to 3. A centre of 200 is held to the last point and gives the same widths as 4.
    const Case cases[] = {{2, {1, 2, 3, 4, 5}}, {0, {3, 3.5f, 4, 4.5f, 5}}, {4, {1, 1.5f, 2, 2.5f, 3}},
                          {200, {1, 1.5f, 2, 2.5f, 3}}};
    for (const Case& c : cases) {
        Axis0* p = Made("Axis u32 1 bCPE u32 1 PtCn u32 5 PtCN u32 " + std::to_string(c.centre) + " Len " + Value(4) +
                        " WidH " + Value(1) + " WidC " + Value(3) + " WidT " + Value(5) + " Wid " + Value(1));
        ASSERT_NE(p, nullptr);
        p->ExecuteUpdate(kFrame);
        std::vector<VertexShape<0>> v;
        std::vector<uint16_t> i;
        // Five points with two vertices each make 10, and four segments with two triangles each
        // make 24 indices. The four spare vertices let the check below see past the end.
        DrawAndRun(p, v, i, 10, 24, 4);
        for (int k = 0; k < 5; ++k) {
            // The two vertices of a point lie one width to either side of it, so the width is half
            // their distance.
            EXPECT_NEAR(Distance(At(v[size_t(2 * k)]), At(v[size_t(2 * k + 1)])) / 2, c.widths[size_t(k)],
                        0.002f * c.widths[size_t(k)])
                << "centre " << c.centre << " point " << k;
        }
        for (size_t k = 10; k < v.size(); ++k) {
            uint8_t bytes[sizeof(VertexShape<0>)];
            std::memcpy(bytes, &v[k], sizeof bytes);
            for (uint8_t b : bytes) ASSERT_EQ(b, 0xAB) << "centre " << c.centre << ": nothing past the reservation";
        }
        DeleteRoot(root_);
    }
}

TEST_F(PolylineAxisTest, WithEdgeColourTheCentreVertexLiesOnThePointInTheMainColour) {
    Start();
    // The main colour is white and the edge colour blue, so the red word alone tells them apart:
    // 1000 on the centre vertex and 0 on the outer ones.
    Axis0* p = Made("Axis u32 1 bECE u32 1 PtCn u32 3 Len " + Value(2) + " Wid " + Value(1) + " WidH " + Value(1) +
                    " WidT " + Value(1) + " ColH " + Colour(1, 1, 1, 1) + " ColT " + Colour(1, 1, 1, 1) + " CoEH " +
                    Colour(0, 0, 1, 1) + " CoET " + Colour(0, 0, 1, 1));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    std::vector<VertexShape<0>> v;
    std::vector<uint16_t> i;
    DrawAndRun(p, v, i, 9, 24);
    for (int k = 0; k < 3; ++k) {
        // With edge colour each point has three vertices in the order side, centre, side, so the
        // centre of point k is vertex 3k + 1.
        const VertexShape<0>& centre = v[size_t(3 * k + 1)];
        EXPECT_EQ(centre.m_Position[1], p->m_pPoints[k].y) << k;
        EXPECT_EQ(centre.m_Color.r, 1000) << k;
        EXPECT_EQ(v[size_t(3 * k)].m_Color.r, 0) << k;
        EXPECT_EQ(v[size_t(3 * k + 2)].m_Color.b, 1000) << k;
    }
    // The first segment, between vertices 0..2 and 3..5. Two quads share the centre edge from 1 to
    // 4, and each splits into two triangles, which gives 12 indices per segment.
    const uint16_t want[12] = {4, 3, 0, 0, 1, 4, 2, 5, 4, 4, 1, 2};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(i[size_t(k)], want[k]) << k;
    DeleteRoot(root_);
}

// ---- faults

TEST_F(PolylineAxisTest, AUnitFirstUpdatedFramesAfterItsConstructionWritesOnlyItsOwnArray) {
    Start();
    Axis0* p = Made("PtCn u32 8 Len " + Value(1));
    ASSERT_NE(p, nullptr);
    // The pages turn between construction and the first update, so memory taken from the allocator
    // by a constructor could by then belong to someone else.
    for (int k = 0; k < 3; ++k) CacheAllocator::FlipPage();
    // Another unit's array of this frame, where a constructor's would have lain.
    auto* other = static_cast<uint8_t*>(CacheAllocator::Allocate(8 * 16));
    ASSERT_NE(other, nullptr);
    std::memset(other, 0x5A, 8 * 16);
    p->ExecuteUpdate(kFrame);
    for (int k = 0; k < 8 * 16; ++k) ASSERT_EQ(other[k], 0x5A) << k;
    ASSERT_NE(p->m_pPoints, nullptr);
    const auto* mine = reinterpret_cast<const uint8_t*>(p->m_pPoints);
    // The unit's array takes 8 points of 12 bytes. It must start after the other block's 128 bytes
    // or end before they begin.
    EXPECT_TRUE(mine >= other + 8 * 16 || mine + 8 * 12 <= other);
    DeleteRoot(root_);
}

TEST_F(PolylineAxisTest, ASpringUnitUnderAStepOfZeroKeepsFinitePoints) {
    Start();
    Axis0* p = Made("Spcl u32 2 PtCn u32 6 Len " + Value(2) + " StfF " + Value(0.01f) + " DrgF " + Value(0.1f));
    ASSERT_NE(p, nullptr);
    p->ExecuteUpdate(kFrame);
    // The steps go 0, 1, 0, 1, 0 after one regular update that installed the spring. The test
    // leaves the root's zero-step flag alone, so the zero arrives through the time parameter. A
    // division by it would leave infinities or NaN, which the following frames would carry on.
    for (int f = 0; f < 5; ++f) p->ExecuteUpdate(TimeParameter{0.0f, 0.0f, f % 2 == 0 ? 0.0f : 1.0f});
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(std::isfinite(p->m_pPoints[i].x) && std::isfinite(p->m_pPoints[i].y) &&
                    std::isfinite(p->m_pPoints[i].z))
            << i;
        EXPECT_TRUE(std::isfinite(p->m_pPrevPoints[i].y) || i == 0) << i;
    }
    DeleteRoot(root_);
}

TEST_F(PolylineAxisTest, ADrawBeforeTheFirstUpdateDrawsNothing) {
    Start();
    Axis0* p = Made("PtCn u32 4");
    ASSERT_NE(p, nullptr);
    BeginLayer(false);
    const uint8_t* v = Renderer::m_pWorkData->m_pVertexWrite;
    // No update has produced points yet, so the draw must neither reserve vertices nor push a job
    // that would read them.
    p->ExecuteDraw();
    EXPECT_EQ(Renderer::m_pWorkData->m_pVertexWrite, v);
    EXPECT_TRUE(jobs_.jobs.empty());
    DeleteRoot(root_);
}

// ---- golden bytes

namespace {

// The environment variable wins over the directory built in at compile time. With neither, the
// path is relative and depends on the directory the tests are started from.
std::string TestsDir() {
    const char* env = std::getenv("TV2_TEST_SOURCE_DIR");
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return env != nullptr ? env : TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return env != nullptr ? env : "tests";
#endif
}

// One update and the geometry of three points from vertex 0; the vertices
// (unwritten bytes as 0xAB) in hex, then the indices.
template <typename A>
std::string Dump(A* p) {
    // A missing unit leaves a word in the dump instead of stopping it, and the caller looks for
    // that word at the end.
    if (p == nullptr) return "missing\n";
    p->ExecuteUpdate(kFrame);
    const auto* p2 = p->m_pPolylineParticle;
    const bool centre = p2->GetCenterPointEnable() != 0, edge = p2->GetEdgeColorEnable() != 0;
    const size_t V = edge ? 3 : 2;
    using Vertex = VertexShape<A::kUvSetCount>;
    // Bytes that the geometry does not write keep a fixed value, so the dump is the same from run
    // to run.
    std::vector<uint8_t> v(3 * V * sizeof(Vertex), 0xAB);
    // Three points have two segments, with four triangles each when the edge is coloured and two
    // otherwise.
    std::vector<uint16_t> i(2 * (edge ? 12 : 6));
    // Filled by hand, so the geometry is written straight into the local buffers without a draw, a
    // renderer reservation or a job.
    typename A::DrawJobParameter at{};
    at.m_pVertex = reinterpret_cast<Vertex*>(v.data());
    at.m_pIndex = i.data();
    at.m_BaseVertexIndex = 0;
    // The record's two flags pick the variant, as the four procedures differ in vertices per point
    // and in the colour runs they use.
    if (centre)
        edge ? p->CreateGeometry_CenterOn__EdgeOn(at) : p->CreateGeometry_CenterOn__EdgeOff(at);
    else
        edge ? p->CreateGeometry_CenterOff_EdgeOn(at) : p->CreateGeometry_CenterOff_EdgeOff(at);
    std::string hex;
    char b[3];
    // The comma joins both steps into the one statement of the loop body. Two hex digits and the
    // terminating zero fill the three characters of b.
    for (uint8_t x : v) std::snprintf(b, sizeof b, "%02x", x), hex += b;
    hex += "\n";
    for (uint16_t x : i) hex += std::to_string(x) + " ";
    return hex + "\n";
}

}  // namespace

// Three points of every variant at N = 0 and 1 against the bytes kept in
// tests/fixtures/effects/polyline_axis_vertices.txt (TV2_WRITE_FIXTURES=1
// rewrites them).
TEST_F(PolylineAxisTest, VertexDumpsOfEveryVariantEqualTheirGoldenBytes) {
    Start();
    // Head, centre and tail differ in width and colour, so mixing up two of them changes the
    // bytes. The centre index 1 is the middle of the three points.
    const std::string curves = " Axis u32 1 PtCn u32 3 PtCN u32 1 Len " + Value(2) + " Wid " + Value(0.5f) + " WidH " +
                               Value(1) + " WidC " + Value(2) + " WidT " + Value(0.5f) + " ColH " +
                               Colour(1, 0, 0, 1) + " ColC " + Colour(0, 1, 0, 1) + " ColT " + Colour(0, 0, 1, 0.5f) +
                               " CoEH " + Colour(1, 1, 0, 1) + " CoEC " + Colour(0, 1, 1, 1) + " CoET " +
                               Colour(1, 0, 1, 0);
    std::string dump;
    for (int centre : {0, 1}) {
        for (int edge : {0, 1}) {
            for (int n : {0, 1}) {
                const std::string kind =
                    "bCPE u32 " + std::to_string(centre) + " bECE u32 " + std::to_string(edge) + curves;
                dump += "centre " + std::to_string(centre) + " edge " + std::to_string(edge) + " N" +
                        std::to_string(n) + "\n";
                // Layout 1 needs one UV set in the package and the chunk that describes it;
                // otherwise Made returns null and the dump says so.
                dump += n == 0 ? Dump(Made<Axis0>(kind)) : Dump(Made<Axis1>(kind, 1, 1, kUnitUvSet));
                DeleteRoot(root_);
            }
        }
    }
    const std::string file = TestsDir() + "/fixtures/effects/polyline_axis_vertices.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened for reading. In a rewriting run the comparison below reads back what was just
    // written.
    if (std::getenv("TV2_WRITE_FIXTURES") != nullptr) std::ofstream(file, std::ios::binary) << dump;
    // Binary mode on both sides keeps line ends as they are, so the comparison is byte for byte on
    // every platform.
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());
    // Needed beside the comparison: a fixture written while a unit was missing would hold the same
    // word and compare equal.
    EXPECT_EQ(dump.find("missing"), std::string::npos);
}

}  // namespace effects_test
