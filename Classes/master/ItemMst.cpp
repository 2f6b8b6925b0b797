/*
 * Turns the packed text columns of item records into carry limits, boost multipliers and use-case
 * flags, and builds the sorted boost list. The setters parse their text once into members that the
 * getters read later. The carry limit also depends on the player's team level, which comes through
 * one callback shared by all items.
 */
#include "master/ItemMst.h"

#include <algorithm>
#include <climits>

#include "master/MstConditions.h"
#include "common/CommonUtils.h"

namespace {

// A function-local static is built on first use, so the source can be installed even during
// another file's static initialisation.
std::function<int()>& teamLevelSource() {
    static std::function<int()> source;
    return source;
}

}  // namespace

std::string ItemRecordFields::getFrameImage() const {
    switch (m_ItemKind) {
        case 3:
        case 4:
            return "item_frame_10.png";
        case 5:
            return "item_frame_11.png";
        default:
            return "item_frame_1.png";
    }
}

// --- items -------------------------------------------------------------------

void ItemMst::setCarryFrameLimit(const std::string& text) {
    // The map is not cleared first: a second call adds to the earlier pairs and overwrites equal
    // keys.
    for (const std::string& piece : mst_convert::pieces(text)) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        if (parts.size() < 2) continue;
        _carryFrameLimit[mst_convert::from<int>(parts[0])] = mst_convert::from<int>(parts[1]);
    }
}

int ItemMst::getCarryFrameLimit(int teamLv, const std::function<bool(int)>& switchOn) const {
    if (_carryFrameLimit.empty()) return 0;
    // The map is sorted, so its first key is the smallest and decides how all the keys are read.
    if (_carryFrameLimit.begin()->first != 0) {
        int best = 0;
        bool found = false;
        // Keys ascend, so the first one above teamLv ends the search. With 1:10, 20:15, 50:30 and
        // level 25 the result is 15. The found flag lets a negative first limit replace the
        // starting 0.
        for (const auto& [lv, limit] : _carryFrameLimit) {
            if (lv > teamLv) break;
            if (!found || limit > best) best = limit;
            found = true;
        }
        return found ? best : 0;
    }
    // The values come from the master file: summed wide, so large ones give
    // int's nearest limit rather than wrapping.
    long long sum = 0;
    // With 0:50, 3:10, 7:20 and only switch 3 on, the sum is 60.
    for (const auto& [switchID, limit] : _carryFrameLimit) {
        if (switchID == 0 || switchOn(switchID)) sum += limit;
    }
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int ItemMst::getCarryFrameLimit() const {
    // Calling an empty std::function throws, so the source is tested before it is called.
    const int teamLv = teamLevelSource() ? teamLevelSource()() : 0;
    return getCarryFrameLimit(teamLv, [](int id) { return MstSwitchConditions::needHolds(std::to_string(id)); });
}

float ItemMst::getBoostMultiplier() const {
    const std::vector<std::string> entries = mst_convert::pieces(m_BoostParam);
    if (entries.size() < 2) return 1.0f;
    const std::vector<std::string> parts = CommonUtils::split(entries[1], ":");
    // Only the part before ":" in the second entry counts: "1:5,50:2" gives 50 and so 1.5.
    return 1.0f + static_cast<float>(mst_convert::from<int>(parts.empty() ? "" : parts[0])) / 100.0f;
}

void ItemMst::setTeamLevelSource(std::function<int()> source) { teamLevelSource() = std::move(source); }

engine::RefVector<ItemMst> ItemMstList::getBoostItemList() const {
    std::vector<ItemMst*> boost;
    for (const auto& entry : *this) {
        if (entry.second->getItemKind() == ItemMst::KIND_BOOST) boost.push_back(entry.second);
    }
    // Equal display orders by id, so every run shows the same list.
    std::sort(boost.begin(), boost.end(), [](const ItemMst* a, const ItemMst* b) {
        if (a->getDispOrder() != b->getDispOrder()) return a->getDispOrder() < b->getDispOrder();
        return a->getItemID() < b->getItemID();
    });
    // Sorting works on borrowed pointers; the returned list then holds its own references.
    engine::RefVector<ItemMst> out;
    for (ItemMst* item : boost) out.pushBack(item);
    return out;
}

float ItemMstList::getBoostMultiplier(int itemID) const {
    const ItemMst* item = getObject(itemID);
    return item ? item->getBoostMultiplier() : 1.0f;
}

// --- element items and spheres ----------------------------------------------

void ElementItemMst::setUseCase(const std::string& text) {
    m_UseCase = text;
    // Position is the use case number: "0,1,0,1" sets 1 and 3. A repeated call appends after the
    // old flags, so it does not change the earlier positions.
    for (int v : mst_convert::intList(text)) _useCaseFlags.push_back(v != 0);
}

bool ElementItemMst::isUseCase(USE_CASE n) const {
    // Indexing a vector does no range check, so both bounds are tested first.
    return n >= 0 && static_cast<size_t>(n) < _useCaseFlags.size() && _useCaseFlags[static_cast<size_t>(n)];
}

void SphereItemMstList::createDummy() {
    auto* sphere = new SphereItemMst();
    sphere->setItemID(100);
    sphere->setName("テスト用");
    // The key is passed separately and must equal the item id set above. The table takes over the
    // reference from new, so nothing is released here.
    addObject(100, sphere);
}
