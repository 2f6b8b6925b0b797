// The partner growth screen fed by one long press: 100 pieces of one food,
// one every 10 frames, each landing at once (its flight's end), the food map
// and the queued request updated and the gauge stepped every frame, against
// a plain loop of the same counts, map and steps. Drawn through the headless
// EGL context; the time is per frame of the press.
#include <benchmark/benchmark.h>

#include <deque>
#include <map>
#include <utility>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "master/ItemMst.h"
#include "master/PetMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "summon/PetGrowViews.h"
#include "summon/SummonerTameScene.h"

namespace {

constexpr int kPet = 40;
constexpr int kFood = 7;
constexpr int kPieces = 100;
constexpr float kFrame = 1.0f / 60.0f;

struct Feeding : benchworld::GLWorld {
    Feeding() {
        if (!ok()) return;
        auto* pet = new PetMst();
        pet->setPetId(kPet);
        pet->setName("Mofu");
        pet->setSummonerID(1);
        pet->setMaxLv(50);
        PetMstList::shared()->addObject(kPet, pet);
        // Needs out of reach: the press is never paused by a level-up.
        for (int lv = 1; lv <= 50; ++lv) {
            auto* row = new PetAffinityMst();
            row->setSummonerID(1);
            row->setLv(lv);
            row->setNeedAffinity(lv == 1 ? 0 : 100000000);
            PetAffinityMstList::shared()->addObject(row);
        }
        for (int item : {kFood, 3, 9}) {
            auto* feed = new PetFeedMst();
            feed->setPetId(kPet);
            feed->setItemId(item);
            feed->setAffinity(25);
            PetFeedMstList::shared()->addObject(feed);
            auto* mst = new ElementItemMst();
            mst->setItemID(item);
            mst->setName("Food");
            mst->setUseCase("1");
            ElementItemMstList::shared()->addObject(item, mst);
            auto* stack = new UserItemInfo();
            stack->setItemKind(22);
            stack->setItemId(item);
            stack->setSummonerId(1);
            stack->setPossession(kPieces, 999);
            UserItemInfoList::shared()->addObject(stack);
        }
        pet_ = new UserPetInfo();
        pet_->setPetID(kPet);
        pet_->setSummonerID(1);
        pet_->setPetLv(1);
        UserPetInfoList::shared()->addObject(kPet, pet_);
    }
    UserPetInfo* pet_ = nullptr;
};

// The plain side: the same counts, map and gauge steps in plain containers.
int plainPress(std::map<int, int>& foods) {
    int held = kPieces, frame = 0;
    float shown = 0;
    std::deque<std::pair<float, float>> steps;
    while (held > 0 || !steps.empty()) {
        if (held > 0 && frame % 10 == 0) {
            --held;
            ++foods[kFood];
            for (int i = 0; i < 9; ++i) steps.emplace_back(2.5f, -1.0f);
            steps.emplace_back(2.5f, 25.0f * static_cast<float>(kPieces - held));
        }
        if (!steps.empty()) {
            const auto s = steps.front();
            steps.pop_front();
            shown = s.second >= 0 ? s.second : shown + s.first;
        }
        benchmark::DoNotOptimize(shown);
        ++frame;
    }
    return frame;
}

void BM_PartnerLongPressOfAHundredPiecesAgainstPlainSteps(benchmark::State& state) {
    Feeding world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    engine::RefPtr<SummonerTameScene> scene(SummonerTameScene::create());
    scene->setParams(16, world.pet_);
    scene->initialize();
    UserItemInfo* stack = UserItemInfoList::shared()->getObjectWithSummnerId(22, kFood, 1);
    PetGrowStatusView* status = scene->getStatusView();
    if (!stack || !status) {
        state.SkipWithError("the growth screen did not come up");
        return;
    }
    double frames = 0;
    int measuredFrames = 0;
    benchtiming::TurnTimes times;
    benchtiming::timeInTurns(
        state,
        [&] {
            stack->setPossession(kPieces, 999);
            scene->onItemLongTouched(kFood);
            int frame = 0;
            while (stack->getPossessionCnt() > 0 || status->getRunningStepCount() > 0) {
                scene->updateEvent();
                scene->landAllPieces();
                status->update(kFrame);
                engine::AutoreleasePool::getInstance()->clear();
                ++frame;
            }
            measuredFrames = frame;
            frames += frame;
            return UserState::shared()->getPetFood()[kFood] > 0;
        },
        [&] {
            std::map<int, int> foods;
            benchmark::DoNotOptimize(plainPress(foods));
        },
        times);
    benchtiming::reportPerFrame(state, times, frames);
    state.counters["frames_per_press"] = measuredFrames;
    // The map gathers every press (no request is sent here).
    state.counters["pieces_per_press"] =
        static_cast<double>(UserState::shared()->getPetFood()[kFood]) / static_cast<double>(state.iterations());
    scene->onSceneInvisible();
    scene.reset();
    ConnectRequestList::shared()->removeAllObjects();
    // The heart's sound loaded the common sheet: it goes with the player.
    AdxSoundPlayer::destroyInstance();
}

}  // namespace

BENCHMARK(BM_PartnerLongPressOfAHundredPiecesAgainstPlainSteps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
