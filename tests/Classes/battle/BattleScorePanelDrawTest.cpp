// The wave score panel over real pictures: which rows it draws and how high
// its window grows, the largest hit with the unit that dealt it, the total
// counting up, the slides of its two layers and its clearing. Row pictures
// are told apart by their widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "BattleHarness.h"
#include "battle/BattleBaseScene.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PetUnit.h"
#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/view/BattleScorePanelDraw.h"
#include "common/CommonUtils.h"
#include "master/PetMst.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

constexpr int kOrder = 1;
constexpr int kUnit = 5001;
constexpr int kElement = 3;
constexpr float kRowPictureWidth = 100;  // row i's picture is 100 + i wide
// Narrower than any row picture, so the element picture can be found by its width alone and is not
// counted as a row.
constexpr float kElementPictureWidth = 50;

// A player unit of an element without a master row.
class PanelUnit : public PlayerUnit {
public:
    int getElement() const override { return kElement; }
};

// A summoner of that element; its pet's record leaves the pet without one.
class PanelSummoner : public SummonerUnit {
public:
    int getElement() const override { return kElement; }
};

// Builds the pictures, window pieces and fonts that the panel loads, then gives it a manager and a
// scene. The panel and the score list are shared objects; the manager and the scene belong to the
// fixture.
class BattleScorePanelDrawTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp only returns from that method, so this one has to leave by
        // itself. TearDown asks the same question.
        if (IsSkipped()) return;
        openLayers();
        std::vector<controlstest::Picture> frames;
        for (int i = 0; i < BattleScorePanelDraw::ROWS; ++i) {
            frames.push_back({BattleScorePanelDraw::ROW_PICTURES[i], kRowPictureWidth + static_cast<float>(i), 20});
        }
        // The widths 200 and 210 would read as rows 100 and 110, so drawnRows leaves these two
        // labels out.
        frames.push_back({"c_label_yellow17_maximum_substance_damage.png", 200, 20});
        frames.push_back({"c_label_green20_acquisition_score.png", 210, 20});
        frames.push_back({"battle_attribute_" + std::to_string(kElement) + ".png", kElementPictureWidth, 50});
        addFrames(frames);
        std::vector<critest::Entry> files;
        // The window is put together from nine pieces. windowHeight measures them all, so each
        // needs a real picture.
        for (const char* piece : {"base", "ll", "lr", "top", "bottom", "lt", "lb", "rt", "rb"}) {
            files.push_back({std::string("image/ui/window/sys_window_") + piece + ".png",
                             tv2test::solidPNG(20, 20, tv2test::colors::kWhite), "", ""});
        }
        files.push_back({"image/ui/window/common_window_line_small.png",
                         tv2test::solidPNG(400, 4, tv2test::colors::kWhite), "", ""});
        files.push_back({"font/common_num24_font.fnt", uitest::digitsFnt(), "", ""});
        files.push_back({"font/common_num24_font.png", tv2test::solidPNG(128, 16, tv2test::colors::kWhite), "", ""});
        files.push_back({"unit_ills_thum_" + std::to_string(kUnit) + ".png",
                         tv2test::solidPNG(60, 60, tv2test::colors::kWhite), "", ""});
        // A fatal failure inside a helper ends only the helper. This stops the setup as well,
        // before it waits for a package that was not written.
        ASSERT_NO_FATAL_FAILURE(world.pack("panel.cpk", files));
        FileManager::shared()->bindCpkAndWait("panel.cpk");

        // The manager empties the score records and rules: made first.
        manager = engine::adoptRef(new MissionBattleManager());
        scene = RefPtr<BattleBaseScene>(new battleharness::HostScene());
        panel()->setParam(scene.get(), manager.get());
        // Done after the manager is made, since making it empties the records, and before
        // addObject, since a disabled list takes no wave.
        scores()->setIsEnable(true);
        scores()->addObject(kOrder);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The manager may be null here: one test releases it itself, and a failed setup may
            // not have made it.
            if (manager) manager->setPlayerPartyList(nullptr);
            // The manager goes before the scene, because the panel is released with it and was
            // given both.
            manager.reset();
            scene.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    static BattleScorePanelDraw* panel() { return BattleScorePanelDraw::shared(); }
    static BattleScoreInfoList* scores() { return BattleScoreInfoList::shared(); }
    static BattleScoreInfo* wave() { return scores()->getObject(kOrder); }
    static void freshWave() {
        BattleScoreInfo* w = wave();
        w->clear();
        // The number is written again after clear(), so the emptied record is still the wave that
        // the panel asks for.
        w->setBattleOrder(kOrder);
    }
    void drawPanel() {
        // setScore works out the numbers and createMiddleScorePanel draws them, so the order
        // matters: the other way round, the panel would show the previous scores.
        panel()->setScore(kOrder);
        panel()->createMiddleScorePanel();
    }
    // Looks at the direct children only and keeps their order. Objects of a class derived from T
    // are included.
    template <class T>
    static std::vector<T*> childrenOf(int layerId) {
        std::vector<T*> out;
        for (Node* child : layer(layerId)->getChildren()) {
            if (T* t = dynamic_cast<T*>(child)) out.push_back(t);
        }
        return out;
    }
    // The rows drawn, by their pictures, top to bottom.
    static std::vector<int> drawnRows() {
        std::vector<int> rows;
        for (GameSprite* s : childrenOf<GameSprite>(BattleScorePanelDraw::ROW_LAYER)) {
            // The width gives the row back: a picture 108 wide is row 8. Other sprites fall
            // outside the range and are dropped.
            const int i = static_cast<int>(s->getContentSize().width - kRowPictureWidth);
            if (i >= 0 && i < BattleScorePanelDraw::ROWS) rows.push_back(i);
        }
        return rows;
    }
    // From the window's highest piece to its lowest.
    static float windowHeight() {
        // The start values lie far beyond any position on the screen, so the first piece replaces
        // both. The result means something only when the layer holds a piece.
        float top = -1e9f, bottom = 1e9f;
        for (GameSprite* s : childrenOf<GameSprite>(BattleScorePanelDraw::WINDOW_LAYER)) {
            const Rect box = s->getBoundingBox();
            top = std::max(top, box.getMaxY());
            bottom = std::min(bottom, box.getMinY());
        }
        return top - bottom;
    }
    // Gives the numbers in the order they were added: the scored rows, the largest hit, the total.
    static std::vector<std::string> numberTexts() {
        std::vector<std::string> out;
        for (BitmapLabelEx* l : childrenOf<BitmapLabelEx>(BattleScorePanelDraw::ROW_LAYER)) out.push_back(l->getString());
        return out;
    }

    RefPtr<MissionBattleManager> manager;
    RefPtr<BattleBaseScene> scene;
};

TEST_F(BattleScorePanelDrawTest, OnlyRowsThatScoredAreDrawnAndTheWindowGrowsByThem) {
    struct Case {
        const char* rules;
        int sparks, overKill, turnWin;
        std::vector<int> rows;
    } cases[] = {
        {"0:0,100:10000", 12, 0, 0, {0}},
        {"0:0,100:10000,0.1:10000", 12, 12345, 0, {0, 1}},
        {"0:0,100:10000,0.1:10000,0:0,0:0,0:0,0:0,0:0,0:0,0:0,3000:10000:500", 0, 12345, 3, {1, 8}},
        {"0:0,100:10000", 0, 0, 0, {}},
    };
    // Rule 1 scores row 0, so rules and rows are one apart. In the third case the sparks are 0 and
    // row 0 is left out, 12345 overkill at 0.1 gives row 1 its 1234, and winning on turn 3 gives
    // row 8 3000 less two times 500.
    for (const Case& c : cases) {
        BattleScoreSetting::shared()->setScoreParam(c.rules);
        freshWave();
        wave()->setSparkCnt(c.sparks);
        wave()->setOverKillDmg(c.overKill);
        wave()->setTurnWin(c.turnWin);
        // The old panel is removed first; its sprites would otherwise be counted along with the
        // new ones.
        panel()->clearPanel();
        drawPanel();
        EXPECT_EQ(drawnRows(), c.rows) << c.rules;
        const float rows = static_cast<float>(c.rows.size());
        // 212 is the height without any row, and each drawn row adds ROW_HEIGHT. The last case,
        // with no rows, checks the bare 212.
        EXPECT_FLOAT_EQ(windowHeight(), rows * BattleScorePanelDraw::ROW_HEIGHT + 212) << c.rules;
        // Each row's number, then the largest hit and the total.
        std::vector<std::string> texts;
        for (int row : c.rows) texts.push_back(std::to_string(panel()->getRowScore(row)));
        // The first of these is the largest hit, as no case sets one. The second is the total,
        // which still reads 0 because no update has counted it up yet.
        texts.push_back("0");
        texts.push_back("0");
        EXPECT_EQ(numberTexts(), texts) << c.rules;
        ASSERT_NE(panel()->getTotalLabel(), nullptr);
        // The total moves by one ROW_HEIGHT for each row drawn, starting from 291 with none.
        EXPECT_FLOAT_EQ(panel()->getTotalLabel()->getPositionUI().y, rows * BattleScorePanelDraw::ROW_HEIGHT + 382 - 91);
    }
    // The last case had no sparks. Changing the record is not enough to change the row: setScore
    // must read it again, which then gives 12 times 100.
    EXPECT_EQ(panel()->getRowScore(0), 0);
    BattleScoreSetting::shared()->setScoreParam("0:0,100:10000");
    wave()->setSparkCnt(12);
    panel()->setScore(kOrder);
    EXPECT_EQ(panel()->getRowScore(0), 1200);
}

TEST_F(BattleScorePanelDrawTest, TheTotalCountsUpInAboutTwentyFiveFramesAndASmallOneShowsAtOnce) {
    struct Case {
        int sparks;
        int total;
        int updates;  // until the total shows
    } cases[] = {{12, 24, 1}, {1, 2, 1}, {50, 100, 25}, {51, 102, 26}, {600, 1200, 25}};
    // The step is the total divided by 25 without its fraction. 100 goes by 4 and takes 25
    // updates, 102 also goes by 4 and needs a 26th for the last 2, and 1200 goes by 48. For 24 the
    // division gives 0, and the total shows at once.
    for (const Case& c : cases) {
        BattleScoreSetting::shared()->setScoreParam("0:0,2:10000");
        freshWave();
        wave()->setSparkCnt(c.sparks);
        panel()->clearPanel();
        drawPanel();
        ASSERT_EQ(panel()->getTotalScore(), c.total);
        int updates = 0;
        // The limit of 100 ends the loop if the count never arrives, so the test fails instead of
        // hanging.
        while (panel()->getShownScore() != c.total && updates < 100) {
            panel()->update();
            ++updates;
            EXPECT_TRUE(panel()->isAnimEvent());
            EXPECT_EQ(panel()->getTotalLabel()->getString(), std::to_string(panel()->getShownScore()));
        }
        EXPECT_EQ(updates, c.updates) << c.total;
        // The update that reaches the total still reports an animation; it takes one more to
        // report the end.
        panel()->update();
        EXPECT_FALSE(panel()->isAnimEvent()) << "nothing left to count";
    }
}

TEST_F(BattleScorePanelDrawTest, ALayerEmptiedUnderThePanelLeavesTheCountUpAWholeLabel) {
    BattleScoreSetting::shared()->setScoreParam("0:0,100:10000");
    wave()->setSparkCnt(12);
    drawPanel();
    // This takes the label off the layer without telling the panel. The next update still writes
    // to it, so the label has to outlive its place on the layer.
    LayerManager::getInstance()->clear(BattleScorePanelDraw::ROW_LAYER, false);
    panel()->update();
    ASSERT_NE(panel()->getTotalLabel(), nullptr);
    EXPECT_EQ(panel()->getTotalLabel()->getString(), std::to_string(panel()->getShownScore()));
    EXPECT_EQ(layer(BattleScorePanelDraw::ROW_LAYER)->getChildrenCount(), 0u) << "nothing comes back";
}

TEST_F(BattleScorePanelDrawTest, InTheScoreHuntTheOverlayShowsTheRunningScoreWithTheCountedTotal) {
    // Rule 0 scores the crystals at 10 and rule 1 the sparks at 2: 3 crystals give 30 and 10
    // sparks give 20.
    BattleScoreSetting::shared()->setScoreParam("10:10000,2:10000");
    wave()->setSparkCnt(10);
    wave()->setScoreCrystalCnt(3);
    BattleState::shared()->setBattleOrder(kOrder);
    BattleState::shared()->setQHMiddleScore(1000);
    drawPanel();
    EXPECT_EQ(panel()->getTotalScore(), 20) << "the crystals are not the wave's";
    // The battle mode is not yet 11, so the panel counts its total but leaves the overlay's score
    // at 0.
    panel()->update();
    EXPECT_EQ(BattlePlusDraw::shared()->getNowScore(), 0) << "only in the score hunt";
    BattleState::shared()->setBattleMode(11);
    // The score-hunt battle has its score row on the HUD.
    BattlePlusDraw::shared()->setParam(manager.get());
    // The overlay's row has to exist before the panel's update writes the score to it.
    BattlePlusDraw::shared()->createNowScore();
    // The first update already showed the whole total of 20. Drawing again starts the count from
    // 0, so the next update has something to pass on.
    panel()->clearPanel();
    drawPanel();
    panel()->update();
    // 1000 from before the wave, 30 for its crystals and 20 for the total counted up. The 20 is
    // below 25 and arrives in one update.
    EXPECT_EQ(BattlePlusDraw::shared()->getNowScore(), 1000 + 30 + 20);
    EXPECT_EQ(BattlePlusDraw::shared()->getRow(BattlePlusDraw::NOW_SCORE).text, "1050") << "shown at once";
}

TEST_F(BattleScorePanelDrawTest, TheLargestHitShowsTheUnitThatDealtItLeftOfTheNumber) {
    auto players = engine::adoptRef(new PlayerPartyList());
    auto* party = new PlayerParty();  // the list takes its creation reference
    // The local reference and the party's are separate, so the unit outlives neither by accident:
    // it goes when both have let go.
    auto unit = engine::adoptRef(new PanelUnit());
    unit->setUnitID(kUnit);
    unit->setUserUnitID("U77");
    party->addBattleUnit(unit.get());
    auto petRecord = engine::adoptRef(new PetMst());
    auto summoner = engine::adoptRef(new PanelSummoner());
    summoner->setUserUnitID("S5");
    // The pet gets an ID of its own, so a hit recorded under "P_S5" has to be traced back to the
    // summoner.
    summoner->createPet(petRecord.get(), 1);
    ASSERT_NE(summoner->getPetUnit(), nullptr);
    summoner->getPetUnit()->setUserUnitID("P_S5");
    party->addBattleUnit(summoner.get());
    players->addBattleParty(party);
    manager->setPlayerPartyList(players.get());
    BattleScoreSetting::shared()->setScoreParam("0:0,100:10000");
    scores()->addObject(2);
    scores()->setMaxDmg(kOrder, 1200, "U77");
    // Wave 2 has a smaller hit by an unknown unit, so a panel that read just the wave it is asked
    // for would show 900.
    scores()->setMaxDmg(2, 900, "nobody");

    // A pet's hit shows its master: the pet has no element picture.
    struct Case {
        const char* unitID;
        bool shown;
    } cases[] = {{"U77", true}, {"P_S5", true}, {"", false}, {"nobody", false}};
    for (const Case& c : cases) {
        // The value stays at 1200 for all cases, and an equal hit would normally leave the unit as
        // it was. The last argument makes the new unit take its place.
        scores()->getObject(kOrder)->setMaxDmg(1200, c.unitID, true);
        panel()->clearPanel();
        // The score is asked for wave 2 while the largest hit lies in wave 1.
        panel()->setScore(2);
        EXPECT_EQ(panel()->getMaxDmg(), 1200) << "over every wave";
        EXPECT_EQ(panel()->getMaxDmgUnitID(), c.unitID);
        panel()->createMiddleScorePanel();
        GameSprite* element = nullptr;
        for (GameSprite* s : childrenOf<GameSprite>(BattleScorePanelDraw::ROW_LAYER)) {
            if (s->getContentSize().width == kElementPictureWidth) element = s;
        }
        EXPECT_EQ(element != nullptr, c.shown) << c.unitID;
        // The clipping node comes and goes with the element picture: without a known unit neither
        // is drawn, and the number stands alone.
        EXPECT_EQ(childrenOf<GameClippingNode>(BattleScorePanelDraw::ROW_LAYER).size(), c.shown ? 1u : 0u);
        if (!element) continue;
        BitmapLabelEx* number = nullptr;
        for (BitmapLabelEx* l : childrenOf<BitmapLabelEx>(BattleScorePanelDraw::ROW_LAYER)) {
            // The text is enough to find the number: no row scores here, and the total still reads
            // 0.
            if (l->getString() == "1200") number = l;
        }
        ASSERT_NE(number, nullptr);
        const float y = 382 - 31;  // no rows scored
        // The place depends on the width of the number, so a longer one pushes the picture further
        // left: from 542, back over the number, the picture's 46 and 18 more.
        EXPECT_FLOAT_EQ(element->getPositionUI().x, 542 - (number->getWidth() + 46 + 18));
        // 21 is half of the drawn height of 42.
        EXPECT_FLOAT_EQ(element->getPositionUI().y, y - 21);
        // The square picture of 50 by 50 is drawn 46 by 42, so the two directions have different
        // scales.
        EXPECT_FLOAT_EQ(element->getScaledWidth(), 46);
        EXPECT_FLOAT_EQ(element->getScaledHeight(), 42);
    }
}

TEST_F(BattleScorePanelDrawTest, WithoutAnyRecordTheLargestHitKeepsItsValue) {
    scores()->removeAllObjects();
    // init() empties the panel, so the scene and the manager are given again before it is used.
    panel()->init();
    panel()->setParam(scene.get(), manager.get());
    panel()->setScore(kOrder);
    EXPECT_EQ(panel()->getMaxDmg(), 0);
    EXPECT_EQ(panel()->getMaxDmgUnitID(), "");
    // Without a record the total is 0, and so is its step.
    EXPECT_EQ(panel()->getCountStep(), 0);
}

TEST_F(BattleScorePanelDrawTest, BothLayersSlideInTogetherAndOutAgain) {
    BattleScoreSetting::shared()->setScoreParam("0:0,100:10000");
    wave()->setSparkCnt(12);
    drawPanel();
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    panel()->middleScorePanelSlideIn();
    // Both layers jump one screen width to the right as soon as the slide starts, so nothing shows
    // while they wait.
    for (int id : {BattleScorePanelDraw::WINDOW_LAYER, BattleScorePanelDraw::ROW_LAYER})
        EXPECT_FLOAT_EQ(layer(id)->getPositionX(), width) << id;
    EXPECT_TRUE(panel()->isPanelSlide());
    stepFrames(55);
    EXPECT_FLOAT_EQ(layer(BattleScorePanelDraw::WINDOW_LAYER)->getPositionX(), width) << "it waits a second first";
    // 75 frames after the start both layers stand at 0, though the slide still counts as running.
    stepFrames(20);
    for (int id : {BattleScorePanelDraw::WINDOW_LAYER, BattleScorePanelDraw::ROW_LAYER})
        EXPECT_FLOAT_EQ(layer(id)->getPositionX(), 0) << id;
    EXPECT_TRUE(panel()->isPanelSlide()) << "and a second after";
    // The flag drops only after the wait that follows the movement. Code that waits on
    // isPanelSlide therefore gives the player time to read the panel.
    stepFrames(70);
    EXPECT_FALSE(panel()->isPanelSlide());
    panel()->middleScorePanelSlideOut();
    stepFrames(20);
    // The layers leave to the left, on the side opposite to where they came in, and this slide
    // ends without a long wait.
    for (int id : {BattleScorePanelDraw::WINDOW_LAYER, BattleScorePanelDraw::ROW_LAYER})
        EXPECT_FLOAT_EQ(layer(id)->getPositionX(), -width) << id;
    EXPECT_FALSE(panel()->isPanelSlide());
}

TEST_F(BattleScorePanelDrawTest, ClearingEmptiesBothLayersAndTheManagerGoingReleasesThePanel) {
    BattleScoreSetting::shared()->setScoreParam("0:0,100:10000");
    wave()->setSparkCnt(12);
    drawPanel();
    // One update moves the shown score off 0, to 48 of 1200, so that the reset below proves
    // something.
    panel()->update();
    ASSERT_GT(panel()->getShownScore(), 0);
    panel()->clearPanel();
    for (int id : {BattleScorePanelDraw::WINDOW_LAYER, BattleScorePanelDraw::ROW_LAYER})
        EXPECT_EQ(layer(id)->getChildrenCount(), 0u) << id;
    EXPECT_EQ(panel()->getShownScore(), 0);
    // The step goes back to 1, not 0.
    EXPECT_EQ(panel()->getCountStep(), 1);
    panel()->update();
    EXPECT_FALSE(panel()->isAnimEvent()) << "no total label";

    // This drops the scene and the manager given in SetUp, so the drawing below works only if
    // initializeUI hands them over again.
    panel()->init();
    // The scene has to be set first, since initializeUI passes it on to the panel.
    manager->setBattleScene(scene.get());
    manager->initializeUI();
    drawPanel();
    EXPECT_GT(layer(BattleScorePanelDraw::WINDOW_LAYER)->getChildrenCount(), 0u) << "the manager's UI set it up";
    // The fixture's reference is the last one, so the manager is destroyed here and takes the
    // panel's contents and scores with it.
    manager.reset();
    EXPECT_EQ(layer(BattleScorePanelDraw::WINDOW_LAYER)->getChildrenCount(), 0u);
    EXPECT_EQ(panel()->getTotalScore(), 0);
    // A draw call that comes after the manager is gone must do nothing; it must not reach for the
    // old manager.
    panel()->createMiddleScorePanel();
    EXPECT_EQ(layer(BattleScorePanelDraw::WINDOW_LAYER)->getChildrenCount(), 0u) << "no manager: nothing drawn";
}

}  // namespace
