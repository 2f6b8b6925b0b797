// Composed character sprites built from the fixture character layout: no
// part shows until a swap, swaps cross-fade (or not, at duration 0), the
// brightness and tint make the node colour, sepia reaches a character's
// parts; and the vertical fade that cuts a part and hangs a fading strip.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "ScriptFixtures.h"
#include "base/AutoreleasePool.h"
#include "gl/GLProgramState.h"
#include "lib/cri/FileManager.h"
#include "script/CharLayout.h"
#include "script/CombSprite.h"
#include "script/GmHCHR.h"
#include "script/LayoutMng.h"
#include "script/ScriptResMng.h"
#include "script/ScriptShaders.h"
#include "script/SpriteCol4.h"
#include "script/WNode.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"

namespace {

const engine::Vec3 kTone(0.8f, 0.56f, 0.32f);

// The script archive with the pictures of the layout "hero": a 100 x 200
// body and a 128 x 160 sheet of faces and eyes.
class CombSpriteTest : public tv2test::GameRenderTestFixture {
protected:
    // The base class may mark the test as skipped, and a skip there does not end this method,
    // hence the check before any further work. The layouts are loaded after the archive is bound,
    // since their tables and pictures are packed in it.
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        useGLView(640, 1136);
        ASSERT_NO_FATAL_FAILURE(world.open());
        std::vector<critest::Entry> entries = scripttest::archiveEntries(scripttest::allTables());
        entries.push_back({"chara/hero_body.png", tv2test::solidPNG(100, 200, engine::Color4B(255, 0, 0, 255)), "", ""});
        entries.push_back({"chara/hero_face.png", tv2test::solidPNG(128, 160, engine::Color4B(0, 255, 0, 255)), "", ""});
        ASSERT_NO_FATAL_FAILURE(world.pack("chara.cpk", entries));
        FileManager::shared()->bindCpkAndWait("chara.cpk");
        // Drops whatever layouts an earlier test left in the shared manager, so that "hero" comes
        // from this archive.
        CLayoutMng::ClearLayout();
        CLayoutMng::LoadLayout();
        auto it = g_CLayoutMng.getCharLayouts().find("hero");
        ASSERT_NE(it, g_CLayoutMng.getCharLayouts().end());
        hero = it->second;
    }
    // A skipped test never opened the archive, so the clean-up applies to the others alone. The
    // sprite and the layout go first, then the shared caches and the pool that may still refer to
    // their pictures, and the archive last.
    void TearDown() override {
        if (!IsSkipped()) {
            sprite = nullptr;
            hero.reset();
            CLayoutMng::ClearLayout();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            engine::TextureCache::getInstance()->removeAllTextures();
            engine::AutoreleasePool::getInstance()->clear();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
    }
    // The fixture's member keeps the sprite alive; the plain pointer returned is good until the
    // next call or TearDown. The member also has to be set before part and shown are used, since
    // both go through it.
    CombSprite* make(const CCharLayout::COpt& options = {}) {
        sprite = CCharLayout::makeCombSprite(hero, options);
        return sprite.get();
    }
    // Looks up with find, so asking for a part that does not exist gives null and adds no empty
    // entry to the region's map.
    SpriteCol4* part(const std::string& region, const std::string& name) const {
        CombSprite::CRegion* r = sprite->getRegion(region);
        if (!r) return nullptr;
        auto it = r->parts.find(name);
        return it == r->parts.end() ? nullptr : it->second.get();
    }
    // Parts exist from the start, so having one proves nothing; a part shows when it is a child of
    // the sprite. Null counts as not shown.
    bool shown(SpriteCol4* p) const { return p && p->getParent() == sprite.get(); }

    critest::CriWorld world;
    std::shared_ptr<CCharLayout> hero;
    engine::RefPtr<CCharLayout::CCharLayoutCombSprite> sprite;
};

TEST_F(CombSpriteTest, AllPartsAreMadeButNoneShowsUntilASwap) {
    CombSprite* comb = make();
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(sprite->getLayout(), hero);
    EXPECT_EQ(comb->getChildrenCount(), 0u) << "the caller picks a part per region";
    EXPECT_EQ(comb->getOpacity(), 0);
    EXPECT_EQ(comb->getRegions().size(), 3u) << "body, eyes, face";
    ASSERT_NE(comb->getRegion("face"), nullptr);
    EXPECT_EQ(comb->getRegion("face")->parts.size(), 2u) << "the second f01 row is dropped";
    EXPECT_EQ(comb->getRegion("face")->defaultName, "f01");
    // Extents: the body's whole 100 x 200 texture; the faces reach x 40 + 64.
    EXPECT_FLOAT_EQ(comb->getWidth(), 104.0f);
    EXPECT_FLOAT_EQ(comb->getHeight(), 200.0f);
    SpriteCol4* f02 = part("face", "f02");
    ASSERT_NE(f02, nullptr);
    // f02 is the second 64-wide cell of the sheet, so its picture starts at x 64, while its place
    // on the character is given separately.
    EXPECT_EQ(f02->getTextureRect().origin, engine::Vec2(64, 0));
    EXPECT_EQ(f02->getPosition(), engine::Vec2(40, -20)) << "top-left at (x, -y)";
    EXPECT_EQ(f02->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(part("body", "b01")->getContentSize(), engine::Size(100, 200)) << "width -1: the whole texture";
}

TEST_F(CombSpriteTest, ASwapOfDurationZeroShowsTheNewPartAndRemovesTheOldAtOnce) {
    CombSprite* comb = make();
    ASSERT_TRUE(comb->chgParts("face", "f01", 1.0f, 0));
    SpriteCol4* f01 = part("face", "f01");
    SpriteCol4* f02 = part("face", "f02");
    EXPECT_TRUE(shown(f01));
    EXPECT_EQ(f01->getOpacity(), 255);
    ASSERT_TRUE(comb->chgParts("face", "f02", 1.0f, 0));
    EXPECT_TRUE(shown(f02));
    EXPECT_EQ(f02->getOpacity(), 255);
    EXPECT_FALSE(shown(f01)) << "removed in the same call";
    // With no fade there is nothing left to replace, so the region must not keep hold of f01.
    EXPECT_EQ(comb->getRegion("face")->oldPart.get(), nullptr);
}

TEST_F(CombSpriteTest, ATimedSwapFadesTheNewPartInOverTheOldOne) {
    CombSprite* comb = make();
    comb->chgParts("face", "f01", 1.0f, 0);
    SpriteCol4* f01 = part("face", "f01");
    SpriteCol4* f02 = part("face", "f02");
    ASSERT_TRUE(comb->chgParts("face", "f02", 1.0f, 0.5f));
    EXPECT_TRUE(shown(f02));
    EXPECT_EQ(f02->getOpacity(), 0);
    EXPECT_TRUE(shown(f01)) << "the old part stays under the new one";
    // Half of the 0.5 s fade gives 255 * 0.5 = 127.5, hence the tolerance of 1 below.
    comb->update(0.25f);
    EXPECT_NEAR(f02->getOpacity(), 127, 1);
    EXPECT_TRUE(shown(f01));
    // 0.25 + 0.3 = 0.55 s goes past the end of the fade: the opacity stops at 255 instead of
    // overshooting, and this same update takes the old part off.
    comb->update(0.3f);
    EXPECT_EQ(f02->getOpacity(), 255);
    EXPECT_FALSE(shown(f01)) << "gone when the fade ends";
}

TEST_F(CombSpriteTest, ASwapToTheShownPartStartsNoFade) {
    CombSprite* comb = make();
    comb->chgParts("face", "f02", 1.0f, 0);
    // The call still answers true, but the 2 seconds are ignored. Starting a fade here would drop
    // a part that is already visible back to opacity 0 and make it blink.
    ASSERT_TRUE(comb->chgParts("face", "f02", 0.5f, 2.0f));
    EXPECT_EQ(comb->getRegion("face")->fadeDuration, 0.0f);
    EXPECT_EQ(part("face", "f02")->getOpacity(), 255);
}

TEST_F(CombSpriteTest, AnUnknownPartOrRegionChangesNothing) {
    CombSprite* comb = make();
    comb->chgParts("face", "f01", 1.0f, 0);
    EXPECT_FALSE(comb->chgParts("face", "f99", 1.0f, 0));
    // After a failed swap the region's name no longer matches what is on the screen, so code that
    // reads currentName must expect it to be absent from the parts map.
    EXPECT_EQ(comb->getRegion("face")->currentName, "f99") << "only the name changes";
    EXPECT_TRUE(shown(part("face", "f01")));
    // A region the layout lacks: nothing is made and the answer is false.
    EXPECT_FALSE(comb->chgParts("hat", "h01", 1.0f, 0));
    EXPECT_EQ(comb->getRegions().size(), 3u);
    EXPECT_EQ(comb->getRegion("hat"), nullptr);
    EXPECT_EQ(comb->getChildrenCount(), 1u);
}

// Three swaps overlap: b fades in over a, then c arrives before b is done. A region remembers one
// old part, so a has to leave when c starts and b when c's fade ends; otherwise a would stay
// behind b for good.
TEST_F(CombSpriteTest, ASwapDuringAFadeTakesOffThePartThatFadeWasReplacing) {
    // Built by hand without a layout, so the fixture's sprite stays empty and part and shown
    // cannot be used in this test.
    engine::RefPtr<CombSprite> comb(TAutoRelease<CombSprite, CombSprite>::create());
    for (const char* name : {"a", "b", "c"}) ASSERT_NE(comb->addParts("mouth", name, 0, 0, nullptr, nullptr), nullptr);
    CombSprite::CRegion* mouth = comb->getRegion("mouth");
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->defaultName, "a");
    comb->chgParts("mouth", "a", 1.0f, 0);
    comb->chgParts("mouth", "b", 1.0f, 0.5f);
    comb->chgParts("mouth", "c", 1.0f, 0.5f);
    // Longer than c's 0.5 s fade, so both older parts must be gone afterwards.
    comb->update(0.6f);
    ASSERT_EQ(comb->getChildrenCount(), 1u) << "only the last part stays once its fade ends";
    EXPECT_EQ(comb->getChildren().at(0), mouth->parts.at("c").get());
}

TEST_F(CombSpriteTest, BrightnessAndTintMakeTheNodeColour) {
    struct Case {
        int brightness;
        engine::Color3B tint, expected;
    };
    // Each channel is brightness * tint / 255, cut to a whole number: 100 * 128 / 255 = 50.2 gives
    // 50. Full brightness leaves the tint as it is and brightness 0 gives black whatever the tint.
    const std::vector<Case> cases = {
        {100, engine::Color3B(255, 255, 255), engine::Color3B(100, 100, 100)},
        {100, engine::Color3B(255, 128, 0), engine::Color3B(100, 50, 0)},
        {255, engine::Color3B(10, 20, 30), engine::Color3B(10, 20, 30)},
        {0, engine::Color3B(255, 255, 255), engine::Color3B(0, 0, 0)},
    };
    CombSprite* comb = make();
    for (const Case& c : cases) {
        // Resets the tint left by the previous case, then sets the brightness before the new tint,
        // so the last call has to combine its colour with a brightness stored earlier.
        comb->setColor(engine::Color3B(255, 255, 255));
        comb->setMask(c.brightness);
        comb->setColor(c.tint);
        // Reads back the combined colour, not the tint that was passed in.
        const engine::Color3B got = comb->getColor();
        EXPECT_EQ(got.r, c.expected.r) << c.brightness;
        EXPECT_EQ(got.g, c.expected.g) << c.brightness;
        EXPECT_EQ(got.b, c.expected.b) << c.brightness;
    }
    // The colour cascades into the parts.
    comb->chgParts("body", "b01", 1.0f, 0);
    comb->setMask(100);
    comb->setColor(engine::Color3B(255, 255, 255));
    EXPECT_EQ(part("body", "b01")->getDisplayedColor().r, 100);
}

TEST_F(CombSpriteTest, AnOpacityFadeAndABrightnessFadeRunOnTheUpdate) {
    CombSprite* comb = make();
    comb->setFade(0.0f, 1.0f, 1.0f);
    EXPECT_EQ(comb->getOpacity(), 0);
    // The brightness starts at 255, so half way to 55 it is 255 - 200 / 2 = 155. Both fades run on
    // the same update calls without disturbing each other.
    comb->fadeMask(55, 1.0f);
    comb->update(0.5f);
    EXPECT_NEAR(comb->getOpacity(), 127, 1);
    EXPECT_NEAR(comb->getBrightness(), 155, 1);
    // The total of 1.1 s passes the end of both fades, which must stop exactly on their end
    // values.
    comb->update(0.6f);
    EXPECT_EQ(comb->getOpacity(), 255);
    EXPECT_EQ(comb->getBrightness(), 55);
    comb->setFade(1.0f, 0.5f, 0);
    // 255 * 0.5 = 127.5 is cut to 127, not rounded up.
    EXPECT_EQ(comb->getOpacity(), 127) << "no duration: the end value at once";
}

TEST_F(CombSpriteTest, PositionsAreStoredInUISpace) {
    CombSprite* comb = make();
    comb->setPosition(30.0f, 40.0f);
    EXPECT_EQ(comb->getPosition(), engine::Vec2(30, 40));
    // The qualified call goes past the sprite's own getPosition to the value stored in the node.
    // UI space counts y down from the top of the 1136-high view set in SetUp, so 40 is stored as
    // 1096 and turned back on reading.
    EXPECT_EQ(comb->engine::Node::getPosition(), engine::Vec2(30, 1136 - 40));
}

TEST_F(CombSpriteTest, TheFadeOptionCutsEveryPartThatReachesTheFadeEnd) {
    CCharLayout::COpt options;
    options.on = true;
    options.fadeStart = 100;
    options.fadeEnd = 150;
    make(options);
    SpriteCol4* body = part("body", "b01");
    ASSERT_NE(body, nullptr);
    // The body has 200 rows and the fade ends at row 150, inside the picture, so the part keeps
    // its first 100 rows and the strip becomes its child.
    EXPECT_EQ(body->getTextureRect().size.height, 100.0f) << "cut at row 100";
    ASSERT_EQ(body->getChildrenCount(), 1u);
    EXPECT_EQ(part("face", "f01")->getChildrenCount(), 0u) << "a 64-high face ends above the fade";
}

TEST_F(CombSpriteTest, SepiaReachesACharactersPartsAndTheirStrips) {
    CCharLayout::COpt options;
    options.on = true;
    options.fadeStart = 100;
    options.fadeEnd = 150;
    CombSprite* comb = make(options);
    CScriptResMng registry;
    CGmHCHR* character = CGmHCHR::create();
    character->setCombSprite(comb);
    ASSERT_EQ(registry.setWNode("hero", character, COpeNodeIf::kKindCharacter), 1);
    // Gives null for a node that is no sprite or has no program state, so a wrong node fails the
    // comparison instead of crashing the test.
    auto program = [](engine::Node* node) {
        auto* s = dynamic_cast<engine::Sprite*>(node);
        return s && s->getGLProgramState() ? s->getGLProgramState()->getGLProgram() : nullptr;
    };
    SpriteCol4* body = part("body", "b01");
    ASSERT_EQ(body->getChildrenCount(), 1u);
    // The strip hangs under the body and is not in the parts map, so a change of shader that
    // walked the map alone would leave it in its normal colours.
    engine::Node* strip = body->getChildren().at(0);
    registry.setSepia(true, kTone);
    // Has to be checked before the comparisons: the helper above can also give null, and two nulls
    // would compare equal.
    ASSERT_NE(CSepiaShader::getProgram(), nullptr);
    EXPECT_TRUE(comb->isSepia());
    EXPECT_EQ(program(body), CSepiaShader::getProgram());
    EXPECT_EQ(program(part("face", "f02")), CSepiaShader::getProgram()) << "parts not shown too";
    EXPECT_EQ(program(strip), CSepiaShader::getProgram());
    registry.setSepia(false, kTone);
    EXPECT_FALSE(comb->isSepia());
    // Switching off puts the base shader back on the part and its strip, rather than leaving them
    // without a program.
    EXPECT_EQ(program(body), CBaseShader::getProgram());
    EXPECT_EQ(program(strip), CBaseShader::getProgram());
    registry.term();
}

// ---------------------------------------------------------------- vertical fade

class SpriteFadeYTest : public tv2test::GameRenderTestFixture {};

TEST_F(SpriteFadeYTest, ACutInsideThePictureHangsAFadingStripElseNothingChanges) {
    struct Case {
        int top, bottom;
        bool cuts;
    };
    // The picture is 500 rows high. A fade ending at row 600 lies beyond it and one starting at
    // row 0 leaves nothing above the cut, so both change nothing; 499 still ends inside, one row
    // short of the last edge.
    const std::vector<Case> cases = {{300, 400, true}, {300, 600, false}, {0, 100, false}, {100, 499, true}};
    engine::Texture2D* texture = solidTexture(64, 500, engine::Color4B(255, 255, 255, 255));
    ASSERT_NE(texture, nullptr);
    for (const Case& c : cases) {
        // A fresh sprite for each case, because a cut changes the texture rectangle and adds a
        // child.
        engine::RefPtr<SpriteCol4> sprite = SpriteCol4::create();
        sprite->setTexture(texture);
        sprite->setPosition(engine::Vec2(0, 0));
        SpriteFadeY(sprite.get(), c.top, c.bottom);
        if (!c.cuts) {
            EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 64, 500)) << c.top << " " << c.bottom;
            EXPECT_EQ(sprite->getChildrenCount(), 0u) << c.top << " " << c.bottom;
            continue;
        }
        EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 64, float(c.top))) << "rows 0 to the cut";
        EXPECT_EQ(sprite->getContentSize(), engine::Size(64, float(c.top)));
        ASSERT_EQ(sprite->getChildrenCount(), 1u);
        auto* strip = dynamic_cast<SpriteCol4*>(sprite->getChildren().at(0));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getTexture(), texture);
        EXPECT_EQ(strip->getTextureRect(), engine::Rect(0, float(c.top), 64, float(c.bottom - c.top)));
        EXPECT_EQ(strip->getAnchorPoint(), engine::Vec2(0, 1));
        // A child's origin is its parent's bottom-left corner. Once the parent has shrunk to the
        // rows above the cut, that corner lies on the cut, and the top-left anchor lets the strip
        // hang down from it.
        EXPECT_EQ(strip->getPosition(), engine::Vec2(0, 0)) << "hangs from the cut";
        // The fade comes from the corners alone: top corners opaque, bottom corners clear, with
        // the renderer blending between them.
        for (int corner : {1, 3}) EXPECT_EQ(strip->getColor4(corner).a, 0) << "bottom corner " << corner;
        for (int corner : {0, 2}) EXPECT_EQ(strip->getColor4(corner).a, 255) << "top corner " << corner;
    }
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace

namespace {

class SpriteFadeYPixels : public tv2test::RenderSceneFixture {};

// A white 64 x 64 picture cut at row 16 with the strip down to row 48: the
// 16 rows above the cut stay white, the strip fades to the black background.
TEST_F(SpriteFadeYPixels, TheStripFadesFromOpaqueToTransparent) {
    // Premultiplied, as the game loads its pictures: the corner alphas blend once.
    engine::Texture2D* white = solidTexture(64, 64, tv2test::colors::kWhite, true);
    // A parent at the top edge of the scene, so that a sprite hung from it by its top-left corner
    // has row n at height kSize - n, the form used by the pixel reads below.
    engine::Node* top = engine::Node::create();
    top->setPosition(engine::Vec2(0, kSize));
    scene->addChild(top);
    SpriteCol4* sprite = SpriteCol4::create();
    sprite->setTexture(white);
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    sprite->setPosition(engine::Vec2(0, 0));
    top->addChild(sprite);
    SpriteFadeY(sprite, 16, 48);
    renderFrame();
    // The strip covers rows 16 to 48, so opacity falls by 1/32 a row: about 30/32 (239) at row 18,
    // one half (128) at row 32 and 2/32 (16) at row 46. The limits below leave room for filtering
    // and rounding.
    const int near = pixel(32, kSize - 18).r, middle = pixel(32, kSize - 32).r, far = pixel(32, kSize - 46).r;
    EXPECT_EQ(pixel(32, kSize - 8).r, 255) << "above the cut";
    EXPECT_GT(near, 220) << "just below the cut";
    EXPECT_NEAR(middle, 128, 24) << "half way down the strip";
    EXPECT_LT(far, 35) << "near its end";
    EXPECT_EQ(pixel(32, kSize - 56).r, 0) << "below the strip: the background";
}

}  // namespace
