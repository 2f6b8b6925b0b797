// The battle presentation's shared helpers: name colours, icon cells, the
// percent of a gauge, points around a unit, move targets, effect-group texts,
// special-battle entries and the clipped thumbnails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/UserConfigInfo.h"
#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/MonsterUnit.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterParty.h"
#include "battle/PlayerParty.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "image/Image.h"
#include "lib/anime/BattleAnime.h"
#include "lib/cri/TextureLoader.h"
#include "master/BattleGroupMst.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "rules/GameUtils.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"

namespace {

// A figure of a chosen size.
class SizedFigure : public BattleAnime {
public:
    // Both size getters return the size given here, whatever animation is asked for, so positions
    // worked out from the figure do not depend on which animation is active.
    SizedFigure(float w, float h) : _size(w, h) {}
    engine::Size getSize() override { return _size; }
    engine::Size getSize(int) override { return _size; }
    int getAnimeType() const override { return 1; }
    bool existAnimeID(int) const override { return true; }
    void onSetActiveAnimeID(int, bool) override {}

private:
    engine::Size _size;
};

// A unit with a figure of that size and chosen display offsets.
class PlacedUnit : public NumbersUnit {
public:
    // The member keeps the figure's creation reference for as long as the unit lives, and setAnime
    // gets the plain pointer. The offsets are public so that a test can set them after
    // construction and the overridden getters return them.
    PlacedUnit(float w, float h) : NumbersUnit(BattleUnit::TYPE_ENEMY, 1, 1), _figure(engine::adoptRef(new SizedFigure(w, h))) {
        setAnime(_figure.get());
    }
    engine::Vec2 getHpDispOffset() const override { return hpOffset; }
    engine::Vec2 getBuffIconDispOffset() const override { return buffOffset; }
    engine::Vec2 getMoveOffset() const override { return moveOffset; }
    engine::Vec2 hpOffset, buffOffset, moveOffset;

private:
    engine::RefPtr<SizedFigure> _figure;
};

// Types 0 and 1 share one colour. 7 and -1 lie just outside the known range on either side and
// must fall back to grey instead of reading past a table.
TEST(BattleUtilsColours, TheElementsHaveTheirColoursAndTheRestIsGrey) {
    struct Case {
        int type;
        engine::Color3B colour;
    } cases[] = {
        {0, {253, 126, 117}}, {1, {253, 126, 117}}, {2, {151, 200, 255}}, {3, {187, 253, 155}},
        {4, {253, 241, 199}}, {5, {220, 234, 245}}, {6, {223, 204, 250}}, {7, {204, 204, 204}},
        {-1, {204, 204, 204}},
    };
    for (const Case& c : cases) {
        const engine::Color3B got = BattleUtils::getNameColor(c.type);
        EXPECT_EQ(got.r, c.colour.r) << c.type;
        EXPECT_EQ(got.g, c.colour.g) << c.type;
        EXPECT_EQ(got.b, c.colour.b) << c.type;
    }
}

TEST(BattleUtilsPercent, AnEmptyMaximumGivesNothingAndTheShareIsHeldToAHundred) {
    // A maximum of 0 or below gives 0 without a division. Otherwise the share is clamped at both
    // ends: 1500 of 1000 would be 150 and is held to 100, -50 of 1000 is held to 0, and 250 of
    // 1000 is 25.
    struct Case {
        float max, value, percent;
    } cases[] = {{0, 5, 0}, {-10, 5, 0}, {1000, 1500, 100}, {1000, 250, 25}, {1000, -50, 0}, {1000, 0, 0},
                 {1000, 1000, 100}};
    for (const Case& c : cases) {
        const float p = BattleUtils::getDispPercent(c.max, c.value);
        EXPECT_FLOAT_EQ(p, c.percent) << c.max << " " << c.value;
        // Converting NaN or an infinity to int is undefined in C++, so a caller that truncates the
        // percent relies on it being finite even for a maximum of 0.
        EXPECT_EQ(static_cast<int>(p), static_cast<int>(c.percent)) << "a truncation is defined";
    }
}

TEST(BattleUtilsCells, ASheetNarrowerThanOneCellHoldsNoCell) {
    engine::Rect cell;
    // A sheet 20 wide has 20 / 34 = 0 whole columns, and the row is found by dividing by the
    // columns, so this case has to be refused before the division. A negative index is refused as
    // well.
    EXPECT_FALSE(BattleUtils::getIconCellRect(0, 20, BattleUtils::STATE_ICON_SIZE, cell));
    EXPECT_FALSE(BattleUtils::getIconCellRect(-1, 136, BattleUtils::STATE_ICON_SIZE, cell));
    // 136 / 34 gives 4 columns, so index 4, counted from 0, is the first cell of the second row: x
    // 0, y 34.
    ASSERT_TRUE(BattleUtils::getIconCellRect(4, 136, BattleUtils::STATE_ICON_SIZE, cell));
    EXPECT_EQ(cell.origin, engine::Vec2(0, 34));
}

TEST(BattleUtilsXqb, TheThreeComboKindsHaveFramesAndNoOtherDoes) {
    EXPECT_STREQ(BattleUtils::getXQBIconFrameName(1), "xqb_icon_sword.png");
    EXPECT_STREQ(BattleUtils::getXQBIconFrameName(2), "xqb_icon_rush.png");
    EXPECT_STREQ(BattleUtils::getXQBIconFrameName(3), "xqb_icon_chain.png");
    for (int type : {0, 4, -1}) EXPECT_EQ(BattleUtils::getXQBIconFrameName(type), nullptr) << type;
}

class BattleUtilsSheets : public tv2test::GameRenderTestFixture {
protected:
    // The order matters: the base fixture and the view come first, then the layers, and the sheets
    // are loaded last because creating their textures needs a GL context.
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        // With 34 wide cells this sheet holds 4 columns and 2 rows; the skill sheet below holds 8
        // columns and 2 rows of 32 wide cells.
        load(BattleUtils::BAD_STATE_ICON_SHEET, 136, 68);
        load(BattleUtils::SKILL_ICON_SHEET, 256, 64);
        load("narrow_sheet.png", 20, 20);
    }
    // Registers a plain w x h sheet under the name, at 4 bytes a pixel. The ASSERT and the skip
    // return only from this helper, so SetUp goes on to the next sheet, but gtest does not run the
    // test's body once SetUp has failed fatally or been skipped.
    void load(const char* name, int w, int h) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 200);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), w, h, engine::PixelFormat::RGBA8888));
        if (!TextureLoader::shared()->loadStart(&image, name)) GTEST_SKIP() << "no GL context";
    }
    void TearDown() override {
        // The layers are closed before the base fixture goes, in the reverse order of SetUp.
        tv2test::GameWorld::closeLayers();
        tv2test::GameRenderTestFixture::TearDown();
    }
};

TEST_F(BattleUtilsSheets, CellsAreCutRowByRowFromTheirSheets) {
    // Bad state ids start at 1, so the cell is id - 1. Id 4 is cell 3 at x 3 * 34 = 102, the last
    // of the first row, and id 5 is cell 4, which wraps to x 0, y 34.
    struct Case {
        int id;
        engine::Rect rect;
    } badStates[] = {{1, {0, 0, 34, 34}}, {4, {102, 0, 34, 34}}, {5, {0, 34, 34, 34}}};
    for (const Case& c : badStates) {
        engine::Sprite* icon = BattleUtils::getBadStateIcon(c.id);
        ASSERT_NE(icon, nullptr) << c.id;
        EXPECT_EQ(icon->getTextureRect().origin, c.rect.origin) << c.id;
        EXPECT_EQ(icon->getTextureRect().size, c.rect.size) << c.id;
        // The icon comes back hidden, so the caller has to show it.
        EXPECT_FALSE(icon->isVisible());
    }
    EXPECT_EQ(BattleUtils::getBadStateIcon(0), nullptr) << "id 0 would be cell -1";
    EXPECT_EQ(BattleUtils::getBadStateIcon(-3), nullptr);

    // Skill icons count from 0, unlike bad states: 9 in a sheet of 8 columns is column 1, row 1,
    // hence (32, 32).
    GameSprite* skill = BattleUtils::createSkillIcon(9);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getTextureRect().origin, engine::Vec2(32, 32));
    EXPECT_EQ(skill->getTextureRect().size, engine::Size(32, 32));

    // The form that takes a batch cuts 16 wide cells and never starts a second row: id 3 is cell 2
    // at x 2 * 16 = 32. Id 0 is refused here too.
    auto* batch = engine::SpriteBatchNode::createWithTexture(CommonUtils::getTextureForResourceCpk("narrow_sheet.png"));
    ASSERT_NE(batch, nullptr);
    engine::Sprite* small = BattleUtils::getBadStateIcon(batch, 3);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getTextureRect().origin, engine::Vec2(32, 0)) << "16 wide cells in one row";
    EXPECT_EQ(BattleUtils::getBadStateIcon(batch, 0), nullptr);
}

TEST_F(BattleUtilsSheets, TheHexagonThumbnailIsAsHighAsTheFrame) {
    // Frame and image have different shapes on purpose. The image is stretched on each axis by
    // itself to the frame's height of 100: 40 wide takes a scale of 2.5 and 50 high a scale of 2.
    // The frame's width of 90 plays no part.
    GameSprite* frame = GameSprite::createFill(90, 100, engine::Color3B(1, 2, 3));
    GameSprite* image = GameSprite::createFill(40, 50, engine::Color3B(4, 5, 6));
    const float x = 200, y = 300;
    GameClippingNode* clip = BattleUtils::createBattleUnitThum(5, 7, x, y, 3.0f, frame, image);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(image->getContentSize().width * image->getScaleX(), 100);
    EXPECT_FLOAT_EQ(image->getContentSize().height * image->getScaleY(), 100);
    EXPECT_EQ(image->getPositionUI(), engine::Vec2(x, y));
    // Half the frame's height is the size passed in. The corners start at the right, level with
    // the centre, and the fourth one mirrors the first on the left, so an even walk around the
    // outline gives index 3 for the opposite corner.
    const std::vector<engine::Vec2> hexagon = BattleUtils::getThumHexagon(x, y, 50);
    ASSERT_EQ(hexagon.size(), 6u);
    EXPECT_NEAR(hexagon[0].x, x + 48.5f, 1e-3);
    EXPECT_NEAR(hexagon[0].y, y, 1e-3);
    EXPECT_NEAR(hexagon[1].x, x + 25.5f, 1e-3);
    EXPECT_NEAR(hexagon[1].y, y + 42.868f, 1e-3);
    EXPECT_NEAR(hexagon[3].x, x - 48.5f, 1e-3);
    EXPECT_NEAR(hexagon[3].y, y, 1e-3);

    GameSprite* strip = GameSprite::createFill(80, 80, engine::Color3B(7, 8, 9));
    // Here there is no frame, so a null one must be accepted. The image is placed 30 less in y
    // than the point asked for, 270 instead of 300.
    GameClippingNode* stripClip = BattleUtils::createMonsterUnitThum(5, 7, x, y, 1.0f, nullptr, strip);
    ASSERT_NE(stripClip, nullptr);
    EXPECT_EQ(strip->getPositionUI(), engine::Vec2(x, y - 30));
    EXPECT_EQ(stripClip->getLocalZOrder(), 6);
}

class BattleUtilsField : public tv2test::GameLayersFixture {
protected:
    // The helpers find the battle through the shared BattleState rather than through an argument,
    // so the recording manager has to be registered there before a test calls them.
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        _manager = engine::adoptRef(new RecordingManager());
        BattleState::shared()->setBattleManager(_manager.get());
    }
    void TearDown() override {
        // The shared state is cleared before the reference is dropped, so that it does not point
        // at a destroyed manager while the base fixture tears down.
        BattleState::shared()->setBattleManager(nullptr);
        _manager.reset();
        tv2test::GameLayersFixture::TearDown();
    }
    // Records what it is asked to add and when the background effect turns.
    class RecordingManager : public MissionBattleManager {
    public:
        // The overrides only write down the call and leave out the base behaviour, so no party is
        // really built and a test can compare the texts exactly, order included.
        void addPlayerParty(int n, bool moveIn) override { calls.push_back("player " + std::to_string(n) + (moveIn ? " in" : " still")); }
        void addPlayerPartyNpc(int n, bool moveIn) override { calls.push_back("npc " + std::to_string(n) + (moveIn ? " in" : " still")); }
        void addMonsterParty(int n) override { calls.push_back("monster " + std::to_string(n)); }
        void setBgEffectOffTimer(int frames) override { calls.push_back("bg off " + std::to_string(frames)); }
        void setBgEffectOnTimer(int frames) override { calls.push_back("bg on " + std::to_string(frames)); }
        std::vector<std::string> calls;
    };
    engine::RefPtr<RecordingManager> _manager;
};

TEST_F(BattleUtilsField, PointsStandOffTheTouchRectangle) {
    // 80 x 60 default touch rectangle at (100, 200): the figure is 0.7 of it.
    PlacedUnit u(80 / 0.7f, 60 / 0.7f);
    // The default position is the middle of the rectangle's edge with the greatest y: 100 + 80 / 2
    // = 140 and 200 + 60 = 260.
    u.setDefaultX(140);
    u.setDefaultY(260);
    u.setTargetTouchRect(engine::Rect(100, 200, 80, 60));
    u.hpOffset = engine::Vec2(4, -2);
    u.buffOffset = engine::Vec2(0, -10);
    // In y the offset of -2 takes 260 to 258. In x the bar ends at 94, which is 6 left of the
    // rectangle even after the offset of 4 to the right.
    const engine::Vec2 hp = BattleUtils::getUnitMiniHpBarPoint(&u);
    EXPECT_FLOAT_EQ(hp.x, 94);
    EXPECT_FLOAT_EQ(hp.y, 258);
    // The icons are centred on x 140 and go to the other edge: y 200 with the offset of -10 is
    // 190. The division by 0.7 is not exact in floats, hence the tolerance.
    const engine::Vec2 buff = BattleUtils::getUnitBuffIconPoint(&u);
    EXPECT_NEAR(buff.x, 140, 1e-3);
    EXPECT_NEAR(buff.y, 190, 1e-3);
}

TEST_F(BattleUtilsField, AStrikerStopsBesideItsTargetOnItsOwnSideAfterOneDraw) {
    // The striker stops 110 from the target's x of 300. It stands at 410 when the target's line is
    // equal or higher than its own and at 190 when it is lower; the row with two equal lines fixes
    // which side a tie takes.
    struct Case {
        int targetLine, strikerLine;
        float x;
    } cases[] = {{2, 1, 410}, {0, 1, 190}, {1, 1, 410}};
    for (const Case& c : cases) {
        PlacedUnit striker(96, 100), target(120, 80);
        striker.moveOffset = engine::Vec2(10, 5);
        striker.setLineNum(c.strikerLine);
        target.setLineNum(c.targetLine);
        target.setX(300);
        target.setY(500);
        GameUtils::initBattleRandom(77);
        const engine::Vec2 p = BattleUtils::getMovePositionWithSingleTarget(&striker, &target);
        // Battle draws come from the lrand48 stream, so the next raw value shows how far the call
        // has moved it.
        const long next = lrand48();
        EXPECT_FLOAT_EQ(p.x, c.x) << c.targetLine;
        // The draw lies between 480 and 500, up to 20 less than the target's y, and the striker's
        // own offset of 5 is added after it, which gives 485 to 505.
        EXPECT_GE(p.y, 485);
        EXPECT_LE(p.y, 505);
        // The same seed with one draw taken by hand leaves the stream where the move left it.
        GameUtils::initBattleRandom(77);
        // Taking the offset of 5 off again gives back the drawn number. This draw must come before
        // the lrand48 comparison below, since it brings the stream to the same place.
        EXPECT_EQ(static_cast<int>(p.y) - 5, GameUtils::getBattleRandom(480, 500));
        EXPECT_EQ(lrand48(), next) << "exactly one battle draw";
    }
}

TEST_F(BattleUtilsField, SeveralTargetsAreStruckFromBelowTheFieldsMiddle) {
    // The middle of this field is x 320 and y 100 + 600 / 2 = 400. The strikers gather at 548, so
    // 148 further in y than the middle. The function takes no arguments and reads the field from
    // the registered manager.
    _manager->setFieldRect(engine::Rect(0, 100, 640, 600));
    const engine::Vec2 p = BattleUtils::getMovePositionWithMultiTarget();
    EXPECT_FLOAT_EQ(p.x, 320);
    EXPECT_FLOAT_EQ(p.y, 548);
}

TEST_F(BattleUtilsField, EffectTextsPlaceTheirGroupsByKind) {
    // An empty text and a lone 0 both mean no effect, and give an empty list rather than a step
    // with default values.
    EXPECT_TRUE(BattleUtils::readBattleEffect("", 0, 0, {}, {}).empty());
    EXPECT_TRUE(BattleUtils::readBattleEffect("0", 0, 0, {}, {}).empty());

    const engine::Rect target(280, 460, 40, 80), field(0, 100, 640, 600);
    const std::vector<BattleUtils::EffectStep> steps =
        BattleUtils::readBattleEffect("3:30:700,5:40:701,2:50:702", 10, 0, target, field);
    ASSERT_EQ(steps.size(), 3u);
    // Kinds 5 and 2 ignore the target and field passed in and use this one point, for placement
    // and area alike; only kind 3 keeps the two rectangles.
    const engine::Rect fixed(CommonUtils::getGameCanvasWidth() / 2.0f, 800, 1, 1);
    // Each entry reads kind:delay:group, and the 10 passed in is taken off every delay: 30, 40 and
    // 50 become 20, 30 and 40. The steps keep the order of the text.
    struct Want {
        int group, layer, z, delay;
        engine::Rect placement, area;
    } wants[] = {{700, 14, 2000, 20, target, field}, {701, 31, 2000, 30, fixed, fixed}, {702, 3, 80, 40, fixed, fixed}};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].action, BattleUtils::EffectStep::GROUP) << i;
        EXPECT_EQ(steps[i].group, wants[i].group) << i;
        EXPECT_EQ(steps[i].layer, wants[i].layer) << i;
        EXPECT_EQ(steps[i].z, wants[i].z) << i;
        EXPECT_EQ(steps[i].delay, wants[i].delay) << i;
        EXPECT_TRUE(steps[i].placement.equals(wants[i].placement)) << i;
        EXPECT_TRUE(steps[i].area.equals(wants[i].area)) << i;
    }
    // Other kinds and the layer offset.
    const std::vector<BattleUtils::EffectStep> shifted = BattleUtils::readBattleEffect("4:0:1,9:0:2", 0, 20, target, field);
    ASSERT_EQ(shifted.size(), 2u);
    // The offset of 20 is added to the layer of the kind, so 4 goes to 12 + 20 = 32 and 9 to 7 +
    // 20 = 27.
    EXPECT_EQ(shifted[0].layer, 32);
    EXPECT_EQ(shifted[1].layer, 27);
}

TEST_F(BattleUtilsField, ShortEntriesAreSkippedUnlessTheyNeedNoGroup) {
    // Kinds -1 and -2 switch the background effect and need only a delay: 15 - 10 = 5 and 12 - 10
    // = 2. With no delay they do nothing, and kind 3 does nothing without its group. Numbers are
    // read from their leading digits, and the lowest int less 10 is held at the lowest int instead
    // of wrapping round.
    struct Case {
        const char* text;
        std::vector<std::string> calls;
    } cases[] = {
        {"-1:15:0", {"bg off 5"}},
        {"-2:12", {"bg on 2"}},
        {"-1", {}},
        {"3:30", {}},
        {"-1x:15y", {"bg off 5"}},  // leading digits
        {"-1:-2147483648", {"bg off -2147483648"}},  // the offset taken from the lowest delay stays there
    };
    PlacedUnit striker(96, 100), target(120, 80);
    for (const Case& c : cases) {
        // The manager is shared by all rows, so the calls of the row before have to go first.
        _manager->calls.clear();
        BattleUtils::playBattleEffect(&striker, &target, c.text, 10, 0);
        EXPECT_EQ(_manager->calls, c.calls) << c.text;
    }
}

// A unit's battle effect plays unless the options switch off the effects of
// its side: the party's for player units, the enemies' for enemies.
TEST_F(BattleUtilsField, AUnitsBattleEffectFollowsItsSidesEffectOption) {
    struct Case {
        int type;
        int party, enemy;  // the two options
        bool played;
    } cases[] = {
        {BattleUnit::TYPE_PLAYER, 1, 0, true}, {BattleUnit::TYPE_PLAYER, 0, 1, false},
        {BattleUnit::TYPE_ENEMY, 0, 1, true},  {BattleUnit::TYPE_ENEMY, 1, 0, false},
    };
    UserConfigInfo* config = UserConfigInfo::shared();
    // The options live in a config shared by the whole test program, so they are read here and
    // written back at the end.
    const int party = config->getPartyBattleEffect(), enemy = config->getEnemyBattleEffect();
    PlacedUnit target(120, 80);
    for (const Case& c : cases) {
        // The striker is built from the row's type, since PlacedUnit is fixed to the enemy side.
        // In each row the other side's option has the opposite value, so reading the wrong option
        // would fail.
        NumbersUnit striker(c.type, 1, 1);
        config->setPartyBattleEffect(c.party);
        config->setEnemyBattleEffect(c.enemy);
        _manager->calls.clear();
        striker.playBattleEffect(&striker, &target, "-1:15:0", 10, 0);
        EXPECT_EQ(_manager->calls, c.played ? std::vector<std::string>{"bg off 5"} : std::vector<std::string>{})
            << c.type << " " << c.party << c.enemy;
        EXPECT_EQ(striker.getBattleEffectPlays(), 1) << "counted either way";
    }
    config->setPartyBattleEffect(party);
    config->setEnemyBattleEffect(enemy);
}

// A part of a multi-part boss that was dead when the battle was suspended
// comes back showing its dead figure; the main body keeps its own.
class PartMonster : public MonsterUnit {
public:
    // The two flags are set as opposites: a unit is either the main body or one of the parts.
    void makePart(bool mainBody) {
        _bodyMain = mainBody;
        _bodyParts = !mainBody;
    }
};

TEST_F(BattleUtilsField, AResumedDeadPartShowsItsDeadFigureAndTheMainBodyDoesNot) {
    for (bool mainBody : {false, true}) {
        auto unit = engine::adoptRef(new PartMonster());
        auto figure = engine::adoptRef(new SizedFigure(40, 40));
        auto dead = engine::adoptRef(new SizedFigure(40, 40));
        unit->setAnime(figure.get());
        // The dead figure starts hidden, so if it is visible later, restartMission has shown it.
        // The living figure is hidden in both cases, since the unit is dead either way.
        dead->setIsVisible(false);
        unit->setSubAnime(dead.get());
        unit->makePart(mainBody);
        unit->restartMission();  // no HP left: dead
        ASSERT_EQ(unit->getUnitState(), BattleUnit::STATE_DEAD);
        EXPECT_EQ(dead->getIsVisible(), !mainBody) << mainBody;
        EXPECT_FALSE(figure->getIsVisible()) << mainBody;
    }
}

TEST_F(BattleUtilsField, SpecialBattlesAddThePartyOfTheirKind) {
    // The 4 set as the info value is the party number in each call. The flag is the reverse of
    // moving in: false gives "in" and true gives "still". A monster party has no such choice, and
    // kinds 0 and 4 add nothing.
    struct Case {
        int kind;
        bool flag;
        std::vector<std::string> calls;
    } cases[] = {
        {1, false, {"npc 4 in"}}, {1, true, {"npc 4 still"}}, {2, false, {"player 4 in"}},
        {3, true, {"monster 4"}}, {4, false, {}}, {0, false, {}},
    };
    for (const Case& c : cases) {
        auto info = engine::adoptRef(new BattleSpInfoMst());
        info->setSpInfoType(c.kind);
        info->setSpInfo(4);
        _manager->calls.clear();
        BattleUtils::initSpBattleEntryParty(_manager.get(), info.get(), c.flag);
        EXPECT_EQ(_manager->calls, c.calls) << c.kind;
    }
}

// A joining party regroups the field: who moves and how far depends on the kind.
class RecordingUnit : public PlacedUnit {
public:
    RecordingUnit() : PlacedUnit(60, 60) {}
    // Only the flag is kept and the base move is left out, so the default position read by the
    // test is the one the regrouping set and not one changed by a move.
    void initMoveSpBattlePosition(bool flag) override { moves.push_back(flag); }
    std::vector<bool> moves;
};

TEST_F(BattleUtilsField, AJoiningPartyMovesTheSidesByItsKind) {
    // Kinds 1 and 2 change the enemy side's field state to 3 and push the enemy from 201.5 to 331.
    // Kind 3 changes the players' state instead and brings the enemy to 100, with the opposite
    // move flag. Kind 4 touches neither side.
    struct Case {
        int kind;
        bool playerState3, enemyState3;
        float enemyX;
        std::vector<bool> enemyMoves;
    } cases[] = {{1, false, true, 331, {true}},
                 {2, false, true, 331, {true}},
                 {3, true, false, 100, {false}},
                 {4, false, false, 201.5f, {}}};
    for (const Case& c : cases) {
        auto players = engine::adoptRef(new PlayerPartyList());
        auto enemies = engine::adoptRef(new EnemyPartyList());
        // The lists take the parties' creation references.
        auto* playerParty = new PlayerParty();
        auto* enemyParty = new MonsterParty();
        auto enemy = engine::adoptRef(new RecordingUnit());
        enemy->setPartyPosition(0);
        // The fractions are there to show the cut to whole numbers: y 300.7 becomes 300 for kinds
        // 1 to 3, but stays 300.7 for kind 4, where no position is written.
        enemy->setDefaultX(201.5f);
        enemy->setDefaultY(300.7f);
        enemyParty->addBattleUnit(enemy.get());
        players->addBattleParty(playerParty);
        enemies->addBattleParty(enemyParty);
        _manager->setPlayerPartyList(players.get());
        _manager->setEnemyPartyList(enemies.get());
        // The states are read before the call, because the side that must not change is compared
        // with its own earlier value.
        const int playerBefore = playerParty->getDispFieldRectState();
        const int enemyBefore = enemyParty->getDispFieldRectState();
        auto info = engine::adoptRef(new BattleSpInfoMst());
        info->setSpInfoType(c.kind);
        BattleUtils::initSpBattleMoveParty(_manager.get(), info.get());
        EXPECT_EQ(playerParty->getDispFieldRectState(), c.playerState3 ? 3 : playerBefore) << c.kind;
        EXPECT_EQ(enemyParty->getDispFieldRectState(), c.enemyState3 ? 3 : enemyBefore) << c.kind;
        EXPECT_FLOAT_EQ(enemy->getDefaultX(), c.enemyX) << c.kind;
        EXPECT_FLOAT_EQ(enemy->getDefaultY(), c.kind <= 3 ? 300 : 300.7f) << c.kind;
        EXPECT_EQ(enemy->moves, c.enemyMoves) << c.kind;
        // The manager outlives this pass of the loop while the lists end with it, so it has to let
        // go of them first.
        _manager->setPlayerPartyList(nullptr);
        _manager->setEnemyPartyList(nullptr);
    }
}

TEST_F(BattleUtilsField, AUnitIsInFrontOrBehindByItsPartysRows) {
    auto party = engine::adoptRef(new MonsterParty());
    PlacedUnit actor(60, 60), near(60, 60), far(60, 60), loose(60, 60);
    actor.setLineNum(0);
    near.setLineNum(1);
    far.setLineNum(2);
    for (PlacedUnit* u : {&near, &far}) {
        u->setHpRaw(100);
        party->addBattleUnit(u);
    }
    EXPECT_TRUE(BattleUtils::isUnitFrontOrBack(&actor, &near, 1));
    EXPECT_FALSE(BattleUtils::isUnitFrontOrBack(&actor, &far, 1));
    EXPECT_TRUE(BattleUtils::isUnitFrontOrBack(&actor, &far, 2));
    EXPECT_FALSE(BattleUtils::isUnitFrontOrBack(nullptr, &near, 1)) << "no unit";
    EXPECT_FALSE(BattleUtils::isUnitFrontOrBack(&actor, &loose, 1)) << "no party";
    // The units are locals declared after the party, so they are destroyed before it. Without this
    // the party would still list them when it is destroyed itself.
    party->removeAllBattleUnit();
}

}  // namespace
