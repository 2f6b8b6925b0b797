#include "master/SwitchMst.h"

#include "base/Log.h"

const MstKeyTable<SwitchMst>& SwitchMstList::keyTable() {
    static const MstKeyTable<SwitchMst> table{
        "F_SWITCH_MST",
        "WDuRFG12",
        {
            {"1XmYw8Ae", &SwitchMst::setSwitchID},
            // The whole 64-bit value: a 32-bit read would turn every daily
            // group id into 2147483647.
            {"1Fx6ugCn", &SwitchMst::setSwitchType},
            {"0S1jS5fM", &SwitchMst::setBitIndex},
            {"TMc8k5uF", &SwitchMst::setIconID},
            {"qp37xTDh", &SwitchMst::setDescription},
        },
        /*emptiesOnLoad=*/false,  // the reader decides by its mode
    };
    return table;
}

BaseResponse* SwitchMstList::createParser() { return new SwitchMstResponse(); }

void SwitchMstResponse::onReadStarted() {
    if (getUpdateMode() == 0) SwitchMstList::shared()->removeAllObjects();
}

const MstKeyTable<SwitchTypeMst>& SwitchTypeMstList::keyTable() {
    static const MstKeyTable<SwitchTypeMst> table{
        "F_SWITCH_TYPE_MST",
        "t4cxTG8A",
        {
            {"1Fx6ugCn", &SwitchTypeMst::setSwitchType},
            {"BJdDx19F", &SwitchTypeMst::setValue},
        },
        /*emptiesOnLoad=*/false,  // the reader decides by its mode
    };
    return table;
}

BaseResponse* SwitchTypeMstList::createParser() { return new SwitchTypeMstResponse(); }

void SwitchTypeMstList::storeRecord(SwitchTypeMst* record) {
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
    return it != _values.end() && it->second == 0;
}

void SwitchTypeMstResponse::onReadStarted() {
    if (getUpdateMode() == 0) SwitchTypeMstList::shared()->removeAllObjects();
}
