#include "script/BtlScript.h"

#include <utility>

#include "script/LayoutMng.h"

CBtlScript::CBtlScript() { _keepRecordFlags = true; }

CBtlScript::~CBtlScript() = default;

// An index outside the four slots reads as an empty one and sets nothing.
const CBtlScript::CCallBack::Slot& CBtlScript::CCallBack::get(int index) const {
    static const Slot none;
    return index >= 0 && index < kSlotCount ? _slots[index] : none;
}

void CBtlScript::CCallBack::set(int index, Slot slot) {
    if (index >= 0 && index < kSlotCount) _slots[index] = std::move(slot);
}

void CBtlScript::init(int layer) {
    term();
    _pendingTrigger = -1;
    _pc = 0;
    _stage.set(layer);
    _waitTimer = 0.0f;
    for (auto& mng : _msgMng) mng.init();
    _resMng.initMesRect();
    CLogMsg& backlog = _resMng.getLogMsg();
    backlog.clear();
    backlog.setWidth(0);
    _resMng.initBgView();
    initCFeedArrow();
    _openSwitch.clear();
    _missionEnd = false;
}

void CBtlScript::bindResources() {
    _resMng.setGroupsBound(true);
    bindScriptGroups();
    CLayoutMng::ClearLayout();
    CLayoutMng::LoadLayout();
    CLayoutMng::LoadSpriteFrame();
}

// In a battle a head fires only when the host has armed it.
int CBtlScript::ScriptCMD_EVT_BTL_STARTBTL(CScriptCmd*, CMD_RESULT*) { return 3; }

