// The mission requirement dialog: the category of a reward, the cleared
// flags read from a clear record, the "<...>" and reward-name masks counted
// in characters, rows and their stars, the completion reward and its star,
// scrolling from four rows, and details opened only for shown rewards.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "player/UserMissionInfo.h"
#include "quest/MissionRequirementScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

// The tests count the dialog's layers from this number: the list is on 14 + 2 = 16, the completion
// part on 14 + 4 = 18, and item details are asked for on 14 + 5 = 19.
constexpr int kBase = 14;
constexpr int kMission = 300;

// Each row starts with a place and a size and ends with the part's name. Two of them carry numbers
// the tests rely on: challenge_base_layer is 100 high, which is the row height in the scroll sums,
// and challenge_reward_img covers x 500 to 580 and y 250 to 330, where the long touch lands.
const std::vector<std::string> kLayout = {
    "20,200,120,30,0,challenge_label",       "20,600,120,30,0,complete_label",
    "20,240,600,100,0,challenge_base_layer", "20,338,600,2,0,challenge_line",
    "30,250,40,40,0,challenge_star",         "80,250,400,30,24,challenge_text",
    "80,290,300,30,22,challenge_reward",     "500,250,80,80,0,challenge_reward_img",
    "20,240,600,330,0,scroll_area_c",        "622,240,10,330,0,scroll_bar_c",
    "20,240,600,330,0,clip_area_c",          "20,640,600,100,0,complete_base_layer",
    "20,738,600,2,0,complete_line",          "80,650,400,30,24,complete_text",
    "80,690,300,30,22,complete_reward",      "30,650,60,60,0,complete_treasure",
    "500,650,80,80,0,complete_reward_img",
};

// Builds an animation project in memory, so the tests need no star file on disk. Both animations
// get the same single cell, which means a test can tell a star by its presence but not by its
// look.
std::string starProject() {
    ssbptest::Project p;
    p.cellMap("star", "star.png").cell("star", "s", 0, 0, 8, 8);
    for (const char* name : {"star_loop/anime", "star_complete_loop/anime"}) {
        ssbptest::Animation& a = p.anime(name, 30, 3000);
        a.part("root");
        a.key(0, "cell", 0, "star/s");
    }
    return ssbptest::write(p);
}

// Master and player records go in first through the small helpers, then open() builds the dialog
// from them. A record added after open() comes too late for the rows already made.
class RequirementTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // The star project names star.png, but the tests have no such picture. Answering null for
        // each name lets the animation load without a texture.
        ss::ResourceManager::setImageLoader([](const std::string&) -> Texture2D* { return nullptr; });
        TextManager::shared()->addLines({"MULTIPLY,x", "MISSION_REQUIREMENT_COMPLETE_TEXT,Complete all",
                                         "NONE_CHALLENGE_TEXT,No challenges"});
    }
    void TearDown() override {
        // The dialog is let go before the base fixture takes its world down; left to the member's
        // destructor, it would go only afterwards.
        scene.reset();
        // The loader is set on the class and not on an object, so it would otherwise stay in place
        // for later tests.
        ss::ResourceManager::setImageLoader(nullptr);
        dialogtest::DialogFixture::TearDown();
    }
    // With the default 0 the mission has no completion reward; any other value has to match the id
    // of a reward() record, as 900 does in the star tests.
    static MissionMst* mission(int completeReward = 0) {
        auto* m = new MissionMst();
        m->setMissionID(kMission);
        m->setName("Forest Road");
        m->setChallengeCompRewardID(completeReward);
        MissionMstList::shared()->addObject(m);
        return m;
    }
    // The number is what a clear record refers to, so cleared("1") marks the challenge made with
    // number 1. A rewardId of 0 makes a challenge without a reward.
    static void challenge(int number, const std::string& condition, int rewardId) {
        auto* c = new MissionChallengeMst();
        c->setMissionID(kMission);
        c->setChallengeNo(number);
        c->setName(condition);
        c->setRewardID(rewardId);
        MissionChallengeMstList::shared()->addObject(c);
    }
    // info is a comma list of entries that begin with kind and id: "20:51:1" is kind 20, item 51.
    // Two entries make two rows. The last settings go into fields with other names: hidden is
    // stored as ExtraInt1 and switchValue as IconID. A nonzero switchValue cuts the entries down
    // to one row for each challenge.
    static void reward(int id, const std::string& info, int hidden = 0, int switchValue = 0,
                       const std::string& name = "") {
        auto* r = new RewardMst();
        r->setRewardID(id);
        r->setName(name);
        r->setRewardInfo(info);
        r->setExtraInt1(hidden);
        r->setIconID(switchValue);
        RewardMstList::shared()->addObject(id, r);
    }
    // The item kind matters only to the category test, where kind 3 leads to 13 and kind 1 to 9.
    // The other tests need just the name, which is the text shown or masked.
    static void item(int id, const std::string& name, int kind = 1) {
        auto* i = new ItemMst();
        i->setItemID(id);
        i->setName(name);
        i->setItemKind(kind);
        ItemMstList::shared()->addObject(id, i);
    }
    // challenges is a comma list of challenge numbers in any order. A test that doesn't call this
    // has no clear record for the mission, which is a different state from a record with an empty
    // list.
    static void cleared(const std::string& challenges) {
        auto* r = new UserClearMissionInfo();
        r->setMissionID(kMission);
        r->setClearText("1");
        r->setClearChallengeIds(challenges);
        UserClearMissionInfoList::shared()->addObject(kMission, r);
    }
    // The dialog over a running opener, on base layer 14.
    MissionRequirementScene* open() {
        // The layout and the star archive have to be in place before the scene opens, because the
        // rows and stars are built from them while it opens. The parameters are set before that
        // for the same reason.
        packLayouts({{MissionRequirementScene::LAYOUT, kLayout}});
        world.pack("star.cpk", {{"quest_star.ssbp", starProject(), "", ""}});
        FileManager::shared()->bindCpkAndWait("star.cpk");
        scene = new MissionRequirementScene();
        scene->setParam(kMission, kBase, 175.0f);
        // A null result tells the test that the dialog did not open. Callers wrap open() in
        // ASSERT_TRUE, since the lines after it use scene without a check.
        if (!openOver(scene.get())) return nullptr;
        stepFrames(30);  // the layers' slide in
        return scene.get();
    }
    // The labels of a name on the list layer, top to bottom.
    static std::vector<std::string> labels(const std::string& name) {
        std::vector<std::string> out;
        for (Node* child : layer(kBase + 2)->getChildren()) {
            // Each row adds a label of the same name, so a search by name alone would give one of
            // many. The result follows the order of the children, and it reads top to bottom
            // because the rows are added that way.
            if (auto* label = dynamic_cast<StringLabel*>(child); label && label->getName() == name)
                out.push_back(label->getString());
        }
        return out;
    }
    // Keeps the dialog alive until TearDown; open() hands out a plain pointer to the same object.
    RefPtr<MissionRequirementScene> scene;
};

// ---------------------------------------------------------------- rules

TEST_F(RequirementTest, TheRewardKindAndItsRecordChooseTheCategory) {
    auto* arms = new ArmsMst();
    arms->setArmsID(61);
    arms->setRare(2);
    ArmsMstList::shared()->addObject(61, arms);
    item(51, "Stone", 3);
    item(52, "Potion", 1);
    auto* element = new ElementItemMst();
    element->setItemID(71);
    // The last of the seven values is set. With it item 71 falls into category 12, while id 99 of
    // the same kind 22, which has no record, gets 10.
    element->setUseCase("0,0,0,0,0,0,1");
    ElementItemMstList::shared()->addObject(71, element);
    auto* important = new ImportantItemMst();
    important->setItemID(81);
    important->setDispOrder(9);
    ImportantItemMstList::shared()->addObject(81, important);
    // Ids 61, 51, 52, 71 and 81 have records and 99 has none. For kinds 11 and 20 a missing record
    // gives category 0, whereas a kind the function doesn't know, such as 99 or 0, gives 30.
    const struct {
        int kind, id, category;
    } cases[] = {
        {10, 1, 8},  {11, 61, 7}, {11, 99, 0}, {20, 51, 13}, {20, 52, 9}, {20, 99, 0}, {21, 1, 5},
        {22, 71, 12}, {22, 99, 10}, {23, 81, 17}, {30, 0, 4}, {31, 0, 3}, {32, 0, 21}, {33, 0, 2},
        {70, 0, 18}, {71, 0, 19}, {72, 0, 20}, {90, 0, 1}, {99, 0, 30}, {0, 0, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionRequirementScene::getCategoryType(c.kind, c.id), c.category) << c.kind << ":" << c.id;
    }
}

TEST_F(RequirementTest, TheClearTextMarksTheChallengesItNamesInNumberOrder) {
    const struct {
        const char* text;
        int count;
        // Index 0 stands for challenge 1, and the length equals count whatever the text says.
        // "1,2,3" with a count of 2 therefore gives two flags and the 3 is dropped; "5" with a
        // count of 0 gives an empty list.
        std::vector<bool> flags;
    } cases[] = {
        {"3,1", 3, {true, false, true}}, {"", 3, {false, false, false}}, {"2", 3, {false, true, false}},
        {"1,1,2", 3, {true, true, false}},  // a repeated entry hides nothing after it
        {",3", 3, {false, false, true}},    // nor does an empty one
        {"1,2,3", 2, {true, true}},         {"5", 0, {}},
        // Compared as numbers: as text "10" sorts before "2".
        {"1,2,3,4,5,6,7,8,9,10", 10, std::vector<bool>(10, true)},
        {"10,2,11", 11, {false, true, false, false, false, false, false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionRequirementScene::clearedFlags(c.text, c.count), c.flags) << c.text;
    }
}

TEST_F(RequirementTest, MasksAreOneMarkPerCharacter) {
    // The brackets disappear in both states; being cleared only decides whether the words between
    // them are shown. "竜王" takes six bytes in UTF-8 but gives two marks, so a count of bytes would
    // fail here.
    const struct {
        const char* text;
        bool cleared;
        const char* condition;
    } cases[] = {
        {"Beat <boss>", false, "Beat ？？？？"},
        {"Beat <boss>", true, "Beat boss"},
        {"<竜王>を倒す", false, "？？を倒す"},
        {"<竜王>を倒す", true, "竜王を倒す"},
        {"Clear in <5> turns", false, "Clear in ？ turns"},
        {"No brackets", false, "No brackets"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionRequirementScene::conditionText(c.text, c.cleared), c.condition) << c.text;
    }
    // maskText hides the whole text and needs no brackets. The space counts too: "Fire Stone" has
    // ten characters and gives ten marks.
    EXPECT_EQ(MissionRequirementScene::maskText("Fire Stone"), "？？？？？？？？？？");
    EXPECT_EQ(MissionRequirementScene::maskText("炎の剣"), "？？？");
    EXPECT_EQ(MissionRequirementScene::maskText(""), "");
}

// ---------------------------------------------------------------- the dialog

class HiddenRewardTest : public RequirementTest, public ::testing::WithParamInterface<bool> {};

// Two challenges give the same item, one hidden and one open. The open one is the control: its row
// has to look the same in both runs, so a change in the first row can come only from the clear
// record.
TEST_P(HiddenRewardTest, AHiddenRewardStaysMaskedAndClosedUntilItsChallengeIsCleared) {
    const bool isCleared = GetParam();
    mission();
    item(51, "Fire Stone");
    reward(500, "20:51:1", 1);
    reward(501, "20:51:1", 0);
    challenge(1, "Beat <boss>", 500);
    challenge(2, "Win", 501);
    if (isCleared) cleared("1");
    ASSERT_TRUE(open());
    ASSERT_EQ(scene->getChallengeRewards().size(), 2u);
    EXPECT_EQ(labels("challenge_text"), (std::vector<std::string>{isCleared ? "Beat boss" : "Beat ？？？？", "Win"}));
    EXPECT_EQ(labels("challenge_reward"),
              (std::vector<std::string>{isCleared ? "Fire Stone" : "？？？？？？？？？？", "Fire Stone"}));
    // The key ends in the challenge number and is the same whether the row is masked or not. What
    // differs is the sprite cached under it: "secret.png" is there only while the reward is
    // hidden.
    const std::string key = MissionRequirementScene::getRewardCacheKey(scene->getChallengeRewards().at(0));
    EXPECT_EQ(key, "challenge_mission_requirement_1");
    EXPECT_EQ(scene->getCacheSprite(key, "secret.png") != nullptr, !isCleared) << "the kind thumbnail";

    // A long touch on the first reward's thumbnail, inside the list.
    RefPtr<Touch> touch = adoptRef(new Touch());
    // The point (540, 290) is the centre of the first thumbnail, which starts at (500, 250) and is
    // 80 wide and high. It is also inside the scroll area, which runs from y 240 to 570.
    touch->setTouchInfo(0, Vec2(540, 290), Director::getInstance()->convertToGL(Vec2(540, 290)));
    // The result is the index of the touched row. It is 0 even for a masked reward, so the refusal
    // comes from the long touch that follows and not from a missed hit.
    EXPECT_EQ(scene->checkReqireTouch(touch.get()), 0);
    EXPECT_EQ(scene->onTouchLong(touch.get(), nullptr), isCleared);
    if (isCleared) {
        ASSERT_EQ(scene->getItemDetailRequests().size(), 1u);
        // 14 + 5 = 19, the layer getDetailLayer() also reports. Type 20 and id 51 are the first
        // two parts of the reward text "20:51:1".
        EXPECT_EQ(scene->getItemDetailRequests()[0].layer, kBase + 5);
        EXPECT_EQ(scene->getItemDetailRequests()[0].itemType, 20);
        EXPECT_EQ(scene->getItemDetailRequests()[0].itemId, 51);
    } else {
        EXPECT_TRUE(scene->getItemDetailRequests().empty());
    }
    // Asked after the requests were counted, so that this opening can't be mistaken for the one
    // made by the long touch.
    EXPECT_TRUE(scene->openRewardDetail(1)) << "a reward never hidden opens";
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenRewardTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Cleared" : "NotCleared");
                         });

// star is whether the completion star is expected, and rowStars is how many rows carry their own
// star. With one of two challenges cleared they part: one row star and no completion star.
struct StarCase {
    const char* name;
    const char* cleared;
    bool star;
    size_t rowStars;
};

// Without this overload GoogleTest would print the case as raw bytes in its messages.
void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }

class CompletionStarTest : public RequirementTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(CompletionStarTest, TheCompletionStarPlaysOnlyWhenEveryChallengeIsCleared) {
    const StarCase& c = GetParam();
    mission(900);
    reward(900, "90:0:50");
    // Both challenges share this reward, which has one entry, so there are exactly two rows and
    // rowStars can be compared directly with the number of cleared challenges.
    reward(500, "30:0:100");
    challenge(1, "A", 500);
    challenge(2, "B", 500);
    // An empty text means that no clear record is made, so "None" covers a mission that was never
    // cleared.
    if (*c.cleared) cleared(c.cleared);
    ASSERT_TRUE(open());
    EXPECT_TRUE(scene->getCompleteReward().exists);
    // The completion reward goes through the same categories as the others: kind 90 gives 1, as in
    // the category table.
    EXPECT_EQ(scene->getCompleteReward().categoryType, 1);
    EXPECT_EQ(scene->isCompletedChallenge(), c.star);
    EXPECT_EQ(scene->getCompleteStar() != nullptr, c.star);
    EXPECT_EQ(scene->getRowStars().size(), c.rowStars);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionStarTest,
                         ::testing::Values(StarCase{"None", "", false, 0}, StarCase{"One", "1", false, 1},
                                           StarCase{"Both", "2,1", true, 2}),
                         [](const ::testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

// rewards is the text of the reward shared by the first two challenges; the third always has one
// entry. rows is the total over all three, and height is the expected scroll height, with 0
// standing for a list that doesn't scroll.
struct ScrollCase {
    const char* name;
    const char* rewards;
    int switchValue;
    size_t rows;
    float height;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class RequirementScrollTest : public RequirementTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(RequirementScrollTest, FourRowsScrollAndFewerDoNot) {
    const ScrollCase& c = GetParam();
    mission();
    reward(500, c.rewards, 0, c.switchValue);
    reward(501, "30:0:1");
    challenge(1, "A", 500);
    challenge(2, "B", 500);
    challenge(3, "C", 501);
    ASSERT_TRUE(open());
    // "30:0:1,31:0:2" gives 2 + 2 + 1 = 5 rows and "30:0:1" gives 1 + 1 + 1 = 3. With the switch
    // value 5 the two-entry text also gives 3, because just its first entry is used.
    EXPECT_EQ(scene->getChallengeRewards().size(), c.rows);
    EXPECT_EQ(scene->getScrollContentHeight(), c.height);
    EXPECT_EQ(layer(kBase + 2)->isVerticalScroll(), c.height > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequirementScrollTest,
    ::testing::Values(ScrollCase{"FiveRows", "30:0:1,31:0:2", 0, 5, 5 * (100 + 10)},
                      ScrollCase{"ThreeRows", "30:0:1", 0, 3, 0},
                      ScrollCase{"SwitchRewardFirstRowOnly", "30:0:1,31:0:2", 5, 3, 0}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// Four is the exact border where scrolling starts. Two challenges with two rewards each reach it,
// so it is rows that are counted and not challenges: 4 * 110 = 440.
TEST_F(RequirementTest, FourRowsGiveFourTimesTheRowAndGap) {
    mission();
    reward(500, "30:0:1,31:0:2");
    challenge(1, "A", 500);
    challenge(2, "B", 500);
    ASSERT_TRUE(open());
    EXPECT_EQ(scene->getChallengeRewards().size(), 4u);
    EXPECT_EQ(scene->getScrollContentHeight(), 4 * (100 + 10));
}

TEST_F(RequirementTest, EveryRewardRowOfAChallengeKeepsItsOwnThumbnail) {
    mission();
    item(51, "Fire Stone");
    item(52, "Ice Stone");
    reward(500, "20:51:1,20:52:1");
    challenge(1, "A", 500);
    ASSERT_TRUE(open());
    ASSERT_EQ(scene->getChallengeRewards().size(), 2u);
    // The first row keeps the plain key of its challenge. The second row belongs to the same
    // challenge, so the number alone can't tell them apart; with equal keys both rows would look
    // up one and the same cached sprite.
    const std::string first = MissionRequirementScene::getRewardCacheKey(scene->getChallengeRewards().at(0));
    const std::string second = MissionRequirementScene::getRewardCacheKey(scene->getChallengeRewards().at(1));
    EXPECT_EQ(first, "challenge_mission_requirement_1");
    EXPECT_NE(first, second);
    GameSprite* a = scene->getCacheSprite(first, "thum_base_sprite");
    GameSprite* b = scene->getCacheSprite(second, "thum_base_sprite");
    // Both have to exist before they are compared, or two missing sprites would be dereferenced in
    // the position check.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a->getPosition(), b->getPosition()) << "one row below the other";
    EXPECT_EQ(labels("challenge_reward"), (std::vector<std::string>{"Fire Stone", "Ice Stone"}));
}

// A reward id of 0 still makes one row, and its condition is masked as usual: "items" has five
// letters and gives five marks.
TEST_F(RequirementTest, AChallengeWithoutARewardStillShowsItsCondition) {
    mission();
    challenge(1, "Win without <items>", 0);
    ASSERT_TRUE(open());
    ASSERT_EQ(scene->getChallengeRewards().size(), 1u);
    EXPECT_EQ(labels("challenge_text"), std::vector<std::string>{"Win without ？？？？？"});
    EXPECT_FALSE(scene->openRewardDetail(0)) << "nothing to open";
    // This tag is passed in place of a row index to mean the completion reward. The mission was
    // made without one, so the call reports that nothing opened.
    EXPECT_FALSE(scene->openRewardDetail(MissionRequirementScene::COMPLETE_REWARD_TAG)) << "no completion reward";
}

TEST_F(RequirementTest, ANodeMovesToTheCompletionLayerAtZTen) {
    mission();
    ASSERT_TRUE(open());
    GameSprite* node = GameSprite::create();
    layer(kBase + 2)->addChild(node, 3);
    // The node starts on the list layer at z 3. After the call it hangs under the completion
    // layer, and both the old 3 and the 0 passed here have given way to 10.
    scene->setZorderWithLayer(node, kBase + 2, 0);
    EXPECT_EQ(node->getParent(), layer(kBase + 4));
    EXPECT_EQ(node->getLocalZOrder(), 10);
    scene->setZorderWithLayer(nullptr, kBase + 2, 0);  // nothing given, nothing done
}

TEST_F(RequirementTest, WithoutChallengesTheMissionIsCompleteAndSaysSo) {
    mission();
    ASSERT_TRUE(open());
    EXPECT_TRUE(scene->getChallengeRewards().empty());
    EXPECT_TRUE(scene->isCompletedChallenge());
    // Labels of any name are collected, so a row drawn by mistake would show up next to the
    // message.
    std::vector<std::string> texts;
    for (Node* child : layer(kBase + 2)->getChildren()) {
        if (auto* label = dynamic_cast<StringLabel*>(child)) texts.push_back(label->getString());
    }
    EXPECT_EQ(texts, std::vector<std::string>{"No challenges"});
    // The mask is on 14 + 1 and the details on 14 + 5. The 175 checked below is the offset open()
    // handed to setParam().
    EXPECT_EQ(scene->getMaskLayer(), 15);
    EXPECT_EQ(scene->getDetailLayer(), 19);
    EXPECT_EQ(scene->getSubHeaderOffset(), 175.0f);
}

}  // namespace
