// Model emitters: vertex choice in sequence (own and shared counters) and at
// random, the cone's grid, vertex positions, the three injection modes per
// kind, interpolated emission, the mesh model's number table, and the
// emitters that have nothing to choose from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Engine/Emitter/ModelEmitterUnit.h"
#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Math/Random.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// std::to_string writes six decimals, so a magnitude below about 5e-7 would reach the package as
// zero.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Axis3(float x, float y, float z) {
    return "{ Link u32 0 X " + Const(x) + " Y " + Const(y) + " Z " + Const(z) + " }";
}
std::string Axis2(float x, float y) { return "{ Link u32 0 X " + Const(x) + " Y " + Const(y) + " }"; }
// Types: point type (0 sequence, 1 random), create type (0 centre to point,
// 1 along the normal, 2 along the injection axis).
std::string Types(int point, int create) {
    return "GnPT u32 " + std::to_string(point) + " GnCT u32 " + std::to_string(create) + " IjSp " + Const(1) + " ";
}
std::string Item(const std::string& chunks) { return "GeUI { bAP u32 0 ApCd u32 0 TgUI u32 1 " + chunks + " }"; }
// The count after GeUC is taken from the list, so it matches the items that follow. The varieties
// used in the tests are 1 for a mesh model, 5 sphere, 6 cylinder, 7 cone, 8 box and 9 plane.
std::string Emitter(int variety, const std::string& data, const std::vector<std::string>& items) {
    std::string s = "Emit { EmV1 u32 " + std::to_string(variety) + " DatE { " + data + " } GeUC u32 " +
                    std::to_string(items.size());
    for (const std::string& i : items) s += " " + i;
    return s + " }";
}

float Len(const Vector3& v) { return std::sqrt(Vector3::LengthSq(v)); }
// The bound applies to the distance between the points, not to each component, and is inclusive,
// so a tolerance of 0 demands equal vectors.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 2e-3f) { return Len(a - b) <= tolerance; }
::testing::AssertionResult NearV(const Vector3& a, const Vector3& b, float tolerance = 2e-3f) {
    if (Near(a, b, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

class ModelEmitterUnitTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        EngineInitializeParameter r = Record();
        r.ObjectMaxCount = 64;
        StartCore(r);
        // Taken after StartCore, so blocks the core itself holds are part of the baseline and
        // ExpectReleased measures just what a test added.
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    // Unit 0 emits, unit 1 is the child; extra goes into the package.
    PackageInstance* RootOf(const std::string& emitter, const std::string& extra = "") {
        return Root(extra + " " + Package({}, {emitter, ""}, ""));
    }
    UnitInstance* Owner(PackageInstance* root) {
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        UnitInstance* u =
            root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), GenerateParameters::DEFAULT,
                                     -1, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        // The null check lets a failed creation reach the test as a null result. The unit has to
        // hang under the root, because the tests free nothing but the root.
        if (u != nullptr) root->Push(u);
        return u;
    }
    static ModelEmitterUnitBase& EmitterOf(UnitInstance* u) {
        // The static_cast is unchecked and holds only for a unit of exactly this implementation,
        // which is why the tests pass unit 0 and never a child. The dynamic_cast to a reference
        // does check: it throws std::bad_cast if the first emitter is not a model emitter.
        return dynamic_cast<ModelEmitterUnitBase&>(*static_cast<UnitInstanceImplement<0, 1, 0>*>(u)->EmitterUnits[0]);
    }
    // World matrix: rotation rows scaled, then the translation.
    static void Place(UnitInstance* u, float scale, const Vector3& at = Vector3::ZERO) {
        Matrix3x4& w = *u->m_pCurrentWorldMatrix;
        w = Matrix3x4::IDENTITY;
        // Scale touches the axes and not the translation: with scale 2 at (5, 6, 7) the local
        // point (1, 0, 0) lands on (7, 6, 7). Call Place before emitting, since emitted positions
        // are taken from this matrix.
        for (int r = 0; r < 3; ++r) w.SetRow(r, w.Row(r) * scale);
        w.SetRow(3, at);
    }
    static std::vector<UnitInstance*> Children(UnitInstance* u) {
        std::vector<UnitInstance*> out;
        // List order is kept, and the tests read it as emission order when they pair kids[i] with
        // kids[i + 3]. Instances of other types are skipped.
        for (BaseInstance* c = u->GetFirstChild(); c != nullptr; c = c->GetNext())
            if (c->GetType() == 4) out.push_back(static_cast<UnitInstance*>(c));
        return out;
    }
    // count children of item 0 from the emitter's current state.
    static std::vector<UnitInstance*> Emit(UnitInstance* u, int count, int item = 0) {
        ModelEmitterUnitBase& e = EmitterOf(u);
        // The update has to come first, so that radius, size and angle hold their values for the
        // current time when the injection reads them. The result lists the unit's whole set of
        // children, so a second call would return the earlier ones again.
        e.OnUpdateLocalParameters(u->GetTime());
        e.OnInjection(u->GetTime(), 0.0f, count, item, 1.0f);
        return Children(u);
    }
    void ExpectReleased(PackageInstance* root) {
        // Deleting the root must take the pushed unit and its emitted children with it; one block
        // left behind keeps the count above the baseline.
        DeleteRoot(root);
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
    }
    uint32_t baseline_ = 0;
};

const char* kFivePoints = "Pnts epnt 1 0 0 0 0 0  2 0 0 0 0 0  3 0 0 0 0 0  4 0 0 0 0 0  5 0 0 0 0 0";

}  // namespace

TEST_F(ModelEmitterUnitTest, SequentialChoiceRunsOwnAndSharedCountersModuloTheCount) {
    struct Case {
        std::string points;
        std::vector<std::string> items;
        std::vector<int> calls;  // item per call
        std::vector<int> expected;
    };
    // The number is (offset + counter) modulo the point count. Offset 2 over five points gives 2,
    // 3, 4, then wraps to 0. In the second case bCVN makes both items draw on one counter: item 0
    // gets 0, item 1 gets (10 + 1) % 4 = 3, item 0 gets 2 and item 1 gets (10 + 3) % 4 = 1. With
    // separate counters the last two would be 1 and 3.
    const Case cases[] = {
        {kFivePoints, {"VNOf u32 2"}, {0, 0, 0, 0, 0, 0}, {2, 3, 4, 0, 1, 2}},
        {"Pnts epnt 0 0 0 0 0 0  0 0 0 0 0 0  0 0 0 0 0 0  0 0 0 0 0 0",
         {"VNOf u32 0 bCVN u32 1", "VNOf u32 10 bCVN u32 1"},
         {0, 1, 0, 1},
         {0, 3, 2, 1}},
        {kFivePoints, {"VNOf u32 7"}, {0, 0}, {2, 3}},  // an offset past the count
    };
    for (const Case& c : cases) {
        std::vector<std::string> items;
        for (const std::string& i : c.items) items.push_back(Item(i));
        PackageInstance* root = RootOf(Emitter(5, Types(0, 0) + "Rad " + Const(1) + " " + c.points, items));
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Owner(root);
        ModelEmitterUnitBase& e = EmitterOf(u);
        std::vector<int> got;
        for (int item : c.calls) got.push_back(e.GetVertexNo_Sequence(item));
        EXPECT_EQ(got, c.expected) << c.points;
        ExpectReleased(root);
    }
}

TEST_F(ModelEmitterUnitTest, TheConeCountsItsApexOnceAndItsSequenceStopsShortOfTheLastVertex) {
    const std::string cone = "LtDv u32 3 LgDv u32 4 Rad " + Const(2) + " IjA " + Const(1);
    PackageInstance* root = RootOf(Emitter(7, Types(0, 0) + cone, {Item("")}));
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    Place(u, 1.0f);
    ModelEmitterUnitBase& e = EmitterOf(u);
    // Three rings of four segments make twelve vertex numbers, 0 to 11, and ring 0 (0 to 3) is the
    // apex four times over. The count is 4 * (3 - 1) = 8, and the sequence is 3 + n % 8: it starts
    // at the last apex number, ends at 10 and returns to 3 on the ninth call.
    EXPECT_EQ(e.GetVertexCount(), 8);
    std::vector<int> sequence;
    for (int i = 0; i < 9; ++i) sequence.push_back(e.GetVertexNo_Sequence(0));
    EXPECT_EQ(sequence, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 3}));
    // Random choice spans 3 to 11, nine numbers, so it does reach vertex 11, which the sequence
    // leaves out. With 2000 draws, missing either end is practically impossible. The start values
    // 100 and -1 lie outside the range, so the first draw replaces both.
    int lo = 100, hi = -1;
    for (int i = 0; i < 2000; ++i) {
        const int v = e.GetVertexNo_Random(0);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 11);
    e.OnUpdateLocalParameters(u->GetTime());
    for (int v = 0; v < 4; ++v) {
        Vector3 p;
        e.GetVertexPosition(v, p);
        EXPECT_TRUE(NearV(p, {0, 2, 0}, 1e-5f)) << "vertex " << v << " is the apex";
    }
    Vector3 last;
    e.GetVertexPosition(11, last);
    // A vertex lies at height radius * cos(angle), so acos(y / 2) recovers the angle. This works
    // because Place left the unit at the origin with scale 1.
    EXPECT_NEAR(std::acos(last.y / 2.0f), 1.0f, 1e-4f) << "the last ring lies at the full angle";
    ExpectReleased(root);

    PackageInstance* flat = RootOf(Emitter(7, Types(1, 0) + "LtDv u32 3 LgDv u32 4 Rad " + Const(2) + " IjA " +
                                                  Const(0),
                                           {Item("")}));
    ASSERT_NE(flat, nullptr);
    UnitInstance* f = Owner(flat);
    Place(f, 1.0f);
    for (int v = 0; v < 12; ++v) {
        Vector3 p;
        EmitterOf(f).GetVertexPosition(v, p);
        EXPECT_TRUE(NearV(p, {0, 2, 0}, 1e-5f)) << "angle 0: vertex " << v;
    }
    ExpectReleased(flat);
}

TEST_F(ModelEmitterUnitTest, TheCentreVertexIsTheEmittersWorldPositionAndAPlaneIgnoresItsPointsY) {
    const std::string point = " Pnts epnt 1 1 1 0 127 0";
    const struct {
        int variety;
        std::string data;
    } cases[] = {
        {5, "Rad " + Const(4) + point},
        {8, "Size " + Axis3(2, 3, 4) + point},
        {9, "Size " + Axis2(2, 3) + point},
        {6, "Len " + Const(2) + " Rad " + Const(3) + point},
    };
    for (const auto& c : cases) {
        PackageInstance* root = RootOf(Emitter(c.variety, Types(0, 0) + c.data, {Item("")}));
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Owner(root);
        Place(u, 2.0f, {5, 6, 7});
        ModelEmitterUnitBase& e = EmitterOf(u);
        e.OnUpdateLocalParameters(u->GetTime());
        Vector3 p;
        // Number -1 stands for the centre. The tolerance of 0 requires the translation itself,
        // untouched by size, scale or the emitter's points.
        e.GetVertexPosition(-1, p);
        EXPECT_TRUE(NearV(p, {5, 6, 7}, 0)) << c.variety;
        if (c.variety == 9) {
            // The second size component stretches z, not y: x is 5 + 1 * 2 * 2 = 9, z is 7 + 1 * 3
            // * 2 = 13, and y stays at 6.
            e.GetVertexPosition(0, p);
            EXPECT_TRUE(NearV(p, {5 + 4, 6, 7 + 6}, 1e-5f)) << "size (2, 3) under scale 2, y unused";
        }
        ExpectReleased(root);
    }
}

TEST_F(ModelEmitterUnitTest, AGrowingRadiusCarriesAFollowerAlreadyEmitted) {
    const std::string growing = "{ PrVT u32 1 Easi { EasC u32 0 EaTL f32 10 EaVS f32 1 EaVE f32 3 } }";
    PackageInstance* root =
        RootOf(Emitter(5, Types(0, 1) + "Rad " + growing + " Pnts epnt 0 1 0 0 127 0", {Item("ApbT u32 1")}));
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    Place(u, 1.0f);
    const std::vector<UnitInstance*> kids = Emit(u, 1);
    ASSERT_EQ(kids.size(), 1u);
    UnitInstance* child = kids[0];
    EXPECT_EQ(child->m_pWork->VertexNumber, 0);
    Vector3 before;
    child->GetParentPosition(before, child->m_pWork->VertexNumber);
    // Time is set by hand instead of running the core, then the update recomputes the radius. The
    // child stores a vertex number rather than a fixed point, so asking for its parent position
    // again yields the moved vertex, equal to what the emitter reports for vertex 0.
    u->m_Time.frame = u->m_Time.totalFrame = 10.0f;
    EmitterOf(u).OnUpdateLocalParameters(u->GetTime());
    Vector3 after, vertex;
    child->GetParentPosition(after, child->m_pWork->VertexNumber);
    EmitterOf(u).GetVertexPosition(0, vertex);
    EXPECT_GT(after.y, before.y + 1.0f) << "the radius grew from 1 towards 3";
    EXPECT_TRUE(NearV(after, vertex, 0));
    ExpectReleased(root);
}

TEST_F(ModelEmitterUnitTest, ARandomChoiceStepsTheGeneratorOnceWhateverTheItem) {
    PackageInstance* root =
        RootOf(Emitter(5, Types(1, 0) + "Rad " + Const(1) + " " + kFivePoints, {Item(""), Item("VNOf u32 3")}));
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    ModelEmitterUnitBase& e = EmitterOf(u);
    for (int item = 0; item < 2; ++item) {
        // The copy predicts the draw without disturbing the root's generator. Equal W() afterwards
        // shows that one step was taken, and the plain value % 5 for item 1 shows that its offset
        // of 3 plays no part in random choice.
        RandomGenerator copy = root->m_Random;
        const uint32_t value = copy.Next();
        EXPECT_EQ(e.GetVertexNo_Random(item), int(value % 5u)) << item;
        EXPECT_EQ(root->m_Random.W(), copy.W()) << item;
    }
    ExpectReleased(root);
}

TEST_F(ModelEmitterUnitTest, ModesPlaceAndAimBySphereBoxAndPlane) {
    struct Case {
        int variety;
        std::string data;
        int create;
        float scale;
        Vector3 position, direction;
        const char* what;
    };
    // Each point is a position followed by a normal, where 127 yields a full component: the box
    // case with 127 0 0 expects direction (2, 0, 0) under scale 2. Positions are multiplied by
    // radius or size and then by the world scale, so (1, 1, 0) in a box of (2, 1, 1) at scale 2
    // lands on (4, 2, 0).
    const std::string up = " Pnts epnt 0 1 0 0 127 0";
    const float n = 0.99831f;  // one Newton step of the fast inverse root of 1
    const Case cases[] = {
        {5, "Rad " + Const(2) + up, 0, 1, {0, 0, 0}, {0, n, 0}, "sphere centre to point"},
        {5, "Rad " + Const(2) + up, 1, 1, {0, 2, 0}, {0, 1, 0}, "sphere along the normal"},
        {5, "Rad " + Const(2) + up, 2, 1, {0, 2, 0}, {0, 0, 1}, "sphere along the axis"},
        {5, "Rad " + Const(2) + up, 0, 3, {0, 0, 0}, {0, 3 * n, 0}, "sphere's direction scales"},
        {8, "Size " + Axis3(2, 1, 1) + " Pnts epnt 1 1 0 0 0 0", 0, 1, {0, 0, 0}, {0.894f, 0.447f, 0},
         "box centre to point"},
        {8, "Size " + Axis3(2, 1, 1) + " Pnts epnt 1 1 0 0 0 0", 0, 3, {0, 0, 0}, {0.894f, 0.447f, 0},
         "box's stays of length 1"},
        {8, "Size " + Axis3(2, 1, 1) + " Pnts epnt 1 1 0 127 0 0", 1, 2, {4, 2, 0}, {2, 0, 0}, "box along the normal"},
        {8, "Size " + Axis3(2, 1, 1) + " Pnts epnt 1 1 0 127 0 0", 2, 2, {4, 2, 0}, {0, 0, 2}, "box along the axis"},
        {9, "Size " + Axis2(2, 2) + " Pnts epnt 1 5 0 127 0 0", 1, 1, {2, 0, 0}, {0, 1, 0},
         "plane along (0, 1, 0) whatever its point says"},
    };
    for (const Case& c : cases) {
        PackageInstance* root = RootOf(Emitter(c.variety, Types(0, c.create) + c.data, {Item("")}));
        ASSERT_NE(root, nullptr) << c.what;
        UnitInstance* u = Owner(root);
        Place(u, c.scale);
        const std::vector<UnitInstance*> kids = Emit(u, 1);
        ASSERT_EQ(kids.size(), 1u) << c.what;
        EXPECT_TRUE(NearV(kids[0]->m_Position, c.position)) << c.what;
        // Directions are not unit vectors in general. Along the normal or the axis they carry the
        // world scale, and so does the sphere's centre-to-point direction, while the box
        // normalises its own: (2, 1, 0) / sqrt(5) is (0.894, 0.447, 0) at scale 1 and 3 alike.
        EXPECT_TRUE(NearV(kids[0]->m_pWork->InjectionDirection, c.direction)) << c.what;
        ExpectReleased(root);
    }
}

TEST_F(ModelEmitterUnitTest, InterpolatedEmissionMovesOnlyThePositionByTheOffset) {
    const std::string points = "Pnts epnt 1 0 0 127 0 0  0 1 0 0 127 0  0 0 1 0 0 127";
    PackageInstance* root = RootOf(Emitter(5, Types(0, 1) + "Rad " + Const(2) + " " + points, {Item("")}));
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    Place(u, 1.0f, {3, 0, 0});
    ModelEmitterUnitBase& e = EmitterOf(u);
    e.OnUpdateLocalParameters(u->GetTime());
    e.OnInjection(u->GetTime(), 0.0f, 3, 0, 1.0f);
    // The last argument acts as the emitter position for this batch, not as a shift: (2, 0, 0)
    // against the world position (3, 0, 0) moves the children by -1. Three points and three
    // children per batch bring the sequence back to vertex 0, so kids[i + 3] shares its vertex
    // with kids[i].
    e.OnInjectionInterpolate(u->GetTime(), 0.0f, 3, 0, 1.0f, {2, 0, 0});
    const std::vector<UnitInstance*> kids = Children(u);
    ASSERT_EQ(kids.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(NearV(kids[i + 3]->m_Position - kids[i]->m_Position, {-1, 0, 0}, 1e-5f)) << i;
        EXPECT_TRUE(NearV(kids[i + 3]->m_pWork->InjectionDirection, kids[i]->m_pWork->InjectionDirection, 0)) << i;
        EXPECT_EQ(kids[i + 3]->m_pWork->VertexNumber, kids[i]->m_pWork->VertexNumber) << i;
    }
    ExpectReleased(root);
}

TEST_F(ModelEmitterUnitTest, AConeEmitsVertexFiveFromRingOneSegmentOneInEveryMode) {
    // Offset 2 gives vertex 3 + 2 = 5, which is 1 * 4 + 1: ring 1, segment 1. Ring 1 of 3 lies at
    // half the full angle of 1, so theta is 0.5, and segment 1 of 4 is a quarter turn, so phi is
    // pi / 2. k is the unit direction, doubled by the radius for the position.
    const float theta = 0.5f, phi = 1.5707964f;
    const Vector3 k = {std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
    const struct {
        int create;
        Vector3 position, direction;
    } cases[] = {{0, {0, 0, 0}, k}, {1, k * 2.0f, k}, {2, k * 2.0f, {0, 0, 1}}};
    for (const auto& c : cases) {
        PackageInstance* root = RootOf(Emitter(
            7, Types(0, c.create) + "LtDv u32 3 LgDv u32 4 Rad " + Const(2) + " IjA " + Const(1), {Item("VNOf u32 2")}));
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Owner(root);
        Place(u, 1.0f);
        const std::vector<UnitInstance*> kids = Emit(u, 1);
        ASSERT_EQ(kids.size(), 1u) << c.create;
        EXPECT_EQ(kids[0]->m_pWork->VertexNumber, 5) << c.create;
        EXPECT_TRUE(NearV(kids[0]->m_Position, c.position, 1e-5f)) << c.create;
        EXPECT_TRUE(NearV(kids[0]->m_pWork->InjectionDirection, c.direction, 1e-5f)) << c.create;
        ExpectReleased(root);
    }
}

TEST_F(ModelEmitterUnitTest, AMeshModelEmitsFromItsNumberTableAndWithoutItsModelDisablesItsUnit) {
    // The table lists six of the seven vertices and skips number 5, so a table entry and a vertex
    // number can be told apart: the count is 6, and entry 5 resolves to vertex 6 at x = 6.
    const std::string model =
        "MdlC u32 1 Mdl { VxER evtx 0 0 0 0  1 0 0 0  2 0 0 0  3 0 0 0  4 0 0 0  5 0 0 0  6 0 0 0  "
        "VNo u16 0 1 2 3 4 6 }";
    PackageInstance* root = RootOf(Emitter(1, Types(0, 1) + "MdlN u32 0", {Item("VNOf u32 5")}), model);
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    Place(u, 1.0f);
    EXPECT_TRUE(EmitterOf(u).IsInjectionAble());
    EXPECT_EQ(EmitterOf(u).GetVertexCount(), 6);
    const std::vector<UnitInstance*> kids = Emit(u, 1);
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(kids[0]->m_pWork->VertexNumber, 6) << "entry 5 of the table";
    EXPECT_TRUE(NearV(kids[0]->m_Position, {6, 0, 0}, 1e-5f));
    ExpectReleased(root);

    // Without the extra text the package holds no model for MdlN 0 to name. The unit is still
    // created, but it is not alive, and a forced injection of three yields no children.
    PackageInstance* bare = RootOf(Emitter(1, Types(0, 1) + "MdlN u32 0", {Item("")}));
    ASSERT_NE(bare, nullptr);
    UnitInstance* b = Owner(bare);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->IsAlive());
    EXPECT_FALSE(EmitterOf(b).IsInjectionAble());
    EXPECT_TRUE(Emit(b, 3).empty());
    ExpectReleased(bare);
}

TEST_F(ModelEmitterUnitTest, NothingToChooseFromEmitsNothingAndUnknownTypesFallBack) {
    const std::string cone = "LgDv u32 4 Rad " + Const(1) + " IjA " + Const(1);
    // The cone counts segments times (rings - 1), which with four segments would be 0 for one ring
    // and -4 for none, so emptiness has to cover values below zero as well.
    const struct {
        int variety;
        std::string data;
        const char* what;
    } empty[] = {
        {5, Types(0, 0) + "Rad " + Const(1), "a sphere without points"},
        {8, Types(1, 1) + "Size " + Axis3(1, 1, 1), "a box without points, random"},
        {7, Types(0, 0) + "LtDv u32 1 " + cone, "a cone of one ring"},
        {7, Types(1, 0) + "LtDv u32 0 " + cone, "a cone of no ring"},
        {6, "GnCT u32 0 GnPT u32 0", "a cylinder without data"},
    };
    for (const auto& c : empty) {
        PackageInstance* root = RootOf(Emitter(c.variety, c.data, {Item("")}));
        ASSERT_NE(root, nullptr) << c.what;
        UnitInstance* u = Owner(root);
        // An unchanged state shows that the generator is not stepped when there is nothing to
        // choose, even in the random box case, so an empty emitter does not shift later random
        // values of the same root.
        const uint32_t before = root->m_Random.W();
        EXPECT_TRUE(Emit(u, 3).empty()) << c.what;
        EXPECT_EQ(root->m_Random.W(), before) << c.what;
        ExpectReleased(root);
    }

    // 255 x 255 cone vertices do not fit the 16 bits a count once had.
    PackageInstance* big = RootOf(Emitter(7, Types(0, 0) + "LtDv u32 255 LgDv u32 255 Rad " + Const(1) + " IjA " +
                                                 Const(1),
                                          {Item("")}));
    ASSERT_NE(big, nullptr);
    // The product is 64770, above the 32767 that a signed 16-bit count can hold.
    EXPECT_EQ(EmitterOf(Owner(big)).GetVertexCount(), 255 * 254);
    ExpectReleased(big);

    PackageInstance* root =
        RootOf(Emitter(5, Types(5, 7) + "Rad " + Const(2) + " " + kFivePoints, {Item("")}));
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Owner(root);
    Place(u, 1.0f, {1, 1, 1});
    ModelEmitterUnitBase& e = EmitterOf(u);
    // Point type 5 and create type 7 lie outside the known values, so the emitter must settle on
    // type 0 for both. The pointers show which functions were picked, and the emission below shows
    // their effect: numbers 0, 1, 2 and a start at the world position.
    EXPECT_TRUE(e.GetVertexChooser() == &ModelEmitterUnitBase::GetVertexNo_Sequence);
    EXPECT_TRUE(e.GetInjectionMode() == &ModelEmitterUnitBase::Injection_CenterToPoint);
    const std::vector<UnitInstance*> kids = Emit(u, 3);
    ASSERT_EQ(kids.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kids[i]->m_pWork->VertexNumber, i) << "point type 5 chooses in sequence";
        EXPECT_TRUE(NearV(kids[i]->m_Position, {1, 1, 1}, 1e-5f)) << "create type 7 flies from the centre";
    }
    ExpectReleased(root);
}

}  // namespace effects_test
