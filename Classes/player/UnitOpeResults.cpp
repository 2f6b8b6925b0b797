/*
 * Holds the results of unit operations in shared objects until a screen reads them. Fusion text is
 * split into a map as it is set, while summoned ids stay plain text and are matched to units only
 * when the result list is built.
 */
#include "player/UnitOpeResults.h"

#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "player/UserUnitInfoList.h"

EvoResult* EvoResult::shared() {
    static EvoResult instance;
    return &instance;
}

// --- fusion ------------------------------------------------------------------

MixResult* MixResult::shared() {
    static MixResult instance;
    return &instance;
}

void MixResult::setExpInfo(const std::string& text) {
    _expInfo = text;
    // The amounts belong to one text, so kinds from the previous fusion must go before the new
    // ones are added.
    _expMap.clear();
    text_lists::forEachPiece(text, ",", [this](std::string_view piece) {
        // The text "71:120,72:30,71:5" gives 120 for kind 71 and 30 for kind 72.
        const std::vector<std::string> numbers = text_lists::splitDropEmpty(piece, ":");
        if (numbers.size() < 2) return;
        // emplace keeps the first amount of a kind named twice
        _expMap.emplace(text_numbers::readInt(numbers[0]), text_numbers::readInt(numbers[1]));
    });
}

int MixResult::getExp(int kind) const {
    auto it = _expMap.find(kind);
    return it == _expMap.end() ? 0 : it->second;
}

// --- summon results ----------------------------------------------------------

GetUnitInfo* GetUnitInfo::create(UserUnitInfo* unit, bool newFlg) {
    auto* info = new GetUnitInfo();
    // Hands the creating reference to the autorelease pool, so a caller keeping the object past
    // the frame must retain it.
    info->autorelease();
    info->setUserUnitInfo(unit);
    info->setNewFlg(newFlg);
    return info;
}

GetUnitInfo::~GetUnitInfo() = default;

void GetUnitInfo::setUserUnitInfo(UserUnitInfo* unit) { _userUnitInfo = unit; }

int GetUnitInfo::getUnitID() const { return _userUnitInfo ? _userUnitInfo->getUnitID() : 0; }

NewUserUnitlList* NewUserUnitlList::shared() {
    static NewUserUnitlList instance;
    return &instance;
}

engine::RefVector<GetUnitInfo> NewUserUnitlList::createGetUnitInfoList() const {
    engine::RefVector<GetUnitInfo> list;
    for (const std::string& id : _ids) {
        // The lookup happens now, not in add, so the unit list must already contain the new units
        // or they are left out.
        UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(id);
        // The new flag is copied at this moment; a later change to the unit's own flag does not
        // reach the wrapper.
        if (unit) list.pushBack(GetUnitInfo::create(unit, unit->isNewEntry()));
    }
    return list;
}

// --- unit operations -----------------------------------------------------------

UnitOpeResult* UnitOpeResult::shared() {
    static UnitOpeResult instance;
    return &instance;
}
