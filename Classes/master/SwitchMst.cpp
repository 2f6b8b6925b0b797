/*
 * Creates the readers for both switch tables and reduces switch type records to plain pairs.
 */
#include "master/SwitchMst.h"

#include "base/Log.h"

BaseResponse* SwitchMstList::createParser() { return new SwitchMstResponse(); }

BaseResponse* SwitchTypeMstList::createParser() { return new SwitchTypeMstResponse(); }

void SwitchTypeMstList::storeRecord(SwitchTypeMst* record) {
    // The adopted reference is released on return, after the pair has been copied out.
    const engine::RefPtr<SwitchTypeMst> handed = engine::adoptRef(record);  // only the pair is kept
    addObject(record->getSwitchType(), record->getValue());
}

int SwitchTypeMstList::getObject(int type) const {
    auto it = _values.find(type);
    if (it == _values.end()) {
        ENGINE_LOGW("master", "switch type %d is not a client-managed type: check isClientManageSwitch first", type);
        return -1;
    }
    return it->second;
}

bool SwitchTypeMstList::isClientManageSwitch(int type) const {
    auto it = _values.find(type);
    // Looks in the map directly, so an absent type gives false without the log message of
    // getObject.
    return it != _values.end() && it->second == 0;
}
