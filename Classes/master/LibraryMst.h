#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/MstRecord.h"

// The town library (story categories and the scenarios they replay) and the
// guide characters that speak on many screens. Every walk visits the rows in
// ascending key, so one set of data shows the same thing on every run
// whatever order the hash map keeps.

#define TV2_STORY_FIELDS(X)                         \
    X(VAL, int, CategoryId, "VgU78CYj")             \
    X(VAL, std::string, Name, "XLSB42ED")           \
    X(VAL, int, ParentCategoryId, "dmnK1h0W")       \
    X(VAL, int, Kind, "qH13kMbB")                   \
    X(VAL, int, DispOrder, "XuJL4pc5")              \
    X(VAL, std::string, ExtraText1, "nrD3PUj9")     \
    X(VAL, std::string, BannerImg, "1gDkL6XR")      \
    X(VAL, int, BgmID, "k7Lf0jTt")                  \
    X(VAL, std::string, ExtraText2, "2Ds76PKH")     \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

#define TV2_LIBRARY_SCENARIO_FIELDS(X)              \
    X(VAL, int, ScenarioId, "mC1JcVM9")             \
    X(VAL, std::string, Name, "ctAd91iQ")           \
    X(VAL, int, CategoryId, "VgU78CYj")             \
    X(VAL, int, DispOrder, "XuJL4pc5")              \
    X(VAL, std::string, Description, "qp37xTDh")    \
    X(VAL, std::string, ScriptFileName, "diGe6u21") \
    X(VAL, std::string, ExtraText2, "xkbc51QN")     \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    X(VAL, std::string, HideSwitchInfo, "75AdZYih")

#define TV2_NAVI_CHARA_FIELDS(X)                    \
    X(VAL, int, NaviId, "hYnFS67M")                 \
    X(VAL, std::string, Name, "TYIHfu61")           \
    X(VAL, int, SceneId, "1BMQW4Xh")                \
    X(VAL, std::string, SceneParam, "DUksG72f")     \
    X(VAL, int, BgID, "8q4pgcmV")                   \
    X(VAL, std::string, ImageName, "b5VveUd8")      \
    X(POINT, engine::Vec2, Pos, "muaow3W2")         \
    X(VAL, std::string, Message, "ZC0msu2L")        \
    X(POINT, engine::Vec2, MsgPos, "Ub74V9A1")      \
    X(VAL, int, BgmID, "k7Lf0jTt")                  \
    X(VAL, int, Priority, "yu18xScw")               \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    X(VAL, std::string, HideSwitchInfo, "75AdZYih") \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY") \
    X(VAL, int, ScheduleId, "UYJk1GR4")

// One story category of the library; kind 2 is a story of the story list.
class StoryMst : public engine::Ref {
    TV2_MST_FIELDS(StoryMst, TV2_STORY_FIELDS)
};

// "F_STORY_MST": story categories by id. The lists are not retained.
class StoryMstList : public MstMapTable<StoryMstList, int, StoryMst> {
    TV2_MST_TABLE(StoryMstList, "F_STORY_MST", "nYiE7D5X")
    static int recordKey(const StoryMst& r) { return r.getCategoryId(); }

    static constexpr int kKindStory = 2;

    // The categories of that id (one at most, the id being the key).
    std::vector<StoryMst*> getMstByCategoryId(int categoryId) const;
    // The categories whose parent is that id.
    std::vector<StoryMst*> getLowerCategories(int parentCategoryId) const;
    // The categories of kind 2.
    std::vector<StoryMst*> getStoryList() const;
};

using StoryMstResponse = StoryMstList::Reader;

// One replayable scenario of the library, listed under a story category.
class LibraryScenarioMst : public engine::Ref {
    TV2_MST_FIELDS(LibraryScenarioMst, TV2_LIBRARY_SCENARIO_FIELDS)
};

// "F_LIBRARY_SCENARIO_MST": library scenarios by id.
class LibraryScenarioMstList : public MstMapTable<LibraryScenarioMstList, int, LibraryScenarioMst> {
    TV2_MST_TABLE(LibraryScenarioMstList, "F_LIBRARY_SCENARIO_MST", "93dBbDfC")
    static int recordKey(const LibraryScenarioMst& r) { return r.getScenarioId(); }

    // The scenarios of the story category (not retained).
    std::vector<LibraryScenarioMst*> getMstByCategoryID(int categoryId) const;
    // The scenario, or null.
    LibraryScenarioMst* getMstFromScenarioID(int scenarioId) const { return getObject(scenarioId); }
    // Its script; "" for an id not in the table.
    std::string getScriptFileName(int scenarioId) const;
};

using LibraryScenarioMstResponse = LibraryScenarioMstList::Reader;

// A screen's guide character: the screen's background and music, one or
// two images ("a,b": the second drawn under the first) offset by pos from
// the layout's character point, and a balloon with the message at msgPos.
class NaviCharaMst : public engine::Ref {
    TV2_MST_FIELDS(NaviCharaMst, TV2_NAVI_CHARA_FIELDS)
};

// "F_NAVI_CHARA_MST": guide characters by id.
class NaviCharaMstList : public MstMapTable<NaviCharaMstList, int, NaviCharaMst> {
    TV2_MST_TABLE(NaviCharaMstList, "F_NAVI_CHARA_MST", "Hr28dAy1")
    static int recordKey(const NaviCharaMst& r) { return r.getNaviId(); }

    // The entry of the lowest id for that screen, or null.
    NaviCharaMst* getMstByScene(int sceneId) const;
    // The same among the entries whose scene parameter is exactly param.
    NaviCharaMst* getMstBySceneAndParam(int sceneId, const std::string& param) const;
};

using NaviCharaMstResponse = NaviCharaMstList::Reader;
