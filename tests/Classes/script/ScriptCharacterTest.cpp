// The character commands on a running screen's stage layer over the
// character layouts of tests/fixtures/script/characters: entry with its
// depths, fades and scale, motion, part swaps, dimming, effects with their
// backlog entries, parameters and shakes; the battle units of a story
// scene; and the cover a scene change lays.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "ScriptFixtures.h"
#include "ScriptStageFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "script/GmAnimes.h"
#include "script/GmHCHR.h"
#include "script/LayoutMng.h"
#include "script/Script.h"
#include "script/SpriteCol4.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/LayerManager.h"

namespace {

// Used both as the archive entry's name and inside the effect commands, so the two cannot drift
// apart.
const char* const kPackage = "ss/story.ssbp";
// hero enters at (320, 600), base depth 10, front depth 60.
const char* const kHero = "*HCHR_ENT00,param=hero:Hero:N$hero:P$320&600:0:Z$10&60:0:0,#";
// A second character at another point with its depth, scale and flip fields left at 0. It shows
// whether a command reaches one character or several.
const char* const kMage = "*HCHR_ENT00,param=mage:Mage:N$mage:P$100&500:0:0:0:0,#";

// The smallest package an effect can play: one 8 by 8 cell and an animation called once with a
// single key. The commands and the parameter table refer to that animation by name.
ssbptest::Project effectPackage() {
    ssbptest::Project p;
    p.cellMap("emblem", "emblem.png").cell("emblem", "a", 0, 0, 8, 8, 0, 0);
    p.anime("once", 30, 5).part("body").key(0, "cell", 0, "emblem/a");
    return p;
}

// Tests feed command text through run(), let time pass with seconds() and then read the state of
// the script's registry and nodes. The lookups below return null for what is not there, so a test
// can also check that a command made nothing.
class ScriptCharacters : public scripttest::ScriptStageFixture {
protected:
    const char* archiveName() const override { return "characters"; }
    std::vector<critest::Entry> archive() override {
        std::vector<critest::Entry> entries = scripttest::archiveEntries({"lot_window.csv"});
        for (const char* table : {"lot_navinat_tv2.csv", "lot_edgeanme.csv", "lot_paramtbl.csv"})
            entries.push_back({table, scripttest::fixture("script/characters", table), "", ""});
        // The heights matter: the bottom fade is worked out from the 500 rows of this body.
        entries.push_back({"chara/hero_body.png", tv2test::solidPNG(200, 500, engine::Color4B(255, 0, 0, 255)), "", ""});
        entries.push_back({"chara/hero_face.png", tv2test::solidPNG(128, 64, engine::Color4B(0, 255, 0, 255)), "", ""});
        entries.push_back({"chara/mage_body.png", tv2test::solidPNG(200, 300, engine::Color4B(0, 0, 255, 255)), "", ""});
        entries.push_back({kPackage, ssbptest::write(effectPackage()), "", ""});
        return entries;
    }
    // Steps whole frames, so a time that is no multiple of the frame is rounded up. The small
    // margin keeps rounding in the float sum from adding one frame too many.
    void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kScriptFrame) script->ExcCmd(kScriptFrame);
    }
    CGmHCHR* character(const std::string& name) const { return script->getCharacter(name); }
    CombSprite* sprite(const std::string& name) const {
        CGmHCHR* c = character(name);
        return c ? c->getCombSprite() : nullptr;
    }
    // Returns null for an unknown character, region or part. A region keeps its hidden parts too,
    // so a result does not mean the part is showing: its parent tells that.
    SpriteCol4* part(const std::string& name, const std::string& region, const std::string& partName) const {
        CombSprite::CRegion* r = sprite(name) ? sprite(name)->getRegion(region) : nullptr;
        if (!r) return nullptr;
        auto it = r->parts.find(partName);
        return it == r->parts.end() ? nullptr : it->second.get();
    }
    // The registered node is a wrapper around the player. Tests read the place and the parent from
    // the wrapper, the scale and the loop count from the player. An entry of another kind gives
    // null.
    SSAnimeUd* effect(const std::string& name) const {
        COpeNodeIf* entry = script->getResMng().getCOpeNodeIf(name);
        auto* wrapper = entry ? dynamic_cast<CGmSSAnime*>(entry->getNode()) : nullptr;
        return wrapper ? dynamic_cast<SSAnimeUd*>(wrapper->getPlayer()) : nullptr;
    }
    // Characters on the stage layer.
    static size_t charactersOnStage() {
        size_t count = 0;
        for (engine::Node* child : stage()->getChildren())
            if (dynamic_cast<CGmHCHR*>(child)) ++count;
        return count;
    }
};

// ---------------------------------------------------------------- entry

TEST_F(ScriptCharacters, AnEntryRegistersAnInvisibleCharacterAtItsPointWithEachDefaultPart) {
    run(kHero);
    CGmHCHR* hero = character("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("hero")->getKind(), COpeNodeIf::kKindCharacter);
    EXPECT_EQ(hero->getParent(), LayerManager::getInstance()->get(kStage));
    // The base depth is added to 400: 400 + 10 here, and 400 + 30 once a parameter command sets
    // the depth to 30.
    EXPECT_EQ(hero->getLocalZOrder(), 410);
    EXPECT_EQ(hero->getBaseDepth(), 10);
    EXPECT_EQ(hero->getFrontDepth(), 60);
    EXPECT_EQ(hero->getDispName(), "Hero");
    EXPECT_EQ(hero->getPositionUI(), engine::Vec2(320, 600));
    // This shift is in UI units with y downwards. The node position checked below is the same
    // shift with y turned round: (-160, -40) becomes (-160, 40).
    EXPECT_EQ(hero->getOriginShift(), engine::Vec2(-160, -40));
    EXPECT_FLOAT_EQ(hero->getScaleX(), 1.0f);
    CombSprite* comb = hero->getCombSprite();
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(comb->getOpacity(), 0) << "invisible until shown";
    EXPECT_EQ(comb->getParent(), hero->getInnerNode());
    // The qualified name reads the plain node's position and bypasses a version of the getter in
    // the derived class.
    EXPECT_EQ(comb->engine::Node::getPosition(), engine::Vec2(-160, 40));
    EXPECT_EQ(hero->getContentSize(), engine::Size(comb->getWidth(), comb->getHeight()));
    // Sharing the script's scheduler lets the sprite's fades advance with the script's own frames.
    EXPECT_EQ(comb->getScheduler(), script->getScheduler());
    for (auto [region, shown, hidden] : {std::tuple<const char*, const char*, const char*>{"face", "f01", "f02"}}) {
        // Both faces exist after the entry. The default one hangs under the sprite, the other
        // waits without a parent.
        EXPECT_EQ(part("hero", region, shown)->getParent(), comb) << region;
        EXPECT_EQ(part("hero", region, shown)->getOpacity(), 255) << region;
        EXPECT_EQ(part("hero", region, hidden)->getParent(), nullptr) << region;
    }
    EXPECT_EQ(part("hero", "body", "b01")->getParent(), comb);
}

// E$300 takes 300 rows off the body's 500 and leaves 200 solid ones with one fading strip below.
// The bust type takes off 150, leaving 350, and also scales by 1.2. E$50 is too small to have an
// effect, so the body stays whole without a strip.
TEST_F(ScriptCharacters, TheFadeOrTypeFieldSetsTheBottomFadeAndTheScale) {
    struct Case {
        const char* field;
        float scale;
        float bodyRows;  // rows of the body above its fading strip
        size_t strips;
    };
    const std::vector<Case> cases = {
        {"TYPE$bust", 1.2f, 350, 1}, {"E$300", 1.0f, 200, 1}, {"E$50", 1.0f, 500, 0},
        {"0", 1.0f, 500, 0},          {"TYPE$none", 1.0f, 500, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each row needs a name of its own, because an entry under a taken name is refused and the
        // earlier characters stay.
        const std::string name = "c" + std::to_string(n++);
        run("*HCHR_ENT00,param=" + name + ":X:N$hero:P$0&0:" + c.field + ":0:0:0,#");
        ASSERT_NE(character(name), nullptr) << c.field;
        EXPECT_FLOAT_EQ(character(name)->getScaleY(), c.scale) << c.field;
        SpriteCol4* body = part(name, "body", "b01");
        EXPECT_EQ(body->getTextureRect().size.height, c.bodyRows) << c.field;
        ASSERT_EQ(body->getChildrenCount(), c.strips) << c.field;
        if (c.strips) {
            EXPECT_EQ(body->getChildren().at(0)->getContentSize().height, 100.0f) << c.field;
        }
    }
}

// Four entries in one run: the two refused ones at the end must not stop the script or leave a
// node behind, hence the count of two. Both spellings of the flip field mirror the character.
TEST_F(ScriptCharacters, ScaleAndFlipFieldsAreTakenAndALayoutIsNeeded) {
    run("*HCHR_ENT00,param=a:A:N$mage:P$0&0:0:0:S$0.5:FLIP$X,#"
        "*HCHR_ENT00,param=b:B:N$mage:P$0&0:0:Z$7:0:XFLIP$SET,#"
        "*HCHR_ENT00,param=c:C:mage:P$0&0:0:0:0:0,#"
        "*HCHR_ENT00,param=d:D:N$nobody:P$0&0:0:0:0:0,#");
    ASSERT_NE(character("a"), nullptr);
    // Mirroring is a negative x scale, so the size 0.5 shows in both axes and the sign in x only.
    EXPECT_FLOAT_EQ(character("a")->getScaleX(), -0.5f);
    EXPECT_FLOAT_EQ(character("a")->getScaleY(), 0.5f);
    ASSERT_NE(character("b"), nullptr);
    EXPECT_EQ(character("b")->getBaseDepth(), 7);
    EXPECT_EQ(character("b")->getFrontDepth(), 50) << "the default front depth";
    EXPECT_TRUE(character("b")->isFlipped());
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("c"), nullptr) << "a layout field without N$";
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("d"), nullptr) << "no such layout";
    EXPECT_EQ(charactersOnStage(), 2u);
}

// The second entry is refused as a whole: the first character keeps its display name too.
// HCHR_ENT01 then removes both the registration and the node, which frees the name for use again.
TEST_F(ScriptCharacters, AnEntryUnderATakenNamePutsNoSecondCharacterOnTheStage) {
    run(kHero);
    run("*HCHR_ENT00,param=hero:Other:N$mage:P$10&10:0:0:0:0,#");
    EXPECT_EQ(charactersOnStage(), 1u);
    ASSERT_NE(character("hero"), nullptr);
    EXPECT_EQ(character("hero")->getDispName(), "Hero");
    run("*HCHR_ENT01,param=hero,#");
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("hero"), nullptr);
    EXPECT_EQ(charactersOnStage(), 0u);
}

// Sepia is a state of the script which an entry has to look up, since the command ran before there
// was a character to change.
TEST_F(ScriptCharacters, SepiaReachesACharacterThatEntersWhileItIsOn) {
    run("*SEPIA_0000,param=start,#");
    ASSERT_TRUE(script->isSepia());
    run(kMage);
    ASSERT_NE(sprite("mage"), nullptr);
    EXPECT_TRUE(sprite("mage")->isSepia());
}

// ---------------------------------------------------------------- motion and parts

TEST_F(ScriptCharacters, InFromTheLeftSlidesOneHundredUnitsWhileFadingIn) {
    run(kHero);
    run("*HCHR_POS00,param=hero:IN$left:T$0.5:0,#");
    CGmHCHR* hero = character("hero");
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.5f);
    // The slide starts 100 to the left, at 320 - 100 = 220. Halfway through the half second it has
    // reached 270, with the opacity near 127.
    EXPECT_NEAR(hero->getPositionUI().x, 220.0f, 1.0f);
    seconds(0.25f);
    EXPECT_NEAR(hero->getPositionUI().x, 270.0f, 4.0f);
    EXPECT_NEAR(sprite("hero")->getOpacity(), 127, 10);
    // Together with the quarter second above this passes the 0.5, so the end values can be
    // compared exactly.
    seconds(0.3f);
    EXPECT_EQ(hero->getPositionUI(), engine::Vec2(320, 600));
    EXPECT_EQ(sprite("hero")->getOpacity(), 255);
}

// Without a time each motion jumps to its end state and asks for no wait. An offset adds to the
// place, 320 + 10 = 330, and leaves the opacity at 0. OUT$bottom ends 100 lower, at 700, and
// invisible. The IN motions end at the character's own place, fully visible.
TEST_F(ScriptCharacters, MotionsWithoutATimeTakeEffectAtOnce) {
    struct Case {
        const char* motion;
        engine::Vec2 at;
        int opacity;
    };
    const std::vector<Case> cases = {
        {"OFS$10&0", {330, 600}, 0},   {"POS$50&60", {50, 60}, 0},  {"IN$top$30", {320, 600}, 255},
        {"OUT$bottom", {320, 700}, 0}, {"FADEIN", {320, 600}, 255}, {"IN$rigth", {320, 600}, 255},
    };
    for (const Case& c : cases) {
        // Each row starts from a new hero, as moves would otherwise add up. The exit at the end of
        // the loop frees the name, without which this entry would be refused.
        run(kHero);
        run(std::string("*HCHR_POS00,param=hero:") + c.motion + ":0:0,#");
        EXPECT_EQ(character("hero")->getPositionUI(), c.at) << c.motion;
        EXPECT_EQ(sprite("hero")->getOpacity(), c.opacity) << c.motion;
        EXPECT_EQ(script->getMinWait(), 0.0f) << c.motion;
        run("*HCHR_ENT01,param=hero,#");
    }
}

TEST_F(ScriptCharacters, AnOffsetMovesAnUnseenCharacterToItsNewPoint) {
    run(kHero);
    // The offset stands in the last field and works along with the fade: 600 - 20 = 580. The stand
    // point moves too, not just the place where the character is drawn.
    run("*HCHR_POS00,param=hero:FADEIN:0:OFS$0&-20,#");
    EXPECT_EQ(character("hero")->getPositionUI(), engine::Vec2(320, 580));
    EXPECT_EQ(character("hero")->getStandPoint(), engine::Vec2(320, 580));
}

TEST_F(ScriptCharacters, APartSwapWithoutATimeStillCrossFades) {
    run(kHero);
    run("*HCHR_GRP00,param=hero:face:f02:0,#");
    CombSprite::CRegion* face = sprite("hero")->getRegion("face");
    EXPECT_EQ(face->currentName, "f02");
    // A time of 0 becomes a fade of 0.025 seconds, so the old part is still there right after the
    // command. A time that is given, such as 0.5 below, is used as it is.
    EXPECT_FLOAT_EQ(face->fadeDuration, 0.025f);
    EXPECT_NE(face->oldPart, nullptr) << "the old face still shows under the new one";
    run("*HCHR_GRP00,param=hero:face:f01:0.5,#");
    EXPECT_FLOAT_EQ(sprite("hero")->getRegion("face")->fadeDuration, 0.5f);
}

// ---------------------------------------------------------------- dimming and selection

TEST_F(ScriptCharacters, DimmingAllAtOnceGivesEveryCharacterBrightnessOneHundred) {
    run(kHero);
    run(kMage);
    // Ten seconds is far longer than the test runs. If dimming did not stop this fade, the
    // brightness would go on changing and miss 100.
    sprite("hero")->fadeMask(0, 10.0f);  // a fade still running stops
    run("*HCHR_FDM00,param=ALL:MSK$on:0,#");
    seconds(0.1f);
    EXPECT_EQ(sprite("hero")->getBrightness(), 100);
    EXPECT_EQ(sprite("mage")->getBrightness(), 100);
    // Lifting the dimming from one character brings it back to 255 and must leave the other at
    // 100.
    run("*HCHR_FDM00,param=mage:MSK$off:0.5,#");
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.5f);
    seconds(0.6f);
    EXPECT_EQ(sprite("mage")->getBrightness(), 255);
    EXPECT_EQ(sprite("hero")->getBrightness(), 100);
    run("*HCHR_FDM00,param=hero:A$255:0,#");
    EXPECT_EQ(sprite("hero")->getOpacity(), 255);
}

// Names after ALL$ are left out of the choice but stay in the map with a null pointer, so a caller
// has to check each entry before using it. An unknown name gives an empty map.
TEST_F(ScriptCharacters, ASpecSelectsAllOneOrAllButSome) {
    run(kHero);
    run(kMage);
    run("*HCHR_ENT00,param=kid:Kid:N$mage:P$0&0:0:0:0:0,#");
    // A registered node that is no character. It must turn up in none of the results, not even for
    // ALL.
    ASSERT_EQ(script->getResMng().setGSprite("plain", engine::Node::create(), COpeNodeIf::kKindPicture), 1);
    struct Case {
        const char* selector;
        std::map<std::string, bool> selected;  // name: mapped to a character
    };
    const std::vector<Case> cases = {
        {"ALL", {{"hero", true}, {"mage", true}, {"kid", true}}},
        {"all", {{"hero", true}, {"mage", true}, {"kid", true}}},
        {"mage", {{"mage", true}}},
        {"nobody", {}},
        {"ALL$hero&mage", {{"hero", false}, {"mage", false}, {"kid", true}}},
    };
    for (const Case& c : cases) {
        CScript::CharacterMap map;
        script->GetCGmHCHRList(c.selector, map);
        std::map<std::string, bool> got;
        // Keeps whether the pointer was set along with the name, so a left-out character and an
        // absent one compare differently.
        for (const auto& [name, found] : map) got[name] = found != nullptr;
        EXPECT_EQ(got, c.selected) << c.selector;
    }
}

// ---------------------------------------------------------------- effects

TEST_F(ScriptCharacters, AnEffectStandsAtTheOffsetInTheCharactersSpace) {
    run(kHero);
    run(std::string("*HCHR_EFC00,param=spark:hero:head:OFS$10&5:SS5$") + kPackage + ":once:0:0:0:0,#");
    SSAnimeUd* player = effect("spark");
    ASSERT_NE(player, nullptr);
    engine::Node* wrapper = player->getParent();
    EXPECT_EQ(wrapper->getParent(), character("hero"));
    // Seen from the parts' origin at (-160, 40), the head point and the offset together lead 130
    // to the right and 65 down. The command's y counts downwards, so it lowers the node's y.
    EXPECT_EQ(wrapper->getPosition(), engine::Vec2(-30, -25));
    EXPECT_EQ(player->getUdKey(), kPackage);
    EXPECT_EQ(player->getUdAnimeName(), "once");
    EXPECT_TRUE(script->getResMng().getLogMsg().getEntries().empty()) << "no icon, no backlog entry";
}

// With $$ the field names a row of the parameter table, which supplies the package and the
// animation, so the animation name in the command has no effect. The row also brings an icon, and
// that is what causes the backlog entry.
TEST_F(ScriptCharacters, AnEffectFromTheParameterTableAddsABacklogEntryWithItsIcon) {
    run(kHero);
    run("*HCHR_EFC00,param=spark:hero:none:0:SS5$$EFF:ignored:0:0:2:XFLIP$SET,#");
    SSAnimeUd* player = effect("spark");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getUdAnimeName(), "once");
    EXPECT_EQ(player->getParent()->getPosition(), engine::Vec2(-160, 40)) << "no offset: at the origin";
    // The scale field 2 applies to both axes, and the flip turns only x negative.
    EXPECT_FLOAT_EQ(player->getScaleX(), -2.0f);
    EXPECT_FLOAT_EQ(player->getScaleY(), 2.0f);
    // A reference to the live list, so the entry added by the later command shows up through it.
    const auto& entries = script->getResMng().getLogMsg().getEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->name, "Hero");
    EXPECT_EQ(entries[0]->text, "");
    EXPECT_EQ(entries[0]->thumbName, "chara/hero_thumb.png") << "the thumbnail of the face shown";
    EXPECT_EQ(entries[0]->iconPath, "icon/star.png");
    // The face shown has no thumbnail: the entry has none.
    run("*HCHR_GRP00,param=hero:face:f02:0,#*HCHR_EFC00,param=spark:hero:none:0:SS5$$EFF:x:0:0:0:0,#");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->thumbName, "");
}

TEST_F(ScriptCharacters, WithExtraLayersAnEffectGoesToTheFollowingLayerAtTheSameScreenPoint) {
    // Comes before the entry and the effect, so both are made with the extra layers switched on.
    run("*SETENV_0000,param=SET$EXLAYER,#");
    run("*HCHR_ENT00,param=hero:Hero:N$hero:P$320&600:0:0:S$2:0,#");
    run(std::string("*HCHR_EFC00,param=spark:hero:head:OFS$10&5:SS5$") + kPackage + ":once:0:0:1.5:XFLIP$SET,#");
    SSAnimeUd* player = effect("spark");
    ASSERT_NE(player, nullptr);
    engine::Node* wrapper = player->getParent();
    // The effect is no longer a child of the character and inherits neither its place nor its
    // scale. Both have to be worked out when it is made: the same local point goes through world
    // space, and the scale is 2 * 1.5 = 3.
    EXPECT_EQ(wrapper->getParent(), script->getStage().getExLayers().get(2));
    const engine::Vec2 there = wrapper->getParent()->convertToWorldSpace(wrapper->getPosition());
    const engine::Vec2 wanted = character("hero")->convertToWorldSpace(engine::Vec2(-30, -25));
    EXPECT_NEAR(there.x, wanted.x, 0.01f);
    EXPECT_NEAR(there.y, wanted.y, 0.01f);
    EXPECT_FLOAT_EQ(player->getScaleX(), -3.0f) << "the character's scale times its own, mirrored";
    EXPECT_FLOAT_EQ(player->getScaleY(), 3.0f);
}

// The player counts 0 as endless, so the command's 0 becomes 1 and its -1 becomes 0, while 3
// passes through. Each row reuses the name spark and reads the new count: unlike a character, a
// later effect takes over a taken name.
TEST_F(ScriptCharacters, PlaysOfZeroPlayOnceAndMinusOneLoops) {
    run(kHero);
    const std::vector<std::pair<const char*, int>> cases = {{"0", 1}, {"-1", 0}, {"3", 3}};
    for (const auto& [plays, loop] : cases) {
        run(std::string("*HCHR_EFC00,param=spark:hero:head:0:SS5$") + kPackage + ":once:" + plays + ":0:0:0,#");
        ASSERT_NE(effect("spark"), nullptr) << plays;
        EXPECT_EQ(effect("spark")->getLoop(), loop) << plays;
    }
}

TEST_F(ScriptCharacters, AnEffectOfAMissingPackageMakesAndRegistersNothing) {
    run(kHero);
    // Counts taken before the failing commands. Comparing with them shows that no player stays in
    // the list and no empty wrapper stays under the character.
    const size_t players = SSAnimeList::shared()->getSize();
    const size_t children = character("hero")->getChildrenCount();
    // In turn: a file that is not in the archive, a table row that does not exist, a path that
    // leads out of the folder, and a field without the SS5$ mark.
    for (const char* file : {"SS5$ss/gone.ssbp", "SS5$$EFF_GONE", "SS5$../outside.ssbp", "0"}) {
        run(std::string("*HCHR_EFC00,param=spark:hero:head:0:") + file + ":once:0:0:0:0,#");
        EXPECT_EQ(script->getResMng().getCOpeNodeIf("spark"), nullptr) << file;
        EXPECT_EQ(character("hero")->getChildrenCount(), children) << file;
        EXPECT_EQ(SSAnimeList::shared()->getSize(), players) << file;
        EXPECT_TRUE(script->getResMng().getLogMsg().getEntries().empty()) << file;
    }
}

// ---------------------------------------------------------------- parameters

TEST_F(ScriptCharacters, ParametersSetDepthScaleFlipTintAndName) {
    run(kHero);
    run(kMage);
    run("*HCHR_PRM00,param=hero:z$30,#");
    EXPECT_EQ(character("hero")->getLocalZOrder(), 430);
    EXPECT_EQ(character("hero")->getBaseDepth(), 30);
    run("*HCHR_PRM00,param=hero:s$2:x$0.5,#");
    EXPECT_FLOAT_EQ(script->getMinWait(), 0.5f);
    seconds(0.25f);
    EXPECT_NEAR(character("hero")->getScaleY(), 1.5f, 0.05f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(character("hero")->getScaleY(), 2.0f);
    run("*HCHR_PRM00,param=hero:XFLIP$SET,#");
    EXPECT_FLOAT_EQ(character("hero")->getScaleX(), -2.0f) << "mirrored, its scale kept";
    EXPECT_FLOAT_EQ(character("hero")->getScaleY(), 2.0f);
    run("*HCHR_PRM00,param=hero:S:3,#");
    EXPECT_FLOAT_EQ(character("hero")->getScaleY(), 2.0f) << "a value in the time field: the scale stays";
    run("*HCHR_PRM00,param=hero:s$1:0,#*HCHR_PRM00,param=hero:XFLIP$RESET,#");
    EXPECT_FLOAT_EQ(character("hero")->getScaleX(), 1.0f);
    // The name follows a colon here and a $ in the free speaker's test below. Both forms set it,
    // in capitals or small letters.
    run("*HCHR_PRM00,param=mage:c$255&128&0,#*HCHR_PRM00,param=mage:NAME:Sage,#");
    EXPECT_EQ(sprite("mage")->getTint(), engine::Color3B(255, 128, 0));
    EXPECT_EQ(character("mage")->getDispName(), "Sage");
}

TEST_F(ScriptCharacters, APartSwapOrATintLeavesAFreeSpeakerAlone) {
    // Created directly and not through an entry command, so no layout has given it any parts.
    CGmHCHR* speaker = CGmHCHR::create();
    LayerManager::getInstance()->get(kStage)->addChild(speaker);
    ASSERT_EQ(script->getResMng().setWNode("voice", speaker, 0x4100000u), 1);
    run("*HCHR_GRP00,param=voice:face:f02:0,#*HCHR_PRM00,param=voice:c$255&0&0,#"
        "*HCHR_FDM00,param=voice:MSK$on:0,#*HCHR_PRM00,param=voice:name$Voice,#");
    // Commands meant for parts must not build a sprite for a speaker that has none.
    EXPECT_EQ(speaker->getInnerNode()->getChildrenCount(), 0u);
    EXPECT_EQ(speaker->getDispName(), "Voice") << "the commands after them ran";
    // Four commands were run, so the counter at 4 shows that none of them halted the script.
    EXPECT_EQ(script->getProgramCounter(), 4);
}

// ---------------------------------------------------------------- shakes

TEST_F(ScriptCharacters, AShakeMovesTheInnerNodeAndItsEndPutsItHome) {
    run(kHero);
    run(kMage);
    CGmHCHR* hero = character("hero");
    const engine::Vec2 place = hero->getPosition();
    run("*HCHR_SHK00,param=ALL$mage:8:0.05:0,#");
    ASSERT_EQ(hero->getShakes().getCount(), 1u);
    // The character named after ALL$ is left out and gets no shake.
    EXPECT_EQ(character("mage")->getShakes().getCount(), 0u);
    EXPECT_EQ(hero->getShakes().getRunning()->getTarget(), hero->getInnerNode());
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        script->ExcCmd(kScriptFrame);
        // Gathers over ten frames, because a shake may pass through its home position in a single
        // one.
        moved = moved || hero->getInnerNode()->getPosition() != engine::Vec2(0, 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(hero->getPosition(), place) << "the character itself stays";
    run("*HCHR_SHK01,param=hero,#");
    EXPECT_EQ(hero->getShakes().getCount(), 0u);
    EXPECT_EQ(hero->getInnerNode()->getPosition(), engine::Vec2(0, 0));
    // A character that leaves while it shakes takes its shake with it.
    run("*HCHR_SHK00,param=mage:8:0.05:0,#*HCHR_ENT01,param=mage,#");
    // Draining the pool carries out the releases still waiting, before another frame runs. A shake
    // that outlived its character would then work on a freed target in the step below.
    engine::AutoreleasePool::getInstance()->clear();
    script->ExcCmd(kScriptFrame);
    EXPECT_EQ(character("mage"), nullptr);
}

// ---------------------------------------------------------------- battle units

TEST_F(ScriptCharacters, PartyRowsPlaceEdgeAnimationsAtTheirSlots) {
    script->CScriptUnitENTRY("PYPOS$scene1", "NoMon");
    const CScriptUnitMng::Map& players = script->getUnitMng().getPlayers();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players.count(1), 0u) << "slot 1 is empty";
    for (int slot : {0, 2}) {
        const auto& unit = players.at(slot);
        auto* anime = dynamic_cast<EdgeAnime*>(unit->getAnime());
        ASSERT_NE(anime, nullptr) << slot;
        EXPECT_EQ(anime->getPositionUI(), CScript::PyPartyPosition(slot)) << slot;
        EXPECT_TRUE(anime->getIsVisible()) << slot;
        EXPECT_FALSE(anime->getIsFlipX()) << slot;
        EXPECT_EQ(anime->getLayerID(), kStage) << slot;
        EXPECT_EQ(unit->getKey(), slot);
        EXPECT_EQ(unit->getDirection(), engine::Vec2(-1, 0)) << slot;
    }
    EXPECT_EQ(CScript::PyPartyPosition(0), engine::Vec2(410, 284));
    EXPECT_EQ(CScript::PyPartyPosition(2), engine::Vec2(413, 492));
    // The second argument carried no position prefix, so the call filled the party's side only.
    // The next call does the reverse, with 0 for the party.
    EXPECT_TRUE(script->getUnitMng().getOthers().empty());
    script->CScriptUnitENTRY("0", "ENPOS$foes");
    const CScriptUnitMng::Map& others = script->getUnitMng().getOthers();
    ASSERT_EQ(others.size(), 2u);
    for (int slot : {0, 1}) {
        auto* anime = others.at(slot)->getAnime();
        EXPECT_EQ(anime->getPositionUI(), CScript::MnPartyPosition(slot)) << slot;
        EXPECT_TRUE(anime->getIsFlipX()) << "mirrored " << slot;
        EXPECT_EQ(others.at(slot)->getDirection(), engine::Vec2(1, 0)) << slot;
    }
    EXPECT_EQ(CScript::MnPartyPosition(1), engine::Vec2(93, 389));
    // One call empties both sides.
    script->CScriptUnitDELETE();
    EXPECT_TRUE(script->getUnitMng().getPlayers().empty());
    EXPECT_TRUE(script->getUnitMng().getOthers().empty());
}

// Only slots 0 to 5 have a position. Further slots of the row are dropped and not stacked at (0,
// 0), which is what the position lookup returns for 6.
TEST_F(ScriptCharacters, APartyRowOfMoreThanSixSlotsFillsTheSixPositionsOnly) {
    script->CScriptUnitENTRY("PYPOS$wide", "MNPOS$none");
    const CScriptUnitMng::Map& players = script->getUnitMng().getPlayers();
    ASSERT_EQ(players.size(), 6u);
    EXPECT_EQ(players.rbegin()->first, 5);
    for (const auto& [slot, unit] : players)
        EXPECT_EQ(unit->getAnime()->getPositionUI(), CScript::PyPartyPosition(slot)) << slot;
    EXPECT_EQ(CScript::PyPartyPosition(6), engine::Vec2(0, 0));
}

// ---------------------------------------------------------------- leaving the scene

TEST_F(ScriptCharacters, TheExitCoverReachesOneHundredUnitsPastEverySideOfTheScreen) {
    struct Case {
        float width, height;
    };
    for (const Case& c : std::vector<Case>{{640, 1136}, {720, 1280}}) {
        useGLView(c.width, c.height);
        // Made after the view has its new size, so the cover is laid out for that size and not for
        // the fixture's.
        auto fresh = std::make_unique<CScript>();
        fresh->init(kStage, nullptr);
        fresh->setExitSceneMask();
        COpeNodeIf* entry = fresh->getResMng().getCOpeNodeIf("EXITSCEN_MASK");
        ASSERT_NE(entry, nullptr) << c.width;
        EXPECT_EQ(entry->getKind(), COpeNodeIf::kKindMask);
        engine::Node* mask = entry->getNode();
        EXPECT_EQ(mask->getParent(), LayerManager::getInstance()->get(70));
        EXPECT_EQ(Coord::CCStoUI(mask->getPosition()),
                  engine::Vec2(-(100 + (c.width - 640) / 2), -(100 + (c.height - 1136) / 2)))
            << c.width;
        // Only the product of content size and scale counts, so the mask may be a small image
        // stretched to fit.
        EXPECT_FLOAT_EQ(mask->getContentSize().width * mask->getScaleX(), c.width + 200) << c.width;
        EXPECT_FLOAT_EQ(mask->getContentSize().height * mask->getScaleY(), c.height + 200) << c.width;
        // The anchor is the upper left corner, which makes the position checked above that corner
        // of the cover.
        EXPECT_EQ(mask->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_EQ(mask->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(mask->getOpacity(), 255);
    }
}

}  // namespace
