// The Quelhun ranking mode: the period, rank and result texts, the top's
// three states, its rows with their labels and the list's height, the plate
// tap's routes and cost dialogs, the orb refill and its start, the
// background and mask, the ranking page's host check; the mode's helper
// list with its remembered back scene and sort key, and its mission check.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "scene/NoticeScene.h"
#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "GameSchedules.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "master/DefineMst.h"
#include "master/LibraryMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/SystemMst.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/QuelhunInfo.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/BaseRequest.h"
#include "protocol/HttpConnector.h"
#include "quest/DualPartyEditScene.h"
#include "quest/QuelhunListScene.h"
#include "quest/QuelhunMissionCheckScene.h"
#include "quest/QuelhunReinforcementSelectScene.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "scene/ConfirmScene.h"
#include "scene/StepScene.h"
#include "scene/WebViewScene.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The two missions SetUp stores: kScore with mission type 11, whose result is a score, and kTime
// with type 12, whose result is a time.
constexpr int kScore = 9201;
constexpr int kTime = 9202;
// The gems one refill costs. The tests hold 1 or 2 gems for a shortage and 100 for enough.
constexpr int kOrbPrice = 5;

// The entries read x, y, width, height, a further number and the part's name. The first row starts
// at the frame's corner, (20, 262).
const std::vector<std::string> kSelectLayout = {
    "500,150,96,96,0,button_ranking", "20,262,600,190,0,frame",  "20,258,600,700,0,clip_area",
    "20,258,600,700,0,scroll_area",   "622,258,12,700,0,scroll_bar",
};
// These positions are relative to the row: the rank at (96, 140) in a row at (20, 262) is drawn at
// (116, 402). The 11 of the spacer goes into the distance between rows.
const std::vector<std::string> kPartsLayout = {
    "0,0,600,180,0,quest_frame_base", "20,180,600,11,0,space_with_item", "20,134,560,2,0,line2",
    "20,146,70,20,0,rank_label",      "96,140,150,30,22,rank",           "300,146,80,20,0,score_label",
    "390,140,190,30,22,score",        "380,100,200,30,20,time",
};
const std::vector<std::string> kNaviLayout = {"20,290,300,420,0,navi_image", "340,290,280,100,0,btn_1"};

// Each caption its own width, so a sprite tells which it is.
struct Frame {
    const char* name;
    float width, height;
};
// The four captions have widths of their own, but the two square buttons share 96 and the two
// large ones share 280, so a search for those widths finds the kind of button and not which
// picture it has.
constexpr Frame kFrames[] = {
    {"c_label_orange17_held_period.png", 110, 17}, {"c_label_orange20_rank.png", 70, 20},
    {"c_label_orange20_score.png", 81, 20},        {"c_label_orange20_time.png", 73, 20},
    {"btn_square_sub1.png", 96, 96},               {"btn_square_sub2.png", 96, 96},
    {"btn_square_sub_label_ranking.png", 80, 40},  {"btn_large1.png", 280, 100},
    {"btn_large2.png", 280, 100},                  {"btn_large_label_ranking.png", 150, 24},
};

// The record is handed to the shared store and not deleted here. The cost is set when a text is
// given, so a mission made without one has no cost info.
MissionMst* mission(int id, int kind, const std::string& costs = "", int schedule = 0) {
    auto* m = new MissionMst();
    m->setMissionID(id);
    m->setAreaID(901);
    m->setMissionType(kind);
    m->setScheduleID(schedule);
    if (!costs.empty()) m->setCostInfo(costs);
    MissionMstList::shared()->addObject(m);
    return m;
}

// The rank goes into the record's score field and the result, a score or a time, into its text
// field; makeRankText reads the former.
void score(int id, int rank, const std::string& text) {
    auto* s = new UserMissionScoreInfo();
    s->setMissionID(id);
    s->setScore(rank);
    s->setScoreInfo(text);
    UserMissionScoreInfoList::shared()->addObject(id, s);
}

// Stored under 42, the same number that begins the missions' cost text "42:0:1", so the held count
// decides whether that cost is met. Calling it again within a test sets another count.
void orbs(int held) {
    auto* info = new UserActionPointInfo();
    info->setCommonType(42);
    info->setPoint(held);
    info->setMaxPoint(5);
    UserActionPointInfoList::shared()->addObject(42, info);
}

// Added without a key, so a test that wants another count empties the store first.
void gems(int count) {
    auto* d = new UserDiamondInfo();
    d->setCount(count);
    UserDiamondInfoList::shared()->addObject(d);
}

void define(const char* name, int value) {
    auto* row = new DefineMst();
    row->setName(name);
    row->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, row);
}

// The scene and its parameter decide the use: scene 35000 with "2" or "3" gives the navigator of
// that state, and scene 33000 with an empty parameter brings the mask over the background.
NaviCharaMst* navi(int id, int scene, const std::string& param, const std::string& images = "navi_q.png") {
    auto* n = new NaviCharaMst();
    n->setNaviId(id);
    n->setSceneId(scene);
    n->setSceneParam(param);
    n->setImageName(images);
    n->setPos("5,-10");
    n->setMessage("Hunt on!");
    NaviCharaMstList::shared()->storeRecord(n);
    return n;
}

// Clearing comes first, because addHuntID appends and the missions of an earlier call would
// otherwise stay in the list.
void state(int s, const std::vector<int>& ids, const std::string& period = "2024-05-31 23:59:59") {
    QuelhunInfo* info = QuelhunInfo::shared();
    info->clear();
    info->setHuntState(s);
    info->setHuntText2(period);
    for (int id : ids) info->addHuntID(id);
}

// The stores are the test's: no info request.
class ListUnderTest : public QuelhunListScene {
public:
    void initConnect() override { setUseConnectScene(false); }
    // Pushes go through as usual until recordPushes is set; from then on they are kept in a list
    // and not run, so a test can look at the pushed scene without leaving the list.
    void pushScene(GameScene* scene, bool fade) override {
        if (!recordPushes) return QuelhunListScene::pushScene(scene, fade);
        // The RefPtr keeps the scene alive, since nothing runs it and scenes autorelease.
        pushed.push_back(RefPtr<GameScene>(scene));
    }
    bool recordPushes = false;
    std::vector<RefPtr<GameScene>> pushed;
};

// Looks at the layer's direct children and gives an empty list when the layer does not exist.
std::vector<StringLabelList*> labels(int layerId) {
    std::vector<StringLabelList*> found;
    if (GameLayer* l = LayerManager::getInstance()->get(layerId))
        for (Node* child : l->getChildren())
            if (auto* label = dynamic_cast<StringLabelList*>(child)) found.push_back(label);
    return found;
}

// The position is part of the search because one text can stand twice on a layer, such as the "-"
// of a rank and of a result. The comparison of floats is exact, which whole layout numbers allow.
StringLabelList* labelWith(int layerId, const std::string& text, float x, float y) {
    for (StringLabelList* label : labels(layerId))
        if (label->getString() == text && label->getBaseX() == x && label->getBaseY() == y) return label;
    return nullptr;
}

// The width is that of the content, before any scale, so it matches the frame sizes in kFrames.
std::vector<GameSprite*> spritesOfWidth(int layerId, float width) {
    std::vector<GameSprite*> found;
    if (GameLayer* l = LayerManager::getInstance()->get(layerId))
        for (Node* child : l->getChildren())
            if (auto* sprite = dynamic_cast<GameSprite*>(child))
                if (sprite->getContentSize().width == width) found.push_back(sprite);
    return found;
}

// Counts buttons, where spritesOfWidth collects sprites; a caption of the same width would not be
// counted.
size_t buttonsOfWidth(int layerId, float width) {
    size_t count = 0;
    if (GameLayer* l = LayerManager::getInstance()->get(layerId))
        for (Node* child : l->getChildren())
            if (dynamic_cast<SpriteButton*>(child) && child->getContentSize().width == width) ++count;
    return count;
}

// The mask registered under the name (a used name yields its sprite).
GameSprite* maskNamed(const std::string& name) {
    // The check comes first so that setMask is called just for a name already in use. The null
    // sprite then serves as a lookup and registers nothing.
    if (!LayerManager::getInstance()->isExistMask(name)) return nullptr;
    return LayerManager::getInstance()->setMask(name, 1, static_cast<GameSprite*>(nullptr));
}

// Layout coordinates and node positions differ, so the expected point is converted for the layer
// before it is compared.
bool at(const GameSprite* sprite, int layerId, float x, float y) {
    return sprite->getPosition() == CommonUtils::convertPosition(LayerManager::getInstance()->get(layerId), x, y);
}

class QuelhunListTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        registerStandIns({33000, 35010, 2612});
        // All the frames are cut from the corner of this one texture, so it must be at least as
        // large as the largest, 280 x 100.
        texture = tv2test::RenderTestFixture::solidTexture(300, 100, tv2test::colors::kWhite);
        for (const Frame& f : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::createWithTexture(texture, Rect(0, 0, f.width, f.height)), f.name);
        TextManager::shared()->addLines({"QUELMAR_HUNTER,Quelmar Hunter"});
        define("RECOVER_QUELHUN_ORB_DIA", kOrbPrice);
        orbs(3);
        gems(100);
        mission(kScore, 11, "42:0:1");
        mission(kTime, 12, "42:0:1");
        // Both helper scenes remember a back ID beyond the life of one object, so it is set anew
        // here; otherwise the outcome would depend on which test ran before.
        QuelhunReinforcementSelectScene::setRememberedBackSceneID(35000);
        QuelhunMissionCheckScene::setRememberedBackSceneID(0);
    }
    // The scene is released before the stores and frames are emptied, and the pool is cleared
    // before the base class takes down its part. The mask goes by name, as the layer manager holds
    // it apart from the scene.
    void TearDown() override {
        scene.reset();
        QuelhunInfo::shared()->clear();
        ConnectRequestList::shared()->removeAllObjects();
        HttpConnector::shared()->reset();
        LayerManager::getInstance()->removeMask(QuelhunListScene::MASK_NAME);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        AutoreleasePool::getInstance()->clear();
        dialogtest::DialogFixture::TearDown();
    }
    // Can be called more than once in a test: the first scene is run and later ones replace it, so
    // next() then refers to the new scene. It returns a value, so the wait is checked with EXPECT,
    // as ASSERT works in void functions alone.
    ListUnderTest* enter() {
        // A screen's entry binds the game's own archives in place of the case's.
        packLayouts({{QuelhunListScene::LAYOUT, kSelectLayout},
                     {QuelhunListScene::PLATE_LAYOUT, kPartsLayout},
                     {QuelhunListScene::NAVI_LAYOUT, kNaviLayout}});
        scene = RefPtr<ListUnderTest>(new ListUnderTest());
        if (running()) director()->replaceScene(scene.get());
        else runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 30));
        return scene.get();
    }
    // The scene chosen as the next one, which need not be running yet; null when no change was
    // asked for.
    GameScene* next() const { return scene->getChangecSceneInstance(); }
    const MissionMst* missionOf(int id) const { return MissionMstList::shared()->getObjectWithMissionID(id); }

    Texture2D* texture = nullptr;
    RefPtr<ListUnderTest> scene;
};

// ---------------------------------------------------------------- texts

TEST(QuelhunTextTest, ThePeriodLosesItsSecondsAndAShortTextIsKeptWhole) {
    // The last three characters are cut, "-" becomes "/" and the mark is put in front, so ":59"
    // goes from a full date. Three characters leave nothing, while two are too short to cut and
    // are kept, though their dashes still change: "--" gives "//". A date without a time loses its
    // day.
    const struct {
        const char* period;
        const char* shown;
    } cases[] = {
        {"2024-05-31 23:59:59", "〜2024/05/31 23:59"},
        {"ab", "〜ab"},
        {"", "〜"},
        {"abc", "〜"},
        {"2024-05-31", "〜2024/05"},
        {"期間は月末まで", "〜期間は月"},  // characters, not bytes
        {"--", "〜//"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuelhunListScene::makePeriodText(c.period), c.shown) << c.period;
}

// A missing record and a rank of 0 or less both count as unranked. The limit is exclusive: 999999
// is shown as it is, and 1000000 is the first to get the plus sign.
TEST(QuelhunTextTest, TheRankIsADashWithoutARecordAndCappedAbove999999) {
    EXPECT_EQ(QuelhunListScene::makeRankText(nullptr), "-");
    const struct {
        int rank;
        const char* shown;
    } cases[] = {{0, "-"}, {-4, "-"}, {1, "1"}, {999999, "999999"}, {1000000, "999999+"}, {INT_MAX, "999999+"}};
    for (const auto& c : cases) {
        RefPtr<UserMissionScoreInfo> record = adoptRef(new UserMissionScoreInfo());
        record->setScore(c.rank);
        EXPECT_EQ(QuelhunListScene::makeRankText(record.get()), c.shown) << c.rank;
    }
}

// 3 is the shortage of currency and 4 the offer to refill orbs. Other kinds give 0, which means no
// dialog of this scene.
TEST(QuelhunTextTest, OnlyLackKindsThreeAndFourHaveDialogs) {
    const int expected[][2] = {{3, 100}, {4, 101}, {1, 0}, {2, 0}, {5, 0}, {0, 0}, {-1, 0}};
    for (const auto& row : expected) EXPECT_EQ(QuelhunListScene::lackDialogId(row[0]), row[1]) << row[0];
}

// ---------------------------------------------------------------- states

TEST_F(QuelhunListTest, EnteringAsksTheServerForTheModesState) {
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    // The real class, since ListUnderTest turns the request off. initConnect is called directly,
    // so the scene is not run.
    RefPtr<QuelhunListScene> real(new QuelhunListScene());  // scenes autorelease
    real->initConnect();
    ASSERT_NE(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_EQ(HttpConnector::shared()->getRequest()->getRequestID(), "nUAW2B0a");
    EXPECT_EQ(real->getHeaderActionPointType(), 42);
    EXPECT_EQ(real->getBackSceneID(), 33000);
}

// State 1 has the list and the period, state 2 the period and the navigator, state 3 the navigator
// alone.
struct StateCase {
    int state;
    bool list, period, navigator;
};

class QuelhunStateTest : public QuelhunListTest, public ::testing::WithParamInterface<StateCase> {};

// One entry a case: a screen's entry binds the game's archives over the case's.
TEST_P(QuelhunStateTest, EachStateShowsItsOwnParts) {
    const StateCase& c = GetParam();
    navi(1, 35000, "2");
    navi(2, 35000, "3");
    // The missions and both navigator records are present in every case, so a part that is absent
    // was left out because of the state and not for want of data.
    state(c.state, {kScore, kTime});
    enter();
    EXPECT_EQ(scene->getPlates().size(), c.list ? 2u : 0u);
    EXPECT_EQ(labelWith(71, "〜2024/05/31 23:59", 341, 220) != nullptr, c.period);
    EXPECT_EQ(scene->isNaviDrawn(), c.navigator);
    // The ranking button: the square one over the list, the large one by the navigator.
    EXPECT_EQ(buttonsOfWidth(2, 96), c.list ? 1u : 0u);
    EXPECT_EQ(buttonsOfWidth(2, 280), c.navigator ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(States, QuelhunStateTest,
                         ::testing::Values(StateCase{1, true, true, false}, StateCase{2, false, true, true},
                                           StateCase{3, false, false, true}),
                         [](const ::testing::TestParamInfo<StateCase>& info) {
                             return "State" + std::to_string(info.param.state);
                         });

TEST_F(QuelhunListTest, ThePeriodEndsWhereItsLabelBegins) {
    state(1, {kScore});
    enter();
    StringLabelList* period = labelWith(71, "〜2024/05/31 23:59", 341, 220);
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->getWidth(), 162);
    EXPECT_EQ(period->getHeight(), 18);
    EXPECT_EQ(period->getBaseAlign(), 9);
    EXPECT_EQ(period->getBaseFontSize(), 18);
    // The caption is 110 wide and placed at x 341 - 110 = 231, so it ends exactly where the
    // period's box begins.
    std::vector<GameSprite*> label = spritesOfWidth(71, 110);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_TRUE(at(label[0], 71, 341 - 110, 217));
}

// A long title steps its font down to end before the period at the
// plate's right end.
TEST_F(QuelhunListTest, ALongTitleEndsBeforeThePeriod) {
    TextManager::shared()->addLines({"QUELMAR_HUNTER,Quelmar Hunter Cup"});
    state(1, {kScore});
    enter();
    StringLabelList* period = labelWith(71, "〜2024/05/31 23:59", 341, 220);
    ASSERT_NE(period, nullptr);
    GameLayer* top = LayerManager::getInstance()->get(71);
    ASSERT_NE(top, nullptr);
    auto* title = dynamic_cast<StringLabelList*>(top->getChildByName("subheader_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Quelmar Hunter Cup");
    // The period's box ends at 341 + 162 = 503 and its text is measured back from there, so a
    // shorter period leaves the title more room. The title's own end is its x plus its drawn
    // width.
    EXPECT_LT(title->getBaseFontSize(), 30) << "drawn at the raised title's size";
    EXPECT_LE(title->getBaseX() + static_cast<float>(title->getStringWidth()),
              341.0f + 162.0f - static_cast<float>(period->getStringWidth()));
}

// A missing navigator record is no error: the button goes with the navigator, and the other parts
// of state 2 are still drawn.
TEST_F(QuelhunListTest, WithoutItsRecordTheNavigatorAndItsButtonAreLeftOut) {
    state(2, {kScore});
    enter();
    EXPECT_FALSE(scene->isNaviDrawn());
    EXPECT_TRUE(spritesOfWidth(2, 280).empty());
    EXPECT_NE(labelWith(71, "〜2024/05/31 23:59", 341, 220), nullptr) << "state 2 keeps its period";
}

// ---------------------------------------------------------------- rows

TEST_F(QuelhunListTest, UnknownAndClosedMissionsGetNoRowAndTheRowsStepByThePlate) {
    tv2test::addSchedule(77, false);
    mission(9203, 11, "", 77);
    // 9299 has no record and 9203 has a closed schedule. They stand between the two good missions,
    // so a gap left for them would move the second row.
    state(1, {kScore, 9299, 9203, kTime});
    enter();
    ASSERT_EQ(scene->getPlates().size(), 2u);
    EXPECT_EQ(scene->getPlates()[0]->getMissionMst()->getMissionID(), kScore);
    EXPECT_EQ(scene->getPlates()[1]->getMissionMst()->getMissionID(), kTime);
    const float plate = scene->getPlates()[0]->getContentSize().height > 0
                            ? scene->getPlates()[0]->getContentSize().height
                            : 190;
    // The next row starts after the plate and the spacer of 11, less 1. With a plate of 190 the
    // step is 200, the second row lies at y 462 and the content is 2 * 200 - 10 = 390 high.
    const int step = static_cast<int>(plate + 11 - 1);
    EXPECT_EQ(scene->getPlates()[0]->getPositionUI(), Vec2(20, 262));
    EXPECT_EQ(scene->getPlates()[1]->getPositionUI(), Vec2(20, 262 + step));
    EXPECT_EQ(scene->getContentHeight(), 2 * step - 10);
}

TEST_F(QuelhunListTest, ScoreAndTimeRowsShowTheirLabelsRanksAndResults) {
    // The ranks are 12 and 1000000, so the second row also shows the capped text "999999+".
    score(kScore, 12, "184200");
    score(kTime, 1000000, "01:42.35");
    state(1, {kScore, kTime});
    enter();
    ASSERT_EQ(scene->getPlates().size(), 2u);
    const float y2 = scene->getPlates()[1]->getPositionUI().y;
    EXPECT_NE(labelWith(3, "12", 20 + 96, 262 + 140), nullptr);
    EXPECT_NE(labelWith(3, "184200", 20 + 390, 262 + 140), nullptr) << "a score in \"score\"";
    EXPECT_NE(labelWith(3, "999999+", 20 + 96, y2 + 140), nullptr);
    EXPECT_NE(labelWith(3, "01:42.35", 20 + 380, y2 + 100), nullptr) << "a time in \"time\"";
    EXPECT_EQ(spritesOfWidth(3, 70).size(), 2u) << "a rank label on each row";
    ASSERT_EQ(spritesOfWidth(3, 81).size(), 1u);
    EXPECT_TRUE(at(spritesOfWidth(3, 81)[0], 3, 20 + 300, 262 + 146));
    ASSERT_EQ(spritesOfWidth(3, 73).size(), 1u);
    // The time caption takes the same place in its row as the score caption, (300, 146), although
    // the time itself stands in another box, at (380, 100).
    EXPECT_TRUE(at(spritesOfWidth(3, 73)[0], 3, 20 + 300, y2 + 146));
}

// The mission's type chooses the caption, but the record chooses the box: without one the dash
// goes to (390, 140), where a score would stand, and not to the time's (380, 100).
TEST_F(QuelhunListTest, ATimeMissionWithoutARecordShowsADashInTheScoreBox) {
    state(1, {kTime});
    enter();
    EXPECT_NE(labelWith(3, "-", 20 + 96, 262 + 140), nullptr) << "the rank";
    EXPECT_NE(labelWith(3, "-", 20 + 390, 262 + 140), nullptr) << "the result in \"score\"";
    EXPECT_EQ(spritesOfWidth(3, 73).size(), 1u) << "still the time label";
}

// ---------------------------------------------------------------- the plate's way

TEST_F(QuelhunListTest, ALackingCostOpensItsDialogAndKeepsTheChoice) {
    state(1, {kScore});
    const struct {
        int orbsHeld, gemsHeld, dialog;
    } cases[] = {{0, 2, 100}, {0, 100, 101}};
    // No orbs are held in either case. With 2 gems the price of 5 cannot be paid, so dialog 100
    // tells of the shortage; with 100 gems dialog 101 offers the refill. The stores are filled
    // before the scene is entered, and settle lets the dialog come up before the next round
    // replaces the scene.
    for (const auto& c : cases) {
        orbs(c.orbsHeld);
        UserDiamondInfoList::shared()->removeAllObjects();
        gems(c.gemsHeld);
        enter();
        scene->onTouchPlate(missionOf(kScore));
        auto* dialog = dynamic_cast<ConfirmScene*>(next());
        ASSERT_NE(dialog, nullptr) << c.dialog;
        EXPECT_EQ(dialog->getDialogID(), c.dialog);
        // The mission is remembered while the dialog is open, because the start after a refill
        // needs it.
        EXPECT_EQ(scene->getChosenMissionID(), kScore);
        settle();
    }
}

// A key item the player lacks and no shop sells for premium currency: a
// refusal, not a start.
TEST_F(QuelhunListTest, AKeyItemLackingAndNotSoldIsRefused) {
    state(1, {kScore});
    // Changes the stored record itself, in place of the orb cost from SetUp.
    MissionMstList::shared()->getObjectWithMissionID(kScore)->setCostInfo("20:31:1");
    enter();
    scene->onTouchPlate(missionOf(kScore));
    auto* refusal = dynamic_cast<NoticeScene*>(next());
    ASSERT_NE(refusal, nullptr) << "the mission must not start";
    // The notice carries ID 0, apart from the confirm dialogs 100 and 101, so closing it cannot be
    // taken for an answer to one of them.
    EXPECT_EQ(refusal->getDialogID(), 0);
}

TEST_F(QuelhunListTest, AStartGoesToTheHelperListOrTheTwoPartyEdit) {
    state(1, {kScore, kTime});
    enter();
    scene->onTouchPlate(missionOf(kScore));
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), 35010);
    EXPECT_EQ(UserState::shared()->getLastMissionID(), kScore);
    settle();

    // Terms for both deck 1 and deck 2 are what makes the mission need two parties; they are added
    // after the first start, which goes to the helper list.
    for (int deck : {1, 2}) {
        auto* terms = new MissionDeckTermsMst();
        terms->setMissionID(kTime);
        terms->setDeckNo(deck);
        MissionDeckTermsMstList::shared()->addMissionDeckTermsMst(terms);
    }
    ASSERT_TRUE(MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(kTime));
    enter();
    scene->onTouchPlate(missionOf(kTime));
    auto* edit = dynamic_cast<DualPartyEditScene*>(next());
    ASSERT_NE(edit, nullptr);
    // The two-party edit comes back to this list, 35000, and not to the helper list it takes the
    // place of.
    EXPECT_EQ(edit->getBackSceneID(), 35000);
}

// Three steps: the answer is only kept, the purchase is sent when the list is visible again, and
// checkConnectResult, called here in place of a real reply, clears the sent flag and starts the
// mission.
TEST_F(QuelhunListTest, YesOnTheRefillBuysOrbsOnceVisibleAndTheReplyStartsTheMission) {
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    orbs(0);
    state(1, {kScore});
    enter();
    scene->onTouchPlate(missionOf(kScore));
    scene->confirmAnswerYes(101);
    EXPECT_EQ(HttpConnector::shared()->getRequest(), nullptr) << "acted on once the dialog has closed";
    scene->onSceneVisible();
    EXPECT_EQ(ShopUseInfo::shared()->getUseType(), 7);
    EXPECT_EQ(ShopUseInfo::shared()->getAmount(), kOrbPrice);
    EXPECT_EQ(ShopUseInfo::shared()->getSubAmount(), 0);
    ASSERT_NE(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_EQ(HttpConnector::shared()->getRequest()->getRequestID(), "xe8tiSf4");
    EXPECT_TRUE(scene->isRefillSent());
    // Back at -1, so the answer is used up and a later return to the list does not buy again.
    EXPECT_EQ(scene->getConfirmResult(), -1);
    // The orb store still holds 0 at this point, so the start after the refill goes ahead without
    // asking for the cost a second time.
    EXPECT_TRUE(scene->checkConnectResult());
    EXPECT_FALSE(scene->isRefillSent());
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), 35010);
}

// Yes on the currency shortage is acted on as No: the list stays and the
// next plate's tap is taken.
TEST_F(QuelhunListTest, YesOnTheShortageLeavesTheNextTapWorking) {
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    orbs(0);
    UserDiamondInfoList::shared()->removeAllObjects();
    gems(1);
    state(1, {kScore});
    enter();
    scene->onTouchPlate(missionOf(kScore));
    settle();
    scene->confirmAnswerYes(100);
    scene->onSceneVisible();
    EXPECT_EQ(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_FALSE(scene->isRefillSent());
    // The answer must be cleared even though nothing was bought; the tap below then starts the
    // mission with the 3 orbs now held.
    EXPECT_EQ(scene->getConfirmResult(), -1);
    orbs(3);
    scene->onTouchPlate(missionOf(kScore));
    ASSERT_NE(next(), nullptr);
    EXPECT_EQ(next()->getMySceneID(), 35010);
}

// The answer is given without opening the dialog first: No sends no request and chooses no next
// scene, so the list stays.
TEST_F(QuelhunListTest, NoOnTheRefillDoesNothing) {
    ScopedSetting server("game.server_url", "http://127.0.0.1:9/tv2/app/");
    state(1, {kScore});
    enter();
    scene->confirmAnswerNo(101);
    scene->onSceneVisible();
    EXPECT_EQ(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_EQ(next(), nullptr);
}

// ---------------------------------------------------------------- background, back key and ranking

TEST_F(QuelhunListTest, TheLaboratoryBackgroundAndTheMaskComeWithTheNavigatorRecord) {
    state(1, {kScore});
    enter();
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(QuelhunListScene::MASK_NAME)) << "no record: no mask";
    settle();
    // The record arrives between the two entries, so the same state 1 is seen first without a mask
    // and then with one.
    navi(5, 33000, "");
    enter();
    ASSERT_TRUE(LayerManager::getInstance()->isExistMask(QuelhunListScene::MASK_NAME));
    GameSprite* mask = maskNamed(QuelhunListScene::MASK_NAME);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getLocalZOrder(), 100);
    EXPECT_EQ(mask->getOpacity(), 180);
    EXPECT_EQ(mask->getParent(), LayerManager::getInstance()->get(1));
    // Leaving by the back key must remove the mask, since it is registered by name and would
    // otherwise outlast the list. The way out leads through a step scene to 33000.
    EXPECT_TRUE(scene->touchBackPressed());
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(QuelhunListScene::MASK_NAME));
    auto* step = dynamic_cast<StepScene*>(next());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), 33000);
}

TEST_F(QuelhunListTest, OnlyTheStateOneListIsMasked) {
    // Both records are present, so the missing mask is due to state 3.
    navi(5, 33000, "");
    navi(6, 35000, "3");
    state(3, {});
    enter();
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(QuelhunListScene::MASK_NAME));
}

TEST_F(QuelhunListTest, TheRankingPageOpensOnlyOnTheGamesOwnHosts) {
    ScopedSetting web("game.web_url", "https://web.test");
    auto* ranking = new UrlMst();
    ranking->setUrlKey("WEBVIEW_QH_RANKING");
    ranking->setOpenType("1");
    ranking->setUrl("http://web.test/quelhun");
    // The test keeps the pointer and changes the address on the stored record, so each call below
    // reads the new one.
    UrlMstList::shared()->addObject(ranking);
    state(1, {kScore});
    enter();
    // Set after entering, so the entry itself runs as usual and the list holds just the pages
    // pushed by the calls below.
    scene->recordPushes = true;
    scene->pushRankingWebview();
    EXPECT_TRUE(scene->pushed.empty()) << "a plain http page is refused";
    ranking->setUrl("https://elsewhere.test/quelhun");
    scene->pushRankingWebview();
    EXPECT_TRUE(scene->pushed.empty()) << "another site is refused";
    ranking->setUrl("https://web.test/quelhun");
    // Scheme and host both have to match the configured site: the first address failed on http
    // alone and the second on its host alone.
    scene->pushRankingWebview();
    ASSERT_EQ(scene->pushed.size(), 1u);
    auto* page = dynamic_cast<WebViewScene*>(scene->pushed.back().get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUrl(), "https://web.test/quelhun");
}

// ---------------------------------------------------------------- the helper list and the check

TEST_F(QuelhunListTest, TheHelperListReturnsToTheListUntilAnotherBackIdIsGiven) {
    RefPtr<QuelhunReinforcementSelectScene> list = RefPtr<QuelhunReinforcementSelectScene>(QuelhunReinforcementSelectScene::Create(0, 1));
    EXPECT_EQ(list->getBackSceneID(), 35000);
    EXPECT_EQ(list->getSortSceneID(), 35010);
    EXPECT_EQ(list->getMySceneID(), 35010);
    EXPECT_EQ(list->getHeaderActionPointType(), 42);
    list = RefPtr<QuelhunReinforcementSelectScene>(QuelhunReinforcementSelectScene::Create(2612, 2));
    EXPECT_EQ(list->getBackSceneID(), 2612);
    list = RefPtr<QuelhunReinforcementSelectScene>(QuelhunReinforcementSelectScene::Create(0, 1));
    EXPECT_EQ(list->getBackSceneID(), 2612) << "remembered";
    list->changeNextScene();
    auto* check = dynamic_cast<QuelhunMissionCheckScene*>(list->getChangecSceneInstance());
    ASSERT_NE(check, nullptr);
    // The check returns to the helper list, not to the back ID the helper list remembers for
    // itself.
    EXPECT_EQ(check->getBackSceneID(), 35010);
}

TEST_F(QuelhunListTest, TheCheckKeepsTheRepeatSettingsAndReusesItsBackId) {
    // Set before Create, as it is the creation that could reset the flag.
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    RefPtr<QuelhunMissionCheckScene> check = RefPtr<QuelhunMissionCheckScene>(QuelhunMissionCheckScene::Create(35010));
    EXPECT_TRUE(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg()) << "kept, unlike the plain check";
    EXPECT_EQ(check->getMySceneID(), 35020);
    EXPECT_EQ(check->getHeaderActionPointType(), 42);
    // 0 again stands for the remembered ID, here the 35010 given to the first check.
    check = RefPtr<QuelhunMissionCheckScene>(QuelhunMissionCheckScene::Create(0));
    EXPECT_EQ(check->getBackSceneID(), 35010);
    // The settings are shared, so they are reset here to keep the flag out of later tests.
    MissionRepeatConfigInfo::shared()->init();
}

// The mask needs two things at once, the navigator record of scene 33000 and state 1. Each is
// first tried alone, then both together. setBackGround is called directly, so the check does not
// have to run.
TEST_F(QuelhunListTest, TheChecksBackgroundIsTheLaboratorysWithTheMaskInStateOne) {
    RefPtr<QuelhunMissionCheckScene> check = RefPtr<QuelhunMissionCheckScene>(QuelhunMissionCheckScene::Create(35010));
    state(1, {});
    check->setBackGround();
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(QuelhunMissionCheckScene::MASK_NAME)) << "no record";
    navi(5, 33000, "");
    state(2, {});
    check->setBackGround();
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(QuelhunMissionCheckScene::MASK_NAME)) << "state 2";
    state(1, {});
    check->setBackGround();
    ASSERT_TRUE(LayerManager::getInstance()->isExistMask(QuelhunMissionCheckScene::MASK_NAME));
    ASSERT_NE(maskNamed(QuelhunMissionCheckScene::MASK_NAME), nullptr);
    EXPECT_EQ(maskNamed(QuelhunMissionCheckScene::MASK_NAME)->getLocalZOrder(), 100);
}

}  // namespace
