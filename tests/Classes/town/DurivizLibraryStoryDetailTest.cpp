// The story page against the loopback server: the read report sent once and
// waited for, nothing sent for a story already read, the parchment's slide
// and the text's fade, the scroll only for a text that overflows, and the
// way back to the story's level.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "RenderTestFixture.h"
#include "gameserver/SwitchKeeper.h"
#include "lib/cri/FileManager.h"
#include "master/LibraryMst.h"
#include "town/DurivizLibraryStoryDetailScene.h"
#include "town/DurivizLibraryStoryListScene.h"
#include "town/TownScenes.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The two states a story's switch can be in: closed means not yet read, open means already read.
// The records hold switches as text, hence the string forms below.
constexpr int kOff = 9401;
constexpr int kOn = 9402;
const std::string kOffText = std::to_string(kOff);
const std::string kOnText = std::to_string(kOn);
// The request id by which read reports are picked out from everything else the server receives.
const char* const kReport = "udmD4IZ9";

// Runs the page against a local server whose replies and received requests the tests control. The
// stories and the frames it draws with are made here too.
class StoryDetailTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        TV2_REQUIRE_GL();
        // Stops the set-up if the world cannot be opened, since the pack written next depends on
        // it.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("storypage.cpk", {{DurivizLibraryStoryDetailScene::LAYOUT,
                                      "0,200,640,90,0,makimono_top\n0,0,640,480,0,makimono_base\n"
                                      "60,300,520,400,22,text\n0,290,640,200,0,clip_area\n"
                                      "0,290,640,200,0,scroll_area\n600,290,10,200,0,scroll_bar\n",
                                      "", ""}});
        FileManager::shared()->bindCpkAndWait("storypage.cpk");
        registerTownScenes();
        // Both switches are defined before any story is opened, because their state decides
        // whether a page sends a report.
        tv2test::defineSwitch(kOff, false);
        tv2test::defineSwitch(kOn, true);
        // The sizes are used by the tests: the parchment is 480 high, and the two emblems differ
        // in width, 60 against 40, so the width tells which one was drawn.
        frame(DurivizLibraryStoryDetailScene::ROLL_FRAME, 640, 90);
        frame(DurivizLibraryStoryDetailScene::BASE_FRAME, 640, 480);
        frame(DurivizLibraryStoryDetailScene::EMBLEM_FRAME, 60, 60);
        frame("emblem_moon.png", 40, 40);
    }
    void TearDown() override {
        // The page is released before the stories it shows, and the world is closed only after the
        // server fixture has shut down.
        page.reset();
        StoryMstList::shared()->removeAllObjects();
        SceneServerFixture::TearDown();
        world.close();
    }
    static void frame(const std::string& name, int w, int h) {
        Texture2D* texture = tv2test::RenderTestFixture::solidTexture(w, h, Color4B(200, 180, 120, 255));
        // An ASSERT in a helper returns only from the helper; SetUp() carries on, but the test is
        // marked as failed.
        ASSERT_NE(texture, nullptr);
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h))), name);
    }
    // The read text names the switch that marks the story as read; an empty one means there is
    // nothing to report. The list keeps the record, and the pointer is returned so that a test can
    // ask about it later.
    static StoryMst* record(int id, int parent, int kind, const std::string& read, const std::string& text = "Once.",
                            const std::string& emblem = "", const std::string& name = "") {
        auto* s = new StoryMst();
        s->setCategoryId(id);
        s->setParentCategoryId(parent);
        s->setKind(kind);
        s->setDispOrder(1);
        s->setOpenSwitchInfo(read);
        s->setExtraText1(emblem);
        s->setExtraText2(text);
        s->setName(name.empty() ? "Story " + std::to_string(id) : name);
        StoryMstList::shared()->storeRecord(s);
        return s;
    }
    // Each call replaces the page held before, so a pointer from an earlier call is not to be used
    // after the next one.
    DurivizLibraryStoryDetailScene* open(int id) {
        page = RefPtr<DurivizLibraryStoryDetailScene>(new DurivizLibraryStoryDetailScene(id));
        show(page.get());
        EXPECT_TRUE(pumpUntil([&] { return page->isInitialized() && page->isDone(); }));
        return page.get();
    }
    // Returns the switch text of each report in the order received. A report without its group
    // still counts, as an empty string, so it cannot slip past a test that expects none.
    std::vector<std::string> reports() const {
        std::vector<std::string> out;
        for (const auto& request : server.received()) {
            if (request.requestId != kReport) continue;
            const auto group = request.group("F34ALofd");
            out.push_back(group.empty() ? "" : group[0].at("W2unS5Yt").to_str());
        }
        return out;
    }

    critest::CriWorld world;
    // Bound to the server of the base class, which is constructed before this member.
    gameserver::SwitchKeeper keeper{server};
    RefPtr<DurivizLibraryStoryDetailScene> page;
};

// Category 1 is marked new only because the unread story 11 lies under it, so both marks must
// disappear once the report is answered. The server holds its reply back to prove that the page
// waits for it.
TEST_F(StoryDetailTest, AnUnreadStoryReportsItsSwitchesOnceAndWaitsForTheReply) {
    record(1, 0, 1, "");
    StoryMst* story = record(11, 1, StoryMstList::kKindStory, kOffText);
    ASSERT_TRUE(DurivizLibraryStoryListScene::checkNewIcon(StoryMstList::shared()->getObject(1)));
    // Atomic because the handler waits on the server's thread while the test goes on stepping
    // frames.
    std::atomic<bool> release{false};
    std::atomic<bool> arrived{false};
    server.handle(kReport, [&](const gameserver::ReceivedRequest& request) {
        arrived = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The switch is opened before the reply is composed, so that the reply already tells the
        // client it is open.
        keeper.open(kOff);
        return gameserver::Reply::text(keeper.replyText(request.requestId));
    });
    page = RefPtr<DurivizLibraryStoryDetailScene>(new DurivizLibraryStoryDetailScene(11));
    show(page.get());
    // Only once the request has arrived do the 20 frames below show that the page is really
    // waiting for its reply.
    ASSERT_TRUE(pumpUntil([&] { return arrived.load(); }));
    stepFrames(20);
    EXPECT_FALSE(page->isInitialized()) << "the page is drawn before the reply";
    EXPECT_EQ(page->getParchment(), nullptr);
    // Lets the handler out of its loop; until then no reply is sent and the page cannot finish.
    release = true;
    ASSERT_TRUE(pumpUntil([&] { return page->isInitialized() && page->isDone(); }));
    EXPECT_TRUE(page->isReportSent());
    EXPECT_EQ(reports(), std::vector<std::string>{kOffText});
    // Read now: neither the story nor the category above it is new.
    EXPECT_TRUE(UserSwitchInfoList::shared()->isSwitchValid(story->getOpenSwitchInfo()));
    EXPECT_FALSE(DurivizLibraryStoryListScene::checkNewIcon(story));
    EXPECT_FALSE(DurivizLibraryStoryListScene::checkNewIcon(StoryMstList::shared()->getObject(1)));
    // More frames are run after the page is done, to catch a second report sent late.
    stepFrames(10);
    EXPECT_EQ(reports().size(), 1u);
}

// Three reasons to send nothing: the switch of 12 is already open, 13 names no switch, and 999 has
// no record. The page must still finish opening in each case.
TEST_F(StoryDetailTest, AStoryAlreadyReadOrUnknownSendsNothing) {
    record(12, 0, StoryMstList::kKindStory, kOnText);
    record(13, 0, StoryMstList::kKindStory, "");
    for (int id : {12, 13, 999}) {
        DurivizLibraryStoryDetailScene* scene = open(id);
        EXPECT_FALSE(scene->isReportSent()) << id;
        stepFrames(5);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(StoryDetailTest, TheParchmentSlidesUpWithItsSoundAndThenTheTextFadesIn) {
    record(14, 0, StoryMstList::kKindStory, kOnText, "A short tale.");
    DurivizLibraryStoryDetailScene* scene = open(14);
    GameSprite* parchment = scene->getParchment();
    ASSERT_NE(parchment, nullptr);
    ASSERT_NE(scene->getTextLabel(), nullptr);
    // Already true while the parchment is still on its way up, as the position check below shows.
    EXPECT_TRUE(scene->isOpened());
    EXPECT_EQ(scene->getLastSe(), DurivizLibraryStoryDetailScene::OPEN_SE);
    EXPECT_EQ(scene->getOpenPosition(), Vec2(0, 150));
    EXPECT_LT(parchment->getPosition().y, 150.0f) << "already open before sliding";
    EXPECT_EQ(scene->getTextLabel()->getOpacity(), 0) << "the text shows before the parchment is open";
    // Waiting for 150 or more and then comparing exactly catches a slide that overshoots its end.
    ASSERT_TRUE(pumpUntil([&] { return parchment->getPosition().y >= 150.0f; }, 2.0));
    EXPECT_EQ(parchment->getPosition(), Vec2(0, 150));
    ASSERT_TRUE(pumpUntil([&] { return scene->getTextLabel()->getOpacity() == 255; }, 2.0));
    // The parchment hangs in the clip node, which cuts off whatever lies outside the opening
    // during the slide.
    EXPECT_EQ(parchment->getParent(), static_cast<Node*>(scene->getClip()));
}

// The page's lines stand clear of one another: one line's descenders do
// not reach the next line's capitals.
TEST_F(StoryDetailTest, TheLinesOfAWrappedTaleStandClearOfOneAnother) {
    // The tale is long enough to wrap at the width of the text box.
    record(20, 0, StoryMstList::kKindStory, kOnText,
           "When the lamps of Korvan were lit, the night market opened below the old bridge. Traders from the far "
           "shore laid out salt, silver thread and maps no one could read.");
    DurivizLibraryStoryDetailScene* scene = open(20);
    StringLabelList* text = scene->getTextLabel();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return text->getOpacity() == 255; }, 2.0));
    // With a single line there would be nothing to compare, and the check below would pass without
    // testing anything.
    ASSERT_GE(text->getCountLines(), 3);
    const Size screen(640, 1136);
    // Only findings of the kind "texts" count here; other layout findings are left out of this
    // test.
    for (const LayoutFinding& finding : findLayoutFaults(collectLayout(text, screen), screen))
        EXPECT_NE(finding.kind, "texts") << finding.line;
}

// An empty name and a name without a frame both fall back to the default emblem, 60 wide; a known
// name gives its own, 40 wide.
TEST_F(StoryDetailTest, TheEmblemIsTheStorysOwnOrTheDefaultAboveTheParchment) {
    const struct {
        int id;
        const char* emblem;
        float size;
    } cases[] = {{15, "", 60}, {16, "emblem_moon.png", 40}, {17, "no_such_emblem.png", 60}};
    for (const auto& c : cases) {
        record(c.id, 0, StoryMstList::kKindStory, kOnText, "Text.", c.emblem);
        DurivizLibraryStoryDetailScene* scene = open(c.id);
        GameSprite* emblem = scene->getEmblem();
        ASSERT_NE(emblem, nullptr) << c.id;
        EXPECT_EQ(emblem->getContentSize().width, c.size) << c.id;
        // As a child of the parchment the emblem moves with it, and its position is measured from
        // the parchment.
        EXPECT_EQ(emblem->getParent(), static_cast<Node*>(scene->getParchment())) << c.id;
        // The middle of the 640 width, and 30 above the parchment's height of 480. The 30 is the
        // same for the 40 wide emblem, so it does not follow the emblem's size.
        EXPECT_EQ(emblem->getPosition(), Vec2(320, 480 + 30)) << c.id;
    }
}

TEST_F(StoryDetailTest, OnlyATextTallerThanTheClipScrollsAndItsBarWaitsForTheText) {
    std::string tall;
    // Thirty lines would fit into the 200 high clip only if each took less than 7 pixels, so this
    // text must overflow.
    for (int i = 0; i < 30; ++i) tall += "A line of the long tale that wraps across the page.\n";
    const struct {
        int id;
        std::string text;
        bool scrolls;
    } cases[] = {{18, "Short.", false}, {19, tall, true}};
    for (const auto& c : cases) {
        record(c.id, 0, StoryMstList::kKindStory, kOnText, c.text);
        DurivizLibraryStoryDetailScene* scene = open(c.id);
        EXPECT_EQ(scene->isScrolling(), c.scrolls) << c.id;
        GameLayer* layer = LayerManager::getInstance()->getLayer(DurivizLibraryStoryDetailScene::TEXT_LAYER);
        ASSERT_NE(layer, nullptr);
        // Looked up through the text's layer. For a short text there may be no bar at all or a
        // hidden one, and the test accepts both.
        ScrollBar* bar = layer->getScrollBar();
        if (c.scrolls) {
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->isVisible());
            EXPECT_TRUE(bar->isTouchEnabled()) << "the drawn text's bar takes no touches";
            // A maximum above 0 means there is really some distance to scroll.
            EXPECT_GT(bar->getMaxValue(), 0.0f);
        } else {
            EXPECT_TRUE(bar == nullptr || !bar->isVisible()) << c.id;
        }
    }
}

// Ten characters make a long title and nine do not, so the two names sit on either side of the
// boundary. Story 998 has no record, so its level falls back to 0 and there is no title to judge.
TEST_F(StoryDetailTest, BackOpensTheListOfTheStorysLevelAndTheTitlePicksThePlate) {
    record(2, 0, 1, "");
    record(21, 2, StoryMstList::kKindStory, kOnText, "Text.", "", "abcdefghij");
    record(22, 2, StoryMstList::kKindStory, kOnText, "Text.", "", "abcdefghi");
    const struct {
        int id, parent;
        bool long_;
    } cases[] = {{21, 2, true}, {22, 2, false}, {998, 0, false}};
    for (const auto& c : cases) {
        DurivizLibraryStoryDetailScene* scene = open(c.id);
        if (c.id != 998) EXPECT_EQ(scene->isLongSubHeader(), c.long_) << c.id;
        // The page makes the list scene itself, for the parent of the story shown, so 21 and 22
        // both lead back to level 2.
        EXPECT_TRUE(scene->touchBackPressed());
        auto* list = dynamic_cast<DurivizLibraryStoryListScene*>(scene->getChangecSceneInstance());
        ASSERT_NE(list, nullptr) << c.id;
        EXPECT_EQ(list->getParentId(), c.parent) << c.id;
    }
}

TEST_F(StoryDetailTest, AStoryRowOfTheListOpensItsPage) {
    record(3, 0, 1, "");
    record(31, 3, StoryMstList::kKindStory, kOnText);
    // The list is never run; touching a row is enough to make the page, which must carry the id of
    // the story touched.
    RefPtr<DurivizLibraryStoryListScene> list(new DurivizLibraryStoryListScene(3));
    list->touchStory(31);
    auto* detail = dynamic_cast<DurivizLibraryStoryDetailScene*>(list->getChangecSceneInstance());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getStoryId(), 31);
    EXPECT_EQ(detail->getMySceneID(), 30440);
}

}  // namespace
