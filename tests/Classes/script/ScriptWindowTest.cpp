// Message rectangles and their windows, the registry's entries and helpers,
// the end of a script's objects, and the feed arrow on the script clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GameSwitches.h"
#include "GameWorld.h"
#include "ScriptFixtures.h"
#include "base/AutoreleasePool.h"
#include "core/ActionInterval.h"
#include "label/Label.h"
#include "lib/cri/FilePath.h"
#include "nodes/Sprite.h"
#include "player/UserFontSetting.h"
#include "player/UserTeamInfo.h"
#include "script/Script.h"
#include "script/ScriptWindows.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

// A window that reports a fixed text rectangle.
class FixedTextWindow : public CFukiDashiIf {
public:
    engine::Rect getTextRect() override { return engine::Rect(10, 10, 300, 100); }
};

// An interpreter on the numbered layers of a running screen.
template <class Base>
class OnLayers : public Base {
protected:
    // The layers are opened and put on the running scene before the interpreter is made, so that
    // its stage layer 46 is there when init names it. The members need this-> because Base is a
    // template parameter and its names are not looked up otherwise.
    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped()) return;
        if (!this->director()->getOpenGLView()) this->useView(640, 1136);
        tv2test::GameWorld::openLayers();
        scene = this->runScene();
        LayerManager::getInstance()->addToScene(scene);
        script.reset(new CScript());
        script->init(46, nullptr);
    }
    // The interpreter goes first, while the layers still exist, because its end takes its objects
    // off them. The drain then frees nodes that only the pool still holds, before the base fixture
    // closes down.
    void TearDown() override {
        if (!this->IsSkipped()) {
            script.reset();
            LayerManager::getInstance()->removeFromScene(scene);
            tv2test::GameWorld::closeLayers();
            engine::AutoreleasePool::getInstance()->clear();
        }
        Base::TearDown();
    }
    // Null when the numbered rectangle is not a CMesRect03. The registry holds the object and init
    // makes new ones, so a pointer taken before an init must not be used after it.
    CMesRect03* rect(int number) const {
        return dynamic_cast<CMesRect03*>(script->getResMng().getMesRect(number).get());
    }
    static engine::Node* layer(int id) { return LayerManager::getInstance()->get(id); }

    std::unique_ptr<CScript> script;
    engine::Scene* scene = nullptr;
};

using ScriptWindows = OnLayers<tv2test::GameTestFixture>;

// The same with the script archive bound and drawn through GL, so the
// script sheet and its arrow frame load.
class ScriptArrow : public OnLayers<tv2test::GameRenderTestFixture> {
protected:
    // This calls the render fixture directly and not OnLayers, because the archive has to be open
    // before the interpreter is made: the script sheet is loaded from it. The rest repeats the
    // steps of OnLayers::SetUp().
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(scripttest::openScriptArchive(world));
        tv2test::GameWorld::openLayers();
        scene = runScene();
        LayerManager::getInstance()->addToScene(scene);
        script.reset(new CScript());
        script->init(46, nullptr);
    }
    // Beyond the steps of OnLayers, the layout tables and the sprite frames are dropped, since
    // both are shared by the process and would reach the next test. The archive closes after the
    // drain.
    void TearDown() override {
        if (!IsSkipped()) {
            script.reset();
            LayerManager::getInstance()->removeFromScene(scene);
            tv2test::GameWorld::closeLayers();
            CLayoutMng::ClearLayout();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            engine::AutoreleasePool::getInstance()->clear();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
    }
    // The arrow made by the last init, on the stage layer so it updates.
    CUIFeedArrow2* arrow() {
        // init makes a new arrow that has no parent yet. The check adds it to the layer once and
        // lets later calls return it unchanged.
        CUIFeedArrow2* a = script->getFeedArrow();
        if (a && !a->getParent()) layer(46)->addChild(a);
        return a;
    }
    // The STOP command and the long minimum wait keep the script standing, so the frame serves
    // only to move the clock that drives the arrow.
    void run(float dt) {
        script->makeCmdList("*STOP,#");
        script->raiseMinWait(100.0f);
        script->ExcCmd(dt);
    }
    critest::CriWorld world;
};

// Two table rows make the layout: the first gives the kind, the second the form box, at 20&700
// with a size of 600&160. These numbers return in the sizes and positions expected below. The
// tables are local; the shared pointer keeps the layout after they are gone.
std::shared_ptr<CScrWindowLayout> windowLayout(const std::string& kind) {
    CLayoutMng tables;
    tables.AddInfo("SCRWIND_0000,w," + std::string("kind,") + kind + ",");
    tables.AddInfo("SCRWIND_0000,w,form,box,20&700,600&160,");
    return tables.GetLayoutCScrWindow("w");
}

}  // namespace

TEST_F(ScriptWindows, EveryInitGivesTenBalloonsWithAnEmptyWindowMovableByName) {
    CScriptResMng& reg = script->getResMng();
    ASSERT_EQ(reg.getMesRectCount(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        CMesRect03* r = rect(i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getCurrentName(), "fukiNull");
        EXPECT_EQ(r->getWindowCount(), 1u);
        CFukiDashiIf* window = r->current();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getContentSize(), engine::Size(0, 0));
        EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0, 1));
        auto* entry = dynamic_cast<COpeNode_WNode*>(reg.getCOpeNodeIf("win0" + std::to_string(i)));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getNode(COpeNodeIf::kNodeSprite), window) << "whatever kind is asked";
        EXPECT_EQ(entry->getNodeKind(), COpeNodeIf::kNodeScript);
        EXPECT_EQ(entry->getContentSize(), engine::Size(0, 0));
    }
    // The base entry holds no node. It answers with defaults, such as a size of 100 by 100 and a
    // file name of one blank, and refuses a node that is offered to it.
    COpeNodeIf bare;
    EXPECT_EQ(bare.getContentSize(), engine::Size(100, 100));
    EXPECT_EQ(bare.getNode(), nullptr);
    EXPECT_FALSE(bare.setNode(engine::Node::create(), 0));
    EXPECT_EQ(bare.getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(bare.getFileName(), " ");
    EXPECT_EQ(bare.getScaleX(), 1.0f);

    COpeNodeIf* win03 = reg.getCOpeNodeIf("win03");
    win03->setPosition(30, 40);
    EXPECT_EQ(rect(3)->current()->getPositionUI(), engine::Vec2(30, 40));
    EXPECT_EQ(win03->getPosition(), engine::Vec2(30, 40));
    // Holding the old rectangle keeps its memory in use, so the new one cannot get the same
    // address and the comparison after init stays meaningful.
    std::shared_ptr<CMesRectIF> before = reg.getMesRect(3);
    script->init(46, nullptr);
    EXPECT_NE(reg.getMesRect(3), before) << "made anew";
    EXPECT_EQ(reg.getCOpeNodeIf("win03")->getNode(), rect(3)->current());
}

TEST_F(ScriptWindows, AScriptNodeEntryHoldsOneScriptNode) {
    CScriptResMng& reg = script->getResMng();
    WNode* node = TAutoRelease<WNode, WNode>::create();
    node->setOffset(3, -4);
    // setWNode returns 1 for a new name and 0 for one that is taken, and the first node stays. The
    // 2 passed last is joined to the kind with OR, so the entry reports kKindPicture | 2.
    EXPECT_EQ(reg.setWNode("node", node, COpeNodeIf::kKindPicture, 2), 1);
    EXPECT_EQ(reg.setWNode("node", TAutoRelease<WNode, WNode>::create(), 0), 0);
    COpeNodeIf* entry = reg.getCOpeNodeIf("node");
    EXPECT_EQ(entry->getKind(), COpeNodeIf::kKindPicture | 2);
    EXPECT_EQ(entry->getOffset(), engine::Vec2(3, -4));
    EXPECT_FALSE(entry->setNode(TAutoRelease<WNode, WNode>::create(), 8)) << "the first node stays";
    EXPECT_EQ(entry->getNode(), node);
    engine::RefPtr<COpeNode_WNode> plain(TAutoRelease<COpeNode_WNode, COpeNodeIf>::create());
    EXPECT_FALSE(plain->setNode(engine::Node::create(), 8)) << "not a script node";
    EXPECT_EQ(plain->getNodeKind(), 0u);
}

TEST_F(ScriptWindows, AWindowIsMadeByTheLayoutsKindAndOnlyForANewName) {
    const struct {
        const char* kind;
        bool shown;
        engine::Size size;
    } cases[] = {
        // The image kinds size their frames by the form: no pieces here, so
        // the three-piece window is as wide as its missing middle image.
        {"NoTex", true, {600, 160}}, {"Tex9", false, {600, 160}}, {"TexV3", false, {0, 160}},
        {"Tex1", false, {0, 0}},     {"Other", false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::shared_ptr<CScrWindowLayout> layout = windowLayout(c.kind);
        CMesRect03 balloon;
        // The form is the same box for each kind. NoTex and Tex9 take its 600 by 160, TexV3 keeps
        // the height alone, and Tex1 and a kind of another name give a window of no size, which is
        // still entered under its name.
        balloon.create_window("a", layout.get(), layout->getForm("box"));
        ASSERT_EQ(balloon.getCurrentName(), "a");
        ASSERT_EQ(balloon.getWindowCount(), 1u);
        CFukiDashiIf* window = balloon.current();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getContentSize(), c.size);
        if (c.shown) {
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->getPositionUI(), engine::Vec2(20, 700));
            EXPECT_EQ(balloon.GetTextRect(), engine::Rect(0, 0, 600, 160));
        }
    }

    std::shared_ptr<CScrWindowLayout> noTex = windowLayout("NoTex"), tex9 = windowLayout("Tex9");
    CMesRect03 balloon;
    balloon.create_window("b", noTex.get(), noTex->getForm("box"));
    // The reference keeps the first window alive after the map lets go of it. Its address
    // therefore cannot be given to the window made last, and the comparisons by address hold.
    engine::RefPtr<CFukiDashiIf> b(balloon.current());
    balloon.create_window("b", tex9.get(), nullptr);
    EXPECT_EQ(balloon.current(), b.get()) << "the current name: nothing, whatever the layout";
    // A new name empties the map before its own window goes in. Coming back to b therefore builds
    // a window again, and the count stays at 1.
    balloon.create_window("a", noTex.get(), noTex->getForm("box"));
    EXPECT_EQ(balloon.getWindow("b"), nullptr) << "the map is emptied";
    balloon.create_window("b", noTex.get(), noTex->getForm("box"));
    EXPECT_NE(balloon.current(), b.get()) << "made anew";
    EXPECT_EQ(balloon.getWindowCount(), 1u);
}

TEST_F(ScriptWindows, TheBalloonsTextRectIsItsWindowsMovedInByTheInset) {
    CMesRect03 balloon;
    balloon.setWindow("w", TAutoRelease<FixedTextWindow, WNode>::create());
    balloon.setInset(engine::Size(20, 7));
    // The inset's 20 moves the left edge from 10 to 30 and takes 20 off the width, 300 to 280. Its
    // 7 does not show in the result: top and height stay 10 and 100.
    EXPECT_EQ(balloon.GetTextRect(), engine::Rect(30, 10, 280, 100));
    balloon.ChangeGRP("talk");
    EXPECT_EQ(balloon.getInset(), engine::Size(0, 0));
    EXPECT_EQ(balloon.GetTextRect(), engine::Rect(0, 0, 0, 0)) << "an empty balloon";
    engine::RefPtr<CFukiDashiIf> talk(balloon.current());
    balloon.ChangeGRP("talk");
    EXPECT_EQ(balloon.current(), talk.get()) << "the current name: nothing";
    CMesRectIF plain;
    EXPECT_EQ(plain.GetTextRect(), engine::Rect(0, 0, 640, 1000));
    EXPECT_FALSE(plain.setVisible(true));
    EXPECT_EQ(plain.GetBaseNode(), nullptr);
}

TEST_F(ScriptWindows, ShowingABalloonHidesItsOtherWindowsAndLayersMoveTheCurrentOne) {
    CMesRect03 balloon;
    CFukiDashiIf* other = TAutoRelease<CFukiDashiIf, WNode>::create();
    CFukiDashiIf* shown = TAutoRelease<CFukiDashiIf, WNode>::create();
    balloon.setWindow("other", other);
    balloon.setWindow("shown", shown);
    EXPECT_TRUE(balloon.setVisible(true));
    EXPECT_TRUE(balloon.isOpen());
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(shown->isVisible());
    shown->setPositionUI(15, 25);
    balloon.setLayer(46, 7);
    EXPECT_EQ(shown->getParent(), layer(46));
    EXPECT_EQ(shown->getLocalZOrder(), 7);
    EXPECT_EQ(shown->getPositionUI(), engine::Vec2(15, 25)) << "its position values stay";
    balloon.setPosition(50, 60);
    balloon.ReSize(90, 30);
    EXPECT_EQ(shown->getPositionUI(), engine::Vec2(50, 60));
    EXPECT_EQ(shown->getContentSize(), engine::Size(90, 30));
    // Both sizes are far outside the int range, so they are held at its ends. As a float,
    // 2147483647 rounds to 2147483648, which is the value really compared.
    balloon.ReSize(1.6e21f, -1.6e21f);
    EXPECT_EQ(shown->getContentSize().width, 2147483647.0f) << "a size past the int range is held at its limit";
    EXPECT_EQ(shown->getContentSize().height, -2147483648.0f);
    shown->addChild(engine::Node::create());
    engine::RefPtr<CFukiDashiIf> held(shown);
    balloon.clr();
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(held->getChildrenCount(), 0u);
    EXPECT_FALSE(balloon.isOpen());
    EXPECT_EQ(balloon.getWindowCount(), 0u);
    EXPECT_EQ(balloon.getCurrentName(), "shown") << "the name stays";
    EXPECT_FALSE(balloon.setVisible(true)) << "no window of the current name";
}

TEST_F(ScriptWindows, ABareRectangleGivesItsRectangleAndItsLayerForLetters) {
    CMesRect bare(0, 0, 10000, 10000, 9);
    EXPECT_EQ(bare.GetTextRect(), engine::Rect(0, 0, 10000, 10000));
    EXPECT_EQ(bare.GetTextNode(), layer(9));
    bare.setPosition(12, 34);
    bare.ReSize(200, 80);
    EXPECT_EQ(bare.GetTextRect(), engine::Rect(12, 34, 200, 80));
    // The node is held by layer 10 and the autorelease pool. This test runs no drain, so the
    // pointer stays valid after the second block below has taken the node off its layer.
    engine::Node* letters = engine::Node::create();
    layer(10)->addChild(letters);
    letters->addChild(engine::Node::create());
    {
        // The blocks are there for the destructors. A CMesRect leaves the node where it is; the
        // CMesRectIF in the second block takes it off its parent and empties it.
        CMesRect owned(0, 0, 1, 1, 9);
        owned.SetTextNode(letters);
        EXPECT_EQ(owned.GetTextNode(), letters);
    }
    EXPECT_EQ(letters->getParent(), layer(10)) << "a bare rectangle leaves its letters' parent be";
    {
        auto owner = std::make_unique<CMesRectIF>();
        owner->SetTextNode(letters);
    }
    EXPECT_EQ(letters->getParent(), nullptr);
    EXPECT_EQ(letters->getChildrenCount(), 0u);
}

TEST_F(ScriptWindows, TermTakesEveryScriptObjectOffTheStageAndEmptiesTheRegistry) {
    CScriptResMng& reg = script->getResMng();
    // These references keep the nodes alive after the registry and the layers let go of them, so
    // their parents can still be asked for at the end.
    engine::RefPtr<engine::Node> picture(engine::Node::create()), view(engine::Node::create());
    engine::RefPtr<WNode> node(TAutoRelease<WNode, WNode>::create());
    reg.setGSprite("picture", picture.get(), COpeNodeIf::kKindPicture);
    layer(46)->addChild(picture.get());
    reg.setWNode("node", node.get(), COpeNodeIf::kKindFade);
    layer(47)->addChild(node.get());
    engine::RefPtr<CFukiDashiIf> window(rect(3)->current());
    rect(3)->setLayer(46, 5);
    CFukiDashiIf* made = nullptr;
    {
        std::shared_ptr<CScrWindowLayout> noTex = windowLayout("NoTex");
        rect(4)->create_window("talk", noTex.get(), noTex->getForm("box"));
        made = rect(4)->current();
        rect(4)->setLayer(48, 0);
    }
    engine::RefPtr<CFukiDashiIf> madeHeld(made);
    engine::Node* shaken = engine::Node::create();
    layer(46)->addChild(shaken);
    // The base position is set before the shake begins, and the single update lets the shake run
    // for a moment. term() has to end it with the node back at (7, 9) and not where the shake had
    // moved it.
    shaken->setPosition(engine::Vec2(7, 9));
    ShakeRepeat* shake = ShakeRepeat::set(shaken, 5.0f, 0.5f, 0.0f, nullptr, nullptr, ShakeRepeat::COpt());
    shake->update(0.1f);
    reg.getShake().Set(shake);
    reg.getLogMsg().add("RAN", "hello", nullptr, "");
    reg.getLayoutMng().AddInfo("PRMTBL_0000,$OWN,1,");
    reg.addBgView(view.get());
    layer(45)->addChild(view.get());
    reg.setBgName("bg_town.png");

    script->term();
    EXPECT_EQ(reg.getCount(), 0u);
    EXPECT_EQ(reg.getMesRectCount(), 0u);
    EXPECT_EQ(reg.getShake().getCount(), 0u);
    EXPECT_EQ(shaken->getPosition(), engine::Vec2(7, 9)) << "the shake ended at its base";
    EXPECT_EQ(shake->getParent(), nullptr);
    EXPECT_TRUE(reg.getLogMsg().getEntries().empty());
    EXPECT_EQ(reg.getLayoutMng().getParam("$OWN"), "");
    EXPECT_EQ(reg.getBgViewCount(), 0u);
    EXPECT_EQ(reg.getBgName(), "");
    for (engine::Node* n : {picture.get(), static_cast<engine::Node*>(node.get()), static_cast<engine::Node*>(window.get()),
                            static_cast<engine::Node*>(madeHeld.get()), view.get()})
        EXPECT_EQ(n->getParent(), nullptr);
}

TEST_F(ScriptWindows, DestroyingTheInterpreterTakesItsObjectsOffTheStage) {
    engine::RefPtr<engine::Node> picture(engine::Node::create());
    script->getResMng().setGSprite("picture", picture.get(), COpeNodeIf::kKindPicture);
    layer(46)->addChild(picture.get());
    engine::RefPtr<CFukiDashiIf> window(rect(0)->current());
    rect(0)->setLayer(47, 0);
    engine::RefPtr<CUIFeedArrow2> arrow(script->getFeedArrow());
    layer(47)->addChild(arrow.get());
    // Nothing calls term() here: deleting the interpreter has to clear the stage by itself. The
    // feed arrow, which the test above does not follow, has to leave its layer as well.
    script.reset();
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(arrow->getParent(), nullptr);
}

TEST_F(ScriptWindows, ThrowawayNamesCountOnAcrossTheProcess) {
    const std::string first = CScriptResMng::makeThrowawayName("BGM_0000");
    ASSERT_EQ(first.compare(0, 8, "BGM_0000"), 0);
    // The counter runs through the whole process, so its start is read from the first name and not
    // assumed. If that name is BGM_00005, n is 5 and the next are SE_00006 and BGM_00007: both
    // prefixes share one counter.
    const int n = std::stoi(first.substr(8));
    EXPECT_EQ(CScriptResMng::makeThrowawayName("SE_0000"), "SE_0000" + std::to_string(n + 1));
    EXPECT_EQ(CScriptResMng::makeThrowawayName("BGM_0000"), "BGM_0000" + std::to_string(n + 2));
}

TEST_F(ScriptWindows, HelpersForCodeOutsideTheScripts) {
    EXPECT_EQ(Extern_CScript::GetLF(), "\n");
    const struct {
        int sex;
        bool hero;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        UserTeamInfo::shared()->setSummonerSex(c.sex);
        EXPECT_EQ(Extern_CScript::isPlayerHero(), c.hero) << c.sex;
    }
    tv2test::openSwitch("SWITCH_ID_SCRIPT_ON", 77);
    tv2test::openSwitch("SWITCH_ID_SCRIPT_OFF", 78);
    UserSwitchInfoList::shared()->getObject(78)->setValue("0");
    EXPECT_TRUE(CScriptResMng::GetSwitchStatus(77));
    EXPECT_FALSE(CScriptResMng::GetSwitchStatus(78));

    // The font is chosen before the label is made, because GetLabel() takes the font name from the
    // user's setting.
    UserFontSetting::shared()->setFontName("HiraKakuProN-W6");
    engine::Label* label = Extern_CScript::GetLabel(24);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getSystemFontName(), "HiraKakuProN-W6");
    EXPECT_EQ(label->getSystemFontSize(), 24);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(CScriptResMng::MakeGameSpriteFromCache("none.png"), nullptr);
    EXPECT_EQ(Extern_CScript::MakeSpriteFromCache("none.png"), nullptr);
}

TEST_F(ScriptArrow, TheArrowBobsOnTheScriptClockAndSpritesComeFromTheCaches) {
    if (IsSkipped()) return;
    const struct {
        float speed;
        float dt;  // one frame of 0.375 s of script time
    } cases[] = {{1.0f, 0.375f}, {2.0f, 0.1875f}};
    // Both cases cover 0.375 s of script time, 1 times 0.375 and 2 times 0.1875, so the same
    // checks hold for both. The init gives each case a new arrow whose phase starts at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        script->init(46, nullptr);
        script->setSpeed(c.speed);
        CUIFeedArrow2* a = arrow();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->getSprite(), nullptr) << "the script sheet was not loaded";
        EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(a->getOpacity(), 0);
        EXPECT_EQ(a->getScheduler(), script->getScheduler());
        EXPECT_EQ(a->getPeriod(), 0.75f);
        EXPECT_EQ(a->getAmplitude(), 8.0f);
        run(c.dt);
        // 0.375 is half of the 0.75 period, and there the arrow stands at its full amplitude of 8.
        EXPECT_NEAR(a->getPhase(), 0.375f, 1e-5);
        EXPECT_NEAR(a->getSprite()->getPosition().y, 8.0f, 1e-4) << "its highest point";
        EXPECT_EQ(a->getSprite()->getPosition().x, 0.0f);
        // This adds 0.5 s of script time at either speed: 0.375 + 0.5 = 0.875, and less one period
        // of 0.75 that leaves 0.125. The height of 4 expected there fits half a sine wave per
        // period: 0.125 / 0.75 is a sixth, and 8 times the sine of 30 degrees is 4.
        run(c.dt / 0.375f * 0.5f);  // past the period: it comes round again
        EXPECT_NEAR(a->getPhase(), 0.125f, 1e-5);
        EXPECT_NEAR(a->getSprite()->getPosition().y, 4.0f, 1e-4);
    }
    script->setSpeed(1.0f);

    ASSERT_NE(GetTexture2D(FilePath("edge/box.png", FilePath::ArchiveCpk)), nullptr);
    const struct {
        const char* name;
        engine::Size size;
    } sprites[] = {{"edge/box.png", {16, 8}}, {"menu_icon.png", {8, 8}}};
    for (const auto& s : sprites) {
        GameSprite* game = CScriptResMng::MakeGameSpriteFromCache(s.name);
        ASSERT_NE(game, nullptr) << s.name;
        EXPECT_EQ(game->getContentSize(), s.size) << s.name;
        engine::Sprite* plain = Extern_CScript::MakeSpriteFromCache(s.name);
        ASSERT_NE(plain, nullptr) << s.name;
        EXPECT_EQ(plain->getContentSize(), s.size) << s.name;
    }
}

TEST_F(ScriptWindows, WithoutTheScriptSheetTheArrowHasNothingToMove) {
    CUIFeedArrow2* a = script->getFeedArrow();
    ASSERT_NE(a, nullptr);
    layer(46)->addChild(a);
    EXPECT_EQ(a->getSprite(), nullptr);
    script->makeCmdList("*STOP,#");
    script->raiseMinWait(100.0f);
    // This fixture binds no script archive, so the arrow has no sprite. It is on a layer and the
    // clock runs for 0.3 s, yet its phase has to stay at 0.
    script->ExcCmd(0.3f);
    EXPECT_EQ(a->getPhase(), 0.0f);
}

namespace {

// A window freed by a drain takes its parts with it in that drain: a run
// that ends after it gets no later drain to free them.
TEST_F(ScriptWindows, AWindowFreedByADrainLeavesNothingForTheNext) {
    const std::shared_ptr<CScrWindowLayout> tex9 = windowLayout("Tex9"), texV3 = windowLayout("TexV3");
    const struct {
        const char* kind;
        std::function<engine::Node*()> make;
    } cases[] = {
        {"message frame", [] { return createMessWindow(engine::Size(300, 80), true); }},
        {"nine pieces", [&] { return createCTex9Window2(tex9.get(), tex9->getForm("box")); }},
        {"three pieces", [&] { return createCTexV3Window(texV3.get(), texV3->getForm("box")); }},
        {"double", [] {
             return createCFukiDashiDouble("none.png", "", engine::Vec2(0, 0), engine::Size(300, 80), 4);
         }},
    };
    engine::AutoreleasePool* pool = engine::AutoreleasePool::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        pool->clear();
        // The count is taken on an empty pool. make() returns a window that the test does not
        // hold, so the next drain has to free it; parts put into the pool only during that drain
        // would leave it filled or raise the count.
        const long before = engine::Ref::liveObjectCount();
        ASSERT_TRUE(c.make());
        pool->clear();
        EXPECT_EQ(pool->size(), 0u);
        EXPECT_EQ(engine::Ref::liveObjectCount(), before);
    }
}

}  // namespace
