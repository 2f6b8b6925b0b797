#pragma once
// The world the overlay game bases play in: the numbered layers on a running
// scene, a headless battle (its manager in the battle state), sprite-animation
// packages whose animations last a scripted number of frames (one frame per
// update) in a bound archive, effect rows naming them, and a step that runs
// one frame of a game as the framework would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../lib/cri/CriWorld.h"
#include "../../ui/ArchiveSceneFixture.h"
#include "../../ui/BitmapFontFixture.h"
#include "Android/host/HostJavaSide.h"
#include "BattleHarness.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/EffectMst.h"
#include "platform/Clock.h"
#include "texture/Texture2D.h"

namespace minigametest {

// An animation of the package: its name and length in frames.
using Animations = std::vector<std::pair<std::string, int>>;

class MinigameFixture : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        if (IsSkipped()) return;
        if (designWidth > 0) useGLView(designWidth, designHeight);
        ASSERT_NO_FATAL_FAILURE(world.open());
        tv2test::GameWorld::openLayersOnView(scene);
        stepFrames(1);  // the scene and its layers enter: their actions run
        image = makeTexture(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        battleharness::FightScript fight;
        fight.players = {battleharness::UnitSetup{}};
        fight.enemies = {battleharness::UnitSetup{}};
        battle = std::make_unique<battleharness::HarnessWorld>(fight);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            battle.reset();
            tv2test::GameWorld::reset();
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        uitest::ArchiveSceneFixture::TearDown();
    }

    // The packages, each a file of the archive at its name.
    void pack(const std::vector<std::pair<std::string, Animations>>& packages) {
        std::vector<critest::Entry> entries;
        for (const auto& package : packages) {
            ssbptest::Project project;
            project.cellMap("fx", "fx.png").cell("fx", "a", 0, 0, 8, 8);
            for (const auto& anime : package.second)
                project.anime(anime.first, 60, anime.second).part("body").key(0, "cell", 0, "fx/a");
            entries.push_back({package.first, ssbptest::write(project), "", ""});
        }
        // The count's font: the digits of the ui fixtures.
        entries.push_back({"font/num64_font.fnt", uitest::digitsFnt(), "", ""});
        entries.push_back({"font/num64_font.png", uitest::digitsPagePNG(), "", ""});
        ASSERT_NO_FATAL_FAILURE(world.pack("minigame.cpk", entries));
        FileManager::shared()->bindCpkAndWait("minigame.cpk");
    }
    static void addEffect(int id, const std::string& file, const std::string& sounds = "") {
        auto* row = new EffectMst();
        row->setEffectID(id);
        row->setEffectType(3);
        row->setEffectFile(file);
        row->setSeInfo(sounds);
        row->setScale(100);
        EffectMstList::shared()->addObject(id, row);
    }
    // One frame: the game's step, the players, then the engine's frame
    // (timed actions, the pool).
    template <class Game>
    void frame(Game* game) {
        game->updateEvent();
        SSAnimeList::shared()->update(kFrame);
        stepFrames(1);
    }
    // The players of the animation now listed.
    static std::vector<SSAnime*> players(const std::string& anime) {
        std::vector<SSAnime*> out;
        SSAnimeList* list = SSAnimeList::shared();
        for (size_t i = 0; i < list->getCount(); ++i)
            if (list->getPlayer(i)->getAnimeName() == anime) out.push_back(list->getPlayer(i));
        return out;
    }
    static std::vector<std::string> multipleTouchCalls() {
        return device::HostJavaSide::shared().multipleTouchCalls();
    }

    // A phone's screen in design units for a game whose rules lean on the
    // screen's height; 0 keeps the test context's small frame.
    float designWidth = 0, designHeight = 0;
    engine::Texture2D* image = nullptr;
    std::unique_ptr<battleharness::HarnessWorld> battle;
};

}  // namespace minigametest
