// Binders: their creation from scheduler and timeline items over the host's
// senders, receivers and the camera, their world matrices by the scale and
// rotate tables, the spline path and the child each one makes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Core/Engine/Instance/BinderInstance.h"
#include "Core/Engine/Instance/TimelineInstance.h"
#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Senders 101, 102 and receivers 201, 202, 203; each answers with the
// matrix scripted for it and every question is recorded.
class FakeBinderHost : public IInstanceListenner {
public:
    // The counts are constants and nothing is freed on Release: the host is a member of the
    // fixture and lives as long as the test.
    int32_t Release() override { return 0; }
    int32_t AddReference() override { return 1; }
    void OnCreate(Instance) override {}
    void OnDelete(Instance) override {}
    int OnGetBinderParameter_GetSenderCount() override { return senders; }
    int OnGetBinderParameter_GetReceiverCount() override { return receivers; }
    // Senders and receivers are numbered from 101 and 201, so an identifier read back from a
    // binder shows its side and its index.
    uint32_t OnGetBinderParameter_GetSenderUnique(int i) override { return uint32_t(101 + i); }
    uint32_t OnGetBinderParameter_GetReceiverUnique(int i) override { return uint32_t(201 + i); }
    bool OnGetBinderParameter_GetMatrix(void* unique, int type, const char* name, Matrix4x4& out) override {
        // The identifiers are plain numbers carried in a pointer and are never dereferenced.
        const uintptr_t u = reinterpret_cast<uintptr_t>(unique);
        asked.push_back(std::to_string(u) + " " + std::to_string(type) + " " + name);
        auto it = matrices.find(u);
        // The matrix is looked up at each question, so a test can move a point between two passes.
        // An unscripted target stands at the origin with identity axes, and the answer is always a
        // success.
        out = it != matrices.end() ? it->second : Matrix4x4::IDENTITY;
        return true;
    }
    // Tests lower these to 1 when they need a single binder, or to 0 for no binder.
    int senders = 2, receivers = 3;
    std::map<uintptr_t, Matrix4x4> matrices;
    std::vector<std::string> asked;
};

// The axes are rows 0 to 2 and the translation is row 3, the row order that ExpectRow reads back
// from the 3x4 world matrices.
Matrix4x4 Host(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& t) {
    return {{{x.x, x.y, x.z, 0}, {y.x, y.y, y.z, 0}, {z.x, z.y, z.z, 0}, {t.x, t.y, t.z, 1}}};
}

std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
std::string Offset(float x, float y, float z) {
    return "Pos { Link u32 0 X " + Const(x) + " Y " + Const(y) + " Z " + Const(z) + " }";
}
// In these tests target 0 means the senders, 1 the receivers and 2 the camera. The attach type 3
// and the name "Hand" come back in the host's record as "3 Hand".
std::string Point(int target, const std::string& extra = "") {
    return "BATT u32 " + std::to_string(target) + " BAPT u32 3 BAPN str \"Hand\" " + extra;
}
// Variety 0 gives a one-point binder, 1 a two-point binder and 2 a spline binder. The defaults run
// from a sender to a receiver with a life of 90; a test changes the field it is about.
struct BinderSource {
    int variety = 0, rotate = 0, scale = 0, life = 90;
    std::string point0 = Point(0), point1 = Point(1);
    std::string control0, control1;
    float transport = 0.0f;
    std::string Text() const {
        std::string s = "BndC u32 1 Bind { BnV1 u32 " + std::to_string(variety) + " BRTT u32 " + std::to_string(rotate) +
                        " BSTT u32 " + std::to_string(scale) + " Life u32 " + std::to_string(life) + " Prm1 { " +
                        point0 + " } Prm2 { " + point1 + " }";
        // An empty control string leaves the block out altogether, which differs from a control
        // block that is present but disabled with "bEnb u32 0".
        if (!control0.empty()) s += " CtP1 { " + control0 + " }";
        if (!control1.empty()) s += " CtP2 { " + control1 + " }";
        return s + " TrFc " + Const(transport) + " }";
    }
};

// A tolerance of 0 turns this into an exact comparison, which some tests use where no approximate
// root takes part.
void ExpectRow(const Matrix3x4& m, int r, const Vector3& v, float tolerance = 2e-3f) {
    EXPECT_NEAR(m.m[r][0], v.x, tolerance) << "row " << r;
    EXPECT_NEAR(m.m[r][1], v.y, tolerance) << "row " << r;
    EXPECT_NEAR(m.m[r][2], v.z, tolerance) << "row " << r;
}

class BinderTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
        // Taken after the core is started and before any root exists, so every root and all it
        // makes must be returned to get back to this count.
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    PackageInstance* Started(const std::string& pack, IInstanceListenner* listener) {
        const Interface::IPackage* p = PackageOf(Load(pack));
        if (p == nullptr) return nullptr;
        const InstanceCreateParameter parameter = {nullptr, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, listener, 1u);
        if (root == nullptr) return nullptr;
        // Registered before OnCreate, so the fixture already knows the root while it starts its
        // items.
        roots_.push_back(root);
        // OnCreate starts the auto-play items, so their binders already hang under the root when
        // it is returned. What the binders make themselves waits for the first Pass.
        root->OnCreate();
        return root;
    }
    // A package whose auto-play item 0 starts binder 0 with a timeline of
    // the given length.
    PackageInstance* WithBinder(const BinderSource& b, IInstanceListenner* listener, int timelineLength = 0) {
        return Started(Package({Timeline(std::to_string(timelineLength), {})}, {},
                               b.Text() + " SchA { TlNo u32 0 BnNo u32 0 }"),
                       listener);
    }
    // One whole frame in the order the tree expects: set-up, update, post-update. World matrices
    // and child nodes are checked after it.
    static void Pass(PackageInstance* root, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            root->SetupUpdate(1.0f);
            root->Update();
            root->UpdatePost();
        }
    }
    // Holds only when no other root is alive, because the pool count is shared by all of them.
    void ExpectReleased(PackageInstance* root) {
        DeleteRoot(root);
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
    }
    // A copy of the links at this moment. The pointers are valid until the next pass, which may
    // delete nodes.
    std::vector<BaseInstance*> Children(const BaseInstance* n) {
        std::vector<BaseInstance*> v;
        for (BaseInstance* c = n->GetFirstChild(); c != nullptr; c = c->GetNext()) v.push_back(c);
        return v;
    }
    FakeBinderHost host_;
    uint32_t baseline_ = 0;
};

}  // namespace

TEST_F(BinderTest, SchedulerBindersPairPointZerosTargetsOuterAndPointOnesInner) {
    struct Case {
        int target1;
        bool listener;
        std::vector<std::pair<uintptr_t, uintptr_t>> pairs;
    };
    // Two senders and three receivers give 2 x 3 = 6 binders, with the receivers running fastest.
    // The camera is a single target without an identifier, so each sender pairs with 0. Without a
    // listener there is nobody to ask, and no binder is made.
    const Case cases[] = {
        {1, true, {{101, 201}, {101, 202}, {101, 203}, {102, 201}, {102, 202}, {102, 203}}},
        {2, true, {{101, 0}, {102, 0}}},
        {1, false, {}},
    };
    for (int variety : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(variety) + " " + std::to_string(c.target1));
            BinderSource b;
            b.variety = variety;
            b.point1 = Point(c.target1);
            PackageInstance* root = WithBinder(b, c.listener ? &host_ : nullptr);
            ASSERT_NE(root, nullptr);
            std::vector<std::pair<uintptr_t, uintptr_t>> pairs;
            for (BaseInstance* ch : Children(root)) {
                EXPECT_EQ(ch->GetType(), 1);
                // Both classes answer type 1, so the cast has to follow the variety asked for, not
                // the node's type.
                if (variety == 1) {
                    auto* t = static_cast<TwoPointBinderInstance*>(ch);
                    pairs.push_back({reinterpret_cast<uintptr_t>(t->m_pUnique0), reinterpret_cast<uintptr_t>(t->m_pUnique1)});
                } else {
                    auto* t = static_cast<TwoPointSplineBinderInstance*>(ch);
                    pairs.push_back({reinterpret_cast<uintptr_t>(t->m_pUnique0), reinterpret_cast<uintptr_t>(t->m_pUnique1)});
                }
            }
            EXPECT_EQ(pairs, c.pairs);
            ExpectReleased(root);
        }
    }
}

TEST_F(BinderTest, ASchedulerBindersLifeFollowsTheTimelineLengthAndTheBinderLife) {
    struct Case {
        int length;
        float rate, life;
        int lifeControl;
    };
    // A timeline of length 0 leaves the binder its own life of 90 at rate 1. With a length of 30
    // the binder lives 30 frames at rate 90 / 30 = 3, so its 90 frames of motion fit into the
    // timeline, and it takes entry 0, which ends at the life end.
    const Case cases[] = {{0, 1.0f, 90.0f, 1}, {30, 3.0f, 30.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        BinderSource b;
        PackageInstance* root = WithBinder(b, &host_, c.length);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(Children(root).size(), 2u) << "a one-point binder per sender";
        BaseInstance* binder = root->GetFirstChild();
        EXPECT_EQ(binder->m_TimeScale, c.rate);
        EXPECT_EQ(binder->m_Life, c.life);
        EXPECT_TRUE(binder->m_OnSetupProc == BaseInstance::SetupProcTbl[c.lifeControl]);
        ExpectReleased(root);
    }
}

TEST_F(BinderTest, TheChildTimelineIsNumberedTheItemNumberPlusOne) {
    BinderSource b;
    PackageInstance* root =
        Started(Package({Timeline("0", {})}, {}, b.Text() + " SchA { TlNo u32 0 BnNo u32 0 } SchT { TlNo u32 0 BnNo u32 0 }"),
                &host_);
    ASSERT_NE(root, nullptr);
    // The trigger item makes a second pair of binders, one per sender, behind the pair that
    // auto-play made when the root was created.
    root->KickTrigger(1);
    ASSERT_EQ(Children(root).size(), 4u);
    EXPECT_EQ(root->GetFirstChild()->GetFirstChild(), nullptr) << "the child comes in the first set-up";
    Pass(root);
    std::vector<int> numbers;
    for (BaseInstance* binder : Children(root)) {
        ASSERT_NE(binder->GetFirstChild(), nullptr);
        ASSERT_EQ(binder->GetFirstChild()->GetType(), 2);
        numbers.push_back(static_cast<TimelineInstance*>(binder->GetFirstChild())->GetItemNumber());
    }
    // A binder carries 1 for auto-play item 0 and -1 for trigger 1, and its timeline is numbered
    // one higher: 1 + 1 = 2 and -1 + 1 = 0. The trigger's children therefore do not keep the
    // negative number.
    EXPECT_EQ(numbers, (std::vector<int>{2, 2, 0, 0})) << "auto-play item 0 (1) and trigger 1 (-1), each plus one";
    ExpectReleased(root);
}

TEST_F(BinderTest, ATimelinesUnitOnABinderMakesOneBinderPerReceiverEachMakingTheUnitAtItsFirstSetUp) {
    BinderSource b;
    // The point is on the receivers, of which there are three, so one unit item turns into three
    // binders.
    b.point0 = Point(1);
    PackageInstance* root = Started(Package({Timeline("100", {UnitItem(0, 0, 30, 1, "BnNo u32 0")})}, {"Life u32 90"},
                                            b.Text() + " SchA { TlNo u32 0 }"),
                                    &host_);
    ASSERT_NE(root, nullptr);
    auto* t = static_cast<TimelineInstance*>(root->GetFirstChild());
    // Called directly before any pass, so the binders can be seen before their first set-up has
    // made the units.
    t->CreateUnitInstance(Vector3::ZERO, 0, 30, 1, 0);
    std::vector<BaseInstance*> binders = Children(t);
    ASSERT_EQ(binders.size(), 3u);
    for (BaseInstance* binder : binders) {
        EXPECT_EQ(binder->GetType(), 1);
        EXPECT_EQ(binder->GetFirstChild(), nullptr) << "no unit before the binder's first set-up";
        EXPECT_EQ(binder->m_Life, 30.0f);
        EXPECT_EQ(binder->m_TimeScale, 3.0f) << "the binder's life of 90 over the item's length";
    }
    Pass(root);
    std::vector<BaseInstance*> all = Children(t);
    // The timeline reaches the item itself during this pass and makes three more. All six have a
    // unit after the same pass, so binders made in the middle of a pass are set up in it too.
    ASSERT_EQ(all.size(), 6u) << "the three above and three more from the item's own start";
    for (BaseInstance* binder : all) {
        BaseInstance* unit = binder->GetFirstChild();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetType(), 4);
        EXPECT_TRUE(unit->IsEqual(root->m_pPackageData->GetUnit(0)));
        // The unit gets the same length of 30, and its own life of 90 gives it the rate 90 / 30 =
        // 3 as well.
        EXPECT_EQ(unit->m_Life, 30.0f);
        EXPECT_EQ(unit->m_TimeScale, 3.0f);
    }
    ExpectReleased(root);
}

TEST_F(BinderTest, OnePointFollowsTheHostWithTheOffsetThroughItAndTheCameraWithTypeFour) {
    BinderSource b;
    b.point0 = Point(0, Offset(1, 0, 0));
    // A quarter turn about Z with scale 2, moved to (1, 2, 3). The X offset of 1 follows the row
    // (0, 2, 0), so the binder stands at (1, 2 + 2, 3).
    host_.matrices[101] = Host({0, 2, 0}, {-2, 0, 0}, {0, 0, 2}, {1, 2, 3});
    PackageInstance* root = WithBinder(b, &host_);
    ASSERT_NE(root, nullptr);
    Pass(root);
    const Matrix3x4& w = root->GetFirstChild()->GetWorldMatrix();
    ExpectRow(w, 0, {0, 2, 0});
    ExpectRow(w, 1, {-2, 0, 0});
    ExpectRow(w, 2, {0, 0, 2});
    ExpectRow(w, 3, {1, 4, 3});  // (1, 0, 0) through the host's axes
    ASSERT_FALSE(host_.asked.empty());
    EXPECT_EQ(host_.asked[0], "101 3 Hand") << "the point's attach type and name as the record gives them";
    ExpectReleased(root);

    // The camera at (0, 0, 10) turned a quarter about Y.
    const Matrix4x4 cameraWorld = Host({0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 10});
    Matrix4x4 view;
    // The renderer takes a view matrix, which is the inverse of where the camera stands.
    Matrix4x4::Inverse(view, cameraWorld);
    Renderer::SetMainCameraMatrix(view);
    b.point0 = Point(2, Offset(0, 0, 5));
    b.rotate = 4;
    // The first half has filled the record, so it is emptied to show that the camera binder asks
    // the host nothing.
    host_.asked.clear();
    PackageInstance* camera = WithBinder(b, &host_);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(Children(camera).size(), 1u) << "the camera is one target";
    Pass(camera);
    const Matrix3x4& c = camera->GetFirstChild()->GetWorldMatrix();
    ExpectRow(c, 0, {0, 0, -1});
    ExpectRow(c, 1, {0, 1, 0});
    ExpectRow(c, 2, {1, 0, 0});
    // The offset of 5 along the camera's Z follows the row (1, 0, 0) and is added to (0, 0, 10).
    ExpectRow(c, 3, {5, 0, 10});  // the offset in the camera's space
    EXPECT_TRUE(host_.asked.empty()) << "the camera is not the host's";
    ExpectReleased(camera);
}

TEST_F(BinderTest, TwoPointsStandAtTheTransportFactorBetweenTheirPoints) {
    host_.matrices[101] = Host({2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0});
    host_.matrices[201] = Host({2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 20, 0});
    struct Case {
        float t;
        Vector3 translation;
    };
    // The factor is not clamped: 1.5 goes past the second point to (15, 30, 0).
    const Case cases[] = {{0.0f, {0, 0, 0}}, {1.0f, {10, 20, 0}}, {0.5f, {5, 10, 0}}, {1.5f, {15, 30, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        BinderSource b;
        b.variety = 1;
        b.transport = c.t;
        host_.receivers = 1;
        host_.senders = 1;
        PackageInstance* root = WithBinder(b, &host_);
        ASSERT_NE(root, nullptr);
        Pass(root);
        const Matrix3x4& w = root->GetFirstChild()->GetWorldMatrix();
        // normalise((2, 0, 0)) by the fast inverse root, times the length 2.
        ExpectRow(w, 0, {2.0f * ApproxInvSqrt(4.0f) * 2.0f, 0, 0}, 1e-6f);
        ExpectRow(w, 1, {0, 1, 0});
        ExpectRow(w, 2, {0, 0, 1});
        ExpectRow(w, 3, c.translation);
        ExpectReleased(root);
    }
}

TEST_F(BinderTest, TwoPointsKeepTheirFirstPointsWorldPositionWithItsOffsetEverySetUp) {
    host_.senders = 1;
    host_.receivers = 1;
    host_.matrices[101] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3});
    host_.matrices[201] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 20, 0});
    BinderSource b;
    b.variety = 1;
    b.transport = 0.5f;
    b.point0 = Point(0, Offset(0, 0, 5));
    PackageInstance* root = WithBinder(b, &host_);
    ASSERT_NE(root, nullptr);
    Pass(root);
    auto* binder = static_cast<TwoPointBinderInstance*>(root->GetFirstChild());
    // A copy of the position, (1, 2, 3) plus the offset of 5 along Z. The binder itself stands
    // halfway to the other point, so the two cannot be mistaken for each other.
    const Vector3 first = binder->m_FirstPointPosition;
    EXPECT_NEAR(first.x, 1.0f, 1e-5f);
    EXPECT_NEAR(first.y, 2.0f, 1e-5f);
    EXPECT_NEAR(first.z, 8.0f, 1e-5f);
    // The first point moves between the passes. The stored position has to follow with its offset,
    // to (-4, 0, 5), and not keep its first value.
    host_.matrices[101] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-4, 0, 0});
    Pass(root);
    EXPECT_NEAR(binder->m_FirstPointPosition.x, -4.0f, 1e-5f) << "recomputed by the next set-up";
    EXPECT_NEAR(binder->m_FirstPointPosition.z, 5.0f, 1e-5f);
    ExpectReleased(root);
}

TEST_F(BinderTest, ScaleTypeTwoKeepsTheFirstFramesScaleAndTypeZeroFollowsTheHost) {
    struct Case {
        int scale;
        float later;
    };
    // The rows divided by the fast root of 9 (about 3.125), times the scale.
    const Case cases[] = {{2, 3.0f / ApproxSqrt(9.0f)}, {0, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        BinderSource b;
        b.scale = c.scale;
        host_.senders = 1;
        host_.matrices[101] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0});
        PackageInstance* root = WithBinder(b, &host_);
        ASSERT_NE(root, nullptr);
        // This first pass fixes the scale at 1 for type 2, before the host grows to 3.
        Pass(root);
        host_.matrices[101] = Host({3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {0, 0, 0});
        Pass(root);
        const Matrix3x4& w = root->GetFirstChild()->GetWorldMatrix();
        ExpectRow(w, 0, {c.later, 0, 0});
        ExpectRow(w, 2, {0, 0, c.later});
        ExpectReleased(root);
    }
}

TEST_F(BinderTest, LookAtWithOppositeUpsTakesThePreviousYRowStartingFromTheIdentity) {
    host_.senders = 1;
    host_.receivers = 1;
    host_.matrices[101] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0});
    // The two Y axes are opposite, so at the factor 0.5 they cancel to a zero vector, which cannot
    // serve as the up of a look-at. The Y row of the previous matrix steps in, and before the
    // first set-up that is the identity's (0, 1, 0).
    host_.matrices[201] = Host({1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {10, 0, 0});
    BinderSource b;
    b.variety = 1;
    b.rotate = 3;
    b.scale = 1;  // the first frame's (1, 1, 1)
    b.transport = 0.5f;
    PackageInstance* root = WithBinder(b, &host_);
    ASSERT_NE(root, nullptr);
    Pass(root);
    auto* binder = static_cast<TwoPointBinderInstance*>(root->GetFirstChild());
    Matrix3x4 expected;
    Matrix3x4::LookAt(expected, {0, 0, 0}, {10, 0, 0}, {0, 1, 0});
    const Matrix3x4& w = binder->GetWorldMatrix();
    for (int r = 0; r < 3; ++r) ExpectRow(w, r, expected.Row(r), 1e-6f);
    ExpectRow(w, 3, {5, 0, 0});
    const Matrix3x4& previous = binder->GetWorldMatrixPrev();
    // After the first set-up the previous matrix equals the current one, so the binder shows no
    // movement from the origin in its first frame.
    for (int r = 0; r < 4; ++r) ExpectRow(previous, r, w.Row(r), 0.0f);

    // The next frame's up is this frame's Y row.
    const Vector3 up = w.Row(1);
    Pass(root);
    Matrix3x4 next;
    Matrix3x4::LookAt(next, {0, 0, 0}, {10, 0, 0}, up);
    for (int r = 0; r < 3; ++r) ExpectRow(binder->GetWorldMatrix(), r, next.Row(r), 1e-6f);
    ExpectReleased(root);
}

TEST_F(BinderTest, TheSplinePassesItsControlPointsAndEndsExactlyAtItsPoints) {
    const Vector3 p0 = {0, 0, 0}, p1 = {10, 0, 0};
    // A control point at time 0.3, placed 0.3 of the way along the path and moved by 2 along the Y
    // of a frame that looks from p0 to p1.
    const std::string at03 = "bEnb u32 1 PsTm f32 0.3 PsOf f32 0.3 PsRd f32 0 " + std::string("Pos { Link u32 0 X ") +
                             Const(0) + " Y " + Const(2) + " }";
    struct Case {
        std::string control0, control1;
        float t;
        Vector3 expected;
    };
    // In order: no control points give the straight line; factors outside 0 to 1 stop at the end
    // points; a control point at time 0 does not bend the path; a second one at 0.2, before the
    // first at 0.3, is skipped. The expected value of the last case is not read, as its result is
    // compared with another binder's.
    const Case cases[] = {
        {"bEnb u32 0", "bEnb u32 0", 0.5f, {5, 0, 0}},
        {at03, "bEnb u32 0", -0.2f, p0},
        {at03, "bEnb u32 0", 1.0f, p1},
        {"bEnb u32 1 PsTm f32 0 PsOf f32 0.5 PsRd f32 4", "bEnb u32 0", 0.5f, {5, 0, 0}},
        {at03, "bEnb u32 1 PsTm f32 0.2 PsOf f32 0.9 PsRd f32 4", 0.7f, {7, 0, 0}},
    };
    host_.senders = 1;
    host_.receivers = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control0 + " | " + c.control1 + " at " + std::to_string(c.t));
        BinderSource b;
        b.variety = 2;
        b.control0 = c.control0;
        b.control1 = c.control1;
        PackageInstance* root = WithBinder(b, &host_);
        ASSERT_NE(root, nullptr);
        auto* spline = static_cast<TwoPointSplineBinderInstance*>(root->GetFirstChild());
        Vector3 out;
        // Called directly with the two ends, so no pass and no host matrices are involved.
        spline->UpdatePosition(out, p0, p1, c.t);
        // The ends are compared exactly: interpolation that only came close would leave a gap
        // between the path and the point it is tied to.
        if (c.t <= 0.0f || c.t >= 1.0f) {
            EXPECT_EQ(out.x, c.expected.x);
            EXPECT_EQ(out.y, c.expected.y);
            EXPECT_EQ(out.z, c.expected.z);
        } else if (c.control1.find("PsTm f32 0.2") != std::string::npos) {
            // Control point 1 sits before control point 0: skipped, so the
            // path is the one through the point at 0.3 alone.
            BinderSource alone = b;
            alone.control1 = "bEnb u32 0";
            PackageInstance* other = WithBinder(alone, &host_);
            ASSERT_NE(other, nullptr);
            Vector3 reference;
            static_cast<TwoPointSplineBinderInstance*>(other->GetFirstChild())->UpdatePosition(reference, p0, p1, c.t);
            EXPECT_FLOAT_EQ(out.x, reference.x);
            EXPECT_FLOAT_EQ(out.y, reference.y);
            EXPECT_TRUE(std::isfinite(out.x));
            // Removed before the release check below, since its blocks would count against the
            // baseline.
            DeleteRoot(other);
        } else {
            EXPECT_NEAR(out.x, c.expected.x, 1e-5f);
            EXPECT_NEAR(out.y, c.expected.y, 1e-5f);
            EXPECT_NEAR(out.z, c.expected.z, 1e-5f);
        }
        // The point at 0.3 is passed there exactly: lerp 0.3 plus its offset
        // (0, 2) across the path.
        if (c.control0 == at03) {
            spline->UpdatePosition(out, p0, p1, 0.3f);
            Matrix3x4 frame;
            Matrix3x4::LookAt(frame, p0, p1, Vector3::Y);
            // The comparison is exact, so this expression must round as the code's does. Keep the
            // grouping: the lerp first, then the summed offset added to it.
            const Vector3 key = (p0 + (p1 - p0) * 0.3f) + (frame.Row(0) * 0.0f + frame.Row(1) * 2.0f);
            EXPECT_EQ(out.x, key.x);
            EXPECT_EQ(out.y, key.y);
            EXPECT_EQ(out.z, key.z);
        }
        ExpectReleased(root);
    }
}

TEST_F(BinderTest, AnEmptyPoolDisablesASplineBinderWithoutMovingTheGenerator) {
    BinderSource b;
    b.variety = 2;
    // With no senders the scheduler makes no binder, so the one built by hand below will be the
    // root's only child.
    host_.senders = 0;
    PackageInstance* root = WithBinder(b, &host_);
    ASSERT_NE(root, nullptr);
    const Interface::IBinder* binder = root->m_pPackageData->GetBinder(0);
    // Every free block is taken and remembered, so the test decides how many allocations may still
    // succeed.
    std::vector<void*> taken;
    while (void* p = InstanceAllocator::Allocate(16)) taken.push_back(p);
    ASSERT_FALSE(taken.empty());
    InstanceAllocator::Deallocate(taken.back());  // room for the binder, not its random block
    taken.pop_back();
    // A copy of the root's generator state, compared after the failed construction. Drawing a seed
    // before the block is secured would shift the random values of everything made later.
    const RandomGenerator before = root->m_Random;
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 10.0f, eLifeControlType_Endless};
    BinderCreationParameter creation{};
    auto* spline = InstanceAllocator::New<TwoPointSplineBinderInstance>(root, parameter, binder, nullptr, nullptr, creation);
    ASSERT_NE(spline, nullptr);
    // The object itself exists, since it got the one free block. The second allocation fails
    // inside the constructor, which reports it by leaving the node disabled.
    EXPECT_FALSE(spline->IsAlive());
    EXPECT_EQ(spline->m_pRandom, nullptr);
    EXPECT_EQ(root->m_Random.X(), before.X());
    EXPECT_EQ(root->m_Random.Y(), before.Y());
    // The pool is filled up again before the pass, so the missing child is due to the disabled
    // state and not to a lack of blocks.
    for (void* p : taken) InstanceAllocator::Deallocate(p);
    // Pushing the disabled node hands it to the root, whose pass then deletes it and returns its
    // block.
    root->Push(spline);
    Pass(root);
    EXPECT_EQ(root->GetFirstChild(), nullptr) << "removed, and it made no child";
    ExpectReleased(root);
}

TEST_F(BinderTest, TheInverseIsComputedOnceAFrameAndThePreviousMatrixIsTheLastSetUps) {
    BinderSource b;
    host_.senders = 1;
    host_.matrices[101] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    PackageInstance* root = WithBinder(b, &host_);
    ASSERT_NE(root, nullptr);
    Pass(root);
    auto* binder = static_cast<OnePointBinderInstance*>(root->GetFirstChild());
    // The set-up only marks the inverse as out of date; the first question computes it and sets
    // the mark.
    EXPECT_EQ(binder->m_InverseValid, 0);
    EXPECT_FLOAT_EQ(binder->GetInverseWorldMatrix().m[3][0], -1.0f);
    EXPECT_EQ(binder->m_InverseValid, 1);
    // A value the inversion could not give for this matrix: reading it back proves that the second
    // question did not compute again.
    binder->m_InverseWorldMatrix.m[3][0] = 42.0f;  // a second question reads the cache
    EXPECT_EQ(binder->GetInverseWorldMatrix().m[3][0], 42.0f);

    // Moving the host from 1 to 7 makes the three matrices tell apart: the current one has 7, the
    // previous one 1, and the fresh inverse -7 in place of the planted 42.
    host_.matrices[101] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {7, 0, 0});
    Pass(root);
    EXPECT_FLOAT_EQ(binder->GetWorldMatrix().m[3][0], 7.0f);
    EXPECT_FLOAT_EQ(binder->GetWorldMatrixPrev().m[3][0], 1.0f);
    EXPECT_FLOAT_EQ(binder->GetInverseWorldMatrix().m[3][0], -7.0f) << "a new frame inverts again";
    ExpectReleased(root);
}

TEST_F(BinderTest, RotateTypesAboveTheTablesLeaveTheIdentityAxesNotPoolGarbage) {
    struct Case {
        int variety, rotate;
    };
    // Each variety is tried with a rotate type beyond its table. No rotation entry writes the axes
    // then, so they must have been set to the identity when the binder was built.
    const Case cases[] = {{0, 5}, {0, 15}, {1, 7}, {2, 15}};
    host_.senders = 1;
    host_.receivers = 1;
    // The host is turned and scaled by 3, so any leak of its axes into the result would show. The
    // translation (4, 5, 6) is still followed.
    host_.matrices[101] = Host({0, 3, 0}, {-3, 0, 0}, {0, 0, 3}, {4, 5, 6});
    host_.matrices[201] = host_.matrices[101];
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variety) + " " + std::to_string(c.rotate));
        BinderSource b;
        b.variety = c.variety;
        b.rotate = c.rotate;
        PackageInstance* root = WithBinder(b, &host_);
        ASSERT_NE(root, nullptr);
        // Two passes, so the previous matrix also comes from a set-up of its own.
        Pass(root, 2);
        const BaseInstance* binder = root->GetFirstChild();
        // Both matrices are held to exact values, as leftover memory in either would otherwise
        // reach whatever reads the binder's movement.
        for (const Matrix3x4* m : {&binder->GetWorldMatrix(), &binder->GetWorldMatrixPrev()}) {
            ExpectRow(*m, 0, {1, 0, 0}, 0.0f);
            ExpectRow(*m, 1, {0, 1, 0}, 0.0f);
            ExpectRow(*m, 2, {0, 0, 1}, 0.0f);
            ExpectRow(*m, 3, {4, 5, 6}, 0.0f);
        }
        ExpectReleased(root);
    }
}

TEST_F(BinderTest, ACapturedMatrixStandsInForTheHostOnASenderPointOnly) {
    struct Case {
        int target;
        Vector3 translation;
        bool hostAsked;
    };
    // On a sender point the captured translation (7, 8, 9) is used and the host is not asked at
    // all. On a receiver point the captured matrix is ignored and the host's (1, 2, 3) counts.
    const Case cases[] = {{0, {7, 8, 9}, false}, {1, {1, 2, 3}, true}};
    host_.senders = 1;
    host_.receivers = 1;
    host_.matrices[101] = Host({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3});
    host_.matrices[201] = host_.matrices[101];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        BinderSource b;
        b.point0 = Point(c.target);
        // Emptied for each case, since the record lives in the fixture and would carry the
        // questions of the case before.
        host_.asked.clear();
        PackageInstance* root = WithBinder(b, &host_);
        ASSERT_NE(root, nullptr);
        auto* binder = static_cast<BinderInstance*>(root->GetFirstChild());
        // The binder owns this matrix and frees it with itself, so it has to come from the
        // instance pool. The release check at the end of the case would show a block left behind.
        binder->m_pCapturedMatrix = InstanceAllocator::New<Matrix3x4>(Matrix3x4::IDENTITY);
        ASSERT_NE(binder->m_pCapturedMatrix, nullptr);
        binder->m_pCapturedMatrix->SetRow(3, {7, 8, 9});
        Pass(root);
        ExpectRow(binder->GetWorldMatrix(), 3, c.translation, 0.0f);
        EXPECT_EQ(!host_.asked.empty(), c.hostAsked);
        ExpectReleased(root);  // the captured block goes with the binder
    }
}

TEST_F(BinderTest, KillModesZeroAndNineFadeABindersTimelineAndTheOthersTheBinder) {
    struct Case {
        int mode;
        bool binderFades;
    };
    // Modes 0 and 9 reach past the binder to its timeline, so the binder keeps its full fade
    // factor. Modes 1 and 6 fade the binder, and the fade runs down to the timeline below it.
    const Case cases[] = {{0, false}, {9, false}, {1, true}, {6, true}};
    host_.senders = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        BinderSource b;
        PackageInstance* root = Started(
            Package({Timeline("100", {ClipItem(2, "clipw KILL " + std::to_string(c.mode) + " 0 20")}), Timeline("100", {})},
                    {}, b.Text() + " SchA { TlNo u32 0 } SchA { TlNo u32 1 BnNo u32 0 }"),
            &host_);
        ASSERT_NE(root, nullptr);
        Pass(root, 2);
        const std::vector<BaseInstance*> children = Children(root);
        ASSERT_EQ(children.size(), 2u);
        // The children stand in item order, so index 1 is the binder of item 1. One sender keeps
        // it to a single binder.
        BaseInstance* binder = children[1];
        ASSERT_EQ(binder->GetType(), 1);
        ASSERT_NE(binder->GetFirstChild(), nullptr);
        EXPECT_EQ(binder->HasFlag(BaseInstance::eFlag_Fading), c.binderFades);
        // True in all four cases, whether the timeline was picked itself or got the fade from its
        // binder.
        EXPECT_TRUE(binder->GetFirstChild()->HasFlag(BaseInstance::eFlag_Fading));
        EXPECT_EQ(static_cast<TimelineInstance*>(binder->GetFirstChild())->GetItemNumber(), 3)
            << "item 1's binder: its timeline is numbered 2 + 1, so mode 1 and 6 select it as auto-play";
        EXPECT_FALSE(root->HasFlag(BaseInstance::eFlag_Fading));
        ExpectReleased(root);
    }
}

}  // namespace effects_test
