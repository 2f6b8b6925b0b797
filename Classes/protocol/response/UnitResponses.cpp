#include "protocol/response/UnitResponses.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "master/MstShapes.h"
#include "player/UserState.h"
#include "common/CommonUtils.h"

// --- units ---------------------------------------------------------------------

namespace {

constexpr char kUserUnitIDKey[] = "edy7fq3L";

void setCombinedSkillLv(UserUnitInfo& unit, const std::string& text) {
    const MstSkillLevels levels = MstSkillLevels::fromCombined(mst_convert::from<int>(text));
    unit.setQbSkillLv(levels.qb);
    unit.setSqbSkillLv(levels.sqb);
}

// "%Y-%m-%d %H:%M:%S" in local time; the server sends "" for no date.
void setReceiveDate(UserUnitInfo& unit, const std::string& text) {
    const long long t = text.empty() ? 0 : CommonUtils::convertToTime(text);
    unit.setReceiveDate(static_cast<int>(std::clamp<long long>(t, INT_MIN, INT_MAX)));
}

void setStatus(UserUnitInfo& unit, const std::string& text) {
    const int v = mst_convert::from<int>(text);
    unit.setBattleStatus(v);
    unit.setStatusPoint(v);
}

}  // namespace

const RecordStoreKeys<UserUnitInfo>& UserUnitInfoResponse::keys() {
    static const RecordStoreKeys<UserUnitInfo> keys{
        {
            {"AcK13Frq", &UserUnitInfo::setFunctionType},
            {kUserUnitIDKey, &UserUnitInfo::setUserUnitID},
            {"pn16CNah", &UserUnitInfo::setUnitID},
            {"PI8ToG0p", &UserUnitInfo::setFirstGetUnitID},
            {"p1aW5HqC", &UserUnitInfo::setPreUserUnitID},
            {"D9wXQI2V", &UserUnitInfo::setUnitLv},
            {"d96tuT2E", &UserUnitInfo::setExp},
            {"gQInj3H6", &UserUnitInfo::setTotalExp},
            {"0Ar0scn1", &setCombinedSkillLv},
            {"M5bID6To", &UserUnitInfo::setQbExp},
            {"N7Vs19r3", &UserUnitInfo::setTotalQbExp},
            {"fM6IAS2U", mst_field::firstOfList(&UserUnitInfo::setAddHpStP)},
            {"9RFghs2N", mst_field::firstOfList(&UserUnitInfo::setAddAtkStP)},
            {"kZ9q8zIL", mst_field::firstOfList(&UserUnitInfo::setAddDefStP)},
            {"Yj45raUI", mst_field::firstOfList(&UserUnitInfo::setAddMDefStP)},
            {"Qyw6s7SV", &UserUnitInfo::setSphereCnt},
            {"E19X6kmB", &UserUnitInfo::setPassiveSkillInfo},
            {"NF1J3WAG", &setStatus},
            {"dJNpLc81", &UserUnitInfo::setNewFlg},
            {"73BLWpUu", &UserUnitInfo::setSummonerID},
            {"J86NMx0n", &UserUnitInfo::setDeleteFlg},
            {"Bvkx8s6M", &setReceiveDate},
        },
        nullptr,
        [] { UserUnitInfoList::shared()->removeAllObjects(); },
        store_modes::mode(0),
    };
    return keys;
}

void UserUnitInfoResponse::forget() {
    _selected.reset();
    _patching = false;
}

void UserUnitInfoResponse::startParam(const picojson::object& object) {
    forget();
    if (getUpdateMode() != 1) return;
    auto id = object.find(kUserUnitIDKey);
    if (id == object.end()) return;
    std::string scratch;
    // Only units the list holds: a summoner's id would answer a new copy,
    // which a patch would change and then lose.
    UserUnitInfo* unit = UserUnitInfoList::shared()->getListObjectWithUserUnitID(memberText(id->second, &scratch));
    if (!unit) return;
    _selected = unit;
    unit->clearBaseParam();
    _patching = true;
}

engine::RefPtr<UserUnitInfo> UserUnitInfoResponse::beginRecord() {
    if (!_selected) return engine::adoptRef(new UserUnitInfo());
    return std::move(_selected);
}

bool UserUnitInfoResponse::commit(engine::RefPtr<UserUnitInfo> record) {
    if (record->getNewFlg() > 0) UserState::shared()->addNewUserUnitIdList(record->getUserUnitID());
    UserUnitInfoList* list = UserUnitInfoList::shared();
    const bool removing = getUpdateMode() == 1 && record->getDeleteFlg() != 0;
    if (_patching) {
        // Changed in place; the list keeps its own reference.
        if (removing) list->removeObject(record.get());
    } else if (!removing) {
        list->addObject(record.detach());  // takes over the reader's reference
    }
    return true;
}

// --- equipment ---------------------------------------------------------------

const RecordStoreKeys<UserUnitEquipInfo>& UserUnitEquipInfoResponse::keys() {
    static const RecordStoreKeys<UserUnitEquipInfo> keys{
        {
            {"31YmCVJS", &UserUnitEquipInfo::setFunctionType},
            {"edy7fq3L", &UserUnitEquipInfo::setUserUnitID},
            {"nf4pU1sQ", &UserUnitEquipInfo::setEquipInfo},
        },
        [](engine::RefPtr<UserUnitEquipInfo> record) {
            UserUnitEquipInfoList::shared()->addObjectInfo(record.detach());
        },
        [] { UserUnitEquipInfoList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}

// --- favourites --------------------------------------------------------------

const RecordStoreKeys<UnitFavoriteObj>& UnitFavoriteResponse::keys() {
    static const RecordStoreKeys<UnitFavoriteObj> keys{
        {
            {"edy7fq3L", &UnitFavoriteObj::setUserUnitID},
            {"5JbjC3Pp", &UnitFavoriteObj::setFavorit},
        },
        [](engine::RefPtr<UnitFavoriteObj> record) {
            // The first record of a unit holds; the list takes its own reference.
            if (!UnitFavoriteList::shared()->exist(record->getUserUnitID()))
                UnitFavoriteList::shared()->addObject(record.get());
        },
        [] { UnitFavoriteList::shared()->removeAllObjects(); },
        store_modes::none,
        true,
    };
    return keys;
}
