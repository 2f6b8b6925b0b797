// The skill cut-ins as the battle shows them: the element's effects and
// their z orders, the stacking of cut-ins, the name's flight, the slides of
// the illustrations by kind of unit, the short form, the removal of
// finished entries, and entries whose players the animation list dropped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "BattleEffectFixtures.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleUnitSkill.h"
#include "battle/view/BattleCutinData.h"
#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "core/ActionManager.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequestList.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "texture/Texture2D.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

// Shared by the cut-in calls and by the checks on where the nodes hang. The illustration must be a
// child of this layer, and the scene change test empties the same one.
constexpr int kLayer = 20;
constexpr int kUnitId = 4101;
// One frame at 60 per second. The helpers below advance time in these steps, because the code
// under test moves by frames and not in one jump.
constexpr float kStep = 1.0f / 60.0f;

// A unit of any kind with a picture, a selected skill and, when asked, a
// chosen unique skill.
class CutinUnit : public NumbersUnit {
public:
    // The unit is built with 100 and 100 for NumbersUnit and a record of its own, so the master
    // lists need no entry for kUnitId. The picture is looked up by that id, while the user unit id
    // comes from the element: element 9 gives "u9". Units of different elements therefore get
    // different effect keys.
    CutinUnit(int type, int element, int enemyType = 0) : NumbersUnit(type, 100, 100, element), _enemyType(enemyType) {
        _record = adoptRef(new UnitMst());
        _record->setUnitID(kUnitId);
        _unitMst = _record.get();
        setUnitID(kUnitId);
        setUserUnitID("u" + std::to_string(element));
    }
    // Separates the two enemies of the slide test: 2 is the rival, whose illustration is shown,
    // and 1 the monster, which has none. It stays 0 for player units and pets.
    int getEnemyType() const override { return _enemyType; }
    // Has to run before a cut-in is added, since the name and the choice between the plain and the
    // extra effect come from the selected skill. The member reference keeps the skill alive as
    // long as the unit or until the next call.
    void select(const std::string& name, bool extra) {
        _skill = adoptRef(new BattleUnitSkill());
        _skill->setSkillName(name);
        if (extra) _skill->setSkillCategory(BattleUnitSkill::CATEGORY_EXTRA);
        setSelectSkill(_skill.get());
    }
    // Adds a unique skill on top of the selected one. With both set, the effect is the plain one
    // even if the selected skill is an extra skill.
    void chooseUnique(const std::string& name) {
        _alt = adoptRef(new AltSkillMst());
        _alt->setAltSkillName(name);
        setSelectAlt(_alt.get());
    }

private:
    int _enemyType;
    RefPtr<UnitMst> _record;
    RefPtr<BattleUnitSkill> _skill;
    RefPtr<AltSkillMst> _alt;
};

// Gives the tests effect packages, one illustration and three fixed places, then drives the shared
// cut-in list directly. A test adds cut-ins for its units, steps time with run or actions, and
// reads effect, label and sprites from the entries. The expected positions are worked out from the
// places' rectangles, so changing those moves the expectations too.
class BattleCutinUtilTest : public battletest::EffectPackagesFixture {
protected:
    void SetUp() override {
        battletest::EffectPackagesFixture::SetUp();
        // A skip inside the base SetUp returns from that function alone, so this one has to stop
        // by itself before it opens packages that may not be there.
        if (IsSkipped()) return;
        // A fatal failure inside openPackages would otherwise end just the helper, and the tests
        // would go on without an illustration.
        ASSERT_NO_FATAL_FAILURE(openPackages("cutins.cpk", {{GameUtils::getUnitIllsImage(kUnitId, "full", 0),
                                                             tv2test::solidPNG(kPictureWidth, 40, tv2test::colors::kWhite),
                                                             "", ""}}));
        // Both lists are shared by the whole process. Entries left from an earlier test would
        // shift the indices entry() uses, and leftover sounds would spoil cutinSounds().
        list()->removeAllObjects();
        SoundRequestList::shared()->removeAllObjects();
        illust = adoptRef(new LayoutCache(Rect(30, 200, 400, 300), 0));
        // The full form puts its effect at the middle of this width, 20 + 600 / 2 = 320, and 80
        // below its top, 300 + 80 = 380.
        effectPlace = adoptRef(new LayoutCache(Rect(20, 300, 600, 100), 0));
        namePlace = adoptRef(new LayoutCache(Rect(0, 420, 640, 40), 0));
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped SetUp as well, and then there are no cut-ins
        // to take down.
        if (!IsSkipped()) {
            // The cut-ins go before the base TearDown, while the layers and players they refer to
            // are still set up.
            BattleCutinUtil::skillCutinAllDel();
            list()->removeAllObjects();
        }
        battletest::EffectPackagesFixture::TearDown();
    }
    static BattleCutinDataList* list() { return BattleCutinDataList::shared(); }
    static BattleCutinData* entry(int i) { return list()->getList().at(static_cast<size_t>(i)); }
    // Time on: the actions, the players, then the cut-in step.
    static void run(float seconds) {
        // Adding 1/60 over and over gathers rounding error, so the loop stops half a step early
        // instead of comparing with the exact end. run(0.1f) makes 6 steps and run(kStep) exactly
        // one.
        for (float t = 0; t < seconds - kStep / 2; t += kStep) {
            Director::getInstance()->getActionManager()->update(kStep);
            SSAnimeList::shared()->update(kStep);
            // The cut-in step comes last so that it sees the actions and players that ended in
            // this same frame. Placed first, it would remove a finished entry one frame late.
            BattleCutinUtil::skillCutinUpdate();
        }
    }
    static void actions(float seconds) {
        // Leaves out the players and the cut-in step, so no entry is removed however long the
        // actions run. Tests that hold a raw label, effect or sprite pointer across time depend on
        // that.
        for (float t = 0; t < seconds - kStep / 2; t += kStep) Director::getInstance()->getActionManager()->update(kStep);
    }
    static int cutinSounds() {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& r : SoundRequestList::shared()->getNowQueue()) n += r->getSoundID() == BattleCutinUtil::SE_CUTIN;
        return n;
    }
    static float screen() { return float(CommonUtils::getScreenWidth()); }
    void add(BattleUnit* unit, float yOffset = 0) {
        BattleCutinUtil::skillCutinAdd(unit, illust.get(), effectPlace.get(), namePlace.get(), kLayer, yOffset);
    }

    static constexpr int kPictureWidth = 120;
    RefPtr<LayoutCache> illust, effectPlace, namePlace;
};

TEST_F(BattleCutinUtilTest, TheEffectsFollowTheElementTheExtraSkillAndTheUniqueSkill) {
    struct Case {
        const char* what;
        int element;
        bool extra, unique;
        const char* main;
        const char* back;  // "" none
    };
    const Case cases[] = {
        {"a QB of element 9 is fire", 9, false, false, "qb_fire/anime", ""},
        {"an SQB adds the back effect", 2, true, false, "sqb_water/anime", "sqb_water_back/anime"},
        {"a unique skill on an SQB is plain", 4, true, true, "qb_thunder/anime", ""},
    };
    for (const Case& c : cases) {
        CutinUnit unit(BattleUnit::TYPE_PLAYER, c.element);
        unit.select("Blade", c.extra);
        if (c.unique) unit.chooseUnique("Oath");
        list()->removeAllObjects();
        // A base other than 0 shows that the orders are relative to it: back effect at 100, main
        // effect at 110, name at 120, and the base moved on to 150 for the next cut-in.
        list()->setBackZorder(100);
        add(&unit);
        ASSERT_EQ(list()->getCount(), 1) << c.what;
        SSAnime* main = entry(0)->getEffect();
        ASSERT_NE(main, nullptr) << c.what;
        EXPECT_EQ(main->getAnimeName(), c.main) << c.what;
        EXPECT_EQ(main->getLocalZOrder(), 110) << c.what;
        // The effect is filed under the user unit id, for example "u2" for element 2.
        EXPECT_EQ(main->getKey(), unit.getUserUnitID()) << c.what;
        SSAnime* back = entry(0)->getBackEffect();
        // An empty string in the table means that no back effect may exist at all, which is
        // checked in the other branch.
        if (*c.back) {
            ASSERT_NE(back, nullptr) << c.what;
            EXPECT_EQ(back->getAnimeName(), c.back) << c.what;
            EXPECT_EQ(back->getLocalZOrder(), 100) << c.what;
            EXPECT_EQ(back->getPositionUI(), main->getPositionUI()) << c.what;
        } else {
            EXPECT_EQ(back, nullptr) << c.what;
        }
        EXPECT_EQ(entry(0)->getLabel()->getLocalZOrder(), 120) << c.what;
        EXPECT_EQ(list()->getBackZorder(), 150) << c.what;
        // Removes this round's nodes and players before the unit goes out of scope, so the next
        // round starts with an empty animation list.
        BattleCutinUtil::skillCutinAllDel();
        SSAnimeList::shared()->removeAllAnime();
    }
}

TEST_F(BattleCutinUtilTest, ALaterCutinStacksFiftyHigherAndTheBaseFallsBackOnceAllHaveEnded) {
    CutinUnit first(BattleUnit::TYPE_PLAYER, 1);
    CutinUnit second(BattleUnit::TYPE_PLAYER, 3);
    first.select("One", false);
    second.select("Two", false);
    add(&first);
    // Six frames are far too few for the first cut-in to end, so the second one is added while the
    // first still holds its place.
    run(0.1f);
    add(&second, 30);
    ASSERT_EQ(list()->getCount(), 2);
    // Effect, name and illustration are all compared by difference, so the whole second cut-in
    // must lie above the first by the same step.
    const int step = BattleCutinDataList::Z_STEP;
    EXPECT_EQ(entry(1)->getEffect()->getLocalZOrder() - entry(0)->getEffect()->getLocalZOrder(), step);
    EXPECT_EQ(entry(1)->getLabel()->getLocalZOrder() - entry(0)->getLabel()->getLocalZOrder(), step);
    EXPECT_EQ(entry(1)->getSprites().at(0)->getLocalZOrder() - entry(0)->getSprites().at(0)->getLocalZOrder(), step);
    EXPECT_EQ(list()->getBackZorder(), 2 * step);
    // Three seconds outlast the 1.3 s slides and the effects of both cut-ins. With the list empty
    // the base returns to 0; without that, later cut-ins would climb higher with each skill.
    run(3.0f);
    EXPECT_EQ(list()->getCount(), 0);
    EXPECT_EQ(list()->getBackZorder(), 0);

    // Every start asks for the sound, with or without a unit or a picture.
    CutinUnit monster(BattleUnit::TYPE_ENEMY, 1, 1);
    // The starts capture the units and places by reference, so they must be called while this
    // test's locals live, as the loop below does.
    struct Start {
        const char* what;
        std::function<void()> start;
    };
    const Start starts[] = {
        {"full form", [&] { add(&first); }},
        {"full form without a unit", [&] { add(nullptr); }},
        {"short form", [&] { BattleCutinUtil::skillOffCutinSet(&first, effectPlace.get(), namePlace.get(), kLayer, 0); }},
        {"short form without a unit",
         [&] { BattleCutinUtil::skillOffCutinSet(nullptr, effectPlace.get(), namePlace.get(), kLayer, 0); }},
        {"short form of a monster",
         [&] { BattleCutinUtil::skillOffCutinSet(&monster, effectPlace.get(), namePlace.get(), kLayer, 0); }},
    };
    for (const Start& s : starts) {
        // The queue is emptied before each start, so the count of 1 belongs to that start and not
        // to the ones before.
        SoundRequestList::shared()->removeAllObjects();
        s.start();
        EXPECT_EQ(cutinSounds(), 1) << s.what;
    }
    // The list was empty before the loop and is not cleared in it. The full and the short form for
    // the first unit leave one entry each; the other three starts leave none.
    EXPECT_EQ(list()->getCount(), 2) << "no entry without a unit, none for a monster's short form";
}

TEST_F(BattleCutinUtilTest, TheFullFormsEffectAndNameFlyWhereTheirPlacesSay) {
    CutinUnit unit(BattleUnit::TYPE_PLAYER, 5);
    const std::string name = "Skyfall";
    unit.select(name, false);
    // A fraction makes the truncation visible: the effect lies at 380 + 12 = 392 and the name at
    // int(420 + 12.7) = 432.
    const float yOffset = 12.7f;
    add(&unit, yOffset);
    ASSERT_EQ(list()->getCount(), 1);
    const Rect& e = effectPlace->rect;
    EXPECT_EQ(entry(0)->getEffect()->getPositionUI(),
              Vec2(int(e.origin.x + e.size.width / 2), int(e.origin.y + 80) + int(yOffset)));

    StringLabelList* label = entry(0)->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), name);
    EXPECT_EQ(label->getBaseFontSize(), BattleCutinUtil::NAME_FONT_SIZE);
    const float y = float(int(namePlace->rect.origin.y + yOffset));
    // The name starts left of the screen by its own width plus 64, so a longer name starts further
    // out. The width must be measured at the same font size as the label's.
    const float startX = -float(CommonUtils::getStringWidth(name, BattleCutinUtil::NAME_FONT_SIZE) + 64);
    EXPECT_EQ(label->getBaseX(), startX);
    EXPECT_EQ(label->getBaseY(), y);
    ASSERT_NE(label->getDriver(), nullptr);
    struct Mark {
        float seconds, x;
    };
    // The seconds are added up, not counted from the start: x is 8 after 0.2 s, 108 after 1.2 s
    // and two screen widths after 1.3 s. The name rushes in, drifts by 100 and rushes out.
    const Mark marks[] = {{0.2f, 8}, {1.0f, 108}, {0.1f, 2 * screen()}};
    for (const Mark& m : marks) {
        actions(m.seconds);
        // The flight moves the driver node, so the position is read there. Half a pixel of
        // tolerance covers the rounding of the many small steps.
        EXPECT_NEAR(label->getDriver()->getPositionUI().x, m.x, 0.5f) << m.seconds;
        EXPECT_NEAR(label->getDriver()->getPositionUI().y, y, 0.5f) << m.seconds;
    }
}

TEST_F(BattleCutinUtilTest, IllustrationsSlideByTheKindOfUnit) {
    struct Case {
        const char* what;
        int type, enemyType;
        bool shown, flipped;
    };
    const Case cases[] = {
        {"player unit", BattleUnit::TYPE_PLAYER, 0, true, false},
        {"rival", BattleUnit::TYPE_ENEMY, 2, true, true},
        {"monster", BattleUnit::TYPE_ENEMY, 1, false, false},
    };
    const float yOffset = 6.5f;
    const Rect& place = illust->rect;
    for (const Case& c : cases) {
        CutinUnit unit(c.type, 1, c.enemyType);
        unit.select("Edge", false);
        list()->removeAllObjects();
        add(&unit, yOffset);
        ASSERT_EQ(list()->getCount(), 1) << c.what;
        EXPECT_NE(entry(0)->getEffect(), nullptr) << c.what << ": an effect";
        EXPECT_NE(entry(0)->getLabel(), nullptr) << c.what << ": a name";
        if (!c.shown) {
            EXPECT_TRUE(entry(0)->getSprites().empty()) << c.what;
            // Without an illustration there is no slide to follow. The entry itself must still
            // carry the effect and the name, as checked above.
            continue;
        }
        ASSERT_EQ(entry(0)->getSprites().size(), 1u) << c.what;
        // The entry hands out a more general type, and the flip can be asked of a GameSprite. The
        // cast is unchecked, so it holds as long as the illustrations are made as GameSprites.
        auto* sprite = static_cast<GameSprite*>(entry(0)->getSprites().at(0));
        EXPECT_EQ(sprite->getParent(), LayerManager::getInstance()->get(kLayer)) << c.what;
        EXPECT_EQ(sprite->isFlippedX(), c.flipped) << c.what;
        const float w = sprite->getContentSize().width;
        const float yy = float(int(place.origin.y + yOffset));
        const float start = c.flipped ? -screen() : screen();
        // The rival's place is mirrored. On a screen 640 wide with a picture 120 wide, x = 30
        // becomes 640 - 30 - 120 = 490, whereas the player unit stops at 30.
        const float target = c.flipped ? screen() - place.origin.x - w : place.origin.x;
        // After arriving, the picture keeps drifting the way it came in: a player unit from 30 to
        // -34, a rival in the example from 490 to 554.
        const float drift = c.flipped ? 64 : -64;
        EXPECT_EQ(sprite->getPositionUI(), Vec2(start, yy)) << c.what;
        actions(0.2f);
        EXPECT_NEAR(sprite->getPositionUI().x, target, 0.5f) << c.what;
        actions(1.0f);
        EXPECT_NEAR(sprite->getPositionUI().x, target + drift, 0.5f) << c.what;
        EXPECT_NEAR(sprite->getPositionUI().y, yy, 0.5f) << c.what;
        BattleCutinUtil::skillCutinAllDel();
        SSAnimeList::shared()->removeAllAnime();
    }
}

TEST_F(BattleCutinUtilTest, TheShortFormShowsASmallEffectAndTheNameForPlayersAndPets) {
    for (int type : {BattleUnit::TYPE_PLAYER, BattleUnit::TYPE_PET}) {
        CutinUnit unit(type, 6);
        const std::string name = "Night";
        unit.select(name, false);
        list()->removeAllObjects();
        // Cut down to 4 before it is added, giving 380 + 4 = 384 for the effect and 420 + 32 + 4 =
        // 456 for the name.
        const float yOffset = 4.9f;
        BattleCutinUtil::skillOffCutinSet(&unit, effectPlace.get(), namePlace.get(), kLayer, yOffset);
        ASSERT_EQ(list()->getCount(), 1) << type;
        EXPECT_TRUE(entry(0)->getSprites().empty()) << type;
        SSAnime* effect = entry(0)->getEffect();
        ASSERT_NE(effect, nullptr) << type;
        EXPECT_EQ(effect->getAnimeName(), "qb_dark/anime") << type;
        // Unlike the full form, the effect sits at x = 0 and not at the middle of its place.
        EXPECT_EQ(effect->getPositionUI(), Vec2(0, int(effectPlace->rect.origin.y + 80) + int(yOffset))) << type;
        EXPECT_FLOAT_EQ(effect->getScaleX(), 0.6f) << type;
        StringLabelList* label = entry(0)->getLabel();
        ASSERT_NE(label, nullptr) << type;
        EXPECT_EQ(label->getBaseFontSize(), BattleCutinUtil::SHORT_NAME_FONT_SIZE) << type;
        EXPECT_EQ(label->getBaseX(),
                  -float(CommonUtils::getStringWidth(name, BattleCutinUtil::SHORT_NAME_FONT_SIZE) + 28))
            << type;
        EXPECT_EQ(label->getBaseY(), float(int(namePlace->rect.origin.y + 32) + int(yOffset))) << type;
        actions(1.0f);
        EXPECT_FLOAT_EQ(effect->getScaleX(), 0.6f) << type << ": it waits a second";
        // After the second of waiting the effect folds up within 0.2 s: the width goes from 0.6 to
        // 0.5 while the height goes to 0.
        actions(0.2f);
        EXPECT_NEAR(effect->getScaleX(), 0.5f, 1e-4f) << type;
        EXPECT_NEAR(effect->getScaleY(), 0.0f, 1e-4f) << type;
        BattleCutinUtil::skillCutinAllDel();
        SSAnimeList::shared()->removeAllAnime();
    }
}

TEST_F(BattleCutinUtilTest, AnEntryEndsWithItsEffectAndItsSlidesNotWithItsName) {
    CutinUnit unit(BattleUnit::TYPE_PLAYER, 3);
    unit.select("Root", false);
    add(&unit);
    ASSERT_EQ(list()->getCount(), 1);
    // These references keep the sprite and the label alive once the entry has let go of them, so
    // their parents can still be asked for at the end.
    RefPtr<Node> sprite = entry(0)->getSprites().at(0);
    RefPtr<StringLabelList> label = entry(0)->getLabel();
    // The package's animation (20 frames at 30 fps) ends before the slide's 1.3 s.
    const float effectSeconds = battletest::effectPackageFrames("qb_base_fx_tree.ssbp") / 30.0f;
    // Guards the setup: with 20 frames the effect ends at about 0.67 s and the run at 0.77 s,
    // inside the slide. A longer animation in the package would make the next check prove nothing.
    ASSERT_LT(effectSeconds + 0.1f, 1.3f);
    run(effectSeconds + 0.1f);
    EXPECT_EQ(list()->getCount(), 1) << "the illustration still slides";
    sprite->stopAllActions();
    // Gives the name five seconds of work, so it is certainly busy when the entry is due to leave.
    label->runAction(MoveBy::create(5, Vec2(1, 0)));
    run(kStep);
    EXPECT_EQ(list()->getCount(), 0) << "the name is not waited for";
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(label->getParent(), nullptr);
    // Taking the entry down also stops the name's action; otherwise it would stay in the action
    // manager for a node that is off the screen.
    EXPECT_EQ(label->getNumberOfRunningActions(), 0);
}

// The fault: the animation list drops every player at a scene change while
// the entry still names them; such an entry must leave without touching them.
TEST_F(BattleCutinUtilTest, ACutinWhosePlayersTheListDroppedLeavesAtTheNextUpdate) {
    CutinUnit unit(BattleUnit::TYPE_PLAYER, 2);
    // An extra skill, so that the entry names two players and both references are put to the test.
    unit.select("Tide", true);
    add(&unit);
    ASSERT_EQ(list()->getCount(), 1);
    ASSERT_NE(entry(0)->getBackEffect(), nullptr);
    // The slide is stopped first, because a running one would keep the entry in the list whatever
    // became of its players.
    entry(0)->getSprites().at(0)->stopAllActions();
    // A scene change: the list lets its players go and the layers are emptied.
    SSAnimeList::shared()->removeAllAnime();
    LayerManager::getInstance()->get(kLayer)->removeAllChildren();
    // Objects waiting in the pool are released now, so the players are really let go before the
    // entry is asked about them.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(entry(0)->getEffect(), nullptr);
    EXPECT_EQ(entry(0)->getBackEffect(), nullptr);
    // With both players gone and no slide running, nothing is left to wait for, and a single step
    // removes the entry.
    BattleCutinUtil::skillCutinUpdate();
    EXPECT_EQ(list()->getCount(), 0);
}

}  // namespace
