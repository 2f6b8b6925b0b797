// What the launch hands the views below it, over real files: a background's
// sprite-animation effect sounds, plays in the process-wide player list on
// its kind's layer and leaves the list with the view; a skill line's icon is
// the cell of the skill sheet.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../ui/ArchiveSceneFixture.h"
#include "GameWorld.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "app/LaunchHooks.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundRequestList.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "rules/ExplainWithIconView.h"
#include "texture/Texture2D.h"
#include "ui/BgView.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// The views open on this layer, and the player check below counts from it: kind 3 lands on 12 - 2
// + 7 = 17.
constexpr int kLayer = 12;
constexpr int kBg = 4001, kEffect = 7001;

class LaunchHooksViews : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        if (IsSkipped()) return;
        // A fatal failure inside open() returns only from open(), so this macro is needed to stop
        // SetUp before it packs files into a world that did not open.
        ASSERT_NO_FATAL_FAILURE(world.open());
        tv2test::GameWorld::openLayersOnView(scene);
        ssbptest::Project project = ssbptest::twoAnimationEmblem();
        animation = project.animations.at(0).name;
        world.pack("views.cpk", {{"ss/fx.ssbp", ssbptest::write(project), "", ""},
                                 {"image/bg/home.png", tv2test::solidPNG(100, 60, tv2test::colors::kBlue), "", ""},
                                 {"skill_icon.png", tv2test::solidPNG(64, 32, tv2test::colors::kRed), "", ""}});
        FileManager::shared()->bindCpkAndWait("views.cpk");
        image = makeTexture(16, 8, tv2test::rgbaOf(std::vector<Color4B>(16 * 8, tv2test::colors::kRed)));
        // The loader below hands out the bare pointer for whatever image name is asked, so the
        // fixture keeps its own reference for the whole test. TearDown gives it back after the
        // loader is gone.
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        registerLaunchHooks();
    }
    // Undone in dependency order: the hooks first, then the world with its players, then the
    // loader the players read from, and the image last. Releasing the image earlier would leave
    // the loader returning a dead pointer.
    void TearDown() override {
        if (!IsSkipped()) {
            BgView::setEffectHooks({});
            ExplainWithIconView::setSkillIconMaker(nullptr);
            tv2test::GameWorld::reset();  // players go while their images are still answered
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        uitest::ArchiveSceneFixture::TearDown();
    }

    std::string animation;
    Texture2D* image = nullptr;
};

TEST_F(LaunchHooksViews, ABackgroundsEffectSoundsPlaysOnItsKindsLayerAndLeavesTheListWithTheView) {
    auto* row = new BgMst();
    row->setBgID(kBg);
    row->setBgImg("image/bg/home.png");
    row->setPos("10,20");
    // Reads "3:7001", the kind and then the effect id. The kind picks the layer and the id must
    // match the EffectMst row added below.
    row->setBgEffectInfo("3:" + std::to_string(kEffect));
    BgMstList::shared()->addObject(kBg, row);
    auto* effect = new EffectMst();
    effect->setEffectID(kEffect);
    effect->setEffectType(3);
    effect->setEffectFile("ss/fx.ssbp," + animation);
    // Wait frames first, sound id second, so this queues sound 305 after 12 frames. The check
    // below reads the pairs the other way round, as {305, 12}.
    effect->setSeInfo("12:305");
    EffectMstList::shared()->addObject(kEffect, effect);

    RefPtr<BgView> view(BgView::create(kLayer, kBg));
    std::vector<std::pair<int, int>> sounds;
    for (const auto& r : SoundRequestList::shared()->getFrameQueue()) sounds.emplace_back(r->getSoundID(), r->getWaitFrame());
    EXPECT_EQ(sounds, (std::vector<std::pair<int, int>>{{305, 12}}));
    ASSERT_EQ(view->getEffectPlayers().size(), 1u);
    auto* player = static_cast<SSAnime*>(view->getEffectPlayers().at(0).get());
    ASSERT_EQ(SSAnimeList::shared()->getCount(), 1u);
    EXPECT_EQ(SSAnimeList::shared()->getPlayer(0), player);
    EXPECT_EQ(player->getParent(), LayerManager::getInstance()->get(kLayer - 2 + 7)) << "kind 3 goes 7 above the base";
    EXPECT_EQ(player->getLocalZOrder(), 50);
    // The row places the 100 x 60 picture at (10, 20), so half its size gives (60, 50).
    EXPECT_EQ(player->getPositionUI(), Vec2(10 + 50, 20 + 30)) << "at the picture's centre";
    EXPECT_TRUE(player->isStart()) << "the view gave every player its first step";

    // The bare player pointer is still read after the view has gone. That works only while the
    // list holds the player, so no frame may run between here and the last check.
    view = nullptr;
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(player->isValid()) << "the list drops it on its next update";
}

TEST_F(LaunchHooksViews, ASkillLinesIconIsTheCellOfTheSkillSheet) {
    RefPtr<ExplainWithIconView> view(
        ExplainWithIconView::create(kLayer, 0, 0, 300, SkillUtils::createSkillDescInfoList("1:fire")));
    ASSERT_EQ(view->getSpriteList().size(), 1u);
    // The sheet is 64 x 32 with cells 32 wide, so icon 1 is the second cell and starts at x = 32.
    // Icon 0 would start at x = 0 and could not show that the index is used.
    EXPECT_EQ(view->getSpriteList()[0]->getTextureRect(), Rect(32, 0, 32, 32));
    view->clearCache();
}

}  // namespace
