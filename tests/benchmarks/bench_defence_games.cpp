// One frame of three defence games at their busiest, on top of 20 running
// sprite animations (a battle's field behind the game): the snake game
// slashing with 11 snakes on the screen, the fairy game with 19 figures
// hovering over the whole screen and a new place searched (all 50 tries
// meeting a figure), the thunder game with 12 bolts armed and the hit test
// over every one. Each frame is the game's step, the engine's timed actions
// and the animation list; the plain reference, timed in the same
// iterations, is a frame of the 20 animations alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "SsbpWriter.h"
#include "SpriteStudio/ResourceManager.h"
#include "base/Settings.h"
#include "battle/minigame/BattledefActionFairyScene.h"
#include "battle/minigame/BattledefActionSnakeScene.h"
#include "battle/minigame/BattledefActionThunderScene.h"
#include "core/ActionManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "master/EffectMst.h"
#include "rules/GameUtils.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kField = 20;
constexpr int kFieldEffect = 40099000;

// The games' effect rows and the field's, every one a 60-frame animation
// of one package in a bound archive.
class DefenceWorld {
public:
    DefenceWorld() : _dir(std::filesystem::temp_directory_path() / ("tv2_bench_defence_" + std::to_string(getpid()))) {
        // The layers on an entered scene, so the games' timed actions run.
        _scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        LayerManager::getInstance()->addToScene(_scene.get());
        _scene->onEnter();
        std::filesystem::create_directories(_dir);
        _setting = std::make_unique<engine::ScopedSetting>("game.resource_dir", _dir.string());
        criFs_SetRootDirectory(_dir.string().c_str());
        std::vector<int> ids = {kFieldEffect};
        for (int id = 40000000; id <= 40000600; id += 100) ids.push_back(id);
        for (int id = 40010000; id <= 40010400; id += 100) ids.push_back(id);
        for (int id = 40020000; id <= 40020800; id += 100) ids.push_back(id);
        ssbptest::Project project;
        project.cellMap("fx", "fx.png").cell("fx", "a", 0, 0, 8, 8);
        for (int id : ids)
            project.anime("a" + std::to_string(id), 60, 60).part("body").key(0, "cell", 0, "fx/a").key(0, "rot", 59, 90.0f);
        cri::CpkWriter writer;
        writer.add("defence_fx.ssbp", ssbptest::write(project), "", "");
        _ok = writer.write((_dir / "bench_defence.cpk").string());
        FileManager::shared()->bindCpkAndWait("bench_defence.cpk");
        ss::ResourceManager::setImageLoader([](const std::string&) -> engine::Texture2D* { return nullptr; });
        for (int id : ids) {
            // No damage picture: the hit test runs on every frame.
            if (id == BattledefActionThunderScene::EFFECT_DAMAGE) continue;
            auto* row = new EffectMst();
            row->setEffectID(id);
            row->setEffectType(3);
            row->setScale(100);
            row->setEffectFile("defence_fx.ssbp,a" + std::to_string(id));
            EffectMstList::shared()->addObject(id, row);
        }
        for (int i = 0; i < kField; ++i) {
            SSAnime* a = GameUtils::createEffectSpriteStudioID(kFieldEffect, float(30 * i), float(40 * i), 23, 0, 0, 0,
                                                               1.0f, std::to_string(i));
            if (a) _field.push_back(a);
        }
        BattledefActionBaseScene::setTimerClock([] { return 1000.0; });
    }
    ~DefenceWorld() {
        BattledefActionBaseScene::setTimerClock(nullptr);
        SSAnimeList::shared()->removeAllAnime();
        _scene->onExit();
        _scene.reset();
        ss::ResourceManager::setImageLoader(nullptr);
        criFs_SetRootDirectory("");
        _setting.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    bool ok() const { return _ok && _field.size() == size_t(kField); }
    // A frame of the field alone.
    void fieldFrame() {
        for (SSAnime* a : _field) a->update(kDt);
    }
    // A frame of everything: the game's step, the timed actions, the list.
    template <class Game>
    static void frame(Game* game) {
        game->updateEvent();
        engine::Director::getInstance()->getActionManager()->update(kDt);
        SSAnimeList::shared()->update(kDt);
    }

private:
    engine::RefPtr<engine::Scene> _scene;
    std::filesystem::path _dir;
    std::unique_ptr<engine::ScopedSetting> _setting;
    std::vector<SSAnime*> _field;
    bool _ok = false;
};

template <class Game, class Frame>
void runGame(benchmark::State& state, Game* game, Frame frame, DefenceWorld& world) {
    const auto measured = [&] {
        frame();
        return true;
    };
    const auto plain = [&] { world.fieldFrame(); };
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, plain, times)) {
        state.SkipWithError("the frame did not run");
        return;
    }
    state.counters["animations"] = double(SSAnimeList::shared()->getCount());
    benchtiming::reportPerFrame(state, times, static_cast<double>(times.ratios.size()));
    (void)game;
}

void BM_DefenceSnakeSlashElevenSnakes(benchmark::State& state) {
    benchworld::World base;
    DefenceWorld world;
    if (!world.ok()) return state.SkipWithError("no animation package");
    srand48(11);
    engine::RefPtr<BattledefActionSnakeScene> game(new BattledefActionSnakeScene());
    game->setting(nullptr, "3");
    game->initialize();
    game->snakeEntry();
    game->sceneStateChange(6);
    // Held still off the slash's way, so every frame tests all eleven.
    for (size_t i = 0; i < game->getSnakes().size(); ++i) {
        SSAnime* s = game->getSnakes()[i].get();
        s->stopAllActions();
        s->setPositionUI(engine::Vec2(60.0f + 50 * float(i), 900));
        s->setRotation(90);
    }
    const float sx = float(GameScene::getScreenStartX());
    int slashes = 0;
    runGame(state, game.get(), [&] {
        if (!game->isSlashing()) {
            game->swipeEnded();
            game->swipeBegan(engine::Vec2(100 - sx, 100));
            game->swipeMoved(engine::Vec2(300 - sx, 120));
            ++slashes;
        }
        DefenceWorld::frame(game.get());
    }, world);
    state.counters["snakes"] = double(game->getSnakes().size());
    state.counters["cut"] = game->getCut();
    game->eventExit();
}

void BM_DefenceFairySearchNineteenFigures(benchmark::State& state) {
    benchworld::World base;
    DefenceWorld world;
    if (!world.ok()) return state.SkipWithError("no animation package");
    srand48(19);
    engine::RefPtr<BattledefActionFairyScene> game(new BattledefActionFairyScene());
    game->setting(nullptr, "100");  // a new figure tried every other frame
    game->initialize();
    // Twelve figures cover every place a try can draw; seven more on top.
    for (float x : {150.0f, 350.0f, 550.0f})
        for (float y : {350.0f, 550.0f, 750.0f, 950.0f}) game->addFairyAt(true, engine::Vec2(x, y), 0, 0);
    for (int i = 0; i < 7; ++i) game->addFairyAt(i % 2 == 0, engine::Vec2(250.0f + 40 * float(i), 450), 0, 0);
    game->sceneStateChange(6);
    game->startTimeSet(BattledefActionBaseScene::PLAY_TIME_MS);
    for (int i = 0; i < 70; ++i) DefenceWorld::frame(game.get());  // appeared and hovering
    // The hovering times never run out here: the figures stay.
    for (const DefActionFairyInfo& f : game->getFigures())
        if (f.touchArea) f.touchArea->stopAllActions();
    runGame(state, game.get(), [&] { DefenceWorld::frame(game.get()); }, world);
    state.counters["figures"] = double(game->getFigures().size());
    state.counters["appeared"] = game->getFairiesAppeared() + game->getDecoysAppeared();
    game->eventExit();
}

void BM_DefenceThunderTwelveBoltsArmed(benchmark::State& state) {
    benchworld::World base;
    DefenceWorld world;
    if (!world.ok()) return state.SkipWithError("no animation package");
    srand48(12);
    engine::RefPtr<BattledefActionThunderScene> game(new BattledefActionThunderScene());
    game->setting(nullptr, "");
    game->initialize();
    game->playerDraw();
    game->sceneStateChange(6);
    game->startTimeSet(BattledefActionBaseScene::PLAY_TIME_MS);
    // Twelve bolts along the right side, armed and held at their longest;
    // the object on the left, so the test runs over all of them.
    for (int i = 0; i < 12; ++i) game->thunderAdd(400.0f + 12 * float(i), 560.0f + 5 * float(i), 0.8f);
    game->dragBegan(engine::Vec2(game->getObjectPosition().x - float(GameScene::getScreenStartX()),
                                 game->getObjectPosition().y));
    game->dragMoved(engine::Vec2(70 - float(GameScene::getScreenStartX()), 880));
    game->dragEnded();
    for (int i = 0; i < 30 && game->getHits().size() < 12; ++i) {
        engine::Director::getInstance()->getActionManager()->update(kDt);
        SSAnimeList::shared()->update(kDt);
    }
    for (const DefActionThunderHit& bolt : game->getHits()) {
        bolt.picture->stopAllActions();
        bolt.picture->setScaleY(1.8f);
    }
    runGame(state, game.get(), [&] { DefenceWorld::frame(game.get()); }, world);
    state.counters["armed"] = double(game->getHits().size());
    state.counters["hits"] = game->getHitCount();
    game->eventExit();
}

}  // namespace

BENCHMARK(BM_DefenceSnakeSlashElevenSnakes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefenceFairySearchNineteenFigures)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefenceThunderTwelveBoltsArmed)->UseManualTime()->Unit(benchmark::kMicrosecond);
