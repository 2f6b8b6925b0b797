// A unit's host queries: ground fitting once or every frame, collision
// reactions (delete, reflection) on their own query, position notices, and
// the child effect that follows the unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Runtime/Package.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Answers each query from a floor at floorY (hit when the segment reaches
// it), pending when asked; counts requests and releases.
class GroundHost : public IInstanceListenner {
public:
    int32_t Release() override { return 0; }
    int32_t AddReference() override { return 1; }
    void OnCreate(Instance) override {}
    void OnDelete(Instance) override {}
    // Every request is copied and answered at once. The host computes the hit even when the status
    // says pending, so a caller must look at the status before it trusts the hit.
    void RequestCollisionCheck(const CollisionRequest& r, CollisionResult** result, void** handle) override {
        requests.push_back(r);
        // The count is taken after the push, so the first request uses slot 1 and the eighth slot
        // 0. A result pointer stays valid when the vector grows, but its contents are overwritten
        // eight requests later.
        CollisionResult& out = results[requests.size() % 8];
        out = {};
        out.m_Status = pending ? 0 : 2;
        // The segment has to start at or above the floor and end at or below it. From y 0 to -2 it
        // meets a floor at -1; from 0 to 0 it does not meet one at -5.
        const bool reaches = r.m_End[1] <= floorY && r.m_Start[1] >= floorY;
        out.m_Hit = floor && reaches ? 1 : 0;
        // The hit point takes x and z from the segment's end, not from where it crosses the floor,
        // so it is exact only for vertical segments. The moves tested for a hit are vertical.
        out.m_Point[0] = r.m_End[0], out.m_Point[1] = floorY, out.m_Point[2] = r.m_End[2];
        out.m_Normal[1] = 1.0f;
        *result = &out;
        *handle = &out;
        // Goes up for each request and down for each release, so zero means that the two are
        // balanced.
        ++outstanding;
    }
    void ReleaseCollisionHandle(void*) override { --outstanding; }
    void UnitPositionNotification(int, int, uint64_t id, const Vector3& p, const Vector3&) override {
        ids.push_back(id);
        positions.push_back(p);
    }
    bool floor = true;
    bool pending = false;
    float floorY = -5.0f;
    int outstanding = 0;
    std::vector<CollisionRequest> requests;
    std::vector<uint64_t> ids;
    std::vector<Vector3> positions;
    CollisionResult results[8] = {};
};

const GenerateParameters kNoParent = {-1, 0, 0, 0, 0, 0};
// Differs from kNoParent in the fourth value alone, which is what puts the unit under an
// influenced matrix in the delete reaction's test.
const GenerateParameters kAlways = {-1, 0, 0, 1, 0, 0};

class GroundCollisionTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
    }
    // Builds a package around one unit description, loads it and creates a root without a parent.
    // Returns null when the package cannot be resolved or the allocation fails, so callers assert
    // on the result. The description is a run of tag, type and value, as in "ColR u32 2 CoRR f32
    // 1".
    PackageInstance* RootWith(const std::string& unit, IInstanceListenner* host) {
        const Interface::IPackage* p = PackageOf(Load(Package({}, {unit}, "")));
        if (p == nullptr) return nullptr;
        const InstanceCreateParameter parameter = {nullptr, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, host, 1u);
        if (root != nullptr) roots_.push_back(root);
        return root;
    }
    // Creates the package's first unit under the root at the given position and pushes it into the
    // root's tree. The root must not be null, since it is dereferenced at once; null comes back
    // when the unit cannot be created.
    static UnitInstance* At(PackageInstance* root, const Vector3& position,
                            const GenerateParameters& g = kNoParent) {
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        UnitInstance* u = root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0), g, -1,
                                                   Vector3::ZERO, position, Vector3::ZERO, Vector3::ZERO, Vector3::Z);
        if (u != nullptr) root->Push(u);
        return u;
    }
    // One of the unit's procedure slots, as its update runs it.
    static void Run(UnitInstance* u, UnitInstance::Proc proc) {
        // The slot's value was copied into proc by the call, so a procedure may replace the very
        // slot it was started from, as the creation fit does after a hit.
        UnitInstance& unit = *u;
        (unit.*proc)();
    }
    // Row 3 of the world matrix holds the translation, so this is the unit's height in the world.
    static float Y(UnitInstance* u) { return u->GetWorldMatrix().Row(3).y; }
    // The unit's last move: from `from` to `to`, over a frame of `step`.
    static void Moved(UnitInstance* u, const Vector3& from, const Vector3& to, float step = 1.0f) {
        // Until its first update a unit's two matrices are one buffer.
        u->m_pCurrentWorldMatrix = &u->m_pWork->WorldMatrix[0];
        // With one shared buffer, writing the end point would overwrite the start point, and the
        // collision segment from previous to current would have no length.
        u->m_pPreviousWorldMatrix = &u->m_pWork->WorldMatrix[1];
        u->m_pPreviousWorldMatrix->SetRow(3, from);
        u->m_pCurrentWorldMatrix->SetRow(3, to);
        u->m_Time.deltaFrame = step;
    }
};

}  // namespace

TEST_F(GroundCollisionTest, FittingEveryFramePutsTheUnitOnTheGroundUntilTheHostFindsNone) {
    GroundHost host;
    PackageInstance* root = RootWith("FGT u32 2", &host);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->m_pPackageData->GetUnit(0), nullptr);
    UnitInstance* u = At(root, {0, 3, 0});
    ASSERT_NE(u, nullptr) << InstanceAllocator::GetUseBlockCount() << " of " << InstanceAllocator::GetMaxBlockCount();
    // The value 2 of FGT selects the every-frame fit when the unit is created, before any update
    // has run.
    ASSERT_TRUE(u->m_FitGroundProc == &UnitInstance::FitGround_Always);
    Run(u, u->m_FitGroundProc);
    EXPECT_FLOAT_EQ(Y(u), -5.0f);
    EXPECT_EQ(u->m_IsShow, 1);
    EXPECT_FLOAT_EQ(u->m_pCollisionWork->groundHeight, -5.0f);
    host.floor = false;
    // The first fit left -5 in the matrix. Writing 3 stands for the next frame's transform, so the
    // check below can tell an untouched height from the old ground height.
    u->m_pCurrentWorldMatrix->m[3][1] = 3.0f;  // the transform's own height
    Run(u, u->m_FitGroundProc);
    EXPECT_EQ(u->m_IsShow, 0);
    EXPECT_FLOAT_EQ(Y(u), 3.0f);
    EXPECT_EQ(host.outstanding, 0) << "every answered handle given back";
    DeleteRoot(root);
}

TEST_F(GroundCollisionTest, OnlyTheOnceAtCreationFitReachesGroundFarBelow) {
    const struct {
        const char* unit;
        bool found;
    } cases[] = {{"FGT u32 1", true}, {"FGT u32 2", false}};
    for (const auto& c : cases) {
        GroundHost host;
        // The unit starts at y 3, and 3 - 2000 = -1997. The creation query ends at or below that
        // height and hits; the every-frame query ends above it, so the host reports no ground.
        host.floorY = -1997.0f;  // 2000 below the unit
        PackageInstance* root = RootWith(c.unit, &host);
        ASSERT_NE(root, nullptr);
        UnitInstance* u = At(root, {0, 3, 0});
        Run(u, u->m_FitGroundProc);
        // An exact comparison works here because the host returns floorY itself as the height of
        // the hit.
        EXPECT_EQ(Y(u) == -1997.0f, c.found) << c.unit;
        if (c.found) {
            // A hit moves the slot from asking to applying. The height of 8 written next plays the
            // part of a recomputed transform, which the apply step must bring back to -1997.
            EXPECT_TRUE(u->m_FitGroundProc == &UnitInstance::FitGround_OnCreate_Apply);
            u->m_pCurrentWorldMatrix->m[3][1] = 8.0f;
            Run(u, u->m_FitGroundProc);
            EXPECT_FLOAT_EQ(Y(u), -1997.0f) << "applied every frame from then on";
        }
        DeleteRoot(root);
    }
}

TEST_F(GroundCollisionTest, WithoutACollisionCallbackTheCreationFitAsksEveryFrame) {
    struct Bare : IInstanceListenner {
        int32_t Release() override { return 0; }
        int32_t AddReference() override { return 1; }
        void OnCreate(Instance) override {}
        void OnDelete(Instance) override {}
        void RequestCollisionCheck(const CollisionRequest& r, CollisionResult** result, void** handle) override {
            ++asked;
            // Passes the question on to the interface's own default after counting it, so the test
            // covers what a host gets when it does not handle collisions.
            IInstanceListenner::RequestCollisionCheck(r, result, handle);
        }
        int asked = 0;
    } host;
    PackageInstance* root = RootWith("FGT u32 1 ColR u32 2", &host);
    ASSERT_NE(root, nullptr);
    UnitInstance* u = At(root, {0, 3, 0});
    for (int f = 1; f <= 3; ++f) {
        Run(u, u->m_FitGroundProc);
        Run(u, u->m_CollisionReactionProc);
        // One ground query and one collision query per frame, neither replacing the other: 2 after
        // the first frame, 6 after the third.
        EXPECT_EQ(host.asked, 2 * f);
    }
    // The slot moves on only after a hit, so a creation fit that gets no answer stays in its
    // asking state.
    EXPECT_TRUE(u->m_FitGroundProc == &UnitInstance::FitGround_OnCreate);
    EXPECT_EQ(u->m_IsCollidePending, 0) << "no answer, no reaction";
    DeleteRoot(root);
}

TEST_F(GroundCollisionTest, AReflectionLeavesFromTheHitPointWithTheMirroredVelocity) {
    const struct {
        float step;
        Vector3 velocity;
        const char* what;
    } cases[] = {{1.0f, {0, 2, 0}, "rate 1, step 1"}, {0.0f, {7, 0, 0}, "a frame of no time keeps the velocity"}};
    for (const auto& c : cases) {
        GroundHost host;
        host.floorY = -1.0f;
        PackageInstance* root = RootWith("ColR u32 2 CoRR f32 1", &host);
        ASSERT_NE(root, nullptr);
        UnitInstance* u = At(root, {0, 0, 0});
        ASSERT_TRUE(u->m_CollisionReactionProc == &UnitInstance::CollisionReaction_Reflection);
        // This velocity has nothing to do with the move from y 0 to -2. With step 1 the incoming
        // velocity comes from the move: (0, -2, 0) mirrored on the normal (0, 1, 0) gives (0, 2,
        // 0), and the 7 is gone. With step 0 no velocity can be derived from the move, so the 7
        // stays.
        u->m_pWork->Velocity = {7, 0, 0};
        Moved(u, {0, 0, 0}, {0, -2, 0}, c.step);
        Run(u, u->m_CollisionReactionProc);
        ASSERT_EQ(host.requests.size(), 1u) << c.what;
        EXPECT_EQ(host.requests[0].m_Start[1], 0.0f);
        EXPECT_EQ(host.requests[0].m_End[1], -2.0f);
        EXPECT_NEAR(u->m_pWork->Velocity.x, c.velocity.x, 1e-5f) << c.what;
        EXPECT_NEAR(u->m_pWork->Velocity.y, c.velocity.y, 1e-5f) << c.what;
        EXPECT_FLOAT_EQ(Y(u), -1.0f) << c.what;
        // The reaction has to write the hit point to the stored position as well as to the matrix;
        // otherwise a transform rebuilt from the position would lose it.
        EXPECT_FLOAT_EQ(u->m_Position.y, -1.0f) << c.what;
        EXPECT_TRUE(u->IsAlive()) << c.what;
        // A reflected unit lives on, yet its collision is still flagged for later handling, just
        // as with a deleted unit.
        EXPECT_EQ(u->m_IsCollidePending, 1) << c.what;
        DeleteRoot(root);
    }
}

TEST_F(GroundCollisionTest, ADeleteReactionUnderAnInfluencedMatrixMovesToTheHitAndDisables) {
    GroundHost host;
    host.floorY = -1.0f;
    PackageInstance* root = RootWith("ColR u32 1", &host);
    ASSERT_NE(root, nullptr);
    UnitInstance* u = At(root, {0, 0, 0}, kAlways);
    u->m_pWork->Velocity = {0, -2, 0};
    Moved(u, {0, 0, 0}, {0, -2, 0});
    Run(u, u->m_CollisionReactionProc);
    // The move ended at y -2, but the unit is put back on the floor at -1, so whatever happens at
    // its end happens at the point of impact.
    EXPECT_FLOAT_EQ(Y(u), -1.0f);
    EXPECT_FLOAT_EQ(u->m_pWork->Velocity.y, -2.0f) << "kept";
    EXPECT_FALSE(u->IsAlive());
    EXPECT_EQ(u->m_IsCollidePending, 1) << "OnCollide at the next set-up";
    // Remembers the number of queries so far, so that the second run can be shown to add none.
    const size_t asked = host.requests.size();
    Run(u, u->m_CollisionReactionProc);
    EXPECT_EQ(host.requests.size(), asked) << "a disabled unit asks nothing";
    DeleteRoot(root);
}

TEST_F(GroundCollisionTest, TheGroundQueryLeavesTheCollisionsStartPointAndResultAlone) {
    GroundHost host;  // ground at -5: the ground query hits, the unit's moves at y 0 do not
    PackageInstance* root = RootWith("FGT u32 2 ColR u32 2", &host);
    ASSERT_NE(root, nullptr);
    UnitInstance* u = At(root, {0, 0, 0});
    // The collision query for the move from x 0 to 1 stays unanswered, so its start at x 0 has to
    // survive into the next frame.
    host.pending = true;
    Moved(u, {0, 0, 0}, {1, 0, 0});
    Run(u, u->m_CollisionReactionProc);  // left pending: its start is kept
    host.pending = false;
    Moved(u, {1, 0, 0}, {2, 0, 0});
    Run(u, u->m_FitGroundProc);
    // The ground fit has just put the unit at -5. Left there, the collision segment would end on
    // the floor and count as a hit, so the height goes back to 0.
    u->m_pCurrentWorldMatrix->m[3][1] = 0.0f;
    Run(u, u->m_CollisionReactionProc);
    // Collision, ground, collision: a pending collision is asked again with a longer segment, here
    // from x 0 to 2 and not from 1 to 2.
    ASSERT_EQ(host.requests.size(), 3u);
    const CollisionRequest& last = host.requests.back();
    EXPECT_EQ((std::vector<float>{last.m_Start[0], last.m_Start[1], last.m_End[0]}), (std::vector<float>{0, 0, 2}))
        << "the collision's own kept start, not the ground's";
    EXPECT_EQ(u->m_IsCollidePending, 0) << "the ground's hit is no collision";
    DeleteRoot(root);
}

TEST_F(GroundCollisionTest, APositionNoticeCarriesTheUnitsAddressAndPosition) {
    GroundHost host;
    PackageInstance* root = RootWith("bPsN u32 1", &host);
    ASSERT_NE(root, nullptr);
    UnitInstance* u = At(root, {0, 0, 0});
    Moved(u, {0, 0, 0}, {4, 5, 6});
    Run(u, u->m_PositionNotificationProc);
    ASSERT_EQ(host.ids.size(), 1u);
    // The address is widened through uintptr_t, so the id keeps the whole pointer and the host can
    // tell units apart by it.
    EXPECT_EQ(host.ids[0], uint64_t(reinterpret_cast<uintptr_t>(u)));
    EXPECT_FLOAT_EQ(host.positions[0].z, 6.0f);
    DeleteRoot(root);
}

TEST_F(GroundCollisionTest, AStaleChildEffectGivesItsHoldBack) {
    PackageInstance* root = RootWith("", nullptr);
    ASSERT_NE(root, nullptr);
    UnitInstance* u = At(root, {0, 0, 0});
    // What starting a child effect leaves: a handle and one hold.
    u->m_pChildVfxWork = static_cast<UnitChildVfxWork*>(InstanceAllocator::Allocate(sizeof(UnitChildVfxWork)));
    ASSERT_NE(u->m_pChildVfxWork, nullptr);
    u->m_pChildVfxWork->Handle = Instance{3, 77};  // no such live entry
    // Allocate hands out raw storage and no constructor runs here, so both fields need a value
    // before the control procedure reads them.
    u->m_pChildVfxWork->Child = nullptr;
    u->m_ChildVfxControlProc = &UnitInstance::ChildVfxControl_On;
    ++u->m_HoldCount;
    // Taken after the increment, so held - 1 is the count without the child's hold.
    const int16_t held = u->m_HoldCount;
    Run(u, u->m_ChildVfxControlProc);
    EXPECT_EQ(u->m_HoldCount, held - 1);
    EXPECT_TRUE(u->m_ChildVfxControlProc == &UnitInstance::ChildVfxControl_Off);
    // The first run switched the slot to the off procedure. Running it again must leave the count
    // alone, as a second decrement would take away a hold that belongs to someone else.
    Run(u, u->m_ChildVfxControlProc);
    EXPECT_EQ(u->m_HoldCount, held - 1) << "given back once";
    DeleteRoot(root);
}

TEST_F(GroundCollisionTest, ABoundChildEffectFollowsTheUnitAndItsDeletionGivesTheHoldBack) {
    PackageInstance* root = RootWith("", nullptr);
    PackageInstance* child = RootWith("", nullptr);
    ASSERT_TRUE(root != nullptr && child != nullptr);
    UnitInstance* u = At(root, {0, 0, 0});
    u->m_pChildVfxWork = static_cast<UnitChildVfxWork*>(InstanceAllocator::Allocate(sizeof(UnitChildVfxWork)));
    ASSERT_NE(u->m_pChildVfxWork, nullptr);
    u->m_pChildVfxWork->Handle = Instance{0, 0};
    u->m_pChildVfxWork->Child = child;  // bound
    // The link back from the child to the unit. Deleting the child's tree needs it to find the
    // unit whose hold has to be returned.
    child->m_pReferencingInstance = u;
    u->m_ChildVfxControlProc = &UnitInstance::ChildVfxControl_On;
    ++u->m_HoldCount;
    const int16_t held = u->m_HoldCount;
    // Layer and zero-step flag are set on the root, not on the unit; one run of the control
    // procedure has to carry them over to the child's tree.
    root->m_DrawLayer = 3;
    root->m_StepIsZero = 1;
    Moved(u, {0, 0, 0}, {4, 5, 6});
    u->m_pWork->Color = {0.5f, 1, 1, 1};
    Run(u, u->m_ChildVfxControlProc);
    EXPECT_EQ(child->m_DrawLayer, 3);
    EXPECT_EQ(child->m_StepIsZero, 1);
    EXPECT_FLOAT_EQ(child->GetWorldMatrix().Row(3).y, 5.0f) << "the unit's matrix";
    // The unit's red of 0.5 is multiplied with the pivot colour of the child's own package and
    // does not replace it.
    EXPECT_FLOAT_EQ(child->m_PivotModulateColor.x, 0.5f * child->m_pPackageData->GetPivotColorR()) << "its colour";
    // The child goes first, while the unit is still there to be read. No procedure runs between
    // this and the checks, so the deletion itself returns the hold and switches the slot off.
    DeleteRoot(child);
    EXPECT_EQ(u->m_HoldCount, held - 1) << "the child's tree went";
    EXPECT_TRUE(u->m_ChildVfxControlProc == &UnitInstance::ChildVfxControl_Off);
    DeleteRoot(root);
}

}  // namespace effects_test
