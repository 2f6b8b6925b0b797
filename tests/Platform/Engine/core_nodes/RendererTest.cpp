/*
 * Checks how draw commands are queued, sorted and executed. Adding a command stores a pointer, and
 * render sorts by global z, runs the commands and empties the queue; the caller owns the commands
 * and must keep them alive until then. Custom commands show their order by logging labels, while
 * triangle and group commands are read back from the recording backend. The last test lets the
 * director draw a real scene and reads its renderer instead of the fixture's.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineTestFixture.h"
#include "base/Log.h"
#include "core/Layer.h"
#include "render/Renderer.h"

using namespace engine;
using namespace tv2test;

namespace {

class RendererQueue : public EngineTestFixture {
protected:
    // Custom commands that log their label when executed.
    CustomCommand* custom(const std::string& label, float z) {
        // Each command has its own allocation, so the pointer given out stays valid when the
        // vector grows.
        auto c = std::make_unique<CustomCommand>();
        c->init(z, Mat4::identity(), 0);
        // The label is captured by copy because the function runs later, inside render, when the
        // argument is gone.
        c->func = [this, label] { ran.push_back(label); };
        commands.push_back(std::move(c));
        return static_cast<CustomCommand*>(commands.back().get());
    }
    std::vector<std::unique_ptr<RenderCommand>> commands;
    std::vector<std::string> ran;
    // Declared after the commands and so destroyed before them; it never outlives what its queue
    // points to.
    Renderer renderer;
};

TEST_F(RendererQueue, SortsByGlobalZThenSubmissionOrder) {
    // The fraction of f places it between 0 and 5, which would be lost if z were compared as a
    // whole number.
    const std::pair<const char*, float> submitted[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 5}, {"e", -1}, {"f", 0.5f}};
    for (const auto& [label, z] : submitted) renderer.addCommand(custom(label, z));
    EXPECT_TRUE(ran.empty());  // nothing runs at submission
    renderer.render();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));
    ASSERT_EQ(renderer.getExecutedCommands().size(), 6u);
    // Index 1 is b, the first one submitted with the lowest z.
    EXPECT_EQ(renderer.getExecutedCommands()[0].command, commands[1].get());
    EXPECT_EQ(renderer.getExecutedCommands()[0].type, RenderCommand::Type::Custom);
}

TEST_F(RendererQueue, RenderEmptiesTheQueueAndClearDropsWithoutRunning) {
    renderer.addCommand(custom("once", 0));
    renderer.render();
    renderer.render();
    EXPECT_EQ(ran, (std::vector<std::string>{"once"}));
    // The list describes the latest render, and the second one had nothing to run.
    EXPECT_TRUE(renderer.getExecutedCommands().empty());
    renderer.addCommand(custom("dropped", 0));
    // Shows that the command was really queued, so its absence later is due to clear.
    EXPECT_EQ(renderer.getQueuedCommandCount(), 1u);
    renderer.clear();
    renderer.render();
    EXPECT_EQ(ran, (std::vector<std::string>{"once"}));
}

TEST_F(RendererQueue, GroupRunsItsOwnSortedQueueWhereItSorts) {
    GroupCommand group;
    group.init(1, Mat4::identity(), 0, &renderer);
    renderer.addCommand(custom("main-late", 2));
    renderer.addCommand(&group);
    // From here to popGroup, commands added without a queue id go to the group's queue.
    renderer.pushGroup(group.getRenderQueueID());
    renderer.addCommand(custom("in-group-high", 100));  // high z, but only within the group
    renderer.addCommand(custom("in-group-low", -100));
    renderer.popGroup();
    renderer.addCommand(custom("main-early", 0));
    renderer.render();
    // The group has z 1, so its whole content runs between z 0 and z 2, whatever z the commands
    // inside have.
    EXPECT_EQ(ran, (std::vector<std::string>{"main-early", "in-group-low", "in-group-high", "main-late"}));

    const auto& draws = renderer.getRecordingBackend()->draws();
    // Early, group begin, low, high, group end, late: custom commands are recorded too, which puts
    // the markers at 1 and 4.
    ASSERT_EQ(draws.size(), 6u);
    EXPECT_EQ(draws[1].kind, RecordingBackend::Kind::GroupBegin);
    EXPECT_EQ(draws[4].kind, RecordingBackend::Kind::GroupEnd);
    EXPECT_EQ(renderer.getExecutedCommands()[2].depth, 1);
}

TEST_F(RendererQueue, UnbalancedGroupsAndUnknownQueuesAreReportedNotFatal) {
    LogCapture log;
    renderer.popGroup();
    // No group has created queue 42, so the push must not change where later commands go; "ok"
    // still has to reach the main queue.
    renderer.pushGroup(42);
    renderer.addCommand(custom("x", 0), 42);
    renderer.addCommand(custom("ok", 0));
    renderer.render();
    EXPECT_EQ(ran, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(log.contains("popGroup without pushGroup"));
    EXPECT_TRUE(log.contains("unknown queue 42"));
}

TEST_F(RendererQueue, TrianglesReachTheBackendWithTheirData) {
    V3F_C4B_T2F_Quad quad{};
    // Only this corner gets a colour; the others stay zero, so the match below shows which vertex
    // the recorder reports.
    quad.bl.colors = Color4B(1, 2, 3, 4);
    TrianglesCommand tri;
    tri.initQuad(0, 7, 9, BlendFunc::ADDITIVE, &quad, Mat4::translation(5, 6, 0), 0);
    renderer.addCommand(&tri);
    renderer.render();
    const auto& draws = renderer.getRecordingBackend()->draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].textureId, 7u);
    EXPECT_EQ(draws[0].programId, 9u);
    EXPECT_EQ(draws[0].blend, BlendFunc::ADDITIVE);
    // A quad is two triangles: six indices over four vertices.
    EXPECT_EQ(draws[0].indexCount, 6u);
    EXPECT_EQ(draws[0].firstVertexColor, Color4B(1, 2, 3, 4));
    EXPECT_EQ(draws[0].modelView, Mat4::translation(5, 6, 0));
    EXPECT_EQ(renderer.getDrawnBatches(), 1u);
    EXPECT_EQ(renderer.getDrawnVertices(), 4u);
}

TEST_F(RendererQueue, CustomBackendReplacesTheRecorder) {
    // Counts into an int outside itself, because the renderer owns the backend and destroys it
    // when another one is set.
    struct Counting : RenderBackend {
        int* triangles;
        explicit Counting(int* t) : triangles(t) {}
        void drawTriangles(const TrianglesCommand&, const Mat4&) override { ++*triangles; }
    };
    int triangles = 0;
    renderer.setBackend(std::make_unique<Counting>(&triangles));
    // The getter gives null while the backend in use is not a recorder, so tests that swap it
    // cannot read draws.
    EXPECT_EQ(renderer.getRecordingBackend(), nullptr);
    V3F_C4B_T2F_Quad quad{};
    TrianglesCommand tri;
    tri.initQuad(0, 0, 0, BlendFunc::DISABLE, &quad, Mat4::identity(), 0);
    renderer.addCommand(&tri);
    renderer.addCommand(custom("still runs", 0));
    renderer.render();
    EXPECT_EQ(triangles, 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"still runs"}));
    // Null brings a recorder back instead of leaving the renderer without a backend.
    renderer.setBackend(nullptr);
    EXPECT_NE(renderer.getRecordingBackend(), nullptr);
}

TEST_F(RendererQueue, GlobalZOfANodeReordersItsDrawAcrossTheTree) {
    useView(640, 1136);
    Scene* scene = runScene();
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    LayerColor* blue = LayerColor::create(Color4B(0, 0, 255, 255), 10, 10);
    Node* deep = Node::create();
    deep->addChild(red);
    scene->addChild(deep, 5);
    scene->addChild(green, 0);
    scene->addChild(blue, 10);
    // Each layer has a colour of its own, so the list of first vertex colours reads as the draw
    // order of the last frame.
    auto colours = [&] {
        std::vector<Color4B> out;
        for (const auto& d : director()->getRenderer()->getRecordingBackend()->draws())
            out.push_back(d.firstVertexColor);
        return out;
    };
    stepFrames(1);
    // With equal global z the tree decides: green at 0, red through its parent at 5, blue at 10.
    EXPECT_EQ(colours(), (std::vector<Color4B>{Color4B(0, 255, 0, 255), Color4B(255, 0, 0, 255),
                                               Color4B(0, 0, 255, 255)}));
    red->setGlobalZOrder(1);  // above everything at global z 0, however deep
    green->setGlobalZOrder(-1);
    stepFrames(1);
    // Now global z decides first: green at -1, blue at 0, red at 1.
    EXPECT_EQ(colours(), (std::vector<Color4B>{Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 255),
                                               Color4B(255, 0, 0, 255)}));
    // The model-view of a nested node includes its parents.
    deep->setPosition(100, 200);
    red->setPosition(1, 2);
    stepFrames(1);
    // Red still has the highest global z, so the last draw is its own; its origin is 100 + 1 and
    // 200 + 2.
    const auto& last = director()->getRenderer()->getRecordingBackend()->draws().back();
    Vec2 origin = last.modelView.transformPoint(Vec2(0, 0));
    EXPECT_FLOAT_EQ(origin.x, 101);
    EXPECT_FLOAT_EQ(origin.y, 202);
    EXPECT_EQ(director()->getRenderer()->getProjectionMatrix(), director()->getProjectionMatrix());
}

}  // namespace
