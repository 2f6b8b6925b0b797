/*
 * Builds the world the quest map cases run in: pictures, animation packages and layout tables are
 * generated in memory, packed into one archive and bound before a scene opens. The layout
 * rectangles are written once as tables, and csvOf turns them into the text the screens read, so a
 * case can compute expected positions from the same numbers. SetUp prepares the archive, the
 * opening flag and the scene registrations; the static helpers then add master records to shared
 * lists. TearDown puts back the static hooks a case may have replaced, because they outlive the
 * fixture object.
 */
#pragma once
// The quest map screens over real pictures: the gate and badge animation
// packages, the world pictures and map images packed into one archive, the
// gate's and the area list's layouts, and the worlds, areas and missions a
// case lays out with the helpers.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "QuestRecords.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "quest/QuestScenes.h"
#include "quest/WorldSelectGateUI.h"
#include "quest/WorldSelectScene.h"
#include "rules/TutorialManager.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "script/Script.h"
#include "ui/LayoutCacheList.h"

namespace questmaptest {

// These sizes serve both the generated pictures and the layout rectangles, so a change here moves
// the two together. The int casts in SetUp expect whole numbers.
constexpr float kPlateWidth = 400, kPlateHeight = 120;
constexpr float kVisionWidth = 300, kVisionHeight = 200;
constexpr float kMapWidth = 500, kMapHeight = 1400;
// The warp plays 6 frames at 30 fps.
constexpr int kWarpFrames = 6;

// One 8 x 8 cell per animation, each endless but the warp.
inline std::string gateProject() {
    ssbptest::Project p;
    p.cellMap("gate", "gate.png").cell("gate", "c", 0, 0, 8, 8);
    // At 30 fps the 3000 frames below last 100 seconds, far longer than a case steps, so these
    // animations do not reach their end. The warp, with 6 frames, is over after 0.2 seconds.
    const char* endless[] = {"gate_rotation/anime", "gate_rotation_fx/anime", "interface/anime",
                             "cursor_r/anime",      "destination_1/anime",    "destination_2/anime",
                             "destination_3/anime", "destination_4/anime",    "destination_5/anime"};
    for (const char* name : endless) {
        ssbptest::Animation& a = p.anime(name, 30, 3000);
        a.part("root");
        a.key(0, "cell", 0, "gate/c");
    }
    ssbptest::Animation& warp = p.anime("warp/anime", 30, kWarpFrames);
    warp.part("root");
    warp.key(0, "cell", 0, "gate/c");
    return ssbptest::write(p);
}

// Gate part layout rectangles (layout space, y down).
struct Rect4 {
    const char* name;
    float x, y, w, h;
};
const Rect4 kGateRects[] = {
    {"ui_parts_contents_size", 0, 0, 640, 900},
    {"warp_gate_base", 120, 80, 400, 400},
    {"gate_text_frame", 100, 560, 440, 120},
    {"world_vision", 170, 150, kVisionWidth, kVisionHeight},
};
// The order matters: SetUp writes the first five rows to the scroll layout and the sixth,
// plate_base, to the plate parts layout. A row inserted before plate_base shifts that split and
// needs the counts there changed too.
const Rect4 kAreaListRects[] = {
    {"first_list_item", 20, 300, 600, 200}, {"space_with_item", 0, 0, 600, 10},
    {"scroll_area", 0, 300, 640, 700},      {"scroll_bar", 620, 300, 10, 700},
    {"clip_area", 0, 300, 640, 700},        {"plate_base", 0, 0, 600, 200},
};

// Writes one line per rectangle as x,y,w,h,0,name; gate_text_frame becomes
// "100,560,440,120,0,gate_text_frame". Fractions are cut off by the int casts, so the tables
// should hold whole numbers.
inline std::string csvOf(const Rect4* rects, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        const Rect4& r = rects[i];
        text += std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + "," + std::to_string(int(r.w)) + "," +
                std::to_string(int(r.h)) + ",0," + r.name + "\n";
    }
    return text;
}

// A scene that only carries the gate's and the area list's rectangles.
class MapPartsScene : public questtest::PartsScene {
public:
    MapPartsScene() {
        for (const Rect4& r : kGateRects)
            getLayoutCacheList()->addLayout(r.name, engine::Rect(r.x, r.y, r.w, r.h), 0);
    }
};

class QuestMapFixture : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to stop by
        // itself. TearDown makes the same check and then leaves the hooks alone.
        if (IsSkipped()) return;
        addFrames({{WorldSelectGateUI::PLATE_FRAME, kPlateWidth, kPlateHeight}});
        // Answers each image request of an animation package with no texture, so gate.png and
        // badge.png need no entry in the archive.
        ss::ResourceManager::setImageLoader([](const std::string&) -> engine::Texture2D* { return nullptr; });
        using tv2test::solidPNG;
        using tv2test::colors::kWhite;
        // map_b.png is 100 wider than map_a.png, 600 against 500, so a case can tell by its size
        // which map is shown.
        std::vector<critest::Entry> entries = {
            {"warp_gate.ssbp", gateProject(), "", ""},
            {"spritestudio/common/common.ssbp", questtest::badgeProject("new/anime"), "", ""},
            {"next.ssbp", questtest::badgeProject("next/anime"), "", ""},
            {WorldSelectGateUI::LIGHT_IMAGE, solidPNG(int(kVisionWidth), int(kVisionHeight), kWhite), "", ""},
            {"map_a.png", solidPNG(int(kMapWidth), int(kMapHeight), kWhite), "", ""},
            {"map_b.png", solidPNG(int(kMapWidth) + 100, int(kMapHeight), kWhite), "", ""},
            {"banner_area.png", solidPNG(200, 50, kWhite), "", ""},
            {"layout/mission/WorldSelect.csv", "0,120,640,900,0,ui_gate\n", "", ""},
            {"layout/mission/WorldSelectGateUI.csv", csvOf(kGateRects, std::size(kGateRects)), "", ""},
            {"layout/mission/AreaSelectScroll.csv", csvOf(kAreaListRects, 5), "", ""},
            {"layout/mission/AreaSelectionPlateParts.csv", csvOf(kAreaListRects + 5, 1), "", ""},
        };
        // Only worlds 101 to 104 get a vision picture here. A case that adds another id with the
        // "auto" vision has to supply the picture through extraEntries.
        for (int id = 101; id <= 104; ++id)
            entries.push_back({"vision_" + std::to_string(id) + ".png",
                               solidPNG(int(kVisionWidth), int(kVisionHeight), kWhite), "", ""});
        entries.insert(entries.end(), extraEntries.begin(), extraEntries.end());
        // A failed pack ends SetUp here, before the archive is bound or scenes are registered.
        ASSERT_NO_FATAL_FAILURE(world.pack("map.cpk", entries));
        FileManager::shared()->bindCpkAndWait("map.cpk");
        TutorialManager::shared()->setEndOpening(true);
        registerQuestScenes();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            WorldSelectGateUI::setRandomSource(nullptr, nullptr);
            WorldSelectScene::setSelectedWorldAreaID(-1);
            BaseEventScene::setAreaEventMaker(nullptr);
            TutorialManager::setBattleScreenMaker(nullptr);
            CScript::setMissionStartMaker(nullptr);
            // Releases the autoreleased objects while the image loader and the base fixture are
            // still in place.
            engine::AutoreleasePool::getInstance()->clear();
            ss::ResourceManager::setImageLoader(nullptr);
        }
        controlstest::ControlsFixture::TearDown();
    }

    // A world (area type 2 under the world map); vision names its picture
    // ("" for none).
    static AreaMst* addWorld(int id, int order, const std::string& vision = "auto") {
        auto* w = new AreaMst();
        w->setAreaID(id);
        w->setName("World " + std::to_string(id));
        w->setAreaType(AreaMst::AREA_TYPE_WORLD);
        w->setParentAreaID(1);
        w->setDispOrder(order);
        // World 101 gets "vision_101.png,label_101.png" by default. With an empty vision the text
        // starts with the comma, ",label_101.png", so the label keeps its second place.
        const std::string picture = vision == "auto" ? "vision_" + std::to_string(id) + ".png" : vision;
        w->setBannerImg(picture + ",label_" + std::to_string(id) + ".png");
        w->setImg("map_a.png");
        AreaMstList::shared()->addObject(w);
        return w;
    }
    // An area of a world's area select at its map position.
    static AreaMst* addArea(int id, int world, int order, const std::string& pos = "100,700") {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setName("Area " + std::to_string(id));
        a->setAreaType(AreaMst::AREA_TYPE_STORY);
        a->setParentAreaID(world);
        a->setDispOrder(order);
        a->setBannerImg("banner_area.png");
        a->setPos(pos);
        AreaMstList::shared()->addObject(a);
        return a;
    }
    // A dungeon under the area with one main-story mission never played:
    // its world's clear state is next.
    static void addNextMission(int area, int dungeon, int mission) {
        // Links area, dungeon and mission by their ids alone. No clear record is added, which is
        // what leaves the mission unplayed.
        auto* d = new AreaMst();
        d->setAreaID(dungeon);
        d->setAreaType(AreaMst::AREA_TYPE_DUNGEON);
        d->setParentAreaID(area);
        AreaMstList::shared()->addObject(d);
        auto* m = new MissionMst();
        m->setMissionID(mission);
        m->setAreaID(dungeon);
        m->setStoryType(1);
        MissionMstList::shared()->addObject(m);
    }

    // Packed together with the standard entries, so a derived fixture has to fill it before this
    // SetUp runs; later additions do not reach the archive.
    std::vector<critest::Entry> extraEntries;
};

}  // namespace questmaptest
