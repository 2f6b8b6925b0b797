#include "rules/TutorialManager.h"

#include "base/Log.h"
#include "master/DefineMst.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"

namespace {

const char* const kTag = "TutorialManager";

// The switch of each step by its define name; null for the steps without.
const char* const kStepSwitches[TutorialManager::kStepCount] = {
    nullptr,
    "SWITCH_ID_TUTORIAL_INITIALDATACREATE",
    "SWITCH_ID_TUTORIAL_RESERVE",
    "SWITCH_ID_TUTORIAL_1_BATTLE_CLEAR",
    "SWITCH_ID_TUTORIAL_1_EVENT_CLEAR",
    "SWITCH_ID_TUTORIAL_2_BATTLE_CLEAR",
    "SWITCH_ID_TUTORIAL_2_EVENTA_CLEAR",
    "SWITCH_ID_TUTORIAL_2_EVENTB_CLEAR",
    "SWITCH_ID_TUTORIAL_APPEARANCE_DECISION",
    "SWITCH_ID_TUTORIAL_2_EVENTC_CLEAR",
    "SWITCH_ID_TUTORIAL_PARTNER_DECISION",
    "SWITCH_ID_TUTORIAL_2_EVENTD_CLEAR",
    nullptr,
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT1_CLEAR",
    "SWITCH_ID_TUTORIAL_SUMMON_BATTLE_CLEAR",
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT2_CLEAR",
    "SWITCH_ID_TUTORIAL_SUMMON_UNIT_DECISION",
    "SWITCH_ID_TUTORIAL_SUMMON_EVENT3_CLEAR",
    "SWITCH_ID_TUTORIAL_OP2_END",
    nullptr,
};

// The steps whose own screens report their switch; the hub sends nothing for them.
bool reportsItself(int step) {
    return step == 3 || step == 5 || step == 8 || step == 10 || step == 14 || step == 16;
}

constexpr int kAppearanceStep = 8;

}  // namespace

TutorialManager* TutorialManager::instance() {
    static TutorialManager* manager = new TutorialManager();
    return manager;
}

TutorialManager* TutorialManager::shared() {
    TutorialManager* manager = instance();
    // init runs only while currentProc is 0: once, unless a test reset it.
    manager->init();
    return manager;
}

void TutorialManager::init() {
    if (_currentProc != 0) return;
    _pendingOpenSwitchID.clear();
    _steps[0].skip = true;
    const DefineMstList* defines = DefineMstList::shared();
    for (int i = 1; i < kStepCount; ++i) {
        CTutorialInfo& step = _steps[i];
        // Switch ids are the 64-bit define values narrowed to int.
        step.switchID = kStepSwitches[i]
                            ? std::to_string(static_cast<int>(defines->getDefineValue(kStepSwitches[i])))
                            : std::string();
        step.openOnReturn = !reportsItself(i);
    }
    _currentProc = GetStartPROC();
    if (UserSwitchInfoList::shared()->isSwitchValid(defines->getSwitchIDTutorialOp2End())) _currentProc = -1;
    ENGINE_LOGI(kTag, "opening %s (step %d)", _currentProc == -1 ? "over" : "under way", _currentProc);
}

int TutorialManager::GetStartPROC() const {
    const UserSwitchInfoList* switches = UserSwitchInfoList::shared();
    for (const CTutorialInfo& step : _steps) {
        if (step.switchID.empty()) continue;
        ENGINE_LOGI(kTag, "%s : %s", step.switchID.c_str(), switches->isSwitchValid(step.switchID) ? "ON" : "OFF");
    }
    int i = 0;
    for (; i < kStepCount; ++i) {
        const CTutorialInfo& step = _steps[i];
        if (step.skip) continue;
        if (step.switchID.empty() || !switches->isSwitchValid(step.switchID)) break;
    }
    if (i == kStepCount) return -1;
    if (i > kAppearanceStep && UserTeamInfo::shared()->isUnsetAppearance()) return kAppearanceStep;
    return i;
}

void TutorialManager::resetForTests() {
    TutorialManager* manager = instance();
    manager->_currentProc = 0;
    for (CTutorialInfo& step : manager->_steps) step = CTutorialInfo();
    manager->_pendingOpenSwitchID.clear();
    manager->_mainScene = nullptr;
}
