// The unit's state icon cycling through its displayed states, the lists of
// displayed states, the wholesale buff clear and the reserved animations.
#include <gtest/gtest.h>

#include <vector>

#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/view/BattleUtils.h"
#include "image/Image.h"
#include "lib/cri/TextureLoader.h"

namespace {

// Icons need real textures and open layers, so these tests run on the rendering fixture, unlike
// the buff tests further down.
class BattleUnitIconsTest : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        // Plain sheets for the icon cells, under the names the lists look up.
        const int side = 340;
        // Four bytes a pixel, so 340 * 340 * 4 = 462400 bytes, all with the same value; the tests
        // compare icon nodes and not their pictures.
        std::vector<uint8_t> rgba(static_cast<size_t>(side * side * 4), 200);
        for (const char* name : {BattleUnitBuffList::ICON_SHEET, BattleUtils::BAD_STATE_ICON_SHEET}) {
            engine::Image image;
            ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), side, side, engine::PixelFormat::RGBA8888));
            // Skipping here leaves SetUp at once and the test body does not run, but TearDown
            // still does.
            if (!TextureLoader::shared()->loadStart(&image, name)) GTEST_SKIP() << "no GL context";
        }
    }
    void TearDown() override {
        // Closed before the base fixture goes, in the reverse order of SetUp.
        tv2test::GameWorld::closeLayers();
        tv2test::GameRenderTestFixture::TearDown();
    }
};

TEST_F(BattleUnitIconsTest, ThreeStatesTakeNinetyFramesEachInTurn) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    // The unit needs hit points, since a fallen one shows no icon, as the end of this test checks.
    u.setHpRaw(1000);
    ASSERT_TRUE(u.getBadStateList().set(BattleUnitBadStateList::POISON, 0, 3, ""));
    ASSERT_NE(u.getBuffList().set(1, nullptr, 1, -1, "10", 3, 0), nullptr);
    ASSERT_NE(u.getBuffList().set(3, nullptr, 1, -1, "10", 3, 0), nullptr);
    // The lists of displayed states are built from the evaluation lists, so both are refreshed
    // after the states are set and before the icons are asked for.
    u.getBadStateList().updateEvaluationList();
    u.getBuffList().updateEvaluationList();
    const std::vector<BattleUnitState*> states = u.createStateIconList();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]->getIconType(), 0) << "bad states come first";
    std::vector<engine::Node*> shown;
    std::vector<int> indexes;
    // Frame 270 is included on purpose: three states of 90 frames end at 269, and the next frame
    // shows the first one again.
    for (int frame = 0; frame <= 270; ++frame) {
        u.updateStateIcon();
        if (frame % 90 == 0) {
            shown.push_back(u.getStateIcon());
            indexes.push_back(u.getStateIconIndex());
        }
        // Frames 89, 179 and 269 are the last of each turn, where a change one frame early would
        // show.
        if (frame % 90 == 89) EXPECT_EQ(u.getStateIcon(), shown.back()) << "still the same at frame " << frame;
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(shown[0], states[0]->getIcon());
    EXPECT_EQ(shown[1], states[1]->getIcon());
    EXPECT_EQ(shown[2], states[2]->getIcon());
    EXPECT_EQ(shown[3], shown[0]);
    EXPECT_NE(shown[0], shown[1]);

    u.setHpRaw(0);
    u.updateStateIcon();
    // The icon is hidden but still held, unlike in the next test, where it becomes null.
    EXPECT_FALSE(u.getStateIcon()->isVisible()) << "a fallen unit shows no icon";
}

TEST_F(BattleUnitIconsTest, NoDisplayedStateForgetsTheIcon) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    u.setHpRaw(1000);
    ASSERT_NE(u.getBuffList().set(1, nullptr, 1, -1, "10", 3, 0), nullptr);
    u.getBuffList().updateEvaluationList();
    u.updateStateIcon();
    ASSERT_NE(u.getStateIcon(), nullptr);
    u.getBuffList().removeAllObjects();
    // Without this refresh the evaluation list would still describe the removed buff.
    u.getBuffList().updateEvaluationList();
    u.updateStateIcon();
    EXPECT_EQ(u.getStateIcon(), nullptr);
}

class BattleUnitBuffClearTest : public tv2test::GameTestFixture {};

// Kinds 72, 142 and 143 stay even with few turns left. Kind 1 stays because -1 turns means
// unlimited, while kind 12 goes although it is unlimited too. Kind 3 is an ordinary timed buff and
// goes.
TEST_F(BattleUnitBuffClearTest, ClearUpKeepsTheSealsAndUnlimitedBuffsButTheReraise) {
    struct Case {
        int kind;
        float turns;
        bool kept;
    } cases[] = {{72, 3, true}, {142, 2, true}, {143, 1, true}, {1, -1, true},
                 {12, -1, false}, {3, 2, false}, {5, 4, true}};
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setHpRaw(1000);
    for (const Case& c : cases) ASSERT_NE(u.getBuffList().set(c.kind, nullptr, 1, -1, "1", c.turns, 0), nullptr) << c.kind;
    // Kind 5 has 4 turns left and would be cleared; naming its id keeps it for this call alone, as
    // the second call shows.
    u.clearUpBuffList({"5"});
    for (const Case& c : cases) EXPECT_EQ(u.existUnitBuff(c.kind), c.kept) << c.kind;
    u.clearUpBuffList();
    EXPECT_FALSE(u.existUnitBuff(5)) << "no extra id kept";
    EXPECT_TRUE(u.existUnitBuff(72));
}

TEST_F(BattleUnitBuffClearTest, ReservedAnimationsWaitTheirTurnAndSkipUnknownIds) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    engine::RefPtr<battleharness::StandInFigure> figure = battleharness::StandInFigure::create();
    u.setAnime(figure.get());
    u.changeAnimeForce(2);  // an attack, which ends
    // A delay of -1 waits for the running animation to end, while 0 or more counts calls of
    // checkReserveAnime.
    u.reserveAnime(3, -1);
    u.reserveAnime(99, 0);
    u.reserveAnime(4, 3);
    // The figure is not advanced here, so animation 2 is still running and the first entry holds
    // back the ones behind it.
    for (int i = 0; i < 5; ++i) u.checkReserveAnime();
    EXPECT_EQ(figure->getActiveAnimeID(), 2) << "waits for the running animation";
    while (!figure->isEnd()) figure->advance();
    u.checkReserveAnime();
    EXPECT_EQ(figure->getActiveAnimeID(), 3);
    // Dropping the unknown id 99 takes up a call of its own, so animation 4 does not start in the
    // same one.
    u.checkReserveAnime();
    EXPECT_EQ(figure->getActiveAnimeID(), 3) << "an id the figure lacks is dropped";
    EXPECT_EQ(u.getAnimeReserveList().size(), 1u);
    u.checkReserveAnime();
    u.checkReserveAnime();
    EXPECT_EQ(figure->getActiveAnimeID(), 3) << "still waiting";
    // The third call for a delay of 3. The figure has not advanced since animation 3 began, so the
    // count alone starts animation 4.
    u.checkReserveAnime();
    EXPECT_EQ(figure->getActiveAnimeID(), 4);
    EXPECT_TRUE(u.getAnimeReserveList().empty());
}

// A unit with a fixed group order, so the search for a partner can be set up without unit data.
class OrderedUnit : public NumbersUnit {
public:
    explicit OrderedUnit(int order) : NumbersUnit(BattleUnit::TYPE_ENEMY, 10, 10), _order(order) {}
    int getGroupOrder() const override { return _order; }

private:
    int _order;
};

TEST_F(BattleUnitBuffClearTest, APassiveFindsItsPartnerByGroupOrderOrFallsBackToItsOwner) {
    engine::RefPtr<battleharness::HarnessParty> party = engine::adoptRef(new battleharness::HarnessParty(2));
    auto* a = new OrderedUnit(1);
    auto* b = new OrderedUnit(2);
    party->addBattleUnit(a);
    party->addBattleUnit(b);
    // The party keeps its own references, so the test gives up the ones from new and uses the raw
    // pointers while the party holds the units.
    a->release();
    b->release();
    EXPECT_EQ(a->getPartyIndex(), 0);
    EXPECT_EQ(b->getPartyIndex(), 1);
    engine::RefPtr<BattlePassiveParam> set = engine::adoptRef(new BattlePassiveParam());
    // The text gives two group orders by index: 2, which is unit b, and 7, which no unit has.
    set->create(1, "2,7");
    BattleUnitPassive& p = a->getPassive();
    EXPECT_EQ(p.getBattleUnitWithGroupOrder(2), b);
    EXPECT_EQ(p.getBattleUnitWithGroupOrder(9), a) << "none of that order";
    EXPECT_EQ(p.getBattleUnitWithGroupOrder(set.get(), 0), b);
    EXPECT_EQ(p.getBattleUnitWithGroupOrder(set.get(), 1), a);
    // An index outside the parameters, below or above, falls back to the owner just as an
    // unmatched order does.
    EXPECT_EQ(p.getBattleUnitWithGroupOrder(set.get(), -1), a);
    EXPECT_EQ(p.getBattleUnitWithGroupOrder(set.get(), 2), a) << "past the parameters";
    // Done last, since the raw pointers a and b rely on the party's references.
    party->removeAllBattleUnit();
}

}  // namespace
