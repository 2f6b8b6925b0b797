// Drawing the listed instances: the filter, the sort key (priority, depth,
// slot), the layer, several-layer, projection and single draws, and a
// package's four particle draw orders, over stub particle units that write
// their names when drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Core/Engine/Particle/ParticleUnit.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// The log is borrowed and must outlive the unit. One entry is written for each ExecuteDraw, so the
// order of the log is the order of drawing and a unit drawn twice shows up twice.
struct StubUnit : ParticleUnit {
    StubUnit(std::vector<std::string>* log, std::string name) : m_pLog(log), m_Name(std::move(name)) {}
    void ExecuteDraw() override { m_pLog->push_back(m_Name); }
    std::vector<std::string>* m_pLog;
    std::string m_Name;
};

// A tree node that registers its stub units with the package and appends
// them to this frame's draw lists at every draw, as a unit instance does.
class StubUnitNode : public RecordingNode {
public:
    // The priority here picks one of the package's draw lists. It is separate from the priority
    // that SetDrawPriority gives a whole instance.
    struct Entry {
        ParticleUnit* unit;
        uint32_t type, priority;
        float depth;
    };
    StubUnitNode(PackageInstance* package, const InstanceCreateParameter& parameter)
        : RecordingNode(package, parameter, nullptr, "stub") {}
    // Takes back the counts that Add made, one for each entry, so the lists' counts match the
    // nodes still in the tree. It reaches through m_pPackage, so the package must still exist when
    // the node is destroyed.
    ~StubUnitNode() override {
        for (int i = 0; i < m_Count; ++i) --m_pPackage->DrawList(m_Entries[i].type, m_Entries[i].priority).Count;
    }
    // Counts the unit into its list once, ahead of any draw, while OnDraw appends it anew each
    // time. There is room for eight entries and no check, so a test must stay within that.
    void Add(const Entry& e) {
        m_Entries[m_Count++] = e;
        ++m_pPackage->DrawList(e.type, e.priority).Count;
    }
    // Appends in the order of the Add calls; draw order 0 relies on this to show the units as they
    // were added.
    void OnDraw() override {
        for (int i = 0; i < m_Count; ++i)
            m_pPackage->AppendToDrawList(m_Entries[i].type, m_Entries[i].priority, m_Entries[i].unit, m_Entries[i].depth);
    }
    // The node is made by the instance allocator and pushed under the root, so the tree holds it
    // and callers keep only a borrowed pointer.
    static StubUnitNode* Under(PackageInstance* root) {
        InstanceCreateParameter p = RecordingNode::Parameter(root, 1000.0f, eLifeControlType_Endless);
        p.Parent = root;
        StubUnitNode* node = InstanceAllocator::New<StubUnitNode>(root, p);
        root->Push(node);
        return node;
    }

    Entry m_Entries[8];
    int m_Count = 0;
};

class Draw : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
    }
    // A playing instance listed in its layer (and the projection list when
    // asked) whose tree draws one stub named name.
    Instance Listed(const std::string& name, const std::string& pack = "EMT u32 2", bool projection = false) {
        // The flags below are set by hand because the units come from a stub node and not from the
        // pack. They must be in place before the next Frame, which does the listing. The
        // projection unit is type 1 and the ordinary one type 0, which lets the log tell which
        // list was drawn.
        const Instance h = Played(pack);
        Unit(h, name, 0, 0, 0.0f);
        if (projection) Unit(h, name + ".projection", 1, 0, 0.0f);
        Entry(h).m_Flags |= eInstanceFlag_HasPolygonParticle;
        if (projection) Entry(h).m_Flags |= eInstanceFlag_HasProjectionParticle;
        return h;
    }
    // Units of one instance share a single node, made on the first call and found again by slot
    // index. Slots must therefore stay below 64, and entry order within the node follows the order
    // of the calls.
    void Unit(Instance h, const std::string& name, uint32_t type, uint32_t priority, float depth) {
        PackageInstance* root = Entry(h).m_pPackageInstance;
        StubUnitNode*& node = nodes_[h.m_SlotIndex];
        if (node == nullptr) node = StubUnitNode::Under(root);
        // The fixture owns the stub and the node gets a raw pointer. Holding each stub by
        // unique_ptr keeps its address fixed when the vector grows.
        units_.emplace_back(new StubUnit(&log_, name));
        node->Add({units_.back().get(), type, priority, depth});
    }
    // Updates (which lists the instances) and sets up view 0.
    void FrameAndView(const Matrix4x4& view = Matrix4x4::IDENTITY, const Matrix4x4& projection = Matrix4x4::IDENTITY,
                      uint32_t mask = 0xFFFFFFFFu) {
        // Flags, priorities and transforms that a test sets before this call are seen by the
        // update.
        Frame();
        // The draw parameter takes pointers, so the matrices are copied into the fixture, where
        // they outlast this call and its temporary default arguments.
        view_ = view;
        projection_ = projection;
        EngineDrawParameter d{};
        d.m_ViewMask = mask;
        d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
        d.m_pViewMatrix = &view_;
        d.m_pProjectionMatrix = &projection_;
        SetupDrawByView(eDrawViewType(0), d);
        // Cleared last, so that logs and device call counts hold only what the test itself draws.
        log_.clear();
        device_.Calls.clear();
    }
    // Translation sits in row 3, the row-vector layout.
    static Matrix4x4 Translation(float x, float y, float z) {
        Matrix4x4 m = Matrix4x4::IDENTITY;
        m.m[3][0] = x, m.m[3][1] = y, m.m[3][2] = z;
        return m;
    }

    // Borrowed pointers, indexed by slot. A test that deletes an instance and plays another must
    // null its entry.
    StubUnitNode* nodes_[64] = {};
    std::vector<std::unique_ptr<StubUnit>> units_;
};

}  // namespace

TEST_F(Draw, AlphaOfExactlyOneThousandthIsNotDrawnAndAlittleMoreIs) {
    struct Case {
        float alpha;
        bool drawn;
    };
    // The limit itself counts as invisible: 0.001 is left out and 0.0011 is drawn, in the layer
    // draw and the single draw alike.
    for (const Case& c : {Case{0.001f, false}, Case{0.0011f, true}, Case{0.0f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.alpha);
        const Instance h = Listed("a");
        SetModulateColor(h, 1, 1, 1, c.alpha);
        FrameAndView();
        DrawLayer(eDrawLayerType(0), true);
        EXPECT_EQ(log_.size(), c.drawn ? 1u : 0u) << "layer draw";
        log_.clear();
        DrawSingle(h, true);
        EXPECT_EQ(log_.size(), c.drawn ? 1u : 0u) << "single draw";
        DeleteInstance(h);
        Frame();
        // The next round may be given the same slot. With the old pointer left here, Unit would
        // add to the node of the deleted instance.
        nodes_[h.m_SlotIndex] = nullptr;
    }
}

TEST_F(Draw, EqualPrioritiesInAnUnsortedLayerGoHigherSlotFirst) {
    SetDepthSortEnable(eDrawLayerType(0), false);
    const Instance a = Listed("a"), b = Listed("b"), c = Listed("c");
    // The expected order rests on the slots rising from a to c, so this is asserted first.
    ASSERT_LT(a.m_SlotIndex, b.m_SlotIndex);
    ASSERT_LT(b.m_SlotIndex, c.m_SlotIndex);
    // Depths that would reverse the order were the layer sorted.
    SetTransform(a, Translation(0, 0, -9));
    // The depths are now 9 for a, 0 for b and -9 for c; sorting the farther first would give a, b,
    // c.
    SetTransform(c, Translation(0, 0, 9));
    FrameAndView();
    DrawLayer(eDrawLayerType(0), false);
    EXPECT_EQ(log_, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(Draw, PriorityZeroIsDrawnFirstAndTwoFiftyFiveLastWhateverTheDepth) {
    SetDepthSortEnable(eDrawLayerType(0), true);
    const Instance last = Listed("255"), first = Listed("0"), middle = Listed("7");
    SetDrawPriority(last, 255);
    SetDrawPriority(middle, 7);
    // The farther an instance, the earlier a depth-sorted layer draws it.
    SetTransform(last, Translation(0, 0, -50));
    // The depths are 50 for "255", 0 for "7" and -50 for "0", so depth alone would give exactly
    // the opposite order. Priority has to outweigh it. The instance named "0" keeps the priority
    // it was created with.
    SetTransform(first, Translation(0, 0, 50));
    FrameAndView();
    DrawLayer(eDrawLayerType(0), false);
    EXPECT_EQ(log_, (std::vector<std::string>{"0", "7", "255"}));
}

TEST_F(Draw, ADepthSortedLayerDrawsTheFartherFirstAndDepthsBelowMinusTenThousandLast) {
    SetDepthSortEnable(eDrawLayerType(0), true);
    const Instance near = Listed("near"), far = Listed("far"), beyond = Listed("beyond");
    // GetDepth is minus the view-space z: farther along -z is deeper.
    SetTransform(near, Translation(0, 0, -1));
    SetTransform(far, Translation(0, 0, -20));
    // The depths are 1, 20 and -20000. A key that wrapped round instead of stopping at 0 would
    // bring this instance to the front.
    SetTransform(beyond, Translation(0, 0, 20000));  // depth -20000: key 0
    FrameAndView();
    DrawLayer(eDrawLayerType(0), false);
    EXPECT_EQ(log_, (std::vector<std::string>{"far", "near", "beyond"}));
}

TEST_F(Draw, WithTheReverseDepthSortTheNearerOfEqualPrioritiesIsDrawnFirst) {
    SetDepthSortEnable(eDrawLayerType(0), true);
    // The switch is written straight into the engine's work data and stays on through both the
    // view setup and the draw. It is put back afterwards.
    Engine::m_pWorkData->parameter.ReverseDepthSort = 1;
    const Instance near = Listed("near"), far = Listed("far");
    SetTransform(near, Translation(0, 0, -1));
    SetTransform(far, Translation(0, 0, -20));
    FrameAndView();
    DrawLayer(eDrawLayerType(0), false);
    Engine::m_pWorkData->parameter.ReverseDepthSort = 0;
    EXPECT_EQ(log_, (std::vector<std::string>{"near", "far"}));
}

TEST_F(Draw, ViewsFlagsVisibilityAndFadeKeepAnInstanceOutOfTheLayerButTheSingleDrawLooksOnlyAtVisibility) {
    struct Case {
        const char* what;
        void (*apply)(Instance, PackageInstance*);
        bool layer, single;
    };
    // "View 1 off" is the control: turning off another view must not affect view 0. Flag 0x100
    // shares no bit with the view mask 0xFF passed below, so the layer filter rejects it while the
    // single draw ignores it. The last two cases stop both kinds of draw.
    const Case cases[] = {
        {"view 0 off", [](Instance h, PackageInstance*) { SetDrawableView(h, eDrawViewType(0), false); }, false, true},
        {"view 1 off", [](Instance h, PackageInstance*) { SetDrawableView(h, eDrawViewType(1), false); }, true, true},
        {"flags apart", [](Instance h, PackageInstance*) { SetDrawableFlag(h, 0x100); }, false, true},
        {"hidden", [](Instance h, PackageInstance*) { SetVisibility(h, 4); }, false, false},
        {"faded out", [](Instance, PackageInstance* root) { root->m_DistanceFadedOut = 1; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Instance h = Listed("a");
        FrameAndView(Matrix4x4::IDENTITY, Matrix4x4::IDENTITY, 0xFF);
        // Applied after the update and the view setup, so the instance is already listed and the
        // result shows what is tested at draw time.
        c.apply(h, Entry(h).m_pPackageInstance);
        DrawLayer(eDrawLayerType(0), false);
        EXPECT_EQ(log_.size(), c.layer ? 1u : 0u) << "layer";
        // Layer mask 1 means layer 0. The try call has to agree with what the layer draw just did.
        EXPECT_EQ(TryDrawLayerMultiple(eDrawViewType(0), 1, 0xFF), c.layer);
        log_.clear();
        DrawSingle(h, false);
        EXPECT_EQ(log_.size(), c.single ? 1u : 0u) << "single";
        DeleteInstance(h);
        Frame();
        nodes_[h.m_SlotIndex] = nullptr;
    }
}

TEST_F(Draw, TheSingleDrawDrawsTheProjectionListBeforeTheNormalListInOnePass) {
    const Instance h = Listed("a", "EMT u32 2", true);
    FrameAndView();
    DrawSingle(h, true);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.projection", "a"}));
    EXPECT_EQ(device_.CountOf("OnResetRenderState"), 1u);
    EXPECT_EQ(device_.CountOf("OnRestoreRenderState"), 1u);
    // The single draw goes through two lists but counts as one draw.
    EXPECT_EQ(Entry(h).m_pPackageInstance->m_DrawnCount, 1u);
    log_.clear();
    // From here each list is drawn on its own: the projection draw takes only the type 1 unit and
    // the layer draw only the type 0 unit. Each adds one, taking the count from 1 to 3.
    DrawProjection();
    EXPECT_EQ(log_, (std::vector<std::string>{"a.projection"}));
    log_.clear();
    DrawLayer(eDrawLayerType(0), false);
    EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Entry(h).m_pPackageInstance->m_DrawnCount, 3u) << "every draw counts";
}

TEST_F(Draw, TheFourDrawOrdersOverOneListAndTheReverseDepthSortSwapsTheSortedTwo) {
    struct Case {
        uint32_t order;
        std::vector<std::string> drawn;
    };
    // Added in the order b(2), c(3), a(1); depths in brackets.
    const Case cases[] = {{0, {"b", "c", "a"}}, {1, {"a", "c", "b"}}, {2, {"c", "b", "a"}}, {3, {"a", "b", "c"}}};
    for (bool reverse : {false, true}) {
        Engine::m_pWorkData->parameter.ReverseDepthSort = reverse ? 1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.order) + (reverse ? " reversed" : ""));
            // Played is used in place of Listed, which would add a unit of its own. The polygon
            // flag is then set by hand below.
            const Instance h = Played("EMT u32 2 DOT u32 " + std::to_string(c.order));
            Unit(h, "b", 0, 3, 2.0f);
            Unit(h, "c", 0, 3, 3.0f);
            Unit(h, "a", 0, 3, 1.0f);
            // Added late and with the greatest depth, yet expected first: lists go by priority, 0
            // before 3, and the draw order applies only inside a list.
            Unit(h, "first list", 0, 0, 9.0f);
            // Must not appear in the log, since the layer draw leaves the projection list alone.
            Unit(h, "projection", 1, 0, 0.0f);
            Entry(h).m_Flags |= eInstanceFlag_HasPolygonParticle;
            FrameAndView();
            DrawLayer(eDrawLayerType(0), false);
            std::vector<std::string> expected = {"first list"};
            std::vector<std::string> lists = c.drawn;
            // Only the two depth-sorted orders turn round. Order 2 becomes a, b, c, while orders 0
            // and 1 stay as they were.
            if (reverse && c.order >= 2) lists.assign(c.drawn.rbegin(), c.drawn.rend());
            expected.insert(expected.end(), lists.begin(), lists.end());
            EXPECT_EQ(log_, expected);
            DeleteInstance(h);
            Frame();
            nodes_[h.m_SlotIndex] = nullptr;
        }
    }
    Engine::m_pWorkData->parameter.ReverseDepthSort = 0;
}

TEST_F(Draw, WithTheGamesTwoDimensionalMatricesACullingInstanceOnScreenIsDrawnAndOneOffScreenIsNot) {
    // The host's 2D view and projection for a 640 x 960 screen at 100
    // pixels a unit: x within +-3.2, y within +-4.8.
    Matrix4x4 view = Matrix4x4::IDENTITY, projection = Matrix4x4::IDENTITY;
    // This puts an object at z 0 at view z -2500, which the projection maps to 2.5 - 2 = 0.5.
    // Depth therefore culls none of the three and only x and y decide.
    view.m[3][2] = -2500.0f;
    projection.m[0][0] = 2.0f / 640 * 100;
    projection.m[1][1] = 2.0f / 960 * 100;
    projection.m[2][2] = -0.001f;
    projection.m[3][2] = -2.0f;
    const std::string pack = "EMT u32 2 FClT u32 1 BndR f32 0.5";
    const Instance on = Listed("on", pack), off = Listed("off", pack), edge = Listed("edge", pack);
    SetTransform(on, Translation(1, 1, 0));
    SetTransform(off, Translation(10, 0, 0));
    // Its nearest point is at 3.5 - 0.5 = 3.0, inside the 3.2 limit. The instance at 10 reaches no
    // nearer than 9.5.
    SetTransform(edge, Translation(3.5f, 0, 0));  // the sphere reaches in
    FrameAndView(view, projection);
    // Without this flag the drawn instances would prove nothing about the frustum test.
    ASSERT_NE(Entry(on).m_Flags & eInstanceFlag_CullingEnabled, 0);
    DrawLayer(eDrawLayerType(0), false);
    // Only who is drawn matters here, so the log is sorted by name.
    std::sort(log_.begin(), log_.end());
    EXPECT_EQ(log_, (std::vector<std::string>{"edge", "on"}));
    log_.clear();
    DrawSingle(off, false);
    EXPECT_TRUE(log_.empty());
    DrawSingle(on, false);
    EXPECT_EQ(log_, (std::vector<std::string>{"on"}));
    EXPECT_TRUE(TryDrawLayerMultiple(eDrawViewType(0), 1, 0xFFFFFFFFu));
}

TEST_F(Draw, TheTryCallsDoNotTestTheFrustumNorAnEmptyMask) {
    Matrix4x4 view = Matrix4x4::IDENTITY, projection = Matrix4x4::IDENTITY;
    view.m[3][2] = -2500.0f;
    projection.m[0][0] = projection.m[1][1] = 0.3f;
    projection.m[2][2] = -0.001f;
    projection.m[3][2] = -2.0f;
    const Instance h = Listed("far away", "EMT u32 2 FClT u32 1 BndR f32 0.5", true);
    // The screen ends at about x 3.3 (1 / 0.3), so a sphere of radius 0.5 at 100 is far outside.
    SetTransform(h, Translation(100, 0, 0));
    FrameAndView(view, projection);
    DrawProjection();
    EXPECT_TRUE(log_.empty()) << "culled";
    // The same instance that was just culled still counts as something to draw.
    EXPECT_TRUE(TryDrawProjection(eDrawViewType(0), 0xFFFFFFFFu));
    EXPECT_FALSE(TryDrawProjection(eDrawViewType(0), 0)) << "no flag shared";
    // Only view 0 has been set up. The answer for view 3 follows the instance's own view switch,
    // as turning it off next shows.
    EXPECT_TRUE(TryDrawProjection(eDrawViewType(3), 0xFFFFFFFFu));
    SetDrawableView(h, eDrawViewType(3), false);
    EXPECT_FALSE(TryDrawProjection(eDrawViewType(3), 0xFFFFFFFFu));
    EXPECT_TRUE(TryDrawLayerMultiple(eDrawViewType(0), 1, 0xFFFFFFFFu));
    EXPECT_FALSE(TryDrawLayerMultiple(eDrawViewType(0), 2, 0xFFFFFFFFu)) << "layer 1 holds nothing";
}

TEST_F(Draw, SeveralLayersResetAndRestoreOnceEvenWithAnEmptyMask) {
    // Nothing is listed yet, so the state calls cannot come from an instance. FrameAndView clears
    // the device calls, which makes each round count from zero.
    for (uint32_t mask : {0u, 0xFFFFu}) {
        SCOPED_TRACE(mask);
        FrameAndView();
        DrawLayerMultiple(mask, true);
        EXPECT_EQ(device_.CountOf("OnResetRenderState"), 1u);
        EXPECT_EQ(device_.CountOf("OnRestoreRenderState"), 1u);
    }
    device_.Calls.clear();
    DrawLayer(eDrawLayerType(0), true);
    EXPECT_EQ(device_.CountOf("OnResetRenderState"), 0u) << "an empty layer touches no state";
    // The second pack puts b in layer 4, which is bit 0x10 of the layer mask; a stays in layer 0.
    const Instance a = Listed("a"), b = Listed("b", "EMT u32 2 DTLT u32 4");
    (void)a, (void)b;
    FrameAndView();
    DrawLayerMultiple(0x10, false);
    EXPECT_EQ(log_, (std::vector<std::string>{"b"}));
    log_.clear();
    // Bits 0 and 4 are set, and layers are drawn from the lowest up.
    DrawLayerMultiple(0x11, false);
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b"})) << "layer order";
}

TEST_F(Draw, DistanceCullingAppliesOnlyWhileTheDistanceFadeSwitchIsOn) {
    // The culling limit belongs to the start record, so the core that SetUp started has to go
    // first. The base class versions are called by name because this fixture's own SetUp would
    // start the core again with its default record.
    TreeFixture::TearDown();
    TreeFixture::SetUp();
    EngineInitializeParameter r = Record();
    r.ObjectMaxCount = 16;
    r.DistanceCullingEnable = 1;
    r.DistanceCullingLimit = 10.0f;
    StartCore(r);
    const Instance nearBy = Listed("near"), farAway = Listed("far");
    SetTransform(nearBy, Translation(0, 0, -9.9f));
    SetTransform(farAway, Translation(0, 0, -10.1f));
    // At a limit of 10, the instances at 9.9 and 10.1 lie just either side. With the switch off
    // the limit is ignored and both are drawn.
    for (bool fade : {true, false}) {
        SCOPED_TRACE(fade);
        SetDistanceFadeEnable(fade);
        FrameAndView();
        DrawLayer(eDrawLayerType(0), false);
        std::sort(log_.begin(), log_.end());
        EXPECT_EQ(log_, (fade ? std::vector<std::string>{"near"} : std::vector<std::string>{"far", "near"}));
        log_.clear();
        DrawSingle(farAway, false);
        EXPECT_EQ(log_.size(), fade ? 0u : 1u);
    }
    // The loop ends with the switch off, so it is turned back on.
    SetDistanceFadeEnable(true);
}

TEST_F(Draw, AFrustumInTheDrawParameterReplacesTheEnginesOwn) {
    const Instance h = Listed("a", "EMT u32 2 FClT u32 1 BndR f32 0.5");
    // FrameAndView passes no frustum, so this test updates once and fills in the draw parameter
    // itself.
    Frame();
    Frustum everything;
    // For a sphere at the origin the distance to each plane is 1e6, well on the inner side.
    for (Frustum::Plane& p : everything.planes) p = {Vector3{1, 0, 0}, 1e6f};
    Frustum nothing = everything;
    // One plane is enough to reject: the distance becomes -1e6, far below minus the radius of 0.5.
    nothing.planes[2].d = -1e6f;
    for (const Frustum* f : {&everything, &nothing}) {
        EngineDrawParameter d{};
        d.m_ViewMask = 0xFFFFFFFFu;
        d.m_ViewportWidth = d.m_ScreenWidth = d.m_ViewportHeight = d.m_ScreenHeight = 32;
        d.m_pViewMatrix = &view_;
        d.m_pProjectionMatrix = &projection_;
        d.m_pFrustum = f;
        SetupDrawByView(eDrawViewType(0), d);
        // The given frustum must arrive byte for byte, not be rebuilt from the matrices.
        EXPECT_EQ(std::memcmp(&Engine::m_pWorkData->frustum, f, sizeof *f), 0);
        log_.clear();
        DrawSingle(h, false);
        EXPECT_EQ(log_.size(), f == &everything ? 1u : 0u);
    }
}

}  // namespace effects_test
