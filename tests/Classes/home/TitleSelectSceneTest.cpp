// The title builder: the 12-character limit, the notices of an over-long and
// an empty title, the entry title coming back when an emptied title is left,
// the changed flag that never clears, the length filter and the sort with
// equal readings in id order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "platform/UserDefault.h"
#include "home/HomeScenes.h"
#include "home/TitleSelectScene.h"
#include "master/ColorMst.h"
#include "master/SystemMst.h"
#include "player/UnitSortInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The length is passed in rather than counted from the name, and the reading goes into the
// description, which is the text the reading sort compares. The new word is handed to the shared
// list, and the plain pointer is returned so a test can build its own vector of words.
TitleMst* addWord(int id, const std::string& name, int length, const std::string& reading) {
    auto* word = new TitleMst();
    word->setId(id);
    word->setName(name);
    word->setLength(length);
    word->setDescription(reading);
    TitleMstList::shared()->addObject(word);
    return word;
}

std::vector<int> idsOf(const std::vector<TitleMst*>& words) {
    std::vector<int> ids;
    for (const TitleMst* w : words) ids.push_back(w->getId());
    return ids;
}

// Covers the two static rules, sorting and filtering, which take a plain vector of words and need
// no scene on the director.
class TitleRulesTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // A fatal failure inside a helper ends only that helper, so the macro is needed to make
        // SetUp stop too. The directory is opened before the user defaults are reset.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2title"));
        engine::UserDefault::resetForTests();
    }
    // Undoes SetUp in reverse: the defaults are reset while the host directory is still open, then
    // the directory closes, and the base fixture goes last.
    void TearDown() override {
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    tv2test::HostStorageDir _storage;
};

// The second argument picks the value and the third the direction. Ids 5 and 2 share the reading
// "ka", so ascending gives 9 ("a"), 2, 5 and descending gives 2, 5, 9: the direction turns the
// readings round but not the ids within a tie.
TEST_F(TitleRulesTest, EqualReadingsKeepTheIdOrderInBothDirections) {
    std::vector<TitleMst*> words = {addWord(5, "b", 1, "ka"), addWord(2, "a", 3, "ka"), addWord(9, "c", 2, "a")};
    EXPECT_EQ(idsOf(TitleSelectScene::sortTitleList(words, 0, 0)), (std::vector<int>{9, 2, 5}));
    EXPECT_EQ(idsOf(TitleSelectScene::sortTitleList(words, 0, 1)), (std::vector<int>{2, 5, 9}));
    // Sort 1 goes by length: ids 5, 9 and 2 have lengths 1, 2 and 3, so the order is 5, 9, 2 and
    // its reverse.
    EXPECT_EQ(idsOf(TitleSelectScene::sortTitleList(words, 1, 0)), (std::vector<int>{5, 9, 2}));
    EXPECT_EQ(idsOf(TitleSelectScene::sortTitleList(words, 1, 1)), (std::vector<int>{2, 9, 5}));
    EXPECT_EQ(idsOf(TitleSelectScene::sortTitleList(words, 0, 7)), (std::vector<int>{5, 2, 9})) << "no order: as filtered";
}

// The bit index counts from 0, so index 5 is the sixth bit. It stands for a range and not for one
// length: the words of length 6 and 7 both go, while lengths 1 and 2 stay.
TEST_F(TitleRulesTest, TheSixthBitHidesEveryWordOfSixOrMore) {
    std::vector<TitleMst*> words = {addWord(1, "a", 1, "a"), addWord(2, "bbbbbb", 6, "b"), addWord(3, "ccccccc", 7, "c"),
                                    addWord(4, "dd", 2, "d")};
    EXPECT_EQ(idsOf(TitleSelectScene::filterTitleList(words)), (std::vector<int>{1, 2, 3, 4}));
    TitleSortInfo* sort = TitleSortInfo::shared();
    sort->setFilterState(TitleSortInfo::getBitCharNum(5), true);
    sort->setFlgWithSceneID(TitleSelectScene::SCENE_ID);
    EXPECT_EQ(idsOf(TitleSelectScene::filterTitleList(words)), (std::vector<int>{1, 4}));
    // Choosing all under the same scene id undoes the filter, so the four words are listed again
    // in the order they were passed.
    sort->selectAllFilter(TitleSelectScene::SCENE_ID);
    EXPECT_EQ(idsOf(TitleSelectScene::filterTitleList(words)), (std::vector<int>{1, 2, 3, 4}));
}

// Runs a real scene on the director. Each test starts with the one-word title "3" and colour 1 as
// the state at entry, then looks at the shared team info, the running scene and the request queue.
class TitleSelectTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerHomeScenes();
        // Both ways out need a registered scene to arrive at: the back button leads to 7100, and
        // leaveTo is used with 7000. Without them the waits on runningId() could not be met.
        SceneUtils::registerGameScene(7100, [](int) -> GameScene* { return new LandingScene(); });
        SceneUtils::registerGameScene(7000, [](int) -> GameScene* { return new LandingScene(); });
        // Short known texts let a test tell the two notices apart by message.
        TextManager::shared()->addLines({"OVER_TITLE_SETTING,Too long", "NONE_TITLE_SETTING,None"});
        addWord(1, "abcde", 5, "a");    // 5
        addWord(2, "fghijk", 6, "b");   // 6
        addWord(3, "z", 1, "c");        // 1
        addWord(4, "yy", 2, "d");       // 2
        // Colour 3 differs from the entry colour 1, so choosing it counts as a change.
        auto* colour = new ColorMst();
        colour->setColorID(3);
        colour->setRgb("10,20,30");
        ColorMstList::shared()->addObject(colour);
        // A title is stored as word ids joined by commas. "3" is the single word "z", one
        // character long.
        UserTeamInfo::shared()->setTitleInfo("3");
        UserTeamInfo::shared()->setTitleColorID(1);
    }
    void TearDown() override {
        // Queued requests are dropped here so that one test's count does not carry into the next.
        ConnectRequestList::shared()->removeAllObjects();
        SceneServerFixture::TearDown();
    }
    engine::Scene* running() const { return director()->getRunningScene(); }
    // The returned reference keeps the scene alive after the director has moved on, so a test may
    // still use it. The wait uses EXPECT because ASSERT needs a function returning void; the scene
    // is therefore returned even if it never became ready.
    RefPtr<TitleSelectScene> enter() {
        RefPtr<TitleSelectScene> scene(new TitleSelectScene());
        show(scene.get());
        EXPECT_TRUE(pumpUntil([&] { return scene->isInitialized(); }));
        return scene;
    }
    // Changes the scene directly and so goes round touchBackPressed, which refuses to leave with
    // an empty title.
    void leaveTo(TitleSelectScene* scene, int id) {
        scene->changeScene(id);
        EXPECT_TRUE(pumpUntil([&] { return runningId() == id; }));
    }
};

TEST_F(TitleSelectTest, TwelveCharactersAreAcceptedAndThirteenRefused) {
    RefPtr<TitleSelectScene> scene = enter();
    ASSERT_TRUE(scene);
    // Clears the entry word first. Its one character would otherwise count, and the words below
    // would reach 13 instead of 12.
    UserTeamInfo::shared()->setTitleInfo("");
    EXPECT_TRUE(scene->addWord(1));  // 5
    EXPECT_TRUE(scene->addWord(2));  // 11
    EXPECT_TRUE(scene->addWord(3));  // 12
    EXPECT_EQ(scene->getRemaining(), 0);
    // One more character makes 12 + 1 = 13. The refused word leaves the stored title as it was and
    // raises the notice.
    EXPECT_FALSE(scene->addWord(3));  // 13
    EXPECT_EQ(UserTeamInfo::shared()->getTitleInfo(), "1,2,3");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Too long");
}

TEST_F(TitleSelectTest, BackWithAnEmptyTitleIsRefusedAndStays) {
    RefPtr<TitleSelectScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->resetTitle();
    scene->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "None");
    // The notice is its own running scene, so it must be answered before the title scene can be
    // seen to run again.
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return running() == scene.get(); }));
    EXPECT_EQ(runningId(), TitleSelectScene::SCENE_ID);
}

TEST_F(TitleSelectTest, LeavingWithAnEmptiedTitleRestoresTheEntryTitleAndSendsNothing) {
    RefPtr<TitleSelectScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->resetTitle();
    EXPECT_TRUE(scene->isChanged());
    // The title is empty at this point. Leaving puts back the "3" held at entry, and although the
    // changed flag is set, no request is queued.
    leaveTo(scene.get(), 7000);
    EXPECT_EQ(UserTeamInfo::shared()->getTitleInfo(), "3");
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

// The flag records that an edit took place, not that the result differs. Each pass makes one kind
// of edit, then leaves by the back button and expects exactly one request.
TEST_F(TitleSelectTest, AWordAddedAndDeletedStillSendsAndSoDoesAColourAlone) {
    const struct {
        bool word;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        // SetUp runs once per test and not once per pass, so the queue, title and colour are put
        // back by hand; otherwise the second pass would count the first one's request as well.
        ConnectRequestList::shared()->removeAllObjects();
        UserTeamInfo::shared()->setTitleInfo("3");
        UserTeamInfo::shared()->setTitleColorID(1);
        RefPtr<TitleSelectScene> scene = enter();
        ASSERT_TRUE(scene);
        if (c.word) {
            // The title goes from "3" to three characters and back to "3", equal to the entry
            // title, yet the scene still counts as changed.
            scene->addWord(4);
            scene->removeLastWord();
            EXPECT_EQ(UserTeamInfo::shared()->getTitleInfo(), "3");
        } else {
            scene->selectColor(3);
        }
        EXPECT_TRUE(scene->isChanged()) << c.word;
        scene->touchBackPressed();
        ASSERT_TRUE(pumpUntil([&] { return runningId() == 7100; }));
        EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1) << c.word;
    }
}

// The counterpart of the test above: the same way out with no edit made, so the queue stays empty.
TEST_F(TitleSelectTest, LeavingWithoutAChangeQueuesNothing) {
    RefPtr<TitleSelectScene> scene = enter();
    ASSERT_TRUE(scene);
    scene->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 7100; }));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

}  // namespace
