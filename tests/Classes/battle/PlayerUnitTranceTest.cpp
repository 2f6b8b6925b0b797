// The player unit's trance loop: the effect row's sound and sprite animation
// over a unit in trance that waits for its command, kept looping until the
// unit leaves its wait, leaves the trance or goes.
#include <gtest/gtest.h>

#include <string>

#include "../lib/cri/CriWorld.h"
#include "BattleHarness.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "battle/PlayerUnit.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"

namespace {

constexpr int kUnit = 10010;
constexpr int kTranceUnit = 10011;
constexpr int kSound = 305;

// Each test lets makeUnit set up the unit, calls updateChild as a battle frame would, and reads
// the outcome from the shared SSAnimeList and SoundRequestList. The effect itself comes from the
// row and the packed sprite project that SetUp puts in place.
class PlayerUnitTrance : public critest::CriWorldFixture {
protected:
    void SetUp() override {
        critest::CriWorldFixture::SetUp();
        // The sprite project loads without image files, as the loader hands back null for every
        // path. The loader is static, so TearDown takes it out again.
        ss::ResourceManager::setImageLoader([](const std::string&) { return nullptr; });
        ssbptest::Project project = ssbptest::twoAnimationEmblem();
        // "idle" runs ten frames: a player of one run would be gone after it.
        animation = project.animations.at(0).name;
        // The name kept above comes from the same project that is written here, so the row's
        // "ss/fx.ssbp,<name>" finds its animation.
        ASSERT_NO_FATAL_FAILURE(world.pack("effects.cpk", {{"ss/fx.ssbp", ssbptest::write(project), "", ""}}));
        FileManager::shared()->bindCpkAndWait("effects.cpk");
        battleharness::addUnitRow(kUnit, 100, 10, 10, "");
        battleharness::addUnitRow(kTranceUnit, 100, 10, 10, "");
        addTranceRow(3);
    }
    void TearDown() override {
        // The unit goes first, then what the pool still holds, both while the fixture's world is
        // standing.
        unit.reset();
        engine::AutoreleasePool::getInstance()->clear();
        critest::CriWorldFixture::TearDown();
        ss::ResourceManager::setImageLoader(nullptr);
    }
    // SetUp has already added a row of kind 3, so a test that calls this again relies on the later
    // row taking the place of the first under the same ID.
    void addTranceRow(int kind) {
        auto* row = new EffectMst();
        row->setEffectID(PlayerUnit::kTranceLoopEffectID);
        row->setEffectType(kind);
        row->setEffectFile("ss/fx.ssbp," + animation);
        row->setSeInfo("0:" + std::to_string(kSound));
        // A percentage: 150 shows up as a player scale of 1.5.
        row->setScale(150);
        EffectMstList::shared()->addObject(PlayerUnit::kTranceLoopEffectID, row);
    }
    // A waiting unit with a 96 x 120 figure, in trance when asked.
    void makeUnit(bool inTrance) {
        unit = engine::adoptRef(new PlayerUnit());
        unit->setUnitID(kUnit);
        unit->setBaseHp(100);
        unit->setHp(100);
        if (inTrance) unit->initializeTrance(kTranceUnit, 2.5f, true);
        unit->setAnime(battleharness::StandInFigure::create());
        unit->setDefaultX(200);
        unit->setDefaultY(600);
        unit->setUnitState(BattleUnit::STATE_WAIT);
        // Drops whatever the setup requested, so that sounds() counts from the first updateChild
        // on.
        SoundRequestList::shared()->removeAllObjects();
    }
    // A running total of the requests for kSound since the queue was last cleared; the comparison
    // adds 1 for a match and 0 for other sounds.
    static int sounds() {
        int n = 0;
        for (const auto& r : SoundRequestList::shared()->getFrameQueue()) n += r->getSoundID() == kSound;
        return n;
    }
    // Players still in the list after the list's frames.
    static size_t playersAfter(int frames) {
        // Only the list is stepped, not the unit, so nothing can start a new player between the
        // frames.
        for (int i = 0; i < frames; ++i) SSAnimeList::shared()->update(1.0f / 30);
        return SSAnimeList::shared()->getCount();
    }

    std::string animation;
    engine::RefPtr<PlayerUnit> unit;
};

TEST_F(PlayerUnitTrance, NoEffectOutsideTheTrance) {
    makeUnit(false);
    unit->updateChild();
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u);
    EXPECT_EQ(sounds(), 0);
}

TEST_F(PlayerUnitTrance, AWaitingUnitInTranceLoopsTheEffectAboveItsFigure) {
    makeUnit(true);
    ASSERT_TRUE(unit->getIsTrance());
    unit->updateChild();
    ASSERT_EQ(SSAnimeList::shared()->getCount(), 1u);
    // The reference keeps the player's address from being reused, so the pointer comparison after
    // the loop does prove that it is the same player.
    engine::RefPtr<SSAnime> player = SSAnimeList::shared()->getPlayer(0);
    EXPECT_EQ(player->getAnimeName(), animation);
    EXPECT_FLOAT_EQ(player->getPositionUI().x, 200.0f);
    // 600 - 120 / 3 = 560, with y growing downwards.
    EXPECT_FLOAT_EQ(player->getPositionUI().y, 560.0f) << "a third of the figure's height up";
    EXPECT_FLOAT_EQ(player->getScale(), 1.5f);
    EXPECT_EQ(player->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sounds(), 1);

    // Frames on: one player and one sound, and the player outlives its
    // animation's length.
    for (int i = 0; i < 30; ++i) {
        // Thirty frames are three runs of the ten-frame animation. The list steps before the unit,
        // so a player that ended would be gone when the unit looks, and a replacement would show
        // as another pointer or a second sound.
        SSAnimeList::shared()->update(1.0f / 30);
        unit->updateChild();
    }
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 1u);
    EXPECT_EQ(SSAnimeList::shared()->getPlayer(0), player.get());
    EXPECT_TRUE(player->isValid());
    EXPECT_EQ(sounds(), 1);
}

TEST_F(PlayerUnitTrance, LeavingTheWaitRemovesTheEffectAndTheNextWaitPlaysItAgain) {
    makeUnit(true);
    unit->updateChild();
    ASSERT_EQ(SSAnimeList::shared()->getCount(), 1u);
    SSAnimeList::shared()->update(1.0f / 30);

    unit->setUnitState(BattleUnit::STATE_MOVE);
    unit->updateChild();
    // Checked after one more list frame, so the player may leave the list in that frame and not
    // within updateChild.
    EXPECT_EQ(playersAfter(1), 0u);

    // Forgets the first wait's sound, so the one counted below can only belong to the second wait.
    SoundRequestList::shared()->removeAllObjects();
    unit->setUnitState(BattleUnit::STATE_WAIT);
    unit->updateChild();
    EXPECT_EQ(playersAfter(1), 1u);
    EXPECT_EQ(sounds(), 1);
}

TEST_F(PlayerUnitTrance, AnEffectThatIsNoSpriteAnimationOnlySounds) {
    // Kind 1 in place of 3, with file, sound and scale unchanged, so the missing player is due to
    // the kind alone.
    addTranceRow(1);
    makeUnit(true);
    unit->updateChild();
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u);
    EXPECT_EQ(sounds(), 1);
}

TEST_F(PlayerUnitTrance, TheUnitTakesItsEffectWithIt) {
    makeUnit(true);
    unit->updateChild();
    ASSERT_EQ(SSAnimeList::shared()->getCount(), 1u);
    // No updateChild follows, so the removal has to come from the unit's own end.
    unit.reset();
    EXPECT_EQ(playersAfter(1), 0u);
}

}  // namespace
