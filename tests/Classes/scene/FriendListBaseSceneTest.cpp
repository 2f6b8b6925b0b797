// The player row toolbox: the last-login text over a set clock, the rank
// cap, the friend point of the best open rule, areas missing from the
// layout, the fixed marks from one table, and the one-line comment that
// rests when it fits and runs when it does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "common/Coord.h"
#include "master/FriendPointMst.h"
#include "platform/Clock.h"
#include "rules/GameUtils.h"
#include "scene/FriendListBaseScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/TagString.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// One layer serves the whole suite, so rows are kept apart by their key and not by where they are
// drawn.
constexpr int kLayer = 2;
// Counted in seconds, while the clock is set in milliseconds, so tests write a login two hours
// back as kNow - 7200 and SetUp multiplies by 1000.
constexpr long long kNow = 1700000000;
const std::string kKey = "user_42";

// A scene with nothing of its own: the empty initialize leaves each test to draw only the elements
// it names, so the caches hold just what the test put there.
class Rows : public FriendListBaseScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    // Registers one layout area from a script line of x, y, width, height, font size and name.
    // "400,10,100,24,18,time_info" is later fetched as "time_info". A line that yields no control
    // registers nothing. The adopted reference ends with this call, yet the area can still be
    // fetched from the scene's cache afterwards.
    void area(const std::string& line) {
        auto control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        if (control) setCacheLayout(control.get());
    }
};

class FriendListBaseSceneTest : public dialogtest::DialogFixture {
protected:
    // The clock and the texts are in place before the scene runs, so anything the scene reads
    // while starting already sees the fixed time. A scene that is not initialized within 20 steps
    // fails the ASSERT, and gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        Clock::setFixedTime(kNow * 1000);
        // The unit text is joined straight to the number, which is why the expected strings read
        // "2hours ago" without a space.
        TextManager::shared()->addLines(
            {"BEFORE_DAY,days ago", "BEFORE_HOUR,hours ago", "BEFORE_MINUTES,minutes ago"});
        rows = new Rows();
        runScene(rows.get());
        ASSERT_TRUE(stepUntil([&] { return rows->isInitialized(); }, 20));
    }
    // The scene goes first, while the base fixture it ran in is still up. The sprite frame cache
    // and the clock are shared by the process, so both are cleared here to keep one test's frames
    // and time out of the next. A skipped test leaves the frame cache untouched.
    void TearDown() override {
        rows.reset();
        if (!IsSkipped()) SpriteFrameCache::getInstance()->removeSpriteFrames();
        Clock::resetForTests();
        dialogtest::DialogFixture::TearDown();
    }
    // Registers every name with the same plain white 64 by 32 image, so marks can be drawn without
    // real art. A failed ASSERT returns from this helper only; the calling test goes on.
    void frames(const std::vector<const char*>& names) {
        Texture2D* image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        for (const char* name : names)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)),
                                                            name);
    }
    // Adds one rule to the shared list, which takes the raw pointer. The arguments run id, type,
    // points, priority: friendPoint(2, 1, 25, 5) is rule 2 for type 1, worth 25 points at priority
    // 5.
    static void friendPoint(int id, int friendType, int points, int priority, int schedule = 0) {
        auto* row = new FriendPointMst();
        row->setFriendPointID(id);
        row->setFriendType(friendType);
        row->setPoint(points);
        row->setPriority(priority);
        row->setScheduleID(schedule);
        FriendPointMstList::shared()->addObject(row);
    }

    RefPtr<Rows> rows;
};

// The cases stand on both sides of each change of unit, and the number is cut, not rounded: 3599 /
// 60 is 59.98 and shows 59, 86399 / 3600 is 23.99 and shows 23, and 200000 / 86400 is 2.3 and
// shows 2. The case of -500 is a login 500 seconds ahead of the clock, which shows 0 minutes and
// no negative number.
TEST_F(FriendListBaseSceneTest, TheLastLoginShowsTheLargestWholeUnitOfTheTimeSince) {
    const struct {
        long long ago;
        std::string shown;
    } cases[] = {{0, "0minutes ago"},     {3599, "59minutes ago"}, {3600, "1hours ago"}, {86399, "23hours ago"},
                 {86400, "1days ago"},    {200000, "2days ago"},   {-500, "0minutes ago"}};
    for (const auto& c : cases) EXPECT_EQ(GameUtils::createLastLoginString(kNow - c.ago), c.shown) << c.ago;
}

TEST_F(FriendListBaseSceneTest, ThePlayDateIsFixedWhenItsLabelIsMadeAndRightAligned) {
    rows->area("400,10,100,24,18,time_info");
    const LayoutCache* area = rows->getCacheLayout("time_info");
    // 7200 seconds before the fixed clock is exactly two hours. The later call passes 90000
    // seconds, which would read "1days ago" if the text were made again, so the unchanged string
    // proves that the cached label for this key is reused as it stands.
    StringLabel* label = rows->drawPlayDate(kLayer, kKey, area, 20, 100, kNow - 7200);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "2hours ago");
    EXPECT_EQ(label->getColor(), Color3B(245, 218, 147));
    // Moving the row does not read the new value.
    EXPECT_EQ(rows->drawPlayDate(kLayer, kKey, area, 20, 300, kNow - 90000), label);
    EXPECT_EQ(label->getString(), "2hours ago");
}

// 999 is the highest rank shown as itself; 1000 and 123456 both show "999".
TEST_F(FriendListBaseSceneTest, RanksAboveTheCapShowTheCap) {
    rows->area("500,5,90,24,0,user_rank");
    const LayoutCache* area = rows->getCacheLayout("user_rank");
    const struct {
        int level;
        std::string shown;
    } cases[] = {{1, "1"}, {998, "998"}, {999, "999"}, {1000, "999"}, {123456, "999"}};
    for (const auto& c : cases) {
        // Each level has its own key, so a label cached for an earlier level cannot answer for
        // this one.
        const std::string key = "user_" + std::to_string(c.level);
        BitmapLabelEx* rank = rows->drawRank(kLayer, key, area, 0, 0, c.level);
        ASSERT_NE(rank, nullptr) << c.level;
        EXPECT_EQ(rank->getString(), c.shown) << c.level;
    }
}

// Type 1 has two rules, type 2 has one and type 7 has none, which covers choosing, a plain lookup
// and the empty case.
TEST_F(FriendListBaseSceneTest, TheFriendPointIsTheBestRuleOfTheTypeAndNothingWithoutOne) {
    friendPoint(1, 1, 10, 1);
    friendPoint(2, 1, 25, 5);
    friendPoint(3, 2, 5, 1);
    rows->area("500,40,90,24,0,friend_point");
    const LayoutCache* area = rows->getCacheLayout("friend_point");
    BitmapLabelEx* mutual = rows->drawFriendPoint(kLayer, "user_a", area, 0, 0, 1);
    ASSERT_NE(mutual, nullptr);
    // The expected text is built from the list's own choice, so this holds the label to whatever
    // getBestPriorityObject returns for type 1, without stating which of the two priorities wins.
    EXPECT_EQ(mutual->getString(), "+" + std::to_string(FriendPointMstList::shared()->getBestPriorityObject(1)->getPoint()));
    BitmapLabelEx* followed = rows->drawFriendPoint(kLayer, "user_b", area, 0, 0, 2);
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(followed->getString(), "+5");
    // With no rule for the type no label is made, and nothing is cached under the key either, so a
    // later fetch also finds null.
    EXPECT_EQ(rows->drawFriendPoint(kLayer, "user_c", area, 0, 0, 7), nullptr);
    EXPECT_EQ(rows->getCacheBitmapLabelEx("user_c", "friend_point"), nullptr) << "the area stays empty";
}

// The frames and a rule for type 1 are registered first, so a null area is the one thing missing
// and the null results cannot come from absent art or data. Three rows with different keys show
// that the first miss does not change how later rows behave.
TEST_F(FriendListBaseSceneTest, AnElementWithoutItsAreaIsLeftOutOfEveryRow) {
    TV2_REQUIRE_GL();
    frames({"list_plate1.png", "txt_friend.png", "txt_new.png", "star_favorite.png", "txt_rank.png"});
    friendPoint(1, 1, 10, 1);
    for (int row = 0; row < 3; ++row) {
        const std::string key = "user_" + std::to_string(row);
        EXPECT_EQ(rows->drawFrame(kLayer, key, nullptr, 0, row * 110.0f, 1000 + row), nullptr);
        EXPECT_EQ(rows->drawFriendMark(kLayer, key, nullptr, 0, 0), nullptr);
        EXPECT_EQ(rows->drawNew(kLayer, key, nullptr, 0, 0), nullptr);
        EXPECT_EQ(rows->drawFavorite(kLayer, key, nullptr, 0, 0), nullptr);
        EXPECT_EQ(rows->drawRankIcon(kLayer, key, nullptr, 0, 0), nullptr);
        EXPECT_EQ(rows->drawRank(kLayer, key, nullptr, 0, 0, 5), nullptr);
        EXPECT_EQ(rows->drawFriendPoint(kLayer, key, nullptr, 0, 0, 1), nullptr);
        EXPECT_EQ(rows->drawName(kLayer, key, nullptr, 0, 0, "Aki", false), nullptr);
        EXPECT_EQ(rows->drawTitle(kLayer, key, nullptr, 0, 0, "1", 0), nullptr);
        EXPECT_EQ(rows->drawPlayDate(kLayer, key, nullptr, 0, 0, kNow), nullptr);
        EXPECT_EQ(rows->drawComment(kLayer, key, nullptr, 0, 0, "hello"), nullptr);
        // The thumbnail call has its result unread here, so the empty sprite list of the key
        // stands as the proof that it drew nothing.
        rows->drawThumbnail(kLayer, key, nullptr, 0, 0, "10,100");
        EXPECT_TRUE(rows->getCacheSpriteList(key).empty()) << row;
    }
}

// Friend and Follow share the element name "friend_mark" and differ only in their frame, so one
// row can hold just one of them under that name. Each case therefore draws under a key of its own.
TEST_F(FriendListBaseSceneTest, EveryMarkIsOneRowOfTheElementTable) {
    TV2_REQUIRE_GL();
    const struct {
        FriendListBaseScene::Mark mark;
        const char* element;
        const char* frame;
        bool flashing;
    } cases[] = {
        {FriendListBaseScene::Mark::Friend, "friend_mark", "txt_friend.png", true},
        {FriendListBaseScene::Mark::Follow, "friend_mark", "c_label_blue20_follow.png", true},
        {FriendListBaseScene::Mark::New, "new", "txt_new.png", true},
        {FriendListBaseScene::Mark::Favorite, "favorite", "star_favorite.png", false},
        {FriendListBaseScene::Mark::Line, "line", "list_plate_line.png", false},
        {FriendListBaseScene::Mark::PlayDateIcon, "play_date_icon", "c_label_orange17_play.png", false},
        {FriendListBaseScene::Mark::FollowDateIcon, "follow_date_icon", "c_label_orange17_follow.png", false},
        {FriendListBaseScene::Mark::RankIcon, "rank_icon", "txt_rank.png", false},
        {FriendListBaseScene::Mark::TitleIcon, "title_icon", "title_icon.png", false},
        {FriendListBaseScene::Mark::FriendPointIcon, "friend_point_icon", "friend_icon_small.png", false},
    };
    // Every frame must be in the cache before the drawing loop, since drawMark looks its picture
    // up by the name in the table.
    for (const auto& c : cases) frames({c.frame});
    rows->area("100,5,40,20,0,mark");
    const LayoutCache* area = rows->getCacheLayout("mark");
    int row = 0;
    for (const auto& c : cases) {
        const FriendListBaseScene::MarkRow* table = FriendListBaseScene::findMark(c.mark);
        ASSERT_NE(table, nullptr) << c.frame;
        EXPECT_STREQ(table->element, c.element);
        EXPECT_STREQ(table->frame, c.frame);
        const std::string key = "user_" + std::to_string(row++);
        GameSprite* sprite = rows->drawMark(c.mark, kLayer, key, area, 20, 200);
        ASSERT_NE(sprite, nullptr) << c.frame;
        EXPECT_EQ(rows->getCacheSprite(key, c.element), sprite);
        // The position is the row's offset plus the area's corner: 20 + 100 = 120 and 200 + 5 =
        // 205. Drawn again at 310, only y changes, to 315.
        EXPECT_EQ(sprite->getPositionUI(), Vec2(120, 205)) << c.frame;
        // A flashing mark is told by its running action; the others must have none at all.
        EXPECT_EQ(sprite->getNumberOfRunningActions() > 0, c.flashing) << c.frame;
        // Drawn again the row only moves its cached node.
        EXPECT_EQ(rows->drawMark(c.mark, kLayer, key, area, 20, 310), sprite);
        EXPECT_EQ(sprite->getPositionUI(), Vec2(120, 315)) << c.frame;
    }
    // Flashing marks are listed together so they restart in step.
    EXPECT_EQ(rows->getAnimeFlashList()->size(), 3u);
}

// Breaks are removed without a space in their place, so "a<br>b" closes up to "ab", and a comment
// made only of breaks becomes an empty string.
TEST_F(FriendListBaseSceneTest, ACommentLosesItsLineBreaks) {
    EXPECT_EQ(FriendListBaseScene::cleanComment("a<br>b\r\nc"), "abc");
    EXPECT_EQ(FriendListBaseScene::cleanComment("<br><br>\n"), "");
    EXPECT_EQ(FriendListBaseScene::cleanComment("plain"), "plain");
}

TEST_F(FriendListBaseSceneTest, ACommentShowsAsWrittenEvenWithMarkup) {
    // The area is 2000 wide, far more than the text needs, so the comment stays on the resting
    // path.
    rows->area("100,60,2000,24,20,user_comment");
    const LayoutCache* area = rows->getCacheLayout("user_comment");
    StringLabelList* comment =
        rows->drawComment(kLayer, kKey, area, 0, 0, "a<br>b\r\nc <color=255:0:0>red<param=name>");
    ASSERT_NE(comment, nullptr);
    // Each run follows its shadow: the runs show the text as written.
    ASSERT_TRUE(comment->getShadowFlg());
    std::string shown;
    const auto& labels = comment->getLabelList();
    for (size_t i = 1; i < labels.size(); i += 2)
        if (auto* run = dynamic_cast<StringLabel*>(labels.at(i))) shown += run->getString();
    EXPECT_EQ(shown, "abc <color=255:0:0>red<param=name>");
}

// The width a comment label gets for a text, measured the way the toolbox does.
float widthOf(Rows& rows, const std::string& text) {
    // The probe area has the font size of the areas under test, 20, and is wide enough not to
    // limit the text. Its separate key and area name keep it from being returned for kKey later. A
    // null comment gives 0, which the callers rule out before using the width.
    rows.area("0,0,5000,24,20,probe");
    StringLabelList* probe = rows.drawComment(kLayer, "probe", rows.getCacheLayout("probe"), 0, 0, text);
    return probe ? static_cast<float>(probe->getStringWidth()) : 0;
}

// The area is made exactly as wide as the text, the largest text that still counts as fitting. It
// rests at 20 + 100 = 120 and 300 + 60 = 360, and is read after 30 frames to show that no movement
// starts late.
TEST_F(FriendListBaseSceneTest, ACommentThatFitsRestsAtTheLeftEdge) {
    const std::string text = "Hello there";
    const float width = widthOf(*rows, text);
    ASSERT_GT(width, 0);
    rows->area("100,60," + std::to_string(static_cast<int>(width)) + ",24,20,user_comment");
    StringLabelList* comment = rows->drawComment(kLayer, kKey, rows->getCacheLayout("user_comment"), 20, 300, text);
    ASSERT_NE(comment, nullptr);
    EXPECT_FALSE(comment->isRunningAction());
    stepFrames(30);
    EXPECT_EQ(Vec2(comment->getBaseX(), comment->getBaseY()), Vec2(120, 360));
}

TEST_F(FriendListBaseSceneTest, ACommentOneUnitTooWideRunsFromTheRightEdge) {
    const std::string text = "Hello there";
    const int width = static_cast<int>(widthOf(*rows, text));
    ASSERT_GT(width, 1);
    // One unit less than the text is the smallest overflow that sets the comment running. With a
    // text 110 wide the area is 109, so the run starts at 120 + 109 = 229, rests at 120 and ends
    // at 120 - 1 - 5 = 114.
    const int areaWidth = width - 1;
    rows->area("100,60," + std::to_string(areaWidth) + ",24,20,user_comment");
    StringLabelList* comment = rows->drawComment(kLayer, kKey, rows->getCacheLayout("user_comment"), 20, 300, text);
    ASSERT_NE(comment, nullptr);
    ASSERT_TRUE(comment->isRunningAction());
    const Vec2 start(120.0f + areaWidth, 360), rest(120, 360);
    const Vec2 end(120 - 1 - FriendListBaseScene::COMMENT_RUN_PAST, 360);
    EXPECT_EQ(Vec2(comment->getBaseX(), comment->getBaseY()), start);
    // The driver leads the block: its position is where the block stands.
    auto at = [&] { return Coord::CCStoUI(comment->getDriver()->getPosition()); };
    // One round is a move in lasting slide, a rest just as long, COMMENT_PAUSE, the run past the
    // left edge, COMMENT_WAIT, and then the start again. The checks below follow that order.
    const float slide = 2 * GameScene::getSlideTime(start, rest);
    ASSERT_GT(slide, 0);
    float elapsed = 0;
    // Takes a time counted from the start of the run, not a further delay, so calls must come with
    // rising values; an earlier time steps nothing. Whole frames are stepped, so it may pass the
    // asked time by up to a frame.
    auto until = [&](float t) {
        while (elapsed < t) {
            stepFrames(1, kFrame);
            elapsed += kFrame;
        }
    };
    until(slide / 2);
    EXPECT_LT(at().x, start.x) << "moving left";
    EXPECT_GT(at().x, rest.x);
    until(slide * 1.5f);
    EXPECT_EQ(at(), rest) << "staying for the time of the move";
    until(2 * slide + 0.4f);
    EXPECT_EQ(at(), rest) << "then half a second more";
    // The run is timed for the single unit of overflow. The half second added below lets it finish
    // and absorbs frame rounding, while still falling inside the wait before the next round.
    const float moved = 2 * slide + FriendListBaseScene::COMMENT_PAUSE + FriendListBaseScene::COMMENT_SECONDS_PER_UNIT;
    until(moved + 0.5f);
    EXPECT_NEAR(at().x, end.x, 0.01f) << "run past by the overflow and 5";
    EXPECT_EQ(at().y, end.y);
    until(moved + FriendListBaseScene::COMMENT_WAIT + slide / 2);
    EXPECT_GT(at().x, rest.x) << "round again from the right edge";
    EXPECT_LT(at().x, start.x);
}

// The parser may split a text into several runs, so they are joined before comparing. The cases
// include real tags, broken brackets and an empty text, which must come back as nothing.
TEST_F(FriendListBaseSceneTest, EscapedTextParsesToItself) {
    const std::string cases[] = {"<br><param=name>", "a<b>c", "<<>>", "<color=1:2:3>x</color>", "plain", ""};
    for (const std::string& text : cases) {
        TagString* tags = TagString::create();
        tags->setTagStr(TagString::escapeText(text));
        tags->setWidth(5000);
        tags->setHeight(100);
        tags->setBaseFontSize(20);
        std::string shown;
        for (StringLabel* run : tags->parse()) shown += run->getString();
        EXPECT_EQ(shown, text);
    }
}

}  // namespace
