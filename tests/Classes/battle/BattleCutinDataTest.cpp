// The running skill cut-ins: names by element, the z order base that rises
// per cut-in and falls back when none runs, the per-frame removal, removal of
// all, the name's pause, and players the sprite-animation list dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/view/BattleCutinData.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/ActionManager.h"
#include "lib/anime/SSAnimeList.h"

using namespace engine;

namespace {

// Fills the shared list of running cut-ins with small entries and drives it by hand: each call of
// the update stands for one frame's pass, as no scene runs. An entry is built from an effect
// player, a name label and sprites, and the tests leave out or finish these parts to see which of
// them keep it in the list. Both the cut-in list and the sprite-animation list are shared by the
// whole program, so the cut-ins are emptied before and after each test, and the players after it,
// once no entry uses them.
class BattleCutinDataTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        list()->removeAllObjects();
    }
    void TearDown() override {
        list()->removeAllObjects();
        SSAnimeList::shared()->removeAllAnime();
        tv2test::GameTestFixture::TearDown();
    }
    static BattleCutinDataList* list() { return BattleCutinDataList::shared(); }
    // A player in the sprite-animation list that has not started.
    static SSAnime* player() {
        // The returned pointer is a bare one. It is good only as long as the sprite-animation list
        // or the pool still holds the player.
        SSAnime* p = SSAnime::createSSAnime();
        SSAnimeList::shared()->appendPlayer(p);
        return p;
    }
    static BattleCutinData* entry(SSAnime* effect, std::vector<Node*> sprites = {}) {
        StringLabelList* label = StringLabelList::create();
        // A five second move that no test lets finish. It shows that an entry may leave while its
        // name is still moving, and it gives the pause something to hold.
        label->runAction(MoveBy::create(5, Vec2(100, 0)));
        return BattleCutinData::create(effect, label, sprites, nullptr);
    }
};

TEST_F(BattleCutinDataTest, NamesFollowTheElementAndAnyOtherElementIsFire) {
    struct Case {
        int element;
        const char* package;
        const char* anime;
    };
    // Elements 1 to 6 have names of their own. 9, 0 and -3 lie above and below that range and must
    // all fall back to the names of element 1.
    const Case cases[] = {{1, "qb_base_fx_fire.ssbp", "qb_fire/anime"},   {2, "qb_base_fx_water.ssbp", "qb_water/anime"},
                          {3, "qb_base_fx_tree.ssbp", "qb_tree/anime"},   {4, "qb_base_fx_thunder.ssbp", "qb_thunder/anime"},
                          {5, "qb_base_fx_light.ssbp", "qb_light/anime"}, {6, "qb_base_fx_dark.ssbp", "qb_dark/anime"},
                          {9, "qb_base_fx_fire.ssbp", "qb_fire/anime"},   {0, "qb_base_fx_fire.ssbp", "qb_fire/anime"},
                          {-3, "qb_base_fx_fire.ssbp", "qb_fire/anime"}};
    for (const Case& c : cases) {
        EXPECT_EQ(BattleCutinUtil::getResourceName(c.element, true), c.package) << c.element;
        EXPECT_EQ(BattleCutinUtil::getAnimeName(c.element, false, false), c.anime) << c.element;
        EXPECT_EQ(BattleCutinUtil::getAnimeName(c.element, true, true), std::string("s") + c.anime) << c.element;
        const std::string anime = c.anime;
        // The back name is cut from the front one. For element 2, "qb_water/anime" is cut at the
        // slash to "qb_water", and with the "s" in front and the ending it becomes
        // "sqb_water_back/anime".
        EXPECT_EQ(BattleCutinUtil::getAnimeBackName(c.element, true, false),
                  "s" + anime.substr(0, anime.find('/')) + "_back/anime")
            << c.element;
        EXPECT_EQ(BattleCutinUtil::getAnimeBackName(c.element, false, false), "") << c.element;
    }
}

TEST_F(BattleCutinDataTest, TheBackZorderFallsToZeroOnceTheListEmpties) {
    BattleCutinData* first = entry(nullptr);
    list()->addObject(first);
    // The base is set by hand after each entry, 50 and then 100, to imitate its rise.
    list()->setBackZorder(50);
    list()->addObject(entry(nullptr));
    list()->setBackZorder(100);
    // Taking out the first of two entries must not lower the base, as the second still runs at
    // 100. Only the update that removes the last one brings it to 0.
    list()->remove(first);
    EXPECT_EQ(list()->getBackZorder(), 100) << "one still runs";
    BattleCutinUtil::skillCutinUpdate();
    EXPECT_EQ(list()->getCount(), 0) << "no effect, no sprites: finished, the name not waited for";
    EXPECT_EQ(list()->getBackZorder(), 0);
}

TEST_F(BattleCutinDataTest, AnEntryWaitsForItsEffectAndItsSprites) {
    SSAnime* effect = player();
    RefPtr<Node> sprite = Node::create();
    // A running action keeps the sprite busy, so at the first update both the effect and the
    // sprite hold the entry back.
    sprite->runAction(MoveBy::create(5, Vec2(10, 0)));
    list()->addObject(entry(effect, {sprite.get()}));
    BattleCutinUtil::skillCutinUpdate();
    EXPECT_EQ(list()->getCount(), 1) << "the effect has not started";
    effect->setAnimeName("none");
    effect->update(0);  // the missing animation marks it, never starting it
    // With the sprite at rest, only the effect that never started can keep the entry at the next
    // update.
    sprite->stopAllActions();
    BattleCutinUtil::skillCutinUpdate();
    EXPECT_EQ(list()->getCount(), 1) << "not started yet";
    // The list and then the pool let go of the player. From here on the effect pointer must not be
    // used, and the update has to find out that the player is gone without reading through it.
    SSAnimeList::shared()->removeAllAnime();
    AutoreleasePool::getInstance()->clear();
    BattleCutinUtil::skillCutinUpdate();
    EXPECT_EQ(list()->getCount(), 0) << "a player that has gone counts as finished";
}

TEST_F(BattleCutinDataTest, AllDelKeepsEntriesWithoutAMainEffect) {
    // The player of this entry has not started, so an update would keep the entry. The removal of
    // all takes it without waiting.
    list()->addObject(entry(player()));
    BattleCutinData* plain = entry(nullptr);
    list()->addObject(plain);
    BattleCutinUtil::skillCutinAllDel();
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(list()->getCount(), 1);
    // Comparing the pointer shows which of the two stayed, which the count alone would not.
    EXPECT_EQ(list()->getList().at(0), plain);
}

TEST_F(BattleCutinDataTest, PauseHoldsTheNameLabelsActions) {
    BattleCutinData* e = entry(nullptr);
    // The pause is given no entry, so it can reach the label only through the shared list.
    list()->addObject(e);
    StringLabelList* label = e->getLabel();
    BattleCutinUtil::pause();
    // The label's unfinished move is what makes it a target the action manager knows and can
    // report as paused.
    EXPECT_TRUE(label->getActionManager()->isTargetPaused(label));
    BattleCutinUtil::resume();
    EXPECT_FALSE(label->getActionManager()->isTargetPaused(label));
}

}  // namespace
