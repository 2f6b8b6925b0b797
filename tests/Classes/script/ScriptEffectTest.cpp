// The effect commands on a running screen's stage, with the effects engine
// answered by a recording table: effect packages played by name with their
// triggers and the low-end device option, master-data effects by id and by group
// through the shared effect functions, the effect cache and the connecting
// effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectEngineStandIn.h"
#include "MovieFileWriter.h"
#include "Cri/CriMana.h"
#include "ScriptFixtures.h"
#include "ScriptStageFixture.h"
#include "common/Coord.h"
#include "lib/anime/EffectCache.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "player/UserConfigInfo.h"
#include "scene/ConnectEffectManager.h"
#include "script/GmMWNode.h"
#include "script/Script.h"

namespace {

constexpr int kWisp = 2001, kGroup = 5;

class ScriptEffects : public scripttest::ScriptStageFixture {
protected:
    const char* archiveName() const override { return "effects"; }
    std::vector<critest::Entry> archive() override {
        const std::string movie = tv2test::movieFile(6, 30, 64, 64);
        return {{"effect/pkg.vfxb", "package", "", ""}, {"effect/hit.vfxb", "hit", "", ""},
                {"movie/op.usm", movie, "", ""}, {"movie/bad.usm", movie.substr(0, 12), "", ""},
                {"../x.usm", movie, "", ""}};
    }
    void SetUp() override {
        scripttest::ScriptStageFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        rec.playing = true;
        tv2test::useEffectEngineStandIn(&rec);
        auto* effect = new EffectMst();
        effect->setEffectID(kWisp);
        effect->setEffectType(2);
        effect->setEffectFile("effect/hit.vfxb");
        effect->setScale(100);
        EffectMstList::shared()->addObject(kWisp, effect);
        auto* group = new EffectGroupMst();
        group->setEffectGroupID(kGroup);
        group->setEffectInfo("0:2001:100:3:6:5:0:0");  // at the rectangle's right edge, half way down
        group->setSeInfo("0:7");
        EffectGroupMstList::shared()->addObject(kGroup, group);
        // The queue is shared; it is emptied so that the group test finds its own sound alone.
        SoundRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // The movie clock set in the media fixture test reads script, so it must go before the
        // base TearDown() runs.
        criMana_SetTimeSource(nullptr);
        EffectCache::shared()->clear();
        scripttest::ScriptStageFixture::TearDown();
        GameAnimeMWNode::deleteInstance();
        tv2test::endEffectEngineStandIn();
    }
    CGmMWNode* wrapper(const std::string& name) const {
        COpeNodeIf* entry = script->getResMng().getCOpeNodeIf(name);
        return entry ? dynamic_cast<CGmMWNode*>(entry->getNode()) : nullptr;
    }
    tv2test::EffectEngineRecord rec;
};

TEST_F(ScriptEffects, APackagePlaysInItsWrapperOnTheScriptClock) {
    // The fields are name, file, order, x, y, scale and colour. Order 10 becomes local order 410,
    // and (100, 200) is the wrapper's top left corner, as its anchor is (0, 1).
    run("*SPKG_0000,param=fx:effect/pkg.vfxb:10:100:200:2:255&0&0,#");
    CGmMWNode* node = wrapper("fx");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("fx")->getKind(), 0x20000000u);
    EXPECT_EQ(node->getParent(), stage());
    EXPECT_EQ(node->getLocalZOrder(), 410);
    EXPECT_EQ(node->getContentSize(), engine::Size(128, 128));
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(Coord::CCStoUI(node->getPosition()), engine::Vec2(100, 200));
    GameAnimeMWNode* effect = node->getEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), node);
    EXPECT_EQ(effect->getFilePath().find("effect/pkg.vfxb") != std::string::npos, true) << effect->getFilePath();
    EXPECT_EQ(effect->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(effect->getScale(), 2.0f);
    EXPECT_EQ(effect->getColor(), engine::Color3B(255, 0, 0));
    // Both nodes share the script's scheduler, so a step of ExcCmd() is what moves the effect on.
    EXPECT_EQ(effect->getScheduler(), script->getScheduler());
    EXPECT_EQ(node->getScheduler(), script->getScheduler());
    script->ExcCmd(kScriptFrame);
    EXPECT_EQ(effect->getState(), GameAnimeMWNode::Playing) << "stepped by the script's clock";
    EXPECT_EQ(rec.plays, 1);

    run("*SPKG_0002,param=fx,#");
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("fx"), nullptr);
    EXPECT_EQ(node->getParent(), nullptr) << "off the stage";
}

TEST_F(ScriptEffects, OnlyAKickOfAnEffectWrapperReachesItsTrigger) {
    run("*SPKG_0000,param=fx:effect/pkg.vfxb:0:0:0,#*SE_0000,param=7:5,#");
    std::string timer;
    // The sound command's node gets a name that starts with SE_0000, so it is searched for by
    // prefix. It serves as a registered node that is no effect wrapper.
    script->getResMng().forEachCOpeNodeIf([&](const std::string& name, COpeNodeIf*) {
        if (name.compare(0, 7, "SE_0000") == 0) timer = name;
    });
    ASSERT_FALSE(timer.empty());
    // The number behind KICK$ is cut toward zero (2.7 gives 2) and held at the int limits. Another
    // verb, no number, an unknown name or a node of another kind reaches no trigger. The lower
    // limit is written as a difference because 2147483648 does not fit an int.
    const struct { std::string params; std::vector<int> kicked; } cases[] = {
        {"fx:KICK$2.7", {2}},
        {"fx:KICK$1e30", {2147483647}},  // a downloaded number beyond int: held at its limits
        {"fx:KICK$-1e30", {-2147483647 - 1}},
        {"fx:PUSH$2", {}},
        {"fx:KICK", {}},
        {"fx", {}},
        {"none:KICK$1", {}},
        {timer + ":KICK$1", {}},  // a script node of another kind
    };
    for (const auto& c : cases) {
        rec.triggers.clear();
        run("*SPKG_0001,param=" + c.params + ",#");
        EXPECT_EQ(rec.triggers, c.kicked) << c.params;
    }
}

TEST_F(ScriptEffects, TheLowSpecOptionMakesTheEffectInLowMode) {
    for (int option : {0, 1}) {
        rec.lowSpec.clear();
        UserConfigInfo::shared()->setMirnWispLowMode(option);
        run("*SPKG_0000,param=fx" + std::to_string(option) + ":effect/pkg.vfxb:0:0:0,#");
        ASSERT_FALSE(rec.lowSpec.empty());
        EXPECT_EQ(rec.lowSpec.back(), option == 1);
    }
    UserConfigInfo::shared()->setMirnWispLowMode(0);
}

TEST_F(ScriptEffects, MasterEffectsPlayOnTheScriptsLayerAndTheirKeyClearsThem) {
    // The fields are key, effect id, x, y and order: k1 sits at (30, 40) with local order 405. The
    // effect is found in the cache under its key, not in the script's registry.
    run("*EFFECT_MSTID_00,param=k1:2001:30:40:5,#*EFFECT_MSTID_00,param=k2:2001:0:0:0,#");
    CacheData* entry = EffectCache::shared()->get("k1");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->getNode(), nullptr);
    GameAnimeMWNode* effect = entry->getNode();
    EXPECT_EQ(effect->getParent(), LayerManager::getInstance()->get(script->getLayerID(0)));
    EXPECT_EQ(effect->getLocalZOrder(), 405);
    EXPECT_EQ(Coord::CCStoUI(effect->getPosition()), engine::Vec2(30, 40));
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("k1"), nullptr) << "not registered";
    const size_t before = EffectCache::shared()->getCount();
    run("*EFFECT_MSTID_01,param=unused,#");
    EXPECT_EQ(EffectCache::shared()->getCount(), before);
    EXPECT_NE(EffectCache::shared()->get("k2"), nullptr);
    run("*EFFECT_MSTID_01,param=k1,#");
    EXPECT_EQ(EffectCache::shared()->get("k1"), nullptr);
    EXPECT_NE(EffectCache::shared()->get("k2"), nullptr);
}

TEST_F(ScriptEffects, AnEffectGroupTakesItsRectangleAndOrderFromTheCommand) {
    // The rectangle is x 10, y 20, 100 wide and 50 high. The group's effect sits at its right edge
    // and half its height: (10 + 100, 20 + 50 / 2) = (110, 45).
    run("*EFFECT_GP,param=5:10:20:100:50:3.9,#");
    ASSERT_EQ(SoundRequestList::shared()->getFrameQueue().size(), 1u);
    EXPECT_EQ(SoundRequestList::shared()->getFrameQueue()[0]->getSoundID(), 7);
    ASSERT_EQ(MWNodeManager::shared()->getCount(), 1u);
    GameAnimeMWNode* effect = MWNodeManager::shared()->getNode(0);
    EXPECT_EQ(effect->getParent(), LayerManager::getInstance()->get(script->getLayerID(0)));
    EXPECT_EQ(effect->getLocalZOrder(), 403) << "int(float(3.9)) placed by the order rule";
    EXPECT_EQ(Coord::CCStoUI(effect->getPosition()), engine::Vec2(110, 45));
}

TEST_F(ScriptEffects, AnEffectGroupDepthBeyondIntIsHeldAtItsLimit) {
    // Local order is 400 plus the depth, bounded to 200 and 600. 3e9 lies above the largest int,
    // so it has to be limited before the conversion, whose result would otherwise be undefined.
    const struct { const char* depth; int order; } cases[] = {{"1e30", 600}, {"-1e30", 200}, {"3e9", 600}};
    for (const auto& c : cases) {
        MWNodeManager::shared()->removeAll();
        run(std::string("*EFFECT_GP,param=5:10:20:100:50:") + c.depth + ",#");
        ASSERT_EQ(MWNodeManager::shared()->getCount(), 1u) << c.depth;
        EXPECT_EQ(MWNodeManager::shared()->getNode(0)->getLocalZOrder(), c.order) << c.depth;
    }
}

TEST_F(ScriptEffects, TheConnectingEffectShowsOnlyForOn) {
    const struct { const char* param; bool shown; } cases[] = {{"ON", true}, {"OFF", false}, {"on", false}};
    for (const auto& c : cases) {
        // Set to the opposite first, so a command that did nothing would fail the case.
        ConnectEffectManager::shared()->setVisible(!c.shown);
        run(std::string("*EFF_CONNECT,param=") + c.param + ",#");
        EXPECT_EQ(ConnectEffectManager::shared()->isVisible(), c.shown) << c.param;
    }
    ConnectEffectManager::shared()->setVisible(true);
}

TEST_F(ScriptEffects, BattleEffectSlotsEndAtOnceInAStory) {
    // The last command sets the flag checked below, which shows that both battle commands let the
    // script pass.
    run("*BTL_PLAY_EFFECT,#*BTL_CHANGE_BG_EFFECT,#*BGM_CONTINUE,#");
    EXPECT_TRUE(script->isBgmContinue());
    EXPECT_EQ(MWNodeManager::shared()->getCount(), 0u);
}

TEST_F(ScriptEffects, TheMediaAndEffectFixtureRunsToItsEndLeavingNothingPlaying) {
    // Movie time follows the script's clock, a reading of 1.5 becoming 1500, so the run does not
    // depend on real time.
    criMana_SetTimeSource([this] { return static_cast<int64_t>(script->getClock() * 1000.0); });
    script->makeCmdList(scripttest::fixture("script", "media_effects.txt"));
    // The bound of 2000 steps turns a script that hangs into a failure.
    int frame = 0;
    for (; frame < 2000 && !script->isEnd(); ++frame) script->ExcCmd(kScriptFrame);
    EXPECT_TRUE(script->isEnd()) << "stopped at " << script->getProgramCounter();
    EXPECT_FALSE(script->isMoviePlaying());
    EXPECT_EQ(script->getMovieCallback(), nullptr);
    EXPECT_EQ(EffectCache::shared()->get("k1"), nullptr);
    EXPECT_FALSE(ConnectEffectManager::shared()->isVisible());
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("fx"), nullptr);
    ConnectEffectManager::shared()->setVisible(true);
}

}  // namespace
