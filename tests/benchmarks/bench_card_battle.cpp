// One card battle of five rounds against the computer on a fixed 1/60 s
// clock and a seeded engine random, frame by frame as the battle scene runs
// it: the scene's state and the manager's timers, decks, crystals and QB
// cut-ins, then the engine's timed actions. The player removes the
// computer's first card and plays, each round, a card that keeps both sides
// under three points (a draw when it can), so all five rounds are played.
// Reported: the battle's worst frame, and its ratio to the worst frame of
// the plain reference timed in the same iterations: the same twelve card
// sprites each moving on its own timed action, as the hands do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "ImageFixtures.h"
#include "base/Settings.h"
#include "core/ActionManager.h"
#include "core/Actions.h"
#include "lib/cri/FileManager.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "platform/Random.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "town/cardarena/CardArenaManager.h"
#include "town/cardarena/CardArenaRules.h"
#include "town/cardarena/GamecenterCardArenaBattleScene.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMaxFrames = 60 * 120;

// The battle scene on the bench's clock.
class BenchBattleScene : public GamecenterCardArenaBattleScene {
public:
    float getDeltaTime() const override { return kDt; }
};

// The battle's pictures in a bound archive, the buttons' frames, unit
// 1000122 with its QB skill for the cut-ins.
class CardWorld {
public:
    CardWorld() : _dir(std::filesystem::temp_directory_path() / ("tv2_bench_cards_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_dir);
        _setting = std::make_unique<engine::ScopedSetting>("game.resource_dir", _dir.string());
        criFs_SetRootDirectory(_dir.string().c_str());
        cri::CpkWriter writer;
        const engine::Color4B white(255, 255, 255, 255);
        for (int element = 1; element <= 6; ++element)
            writer.add(CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_CARD_FACE, element), tv2test::solidPNG(100, 140, white), "", "");
        writer.add(CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_CARD_BACK, 0), tv2test::solidPNG(100, 140, white), "", "");
        writer.add(CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_BATTLE_CRYSTAL, 0), tv2test::solidPNG(48, 48, white), "", "");
        for (int kind : {CardArenaUtil::IMAGE_RESULT_WIN, CardArenaUtil::IMAGE_RESULT_LOSE, CardArenaUtil::IMAGE_RESULT_DRAW})
            writer.add(CardArenaUtil::GetImagePath(kind, 0), tv2test::solidPNG(400, 120, white), "", "");
        writer.add("unit_ills_full_1000122.png", tv2test::solidPNG(200, 300, white), "", "");
        _ok = writer.write((_dir / "bench_cards.cpk").string());
        FileManager::shared()->bindCpkAndWait("bench_cards.cpk");
        engine::Texture2D* fill = GraphicUtils::getFillTexture();
        for (const char* name : {"btn_large1.png", "btn_large2.png"})
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(fill, engine::Rect(0, 0, 200, 80)), name);
        auto* unit = new UnitMst();
        unit->setUnitID(1000122);
        unit->setElement(1);
        unit->setSkillInfo("7001,0");
        unit->setBaseImgPos("10,20");
        unit->setCutInImgPos("30,40,50");
        UnitMstList::shared()->addObject(unit);
        auto* skill = new SkillMst();
        skill->setSkillID(7001);
        skill->setSkillName("Blaze");
        SkillMstList::shared()->storeRecord(skill);
    }
    ~CardWorld() {
        UnitMstList::shared()->removeAllObjects();
        SkillMstList::shared()->removeAllObjects();
        criFs_SetRootDirectory("");
        _setting.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    bool ok() const { return _ok; }

private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::ScopedSetting> _setting;
    bool _ok = false;
};

CardArenaManager* manager() { return CardArenaManager::getInstance(); }

// A hand card that keeps both sides at 2 points or less, a draw first.
Card* keepGoing(const Card* com) {
    CardDeck* player = manager()->GetPlayerDeck();
    const int r = manager()->GetNowBattleFieldIndex();
    const Card* previous = r - 1 > 0 ? player->GetCardOnBattleField(r - 1) : nullptr;
    const bool dark = CardArenaRules::PreviousDarkQBCounts(r, previous != nullptr, previous ? previous->GetElement() : 0,
                                                           previous && previous->IsUseQB());
    auto points = [](int result, int now) {
        return now + (result == CardArenaRules::ROUND_WIN ? 1 : result == CardArenaRules::ROUND_WIN_3 ? 3 : 0);
    };
    Card* best = nullptr;
    for (Card* card : player->GetHandCards()) {
        const auto pair = CardArenaRules::JudgeRound(card->GetElement(), false, com->GetElement(), com->IsUseQB(), dark);
        if (pair.player == CardArenaRules::ROUND_DRAW) return card;
        if (!best && points(pair.player, player->GetParam()->points) <= 2 &&
            points(pair.com, manager()->GetComDeck()->GetParam()->points) <= 2)
            best = card;
    }
    return best ? best : player->GetHandCards().empty() ? nullptr : player->GetHandCards().at(0);
}

// The player's part of one frame, before the scene's.
void playerActs(BenchBattleScene* scene, int& discardWait) {
    CardDeck* player = manager()->GetPlayerDeck();
    CardDeck* com = manager()->GetComDeck();
    if (scene->IsInState(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance())) {
        if (++discardWait == 30 && !com->GetHandCards().empty()) com->SetupDiscardCard(com->GetHandCards().at(0));
        return;
    }
    if (!scene->IsInState(GamecenterCardArenaBattleSceneStateWaitSelectingBattleCard::getInstance())) return;
    const int r = manager()->GetNowBattleFieldIndex();
    if (!com->IsSelectedBattleCard(r) || player->IsSelectedBattleCard(r)) return;
    if (!player->GetCandidate()) {
        if (Card* card = keepGoing(com->GetCardOnBattleField(r))) player->SetupCandidateBattleCard(card);
    } else if (manager()->GetButtons()->GetButton(0)->isVisible()) {
        player->onTouchEndedBattleCardSelectionBtns(BattleCardSelectionBtnGroup::TAG_BATTLE);
    }
}

struct Battle {
    double worst = 0;
    int frames = 0;
    int rounds = 0;
    bool finished = false;
};

Battle playBattle() {
    Battle out;
    engine::Random::seed(218);
    engine::RefPtr<BenchBattleScene> scene(new BenchBattleScene());
    // The cut-ins' places, as the scene's layout gives them.
    scene->getLayoutCacheList()->addLayout("unit_cutin_base", engine::Rect(100, 50, 400, 300), 0);
    scene->getLayoutCacheList()->addLayout("skill_name_plate", engine::Rect(20, 200, 300, 60), 0);
    scene->InitStateMachine();
    if (!manager()->HasBothDecks()) return out;
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    int discardWait = 0;
    for (int i = 0; i < kMaxFrames; ++i) {
        const auto a = benchtiming::Clock::now();
        playerActs(scene.get(), discardWait);
        scene->updateEvent();
        actions->update(kDt);
        const auto b = benchtiming::Clock::now();
        out.worst = std::max(out.worst, benchtiming::seconds(a, b));
        ++out.frames;
        engine::AutoreleasePool::getInstance()->clear();
        if (scene->IsInState(GamecenterCardArenaBattleSceneStateBattleResult::getInstance())) {
            out.finished = true;
            break;
        }
    }
    out.rounds = manager()->GetNowBattleFieldIndex() + 1;
    manager()->Destroy();
    return out;
}

// The reference: twelve card sprites moving on timed actions, as many frames.
double plainWorst(int frames) {
    std::vector<engine::RefPtr<engine::Sprite>> cards;
    engine::Texture2D* fill = GraphicUtils::getFillTexture();
    GameLayer* layer = LayerManager::getInstance()->get(2);
    for (int i = 0; i < 12; ++i) {
        engine::RefPtr<engine::Sprite> card(engine::Sprite::createWithTexture(fill));
        card->setContentSize(engine::Size(100, 140));
        if (layer) layer->addChild(card.get());
        cards.push_back(card);
    }
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    double worst = 0;
    for (int i = 0; i < frames; ++i) {
        const auto a = benchtiming::Clock::now();
        for (size_t c = 0; c < cards.size(); ++c)
            if (cards[c]->getNumberOfRunningActions() == 0)
                cards[c]->runAction(engine::MoveTo::create(0.5f, engine::Vec2(float(i % 600), float(100 * c))));
        actions->update(kDt);
        const auto b = benchtiming::Clock::now();
        worst = std::max(worst, benchtiming::seconds(a, b));
        engine::AutoreleasePool::getInstance()->clear();
    }
    for (auto& card : cards) card->removeFromParent();
    return worst;
}

void BM_CardBattleFiveRoundsWorstFrame(benchmark::State& state) {
    benchworld::GLWorld base;
    if (!base.ok()) return state.SkipWithError("no EGL context");
    CardWorld world;
    if (!world.ok()) return state.SkipWithError("no archive");
    // One frame puts the scene with its layers on the stage, so the cards' actions run.
    engine::Director::getInstance()->mainLoop(kDt);
    std::vector<double> worst, plain, ratios;
    Battle last;
    for (auto _ : state) {
        last = playBattle();
        if (!last.finished) return state.SkipWithError("the battle did not reach its result");
        const double p = plainWorst(last.frames);
        worst.push_back(last.worst);
        plain.push_back(p);
        ratios.push_back(last.worst / p);
    }
    state.counters["worst_frame_ms"] = benchtiming::median(worst) * 1000.0;
    state.counters["plain_worst_frame_ms"] = benchtiming::median(plain) * 1000.0;
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["frames"] = last.frames;
    state.counters["rounds"] = last.rounds;
}
BENCHMARK(BM_CardBattleFiveRoundsWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
