/*
 * Checks what the library context does when the app leaves and returns, and that a reset context
 * can be set up again. Each case opens a CriWorld, clears the stored defaults and then initialises
 * the context. Results are read back through the stored arena_retire value, LocalSaveData and the
 * sound-stopped state.
 */
#include <gtest/gtest.h>

#include "CriWorld.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "common/SaveUtils.h"

namespace {

class ContextTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
        engine::UserDefault::resetForTests();
        manager()->initLibraryContext();
    }
    void TearDown() override {
        manager()->setArenaStartFlg(false);  // writes the key-value store: before it goes
        engine::UserDefault::resetForTests();
        world.close();
        tv2test::GameTestFixture::TearDown();
    }
    static CriLibraryContextManager* manager() { return CriLibraryContextManager::shared(); }
    static std::string mark() { return SaveUtils::loadUserDefaults("arena_retire"); }
    critest::CriWorld world;
};

TEST_F(ContextTest, LeavingDuringAnArenaBattleMarksItForSettlingAndComingBackClearsIt) {
    struct Case {
        bool arena, connectError;
        const char* inBackground;  // the mark while away
    };
    const Case cases[] = {{true, false, "valid"}, {true, true, "invalid"}, {false, false, "invalid"}};
    for (const Case& c : cases) {
        // The cases share one manager, so both flags are set afresh in every round; setting the
        // arena flag also puts the mark back to "invalid", whatever the round before left.
        manager()->setArenaStartFlg(c.arena);
        EXPECT_EQ(mark(), "invalid") << "starting or ending an arena battle clears the mark";
        manager()->setConnectErrorFlg(c.connectError);
        CriLibraryContextManager::onApplicationDidEnterBackgroundProc();
        EXPECT_EQ(mark(), c.inBackground) << c.arena << c.connectError;
        EXPECT_EQ(LocalSaveData::shared()->isArenaRetire(), std::string(c.inBackground) == "valid");
        EXPECT_TRUE(criAtomEx_IsSoundStopped());
        CriLibraryContextManager::onApplicationWillEnterForegroundProc();
        // In the first case the return turns "valid" back to "invalid"; in the second the connect
        // error had already kept the mark from being set.
        if (c.arena) {
            EXPECT_EQ(mark(), "invalid");
        }
        EXPECT_FALSE(criAtomEx_IsSoundStopped());
    }
}

TEST_F(ContextTest, ALaunchAfterAResetBindsTheBaseArchivesAgain) {
    // SetUp initialised the context before these archives were packed, so it is the second
    // initialisation that binds them. Each holds one entry named after itself with .txt added,
    // which is how layout.cpk.txt shows that layout.cpk is bound.
    world.packBaseArchives();
    manager()->restContext();
    EXPECT_FALSE(manager()->hasContext());
    manager()->initLibraryContext();
    EXPECT_TRUE(manager()->hasContext());
    EXPECT_TRUE(FileManager::shared()->existsInCpk("layout.cpk.txt"));
    EXPECT_TRUE(AdxSoundPlayer::shared()->isInitialized());
}

}  // namespace
