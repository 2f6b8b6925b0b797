// Engine particle systems with a start delay, their list, and deferred
// particle requests: the layer is joined at the wait's end, paused systems
// wait, inactive ones leave, a local-file request runs once and leaves.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "ImageFixtures.h"
#include "core/Director.h"
#include "lib/anime/ParticleAnimeList.h"
#include "ui/LayerManager.h"
#include "common/Screen.h"

namespace {

// Shared by make(), the deferred requests and layer(), so the parent checks look at the very layer
// the systems were sent to.
constexpr int kLayer = 7;

// A short emitter: 0.1 s of emission, particles living 0.05 s.
const char* const kDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>8</integer>
<key>duration</key><real>0.1</real>
<key>particleLifespan</key><real>0.05</real>
<key>emitterType</key><integer>0</integer>
</dict></plist>
)";

class ParticleAnimeTest : public tv2test::GameTestFixture {
protected:
    // The view height of 1136 set here is what the position checks subtract from. The plist has to
    // be on disk before make() runs, and the layers have to be open before a system or request can
    // join one.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2particle"));
        ASSERT_TRUE(tv2test::writeFile(storage.path() + "spark.plist", std::string(kDescription)));
        tv2test::GameWorld::openLayers();
    }
    void TearDown() override {
        tv2test::GameWorld::reset();  // the systems and layers go before their directory
        storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    // Returns a system that is not yet in any list. Only the wait and the id vary; the fixed
    // position (100, 200) is what the exist() calls must name to find it again.
    ParticleAnime* make(int wait, const std::string& id = "spark") {
        ParticleAnime* anime = ParticleAnime::create(storage.path() + "spark.plist");
        EXPECT_NE(anime, nullptr);
        anime->setLayerID(kLayer);
        anime->setWaitFrame(wait);
        anime->setAnimeID(id);
        anime->setZorder(3);
        anime->setPosition(100, 200);
        return anime;
    }
    static GameLayer* layer() { return LayerManager::getInstance()->get(kLayer); }
    tv2test::HostStorageDir storage;
};

TEST_F(ParticleAnimeTest, WaitFramesThreeJoinTheLayerAtTheThirdProcess) {
    ParticleAnime* anime = make(3);
    EXPECT_EQ(anime->getAnimeX(), 100.0f);
    EXPECT_EQ(anime->getAnimeY(), 200.0f);
    // Game y counts down from the top and engine y counts up, so 200 becomes 1136 - 200 = 936
    // while getAnimeY() still answers 200.
    EXPECT_EQ(anime->getPosition(), engine::Vec2(100, 1136 - 200)) << "engine space";
    ParticleAnimeList* list = ParticleAnimeList::shared();
    list->addAnime(anime);
    for (int call = 1; call <= 2; ++call) {
        // exist() compares the remaining wait, not the one first set: 4 - call asks for 3 before
        // the first process() and for 2 before the second.
        EXPECT_TRUE(list->exist("spark", 100, 200, 4 - call)) << "still waiting before call " << call;
        list->process();
        EXPECT_EQ(anime->getParent(), nullptr) << "call " << call;
        EXPECT_FALSE(anime->getIsStart());
    }
    EXPECT_FALSE(list->exist("spark", 100, 200, 3)) << "the wait has counted down";
    // The third call uses up the last frame of the wait and joins the layer in that same call. The
    // started system stays in the list, which is why the count below is still 1.
    list->process();
    EXPECT_EQ(anime->getParent(), layer());
    EXPECT_EQ(anime->getLocalZOrder(), 3);
    EXPECT_TRUE(anime->getIsStart());
    EXPECT_TRUE(anime->isAutoRemoveOnFinish());
    EXPECT_FALSE(list->exist("spark", 100, 200, 0)) << "started";
    EXPECT_EQ(list->getCount(), 1u);

    ParticleAnime* first = make(0, "now");
    list->addAnime(first);
    list->process();
    EXPECT_EQ(first->getParent(), layer()) << "wait 0 starts at the first call";
}

TEST_F(ParticleAnimeTest, APausedSystemWaitsAndAnInactiveOneLeaves) {
    ParticleAnimeList* list = ParticleAnimeList::shared();
    ParticleAnime* anime = make(1);
    list->addAnime(anime);
    // Stopped before the pause on purpose: a list that looked at activity first would drop the
    // system at the next process(), so a count of 1 shows that the pause is looked at first.
    anime->stopSystem();
    list->pause();
    EXPECT_TRUE(anime->getPauseFlg());
    list->process();
    EXPECT_EQ(list->getCount(), 1u) << "not tested for being active while paused";
    EXPECT_FALSE(anime->getIsStart()) << "nor started";
    list->resume();
    EXPECT_FALSE(anime->getPauseFlg());
    // The next process() takes the system out of the list, and the checks after it still read the
    // object, so the test holds a reference of its own.
    engine::RefPtr<ParticleAnime> held(anime);
    // One call does both steps: the wait of 1 runs out and the system counts as started, then it
    // is found inactive with no particles and leaves the list.
    list->process();
    EXPECT_EQ(list->getCount(), 0u);
    EXPECT_EQ(anime->getTotalParticles(), 0);
    EXPECT_TRUE(anime->getIsStart());

    ParticleAnime* other = make(5);
    list->addAnime(other);
    list->removeAnime(other);
    EXPECT_EQ(list->getCount(), 0u);
    EXPECT_FALSE(other->isActive()) << "stopped on removal";
    EXPECT_EQ(ParticleAnime::create(storage.path() + "none.plist"), nullptr);
}

TEST_F(ParticleAnimeTest, ALocalRequestRunsAtTheFirstProcessAndLeaves) {
    ParticleRequestList* requests = ParticleRequestList::shared();
    requests->setLocalParticle(kLayer, 50, 60, 2.0f, "spark.plist");
    // The 3 is the wait. This request outlives the first two process() calls, so the count goes
    // from 2 to 1 and reaches 0 at the third.
    requests->setLocalParticle(kLayer, 0, 0, 1.0f, "spark.plist", 3, 4);
    ASSERT_EQ(requests->getCount(), 2u);
    EXPECT_EQ(requests->getObject(0)->getPathType(), ParticleRequest::PATH_LOCAL);
    requests->process();
    EXPECT_EQ(requests->getCount(), 1u) << "the one without wait is done";
    ASSERT_EQ(layer()->getChildrenCount(), 1u);
    // The finished request has already left its list, so the system it made is reached through the
    // layer's first child.
    auto* system = dynamic_cast<engine::ParticleSystemQuad*>(layer()->getChildren().at(0));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getPosition(), engine::Vec2(50, 1136 - 60));
    EXPECT_EQ(system->getScaleX(), 2.0f);
    EXPECT_EQ(system->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(system->isAutoRemoveOnFinish());
    // With the call above these make three, which ends the wait of 3 and adds the second child.
    requests->process();
    requests->process();
    EXPECT_EQ(requests->getCount(), 0u) << "wait 3 runs at the third call";
    EXPECT_EQ(layer()->getChildrenCount(), 2u);

    requests->setResourceParticle(kLayer, 0, 0, 1.0f, "no_such.plist");
    requests->process();
    EXPECT_EQ(requests->getCount(), 0u) << "a file that cannot be read is dropped, not retried";
}

}  // namespace
