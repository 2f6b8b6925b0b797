/*
 * Keeps the parts of the unit record that work on fields already filled in. Comma-separated id
 * texts pass through one parser into the arms skill lists, each call replacing its list whole, and
 * the two membership tests then search those lists from the front.
 */
#include "player/UnitStatusInfo.h"

#include <algorithm>

#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "master/PetMst.h"
#include "player/UserUnitInfo.h"

namespace {

std::vector<int> decimalList(const std::string& text) {
    std::vector<int> list;
    // Empty text stops before the splitter, so it gives no entries at all; "12,7" gives {12, 7}.
    if (text.empty()) return list;
    text_lists::forEachPiece(text, ",", [&list](std::string_view piece) { list.push_back(text_numbers::readInt(piece)); });
    return list;
}

bool contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

UnitStatusInfo::~UnitStatusInfo() = default;

void UnitStatusInfo::setPetSkilList(const engine::RefVector<PetSkillMst>& list) { _petSkillList = list; }
engine::RefVector<PetSkillMst> UnitStatusInfo::getPetSkilList() const { return _petSkillList; }

// Resets only the pet skills and two display flags; every other field keeps its value.
void UnitStatusInfo::initParam() {
    _petSkillList.clear();
    setDispExpFlg(false);
    setFavChangeFlag(false);
}

bool UnitStatusInfo::isSummoner() const { return UserUnitInfoBase::summonerIDOf(getUserUnitID()) != 0; }

int UnitStatusInfo::getEquipItemID(int index) const {
    const std::vector<int>& ids = m_EquipItemIDArray;
    // Reads the field directly because the getter would copy the whole list. With {5, 9}, index 1
    // gives 9 and index 2 gives 0.
    return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[static_cast<size_t>(index)] : 0;
}

bool UnitStatusInfo::isMasterArmsSkill(int id) const { return contains(m_MasterArmsSkillList, id); }
bool UnitStatusInfo::isMasterableArmsSkill(int id) const { return contains(m_MasterableArmsSkillList, id); }

void UnitStatusInfo::createEquipArmsSkillList(const std::string& text) { setEquipArmsSkillList(decimalList(text)); }
void UnitStatusInfo::createMasterArmsSkillList(const std::string& text) { setMasterArmsSkillList(decimalList(text)); }
void UnitStatusInfo::createMasterableArmsSkillList(const std::string& text) {
    setMasterableArmsSkillList(decimalList(text));
}
