#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// The story scenes: which script plays at which moment (a map opening, the
// mission check screen, a mission battle's start, a mission result) and
// whether it has been seen; their categories for the town library; and a
// reload-file list that nothing fills.
//
// Event types and timings as the screens ask: type 1 timing 1 a map opening
// (key "10000" the world select, else the world or area id); type 3 a
// mission by id, timing 1 its battle's start, 6 its check screen; type 2 a
// mission result by id, timing 2 after a clear, 3 after giving up.

#define TV2_SCENARIO_FIELDS(X)                              \
    X(VAL, int, ScenarioID, "mC1JcVM9")                     \
    X(VAL, std::string, Name, "ctAd91iQ")                   \
    X(VAL, int, CategoryID, "VgU78CYj")                     \
    X(VAL, int, DispOrder, "XuJL4pc5")                      \
    X(VAL, std::string, Description, "qp37xTDh")            \
    X(VAL, int, EventType, "aSJp1i9m")                      \
    X(VAL, std::string, EventKey, "DUksG72f")               \
    X(VAL, int, Timing, "yHV1b5Ih")                         \
    X(VAL, int, EventParam, "DR3NUFZ0")                     \
    X(VAL, std::string, ScriptFileName, "diGe6u21")         \
    X(VAL, std::string, ReplayScriptFileName, "V1XhKor0")   \
    X(VAL, int, ExtraInt1, "E5KjdT7I")                      \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")      \
    X(VAL, std::string, HideSwitchText, "75AdZYih")         \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")         \
    X(VAL, std::string, ExtraText2, "xkbc51QN")

#define TV2_SCENARIO_CATEGORY_FIELDS(X)                     \
    X(VAL, int, CategoryID, "VgU78CYj")                     \
    X(VAL, std::string, Name, "XLSB42ED")                   \
    X(VAL, int, UpperCategoryID, "29timHEg")                \
    X(VAL, int, DispOrder, "XuJL4pc5")                      \
    X(VAL, std::string, Description, "qp37xTDh")            \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")

// One scenario. The event key is the map or mission id as decimal text and
// is compared as text ("12" is not "012"). The open switch is turned on
// once the scenario has played; while it is on the scenario counts as seen.
// "0" names no switch; an empty text is a condition that holds, so such a
// row counts as seen from the start.
class ScenarioMst : public engine::Ref {
    TV2_MST_FIELDS(ScenarioMst, TV2_SCENARIO_FIELDS)
    bool matches(int eventType, const std::string& eventKey, int timing, int eventParam) const {
        return m_EventType == eventType && m_EventKey == eventKey && m_Timing == timing && m_EventParam == eventParam;
    }
    // The open switch names a switch and that switch is on.
    bool isOpenSwitchOn() const;
};

// "F_SCENARIO_MST": scenarios by id. Every search visits the rows in
// ascending scenario id, so one set of data plays the same scenario on
// every run whatever order the map keeps.
class ScenarioMstList : public MstMapTable<ScenarioMstList, int, ScenarioMst> {
    TV2_MST_TABLE(ScenarioMstList, "F_SCENARIO_MST", "V5N34aUf")
    static int recordKey(const ScenarioMst& r) { return r.getScenarioID(); }

    // The scenario that plays now for the moment, or -1. A row whose
    // release condition fails or whose hide condition holds is passed
    // over; an unseen row plays; a seen one plays only through a replay
    // script, else the next matching row is tried.
    int getScenarioID(int eventType, const std::string& eventKey, int timing, int eventParam) const;
    // The replay script once the scenario has been seen, else the first
    // script; "" for an unknown id.
    std::string getScriptFileName(int scenarioID) const;
    // The first script of the first row of the moment, without any switch
    // test; "" when none. The last argument is not read.
    std::string getScriptFile(int eventType, const std::string& eventKey, int timing, int eventParam,
                              int extra) const;
    // The row, or null.
    ScenarioMst* getMstFromScenarioID(int scenarioID) const { return getObject(scenarioID); }
    // The rows of the category, by ascending id (not retained).
    std::vector<ScenarioMst*> getMstByCategoryID(int categoryID) const;
    // Its hide condition holds or its open switch is on; false for null.
    bool isScenarioPlayed(const ScenarioMst* row) const;

private:
    // The rows in ascending scenario id.
    std::vector<ScenarioMst*> rowsInIdOrder() const;
};

using ScenarioMstResponse = ScenarioMstList::Reader;

// One category of the library's scenario list.
class ScenarioCategoryMst : public engine::Ref {
    TV2_MST_FIELDS(ScenarioCategoryMst, TV2_SCENARIO_CATEGORY_FIELDS)
};

// "F_SCENARIO_CATEGORY_MST": categories by id.
class ScenarioCategoryMstList : public MstMapTable<ScenarioCategoryMstList, int, ScenarioCategoryMst> {
    TV2_MST_TABLE(ScenarioCategoryMstList, "F_SCENARIO_CATEGORY_MST", "8Uk4nHfC")
    static int recordKey(const ScenarioCategoryMst& r) { return r.getCategoryID(); }

    // The categories whose parent is upperID, by ascending id (not retained).
    std::vector<ScenarioCategoryMst*> getMstbyUpperCategoryId(int upperID) const;
    // No category names it as its parent.
    bool isLowest(int categoryID) const;
};

using ScenarioCategoryMstResponse = ScenarioCategoryMstList::Reader;

// A file to reload and what to update it with.
class ReloadFileMst : public engine::Ref {
public:
    int getReloadID() const { return _reloadID; }
    void setReloadID(int v) { _reloadID = v; }
    std::string getUpdateFileInfo() const { return _updateFileInfo; }
    void setUpdateFileInfo(const std::string& v) { _updateFileInfo = v; }

private:
    int _reloadID = 0;
    std::string _updateFileInfo;
};

// A plain list, not a loader: nothing in the game fills or reads it.
class ReloadFileMstList : public GenericCCVector<ReloadFileMst> {
public:
    static ReloadFileMstList* shared() {
        static ReloadFileMstList* instance = new ReloadFileMstList();
        return instance;
    }

private:
    ReloadFileMstList() = default;
};
