// The in-battle log of a long mission built and drawn: 1000 announced skills
// over 5 waves of 20 turns and 200 lines of speech, merged by entry number,
// planned and drawn with plates, names, messages, enemy thumbnails and turn
// numbers in the number font; against a plain listing of the same entries
// (copied, sorted by entry number, one plate sprite per entry), timed in the
// same iterations. rows counts the drawn pieces, nodes what a drawing adds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "TempDir.h"
#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/Coord.h"
#include "lib/cri/FileManager.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "mission/MissionBattleSkillLogScene.h"
#include "player/MissionLogInfo.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheList.h"

namespace {

// The counts divide evenly: 5 waves of 20 turns make 100 turns, so each turn gets 1000 / 100 = 10
// skills and 200 / 100 = 2 speech lines. addLogs uses integer division, so a total that is no
// multiple of 100 would lose its remainder, and fewer than 100 skills would leave both logs empty.
constexpr int kWaves = 5, kTurns = 20;
constexpr int kSkills = 1000, kSpeech = 200;
constexpr int kMonsters = 12, kSkillRows = 40;

// Builds a text bitmap-font table with one line per digit. Glyph cells are 16 apart but 15 wide,
// which leaves a one-pixel gap between neighbours. The digit 7, for example, gets id 48 + 7 = 55,
// its ASCII code, and x = 112. The last glyph ends at 159, inside the 256 by 32 page.
std::string digitsTable() {
    std::string t = "info face=\"num\" size=24\ncommon lineHeight=26 base=24 scaleW=256 scaleH=32 pages=1\n"
                    "page id=0 file=\"num.png\"\nchars count=10\n";
    for (int i = 0; i < 10; ++i) {
        t += "char id=" + std::to_string(48 + i) + " x=" + std::to_string(16 * i) +
             " y=0 width=15 height=24 xoffset=0 yoffset=0 xadvance=15 page=0 chnl=15 letter=\"" +
             std::string(1, static_cast<char>('0' + i)) + "\"\n";
    }
    return t;
}

// The number font and the monsters' thumbnails, as the archives hold them.
bool packFiles(const tv2test::ScopedTempDir& dir) {
    cri::CpkWriter writer;
    writer.add("font/common_num24_font.fnt", digitsTable());
    writer.add("font/common_num24_font.png", tv2test::solidPNG(256, 32, tv2test::colors::kWhite));
    // One encoded image serves all the monsters, since only the paths have to differ. Those paths
    // must match the ones addLogs gives to setImgThum.
    const std::string thum = tv2test::solidPNG(88, 88, tv2test::colors::kWhite);
    for (int m = 0; m < kMonsters; ++m) writer.add("unit/thum/monster_" + std::to_string(m) + ".png", thum);
    return writer.write(dir.file("log.cpk"));
}

// Registers each plate and frame name over one shared white texture. Every rectangle starts at the
// origin and has to fit in 128 by 128, so a larger frame needs a larger texture. The plain listing
// also takes its plate from here, under the name battle_log_comer_b.png.
void addFrames() {
    engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(128, 128, tv2test::colors::kWhite);
    const struct {
        const char* name;
        float w, h;
    } frames[] = {{"list_plate_line.png", 128, 4},        {"battle_log_comer_a.png", 128, 96},
                  {"battle_log_comer_b.png", 128, 84},    {"common_chara_frame_filter.png", 100, 100},
                  {"chara_frame_1.png", 100, 100},        {"chara_frame_2.png", 100, 100},
                  {"chara_frame_3.png", 100, 100},        {"chara_frame_4.png", 100, 100},
                  {"chara_frame_5.png", 100, 100},        {"chara_frame_6.png", 100, 100},
                  {"chara_frame_7.png", 100, 100}};
    for (const auto& f : frames) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, f.w, f.h)), f.name);
    }
}

// Masters and both logs: the entry counter shared, speech lines falling
// between the skills of their turn.
void addLogs() {
    for (int m = 0; m < kMonsters; ++m) {
        auto* row = new MonsterMst();
        row->setMonsterID(500 + m);
        row->setMonsterDispName("Monster" + std::to_string(m));
        row->setImgThum("unit/thum/monster_" + std::to_string(m) + ".png");
        MonsterMstList::shared()->addObject(500 + m, row);
    }
    for (int s = 0; s < kSkillRows; ++s) {
        auto* row = new SkillMst();
        row->setSkillID(70 + s);
        row->setSkillName("Skill of the deep number " + std::to_string(s));
        // Every fifth row gets display type 1. A turn uses ten consecutive rows, wrapping at 40,
        // so exactly two of its ten skills are of that type, 200 in the whole log.
        row->setLogDispType(s % 5 == 0 ? 1 : 0);
        SkillMstList::shared()->addObject(70 + s, row);
    }
    int entry = 0;
    const int perTurn = kSkills / (kWaves * kTurns);
    for (int w = 1; w <= kWaves; ++w)
        for (int t = 1; t <= kTurns; ++t) {
            // Zero-based position of the turn in the whole mission: wave 2, turn 3 gives 20 + 3 -
            // 1 = 22. It shifts the choice of monster and skill from turn to turn.
            const int turnIndex = (w - 1) * kTurns + t - 1;
            for (int k = 0; k < perTurn; ++k) {
                auto* e = new MissionSkillLogInfo();
                e->setLogEntryNo(++entry);
                e->setDispWave(w);
                e->setDispTurn(t);
                // The remainders keep both ids inside the master rows made above, 500 to 511 and
                // 70 to 109. With turnIndex 22 and k 5, the monster is 500 + 27 % 12 = 503 and the
                // skill is 70 + 159 % 40 = 109.
                e->setMonsterID(500 + (turnIndex + k) % kMonsters);
                e->setMonsterIndex(k % 3);
                e->setSkillID(70 + (turnIndex * 7 + k) % kSkillRows);
                e->setMonsterElement(1 + k % 6);
                MissionSkillLogInfoList::shared()->addObject(e);
                // Speech follows the sixth skill of a turn. In the first turn the skills take
                // entries 1 to 6, the two lines take 7 and 8, and the remaining skills take 9 to
                // 12. Neither list alone therefore has an unbroken run of numbers, and the mission
                // ends at entry 1200.
                if (k == perTurn / 2) {
                    for (int s = 0; s < kSpeech / (kWaves * kTurns); ++s) {
                        auto* line = new MissionSerifLogInfo();
                        line->setLogEntryNo(++entry);
                        line->setDispWave(w);
                        line->setDispTurn(t);
                        line->setName("Guide");
                        line->setMessage("Watch the claws: the second one strikes twice when it glows.");
                        line->setThumPath("none");
                        MissionSerifLogInfoList::shared()->addObject(line);
                    }
                }
            }
        }
}

// Gives the scene the named rectangles it lays the log out with. They have to be in its layout
// list before initialize is called. The four text controls share one rectangle.
void addControls(LayoutCacheList* controls) {
    controls->addLayout("wave_line", engine::Rect(20, 0, 560, 4), 0);
    controls->addLayout("turn_num_text", engine::Rect(24, 0, 200, 28), 24);
    controls->addLayout("frame_area", engine::Rect(20, 30, 560, 96), 0);
    controls->addLayout("frame_area_two", engine::Rect(0, 0, 560, 84), 0);
    controls->addLayout("unit_thum", engine::Rect(10, 8, 80, 80), 0);
    controls->addLayout("unit_thum_two", engine::Rect(12, 6, 76, 76), 0);
    for (const char* text : {"unit_name_text", "unit_name_text_two", "skill_log_text", "skill_log_text_two"})
        controls->addLayout(text, engine::Rect(100, 10, 400, 30), 22);
}

// One line of the plain listing. It holds its own copies of the strings, and for a skill entry the
// message is the skill's name.
struct PlainEntry {
    int entryNo, wave, turn;
    std::string name, message;
};

void BM_SkillLogBuildAndDraw(benchmark::State& state) {
    // Comes first because the textures and sprites made further down need a GL context. Without
    // one the benchmark is skipped, not failed.
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    tv2test::ScopedTempDir resources;
    engine::ScopedSetting resourceDir("game.resource_dir", resources.path());
    criFs_SetRootDirectory(resources.path().c_str());
    // The archive must be written before it is bound, and the root directory set before that,
    // because the bind names log.cpk without a directory.
    if (!packFiles(resources)) {
        state.SkipWithError("the archive cannot be written");
        return;
    }
    FileManager::shared()->bindCpkAndWait("log.cpk");
    addFrames();
    addLogs();
    {
        // The inner block drops this reference to the scene before the shared logs it was built
        // from are emptied.
        engine::RefPtr<MissionBattleSkillLogScene> scene(new MissionBattleSkillLogScene());
        addControls(scene->getLayoutCacheList());
        const int listLayer = scene->getListLayer();
        GameLayer* layer = LayerManager::getInstance()->get(listLayer);
        size_t nodes = 0, rows = 0;
        std::vector<PlainEntry> plain;
        benchtiming::TurnTimes times;
        benchtiming::timeInTurns(
            state,
            [&] {
                // Each turn builds the log anew. The counts are taken before the clear, which
                // empties the layer for the plain side.
                scene->initialize();
                nodes = layer->getChildrenCount();
                rows = scene->getPlan().rows.size();
                LayerManager::getInstance()->clear(listLayer, false);
                // No frame loop runs here to drain the pool, so autoreleased objects would pile up
                // from turn to turn. Both sides drain it, so both bear the cost of teardown.
                engine::AutoreleasePool::getInstance()->clear();
                return rows > 0;
            },
            [&] {
                // The vector lives outside the lambda, so clearing it keeps its capacity and later
                // turns copy into storage already allocated.
                plain.clear();
                for (const MissionSkillLogInfo* e : *MissionSkillLogInfoList::shared()) {
                    const MonsterMst* m = MonsterMstList::shared()->getObject(e->getMonsterID());
                    const SkillMst* s = SkillMstList::shared()->getObject(e->getSkillID());
                    plain.push_back({e->getLogEntryNo(), e->getDispWave(), e->getDispTurn(),
                                     m ? m->getMonsterDispName() : "", s ? s->getSkillName() : ""});
                }
                for (const MissionSerifLogInfo* e : *MissionSerifLogInfoList::shared())
                    plain.push_back({e->getLogEntryNo(), e->getDispWave(), e->getDispTurn(), e->getName(),
                                     e->getMessage()});
                // Needed because all the skills are appended before any speech: entry 7, the first
                // spoken line, sits at index 1000 until the sort moves it to index 6. Equal
                // numbers would keep skills ahead of speech, though addLogs makes none.
                std::stable_sort(plain.begin(), plain.end(), [](const PlainEntry& a, const PlainEntry& b) {
                    return a.entryNo < b.entryNo;
                });
                float y = 0;
                for (const PlainEntry& e : plain) {
                    GameSprite* plate = GameSprite::createWithSpriteFrameName("battle_log_comer_b.png");
                    plate->setPosition(Coord::UItoCCS(engine::Vec2(20, y)));
                    LayerManager::getInstance()->addChild(listLayer, 0, plate);
                    // Waves start at 1, so each entry advances by 88, and the last of the 1200
                    // plates lies at 1199 * 88 = 105512.
                    y += e.wave > 0 ? 88 : 0;
                }
                LayerManager::getInstance()->clear(listLayer, false);
                engine::AutoreleasePool::getInstance()->clear();
            },
            times);
        // Each turn draws the log once, so the number of recorded ratios is also the number of
        // frames.
        const double frames = double(times.ratios.size());
        benchtiming::reportPerFrame(state, times, frames);
        state.counters["entries"] = double(scene->getDispList().size());
        state.counters["rows"] = double(rows);
        state.counters["nodes"] = double(nodes);
        state.counters["content_height"] = double(scene->getPlan().contentHeight);
        scene->getUICacheList()->removeAllObjects();
    }
    // The lists are shared by the whole process, and Google Benchmark may call this function
    // several times while it settles the iteration count. Entries left behind would be joined by
    // another 1200 on the next call.
    MissionSkillLogInfoList::shared()->removeAllObjects();
    MissionSerifLogInfoList::shared()->removeAllObjects();
}

}  // namespace

// An iteration contains both sides, so the loop's own clock would mix them. Manual time makes the
// library use the durations reported to it instead.
BENCHMARK(BM_SkillLogBuildAndDraw)->UseManualTime()->Unit(benchmark::kMillisecond);
