// Units: what their constructor chooses and converts, the time-zero world
// matrix and colour, the world matrix by affected-parents type, the
// orientations, the child effect, the sound and an empty pool.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Core/Engine/Instance/UnitInstance.h"
#include "Core/Engine/Renderer/Renderer.h"
#include "Core/Engine/Runtime/Records.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using U = MIRNCore::UnitInstance;

namespace effects_test {
namespace {

// Hands out a sound handle per load and referenced effects from its table.
class LoadListener : public IObjectListenner {
public:
    // Constant counts: nothing here tracks references. The listener lives as a fixture member, so
    // its lifetime doesn't depend on what callers do with these values.
    int32_t Release() override { return 1; }
    int32_t AddReference() override { return 1; }
    void OnCreate(Object) override {}
    void OnDelete(Object) override {}
    ITexture* LoadTexture(int, const char*, int) override { return nullptr; }
    // The address is the whole handle. The int behind it is never read, and a test can recognise
    // the sound later by comparing against &soundData, whatever file name was loaded.
    void* OnLoadSound(const char*, int) override { return &soundData; }
    void OnUnloadSound(const void*) override {}
    // An unknown name gives the {0, 0} object, which is how a test gets a reference that can't be
    // resolved. A known one is loaded from a local copy, since CreateDataObject takes a writable
    // pointer; the table's own image stays untouched and can serve further roots. Passing this on
    // means references inside the child are looked up in the same table.
    Object GetReferenceVfx(const char* name) override {
        auto it = effects.find(name);
        if (it == effects.end()) return {0, 0};
        std::string image = it->second;
        return CreateDataObject(&image[0], uint32_t(image.size()), this);
    }
    int soundData = 0;
    std::map<std::string, std::string> effects;
};

// Records the sounds it is asked to play and stop.
class SoundHost : public IInstanceListenner {
public:
    int32_t Release() override { return 0; }
    int32_t AddReference() override { return 1; }
    void OnCreate(Instance) override {}
    void OnDelete(Instance) override {}
    // Returns the address of playing as the handle, so a test can check that the matching stop
    // hands the same pointer back. A null name is stored as an empty string, but the position is
    // dereferenced unchecked, so a caller must supply one.
    void* OnPlaySound(int, int, void* sound, const char* name, int, const Vector3* at) override {
        played.push_back({sound, name != nullptr ? name : "", *at});
        return &playing;
    }
    void OnStopSound(int, int, void* sound, void* handle) override { stopped.push_back({sound, handle}); }
    struct Play {
        void* sound;
        std::string name;
        Vector3 at;
    };
    std::vector<Play> played;
    std::vector<std::pair<void*, void*>> stopped;
    int playing = 0;
};

// std::to_string prints six decimals, so a value is rounded on its way through the text:
// 1.5707964f becomes 1.570796. Tests that compare results derived from such a curve need a
// tolerance that covers this.
std::string Const(float v) { return "{ PrVT u32 0 Cons { CoVl f32 " + std::to_string(v) + " } }"; }
// Builds a three-part curve record from constants, so its value is the same at any time and a test
// can work out the expected result by hand.
std::string Axis(const char* tag, float x, float y, float z) {
    return std::string(tag) + " { Link u32 0 X " + Const(x) + " Y " + Const(y) + " Z " + Const(z) + " }";
}
// Used where a test must tell an evaluated colour from the default white. What matters is that the
// first component isn't 1 at time zero; the test asserts that before it compares.
const char* kColor = "bPCo u32 1 Col { Rgba { Key ckey 0 1 0.5 0.25 1 BPos u32 1 } Brig { PrVT u32 0 Cons { CoVl f32 2 } } }";

// The leading -1 is the same for all units made here. In the matrix argument 0 selects None, 2
// Always and 3 EachParameter. With EachParameter, clearing 0x04 in flags2 (0x03) selects the
// variant without position, while leaving 0x04 alone makes the unit ignore the pivot scale. The
// default 0x07 has both features on.
GenerateParameters Generate(uint8_t localAxis, uint8_t color, uint8_t matrix, uint8_t flags2 = 0x07,
                            uint8_t flags3 = 0) {
    return {-1, localAxis, color, matrix, flags2, flags3};
}

Matrix3x4 Translated(const Vector3& t) {
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.SetRow(3, t);
    return m;
}

// The default tolerance leaves room for rows normalised with the fast root. Callers pass a tighter
// one where no normalisation takes part, and 0 where the values must be equal.
void ExpectVector(const Vector3& v, const Vector3& e, float tolerance = 2e-3f) {
    EXPECT_NEAR(v.x, e.x, tolerance);
    EXPECT_NEAR(v.y, e.y, tolerance);
    EXPECT_NEAR(v.z, e.z, tolerance);
}

class UnitInstanceTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
        // Taken after StartCore, so blocks the core itself holds are part of the baseline and
        // don't look like leaks in ExpectReleased.
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    void TearDown() override {
        // A failed ASSERT leaves the test body before ExpectReleased, so blocks taken by LeaveFree
        // can still be held here. They go back ahead of the base teardown.
        for (void* b : held_) InstanceAllocator::Deallocate(b);
        held_.clear();
        TreeFixture::TearDown();
    }
    // A root over the units given, with the listeners given.
    PackageInstance* RootOf(const std::vector<std::string>& units, IInstanceListenner* host = nullptr,
                            IObjectListenner* loader_ = nullptr, const std::string& extra = "") {
        // The extra text lands inside Pack, next to the pivot scales and before the units, so it
        // sets properties of the package, not of a unit. The units keep the order of the list,
        // which is the index that Make takes.
        std::string image = VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 " +
                                         extra + " " + Package({}, units, "") + " }");
        const Object o = CreateDataObject(&image[0], uint32_t(image.size()), loader_);
        const Interface::IPackage* p = PackageOf(o);
        // Null here means the text gave no package, and null further down means the pool had no
        // block for the root. Callers ASSERT on the result, so either case ends the test before
        // the pointer is used.
        if (p == nullptr) return nullptr;
        const InstanceCreateParameter parameter = {nullptr, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, host, 1u);
        // Registers the root with the fixture. A root that couldn't be allocated isn't registered,
        // so the list holds no null entries.
        if (root != nullptr) roots_.push_back(root);
        return root;
    }
    // A unit as a timeline makes it, with the generate parameters given.
    static UnitInstance* Make(PackageInstance* root, int unit, const GenerateParameters& g, const Vector3& at,
                              BaseInstance* parent = nullptr, const Vector3& rotation = Vector3::ZERO) {
        // Without a parent the unit hangs directly under the root. That doesn't put it in the
        // root's care: until a test calls Push, the test has to delete the unit itself.
        const InstanceCreateParameter parameter = {parent != nullptr ? parent : root, 0.0f, 0.0f, 1.0f, 100.0f,
                                                   eLifeControlType_Endless};
        // The position goes in twice, as the emitter's and as the unit's own, so the offset
        // between them is zero. Tests that need the two to differ use MakeAt. The velocity is zero
        // and the emission direction is Z; a test that wants another value calls
        // CreateUnitInstance itself.
        return root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(unit), g, -1, at, at,
                                        Vector3::ZERO, rotation, Vector3::Z);
    }
    // Like Make, with the vertex number handed through.
    static UnitInstance* MakeAt(PackageInstance* root, int unit, const GenerateParameters& g, int vertex,
                                const Vector3& emitterAt, const Vector3& at) {
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        const Interface::IUnit* u = root->m_pPackageData->GetUnit(unit);
        // The creator is picked from the unit's three component counts, so the index has to be
        // computed from the same record that is then passed to it.
        const int index = UnitCreateIndex(u->GetParticleCount(), u->GetEmitterCount(), u->GetEffectorCount());
        return pCreateProcTbl[index](root, nullptr, parameter, u, g, vertex, emitterAt, at, Vector3::ZERO,
                                     Vector3::ZERO, Vector3::Z);
    }
    // Leaves exactly n free blocks in the pool.
    void LeaveFree(uint32_t n) {
        while (void* b = InstanceAllocator::Allocate(16)) held_.push_back(b);
        for (uint32_t i = 0; i < n && !held_.empty(); ++i) {
            InstanceAllocator::Deallocate(held_.back());
            held_.pop_back();
        }
    }
    void ExpectReleased(PackageInstance* root) {
        // The root goes first and takes the units pushed to it along. Held blocks count as used,
        // so they must be returned before the comparison. A unit that was never pushed has to be
        // deleted by the test beforehand, or its blocks show up here as a difference from the
        // baseline.
        DeleteRoot(root);
        for (void* b : held_) InstanceAllocator::Deallocate(b);
        held_.clear();
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
    }
    uint32_t baseline_ = 0;
    std::vector<void*> held_;
    // The loaded packages keep their listener until the core stops.
    LoadListener loader_, empty_;
    SoundHost host_;
};

}  // namespace

TEST_F(UnitInstanceTest, ATimelineUnitConvertsItsPositionIntoTheParentsSpaceAndStartsWithTimeZero) {
    PackageInstance* root = RootOf({kColor});
    ASSERT_NE(root, nullptr);
    // The parent must be in place before the unit is made, because the conversion happens at
    // creation: 12 in the world minus the parent's 10 is stored as 2, and the world matrix adds
    // the 10 again to give 12.
    root->SetWorldMatrix(Translated({10, 0, 0}));
    UnitInstance* u = root->CreateUnitInstanceOnTimeline(root, root->m_pPackageData->GetUnit(0), {12, 0, 0}, 100, 1);
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(u->HasWork());
    EXPECT_TRUE(u->IsAlive());
    EXPECT_EQ(u->m_pWork->ParameterLink, nullptr);
    EXPECT_TRUE(u->m_UpdateColorProc == &U::UpdateColor_AffectedParentsType_None);
    EXPECT_TRUE(u->m_UpdateMatrixProc == &U::UpdateMatrix_AffectedParentsType_Always);
    ExpectVector(u->m_Position, {2, 0, 0});
    EXPECT_EQ(u->m_pWork->ParentMatrixRef, nullptr);
    ExpectVector(u->GetWorldMatrix().Row(3), {12, 0, 0});
    // Both matrix slots start equal, so a freshly made unit shows no movement from a previous
    // frame.
    EXPECT_EQ(std::memcmp(&u->GetWorldMatrix(), &u->GetWorldMatrixPrev(), sizeof(Matrix3x4)), 0);
    EXPECT_EQ(std::memcmp(&u->m_pWork->WorldMatrix[0], &u->m_pWork->WorldMatrix[1], sizeof(Matrix3x4)), 0);

    float expected[4];
    // Evaluates the curve with the unit's own ColorRandom and the root's m_Random at time zero,
    // the inputs the unit had. With any other random value the comparison wouldn't have to hold.
    u->m_pColorCurve->GetValue(TimeParameter::ZERO, u->m_pWork->ColorRandom, root->m_Random, expected);
    EXPECT_TRUE(u->m_ApplyColorProc == &U::ApplyColor_On);
    EXPECT_NE(expected[0], 1.0f) << "the curve is not white";
    EXPECT_FLOAT_EQ(u->GetColor().x, expected[0]);
    EXPECT_FLOAT_EQ(u->GetColor().y, expected[1]);
    // Alpha is the one component checked that also carries the fade factor; the colour parts come
    // straight from the curve.
    EXPECT_FLOAT_EQ(u->GetColor().w, expected[3] * u->GetFadeFactor());
    // The unit was never pushed to the root, so deleting the root wouldn't free it and the block
    // count would stay above the baseline.
    InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, TheInjectionFrameIsTheIdentityForNoDirectionAndTurnsOffTheParentsYAxis) {
    PackageInstance* root = RootOf({""});
    ASSERT_NE(root, nullptr);
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
    const Interface::IUnit* data = root->m_pPackageData->GetUnit(0);
    // The last argument is the emission direction. A zero vector can't be normalised, so this unit
    // covers the case where the frame has to fall back to the identity.
    UnitInstance* none = root->CreateUnitInstance(nullptr, parameter, data, Generate(1, 0, 2), -1, Vector3::ZERO,
                                                  Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, Vector3::ZERO);
    UnitInstance* up = root->CreateUnitInstance(nullptr, parameter, data, Generate(1, 0, 2), -1, Vector3::ZERO,
                                                Vector3::ZERO, Vector3::ZERO, Vector3::ZERO, {0, 5, 0});
    ASSERT_TRUE(none != nullptr && up != nullptr);
    EXPECT_TRUE(none->m_UpdateInjectionLocalMatrixProc == &U::UpdateInjectionLocalMatrix_InjectionDirection);
    // Rotated into the parent's space and renormalised by the fast root.
    for (int i = 0; i < 4; ++i) ExpectVector(none->m_pWork->InjectionLocalMatrix.Row(i), Matrix3x4::IDENTITY.Row(i));
    // Y x d vanishes, so Z x d = -X gives the X row.
    const Matrix3x4& f = up->m_pWork->InjectionLocalMatrix;
    // The length of 5 drops out by normalising, so row 2 is (0, 1, 0). Row 0 is (0, 0, 1) x (0, 1,
    // 0) = (-1, 0, 0), and row 1 is row 2 x row 0 = (0, 0, 1). The frame carries no translation.
    ExpectVector(f.Row(0), {-1, 0, 0});
    ExpectVector(f.Row(1), {0, 0, 1});
    ExpectVector(f.Row(2), {0, 1, 0});
    ExpectVector(f.Row(3), {0, 0, 0});
    // The world matrix turns with it.
    ExpectVector(up->GetWorldMatrix().Row(2), {0, 1, 0});
    InstanceAllocator::Delete(none);
    InstanceAllocator::Delete(up);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, CurvesComeFromTheReferenceUnitOrTheUnitAndColourFallsBackToZeroOrOff) {
    const std::string scale = "bPSc u32 1 " + Axis("Scl", 2, 2, 2);
    PackageInstance* root = RootOf({
        "RUNo u32 255 RUCl u32 1 bPCo u32 0 Col { Brig { PrVT u32 0 Cons { CoVl f32 2 } } }",  // 0
        "RUNo u32 2 RUSc u32 1 " + scale,                                                      // 1
        "BAxs u32 3",                                                                           // 2: no scale
        "bPDf u32 1",                                                                           // 3
        "BAxs u32 0",                                                                           // 4
    });
    ASSERT_NE(root, nullptr);
    const Interface::IPackage& p = *root->m_pPackageData;
    UnitInstance* own = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(own, nullptr);
    // Unit 0 asks for a reference unit's colour, but number 255 lies past the package's five
    // units, so it falls back to its own curve. The presence of that curve is enough to switch
    // colour on.
    EXPECT_EQ(own->m_pColorCurve, p.GetUnit(0)->GetColor()) << "own curve though bPCo is clear";
    EXPECT_TRUE(own->m_ApplyColorProc == &U::ApplyColor_On);

    UnitInstance* referring = Make(root, 1, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(referring, nullptr);
    // Unit 1 refers to unit 2, which exists but carries no scale. The lookup must therefore check
    // the curve as well as the unit number, and the resulting (2, 2, 2) shows that the unit's own
    // curve is the one evaluated.
    EXPECT_EQ(referring->m_pScaleCurve, p.GetUnit(1)->GetScale()) << "unit 2 has no scale: the flag is cleared";
    EXPECT_TRUE(referring->m_ApplyScaleProc == &U::ApplyScale_On);
    ExpectVector(referring->m_Scale, {2, 2, 2});

    // None of these units has a colour curve. An influence of 1 or 2, or a distance fade, still
    // needs a colour to work on, so the choice is Zero; without any of them it is Off. Type 7 must
    // be reduced to None before that choice: a plain test for non-zero would give Zero instead of
    // Off.
    const struct {
        int unit;
        uint8_t colorType;
        U::TimeProc expected;
        const char* what;
    } colours[] = {
        {2, 1, &U::ApplyColor_Zero, "colour influence CreateTime"},
        {2, 2, &U::ApplyColor_Zero, "colour influence Always"},
        {3, 0, &U::ApplyColor_Zero, "distance fade"},
        {2, 0, &U::ApplyColor_Off, "nothing"},
        {2, 7, &U::ApplyColor_Off, "influence past the table reads None"},
    };
    for (const auto& c : colours) {
        UnitInstance* u = Make(root, c.unit, Generate(0, c.colorType, 2), Vector3::ZERO);
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(u->m_ApplyColorProc == c.expected) << c.what;
        EXPECT_EQ(u->m_pColorCurve, nullptr) << c.what;
        InstanceAllocator::Delete(u);
    }
    UnitInstance* axis3 = Make(root, 2, Generate(0, 0, 2), Vector3::ZERO);
    UnitInstance* axis0 = Make(root, 4, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_TRUE(axis3 != nullptr && axis0 != nullptr);
    // The two tables treat base axis 3 differently: the axis itself comes from GetBaseAxis_0,
    // while the scale leaves out Z. Base axis 0 selects X in both, so the tables can't be merged
    // into one.
    EXPECT_TRUE(axis3->m_GetBaseAxisProc == &U::GetBaseAxis_0);
    EXPECT_TRUE(axis3->m_GetAxisScaleWithoutBaseAxisProc == &U::GetAxisScaleWithoutBaseAxis_Z);
    EXPECT_TRUE(axis0->m_GetBaseAxisProc == &U::GetBaseAxis_X);
    EXPECT_TRUE(axis0->m_GetAxisScaleWithoutBaseAxisProc == &U::GetAxisScaleWithoutBaseAxis_X);
    for (UnitInstance* u : {own, referring, axis3, axis0}) InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, GroundAndCollisionNeedAListenerButTheCollisionBlockIsTakenEitherWay) {
    const std::string unit = "FGT u32 2 ColR u32 1 bPsN u32 1 bFSH u32 1";
    // The casts give both entries the same type, which a loop over a braced list needs. The unit
    // record is identical in both rounds, so any difference in the chosen procedures comes from
    // the listener alone.
    for (IInstanceListenner* listener : {static_cast<IInstanceListenner*>(nullptr), static_cast<IInstanceListenner*>(&host_)}) {
        PackageInstance* root = RootOf({unit}, listener);
        ASSERT_NE(root, nullptr);
        UnitInstance* u = Make(root, 0, Generate(0, 0, 2), {0, 3, 0});
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(u->IsAlive());
        // The host answers the queries: with a listener the types choose them.
        const bool host = listener != nullptr;
        EXPECT_TRUE(u->m_FitGroundProc == (host ? &U::FitGround_Always : &U::FitGround_None));
        EXPECT_TRUE(u->m_CollisionReactionProc == (host ? &U::CollisionReaction_Delete : &U::CollisionReaction_None));
        EXPECT_TRUE(u->m_PositionNotificationProc ==
                    (host ? &U::PositionNotification_On : &U::PositionNotification_Off));
        // The same record starts hidden when there is a host and shown when there is none.
        EXPECT_EQ(u->m_IsShow, listener == nullptr ? 1 : 0);
        // The block exists in both rounds with its query handles null, so code may read it without
        // asking whether a listener is present. The ground height starts at the unit's own y, here
        // 3, so it has a usable value before any query has been answered.
        ASSERT_NE(u->m_pCollisionWork, nullptr);
        EXPECT_EQ(u->m_pCollisionWork->Reaction.Result, nullptr);
        EXPECT_EQ(u->m_pCollisionWork->Ground.Handle, nullptr);
        EXPECT_EQ(u->m_pCollisionWork->groundHeight, 3.0f);
        InstanceAllocator::Delete(u);
        ExpectReleased(root);
    }
}

TEST_F(UnitInstanceTest, EachParameterStoresThePositionRelativeToTheEmitterOnlyForVertexMinusOne) {
    PackageInstance* root = RootOf({""});
    ASSERT_NE(root, nullptr);
    root->SetWorldMatrix(Translated({0, 7, 0}));
    // For vertex -1 the emitter's place is subtracted: 5 - 4 = 1. The other two units store 5 as
    // given. The root stands at y = 7 and none of the stored positions has a y of -7, so this type
    // doesn't convert through the root's inverse the way Always does.
    UnitInstance* whole = MakeAt(root, 0, Generate(0, 0, 3), -1, {4, 0, 0}, {5, 0, 0});
    UnitInstance* vertex = MakeAt(root, 0, Generate(0, 0, 3), 3, {4, 0, 0}, {5, 0, 0});
    UnitInstance* noApbT = MakeAt(root, 0, Generate(0, 0, 3, 0x03), -1, {4, 0, 0}, {5, 0, 0});
    ASSERT_TRUE(whole != nullptr && vertex != nullptr && noApbT != nullptr);
    EXPECT_TRUE(whole->m_UpdateMatrixProc == &U::UpdateMatrix_AffectedParentsType_EachParameter);
    ExpectVector(whole->m_Position, {1, 0, 0});
    // EachParameter refers to a parent matrix kept in the unit's own work block. Under Always the
    // reference is null, as the timeline test checks.
    EXPECT_EQ(whole->m_pWork->ParentMatrixRef, &whole->m_pWork->ParentMatrix);
    EXPECT_TRUE(vertex->m_UpdateMatrixProc == &U::UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition);
    ExpectVector(vertex->m_Position, {5, 0, 0});
    EXPECT_TRUE(noApbT->m_UpdateMatrixProc == &U::UpdateMatrix_AffectedParentsType_EachParameterWithoutPosition);
    EXPECT_FALSE(whole->IsIgnorePivotScale()) << "ApbS is set";
    for (UnitInstance* u : {whole, vertex, noApbT}) InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, AlwaysFollowsTheParentAndNoneStaysWhereTheParentWas) {
    PackageInstance* root = RootOf({"bPPo u32 1 " + Axis("Pos", 1, 0, 0)});
    ASSERT_NE(root, nullptr);
    root->SetWorldMatrix(Translated({10, 0, 0}));
    UnitInstance* always = Make(root, 0, Generate(0, 0, 2), {10, 0, 0});
    UnitInstance* none = Make(root, 0, Generate(0, 0, 0), {10, 0, 0});
    ASSERT_TRUE(always != nullptr && none != nullptr);
    // Both units reach 11 by different sums. Always stores 10 - 10 = 0 and gets 10 from the root
    // plus 1 from the position curve; None stores 10 and adds the 1 itself. That is why the root
    // has to move before the two can be told apart.
    ExpectVector(always->GetWorldMatrix().Row(3), {11, 0, 0});
    ExpectVector(none->GetWorldMatrix().Row(3), {11, 0, 0});
    root->SetWorldMatrix(Translated({20, 0, 0}));
    // Moving the root doesn't touch the units; their matrices change when the transform is
    // recomputed. Always then gives 20 + 0 + 1 = 21, and None still gives 10 + 1 = 11.
    always->UpdateTransform({1, 1, 1});
    none->UpdateTransform({1, 1, 1});
    ExpectVector(always->GetWorldMatrix().Row(3), {21, 0, 0});
    ExpectVector(none->GetWorldMatrix().Row(3), {11, 0, 0});

    // Global rotation under a unit parent: parent's plus own.
    root->SetWorldMatrix(Matrix3x4::IDENTITY);
    UnitInstance* parent = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO, nullptr, {0, 0, 1});
    ASSERT_NE(parent, nullptr);
    // From here on the root deletes the parent, which is why it is missing from the deletions
    // below. The child isn't pushed and refers to the parent, so it has to be deleted before the
    // root goes.
    root->Push(parent);
    UnitInstance* child = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO, parent, {0, 0, 0.5f});
    ASSERT_NE(child, nullptr);
    Vector3 r;
    child->GetGlobalRotation(r);
    ExpectVector(r, {0, 0, 1.5f}, 1e-6f);
    // Starts from sevens so that the zeros expected in x and y prove that the call writes all
    // three components, and not z alone.
    Vector3 z = {7, 7, 7};
    child->GetBillboardRotationOnlyZ(z);
    ExpectVector(z, {0, 0, 1.5f}, 1e-6f);
    InstanceAllocator::Delete(child);
    InstanceAllocator::Delete(always);
    InstanceAllocator::Delete(none);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, MoveDirectionTurnsLocalZAlongTheMovementAndKeepsItWhenStopped) {
    PackageInstance* root = RootOf({"BDir u32 1"});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->m_UpdateBaseDirectionProc == &U::UpdateBaseDirection_MoveDirection)
        << "the first frame hands over";
    ExpectVector(u->GetWorldMatrix().Row(2), {0, 0, 1});  // the emission direction
    UnitInstanceWork& w = *u->m_pWork;
    // UpdateTransform is called directly here, without the frame passes, so the test sets up the
    // previous matrix itself. Slot 1 still holds the origin, so moving to x = 2 gives a movement
    // of (2, 0, 0) and local Z turns to (1, 0, 0).
    u->m_pPreviousWorldMatrix = &w.WorldMatrix[1];
    u->m_Position = {2, 0, 0};
    u->UpdateTransform({1, 1, 1});
    ExpectVector(u->GetWorldMatrix().Row(2), {1, 0, 0});
    ExpectVector(u->GetWorldMatrix().Row(1), {0, 1, 0});
    ExpectVector(u->GetWorldMatrix().Row(3), {2, 0, 0});
    // Making both slots equal leaves a movement of zero length, which has no direction. The unit
    // must keep the last one, (1, 0, 0), and not fall back to the emission direction or divide by
    // zero.
    w.WorldMatrix[1] = w.WorldMatrix[0];  // stopped
    u->UpdateTransform({2, 2, 1});
    ExpectVector(u->GetWorldMatrix().Row(2), {1, 0, 0});

    // Straight up: world Z is the reference.
    w.WorldMatrix[1] = w.WorldMatrix[0];
    // The movement from (2, 0, 0) to (2, 3, 0) is parallel to world Y, so a cross product with Y
    // would vanish. With Z as the reference, row 0 is Z x Y = (-1, 0, 0) and row 1 is row 2 x row
    // 0 = (0, 0, 1).
    u->m_Position = {2, 3, 0};
    u->UpdateTransform({3, 3, 1});
    ExpectVector(u->GetWorldMatrix().Row(2), {0, 1, 0});
    ExpectVector(u->GetWorldMatrix().Row(0), {-1, 0, 0});
    ExpectVector(u->GetWorldMatrix().Row(1), {0, 0, 1});
    InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, CameraBillboardOnTheUpAxisIsFiniteAndTheAxisScaleIsTheMeanOfTheOtherRows) {
    ASSERT_NE(Renderer::m_pWorkData, nullptr);
    PackageInstance* root = RootOf({"BDir u32 3 BAxs u32 3", "BDir u32 7"});
    ASSERT_NE(root, nullptr);
    Renderer::WorkData& r = *Renderer::m_pWorkData;
    const Vector3* savedCamera = r.m_pCameraPosition;
    const Matrix3x4 savedBillboard = r.m_BillboardMatrix[0];
    // The unit sits at the origin, so the camera is straight above it and the facing direction
    // coincides with the up axis. A frame built from their cross product alone would have a zero
    // row to normalise.
    const Vector3 camera = {0, 5, 0};
    r.m_pCameraPosition = &camera;
    r.m_BillboardMatrix[0] = Matrix3x4::IDENTITY;
    for (int unit : {0, 1}) {
        UnitInstance* u = Make(root, unit, Generate(0, 0, 2), Vector3::ZERO);
        ASSERT_NE(u, nullptr);
        const Matrix3x4& m = u->GetWorldMatrix();
        for (int i = 0; i < 3; ++i) {
            const Vector3 row = m.Row(i);
            EXPECT_TRUE(std::isfinite(row.x) && std::isfinite(row.y) && std::isfinite(row.z)) << unit;
            EXPECT_NEAR(Vector3::LengthSq(row), 1.0f, 0.01f) << "unit " << unit << " row " << i;
        }
        ExpectVector(m.Row(2), {0, 1, 0});  // facing the camera
        InstanceAllocator::Delete(u);
    }
    // Until here the renderer points at the local camera variable. Putting the old pointer and
    // matrix back gives the units made below the fixture's renderer state again.
    r.m_pCameraPosition = savedCamera;
    r.m_BillboardMatrix[0] = savedBillboard;

    UnitInstance* u = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(u, nullptr);
    Matrix3x4& m = *u->m_pCurrentWorldMatrix;
    // Rows of length 2, 4 and 8 make the choice visible. The base axis is Z, so row 2 is left out
    // and the result is (2 + 4) / 2 = 3; a mean over all three would be 14 / 3. The rows are
    // written into the current matrix because that is where the scale is read from.
    m.SetRow(0, {2, 0, 0});
    m.SetRow(1, {0, 4, 0});
    m.SetRow(2, {0, 0, 8});
    EXPECT_TRUE(u->m_GetAxisScaleWithoutBaseAxisProc == &U::GetAxisScaleWithoutBaseAxis_Z);
    EXPECT_FLOAT_EQ(u->GetAxisScaleWithoutBaseAxis(), 3.0f);
    InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, BaseDirectionsAndTypesPastTheTablesReadTheirSafeEntries) {
    // Coordinate type 3 has no row of its own; base direction 7 under types
    // 1 and 2, and directions past 7, keep the base direction.
    const struct {
        int coordinate;
        int direction;
        U::Proc expected;
    } cases[] = {
        {0, 7, &U::UpdateBaseDirection_VRCameraBillboard},
        {1, 7, &U::UpdateBaseDirection_Base},
        {2, 7, &U::UpdateBaseDirection_Base},
        {3, 3, &U::UpdateBaseDirection_Base},
        {0, 12, &U::UpdateBaseDirection_Base},
    };
    for (const auto& c : cases) {
        // The coordinate type belongs to the package, not to the unit, so a case can't share its
        // root with the next.
        PackageInstance* root = RootOf({"BDir u32 " + std::to_string(c.direction)}, nullptr, nullptr,
                                       "CST u32 " + std::to_string(c.coordinate));
        ASSERT_NE(root, nullptr);
        // Confirms that the value arrives unchanged, 3 included. The fallback under test therefore
        // happens when the unit picks its procedure, not while the package is loaded.
        ASSERT_EQ(root->m_pPackageData->GetRenderingCoordinateType(), uint32_t(c.coordinate));
        UnitInstance* u = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(u->m_UpdateBaseDirectionProc == c.expected) << c.coordinate << " " << c.direction;
        InstanceAllocator::Delete(u);
        ExpectReleased(root);
    }
    // Local axis, affected parents and angle fade past their tables.
    PackageInstance* root = RootOf({"bPAf u32 1 AgFd { Type u32 9 }"});
    ASSERT_NE(root, nullptr);
    // Local axis 5, colour 9 and matrix 9 each lie past their table, and the unit must take the
    // Normal or None entry instead of reading beyond the end. With None and a root at the identity
    // the position comes out as given.
    UnitInstance* u = Make(root, 0, GenerateParameters{-1, 5, 9, 9, 0x07, 0}, {1, 2, 3});
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->m_UpdateInjectionLocalMatrixProc == &U::UpdateInjectionLocalMatrix_Normal);
    EXPECT_TRUE(u->m_UpdateColorProc == &U::UpdateColor_AffectedParentsType_None);
    EXPECT_TRUE(u->m_UpdateMatrixProc == &U::UpdateMatrix_AffectedParentsType_None);
    EXPECT_TRUE(u->m_ApplyAngleFadeProc == &U::OnApplyAngleFade_Off);
    ExpectVector(u->GetWorldMatrix().Row(3), {1, 2, 3});
    InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, ALoadedReferencedEffectStartsAChildInstanceAndHoldsTheUnit) {
    // The table is filled before the root is built, so the name can be resolved by the time the
    // package asks for it. The child has no units of its own; it just has to load and run.
    loader_.effects["child"] = VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 }");
    PackageInstance* root = RootOf({"VfxF str \"child\""}, nullptr, &loader_, "RfVC u32 1");
    ASSERT_NE(root, nullptr);
    // Set before the unit is made, because the child takes over the draw layer when it is created.
    // The non-zero value makes the copy visible.
    root->m_DrawLayer = 3;
    UnitInstance* u = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(u, nullptr);
    ASSERT_NE(u->m_pChildVfxWork, nullptr);
    EXPECT_TRUE(u->m_ChildVfxControlProc == &U::ChildVfxControl_On);
    // The child counts as one hold on the unit. Where no child starts, the count must stay 0,
    // since nothing would ever take the hold away again.
    EXPECT_EQ(u->m_HoldCount, 1);
    InstanceHolder* h = Engine::GetInstanceHolder(u->m_pChildVfxWork->Handle);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->m_State, eInstanceState_PlayRequested);
    EXPECT_NE(h->m_Flags & eInstanceFlag_DeleteOnStop, 0);
    EXPECT_EQ(h->m_Flags & eInstanceFlag_Loop, 0);
    EXPECT_EQ(h->m_DrawLayer, 3);
    EXPECT_EQ(h->m_Speed, 1.0f);
    // Copied out because the work block that stores it goes away with the unit, while the checks
    // after the deletion still need the handle.
    const Instance child = u->m_pChildVfxWork->Handle;
    // Running, and told which unit plays it: the teardown detaches it first.
    Frame();
    PackageInstance* running = Entry(child).m_pPackageInstance;
    ASSERT_NE(running, nullptr);
    // The test sets the link by hand. The unit's teardown has to clear it, or the child, which
    // lives on until the next frame, would keep a pointer to a freed unit.
    running->m_pReferencingInstance = u;
    InstanceAllocator::Delete(u);
    EXPECT_EQ(running->m_pReferencingInstance, nullptr);
    // Teardown only requests the deletion. The entry remains until the next Frame carries it out,
    // and after that the old handle no longer finds a holder.
    EXPECT_EQ(Entry(child).m_State, eInstanceState_DeleteRequested);
    Frame();
    EXPECT_EQ(Engine::GetInstanceHolder(child), nullptr) << "the unit's teardown deletes its child";
    ExpectReleased(root);

    // A full instance table: no child, and nothing holds the unit.
    PackageInstance* full = RootOf({"VfxF str \"child\""}, nullptr, &loader_, "RfVC u32 1");
    ASSERT_NE(full, nullptr);
    const Object any = Load();
    std::vector<Instance> taken;
    // Creates instances until one comes back with serial 0, which marks a failed creation. The
    // table is then full while the pool still has blocks for the unit itself.
    for (Instance i = CreateInstance(any, nullptr); i.m_Serial != 0; i = CreateInstance(any, nullptr)) taken.push_back(i);
    ASSERT_FALSE(taken.empty());
    UnitInstance* starved = Make(full, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(starved, nullptr);
    EXPECT_EQ(starved->m_pChildVfxWork, nullptr);
    EXPECT_TRUE(starved->m_ChildVfxControlProc == &U::ChildVfxControl_Off);
    EXPECT_EQ(starved->m_HoldCount, 0);
    EXPECT_TRUE(starved->IsAlive());
    InstanceAllocator::Delete(starved);
    for (const Instance& i : taken) DeleteInstance(i);
    ExpectReleased(full);

    // Here the pool and the table have room, but the listener knows no effect by that name. The
    // unit must end up in the same state as with a full table: no child work, control off, no
    // hold.
    PackageInstance* other = RootOf({"VfxF str \"child\""}, nullptr, &empty_, "RfVC u32 1");
    ASSERT_NE(other, nullptr);
    UnitInstance* v = Make(other, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_pChildVfxWork, nullptr);
    EXPECT_TRUE(v->m_ChildVfxControlProc == &U::ChildVfxControl_Off);
    EXPECT_EQ(v->m_HoldCount, 0);
    InstanceAllocator::Delete(v);
    ExpectReleased(other);
}

TEST_F(UnitInstanceTest, TheHostPlaysTheSoundAtTheWorldPositionAndStopsItsHandle) {
    PackageInstance* root = RootOf({"SndF str \"hit.wav\" SndP u32 2"}, &host_, &loader_);
    ASSERT_NE(root, nullptr);
    root->SetWorldMatrix(Translated({1, 0, 0}));
    UnitInstance* u = Make(root, 0, Generate(0, 0, 2), {3, 4, 5});
    ASSERT_NE(u, nullptr);
    root->Push(u);
    ASSERT_EQ(host_.played.size(), 1u);
    EXPECT_EQ(host_.played[0].sound, &loader_.soundData);
    EXPECT_EQ(host_.played[0].name, "hit.wav");
    // The sound gets the world position. Relative to the root at x = 1 the unit is stored at (2,
    // 4, 5), so passing the local position by mistake would show up in x.
    ExpectVector(host_.played[0].at, {3, 4, 5});
    EXPECT_TRUE(host_.stopped.empty());
    u->SwitchToDisable();
    // Disabling marks the unit; this pass destroys it and stops its sound with the sound and
    // handle from the play call. The unit is gone afterwards, so u must not be used or deleted
    // again.
    root->SetupUpdate(1.0f);
    ASSERT_EQ(host_.stopped.size(), 1u);
    EXPECT_EQ(host_.stopped[0].first, &loader_.soundData);
    EXPECT_EQ(host_.stopped[0].second, &host_.playing);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, AnEmptyPoolDisablesTheUnitOrLeavesTheFeatureOff) {
    loader_.effects["child"] = VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 }");
    const struct {
        const char* unit;
        // The first free block goes to the unit and the second to its work. With 1 the work
        // allocation fails, with 2 the block of the feature named in the record fails. Missing
        // work or collision blocks disable the unit; a missing child or light block just leaves
        // that feature off.
        uint32_t free;
        bool work, alive, collision;
        const char* what;
    } cases[] = {
        {"SndF str \"a.wav\"", 1, false, false, false, "no work block"},
        {"FGT u32 1", 2, true, false, false, "no collision block"},
        {"VfxF str \"child\"", 2, true, true, false, "no child-effect block"},
        {"bSPT u32 1", 2, true, true, false, "no point-light block"},
    };
    for (const auto& c : cases) {
        PackageInstance* root = RootOf({c.unit}, &host_, &loader_, "RfVC u32 1");
        ASSERT_NE(root, nullptr);
        // The host is shared by all cases, so its records are cleared to keep one case from being
        // judged by another.
        host_.played.clear();
        host_.stopped.clear();
        root->SetWorldMatrix(Translated({4, 0, 0}));
        // Comes after the root and its matrix are ready, and directly before Make, so that the
        // counted blocks are left for the unit alone.
        LeaveFree(c.free);
        UnitInstance* u = Make(root, 0, Generate(0, 0, 2), {4, 0, 0});
        ASSERT_NE(u, nullptr) << c.what;
        EXPECT_EQ(u->HasWork(), c.work) << c.what;
        EXPECT_EQ(u->IsAlive(), c.alive) << c.what;
        EXPECT_EQ(u->m_pCollisionWork != nullptr, c.collision) << c.what;
        EXPECT_EQ(u->m_pChildVfxWork, nullptr) << c.what;
        EXPECT_EQ(u->m_HoldCount, 0) << c.what;
        if (!c.alive) {
            // Not evaluated: the identity, never pool memory.
            EXPECT_EQ(std::memcmp(&u->GetWorldMatrix(), &Matrix3x4::IDENTITY, sizeof(Matrix3x4)), 0) << c.what;
        }
        // m_pWork is null when the first case runs, so the light pointer may be read only where
        // work exists.
        if (c.work) EXPECT_EQ(u->m_pWork->PointLight, nullptr) << c.what;
        EXPECT_TRUE(u->m_UpdatePointLightParameterProc == &U::OnUpdatePointLightParameter_Off) << c.what;
        if (!c.work) {
            // Without a work block the accessors must still answer: white for the colour and null
            // for the light connection. Callers can use them without checking HasWork first.
            EXPECT_EQ(u->GetColor().x, 1.0f);
            EXPECT_EQ(u->GetPointLightConnection(), nullptr);
        }
        root->Push(u);
        // The sound case has no work block, so pushing that unit must not start its sound. With
        // nothing played there is also nothing to stop in the pass below.
        EXPECT_TRUE(host_.played.empty() || c.work) << c.what;
        root->SetupUpdate(1.0f);  // the disabled unit's OnDestroy and deletion
        EXPECT_TRUE(host_.stopped.empty()) << c.what;
        ExpectReleased(root);
    }
}

TEST_F(UnitInstanceTest, InputEventsAndPointLightsFollowTheRecordAndTheListeners) {
    PackageInstance* root = RootOf({"bIEE u32 1 bSPT u32 1", ""});
    ASSERT_NE(root, nullptr);
    UnitInstance* on = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    UnitInstance* off = Make(root, 1, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_TRUE(on != nullptr && off != nullptr);
    const uint32_t before = Engine::m_InputEventRegisterCount.load();
    on->m_InputEventFunc(on);
    off->m_InputEventFunc(off);
    // Both units were called through their procedure and the counter rose by one, so the call on
    // the unit without the flag does nothing. Comparing with the earlier value keeps registrations
    // made before from mattering.
    EXPECT_EQ(Engine::m_InputEventRegisterCount.load(), before + 1);
    // The core's light listener is there: the searching unit connects.
    ASSERT_NE(Engine::m_pWorkData->parameter.pLightListenner, nullptr);
    EXPECT_TRUE(on->m_UpdatePointLightParameterProc == &U::OnUpdatePointLightParameter_On);
    EXPECT_TRUE(on->m_GetPointLightConnectionProc == &U::GetPointLightConnection_On);
    EXPECT_NE(on->m_pWork->PointLight, nullptr);
    EXPECT_EQ(on->GetPointLightConnection(), on->m_pWork->PointLight);
    EXPECT_TRUE(off->m_UpdatePointLightParameterProc == &U::OnUpdatePointLightParameter_Off);
    EXPECT_EQ(off->GetPointLightConnection(), nullptr);
    // Without one it stays off.
    ILightListenner* lights = Engine::m_pWorkData->parameter.pLightListenner;
    // The listener is looked at while the unit is made, so it has to be missing just for that
    // call. It is put back before the ASSERT, so that a failure there can't leave the engine
    // without its light listener.
    Engine::m_pWorkData->parameter.pLightListenner = nullptr;
    UnitInstance* unlit = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    Engine::m_pWorkData->parameter.pLightListenner = lights;
    ASSERT_NE(unlit, nullptr);
    EXPECT_TRUE(unlit->m_UpdatePointLightParameterProc == &U::OnUpdatePointLightParameter_Off);
    EXPECT_EQ(unlit->m_pWork->PointLight, nullptr);
    InstanceAllocator::Delete(unlit);
    EXPECT_EQ(on->GetType(), 4);
    EXPECT_FALSE(on->m_IsCollidePending);
    on->RequireCollideEvent();
    EXPECT_TRUE(on->m_IsCollidePending);
    InstanceAllocator::Delete(on);
    InstanceAllocator::Delete(off);
    ExpectReleased(root);
}

namespace {

// A unit under its root, stepped frame by frame through the tree's passes.
struct Stepped {
    PackageInstance* root;
    UnitInstance* unit;
    // Runs the three passes on this root alone, in the order they depend on, with a step of one
    // frame. The fixture's own Frame, used by the child-effect test, is a different function that
    // also carries out the engine's requests for instances.
    void Frame() const {
        root->SetupUpdate(1.0f);
        root->Update();
        root->UpdatePost();
    }
};

}  // namespace

TEST_F(UnitInstanceTest, VelocityResistanceAndLocalGravityMoveTheUnitFramePerFrame) {
    // Resistance 0.5 halves the step but doesn't build up: 0.5 is added in each frame, where a
    // compounding factor would give 0.5, 0.75, 0.875. Gravity changes the velocity before the
    // position moves, so velocities of -0.1, -0.2 and -0.3 add up to -0.1, -0.3 and -0.6.
    const struct {
        std::string unit;
        Vector3 velocity;
        std::vector<float> y;  // local y after each frame
        const char* what;
    } cases[] = {
        {"", {0, 1, 0}, {1, 2, 3}, "velocity"},
        {"bPRe u32 1 " + Axis("Res", 0.5f, 0.5f, 0.5f), {0, 1, 0}, {0.5f, 1.0f, 1.5f}, "resistance 0.5"},
        {"bPRe u32 1 " + Axis("Res", 0, 0, 0), {0, 1, 0}, {0, 0, 0}, "resistance 0 stops"},
        {"bPGL u32 1 " + Axis("GraL", 0, -0.1f, 0), {0, 0, 0}, {-0.1f, -0.3f, -0.6f}, "local gravity"},
    };
    for (const auto& c : cases) {
        PackageInstance* root = RootOf({c.unit});
        ASSERT_NE(root, nullptr);
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        // Calls the root directly because Make passes a zero velocity.
        UnitInstance* u = root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0),
                                                   Generate(0, 0, 2), -1, Vector3::ZERO, Vector3::ZERO, c.velocity,
                                                   Vector3::ZERO, Vector3::Z);
        ASSERT_NE(u, nullptr);
        root->Push(u);
        const Stepped s = {root, u};
        for (size_t f = 0; f < c.y.size(); ++f) {
            s.Frame();
            EXPECT_NEAR(u->m_Translation.y, c.y[f], 1e-5f) << c.what << " frame " << f + 1;
            // The root stays at the identity and the unit isn't rotated, so the translation and
            // the world matrix must agree. A difference between these two checks points to the
            // matrix step and not to the movement.
            EXPECT_NEAR(u->GetWorldMatrix().m[3][1], c.y[f], 1e-5f) << c.what << " frame " << f + 1;
        }
        ExpectReleased(root);
    }
}

TEST_F(UnitInstanceTest, GlobalGravityFallsTwiceAsFarUnderAPackageScaledByTwoUnlessThePivotScaleIsIgnored) {
    PackageInstance* root = RootOf({"bPGG u32 1 " + Axis("GraG", 0, -1, 0)});
    ASSERT_NE(root, nullptr);
    Matrix3x4 doubled = Matrix3x4::IDENTITY;
    for (int i = 0; i < 3; ++i) doubled.m[i][i] = 2.0f;
    root->SetWorldMatrix(doubled);
    // The scale is taken from the matrix when it is set. The assertion makes sure that the factor
    // of two is really there before the fall distances are judged by it.
    ASSERT_EQ(root->m_GlobalScale.y, 2.0f);
    UnitInstance* scaled = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    // EachParameter without the scale flag ignores the pivot scale.
    UnitInstance* ignoring = Make(root, 0, Generate(0, 0, 3, 0x04), Vector3::ZERO);
    ASSERT_TRUE(scaled != nullptr && ignoring != nullptr);
    ASSERT_FALSE(scaled->IsIgnorePivotScale());
    ASSERT_TRUE(ignoring->IsIgnorePivotScale());
    root->Push(scaled);
    root->Push(ignoring);
    // The passes run on the root and reach both pushed units, so one stepper moves the two by the
    // same frames.
    const Stepped s = {root, scaled};
    s.Frame();
    s.Frame();
    // Velocity first, then the offset by the new velocity: 1 + 2 = 3 falls.
    EXPECT_FLOAT_EQ(scaled->m_pWork->GlobalGravityAccumulator[1].y, -6.0f);
    EXPECT_FLOAT_EQ(ignoring->m_pWork->GlobalGravityAccumulator[1].y, -3.0f);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, VelocityRotationTurnsTheVelocityWithoutChangingIt) {
    const std::string rotate = "bPVr u32 1 VlRt { Link u32 0 X " + Const(1.5707964f) + " Y " + Const(0) + " }";
    PackageInstance* root = RootOf({rotate});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Make(root, 0, Generate(1, 0, 2), Vector3::ZERO);
    UnitInstance* normal = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_TRUE(u != nullptr && normal != nullptr);
    EXPECT_TRUE(u->m_VelocityRotateProc == &U::VelocityRotate_On_InjectionDirection);
    EXPECT_TRUE(normal->m_VelocityRotateProc == &U::VelocityRotate_On_Normal);
    u->m_pWork->Velocity = {0, 1, 0};
    Vector3 scratch;
    // A quarter turn about X takes (0, 1, 0) to (0, 0, 1). The result is handed back through the
    // return value with scratch as working space. The stored velocity must stay exactly as it was,
    // or the turn would add up frame after frame.
    ExpectVector((u->*u->m_VelocityRotateProc)(scratch, TimeParameter::ZERO), {0, 0, 1}, 1e-5f);
    ExpectVector(u->m_pWork->Velocity, {0, 1, 0}, 0.0f);
    // In the injection frame (X = Y x Z, Y = Z x X) the same turn, taken back.
    normal->m_pWork->Velocity = {0, 1, 0};
    ExpectVector((normal->*normal->m_VelocityRotateProc)(scratch, TimeParameter::ZERO), {0, 0, 1}, 2e-3f);
    InstanceAllocator::Delete(u);
    InstanceAllocator::Delete(normal);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, FollowUpZeroKeepsLastFramesTranslationAndHalfMovesHalfway) {
    // The unit's own translation runs to 2, 4 and 6. With 0.5 it covers half the remaining way: 0
    // + 2 / 2 = 1, then 1 + (4 - 1) / 2 = 2.5, then 2.5 + (6 - 2.5) / 2 = 4.25. With 0 it never
    // leaves its place.
    const struct {
        float value;
        std::vector<float> x;
    } cases[] = {
        {0.0f, {0, 0, 0}},
        {0.5f, {1.0f, 2.5f, 4.25f}},  // halfway from last frame's place to 2, 4, 6
    };
    for (const auto& c : cases) {
        PackageInstance* root = RootOf({"bPFc u32 1 FuCt " + Const(c.value)});
        ASSERT_NE(root, nullptr);
        const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 1.0f, 100.0f, eLifeControlType_Endless};
        UnitInstance* u = root->CreateUnitInstance(nullptr, parameter, root->m_pPackageData->GetUnit(0),
                                                   Generate(0, 0, 2), -1, Vector3::ZERO, Vector3::ZERO, {2, 0, 0},
                                                   Vector3::ZERO, Vector3::Z);
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(u->m_FollowUpControlProc == &U::FollowUpControl_On);
        root->Push(u);
        const Stepped s = {root, u};
        for (size_t f = 0; f < c.x.size(); ++f) {
            // Copied by value before stepping, because the frame overwrites the matrices. The
            // previous matrix must then hold exactly this row, as it is the starting point that
            // the follow-up blends from.
            const Vector3 before = u->GetWorldMatrix().Row(3);
            s.Frame();
            ExpectVector(u->GetWorldMatrixPrev().Row(3), before, 0.0f);
            EXPECT_NEAR(u->GetWorldMatrix().m[3][0], c.x[f], 1e-5f) << "follow-up " << c.value << " frame " << f + 1;
            // The lag affects the world matrix alone. If it were written back into m_Translation,
            // the target itself would fall behind and the sums above would no longer come out.
            EXPECT_NEAR(u->m_Translation.x, 2.0f * float(f + 1), 1e-5f) << "the curves still move on";
        }
        ExpectReleased(root);
    }
    // A value fixed at one is no follow-up at all.
    PackageInstance* root = RootOf({"bPFc u32 1 FuCt " + Const(1)});
    ASSERT_NE(root, nullptr);
    UnitInstance* u = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_NE(u, nullptr);
    // A factor of one would land on the target in any case, so the unit skips the step although
    // its flag is set in the record.
    EXPECT_TRUE(u->m_FollowUpControlProc == &U::FollowUpControl_Off);
    InstanceAllocator::Delete(u);
    ExpectReleased(root);
}

TEST_F(UnitInstanceTest, ACurveRatioAnimationEvaluatesItsTracksAtTheRatioOfTheirLength) {
    const std::string track = "Leng f32 40 SclX akey 0 0 4000 40 RotZ akey 0 0 4000 4 Scal u32 1 Rota u32 1";
    PackageInstance* root = RootOf({"Anim { " + track + " Curv u32 1 AnCv " + Const(0.5f) + " }",
                                    "Anim { " + track + " }", "Anim { Leng f32 40 TraX akey 0 0 4000 8 Tran u32 1 }"});
    ASSERT_NE(root, nullptr);
    const Interface::IUnit* data = root->m_pPackageData->GetUnit(0);
    const Interface::Parameter::IAnimationParameter* x = data->GetAnimationParameter(AnimationCurve_ScaleX);
    ASSERT_NE(x, nullptr);
    // Guards the comparison below: if the track had the same value at 0 and at 20, a unit that
    // ignored the ratio could pass unnoticed.
    ASSERT_NE(x->GetValue(20.0f), x->GetValue(0.0f));
    UnitInstance* ratio = Make(root, 0, Generate(0, 0, 2), Vector3::ZERO);
    UnitInstance* clock = Make(root, 1, Generate(0, 0, 2), Vector3::ZERO);
    UnitInstance* moving = Make(root, 2, Generate(0, 0, 2), Vector3::ZERO);
    ASSERT_TRUE(ratio != nullptr && clock != nullptr && moving != nullptr);
    EXPECT_TRUE(ratio->m_UpdateAnimationProc == &U::OnUpdateAnimation_On_SR);
    EXPECT_TRUE(moving->m_UpdateAnimationProc == &U::OnUpdateAnimation_On_T);
    EXPECT_NE(ratio->m_pWork->Flags & UnitInstanceWork::eFlag_CurveRatio, 0);
    EXPECT_EQ(clock->m_pWork->Flags & UnitInstanceWork::eFlag_CurveRatio, 0);
    root->Push(ratio);
    root->Push(clock);
    const Stepped s = {root, ratio};
    for (int f = 0; f < 3; ++f) s.Frame();
    // The ratio 0.5 times the track length of 40 gives frame 20, and it stays there through all
    // three steps. The second unit has the same tracks without the ratio and reads them at its own
    // time, so the two scales must differ.
    EXPECT_FLOAT_EQ(ratio->m_Scale.x, x->GetValue(20.0f)) << "the ratio, whatever the clock";
    EXPECT_FLOAT_EQ(ratio->m_Rotation.z, data->GetAnimationParameter(AnimationCurve_RotationZ)->GetValue(20.0f));
    EXPECT_FLOAT_EQ(clock->m_Scale.x, x->GetValue(clock->GetTime().frame));
    EXPECT_NE(clock->m_Scale.x, ratio->m_Scale.x);
    EXPECT_EQ(moving->m_Scale.x, 1.0f) << "translation only";
    // This unit was never pushed, so it is deleted here; the other two belong to the root and go
    // with it.
    InstanceAllocator::Delete(moving);
    ExpectReleased(root);
}

}  // namespace effects_test
