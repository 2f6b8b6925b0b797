// The host's --scene option, which runs a built-in game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../host/HostOptions.h"

namespace {

// Runs host::parseHostArguments on small argument lists and checks the options that come back, or
// that a refusal has ok false. What follows --scene ends up in one of three ways: a built-in name
// stays in options.scene, a number becomes options.sceneId, and a road name such as "arena" sets
// both roadScene and sceneId. The options --tap, --scene-shots, --scene-values and --no-servers
// are then judged against that choice. Each parse starts afresh, so no case depends on the one
// before it.
TEST(HostSceneOption, NamesABuiltInSceneAndRefusesOthers) {
    EXPECT_TRUE(host::parseHostArguments(std::vector<std::string>{}).options.scene.empty());
    auto r = host::parseHostArguments({"--scene", "effects-polyline-links", "--frames", "3"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.scene, "effects-polyline-links");
    EXPECT_EQ(host::parseHostArguments({"--scene=effects-polyline-links"}).options.scene, "effects-polyline-links");

    auto unknown = host::parseHostArguments({"--scene", "title"});
    EXPECT_FALSE(unknown.ok);
    // The expected names come from hostScenes() itself, so a scene added there must also appear in
    // the error text without a change here.
    for (const std::string& name : host::hostScenes())
        EXPECT_NE(unknown.error.find(name), std::string::npos) << "names the scenes it knows: " << name;
    // A --scene that ends the list has no value to take and is refused, not read as an unnamed
    // scene.
    EXPECT_FALSE(host::parseHostArguments({"--scene"}).ok);
    auto both = host::parseHostArguments({"--demo", "--scene", "effects-polyline-links"});
    EXPECT_FALSE(both.ok);
    EXPECT_NE(host::hostUsage("talvessa2").find("--scene NAME"), std::string::npos);
}

TEST(HostSceneOption, SceneShotsGoWithTheGame) {
    // Shots pass with no scene or with a numeric id, and fail beside --demo, --no-render or the
    // scene names tried here. The last row has no shots in it: it checks that unit-comment and
    // --no-servers do not go together.
    const struct { std::vector<std::string> args; bool ok; } cases[] = {
        {{"--scene-shots", "d"}, true},
        {{"--scene", "story", "--scene-shots", "d"}, false},
        {{"--scene", "41000", "--scene-shots", "d"}, true},
        {{"--scene", "puzzle-slide", "--scene-shots", "d"}, false},
        {{"--scene", "unit-fusion-play", "--scene-shots", "d"}, false},
        {{"--scene", "effects-polyline-links", "--scene-shots", "d"}, false},
        {{"--demo", "--scene-shots", "d"}, false},
        {{"--scene", "41000", "--scene-shots", "d", "--no-render"}, false},
        {{"--scene", "unit-comment", "--scene-shots", "d"}, false},
        {{"--scene", "unit-detail", "--scene-shots", "d"}, false},
        {{"--scene", "unit-comment", "--no-servers"}, false},
    };
    for (const auto& c : cases) {
        const host::HostParse r = host::parseHostArguments(c.args);
        // The message reads args[1], so a row needs at least two arguments.
        EXPECT_EQ(r.ok, c.ok) << c.args[0] << " " << c.args[1] << ": " << r.error;
        if (r.ok) EXPECT_EQ(r.options.sceneShotDir, "d");
    }
}

}  // namespace

TEST(HostSceneOption, ASceneIdRunsTheGameToThatScreenWithItsTaps) {
    auto r = host::parseHostArguments({"--scene", "2100", "--tap", "548,170@20", "--tap=10,20@3"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.sceneId, 2100);
    EXPECT_TRUE(r.options.scene.empty()) << "a scene id is the game, not a built-in scene";
    // A wrong count has to stop the test here, since the lines below index both taps.
    ASSERT_EQ(r.options.taps.size(), 2u);
    EXPECT_EQ(r.options.taps[0].x, 548);
    EXPECT_EQ(r.options.taps[0].y, 170);
    EXPECT_EQ(r.options.taps[0].frame, 20);
    // The taps keep the order of the command line and are not sorted by frame: the one for frame
    // 20 stays ahead of the one for frame 3. Both spellings, "--tap V" and "--tap=V", add to the
    // same list.
    EXPECT_EQ(r.options.taps[1].frame, 3);
    // Each row breaks one rule: a tap without a scene, a tap without its frame, an X of 700, frame
    // 0, scene id 0, --demo beside an id, and an id without the servers.
    struct Case {
        std::vector<std::string> args;
    } const refused[] = {{{"--tap", "548,170@20"}},          {{"--scene", "2100", "--tap", "548,170"}},
                         {{"--scene", "2100", "--tap", "700,1@2"}}, {{"--scene", "2100", "--tap", "1,2@0"}},
                         {{"--scene", "0"}},                      {{"--demo", "--scene", "2100"}},
                         {{"--scene", "2100", "--no-servers"}}};
    for (const Case& c : refused) {
        auto bad = host::parseHostArguments(c.args);
        EXPECT_FALSE(bad.ok) << c.args.back();
        EXPECT_FALSE(bad.error.empty());
    }
    EXPECT_NE(host::hostUsage("talvessa2").find("--tap X,Y@N"), std::string::npos);
    EXPECT_NE(host::hostUsage("talvessa2").find("--scene ID"), std::string::npos);
}

TEST(HostSceneOption, ANamedRoadScreenRunsTheGameToItsSceneId) {
    auto r = host::parseHostArguments({"--scene", "arena", "--tap", "320,870@40"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.sceneId, 50010) << "the arena entry";
    EXPECT_TRUE(r.options.scene.empty()) << "the game's road, not a built-in scene";
    EXPECT_EQ(r.options.taps.size(), 1u);
    EXPECT_FALSE(host::parseHostArguments({"--scene", "arena", "--no-servers"}).ok) << "the road needs the servers";
    // The error for an unknown scene has to offer the road names as well as the built-in ones.
    EXPECT_NE(host::parseHostArguments({"--scene", "title"}).error.find("arena"), std::string::npos);
    // The arena run answers from its own reply directory; the entry from the common one.
    const struct {
        const char* name;
        int sceneId;
        const char* replies;
    } roads[] = {{"arena", 50010, ""}, {"arena-run", 50500, "arena-run"}};
    for (const auto& road : roads) {
        auto parsed = host::parseHostArguments({"--scene", road.name});
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.options.sceneId, road.sceneId) << road.name;
        EXPECT_EQ(parsed.options.roadScene, road.name);
        EXPECT_EQ(host::roadSceneReplies(parsed.options.roadScene), road.replies) << road.name;
    }
    // The number 50500 is the id that "arena-run" resolves to, yet it brings no road name with it.
    // The reply directory therefore follows from how the scene was named, not from its id.
    EXPECT_EQ(host::parseHostArguments({"--scene", "50500"}).options.roadScene, "") << "by id: no road name";
    EXPECT_EQ(host::roadSceneReplies(""), "");
}

namespace {

TEST(HostSceneOption, SceneValuesGoWithASceneIdAsWholeNumbers) {
    auto r = host::parseHostArguments({"--scene", "4302", "--scene-values", "10011,2"});
    ASSERT_TRUE(r.ok) << r.error;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(r.options.sceneValues, (std::vector<int>{10011, 2}));
    // The values stand before the scene here, so whether a scene id goes with them can only be
    // judged once all arguments are read.
    auto one = host::parseHostArguments({"--scene-values=0", "--scene", "5500"});
    ASSERT_TRUE(one.ok) << one.error;
    EXPECT_EQ(one.options.sceneValues, (std::vector<int>{0}));
    const std::vector<std::string> refused[] = {
        {"--scene-values", "1,2"},
        {"--scene", "unit-comment", "--scene-values", "1"},
        {"--scene", "4302", "--scene-values", "1,,2"},
        {"--scene", "4302", "--scene-values", "-1"},
        {"--scene", "4302", "--scene-values", "a"},
        {"--scene", "4302", "--scene-values", ""},
        {"--scene", "4302", "--scene-values"},
    };
    for (const auto& args : refused) EXPECT_FALSE(host::parseHostArguments(args).ok) << args.back();
    EXPECT_NE(host::hostUsage("talvessa2").find("--scene-values"), std::string::npos);
}

}  // namespace
