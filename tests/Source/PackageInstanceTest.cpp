// The package root: its world matrix and what derives from it, colour,
// lights, fades, draw-list storage, trigger kicks and destruction.
#include <gtest/gtest.h>

#include <cmath>

#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Counts the light queries and answers with a fixed colour.
class CountingLights : public ILightListenner {
public:
    // Notes the number of the set-up in which the query came, so a test can compare the whole
    // sequence of queries and not just their count.
    bool GetDirectionalLightData(uint32_t type, const Vector3& position, float* out) override {
        directional.push_back(setups);
        lastType = type;
        lastPosition = position;
        for (int i = 0; i < 4; ++i) out[i] = 0.25f;
        return true;
    }
    bool GetEnvironmentLightData(uint32_t, const Vector3&, float* out) override {
        environment.push_back(setups);
        for (int i = 0; i < 4; ++i) out[i] = 0.75f;
        return true;
    }
    // The class never advances this; the test uses it directly as its loop counter.
    int setups = 0;
    std::vector<int> directional, environment;
    // Starts at a value the test does not expect, so a query that never came cannot pass for one
    // of type 2.
    uint32_t lastType = 99;
    Vector3 lastPosition{};
};

// Row r is axis r, so this scales the three axes and leaves the translation row as in the
// identity. Scaled(0) gives a singular matrix.
Matrix3x4 Scaled(float s) {
    Matrix3x4 m = Matrix3x4::IDENTITY;
    for (int r = 0; r < 3; ++r) m.m[r][r] = s;
    return m;
}

class PackageInstanceTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
    }
};

}  // namespace

// Each scale is the length of an axis row, here 2, and the rotation matrix holds the same rows
// divided by it. The rotation-scale matrix keeps the 2 but drops the translation (1, 2, 3). The
// inverse halves and negates: 1 / 2 = 0.5 on the diagonal and -3 / 2 = -1.5 in the translation's
// z.
TEST_F(PackageInstanceTest, AHostMatrixScaledByTwoGivesScaleTwoOnEveryAxis) {
    PackageInstance* root = Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_GlobalScale.x, 1.0f) << "(1, 1, 1) at creation";
    Matrix3x4 host = Scaled(2.0f);
    host.SetRow(3, {1, 2, 3});
    root->SetWorldMatrix(host);
    EXPECT_EQ(root->m_GlobalScale.x, 2.0f);
    EXPECT_EQ(root->m_GlobalScale.y, 2.0f);
    EXPECT_EQ(root->m_GlobalScale.z, 2.0f);
    // Repeats the average with a rounded third as factor; the next line shows that this still
    // gives exactly 2.
    EXPECT_EQ(root->m_AverageScale, (2.0f + 2.0f + 2.0f) * 0.33333334f);
    EXPECT_EQ(root->m_AverageScale, 2.0f);
    EXPECT_EQ(root->m_RotationMatrix[1][1], 1.0f) << "axis rows divided by their lengths";
    EXPECT_EQ(root->m_RotationScaleMatrix.m[3][0], 0.0f);
    EXPECT_EQ(root->m_RotationScaleMatrix.m[2][2], 2.0f);
    EXPECT_EQ(root->GetInverseWorldMatrix().m[0][0], 0.5f);
    EXPECT_EQ(root->GetInverseWorldMatrix().m[3][2], -1.5f);
    // The getter hands out the member itself, not a copy, so a held reference sees later changes.
    EXPECT_EQ(&root->GetWorldMatrix(), &root->m_WorldMatrix);
}

// The scales multiply to 3 * 2 = 6 in either order, so the translation decides. Pivot first gives
// x = 1 * 2 + 0 = 2 and y = 0 * 2 + 10 = 10; host first would give x = 0 * 3 + 1 = 1 and y = 10 *
// 3 = 30.
TEST_F(PackageInstanceTest, TheWorldMatrixIsPivotTimesHost) {
    PackageInstance* root = Root("PvSx f32 3 PvSy f32 3 PvSz f32 3 PvPx f32 1");
    ASSERT_NE(root, nullptr);
    Matrix3x4 host = Scaled(2.0f);
    host.SetRow(3, {0, 10, 0});
    root->SetWorldMatrix(host);
    EXPECT_FLOAT_EQ(root->m_WorldMatrix.m[0][0], 6.0f);
    EXPECT_FLOAT_EQ(root->m_WorldMatrix.m[3][0], 2.0f) << "the pivot's translation through the host's axes";
    EXPECT_FLOAT_EQ(root->m_WorldMatrix.m[3][1], 10.0f);
}

// At the limit, where the Z row's Y is 1, x is a quarter turn and the usual terms for z, -W01 and
// W11, are both 0. The code then sets y to 0 and takes z from the first column, atan2(W10, W00) =
// atan2(0.6, 1). Row 1 is chosen to make that column distinguishable.
TEST_F(PackageInstanceTest, EulerAnglesFromTheWorldMatrixIncludingTheLimits) {
    PackageInstance* root = Root();
    ASSERT_NE(root, nullptr);
    Matrix3x4 up = Matrix3x4::IDENTITY;  // Z row's Y component 1
    up.SetRow(1, {0.6f, 0.0f, -0.8f});
    up.SetRow(2, {0.0f, 1.0f, 0.0f});
    root->SetWorldMatrix(up);
    EXPECT_FLOAT_EQ(root->m_GlobalRotation.x, 1.5707964f);
    EXPECT_EQ(root->m_GlobalRotation.y, 0.0f);
    EXPECT_FLOAT_EQ(root->m_GlobalRotation.z, std::atan2(0.6f, 1.0f));

    Matrix3x4 r;
    // An angle of 0.5 goes into the composed matrix and -0.5 comes back: composing and extracting
    // use opposite signs about Z.
    root->ComputeRotationMatrix_RotationOrderType_XYZ(r, 0.0f, 0.0f, 0.5f);
    root->SetWorldMatrix(r);
    EXPECT_NEAR(root->m_GlobalRotation.z, -0.5f, 1e-6f) << "rz = atan2(-W01, W11)";
    EXPECT_NEAR(root->m_GlobalRotation.x, 0.0f, 1e-6f);
}

// A zero scale has no inverse. The fallback keeps identity axes and only negates the translation,
// so y = 2 gives -2 and no division by zero reaches later users.
TEST_F(PackageInstanceTest, ASingularHostGivesTheFallbackInverse) {
    PackageInstance* root = Root();
    ASSERT_NE(root, nullptr);
    Matrix3x4 flat = Scaled(0.0f);
    flat.SetRow(3, {1, 2, 3});
    root->SetWorldMatrix(flat);
    EXPECT_EQ(root->GetInverseWorldMatrix().m[1][1], 1.0f);
    EXPECT_EQ(root->GetInverseWorldMatrix().m[3][1], -2.0f);
}

// The product is kept aside when the host sets its colour: red 0.5 * 0.5 = 0.25 and alpha 0.25 * 2
// = 0.5. SetupUpdate copies it into this frame's colour, so a colour set after the set-up shows
// one frame later.
TEST_F(PackageInstanceTest, TheModulateColourIsThePivotColourTimesTheHostsAndResetsEverySetUp) {
    PackageInstance* root = Root("PvCr f32 0.5 PvCg f32 1 PvCb f32 1 PvCa f32 0.25");
    ASSERT_NE(root, nullptr);
    root->SetModulateColor({0.5f, 0.25f, 1.0f, 2.0f});
    EXPECT_EQ(root->m_PivotModulateColor.x, 0.25f);
    EXPECT_EQ(root->m_PivotModulateColor.w, 0.5f);
    EXPECT_EQ(root->GetModulateColor().x, 1.0f) << "this frame's colour follows at the set-up";
    root->SetupUpdate(1.0f);
    EXPECT_EQ(root->GetModulateColor().x, 0.25f);
    EXPECT_EQ(root->GetModulateColor().y, 0.25f);
}

TEST_F(PackageInstanceTest, WithAnIntervalOfThreeTheLightsComeInSetUpsZeroThreeSix) {
    CountingLights lights;
    // Put in place before the root is made, so a query during creation would add an extra 0 to the
    // recorded sequences.
    Engine::m_pWorkData->parameter.pLightListenner = &lights;
    // The first number is the directional interval, the second the environment interval; the
    // different values show that the two count separately.
    SetLightUpdateIntervalFrame(3, 2);
    PackageInstance* root = Root("DLT u32 2");
    ASSERT_NE(root, nullptr);
    Matrix3x4 host = Matrix3x4::IDENTITY;
    host.SetRow(3, {7, 8, 9});
    root->SetWorldMatrix(host);
    EXPECT_EQ(root->m_DirectionalLightData[0], 1.0f) << "1.0 at creation";
    EXPECT_EQ(root->m_EnvironmentLightData[0], 0.0f) << "0 at creation";
    // Runs set-ups 0 to 7. A query is due where the number divides by the interval without
    // remainder, so the directional light comes at 0, 3 and 6 and the environment light at 0, 2, 4
    // and 6. In between the root keeps the last answer.
    for (lights.setups = 0; lights.setups < 8; ++lights.setups) root->SetupUpdate(1.0f);
    EXPECT_EQ(lights.directional, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(lights.environment, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(lights.lastType, 2u);
    EXPECT_EQ(lights.lastPosition.y, 8.0f) << "the world translation";
    EXPECT_EQ(root->m_DirectionalLightData[3], 0.25f);
    EXPECT_EQ(root->m_EnvironmentLightData[3], 0.75f);
    // The local listener is about to go out of scope, and the core must not keep a pointer to it.
    Engine::m_pWorkData->parameter.pLightListenner = &listener_;
}

TEST_F(PackageInstanceTest, EverySetUpClearsThisFramesEffectorLinks) {
    PackageInstance* root = Root();
    ASSERT_NE(root, nullptr);
    Matrix3x4 m = Matrix3x4::IDENTITY;
    root->m_pAlphaLightMatrix = &m;
    // Mere non-null markers, not real units, so the set-up has to clear the links without
    // following them.
    root->m_pEffectorFirst = reinterpret_cast<EffectorUnit*>(&m);
    root->m_pEffectorLast = reinterpret_cast<EffectorUnit*>(&m);
    root->SetupUpdate(1.0f);
    EXPECT_EQ(root->m_pAlphaLightMatrix, nullptr);
    EXPECT_EQ(root->m_pEffectorFirst, nullptr);
    EXPECT_EQ(root->m_pEffectorLast, nullptr);
}

// Fills in counts by hand, as the units would, and lets Update give out the storage. An entry is
// 16 bytes, so the lists take 5 * 16 = 80 and 1 * 16 = 16 bytes, 96 in all. The storage is laid
// out in list order, which places the second block 80 bytes after the first.
TEST_F(PackageInstanceTest, ListStorageIsCountSortObjectsRoundedToSixteenAndNullForEmptyLists) {
    PackageInstance* root = Root();
    ASSERT_NE(root, nullptr);
    root->DrawList(0, 0).Count = 5;
    root->DrawList(1, 11).Count = 1;
    // A stale pointer from an earlier frame. Update has to reset it even though the list is empty,
    // or a reader would follow storage that is gone.
    root->DrawList(0, 4).SortObjects = reinterpret_cast<PackageInstance::ParticleSortObject*>(root);
    const uint32_t before = CacheAllocator::GetUseBytes();
    root->Update();
    const uint32_t five = (5 * uint32_t(sizeof(PackageInstance::ParticleSortObject)) + 15) & ~15u;
    const uint32_t one = (uint32_t(sizeof(PackageInstance::ParticleSortObject)) + 15) & ~15u;
    EXPECT_EQ(CacheAllocator::GetUseBytes() - before, five + one);
    EXPECT_EQ(five, 80u) << "5 entries of a pointer and a float";
    EXPECT_NE(root->DrawList(0, 0).SortObjects, nullptr);
    EXPECT_NE(root->DrawList(1, 11).SortObjects, nullptr);
    EXPECT_EQ(root->DrawList(0, 4).SortObjects, nullptr) << "a list with Count 0 holds no storage";
    uint8_t* a = reinterpret_cast<uint8_t*>(root->DrawList(0, 0).SortObjects);
    uint8_t* b = reinterpret_cast<uint8_t*>(root->DrawList(1, 11).SortObjects);
    EXPECT_EQ(b - a, ptrdiff_t(five)) << "type 0 before type 1";
}

TEST_F(PackageInstanceTest, AFullPageLeavesAListWithoutStorageForTheFrame) {
    PackageInstance* root = Root();
    ASSERT_NE(root, nullptr);
    root->DrawList(0, 2).Count = 2;
    // Uses up the page in the smallest steps so that nothing is left for the 32 bytes that two
    // entries need. The count stays 2 while the pointer is null, so a reader of the list has to
    // test the pointer too.
    while (CacheAllocator::Allocate(16) != nullptr) {
    }
    root->Update();
    EXPECT_EQ(root->DrawList(0, 2).SortObjects, nullptr);
}

// The alpha rises between the near distances: at 16 it is (16 - 10) / (20 - 10) = 0.6. At 5, in
// front of the near begin, it is 0 and the root is marked as faded out.
TEST_F(PackageInstanceTest, TheDistanceFadeScalesThisFramesAlphaAndMarksTheRootOutsideItsRange) {
    PackageInstance* root = Root("bDsF u32 1 DsFd { NeaB f32 10 NeaE f32 20 FarB f32 80 FarE f32 100 }");
    ASSERT_NE(root, nullptr);
    Matrix3x4 host = Matrix3x4::IDENTITY;
    host.SetRow(3, {16, 0, 0});  // the camera sits at the origin
    root->SetWorldMatrix(host);
    // The set-up has to come before Update, because it restores the frame's colour and Update
    // multiplies the fade into it. Without it the fades would pile up from frame to frame, and an
    // alpha of 0 could never rise again.
    root->SetupUpdate(1.0f);
    root->Update();
    EXPECT_FLOAT_EQ(root->GetModulateColor().w, 0.6f);
    EXPECT_EQ(root->m_DistanceFadedOut, 0);
    host.SetRow(3, {5, 0, 0});
    root->SetWorldMatrix(host);
    root->SetupUpdate(1.0f);
    root->Update();
    EXPECT_EQ(root->GetModulateColor().w, 0.0f);
    EXPECT_EQ(root->m_DistanceFadedOut, 1);

    SetDistanceFadeEnable(false);
    root->SetupUpdate(1.0f);
    root->Update();
    EXPECT_EQ(root->GetModulateColor().w, 1.0f) << "globally off: the alpha is not changed";
    EXPECT_EQ(root->m_DistanceFadedOut, 0);
    // The switch is global and not part of the root, so it is put back on.
    SetDistanceFadeEnable(true);
}

// The flag and the record come from separate chunks, so a package can set the flag and lack the
// record; Update has to cope with that. The second root has a record, but type 9 selects no
// procedure. Both keep alpha 1.
TEST_F(PackageInstanceTest, AFadeFlagWithoutItsRecordOrWithAnUnknownAngleTypeFadesNothing) {
    PackageInstance* bare = Root("bDsF u32 1 bAgF u32 1");
    PackageInstance* odd = Root("bAgF u32 1 AgFd { Type u32 9 XB f32 0.2 XE f32 0.8 }");
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(odd, nullptr);
    for (PackageInstance* r : {bare, odd}) {
        r->SetupUpdate(1.0f);
        r->Update();
        EXPECT_EQ(r->GetModulateColor().w, 1.0f);
    }
}

TEST_F(PackageInstanceTest, TheAngleFadeTypesPickTheirProcedures) {
    // The camera at the origin looks along the root's Z axis; the axis is
    // tilted by 45 degrees towards Y, then towards X. A tilt the procedure
    // drops leaves c = 1 (alpha 0); a tilt it keeps gives c = 0.707.
    const float kept = 1.0f - (0.70710678f - 0.2f) / 0.6f;
    struct Case {
        uint32_t type;
        float alphaTiltedY, alphaTiltedX;
    };
    const Case cases[] = {
        {0, kept, kept},  // both together
        {1, 0.0f, 0.0f},  // X only times Y only
        {2, 0.0f, kept},  // X only
        {3, kept, 0.0f},  // Y only
    };
    for (const Case& c : cases) {
        // The X and Y ranges are the same, so a difference between the types can come only from
        // the tilt they keep.
        PackageInstance* r = Root("bAgF u32 1 AgFd { Type u32 " + std::to_string(c.type) +
                                  " XB f32 0.2 XE f32 0.8 YB f32 0.2 YE f32 0.8 }");
        ASSERT_NE(r, nullptr);
        Matrix3x4 host = Matrix3x4::IDENTITY;
        host.SetRow(3, {0, 0, -4});
        const Vector3 tilts[2] = {{0, 0.70710678f, 0.70710678f}, {0.70710678f, 0, 0.70710678f}};
        const float expected[2] = {c.alphaTiltedY, c.alphaTiltedX};
        for (int k = 0; k < 2; ++k) {
            // Replaces the Z axis alone, with a vector of length 1; the other rows stay as they
            // are because the fade looks along Z.
            host.SetRow(2, tilts[k]);
            r->SetWorldMatrix(host);
            r->SetupUpdate(1.0f);
            r->Update();
            EXPECT_NEAR(r->GetModulateColor().w, expected[k], 0.01f) << "type " << c.type << " tilt " << k;
        }
    }
}

// The unit writes through its pointer while it is being destroyed, so the local flag has to
// outlive DeleteRoot. The count is taken after the unit was made, which is why exactly 3 blocks
// come back.
TEST_F(PackageInstanceTest, TheSubtreeGoesBeforeTheDrawListsAtDestruction) {
    PackageInstance* root = Root();
    ASSERT_NE(root, nullptr);
    RecordingNode* unit = RecordingNode::Under(root, RecordingNode::Parameter(root, 10.0f, eLifeControlType_Endless),
                                               &log_, "unit");
    bool sawLists = false;
    unit->m_pSawDrawListsAtDestruction = &sawLists;
    const uint32_t before = InstanceAllocator::GetUseBlockCount();
    DeleteRoot(root);
    EXPECT_TRUE(sawLists) << "a unit gives its list places back while the table is there";
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), before - 3) << "root, table and unit";
}

TEST_F(PackageInstanceTest, WithoutABlockForItsDrawListsTheRootIsDisabledAtOnce) {
    const Interface::IPackage* p = PackageOf(Load());
    ASSERT_NE(p, nullptr);
    const uint32_t free = InstanceAllocator::GetMaxBlockCount() - InstanceAllocator::GetUseBlockCount();
    std::vector<void*> taken;
    // Leaves one block free: the root takes it and its draw-list table finds none. Writing i + 1 <
    // free instead of i < free - 1 avoids the unsigned wrap at free = 0.
    for (uint32_t i = 0; i + 1 < free; ++i) taken.push_back(InstanceAllocator::Allocate(0));
    const InstanceCreateParameter parameter = {nullptr, 0, 0, 1, 10, eLifeControlType_Endless};
    // Construction still returns an object, so the caller learns of the failure from IsAlive and
    // not from a null pointer. Deleting such a root has to work without a table.
    PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, nullptr, 1u);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->IsAlive());
    EXPECT_EQ(root->m_pDrawLists, nullptr);
    InstanceAllocator::Delete(root);
    for (void* b : taken) InstanceAllocator::Deallocate(b);
}

// The root is created endless with a life of 1. In exit mode 1 the kick changes its control to
// life and children, so from then on it ends once its life is over and no child is left. The
// disabled node under a shows that the kick passes over nodes that are not alive.
TEST_F(PackageInstanceTest, AKickSwitchesAnExitModeOneRootToItsLifeEndAndKicksEveryAliveNode) {
    PackageInstance* root = Root("EMT u32 1", 1.0f, eLifeControlType_Endless);
    ASSERT_NE(root, nullptr);
    RecordingNode* a = RecordingNode::Under(root, RecordingNode::Parameter(root, 10.0f, eLifeControlType_Endless),
                                            &log_, "a");
    RecordingNode* dead = RecordingNode::Under(a, RecordingNode::Parameter(a, 10.0f, eLifeControlType_Endless), &log_,
                                               "dead");
    dead->SwitchToDisable();
    // Two steps of 1.0 take the root past its life before the kick; being endless, it is still
    // there.
    root->SetupUpdate(1.0f);
    root->SetupUpdate(1.0f);
    // Drops the entries from creation and set-up, so that the comparison below sees the kick
    // alone.
    log_.clear();
    // Kick numbers start at 1 and trigger items at 0. The empty item starts nothing, yet the nodes
    // still get the event.
    root->KickTrigger(5);  // trigger item 4 is empty
    EXPECT_EQ(log_, std::vector<std::string>{"a.OnKickTriggerEvent(5)"});
    EXPECT_TRUE(root->m_OnSetupProc == BaseInstance::SetupProcTbl[eLifeControlType_LifeAndChildren]);
    // The child kept the root going under its new control. Once it is disabled, the life check
    // alone decides.
    a->SwitchToDisable();
    root->SetupUpdate(1.0f);
    root->SetupUpdate(1.0f);
    EXPECT_FALSE(root->IsAlive()) << "past its life and childless";

    PackageInstance* stays = Root("EMT u32 2", 1.0f, eLifeControlType_Endless);
    ASSERT_NE(stays, nullptr);
    // The same life and the same two steps as above, but mode 2 leaves the endless control in
    // place after the kick.
    stays->KickTrigger(1);
    stays->SetupUpdate(1.0f);
    stays->SetupUpdate(1.0f);
    EXPECT_TRUE(stays->IsAlive()) << "exit mode 2 never ends by itself";
}

}  // namespace effects_test
