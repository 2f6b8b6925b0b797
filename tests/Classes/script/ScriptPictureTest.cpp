// The picture, mask, screen-fade, sepia, shake and zoom commands on a
// running screen's stage layer, with a packed archive of pictures; the two
// picture shaders drawn through GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "../lib/cri/CriWorld.h"
#include "ScriptFixtures.h"
#include "ScriptStageFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "core/Node.h"
#include "gl/GLProgramState.h"
#include "lib/cri/FileManager.h"
#include "nodes/ClippingNode.h"
#include "nodes/Sprite.h"
#include "script/BgViewPos.h"
#include "script/GmNodes.h"
#include "script/Script.h"
#include "script/ScriptActions.h"
#include "script/ScriptShaders.h"
#include "script/ShakeRepeat.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

// Time for one step of the script. The waits below convert with it: 0.5 s are 30 frames.
constexpr float kScriptFrame = 1.0f / 60.0f;
// The layer number passed to init(); a background view reports the same number back.
constexpr int kStage = 46;

// An interpreter on the stage layer of a running screen, with pictures
// 200 x 100 ("wide") and 640 x 1136 ("full") in a bound archive.
// Drawn through GL, since the pictures are textures.
class ScriptPictures : public scripttest::ScriptStageFixture {
protected:
    const char* archiveName() const override { return "pictures"; }
    // The 200 x 100 size of "wide" is used by the tests: it gives the centred x of 220.
    std::vector<critest::Entry> archive() override {
        return {{"image/pic/wide.png", tv2test::solidPNG(200, 100, engine::Color4B(255, 255, 255, 255)), "", ""},
                {"image/pic/full.png", tv2test::solidPNG(64, 64, engine::Color4B(0, 0, 255, 255)), "", ""}};
    }
    // Fades, moves and shakes started by commands go forward through ExcCmd(), so time passes for
    // them only in this call.
    void frames(int n) {
        for (int i = 0; i < n; ++i) script->ExcCmd(kScriptFrame);
    }
    // Goes through the script's own register, so null means that no object has this name; a node
    // on the stage that was not registered is not found either.
    engine::Node* node(const std::string& name) const {
        COpeNodeIf* entry = script->getResMng().getCOpeNodeIf(name);
        return entry ? entry->getNode() : nullptr;
    }
    // Turns a node's position, counted up from the bottom, into script coordinates counted down
    // from the top left.
    static engine::Vec2 ui(engine::Node* n) { return Coord::CCStoUI(n->getPosition()); }
    // Null both for an unknown name and for an object of another kind.
    CGmFocusMask* mask(const std::string& name) const { return dynamic_cast<CGmFocusMask*>(node(name)); }
};

}  // namespace

// ---------------------------------------------------------------- pictures

TEST_F(ScriptPictures, ABackgroundPictureShowsCentredAtOnceOthersWaitForTheirFadeIn) {
    run("*PICT_0000,param=back:image/pic/wide.png:0:bg,#*PICT_0000,param=face:image/pic/wide.png:10:ev,#");
    engine::Node* back = node("back");
    engine::Node* face = node("face");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->getOpacity(), 255);
    EXPECT_EQ(ui(back), engine::Vec2(220, 0)) << "int((640 - 200) * 0.5)";
    // The background differs by the lowest bit added to the picture kind.
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("back")->getKind(), COpeNodeIf::kKindPicture | 1u);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("face")->getKind(), COpeNodeIf::kKindPicture);
    EXPECT_EQ(back->getParent(), stage());
    // The stage order is 400 plus the given z, so 0 gives 400 and 10 gives 410.
    EXPECT_EQ(back->getLocalZOrder(), 400);
    EXPECT_EQ(face->getLocalZOrder(), 410);
    EXPECT_FALSE(face->isVisible());

    // The last value is the fade time. It also becomes the script's minimum wait, so the script
    // holds for as long as the fade lasts; 40 frames are 0.67 s and go past its 0.5 s.
    run("*PICT_0001,param=face:30:40:0.5,#");
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(ui(face), engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.5f);
    EXPECT_LT(face->getOpacity(), 255);
    frames(40);
    EXPECT_EQ(face->getOpacity(), 255) << "faded in on the script clock";
}

TEST_F(ScriptPictures, AMoveCountsItsYUpFromTheWindowsBottomAndAFadeOutKeepsTheEntry) {
    run("*PICT_0000,param=face:image/pic/wide.png:0:ev,#*PICT_0002,param=face:50:136:0.2,#");
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.2f);
    frames(20);
    // 1136 - 136 = 1000 from the top, while PICT_0001 takes its y from the top directly.
    EXPECT_EQ(ui(node("face")), engine::Vec2(50, 1000));
    // Shown with a fade of 0 s first, so the fade-out starts from a visible picture.
    run("*PICT_0001,param=face:0:0:0,#*PICT_0003,param=face:0.3,#");
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.3f);
    frames(30);
    EXPECT_EQ(node("face")->getOpacity(), 0);
    EXPECT_NE(node("face"), nullptr) << "still registered";
    // Deleting is a separate command; until then the name stays taken although the picture has
    // faded away.
    run("*PICT_0004,param=face,#");
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("face"), nullptr);
}

TEST_F(ScriptPictures, AMissingPictureMakesNothingAndAContainerHoldsItsPictures) {
    frames(1);  // the stage's control node goes on first
    const size_t before = stage()->getChildrenCount();
    // The first picture is not in the archive and leaves nothing behind. The second names a
    // container, which is made on the way: 5 becomes the container's order, 405, and the 7 after
    // "$" the picture's order inside it.
    run("*PICT_0000,param=none:image/pic/missing.png:0:bg,#*PICT_0000,param=boxed:image/pic/wide.png:5:ev:0:0:box$7,#");
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("none"), nullptr);
    engine::Node* box = script->getContainer("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), stage());
    EXPECT_EQ(box->getLocalZOrder(), 405);
    EXPECT_EQ(box->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(node("boxed")->getParent(), box);
    EXPECT_EQ(node("boxed")->getLocalZOrder(), 7) << "a raw drawing order inside the container";
    // One more child in all: the container. Its picture hangs below it and not on the stage.
    EXPECT_EQ(stage()->getChildrenCount(), before + 1);
}

TEST_F(ScriptPictures, ABackgroundViewTakesItsOrdersAndReplacesTheLastView) {
    // An order of 0 gives the built-in pair 450 and 500. Another value is used for both places as
    // 400 plus itself, so 20 gives 420.
    const struct { const char* order; int first, second; } cases[] = {{"0", 450, 500}, {"20", 420, 420}};
    // Holds the last view so that its parent can still be read after the register has let it go.
    // In the first round it is null and the check is skipped.
    engine::RefPtr<engine::Node> previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // The number after "$" becomes the view's background id, here 3.
        run(std::string("*PICT_0000,param=view:image/pic/wide.png:0:x$3:0:0:0:") + c.order + ",#");
        auto* view = dynamic_cast<BgViewPos*>(script->getResMng().getBgView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getBgId(), 3);
        EXPECT_EQ(view->getLayer(), kStage);
        EXPECT_TRUE(view->isUseCustomEffectLayers());
        EXPECT_EQ(view->getBgEffectOffTimer(), -1);
        EXPECT_EQ(view->getPlacement(0).z, 0);
        EXPECT_EQ(view->getPlacement(1).z, 0);
        EXPECT_EQ(view->getPlacement(2).z, c.first);
        EXPECT_EQ(view->getPlacement(3).z, c.second);
        EXPECT_EQ(view->getPlacement(3).layer, kStage);
        EXPECT_EQ(view->getParent(), stage());
        EXPECT_EQ(script->getResMng().getBgName(), "view");
        // The second round uses the same name, and the count stays at one because the new view
        // takes the place of the old.
        EXPECT_EQ(script->getResMng().getBgViewCount(), 1u);
        if (previous) EXPECT_EQ(previous->getParent(), nullptr) << "the last view left the stage";
        previous = view;
    }
    run("*PICT_0004,param=view,#");
    EXPECT_EQ(previous->getParent(), nullptr);
    EXPECT_EQ(script->getResMng().getBgName(), "");
}

TEST_F(ScriptPictures, ABackgroundViewTakesItsListedNodesOffTheStageWhenItGoes) {
    engine::RefPtr<engine::Node> picture(engine::Node::create());
    stage()->addChild(picture.get());
    {
        // create() hands the view to the pool as well. Clearing the pool leaves this pointer as
        // the only owner, so the end of the block destroys the view, and that is what takes the
        // picture off.
        engine::RefPtr<BgViewPos> view(BgViewPos::create());
        view->addExtraNode(picture.get());
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(picture->getParent(), stage());
    }
    EXPECT_EQ(picture->getParent(), nullptr);
}

// A second object under a taken name once stayed on the stage, unregistered
// and out of reach of every delete.
TEST_F(ScriptPictures, AnObjectUnderATakenNameIsNotPutOnTheStage) {
    const char* commands[] = {
        "*PICT_0000,param=taken:image/pic/wide.png:0:bg,#",
        "*MSKS_0000,param=taken,#",
        "*MSFO_0000,param=taken:10:10:100:50,#",
        "*MSFM_0000,param=taken:10:10:100:50,#",
    };
    // Tries every pair in both orders, each command with itself too. MSKS_0001 is not in the list
    // because it replaces a mask of its own name instead of giving way.
    for (const char* first : commands) {
        for (const char* second : commands) {
            SCOPED_TRACE(std::string(first) + " then " + second);
            // Starts the interpreter afresh, so "taken" is free again for each pair.
            script->init(kStage, nullptr);
            run(first);
            engine::Node* kept = node("taken");
            ASSERT_NE(kept, nullptr);
            const size_t children = stage()->getChildrenCount();
            run(second);
            EXPECT_EQ(node("taken"), kept);
            EXPECT_EQ(stage()->getChildrenCount(), children);
            run("*PICT_0004,param=taken,#");
            // If the second object had stayed on the stage, deleting by name would have left the
            // count one too high.
            EXPECT_EQ(stage()->getChildrenCount(), children - 1) << "the one object is deleted";
        }
    }
}

TEST_F(ScriptPictures, FixGoesOnTheSecondExtraLayerOnlyWithTheExtraLayerFlag) {
    const char* commands = "*PICT_0000,param=pic:image/pic/wide.png:0:ev:0:0:FIX$20,#*MSKS_0000,param=m:0:0:Z$10:0:FIX,#";
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        script->init(kStage, nullptr);
        // The environment command has to come before the pictures in the text, as they look at the
        // flag when they are made.
        run(std::string(flag ? "*SETENV_0000,param=SET$EXLAYER,#" : "") + commands);
        engine::Node* fixed = script->getStage().getExLayers().get(1);
        EXPECT_EQ(node("pic")->getParent(), flag ? fixed : stage());
        // The 20 after "FIX$" counts only on the extra layer. Without the flag the picture keeps
        // its own z of 0 and goes to 400, while the mask takes 410 from its "Z$10" in both cases.
        EXPECT_EQ(node("pic")->getLocalZOrder(), flag ? 420 : 400);
        EXPECT_EQ(node("m")->getParent(), flag ? fixed : stage());
        EXPECT_EQ(node("m")->getLocalZOrder(), 410);
    }
}

// ---------------------------------------------------------------- masks

TEST_F(ScriptPictures, StageAndRectangleMasksTakeTheirAlphaOrderAndPlace) {
    // Stage masks reach past the 640 x 1136 window by 250 at each side and 100 at top and bottom,
    // which gives 1140 x 1336. Without an order of its own a mask goes to 599; with one it is 400
    // plus the number, held within 200 and 600, so 300 gives 600 and -250 gives 200. An alpha of 0
    // is read as "not given": 255 for a stage mask and 140 for a rectangle, while 77 and 90 are
    // taken as written.
    const struct { const char* text; const char* name; int alpha, order; engine::Vec2 corner; engine::Size size; } cases[] = {
        {"*MSKS_0000,param=0:0:0.5,#", "screen_mask", 255, 599, {-250, -100}, {1140, 1336}},
        {"*MSKS_0000,param=m:10&20&30:77:Z,#", "m", 77, 599, {-250, -100}, {1140, 1336}},
        {"*MSKS_0000,param=m:0:0:Z$300,#", "m", 255, 600, {-250, -100}, {1140, 1336}},
        {"*MSKS_0000,param=m:0:0:z$-250,#", "m", 255, 200, {-250, -100}, {1140, 1336}},
        {"*MSKS_0001,param=r:10:20:300:200:0:0,#", "r", 140, 599, {10, 20}, {300, 200}},
        {"*MSKS_0001,param=r:10:20:300:200:0:0.4:Z$0,#", "r", 255, 400, {10, 20}, {300, 200}},
        {"*MSKS_0001,param=r:10:20:300:200:0:90,#", "r", 90, 599, {10, 20}, {300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the masks of the last case, since several cases use the same name.
        script->init(kStage, nullptr);
        run(c.text);
        CGmFocusMask* m = mask(c.name);
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->getRect(), nullptr);
        EXPECT_EQ(m->getRect()->getOpacity(), c.alpha);
        EXPECT_EQ(m->getLocalZOrder(), c.order);
        EXPECT_EQ(m->getParent(), stage());
        EXPECT_EQ(ui(m), c.corner);
        EXPECT_EQ(m->getMaskSize(), c.size);
        EXPECT_EQ(script->getResMng().getCOpeNodeIf(c.name)->getKind(), COpeNodeIf::kKindMask);
    }
    // A rectangle mask under its own name replaces the last one.
    run("*MSKS_0001,param=r:0:0:10:10:0:0,#");
    EXPECT_EQ(mask("r")->getMaskSize(), engine::Size(10, 10));
}

TEST_F(ScriptPictures, ATimedMaskFadesInAndOutAndIsThenDeleted) {
    run("*MSKS_0000,param=0:0:200:0:T$0.5,#");
    // Borrowed from the mask, so it must not be read after the fade-out has deleted the mask; the
    // last check asks the register instead.
    GameSprite* fill = mask("screen_mask")->getRect();
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.5f);
    // Directly after the command the fade has hardly begun; 200 is the value it ends on, not 255.
    EXPECT_LT(fill->getOpacity(), 20);
    frames(40);
    EXPECT_EQ(fill->getOpacity(), 200);
    // A name of 0 means the default one, "screen_mask", as it did when the mask was made.
    run("*MSKS_0002,param=0:T$0.25,#");
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.25f);
    frames(5);
    EXPECT_LT(fill->getOpacity(), 200);
    // Five frames are 0.08 s of the 0.25 s, so the mask is still registered. It is deleted only
    // after the fade has run out, which the next 20 frames cover.
    EXPECT_NE(mask("screen_mask"), nullptr);
    frames(20);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("screen_mask"), nullptr);
}

TEST_F(ScriptPictures, RemovingAllMasksTakesTheOutlinesTooButNoPicture) {
    run("*MSKS_0000,param=a,#*MSKS_0001,param=b:0:0:10:10:0:0,#*MSFM_0000,param=c:10:10:50:50,#"
        "*MSFO_0000,param=d:10:20:100:50,#*PICT_0000,param=e:image/pic/wide.png:0:bg,#");
    auto* outline = dynamic_cast<CGmDrawRect*>(node("d"));
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(outline->getChildrenCount(), 4u);
    EXPECT_EQ(outline->getLocalZOrder(), 600);
    EXPECT_EQ(ui(outline), engine::Vec2(10, 20));
    ASSERT_NE(mask("c"), nullptr);
    ASSERT_NE(mask("c")->getClipper(), nullptr);
    // Inverted clipping draws outside the stencil, and that leaves the hole in the mask.
    EXPECT_TRUE(mask("c")->getClipper()->isInverted());
    EXPECT_EQ(mask("c")->getRect()->getOpacity(), 128);
    // Keeps the outline alive past its removal, so that its parent can be checked after the
    // register has dropped it.
    engine::RefPtr<engine::Node> held(outline);
    run("*MSKS_0002,param=ALL,#");
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(script->getResMng().getCOpeNodeIf(name), nullptr) << name;
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_NE(node("e"), nullptr);
    // Clears what is left, the picture included.
    run("*CLSCR_0000,#");
    EXPECT_EQ(script->getResMng().getCount(), 0u);
}

// ---------------------------------------------------------------- screen fades and sepia

TEST_F(ScriptPictures, ASecondScreenFadeReplacesTheFirstAndTheScriptWaitsForItAlone) {
    // Both fades start in the same step under the one name "fade", so the second has to take out
    // the first and its share of the wait.
    run("*FADEIN_000,param=0.5:255&0&0,#*FADEOUT_000,param=0.2:0&0&255,#*STOP,#");
    engine::Node* fade = node("fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(fade->getParent(), script->getStage().getExLayers().get(3));
    EXPECT_EQ(fade->getLocalZOrder(), 600);
    EXPECT_EQ(ui(fade), engine::Vec2(320, 568));
    size_t fades = 0;
    // Adds one for each child at the fade order; a leftover first mask would make it two.
    for (engine::Node* child : script->getStage().getExLayers().get(3)->getChildren()) fades += child->getLocalZOrder() == 600;
    EXPECT_EQ(fades, 1u) << "the first mask left";
    EXPECT_TRUE(script->getWaitBits() & CScript::kWaitFade);
    // 15 frames are 0.25 s: past the 0.2 s of the second fade but short of the 0.5 s of the first.
    // The wait can be over here only if the first no longer counts.
    frames(15);
    EXPECT_FALSE(script->getWaitBits() & CScript::kWaitFade) << "the 0.2 s fade ended the wait";
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("fade"), nullptr);
}

TEST_F(ScriptPictures, AScreenMaskFadesInOrOutFromTheWindowsMiddle) {
    engine::Node* parent = stage();
    GameSprite* in = script->makeMaskIn(parent, 9, engine::Color3B(1, 2, 3), 0.1f, nullptr);
    bool ended = false;
    GameSprite* out = script->makeMaskOut(parent, 9, engine::Color3B(1, 2, 3), 0.1f, [&] { ended = true; });
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in->getOpacity(), 0);
    EXPECT_EQ(out->getOpacity(), 255);
    EXPECT_EQ(in->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Content size times scale is the size on screen, so the check holds however large the
    // sprite's own texture is.
    EXPECT_FLOAT_EQ(in->getContentSize().width * in->getScaleX(), 960.0f);
    EXPECT_FLOAT_EQ(in->getContentSize().height * in->getScaleY(), 1420.0f);
    // A script that reaches its end clears its objects. The stop and the long wait keep it running
    // while the fades of 0.1 s, six frames, play out.
    script->makeCmdList("*STOP,#");
    script->raiseMinWait(10.0f);
    frames(10);
    EXPECT_EQ(in->getOpacity(), 255);
    EXPECT_EQ(out->getOpacity(), 0);
    EXPECT_TRUE(ended);
}

TEST_F(ScriptPictures, SepiaTakesItsColourOverTwoHundredFiftySix) {
    run("*SEPIA_0000,param=start:255&255&255,#");
    EXPECT_TRUE(script->isSepia());
    // 255 / 256, which a float holds exactly, so a plain comparison works. The default tone that
    // follows is 207, 144 and 83 over 256.
    EXPECT_EQ(script->getSepiaColor().x, 0.99609375f);
    EXPECT_EQ(script->getSepiaColor().y, 0.99609375f);
    EXPECT_EQ(script->getSepiaColor().z, 0.99609375f);
    run("*SEPIA_0000,param=start,#");
    EXPECT_EQ(script->getSepiaColor().x, 0.80859375f);
    EXPECT_EQ(script->getSepiaColor().y, 0.5625f);
    EXPECT_EQ(script->getSepiaColor().z, 0.32421875f);
    // A word other than "end" does not switch sepia off.
    run("*SEPIA_0000,param=other,#");
    EXPECT_TRUE(script->isSepia());
    run("*SEPIA_0000,param=end,#");
    EXPECT_FALSE(script->isSepia());
}

TEST_F(ScriptPictures, PicturesUnderSepiaDrawThroughTheSepiaShader) {
    // One picture is registered before sepia starts and one is made while it is on; the two get
    // the shader in different ways.
    run("*PICT_0000,param=before:image/pic/wide.png:0:bg,#*SEPIA_0000,param=start:255&255&255,#"
        "*PICT_0000,param=after:image/pic/wide.png:0:ev,#");
    // Gives null for an unknown name, for a node that is no sprite and for a sprite without a
    // program state. The sepia program is therefore checked against null first, or two nulls would
    // compare as equal.
    auto program = [&](const char* name) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node(name));
        return sprite && sprite->getGLProgramState() ? sprite->getGLProgramState()->getGLProgram() : nullptr;
    };
    ASSERT_NE(CSepiaShader::getProgram(), nullptr);
    EXPECT_EQ(program("after"), CSepiaShader::getProgram());
    EXPECT_EQ(program("before"), CSepiaShader::getProgram()) << "registered pictures take it at the start";
    EXPECT_EQ(CSepiaShader::getProgram(), CSepiaShader::getProgram()) << "compiled once";
    run("*SEPIA_0000,param=end,#");
    EXPECT_EQ(program("after"), CBaseShader::getProgram());
    EXPECT_EQ(program("before"), CBaseShader::getProgram());
}

// ---------------------------------------------------------------- shakes

TEST_F(ScriptPictures, AQuakeShakesTheStageForItsSwingsAndEndsAtItsBase) {
    run("*QUAK_0000,param=0.05:10:3:4,#");
    ShakeRepeat* shake = script->getResMng().getShake().getRunning();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->getTarget(), script->getStage().getControl());
    EXPECT_FLOAT_EQ(shake->getAmplitude(), 10.0f);
    // The first parameter, 0.05, is half a swing, so a full cycle is 0.1 s.
    EXPECT_FLOAT_EQ(shake->getCycle(), 0.1f);
    EXPECT_FLOAT_EQ(shake->getTimeLimit(), 0.5f);
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.05f);
    // The shake leaves its parent when its time is up; this reference keeps it readable
    // afterwards.
    engine::RefPtr<ShakeRepeat> held(shake);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        // Collected over many frames because a swinging stage passes through its base, and a
        // single look could find it there. The 20 frames stay within the 0.5 s limit, and 15 more
        // go past it.
        moved = moved || script->getStage().getControl()->getPosition() != engine::Vec2(0, 0);
    }
    EXPECT_TRUE(moved);
    frames(15);
    EXPECT_EQ(held->getParent(), nullptr) << "the limit of 0.5 s ran out";
    EXPECT_EQ(script->getStage().getControl()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ScriptPictures, TheSwingPatternsPushOutAndBackOnceOrSwingAFullSine) {
    // The patterns differ in length as well: a single push takes one half-cycle of 0.05 s, a full
    // sine takes two, 0.1 s.
    const struct { int pattern; float pushAtHalf; } cases[] = {
        {ShakeRepeat::kRandomDirection, 10.0f},  // a single push: farthest at the half
        {ShakeRepeat::kFixed, 0.0f},             // a full sine: back through the base at the half
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        engine::RefPtr<engine::Node> target(engine::Node::create());
        ShakeRepeat::COpt options;
        options.pattern = c.pattern;
        ShakeRepeat* shake = ShakeRepeat::set(target.get(), 5.0f, 0.05f, 0.0f, nullptr, nullptr, options);
        ASSERT_NE(shake, nullptr);
        const float cycle = shake->getCycle();
        EXPECT_FLOAT_EQ(cycle, c.pattern == ShakeRepeat::kRandomDirection ? 0.05f : 0.1f);
        shake->update(cycle / 2);
        const engine::Vec2 at = target->getPosition();
        // The direction of a random push is not known, so its distance from the base is measured:
        // the 5 passed to set() gives a push of 10 at the farthest point.
        EXPECT_NEAR(std::sqrt(at.x * at.x + at.y * at.y), c.pattern == ShakeRepeat::kFixed ? 0.0f : c.pushAtHalf, 1e-3f);
        shake->update(cycle / 2);
        EXPECT_NEAR(target->getPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(target->getPosition().y, 0.0f, 1e-3f);
        EXPECT_EQ(shake->getParent(), target.get()) << "no limit: it goes on";
        // Ends the shake at once and takes it off its target, which a shake with a limit of 0 does
        // not do by itself.
        shake->setEnd(true);
        EXPECT_EQ(shake->getParent(), nullptr);
    }
    // With both directions switched off the shake runs, but its target stays at the base.
    ShakeRepeat::COpt still;
    still.moveX = still.moveY = false;
    engine::RefPtr<engine::Node> target(engine::Node::create());
    ShakeRepeat* shake = ShakeRepeat::set(target.get(), 5.0f, 0.05f, 0.0f, nullptr, nullptr, still);
    shake->update(0.025f);
    EXPECT_EQ(target->getPosition(), engine::Vec2(0, 0));
    shake->setEnd(true);
}

TEST_F(ScriptPictures, ASecondQuakeGlidesTheFirstHomeOverOneCycle) {
    run("*QUAK_0000,param=0.05:100:3:4,#");
    // Held here because the second command takes its place as the running shake, and the first
    // then removes itself after its glide.
    engine::RefPtr<ShakeRepeat> first(script->getResMng().getShake().getRunning());
    frames(2);
    run("*QUAK_0001,param=2:0.1:0,#");
    ShakeRepeat* second = script->getResMng().getShake().getRunning();
    EXPECT_NE(second, first.get());
    EXPECT_FALSE(first->isActive());
    EXPECT_NE(first->getParent(), nullptr) << "still gliding";
    EXPECT_FLOAT_EQ(second->getTimeLimit(), 0.0f);
    // Eight frames are 0.13 s, just past the first shake's cycle of 0.1 s. The second has a limit
    // of 0 and runs on until QUAK_0002 removes it.
    frames(8);
    EXPECT_EQ(first->getParent(), nullptr) << "one cycle of 0.1 s, then gone";
    EXPECT_NE(second->getParent(), nullptr);
    engine::RefPtr<ShakeRepeat> lasting(second);
    run("*QUAK_0002,#");
    EXPECT_EQ(lasting->getParent(), nullptr);
    EXPECT_EQ(script->getResMng().getShake().getCount(), 0u);
}

// A half-cycle of 0 once gave swings of no time that the step divided by.
TEST_F(ScriptPictures, AShakeOfNoHalfCycleEndsAtOnceAtItsBase) {
    engine::Node* control = script->getStage().getControl();
    run("*QUAK_0001,param=10:0:0,#");
    engine::RefPtr<ShakeRepeat> shake(script->getResMng().getShake().getRunning());
    ASSERT_NE(shake, nullptr);
    frames(3);
    EXPECT_EQ(shake->getParent(), nullptr);
    EXPECT_EQ(shake->getTarget(), nullptr);
    EXPECT_EQ(control->getPosition(), engine::Vec2(0, 0));
    // Straight after set, with no time passed.
    engine::RefPtr<engine::Node> target(engine::Node::create());
    // A base away from the origin shows that the shake ends where its target stood, and not at (0,
    // 0).
    target->setPosition(engine::Vec2(5, 6));
    engine::RefPtr<ShakeRepeat> direct(ShakeRepeat::set(target.get(), 3.0f, 0.0f, 0.0f, nullptr, nullptr, {}));
    direct->update(0.0f);
    EXPECT_EQ(target->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(direct->getParent(), nullptr);
}

// ---------------------------------------------------------------- zooms

TEST_F(ScriptPictures, TheEasedMovesAreASmoothstepOfTheirTime) {
    engine::RefPtr<engine::Node> n(engine::Node::create());
    engine::RefPtr<MoveTo3fi> move(MoveTo3fi::create(1.0f, engine::Vec2(100, 40)));
    move->startWithTarget(n.get());
    // A step of no time first puts the action at its start, so the next one lands exactly on a
    // quarter of its length.
    move->step(0.0f);
    move->step(0.25f);
    // Smoothstep is 3t² - 2t³. At t = 0.25 it is 0.1875 - 0.03125 = 0.15625, which gives 15.625 of
    // 100 and 6.25 of 40.
    EXPECT_FLOAT_EQ(n->getPosition().x, 15.625f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 6.25f);
    engine::RefPtr<ScaleTo3fi> scale(ScaleTo3fi::create(1.0f, 3.0f));
    scale->startWithTarget(n.get());
    scale->step(0.0f);
    scale->step(0.5f);
    // Halfway the smoothstep is 0.5, so the scale has gone half the way from 1 to 3.
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
    std::vector<float> seen;
    engine::RefPtr<ZeroToOne> progress(ZeroToOne::create(1.0f, [&](float p) { seen.push_back(p); }));
    progress->startWithTarget(n.get());
    progress->step(0.0f);
    progress->step(0.5f);
    progress->step(0.5f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 0.5f), seen.end());
    EXPECT_EQ(seen.back(), 1.0f);
    // A negative length makes no action, so callers have to expect null.
    EXPECT_EQ(ZeroToOne::create(-1.0f, nullptr), nullptr);
    // The factor is 1 up to a width of 640, 0 from 852 on, and falls evenly in between: 746 is the
    // middle and gives 0.5.
    for (float width : {640.0f, 746.0f, 852.0f, 960.0f, 600.0f})
        EXPECT_FLOAT_EQ(zoomWindowFactor(width), width >= 852 ? 0.0f : (width <= 640 ? 1.0f : 0.5f)) << width;
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(ScriptPictures, AZoomBringsItsFocusToTheCentreTheWindowGives) {
    // Only shrinking in a wide window differs: at 852 and scale 0.8 the focus (100, 200) stays
    // where it is. At 640, or when enlarging, it goes to the requested (300, 400).
    const struct { float width; const char* scale; engine::Vec2 centre; } cases[] = {
        {852, "0.8", {100, 200}}, {640, "0.8", {300, 400}}, {852, "2", {300, 400}}, {640, "2", {300, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.scale);
        useGLView(c.width, 1136);
        run(std::string("*ZIN_0000,param=") + c.scale + ":100:200:300:400:0.3:0,#");
        EXPECT_FLOAT_EQ(script->getMinWait(), 0.3f);
        frames(25);
        engine::Node* control = script->getStage().getControl();
        const float s = scriptFloat(c.scale);
        // Anchored at the top left, the stage scales away from that corner, and a focus at x lands
        // at position + scale x x. For 0.8 at width 640 the position becomes 300 - 80 = 220.
        EXPECT_EQ(control->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_FLOAT_EQ(control->getScaleX(), s);
        // The focus's place on the zoomed stage, top-left anchored.
        EXPECT_NEAR(control->getPosition().x + s * 100.0f, c.centre.x, 1e-3f);
        EXPECT_NEAR(s * 200.0f - control->getPosition().y, c.centre.y, 1e-3f);
        run("*ZOT_0000,param=0.2,#");
        // 15 frames are 0.25 s, enough for the 0.2 s of ZOT_0000. The stage must be home again
        // before the next case starts.
        frames(15);
        EXPECT_FLOAT_EQ(control->getScaleX(), 1.0f);
        EXPECT_EQ(control->getPosition(), engine::Vec2(0, 0));
    }
    useGLView(640, 1136);
    run("*ZIO_0000,param=2:100:200:300:400:0.1:0.1:0.1,#");
    // Zooming in, holding and zooming out take 0.1 s each, and the script waits for their sum.
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.3f);
    // Nine frames are 0.15 s, inside the hold; with 12 more it is 0.35 s and the zoom out is over.
    frames(9);
    EXPECT_FLOAT_EQ(script->getStage().getControl()->getScaleX(), 2.0f) << "held";
    frames(12);
    EXPECT_FLOAT_EQ(script->getStage().getControl()->getScaleX(), 1.0f);
}

TEST_F(ScriptPictures, AZoomOfAContainerMovesAndScalesIt) {
    run("*PICT_0000,param=boxed:image/pic/wide.png:0:ev:0:0:box,#*ZIN_0000,param=2:100:200:300:400:0.2:box,#");
    engine::Node* box = script->getContainer("box");
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.0f) << "a container's zoom sets no wait";
    frames(15);
    EXPECT_FLOAT_EQ(box->getScaleX(), 2.0f);
    // The focus x of 100 doubles to 200, so the container moves to 300 - 200 = 100. In y the
    // doubled 200 equals the wanted 400, and the container stays at the window's top, 1136.
    EXPECT_NEAR(box->getPosition().x, 300.0f - 200.0f, 1e-3f);
    EXPECT_NEAR(box->getPosition().y, 1136.0f - (400.0f - 400.0f), 1e-3f);
    run("*ZIN_0000,param=2:100:200:300:400:0.2:nothing,#");  // no such container: nothing
}

// A container at scale 0 was once divided by its scale.
TEST_F(ScriptPictures, AZoomOfAContainerAtScaleZeroLeavesItAsItIs) {
    run("*PICT_0000,param=boxed:image/pic/wide.png:0:ev:0:0:box,#");
    engine::Node* box = script->getContainer("box");
    ASSERT_NE(box, nullptr);
    box->setScale(0.0f);
    const engine::Vec2 at = box->getPosition();
    run("*ZIN_0000,param=2:100:200:300:400:0.2:box,#");
    // No action may be started at all; looking only at the position after the frames would not
    // show one that runs without effect.
    EXPECT_EQ(box->getNumberOfRunningActions(), 0u);
    frames(15);
    EXPECT_EQ(box->getPosition(), at);
    EXPECT_EQ(box->getScaleX(), 0.0f);
}

// ---------------------------------------------------------------- drawn through GL

namespace {

class ScriptShaderPixels : public tv2test::RenderSceneFixture {
protected:
    // White multiplies out of a tone, so the pixel shows the shader's colour alone. 8 x 8 texels
    // scaled by 8 make a square of 64, which takes in the pixel read at (32, 32).
    engine::Sprite* whiteSquare() {
        engine::Texture2D* white = solidTexture(8, 8, tv2test::colors::kWhite);
        auto* sprite = engine::Sprite::createWithTexture(white);
        sprite->setScale(8.0f);
        return place(sprite, 0, 0);
    }
};

}  // namespace

TEST_F(ScriptShaderPixels, AWhitePictureDrawsTheSepiaToneOrWhite) {
    const engine::Vec3 tone = CScript::defaultSepiaColor();
    // The tone is turned into bytes by rounding, not cutting: 0.8086 x 255 = 206.2 becomes 206.
    const struct { bool sepia; engine::Color4B expected; } cases[] = {
        {true, engine::Color4B(static_cast<uint8_t>(tone.x * 255 + 0.5f), static_cast<uint8_t>(tone.y * 255 + 0.5f),
                               static_cast<uint8_t>(tone.z * 255 + 0.5f), 255)},
        {false, tv2test::colors::kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sepia);
        engine::Sprite* sprite = whiteSquare();
        ASSERT_NE(c.sepia ? CSepiaShader::set(sprite, tone) : CBaseShader::set(sprite), nullptr);
        renderFrame();
        EXPECT_TRUE(tv2test::rgbNear(pixel(32, 32), c.expected));
        // Taken off before the next round, so the two sprites do not lie on top of each other.
        sprite->removeFromParent();
    }
}

TEST_F(ScriptShaderPixels, AMaskWithAHoleCoversAllButTheHole) {
    CGmFocusMask* mask = CGmFocusMask::create();
    // The hole reaches from 16 to 48 in both directions. The pixels at 4 and 60 lie outside it and
    // the one at 32 in its middle.
    mask->setFocusMask(engine::Rect(0, 0, 64, 64), engine::Color3B(255, 0, 0), 255, engine::Rect(16, 16, 32, 32));
    mask->setPosition(engine::Vec2(0, kSize));  // its top-left corner at the frame's
    scene->addChild(mask);
    renderFrame();
    EXPECT_TRUE(tv2test::rgbNear(pixel(4, 4), tv2test::colors::kRed));
    EXPECT_TRUE(tv2test::rgbNear(pixel(60, 60), tv2test::colors::kRed));
    EXPECT_FALSE(tv2test::rgbNear(pixel(32, 32), tv2test::colors::kRed)) << "the hole";
}

TEST_F(ScriptPictures, TheStageCommandsFixtureRunsToItsEnd) {
    script->makeCmdList(scripttest::fixture("script", "stage_effects.txt"));
    // A script without commands would also end with nothing left over, so this makes sure the
    // fixture was really read.
    ASSERT_GT(script->getCmdList().size(), 20u);
    // 180 frames give the script 3 s to reach its end, where its objects, shakes and sepia must be
    // gone.
    frames(180);
    EXPECT_TRUE(script->isEnd());
    EXPECT_EQ(script->getResMng().getCount(), 0u) << "cleared at its end";
    EXPECT_EQ(script->getResMng().getShake().getCount(), 0u);
    EXPECT_FALSE(script->isSepia());
}
