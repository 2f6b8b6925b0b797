// The helper arms choice over the demo's list layouts: a tap makes the
// active summoner's arms the one helper arms (the other summoners' keys
// "0", written also where the setting lacked them, the helper units kept),
// queues one profile update and goes back to the player information; the
// same arms again stores the same and queues again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "constants/LayoutPaths.h"
#include "player/UnitSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "summon/SummonerArmReinSelectScene.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// The summoner ids are also the keys of the helper setting: "1:7" means arms 7 for this summoner
// and "2:88" arms 88 for the other.
constexpr int kHero = 1;
constexpr int kHeroine = 2;

// Gives the non-empty lines of a demo layout, or an empty list when the file cannot be opened.
std::vector<std::string> demoLayout(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class SummonerArmReinSelectTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const char* path : {LAYOUT_SUMMONER_ARM_LIST, LAYOUT_UNIT_THUM, LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL})
            files.emplace_back(path, demoLayout(path));
        // A layout that was not found comes back empty, so the set-up stops here with its path
        // instead of failing later on a missing sprite.
        for (const auto& [path, lines] : files) ASSERT_FALSE(lines.empty()) << path;
        packLayouts(files);
        UserState::shared()->setFunctionType(1);
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        tv2test::addArmsRow({101, kHero, 10, 2, {100, 100}, {10, 10}, {}, {}});
        tv2test::addArmsRow({201, kHeroine, 10, 2, {100, 100}, {10, 10}, {}, {}});
        tv2test::addUserArms("7", 101, 1);
        // One of the hero's arms is a favourite and the other, "7", is worn, so the test that
        // nothing is greyed covers both.
        tv2test::addUserArms("8", 101, 1)->setFavorite(1);
        // The heroine wears "89", so choosing "88" shows that the helper arms need not be the worn
        // one.
        tv2test::addUserArms("88", 201, 1);
        tv2test::addUserArms("89", 201, 1);
        tv2test::addSummonerEntry(1, kHero, "7");
        tv2test::addSummonerEntry(1, kHeroine, "89");
        registerStandIns({SummonerArmReinSelectScene::PLAYER_INFO_SCENE_ID});
    }
    void TearDown() override {
        // The request queue is shared, so it is emptied to let the next test count from 0.
        ConnectRequestList::shared()->removeAllObjects();
        scene.reset();
        dialogtest::DialogFixture::TearDown();
    }
    // Opens the scene with the touched entry as its parameter, set before the scene runs, and
    // waits until the list is built.
    void open(int param) {
        scene = SummonerArmReinSelectScene::create();
        scene->setParam(param);
        runScene(scene.get());
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 60));
        settle();
    }
    int indexOf(const std::string& id) const {
        const auto& list = scene->getArmList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list.at(i)->getUserArmsId() == id) return static_cast<int>(i);
        return -1;
    }
    // Counts the profile updates alone; requests of other kinds in the queue do not change the
    // number.
    static int queuedUpdates() {
        int n = 0;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i)
            if (dynamic_cast<PlayerUpdateRequest*>(queue->getObject(i))) ++n;
        return n;
    }

    RefPtr<SummonerArmReinSelectScene> scene;
};

// The scene is opened with the heroine's id, yet the list must hold the hero's two arms. The
// parameter is kept but does not choose the summoner.
TEST_F(SummonerArmReinSelectTest, TheListShowsTheFirstSummonerWhateverEntryWasTouchedAndGreysNothing) {
    open(kHeroine);
    EXPECT_EQ(scene->getParam(), kHeroine);
    EXPECT_EQ(scene->getActiveSummonerId(), kHero) << "the summoner panel decides";
    ASSERT_EQ(scene->getArmList().size(), 2u);
    for (const UserArmsInfo* arms : scene->getArmList()) {
        const GameSprite* mask = scene->getCacheSprite(SummonerArmListBaseScene::getCacheKey(arms), "mask");
        // An arms for which no mask sprite was made counts as not greyed.
        EXPECT_FALSE(mask && mask->isVisible()) << arms->getUserArmsId();
    }
    EXPECT_EQ(scene->getBackSceneID(), SummonerArmReinSelectScene::PLAYER_INFO_SCENE_ID);
}

// Whatever the setting held, the chosen summoner's key carries the arms and
// the other arms keys "0"; the helper units' slots stay.
TEST_F(SummonerArmReinSelectTest, AChoiceSetsTheOneHelperArmsAndQueuesOneProfileUpdate) {
    // The text form leaves out the keys that hold "0": after the choice keys 1 and 3 are "0" in
    // the map, while the text reads "2:88" followed by the unit slots from 10 on.
    struct Case {
        std::string before;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"", "2:88"},
        {"1:7,2:89,10:500", "2:88,10:500"},
        {"1:7,10:500,10:501", "2:88,10:500,10:501"},
    };
    open(kHeroine);
    // Opening with the heroine's id still shows the hero, so the switch is made here. The index
    // below is a position in the heroine's list and holds only after it.
    scene->selectSummoner(kHeroine);
    const int index = indexOf("88");
    ASSERT_GE(index, 0);
    for (const Case& c : cases) {
        UserTeamInfo::shared()->setReinInfo(c.before);
        // Emptied for each case, so the one update counted below was queued by this tap.
        ConnectRequestList::shared()->removeAllObjects();
        scene->touchSummonerArm(index);
        const std::map<int, std::string> rein = UserTeamInfo::shared()->getReinInfoAtMapData();
        // at() throws on a missing key, so these lines also prove that keys 1 to 3 were written
        // when the setting had none of them.
        EXPECT_EQ(rein.at(1), "0") << c.before;
        EXPECT_EQ(rein.at(2), "88") << c.before;
        EXPECT_EQ(rein.at(3), "0") << c.before;
        EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), c.after) << c.before;
        EXPECT_EQ(queuedUpdates(), 1) << c.before;
        ASSERT_TRUE(scene->getChangecSceneInstance()) << c.before;
        EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), SummonerArmReinSelectScene::PLAYER_INFO_SCENE_ID)
            << c.before;
    }
    // The scene changes only once frames are run, which is why the cases above could tap the same
    // scene again and again.
    EXPECT_TRUE(stepUntil([&] { return running() != scene.get(); }, 120)) << "back on the player information";
}

TEST_F(SummonerArmReinSelectTest, ChoosingTheCurrentHelperArmsStoresTheSameAndQueuesAgain) {
    UserTeamInfo::shared()->setReinInfo("1:7,10:500");
    open(kHero);
    scene->touchSummonerArm(indexOf("7"));
    EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), "1:7,10:500");
    EXPECT_EQ(queuedUpdates(), 1);
    // A second choice before the next step: still one update, sent with the
    // setting as it is then.
    scene->touchSummonerArm(indexOf("8"));
    EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), "1:8,10:500");
    EXPECT_EQ(queuedUpdates(), 1);
}

}  // namespace
