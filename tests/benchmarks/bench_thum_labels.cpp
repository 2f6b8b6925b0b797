// A unit list's labels redrawn every frame: 100 thumbnails, each with its
// level ("Lv" and the digits, fitted to the width), the sort's status
// number, the rarity stars, the party badge and the leader label, all kept
// in the scene's cache and found again at a scrolled place; against moving
// the same nodes straight to the same places, timed in the same iterations.
// created_per_frame counts the nodes a redraw added (none after the first).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "EngineTestFixture.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "TempDir.h"
#include "base/AutoreleasePool.h"
#include "base/RefVector.h"
#include "base/Settings.h"
#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "lib/cri/FileManager.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"
#include "rules/UnitUtils.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

namespace {

constexpr int kLayer = 7;
constexpr int kRows = 100;
constexpr int kMaxLv = 80;
constexpr float kPitch = 120, kThumb = 100;

class Owner : public UICacheOwner {};

// The game's number font: digits 0 to 9, 11 wide.
std::string digitsTable() {
    std::string t = "info face=\"num\" size=20\ncommon lineHeight=22 base=20 scaleW=128 scaleH=32 pages=1\n"
                    "page id=0 file=\"num.png\"\nchars count=10\n";
    for (int i = 0; i < 10; ++i) {
        t += "char id=" + std::to_string(48 + i) + " x=" + std::to_string(12 * i) +
             " y=0 width=11 height=20 xoffset=0 yoffset=0 xadvance=11 page=0 chnl=15 letter=\"" +
             std::string(1, static_cast<char>('0' + i)) + "\"\n";
    }
    return t;
}

bool packFonts(const tv2test::ScopedTempDir& dir) {
    cri::CpkWriter writer;
    const std::string page = tv2test::solidPNG(128, 32, tv2test::colors::kWhite);
    for (const char* font : {"common_num20_font", "common_num22_font"}) {
        writer.add(std::string("font/") + font + ".fnt", digitsTable());
        writer.add(std::string("font/") + font + ".png", page);
    }
    writer.add("font/common_num20_font_orange.png", page);
    return writer.write(dir.file("font.cpk"));
}

void addFrames() {
    engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
    const struct {
        const char* name;
        float w, h;
    } frames[] = {{"txt_lv.png", 30, 16},        {"txt_lv_orange.png", 30, 16}, {"raritystar_on.png", 14, 14},
                  {"txt_party.png", 44, 20},     {"txt_leader.png", 52, 20}};
    for (const auto& f : frames) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, f.w, f.h)), f.name);
    }
}

// Levels 1 to 99 and some at the max, rarities 1 to 6, five to a row.
engine::RefVector<UserUnitInfo> addUnits() {
    engine::RefVector<UserUnitInfo> units;
    for (int i = 0; i < kRows; ++i) {
        auto* row = new UnitMst();
        row->setUnitID(10000 + i);
        row->setMaxLv(i % 7 == 0 ? 100 : kMaxLv);
        row->setRare(1 + i % 6);
        UnitMstList::shared()->addObject(row);
        engine::RefPtr<UserUnitInfo> unit = engine::adoptRef(new UserUnitInfo());
        unit->setUserUnitID(std::to_string(i + 1));
        unit->setUnitID(10000 + i);
        unit->setUnitLv(i % 5 == 0 ? kMaxLv : 1 + (i * 37) % 99);
        units.pushBack(unit.get());
    }
    return units;
}

// Every row's five labels through the drawing calls, as the list's update does.
void drawRows(Owner* scene, const engine::RefVector<UserUnitInfo>& units, float scroll) {
    for (int i = 0; i < kRows; ++i) {
        const std::string key = "row" + std::to_string(i);
        const float x = 20 + (i % 5) * kPitch;
        const float y = (i / 5) * kPitch - scroll;
        UnitUtils::setParamIcon(scene, key, kLayer, units.at(static_cast<size_t>(i)), 0, x, y, kThumb, kThumb);
        UnitUtils::setPartyIcon(scene, key, kLayer, x, y, static_cast<int>(kThumb), true);
        UnitUtils::setLeaderLabelIcon(scene, key, kLayer, x, y, false);
    }
}

void BM_ThumbnailLabelsRedraw(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }

    tv2test::ScopedTempDir resources;
    engine::ScopedSetting resourceDir("game.resource_dir", resources.path());
    criFs_SetRootDirectory(resources.path().c_str());
    if (!packFonts(resources)) {
        state.SkipWithError("the font archive cannot be written");
        return;
    }
    FileManager::shared()->bindCpkAndWait("font.cpk");
    addFrames();
    const engine::RefVector<UserUnitInfo> units = addUnits();
    {
        Owner owner;
        drawRows(&owner, units, 0);
        GameLayer* layer = LayerManager::getInstance()->get(kLayer);
        const std::vector<engine::Node*> nodes(layer->getChildren().begin(), layer->getChildren().end());
        const size_t count = nodes.size();
        long created = 0;
        float scroll = 0;
        benchtiming::TurnTimes times;
        benchtiming::timeInTurns(
            state,
            [&] {
                scroll += 3;
                drawRows(&owner, units, scroll);
                created += long(layer->getChildrenCount()) - long(count);
                return true;
            },
            [&] {
                // The plain side: the same nodes put straight where a scroll moves them.
                for (engine::Node* node : nodes) {
                    const engine::Vec2 at = node->getPosition();
                    node->setPosition(at.x, at.y + 3);
                    node->setVisible(true);
                }
            },
            times);
        const double frames = double(times.ratios.size());
        benchtiming::reportPerFrame(state, times, frames);
        state.counters["nodes"] = double(count);
        state.counters["created_per_frame"] = double(created) / frames;
        owner.getUICacheList()->removeAllObjects();
    }
}

}  // namespace

BENCHMARK(BM_ThumbnailLabelsRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);
