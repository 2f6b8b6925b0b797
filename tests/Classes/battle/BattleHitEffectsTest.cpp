// The battle's hit effects through their list: where the critical flash and
// the spark are drawn, the wait count and the paused list, the miss and parry
// signs, a refused duplicate, the shakes of the battle field's layers, the
// barrier groups, and an effect released while its animation still plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "BattleEffectFixtures.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "core/ActionInterval.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattleShakeEffect.h"
#include "core/ActionManager.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequestList.h"
#include "master/EffectMst.h"
#include "player/UserState.h"
#include "texture/Texture2D.h"

using namespace engine;

namespace {

constexpr int kLayer = 10;
constexpr int kZ = 4000;
// The hit packages' animations all play this long (effect_packages.txt).
const int kAnimeFrames = battletest::effectPackageFrames(BattleCriticalEffect::PACKAGE);
// Seconds handed to the players per call of frame(). The tests count those calls against
// kAnimeFrames, so one call has to stand for one animation frame.
constexpr float kFrame = 1.0f / 30.0f;

// The effect list, the player list and the sound requests are shared by the whole process, so this
// fixture empties what an earlier test may have left and cleans up after itself.
class BattleHitEffects : public battletest::EffectPackagesFixture {
protected:
    // A skip or a failed assertion inside a called function returns from that function only. That
    // is why IsSkipped() is asked again after the base SetUp, and why openPackages is wrapped in
    // ASSERT_NO_FATAL_FAILURE.
    void SetUp() override {
        battletest::EffectPackagesFixture::SetUp();
        if (IsSkipped()) return;
        // With a length of 0 the loops bounded by multiples of kAnimeFrames would not run at all,
        // and the checks after them would mean nothing.
        ASSERT_GT(kAnimeFrames, 0);
        ASSERT_NO_FATAL_FAILURE(openPackages("hits.cpk"));
        list()->removeAllObjects();
        // A test that stops at a failed ASSERT between pause() and resume() would otherwise leave
        // the list paused for the next one.
        list()->resume();
        SoundRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // gtest calls TearDown even when SetUp skipped the test, so the same condition guards the
        // cleanup.
        if (!IsSkipped()) {
            list()->removeAllObjects();
            list()->resume();
        }
        battletest::EffectPackagesFixture::TearDown();
    }
    static BattleEffectList* list() { return BattleEffectList::shared(); }
    // One frame of the battle: the effects, then the players.
    static void frame() {
        // The effects go first: an effect that starts in this update has made its player by the
        // time the players are stepped, so its animation already advances in the same frame.
        list()->update();
        SSAnimeList::shared()->update(kFrame);
    }
    // Gives null in two cases: the entry is not an animation effect, or it is one that has not
    // made its player yet.
    static SSAnime* animeOf(int i) {
        auto* effect = dynamic_cast<BattleAnimeEffect*>(list()->getObject(i));
        return effect ? effect->getAnime() : nullptr;
    }
    // Collects the sound IDs of the "now" queue in queue order, so a test can compare the whole
    // queue and notice a surplus request as well as a missing one.
    static std::vector<int> nowSounds() {
        std::vector<int> out;
        for (const auto& r : SoundRequestList::shared()->getNowQueue()) out.push_back(r->getSoundID());
        return out;
    }
};

// The expected places show three rules. The critical flash is drawn 60 higher than asked, then
// limited: x 20 becomes 100, x 600 becomes 540, and y 50 would be -10 and becomes 12. The spark
// keeps its height but is limited too: x 30 becomes 60, x 700 becomes 540, y 5 becomes 12. The
// miss sign stays where it was asked for.
TEST_F(BattleHitEffects, CriticalAndSparkArePlayedWithinTheirBounds) {
    struct Case {
        const char* what;
        BattleBaseEffect* effect;
        Vec2 drawn;
        const char* animation;
    };
    // The effects can all be made in advance because the loop does not clear the autorelease pool
    // between the cases.
    const Case cases[] = {
        {"critical left and high", BattleCriticalEffect::create(kLayer, 20, 50, kZ, 0), {100, 12}, "critical/anime"},
        {"critical right", BattleCriticalEffect::create(kLayer, 600, 300, kZ, 0), {540, 240}, "critical/anime"},
        {"critical inside", BattleCriticalEffect::create(kLayer, 320, 500, kZ, 0), {320, 440}, "critical/anime"},
        {"spark left and high", BattleSparkEffect::create(kLayer, 30, 5, kZ, 1), {60, 12}, "spark/anime"},
        {"spark right", BattleSparkEffect::create(kLayer, 700, 400, kZ, 1), {540, 400}, "spark/anime"},
        {"miss unclamped", BattleMissEffect::create(kLayer, 20, 5, kZ, 1), {20, 5}, "miss/anime"},
    };
    for (const Case& c : cases) {
        // Emptying the list puts each case's effect at index 0, where animeOf(0) looks for it.
        list()->removeAllObjects();
        list()->addObject(c.effect);
        list()->update();
        SSAnime* anime = animeOf(0);
        ASSERT_NE(anime, nullptr) << c.what;
        EXPECT_EQ(anime->getPositionUI(), c.drawn) << c.what;
        EXPECT_EQ(anime->getAnimeName(), c.animation) << c.what;
        EXPECT_EQ(anime->getParent(), LayerManager::getInstance()->get(kLayer)) << c.what;
        EXPECT_EQ(anime->getLocalZOrder(), kZ) << c.what;
    }
}

TEST_F(BattleHitEffects, ASparkWithoutAPictureEndsInItsFirstUpdate) {
    // The last argument of 0 leaves this spark without anything to play. It has to leave the list
    // in the very update that would have started it, and no player may stay registered.
    list()->addObject(BattleSparkEffect::create(kLayer, 100, 100, kZ, 0));
    list()->update();
    EXPECT_EQ(list()->getCount(), 0);
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u);
}

TEST_F(BattleHitEffects, AnEffectStartsAfterItsWaitAndNotWhileTheListIsPaused) {
    BattleCriticalEffect* effect = BattleCriticalEffect::create(kLayer, 300, 300, kZ, 3);
    list()->addObject(effect);
    // The wait of 3 is counted down by these three updates to 0, and the effect still has not
    // started; the start takes one more running update.
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_FALSE(effect->isInit()) << "update " << i + 1;
    }
    list()->pause();
    // The count is already 0 here, so only the pause can be what holds the effect back during
    // these five frames.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(effect->isInit()) << "paused: nothing starts";
    EXPECT_EQ(effect->getWaitCount(), 0);
    list()->resume();
    frame();
    EXPECT_TRUE(effect->isInit()) << "the fourth running update";
    ASSERT_NE(effect->getAnime(), nullptr);

    // Paused past the animation's end: the effect is not dropped until resumed.
    list()->pause();
    // Added while the list is paused: it is accepted, but its wait of 2 must stay untouched until
    // resume().
    BattleCriticalEffect* waiting = BattleCriticalEffect::create(kLayer, 200, 200, kZ, 2);
    list()->addObject(waiting);
    // Pausing the effect list does not stop the players, which frame() goes on stepping. After
    // three times the animation's length the flash is over, yet its effect is still listed.
    for (int i = 0; i < 3 * kAnimeFrames; ++i) frame();
    EXPECT_EQ(list()->getCount(), 2);
    EXPECT_EQ(waiting->getWaitCount(), 2) << "paused: nothing counts down";
    list()->resume();
    // One running update does both jobs: it drops the finished flash and takes the waiting
    // effect's count from 2 to 1, which also moves that effect to index 0.
    list()->update();
    EXPECT_EQ(list()->getCount(), 1);
    EXPECT_EQ(list()->getObject(0), waiting);
    EXPECT_EQ(waiting->getWaitCount(), 1);
}

TEST_F(BattleHitEffects, AnEndedAnimationTakesItsEffectOutOfTheList) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Their casts to
        // the base class give them all this one return type.
        BattleBaseEffect* (*make)();
    };
    // Made case by case: the pool is drained on the way.
    const Case cases[] = {
        {"critical", [] { return (BattleBaseEffect*)BattleCriticalEffect::create(kLayer, 300, 300, kZ, 0); }},
        {"miss", [] { return (BattleBaseEffect*)BattleMissEffect::create(kLayer, 300, 300, kZ, 1); }},
        {"spark", [] { return (BattleBaseEffect*)BattleSparkEffect::create(kLayer, 300, 300, kZ, 1); }},
    };
    for (const Case& c : cases) {
        list()->addObject(c.make());
        frame();
        // Holds the player beyond the life of its effect, so that its parent can still be read
        // after both lists have let go of it.
        RefPtr<SSAnime> anime = animeOf(0);
        ASSERT_TRUE(anime) << c.what;
        // Starts at 1 because the frame() above has already stepped the animation once.
        int frames = 1;
        // The upper bound turns an effect that never ends into a failed count below instead of an
        // endless loop.
        while (list()->getCount() > 0 && frames < 4 * kAnimeFrames) {
            frame();
            ++frames;
        }
        EXPECT_EQ(list()->getCount(), 0) << c.what;
        EXPECT_GE(frames, kAnimeFrames) << c.what << ": not before the animation played through";
        AutoreleasePool::getInstance()->clear();  // a miss sign goes with its effect
        EXPECT_EQ(anime->getParent(), nullptr) << c.what;
        // The player list drops a finished player in its own update, so it gets one more before it
        // is expected to be empty.
        SSAnimeList::shared()->update(kFrame);
        EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u) << c.what;
    }
}

TEST_F(BattleHitEffects, AParryPlaysItsSignAndAsksForItsSoundAtOnce) {
    // The last argument picks the sign: 2 is the parry, while the other tests pass 1 for the miss.
    list()->addObject(BattleMissEffect::create(kLayer, 40, 30, kZ, 2));
    EXPECT_TRUE(nowSounds().empty()) << "not before its first update";
    // Only the effect list is updated, without a step of the players, so the sound request must
    // come from the effect's start and not from the running animation.
    list()->update();
    EXPECT_EQ(nowSounds(), std::vector<int>{BattleMissEffect::SE_PARRY});
    ASSERT_NE(animeOf(0), nullptr);
    EXPECT_EQ(animeOf(0)->getAnimeName(), "parry/anime");
    EXPECT_EQ(animeOf(0)->getPositionUI(), Vec2(40, 30));
}

TEST_F(BattleHitEffects, AnIdenticalEffectAtTheSamePlaceIsRefusedAndEndsAtOnce) {
    list()->addObject(BattleCriticalEffect::create(kLayer, 300, 300, kZ, 0));
    list()->addObject(BattleCriticalEffect::create(kLayer, 300, 300, kZ, 0));
    // The count is read after one update, so the test holds whether the second effect is turned
    // away when added or dropped on its first update. The single player shows that the second one
    // never began to play.
    list()->update();
    EXPECT_EQ(list()->getCount(), 1);
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 1u);
}

// The fault: the list is emptied at a turn change while the flash still
// plays; the player must not call back into the released effect.
TEST_F(BattleHitEffects, AnEffectReleasedWhileItsAnimationPlaysIsNeverCalledBack) {
    list()->addObject(BattleCriticalEffect::create(kLayer, 300, 300, kZ, 0));
    list()->addObject(BattleSparkEffect::create(kLayer, 200, 200, kZ, 1));
    frame();
    // These references keep both players alive once the list and the effects are gone; without
    // them the checks below would read freed objects.
    RefPtr<SSAnime> critical = animeOf(0);
    RefPtr<SSAnime> spark = animeOf(1);
    ASSERT_TRUE(critical);
    ASSERT_TRUE(spark);
    list()->removeAllObjects();
    // Drops the references the pool still holds from create(), so the effects are really destroyed
    // here and not at some later point.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(critical->getParent(), nullptr);
    EXPECT_EQ(spark->getParent(), nullptr);
    EXPECT_FALSE(critical->isValid());
    // 120 steps of 1/30 second make four seconds of play, time in which a callback left on a
    // player would fire into the destroyed effect.
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u);
}

TEST_F(BattleHitEffects, AShakeLeavesTheListAtOnceWhileTheFieldLayersMove) {
    const int offset = UserState::shared()->getLayerOffset();
    LayerManager* layers = LayerManager::getInstance();
    BattleShakeEffect* plain = BattleShakeEffect::create(10, 6, 3, 0.5f, 0, false);
    // The eased shake is never added to the list; it is made only to compare its type with the
    // plain one.
    BattleShakeEffect* eased = BattleShakeEffect::createEasing(8, 4, 0.2f, 0.4f, 1, true);
    EXPECT_EQ(plain->getTargetLayerMin(), offset + 2);
    EXPECT_EQ(plain->getTargetLayerMax(), offset + 9);
    EXPECT_EQ(plain->getEffectId(), 1);
    EXPECT_EQ(plain->getType(), 1);
    EXPECT_EQ(eased->getType(), 2);
    // The list lets go of the shake in its first update, but pause() and resume() are called on it
    // further down, so the test keeps its own reference.
    RefPtr<BattleShakeEffect> held = plain;
    list()->addObject(plain);
    list()->update();
    EXPECT_EQ(list()->getCount(), 0);
    // Goes one layer beyond the target range at each end. With an offset of 0, layers 2 to 9 must
    // be moving while 1 and 10 stay still.
    for (int id = offset + 1; id <= offset + 10; ++id) {
        const bool target = id >= offset + 2 && id <= offset + 9;
        GameLayer* layer = layers->get(id);
        ASSERT_NE(layer, nullptr) << "layer " << id;
        EXPECT_EQ(layer->getNumberOfRunningActions() > 0, target) << "layer " << id;
    }
    // Pausing touches only the target layers that run something.
    GameLayer* idle = layers->get(offset + 4);
    GameLayer* moving = layers->get(offset + 3);
    GameLayer* outside = layers->get(offset + 1);
    ASSERT_TRUE(idle && moving && outside);
    // Sets up the two exceptions: a layer inside the range with nothing running, and one outside
    // it with an action of its own. A pause that looked only at the range, or only at running
    // actions, would get one of them wrong.
    idle->stopAllActions();
    outside->runAction(MoveBy::create(1, Vec2(1, 0)));
    held->pause();
    EXPECT_TRUE(moving->getActionManager()->isTargetPaused(moving));
    EXPECT_FALSE(idle->getActionManager()->isTargetPaused(idle));
    EXPECT_FALSE(outside->getActionManager()->isTargetPaused(outside));
    held->resume();
    EXPECT_FALSE(moving->getActionManager()->isTargetPaused(moving));
    // The layers belong to the shared LayerManager, so actions left running would carry over into
    // later tests.
    for (int id = offset + 1; id <= offset + 10; ++id)
        if (GameLayer* layer = layers->get(id)) layer->stopAllActions();
}

TEST_F(BattleHitEffects, BarrierGroupsFollowTheElement) {
    struct Case {
        int element, guard, broken;
    };
    // Elements 1 to 6 map to 979 plus the element for the guard and 989 plus the element for the
    // break, so 3 gives 982 and 992. Values on either side of that range give 0, meaning no group.
    const Case cases[] = {{1, 980, 990}, {3, 982, 992}, {6, 985, 995}, {0, 0, 0}, {7, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BattleBarrierEffect::getGuardGroup(c.element), c.guard) << c.element;
        EXPECT_EQ(BattleBarrierEffect::getBreakGroup(c.element), c.broken) << c.element;
    }
    // Without a unit both calls must return quietly, leaving neither a player nor a sound request.
    BattleBarrierEffect::createGuard(kLayer, nullptr, 0, kZ);
    BattleBarrierEffect::createBreak(kLayer, nullptr, 0, kZ);
    EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u);
    EXPECT_EQ(SoundRequestList::shared()->getCount(), 0u);
}

TEST_F(BattleHitEffects, ABarrierPlaysTheGroupOfItsElementInTheUnitsEffectRectangle) {
    battletest::installEffectGroups();
    struct Case {
        const char* what;
        int barrierKind;  // 0 none
        bool guard;
        int group;        // 0 nothing played
    };
    // The barrier kinds count from ELEM_BARRIER_FIRST for element 1. First + 2 is therefore
    // element 3 with guard group 982, and first + 5 is element 6 with break group 995.
    const Case cases[] = {
        {"guard of a tree barrier", BattleUnitBuff::ELEM_BARRIER_FIRST + 2, true, 982},
        {"break of a dark barrier", BattleUnitBuff::ELEM_BARRIER_FIRST + 5, false, 995},
        {"guard without a barrier", 0, true, 0},
        {"break without a barrier", 0, false, 0},
    };
    for (const Case& c : cases) {
        // The player of the case before is still registered and would spoil the count of this one.
        SSAnimeList::shared()->removeAllAnime();
        NumbersUnit unit(BattleUnit::TYPE_ENEMY, 100, 100);
        unit.setPosition(200, 300);
        if (c.barrierKind != 0) unit.getBuffList().set(c.barrierKind, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "1,2,300,4,5", -1, 0);
        if (c.guard) BattleBarrierEffect::createGuard(kLayer, &unit, 0, kZ);
        else BattleBarrierEffect::createBreak(kLayer, &unit, 0, kZ);
        if (c.group == 0) {
            EXPECT_EQ(SSAnimeList::shared()->getCount(), 0u) << c.what;
            continue;
        }
        ASSERT_EQ(SSAnimeList::shared()->getCount(), 1u) << c.what;
        SSAnime* played = SSAnimeList::shared()->getPlayer(0);
        EXPECT_EQ(played->getAnimeName(), battletest::effectGroupAnimation(c.group)) << c.what;
        const Rect r = unit.getEffectDispRect();
        // The expected place is the middle of the rectangle with its fraction cut off, so a middle
        // at 100.5 is expected at 100.
        EXPECT_EQ(played->getPositionUI(), Vec2(int(r.getMidX()), int(r.getMidY()))) << c.what;
        EXPECT_EQ(played->getLocalZOrder(), kZ) << c.what;
        unit.getBuffList().removeAllObjects();
    }
    SSAnimeList::shared()->removeAllAnime();
}

}  // namespace
