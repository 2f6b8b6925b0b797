// The helper choice's list at a busy hour: 300 offers (friends, favourites
// and strangers, a few listed twice, summoner offers among them).
// BM_HelperListDraw: the list built and drawn (grouping, de-duplication,
// plates, thumbnails, icons and the scroll layer), against the plain
// reference of one sprite per offer placed on the layer, in the same
// iterations. BM_HelperListScrollFrame: the per-frame visible-row check while
// the list scrolls three points a frame (the 8-row text window moving down
// the list), against the plain walk that shows or hides every row's label
// each frame. created_per_frame counts the rows whose texts a frame made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "quest/ReinforcementListBaseScene.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"

namespace {

constexpr int kOffers = 300;
constexpr float kFrame = 130;
constexpr float kPitch = kFrame + ReinforcementListBaseScene::ROW_GAP;

// The list with its layout and nothing to go on to.
class BenchList : public ReinforcementListBaseScene {
public:
    BenchList() : ReinforcementListBaseScene(1) {
        const struct {
            const char* name;
            float x, y, w, h;
            int font;
        } rects[] = {
            {"rein_frame", 20, 260, 600, kFrame, 0},     {"unit_thum", 34, 275, 100, 100, 0},
            {"handle_name", 186, 270, 250, 30, 24},      {"favorite_icon", 75, 210, 24, 24, 0},
            {"player_title_icon", 152, 304, 30, 26, 0},  {"player_title_text", 188, 304, 250, 26, 22},
            {"rank_icon", 452, 272, 50, 22, 0},          {"rank_cap", 506, 268, 100, 30, 0},
            {"sphere_icon1", 152, 340, 30, 30, 0},       {"sphere_icon2", 330, 340, 30, 30, 0},
            {"sphere_name1", 182, 340, 140, 30, 0},      {"sphere_name2", 360, 340, 140, 30, 0},
            {"friend_p_icon", 452, 306, 30, 26, 0},      {"friend_p_cap", 506, 302, 100, 30, 0},
            {"rein_line", 152, 336, 452, 2, 0},          {"clip_area", 20, 250, 600, 490, 0},
            {"scroll_area", 20, 250, 600, 490, 0},       {"scroll_bar", 622, 250, 12, 490, 0},
        };
        for (const auto& r : rects)
            getLayoutCacheList()->addLayout(r.name, engine::Rect(r.x, r.y, r.w, r.h), r.font);
    }
    void changeNextScene() override {}
};

void addFrames() {
    engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(64, 64, tv2test::colors::kWhite);
    for (const char* frame : {"list_plate1.png", "list_plate_line.png", "title_icon.png", "txt_rank.png",
                              "friend_icon_small.png", "star_favorite.png", "txt_friend.png", "txt_leader.png",
                              "c_label_blue20_follow.png", "c_label_yellow20_follower.png", "txt_lv.png",
                              "txt_lv_orange.png", "common_chara_frame_filter.png", "chara_frame_3.png",
                              "weapon_icon.png"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, 40, 20)), frame);
}

// Japanese handle names, friend types 0 to 3, one offer in 25 listed twice.
void addOffers() {
    UserInfo::shared()->setUserID("900000");
    UserState::shared()->setFunctionType(1);
    for (int u = 0; u < 12; ++u) {
        auto* row = new UnitMst();
        row->setUnitID(10011 + u);
        row->setMaxLv(80);
        row->setRare(1 + u % 6);
        UnitMstList::shared()->addObject(row);
    }
    for (int i = 0; i < kOffers; ++i) {
        const int owner = i % 25 == 24 ? i - 1 : i;
        const std::string userId = std::to_string(200000 + owner);
        if (i % 3 == 0 && owner == i) {
            auto* f = new FriendInfo();
            f->setUserID(userId);
            f->setFriendType(FriendInfo::kTypeFriend);
            f->setFavorite(i % 9 == 0 ? 1 : 0);
            FriendInfoList::shared()->addObject(f);
        }
        auto* r = new ReinforcementInfo();
        r->setUserID(userId);
        r->setUserUnitID(std::to_string(700000 + owner));
        r->setUnitID(10011 + owner % 12);
        r->setUnitLv(1 + owner % 80);
        r->setFriendType(owner % 4);
        r->setHandleName("召喚士" + std::to_string(owner));
        r->setTeamLv(10 + owner % 140);
        r->setTitleInfo("5,3");
        ReinforcementInfoList::shared()->addObject(r);
    }
}

void BM_HelperListDraw(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    addFrames();
    addOffers();
    {
        // A scene hands itself to the deferred release: the pointer keeps it.
        engine::RefPtr<BenchList> list(new BenchList());
        GameLayer* layer = LayerManager::getInstance()->get(ReinforcementListBaseScene::LIST_LAYER);
        benchtiming::TurnTimes times;
        size_t rows = 0;
        benchtiming::timeInTurns(
            state,
            [&] {
                list->redrawReinforcementList();
                rows = list->getDrawnKeys().size();
                return rows > 0;
            },
            [&] {
                // The plain side: one plate per offer at its row, nothing else.
                LayerManager::getInstance()->clear(ReinforcementListBaseScene::LIST_LAYER, false);
                for (int i = 0; i < kOffers; ++i) {
                    GameSprite* plate = GameSprite::createWithSpriteFrameName("list_plate1.png");
                    plate->setPositionUI(20, 260 + i * kPitch);
                    layer->addChild(plate);
                }
            },
            times);
        benchtiming::reportPerFrame(state, times, double(times.ratios.size()));
        state.counters["offers"] = kOffers;
        state.counters["rows"] = double(rows);
        list->removeUICacheList();
    }
    engine::AutoreleasePool::getInstance()->clear();
}

void BM_HelperListScrollFrame(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    addFrames();
    addOffers();
    {
        // A scene hands itself to the deferred release: the pointer keeps it.
        engine::RefPtr<BenchList> list(new BenchList());
        list->redrawReinforcementList();
        GameLayer* layer = LayerManager::getInstance()->get(ReinforcementListBaseScene::LIST_LAYER);
        const std::vector<std::string> keys = list->getDrawnKeys();
        // The plain side's labels: one per row, made once.
        std::vector<engine::RefPtr<StringLabel>> labels;
        for (size_t i = 0; i < keys.size(); ++i) labels.emplace_back(StringLabel::init("召喚士", engine::Color3B(255, 255, 255), 4, 24));
        const float end = kPitch * float(keys.size());
        float scroll = 0;
        const int createdBefore = list->getTextRowsCreated();
        long frames = 0;
        benchtiming::TurnTimes times;
        benchtiming::timeInTurns(
            state,
            [&] {
                for (int f = 0; f < 100; ++f) {
                    scroll += 3;
                    if (scroll > end) scroll = 0;
                    layer->setScrollPosition(engine::Vec2(0, scroll));
                    list->updateReinforcementVisible(false);
                }
                frames += 100;
                return true;
            },
            [&] {
                // The plain side: every row's label shown or hidden, every frame.
                for (int f = 0; f < 100; ++f) {
                    const int first = std::max(0, int(scroll) / int(kPitch) - 1);
                    for (size_t row = 0; row < labels.size(); ++row)
                        labels[row]->setVisible(int(row) >= first && int(row) < first + 8);
                }
            },
            times);
        benchtiming::reportPerFrame(state, times, double(frames));
        state.counters["rows"] = double(keys.size());
        state.counters["created_per_frame"] = double(list->getTextRowsCreated() - createdBefore) / double(frames);
        list->removeUICacheList();
    }
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace

BENCHMARK(BM_HelperListDraw)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelperListScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
