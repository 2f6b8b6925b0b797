// The follower list at its largest and the friend rows' running comments.
// BM_FollowerPage: a page of 300 followers (every third a mutual friend, one
// in ten new, each with a follow date and a comment) drawn as after a page
// request: rows 0 to 99 at once, then twelve a frame until all 300 stand;
// against the plain reference of one plate and two labels per row placed on
// the layer, in the same iterations. BM_RunningComments: 100 frames of 50
// rows whose comments are wider than their column and run (their actions
// stepped at 60 frames a second), against the plain walk that moves 50
// labels left by hand each frame. The ratio is the median of the iterations'.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "home/FollowerListScene.h"
#include "master/UnitMst.h"
#include "player/FriendInfo.h"
#include "scene/FriendListBaseScene.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

namespace {

constexpr int kFollowers = 300;
constexpr int kRunning = 50;
constexpr int kFramesPerTurn = 100;
constexpr float kRowHeight = 140;
constexpr float kPitch = kRowHeight + 10;

// The rows' places as the friend lists' common layout has them.
void addRowLayout(LayoutCacheList* cache) {
    const struct {
        const char* name;
        float x, y, w, h;
        int font;
    } rects[] = {
        {"friend_top_base", 20, 240, 600, kRowHeight, 0}, {"friend_unit_list", 0, 0, 600, kRowHeight, 0},
        {"friend_thum", 14, 20, 100, 100, 0},             {"user_new", 4, 4, 60, 26, 0},
        {"friend_mark", 480, 8, 110, 26, 0},              {"user_rank_icon", 130, 12, 50, 22, 0},
        {"user_rank", 184, 8, 80, 30, 0},                 {"user_name", 130, 38, 300, 30, 24},
        {"user_title_icon", 130, 74, 30, 26, 0},          {"user_title", 166, 74, 230, 26, 20},
        {"play_date_icon", 400, 76, 60, 22, 0},           {"time_info", 460, 74, 130, 26, 20},
        {"line", 130, 104, 460, 2, 0},                    {"user_comment", 130, 108, 460, 28, 20},
        {"clip_area", 0, 230, 640, 560, 0},               {"scroll_area", 0, 230, 640, 560, 0},
        {"scroll_bar", 626, 230, 10, 560, 0},
    };
    for (const auto& r : rects) cache->addLayout(r.name, engine::Rect(r.x, r.y, r.w, r.h), r.font);
}

void addFrames() {
    engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(64, 64, tv2test::colors::kWhite);
    for (const char* frame : {"list_plate1.png", "list_plate_line.png", "title_icon.png", "txt_rank.png", "txt_new.png",
                              "txt_friend.png", "c_label_orange17_follow.png", "c_label_blue20_follow.png",
                              "chara_frame_3.png", "common_chara_frame_filter.png"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, 40, 20)), frame);
}

std::string longComment(int i) {
    return "Looking for strong helpers for the weekend raid, follow back and say hello! #" + std::to_string(i);
}

void addFollowers() {
    for (int u = 0; u < 12; ++u) {
        auto* row = new UnitMst();
        row->setUnitID(10011 + u);
        row->setMaxLv(80);
        row->setRare(1 + u % 6);
        UnitMstList::shared()->addObject(row);
    }
    for (int i = 0; i < kFollowers; ++i) {
        auto* f = new FollowerInfo();
        f->setUserID(std::to_string(300000 + i));
        f->setFriendID(std::to_string(30000 + i));
        f->setHandleName("フォロワー" + std::to_string(i));
        f->setTeamLv(1 + (i * 37) % 999);
        f->setFriendType(i % 3 == 0 ? FriendInfo::kTypeFriend : FriendInfo::kTypeNone);
        f->setNewFlg(i % 10 == 0 ? 1 : 0);
        f->setProfileInfo("0," + std::to_string(10011 + i % 12));
        f->setTitleInfo("5,3");
        f->setReqTime("2026-12-" + std::to_string(10 + i % 20) + " 12:34:56");
        f->setFriendMessage(i % 4 == 0 ? longComment(i) : "Hello");
        FollowerInfoList::shared()->addObject(f);
    }
}

void BM_FollowerPage(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    addFrames();
    addFollowers();
    {
        // A scene hands itself to the deferred release: the pointer keeps it.
        engine::RefPtr<FollowerListScene> list(new FollowerListScene(false));
        addRowLayout(list->getLayoutCacheList());
        GameLayer* layer = LayerManager::getInstance()->get(FollowerListScene::ROW_LAYER);
        benchtiming::TurnTimes times;
        long frames = 0;
        size_t rows = 0;
        auto clear = [&] {
            list->removeUICacheList();
            for (int l : {FollowerListScene::ROW_LAYER, FollowerListScene::COMMENT_LAYER, FollowerListScene::BAR_LAYER})
                LayerManager::getInstance()->clear(l, false);
        };
        benchtiming::timeInTurns(
            state,
            [&] {
                clear();
                list->drawPage();
                ++frames;
                while (!list->isAllDrawn()) {
                    list->drawNextRows();
                    ++frames;
                }
                rows = list->getDrawnRows().size();
                return rows == size_t(kFollowers);
            },
            [&] {
                // The plain side: a plate and two labels per follower, nothing else.
                LayerManager::getInstance()->clear(FollowerListScene::ROW_LAYER, false);
                for (int i = 0; i < kFollowers; ++i) {
                    const float y = 240 + float(i) * kPitch;
                    GameSprite* plate = GameSprite::createWithSpriteFrameName("list_plate1.png");
                    plate->setPositionUI(20, y);
                    layer->addChild(plate);
                    for (float dy : {38.f, 74.f}) {
                        StringLabel* label = StringLabel::init("フォロワー", engine::Color3B(255, 255, 255), 4, 24);
                        label->setUIPosition(150, y + dy);
                        layer->addChild(label);
                    }
                }
            },
            times);
        benchtiming::reportPerFrame(state, times, double(frames));
        state.counters["rows"] = double(rows);
        clear();
    }
    engine::AutoreleasePool::getInstance()->clear();
}

// Rows of comments only, on the comment layer.
class CommentRows : public FriendListBaseScene {
public:
    CommentRows() { addRowLayout(getLayoutCacheList()); }
    void initialize() override {}
    void setLayoutControl(LayoutControl*) override {}
};

void BM_RunningComments(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    {
        engine::RefPtr<CommentRows> rows(new CommentRows());
        const LayoutCache* column = rows->getCacheLayout("user_comment");
        int running = 0;
        for (int i = 0; i < kRunning; ++i) {
            StringLabelList* comment =
                rows->drawComment(3, "row_" + std::to_string(i), column, 20, 240 + float(i) * kPitch, longComment(i));
            if (comment && comment->isRunningAction()) ++running;
        }
        if (running != kRunning) {
            state.SkipWithError("the comments do not run");
            return;
        }
        GameLayer* layer = LayerManager::getInstance()->get(4);
        std::vector<StringLabel*> plain;
        for (int i = 0; i < kRunning; ++i) {
            StringLabel* label = StringLabel::init(longComment(i), engine::Color3B(255, 255, 255), 4, 20);
            layer->addChild(label);
            plain.push_back(label);
        }
        engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
        float shift = 0;
        long frames = 0;
        benchtiming::TurnTimes times;
        benchtiming::timeInTurns(
            state,
            [&] {
                for (int f = 0; f < kFramesPerTurn; ++f) actions->update(1.0f / 60);
                frames += kFramesPerTurn;
                return true;
            },
            [&] {
                // The plain side: every label moved left by hand each frame, back at the end.
                for (int f = 0; f < kFramesPerTurn; ++f) {
                    shift = shift > 600 ? 0 : shift + 1.5f;
                    for (size_t i = 0; i < plain.size(); ++i) plain[i]->setUIPosition(590 - shift, 348 + float(i) * kPitch);
                }
            },
            times);
        benchtiming::reportPerFrame(state, times, double(frames));
        state.counters["running"] = running;
        rows->removeUICacheList();
    }
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace

BENCHMARK(BM_FollowerPage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunningComments)->UseManualTime()->Unit(benchmark::kMicrosecond);
