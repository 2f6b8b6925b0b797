// The profile card and the challenge panel drawn at a screen's layout slots:
// the own card's face built from the party leader and stored, the time since
// the last play, the helper summoner slot, the face icon's kinds, and the
// challenge texts masked until cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "ArmsRecords.h"
#include "master/ArmsMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "platform/Clock.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

// The three layers have different ids, so a test can tell which one a drawing landed on. The
// comment, for example, must be a child of the third and not of the card's own layer.
constexpr int kLayer = 15;
constexpr int kHelperLayer = 16;
constexpr int kCommentLayer = 17;
constexpr int kMission = 3001;

// A screen answering its layout slots from "x,y,width,height,font size,name" lines.
class LaidOut : public UICacheOwner {
public:
    // Builds one slot per script line. The local reference to a control ends with each pass, so
    // the slot list has to keep whatever it needs from it. An empty vector gives a screen without
    // slots.
    explicit LaidOut(const std::vector<std::string>& lines) : _slots(adoptRef(new LayoutCacheList())) {
        for (const std::string& line : lines) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            _slots->addLayout(control.get());
        }
    }
    LayoutCache* getCacheLayout(const std::string& name) const override { return _slots->getObject(name); }

private:
    RefPtr<LayoutCacheList> _slots;
};

// The slots of the profile card. The fifth number is the font size and is 0 for pictures and
// frames. The helper slots are measured from the corner of player_rein_base: summoner_thum at
// 20,90 lies in a block at 0,320 and so is drawn at 20,410.
std::vector<std::string> profileSlots() {
    return {"20,20,100,100,0,face_icon_thum",    "0,0,600,300,0,player_info_base",  "0,130,600,2,0,player_info_line",
            "140,20,300,30,28,handle_name_text", "140,60,40,20,0,rank_icon",        "190,60,80,30,20,player_rank_text",
            "300,60,40,20,0,friend_id_icon",     "350,60,120,30,20,friend_id_text", "140,100,40,20,0,title_icon",
            "190,100,300,24,20,title_info_text", "400,20,40,20,0,play_date_icon",   "400,20,40,20,0,follow_date_icon",
            "450,20,140,24,20,time_info",        "0,0,600,200,0,player_rein_frame", "0,320,600,200,0,player_rein_base",
            "20,10,300,40,32,player_rein_text",  "20,50,500,4,0,rein_units_deco",   "20,60,80,20,0,summoner_color_label",
            "20,90,100,100,0,summoner_thum",     "140,90,100,100,0,units_1_thum",   "260,90,100,100,0,units_2_thum",
            "380,90,100,100,0,units_3_thum",     "140,60,80,20,0,units_1_color_label",
            "260,60,80,20,0,units_2_color_label", "380,60,80,20,0,units_3_color_label",
            "500,100,60,24,20,follower_num",     "460,100,30,20,0,follower_num_icon",
            "10,540,610,61,0,comment_info_frame", "20,550,590,40,22,comment_info_text"};
}

// The slots of the challenge panel, measured from the corner the caller passes. One row of icon
// and label follows for each of up to three challenges.
std::vector<std::string> challengeSlots() {
    std::vector<std::string> lines = {"10,10,415,2,0,challenge_small_view_line", "380,10,40,40,0,challenge_small_detail_btn",
                                      "10,20,120,24,0,challenge_small_plate",    "10,100,415,2,0,challenge_small_line_1",
                                      "10,170,415,2,0,challenge_small_line_2",   "20,100,400,60,22,none_challenge_small_text"};
    for (int i = 1; i <= 3; ++i) {
        // Rows are 70 apart: 50, 120 and 190 for rows 1 to 3.
        const std::string y = std::to_string(50 + 70 * (i - 1));
        lines.push_back("10," + y + ",30,30,0,challenge_small_icon_" + std::to_string(i));
        lines.push_back("50," + y + ",360,30,20,challenge_small_label_" + std::to_string(i));
    }
    return lines;
}

// Fixture that gives a screen everything a card or panel reads: open layers, picture frames, texts
// and rows in the shared master and player lists. Tests add only the rows they need through the
// static helpers, then draw onto a LaidOut screen and look up the result in its cache or among the
// layer's children.
class GameUtilsProfileTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp only returns from the base, so without this check the setup
        // below would still run.
        if (IsSkipped()) return;
        openLayers();
        addFrames({{GraphicUtils::THUMBNAIL_BACKGROUND, 100, 100}, {"chara_frame_3.png", 100, 100},
                   {"unit_frame_free.png", 100, 100}, {"txt_lv.png", 30, 16}, {"loupe.png", 40, 40},
                   {"quest_star_on.png", 30, 30}, {"quest_star_off.png", 30, 30}});
        // Each line is a key, a comma and the text. The unit words follow the number directly, so
        // 1 and "hours ago" read as "1hours ago".
        TextManager::shared()->addLines({"BEFORE_DAY,days ago", "BEFORE_HOUR,hours ago", "BEFORE_MINUTES,minutes ago",
                                         "NONE_CHALLENGE_TEXT,No challenges for this mission",
                                         "PLAYER_INFO_REIN_SETTING,Helpers"});
        // The same function type as in leaderDeck, which files its deck under 1.
        UserState::shared()->setFunctionType(1);
    }
    void TearDown() override {
        // The screen is released before the base fixture takes down what its cached drawings
        // belong to.
        held.reset();
        // The clock is shared, so a fixed time would otherwise carry over into later tests.
        engine::Clock::resetForTests();
        controlstest::ControlsFixture::TearDown();
    }
    // Replaces the screen held before, which ends every reference to the earlier one. A test that
    // loops must fetch its screen again in each pass and not keep labels or sprites from the last.
    LaidOut& screen(const std::vector<std::string>& lines) {
        held = std::make_unique<LaidOut>(lines);
        return *held;
    }
    // The texts drawn on the layer, in drawing order.
    static std::vector<StringLabelList*> texts(int id) {
        std::vector<StringLabelList*> out;
        for (Node* child : layer(id)->getChildren()) {
            if (auto* list = dynamic_cast<StringLabelList*>(child)) out.push_back(list);
        }
        return out;
    }
    // The strings behind texts, in the same order, so one comparison checks content, count and
    // order.
    static std::vector<std::string> textsOf(int id) {
        std::vector<std::string> out;
        for (StringLabelList* list : texts(id)) out.push_back(list->getString());
        return out;
    }
    // The unit must have a row here before a face or a lent unit can be drawn from its id.
    static void unitRow(int id) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setMaxLv(80);
        UnitMstList::shared()->addObject(row);
    }
    // Links a player's own unit id, such as "u7", to a unit id in the master table.
    static void ownUnit(const std::string& userUnitId, int unitId) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(userUnitId);
        unit->setUnitID(unitId);
        unit->setUnitLv(5);
        UserUnitInfoList::shared()->addObject(unit);
    }
    // A deck with a single member of type 0, stored as deck 0 of function type 1. That is where
    // the card looks for the leader whose unit becomes the face.
    static void leaderDeck(const std::string& leader) {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(1);
        deck->setDeckNo(0);
        auto* member = new UserPartyInfo();
        member->setUserUnitID(leader);
        member->setMemberType(0);
        deck->addObject(member);
        UserPartyDeckList::shared()->addObject(deck, 1);
    }
    static void challenge(int no, const std::string& text) {
        auto* row = new MissionChallengeMst();
        row->setMissionID(kMission);
        row->setChallengeNo(no);
        row->setName(text);
        MissionChallengeMstList::shared()->addObject(row);
    }
    // Takes the cleared challenge numbers as comma-separated text. Calling it again for the
    // mission makes the later list the one that counts.
    static void cleared(const std::string& ids) {
        auto* r = new UserClearMissionInfo();
        r->setMissionID(kMission);
        r->setClearChallengeIds(ids);
        UserClearMissionInfoList::shared()->addObject(kMission, r);
    }

    // Owns the screen handed out by screen, so the reference stays valid until the next call or
    // the end of the test.
    std::unique_ptr<LaidOut> held;
};

TEST_F(GameUtilsProfileTest, AnOwnCardWithoutAFaceTakesTheLeadersAndStoresItForSending) {
    // The face is found through three lists: the deck names "u7", the player's unit "u7" names
    // unit 10011, and the master row makes that unit known. The result is the text "10,10011",
    // kind and id.
    unitRow(10011);
    ownUnit("u7", 10011);
    leaderDeck("u7");
    // Cleared first, so that a true flag afterwards can only come from the call.
    UserTeamInfo::shared()->setProfileChangedFlg(false);
    GameProfileInfo profile;
    // The face text is left empty on purpose. On an own card that is what makes the leader's unit
    // stand in.
    profile.ownProfile = true;
    LaidOut& scene = screen(profileSlots());
    GameUtils::setProfileInfo(&scene, 0, kLayer, kHelperLayer, kCommentLayer, 77, 0, profile);
    EXPECT_EQ(UserTeamInfo::shared()->getProfileInfo(), "10,10011");
    EXPECT_EQ(UserState::shared()->getPlayerProfileInfo(), "10,10011");
    EXPECT_TRUE(UserTeamInfo::shared()->getProfileChangedFlg());
    GameSprite* face = scene.getCacheSprite("profile_face_icon", "frame_sprite");
    ASSERT_NE(face, nullptr) << "the leader's thumbnail is the face";
    EXPECT_EQ(face->getPositionUI(), Vec2(20, 20));
}

TEST_F(GameUtilsProfileTest, TheTimeSinceTheLastPlayIsInTheLargestWholeUnit) {
    // Divisions drop the remainder: 5000 seconds is 1 hour, 90000 is 1 day, 3599 is 59 minutes and
    // 30 is 0 minutes. A login 600 seconds in the future shows 0 minutes and no negative number.
    const struct {
        int seconds;
        std::string shown;
    } cases[] = {{5000, "1hours ago"}, {90000, "1days ago"}, {3599, "59minutes ago"}, {30, "0minutes ago"},
                 {-600, "0minutes ago"}};
    // The card reads the login as a Unix time, as the friend rows do.
    constexpr long long kNow = 1700000000;
    // The clock is set in milliseconds while the login time is in seconds, hence the factor of
    // 1000.
    engine::Clock::setFixedTime(kNow * 1000);
    for (const auto& c : cases) {
        GameProfileInfo profile;
        profile.playFlg = true;
        profile.lastLoginTime = kNow - c.seconds;
        // A new screen for each case, so the label read below belongs to this pass and not to the
        // one before.
        LaidOut& scene = screen(profileSlots());
        GameUtils::setProfileInfo(&scene, 0, kLayer, kHelperLayer, kCommentLayer, 77, 0, profile);
        StringLabelList* text = scene.getUICacheList()->getStringLabelList("profile", "time_text");
        ASSERT_NE(text, nullptr) << c.seconds;
        EXPECT_EQ(text->getString(), c.shown) << c.seconds;
        EXPECT_EQ(text->getBaseColor(), Color3B(245, 218, 147));
    }
}

TEST_F(GameUtilsProfileTest, AHelperListWithOnlyTheSecondSummonerShowsTheHeroine) {
    // The arms row ties arms 200 to the second summoner. The image row then gives its thumbnail,
    // and the player's arms "9" refer to it.
    tv2test::addArmsRow({200, 2, 80});
    auto* image = new ArmsImageMst();
    image->setArmsID(200);
    image->setImgThum("summoner_thum_2.png");
    ArmsImageMstList::shared()->addObject(image);
    tv2test::addUserArms("9", 200, 12);
    // A fatal assertion inside a helper only leaves the helper, so this wrapper is needed to stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(packFiles({{"summoner_thum_2.png", 60, 60}}));
    GameProfileInfo profile;
    profile.ownProfile = true;
    // A face text is given here, so the card needs no leader and no deck is set up.
    profile.faceText = "10,1";
    // Kind and id with a colon between them: kind 2 with the player's arms "9".
    profile.reinInfo = "2:9";
    LaidOut& scene = screen(profileSlots());
    GameUtils::setProfileInfo(&scene, 0, kLayer, kHelperLayer, kCommentLayer, 77, 0, profile);
    GameSprite* heroine = scene.getCacheSprite("profile_heroine", "frame_sprite");
    ASSERT_NE(heroine, nullptr);
    // The block starts at y 320 and the slot lies 90 below that, which gives 410.
    EXPECT_EQ(heroine->getPositionUI(), Vec2(20, 410)) << "the slot from the helper block's corner";
    // The list names no first summoner, so nothing may be cached for one.
    EXPECT_EQ(scene.getCacheSprite("profile_hero", "frame_sprite"), nullptr);
    EXPECT_NE(scene.getCacheSprite("profile_heroine_lv", "lv_label"), nullptr);
}

TEST_F(GameUtilsProfileTest, AnotherPlayersCardShowsTheirNameCommentAndLentUnits) {
    unitRow(10011);
    // The lent unit is matched by both the player "p9" and the unit id "55", which the profile
    // below repeats in userID and in "10:55".
    auto* lent = new FriendReinforcementInfo();
    lent->setUserID("p9");
    lent->setUserUnitID("55");
    lent->setUnitID(10011);
    lent->setUnitLv(30);
    FriendDetailReinforcementInfoList::shared()->addObject(lent);
    std::vector<std::pair<Vec2, Size>> balloons;
    // Stands in for the drawing of the balloon and records only the corner and size it is asked
    // for.
    GameUtils::setCommentBalloonMaker(
        [&](int, int, const Vec2& corner, const Size& size) { balloons.emplace_back(corner, size); });
    GameProfileInfo profile;
    profile.userID = "p9";
    profile.handleName = "Mira";
    profile.favorite = true;
    profile.comment = "Hello";
    profile.faceText = "10,10011";
    profile.reinInfo = "10:55";
    LaidOut& scene = screen(profileSlots());
    GameUtils::setProfileInfo(&scene, 0, kLayer, kHelperLayer, kCommentLayer, 77, 0, profile);
    // The function refers to the local list of balloons, so it must be taken out before the test
    // ends. It is done ahead of the assertions, because a failing one would return early and leave
    // it set.
    GameUtils::setCommentBalloonMaker(nullptr);
    UICacheList* cache = scene.getUICacheList();
    StringLabelList* name = cache->getStringLabelList("profile", "handlename_text");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Mira");
    // The slot starts at 140, and the star pushes the name 30 further.
    EXPECT_EQ(name->getBaseX(), 170) << "moved right of the favourite star";
    StringLabelList* comment = cache->getStringLabelList("profile", "comment_text");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->getString(), "Hello");
    EXPECT_EQ(comment->getParent(), layer(kCommentLayer));
    ASSERT_EQ(balloons.size(), 1u);
    // Corner and size come from comment_info_frame, not from the text slot inside it.
    EXPECT_EQ(balloons[0].first, Vec2(10, 540));
    EXPECT_EQ(balloons[0].second, Size(610, 61));
    GameSprite* unit = scene.getCacheSprite("profile_units_1_thum", "frame_sprite");
    ASSERT_NE(unit, nullptr) << "the unit the player lends";
    // Slot 140,90 in the helper block at 0,320.
    EXPECT_EQ(unit->getPositionUI(), Vec2(140, 410));
    EXPECT_NE(scene.getCacheSprite("profile_units_1_lv", "lv_label"), nullptr);
    EXPECT_EQ(scene.getCacheSprite("profile_units_2_thum", "frame_sprite"), nullptr) << "an empty slot";
}

TEST_F(GameUtilsProfileTest, TheFaceTextNeedsAKindAndAnIdAndAKnownUnit) {
    unitRow(10011);
    // No slots are needed, because createFaceIconThum gets its position and size as arguments.
    LaidOut& scene = screen({});
    // "10" lacks an id, the empty text lacks both parts, and 999 has no unit row, so none of these
    // draws. Extra commas at the end do no harm.
    const struct {
        std::string face;
        bool drawn;
    } cases[] = {{"10,10011", true}, {"10", false}, {"", false}, {"10,999", false}, {"10,10011,,", true}};
    int n = 0;
    for (const auto& c : cases) {
        // The cases share one screen, so each needs its own key. With a common key, a face drawn
        // earlier would be found for a later case that draws none.
        const std::string key = "face" + std::to_string(n++);
        GameUtils::createFaceIconThum(c.face, &scene, kLayer, 0, 0, 0, 100, 100, 1, key);
        EXPECT_EQ(scene.getCacheSprite(key, "frame_sprite") != nullptr, c.drawn) << c.face;
    }
}

TEST_F(GameUtilsProfileTest, AChallengeIsMaskedCharacterByCharacterUntilCleared) {
    challenge(1, "Clear it");
    challenge(2, "Defeat <5> enemies");
    challenge(3, "Win within <12> turns with <火属性>");
    // Only challenge 1 is cleared. Its text shows as written, while the others hide what stands in
    // brackets: one mark for 5, two for 12 and three for the three Japanese characters.
    cleared("1");
    LaidOut& scene = screen(challengeSlots());
    GameUtils::createChallengeSmall(&scene, kLayer, 3, 100, 200, kMission, true, 42);
    EXPECT_EQ(textsOf(kLayer), (std::vector<std::string>{"Clear it", "Defeat ？ enemies",
                                                         "Win within ？？ turns with ？？？"}));
    // The next call adds new texts to the layer, so the first set is removed to keep it out of the
    // second comparison.
    layer(kLayer)->removeAllChildren();
    cleared("1,2,3");
    GameUtils::createChallengeSmall(&scene, kLayer, 3, 100, 200, kMission, true, 42);
    EXPECT_EQ(textsOf(kLayer), (std::vector<std::string>{"Clear it", "Defeat 5 enemies", "Win within 12 turns with 火属性"}));
    // The tag is the last argument of the call, and the loupe carries it.
    EXPECT_NE(layer(kLayer)->getChildByTag(42), nullptr) << "the detail loupe";
    const std::vector<StringLabelList*> drawn = texts(kLayer);
    ASSERT_EQ(drawn.size(), 3u);
    // The second label slot is at 50,120 and the panel's corner at 100,200, which gives 150,320.
    EXPECT_EQ(Vec2(drawn[1]->getBaseX(), drawn[1]->getBaseY()), Vec2(150, 320)) << "the panel's corner plus the slot";
}

TEST_F(GameUtilsProfileTest, AMissionWithoutChallengesSaysSoInAFittedFont) {
    LaidOut& scene = screen(challengeSlots());
    // No challenge rows are added for the mission, so the panel has only its fallback text to
    // show.
    GameUtils::createChallengeSmall(&scene, kLayer, 3, 0, 0, kMission, true, 42);
    EXPECT_EQ(layer(kLayer)->getChildByTag(42), nullptr) << "no loupe without challenges";
    const std::vector<StringLabelList*> drawn = texts(kLayer);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->getString(), "No challenges for this mission");
    // The slot's id carries its font size, 22 here, so the first drawing is made at 24. Drawing it
    // again below adds a text to the layer, but the list of drawn texts was taken before that and
    // does not change.
    const LayoutCache* slot = scene.getCacheLayout("none_challenge_small_text");
    // Drawn first at the slot's size + 2, then fitted from that drawing.
    RefPtr<StringLabelList> first = GraphicUtils::drawString(kLayer, "No challenges for this mission", 0, 0,
                                                             slot->rect.size.width, slot->rect.size.height,
                                                             Color3B(255, 255, 255), 5, slot->id + 2, 0, false, true, 0);
    // The fitted size is computed from a drawing, not from the slot alone, so the test has to
    // repeat the same first drawing to get the same number.
    EXPECT_EQ(drawn[0]->getBaseFontSize(), GameUtils::getCorrectionFontsize(slot, first.get()));
    // Makes sure the fitting changed something. If the size had stayed at 24, the check above
    // could pass without any fitting.
    EXPECT_NE(drawn[0]->getBaseFontSize(), slot->id + 2);
}

// Needs no fixture, since the mask depends only on the text and the flag. Characters are counted,
// not bytes: the three Japanese characters take nine bytes in UTF-8 but give three marks. The
// brackets go in both states, so empty ones leave nothing.
TEST(ChallengeMask, EachCharacterInsideTheBracketsIsOneMark) {
    const struct {
        std::string text;
        bool cleared;
        std::string shown;
    } cases[] = {
        {"Defeat <5> enemies", false, "Defeat ？ enemies"},
        {"Defeat <5> enemies", true, "Defeat 5 enemies"},
        {"<火属性>で勝つ", false, "？？？で勝つ"},
        {"no brackets", false, "no brackets"},
        {"<>", false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtils::maskChallengeText(c.text, c.cleared), c.shown) << c.text;
}

TEST_F(GameUtilsProfileTest, AnotherPlayersNameAndCommentShowAsWrittenWithoutTagsRead) {
    GameProfileInfo profile;
    profile.userID = "p9";
    // Both texts look like layout tags. If they were read as such, parts would vanish or turn into
    // breaks and colours.
    profile.handleName = "<br><param=name>";
    profile.comment = "<color=255:0:0>red<br>";
    LaidOut& scene = screen(profileSlots());
    GameUtils::setProfileInfo(&scene, 0, kLayer, kHelperLayer, kCommentLayer, 77, 0, profile);
    UICacheList* cache = scene.getUICacheList();
    for (const auto& [name, written] : {std::pair<const char*, std::string>{"handlename_text", profile.handleName},
                                        {"comment_text", profile.comment}}) {
        StringLabelList* text = cache->getStringLabelList("profile", name);
        ASSERT_NE(text, nullptr) << name;
        // Runs follow their shadows when shadows are on.
        const auto& labels = text->getLabelList();
        // With shadows the list alternates shadow and run, so the runs sit at 1, 3, 5. Without
        // them every entry counts, from 0. Reading all entries in the first case would give each
        // run twice.
        const size_t first = text->getShadowFlg() ? 1 : 0, step = text->getShadowFlg() ? 2 : 1;
        // The text may be split into several runs, so they are joined before the comparison.
        std::string shown;
        for (size_t i = first; i < labels.size(); i += step)
            if (auto* run = dynamic_cast<StringLabel*>(labels.at(i))) shown += run->getString();
        EXPECT_EQ(shown, written) << name;
    }
}

}  // namespace
