/*
 * Packs layout tables and a white banner into an archive, registers the scenes a route can reach
 * and puts the shared singletons into a known state before a case runs. Cases then add rows to the
 * shared master lists through area, addWorld and mission, push area ids on DimentionInfo, and
 * bring a scene up with enter. Because those lists and DimentionInfo are process-wide, set-up and
 * tear-down both reset the way of selected areas. A derived fixture has to fill extraEntries
 * before it calls this SetUp, since the archive is packed once there.
 */
#pragma once
// The dimension gate's screens over their layouts: the top's tabs and banner
// list, the mission list's plates, the story list and its condition window,
// packed into one archive with the banner pictures; worlds, areas and
// missions a case lays out with the helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "base/AutoreleasePool.h"
#include "texture/SpriteFrameCache.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "player/DimentionInfo.h"
#include "quest/QuestScenes.h"
#include "rules/TutorialManager.h"
#include "ui/TouchComponent.h"

namespace dimentiontest {

// The tab and banner numbers repeat values written as text in the tables below: event_tab is
// 30,130,210,60 and plate_base is 150 high. Change both sides together.
constexpr float kTabWidth = 210, kTabHeight = 60;
constexpr float kEventTabX = 30, kEventTabY = 130;
constexpr float kBannerHeight = 150;

const std::vector<std::string> kTopLayout = {
    "30,130,210,60,0,event_tab",          "20,190,600,760,0,tab_frame_area",
    "20,200,600,700,0,scroll_area",       "20,200,600,700,0,clip_area",
    "622,200,12,700,0,scroll_bar",        "0,0,600,10,0,space_with_elem",
    "30,210,560,150,0,first_list_elem_type_event",
};
const std::vector<std::string> kBannerLayout = {
    "0,0,560,150,0,plate_base", "12,10,60,24,0,new_on_plate", "400,110,24,26,0,key_icon",
    "440,114,90,20,0,key_num_str",
};
const std::vector<std::string> kStoryListLayout = {
    "20,200,600,700,0,scroll_area_story_list_base", "20,200,600,700,0,clip_area_story_list_base",
    "622,200,12,700,0,scroll_bar_story_list_base",  "30,210,560,150,0,first_list_elem",
    "0,0,600,10,0,space_with_elem",
};

// The clip area is 300 high and a plate 140, so eight missions need at least 1120 and give the
// scroll case something to scroll.
const std::vector<std::string> kListLayout = {
    "20,240,600,140,0,first_list_item", "20,240,600,8,0,space_with_item", "20,236,600,300,0,clip_area",
    "20,236,600,300,0,scroll_area",     "622,236,12,300,0,scroll_bar",
};
const std::vector<std::string> kPlateLayout = {
    "0,0,600,140,0,quest_frame_base", "20,12,400,30,24,mission_name",
};

inline std::string lines(const std::vector<std::string>& rows) { return dialogtest::joinLines(rows); }

class DimentionFixture : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // A skip leaves just this function, which is why derived SetUps test IsSkipped() before
        // they touch anything else.
        TV2_REQUIRE_GL();
        engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(512, 128, tv2test::colors::kWhite);
        for (const char* name : {"tab_two1.png", "tab_two2.png", "tab_three1.png", "tab_three2.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, kTabWidth, kTabHeight)), name);
        }
        std::vector<critest::Entry> entries = {
            {"layout/mission/DimentionBase.csv", lines(kTopLayout), "", ""},
            {"layout/mission/DimentionBannerPlate.csv", lines(kBannerLayout), "", ""},
            {"layout/mission/DimentionStoryAreaListBase.csv", lines(kStoryListLayout), "", ""},
            {"layout/mission/MissionSelect.csv", lines(kListLayout), "", ""},
            {"layout/mission/MissionListParts.csv", lines(kPlateLayout), "", ""},
            {"banner.png", tv2test::solidPNG(560, 150, tv2test::colors::kWhite), "", ""},
        };
        entries.insert(entries.end(), extraEntries.begin(), extraEntries.end());
        ASSERT_NO_FATAL_FAILURE(world.pack("dimention.cpk", entries));
        FileManager::shared()->bindCpkAndWait("dimention.cpk");
        TutorialManager::shared()->setEndOpening(true);
        DimentionInfo::shared()->Init();
        registerQuestScenes();
        // Destinations that cases compare by id: 1000 for a chapter that cannot open, 16507 for a
        // chosen mission, 3400 for the key shop, 2612 for a mission of two parties.
        registerStandIns({1000, 16507, 3400, 2612});
    }
    void TearDown() override {
        DimentionInfo::shared()->Init();
        TutorialManager::resetForTests();
        engine::AutoreleasePool::getInstance()->clear();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        dialogtest::DialogFixture::TearDown();
    }

    // The returned pointer is the listed row itself, so a caller can go on setting fields after
    // the row is in the list, as the story fixture's chapter does.
    static AreaMst* area(int id, int type, int parent, int order, int dispType, const std::string& name = "") {
        auto* a = new AreaMst();
        a->setAreaID(id);
        a->setAreaType(type);
        a->setParentAreaID(parent);
        a->setDispOrder(order);
        a->setDispType(dispType);
        a->setName(name.empty() ? "Area " + std::to_string(id) : name);
        a->setBannerImg("banner.png");
        AreaMstList::shared()->addObject(a);
        return a;
    }
    static AreaMst* addWorld(int id, int order, int dispType) { return area(id, 2, 2, order, dispType); }
    static MissionMst* mission(int id, int areaId, int order, int kind = 1, const std::string& costs = "") {
        auto* m = new MissionMst();
        m->setMissionID(id);
        m->setAreaID(areaId);
        m->setDispOrder(order);
        m->setMissionType(kind);
        if (!costs.empty()) m->setCostInfo(costs);
        MissionMstList::shared()->addObject(m);
        return m;
    }
    // The tap a node's touch component carries.
    static bool tapOn(engine::Node* node) {
        if (!node) return false;
        for (engine::Component* c : node->getComponents()) {
            // The handler is called directly, without a touch position. Returning right after it
            // also means the loop never goes on over a component list the handler may have
            // changed.
            if (auto* touch = dynamic_cast<TouchComponent*>(c); touch && touch->onTap) {
                touch->onTap();
                return true;
            }
        }
        return false;
    }
    template <class Scene>
    bool enter(Scene* scene) {
        if (running()) director()->replaceScene(scene);
        else runScene(scene);
        // A scene that redirects on entry may never report itself initialized, so a requested
        // scene change counts as success too. True therefore does not prove that the scene built
        // its list.
        return stepUntil([&] { return scene->isInitialized() || scene->getChangecSceneInstance(); }, 30);
    }

    std::vector<critest::Entry> extraEntries;
};

}  // namespace dimentiontest
