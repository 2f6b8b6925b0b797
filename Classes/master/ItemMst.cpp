#include "master/ItemMst.h"

#include <algorithm>
#include <climits>

#include "master/MstConditions.h"
#include "common/CommonUtils.h"

namespace {

std::function<int()>& teamLevelSource() {
    static std::function<int()> source;
    return source;
}

// The four description tables differ only in names and the id key.
template <class R>
MstKeyTable<R> explainKeys(const char* mstName, const char* fileId, const char* idKey) {
    return MstKeyTable<R>{
        mstName,
        fileId,
        MstFieldTable<R>{
            {idKey, &ItemExplainMstBase::setItemID},
            {"3pBmwuD0", &ItemExplainMstBase::setExplainShort},
            {"wLr0C2UG", &ItemExplainMstBase::setExplainLong},
            {"kCU58MEg", &ItemExplainMstBase::setCommentGettable},
        },
    };
}

}  // namespace

std::string ItemRecordFields::getFrameImage() const {
    switch (_itemKind) {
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
    for (const std::string& piece : mst_convert::pieces(text)) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        if (parts.size() < 2) continue;
        _carryFrameLimit[mst_convert::from<int>(parts[0])] = mst_convert::from<int>(parts[1]);
    }
}

int ItemMst::getCarryFrameLimit(int teamLv, const std::function<bool(int)>& switchOn) const {
    if (_carryFrameLimit.empty()) return 0;
    if (_carryFrameLimit.begin()->first != 0) {
        int best = 0;
        bool found = false;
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
    for (const auto& [switchID, limit] : _carryFrameLimit) {
        if (switchID == 0 || switchOn(switchID)) sum += limit;
    }
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int ItemMst::getCarryFrameLimit() const {
    const int teamLv = teamLevelSource() ? teamLevelSource()() : 0;
    return getCarryFrameLimit(teamLv, [](int id) { return MstSwitchConditions::needHolds(std::to_string(id)); });
}

float ItemMst::getBoostMultiplier() const {
    const std::vector<std::string> entries = mst_convert::pieces(_boostParam);
    if (entries.size() < 2) return 1.0f;
    const std::vector<std::string> parts = CommonUtils::split(entries[1], ":");
    return 1.0f + static_cast<float>(mst_convert::from<int>(parts.empty() ? "" : parts[0])) / 100.0f;
}

void ItemMst::setTeamLevelSource(std::function<int()> source) { teamLevelSource() = std::move(source); }

const MstKeyTable<ItemMst>& ItemMstList::keyTable() {
    static const MstKeyTable<ItemMst> table{
        "F_ITEM_MST",
        "83JWTCGy",
        {
            {"kixHbe54", &ItemMst::setItemID},
            {"s35idar9", &ItemMst::setName},
            {"8Cx57oAk", &ItemMst::setAbbrName},
            {"7ofj5xa1", &ItemMst::setRare},
            {"XuJL4pc5", &ItemMst::setDispOrder},
            {"60IsqxDt", &ItemMst::setItemKind},
            {"o7e4HXMP", &ItemMst::setUseCase},
            {"moWQ30GH", &ItemMst::setExtraInt1},
            {"9EpvI1ay", &ItemMst::setExtraInt2},
            {"c8N4mMSb", &ItemMst::setExtraText1},
            {"nj9Lw7mV", &ItemMst::setBattleSkillID},
            {"CA7uXs6D", &ItemMst::setFrameLimit},
            {"ze2sX0EF", &ItemMst::setCarryFrameLimit},
            {"y4jAZ9nI", &ItemMst::setCautionType},
            {"TMc8k5uF", &ItemMst::setIconID},
            {"S4ezp6uK", &ItemMst::setDictionaryFlag},
            {"Do31Eex7", &ItemMst::setDictionaryIndex},
            {"2Smu5Mtq", &ItemMst::setBoostParam},
            {"43sXhoyB", &ItemMst::setReleaseSwitch},
            {"75AdZYih", &ItemMst::setHideSwitchText},
            {"V2k0ygRY", &ItemMst::setOpenSwitchInfo},
        },
    };
    return table;
}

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
    engine::RefVector<ItemMst> out;
    for (ItemMst* item : boost) out.pushBack(item);
    return out;
}

float ItemMstList::getBoostMultiplier(int itemID) const {
    const ItemMst* item = getObject(itemID);
    return item ? item->getBoostMultiplier() : 1.0f;
}

// --- key items, element items, spheres ---------------------------------------

const MstKeyTable<ImportantItemMst>& ImportantItemMstList::keyTable() {
    static const MstKeyTable<ImportantItemMst> table{
        "F_IMPORTANT_ITEM_MST",
        "7AapFB4i",
        {
            {"fvpPFs64", &ImportantItemMst::setItemID},
            {"s35idar9", &ImportantItemMst::setName},
            {"8Cx57oAk", &ImportantItemMst::setAbbrName},
            {"XuJL4pc5", &ImportantItemMst::setDispOrder},
            {"60IsqxDt", &ImportantItemMst::setItemKind},
            {"Do31Eex7", &ImportantItemMst::setDictionaryIndex},
            {"CA7uXs6D", &ImportantItemMst::setFrameLimit},
            {"TMc8k5uF", &ImportantItemMst::setIconID},
            {"37moriMq", &ImportantItemMst::setExtraText1},
            {"b5VveUd8", &ImportantItemMst::setImageName},
        },
    };
    return table;
}

void ElementItemMst::setUseCase(const std::string& text) {
    _useCase = text;
    for (int v : mst_convert::intList(text)) _useCaseFlags.push_back(v != 0);
}

bool ElementItemMst::isUseCase(USE_CASE n) const {
    return n >= 0 && static_cast<size_t>(n) < _useCaseFlags.size() && _useCaseFlags[static_cast<size_t>(n)];
}

const MstKeyTable<ElementItemMst>& ElementItemMstList::keyTable() {
    static const MstKeyTable<ElementItemMst> table{
        "F_ELEMENT_ITEM_MST",
        "jxZkEd93",
        {
            {"1k7moxTZ", &ElementItemMst::setItemID},
            {"s35idar9", &ElementItemMst::setName},
            {"8Cx57oAk", &ElementItemMst::setAbbrName},
            {"7ofj5xa1", &ElementItemMst::setRare},
            {"XuJL4pc5", &ElementItemMst::setDispOrder},
            {"CA7uXs6D", &ElementItemMst::setFrameLimit},
            {"y4jAZ9nI", &ElementItemMst::setCautionType},
            {"TMc8k5uF", &ElementItemMst::setIconID},
            {"60IsqxDt", &ElementItemMst::setItemKind},
            {"o7e4HXMP", &ElementItemMst::setUseCase},
            {"VS7df4oH", &ElementItemMst::setExtraText1},
            {"S4ezp6uK", &ElementItemMst::setDictionaryFlag},
            {"Do31Eex7", &ElementItemMst::setDictionaryIndex},
            {"43sXhoyB", &ElementItemMst::setReleaseSwitch},
            {"75AdZYih", &ElementItemMst::setHideSwitchText},
        },
    };
    return table;
}

void SphereItemMst::setPassiveSkillIDList(const std::string& text) {
    for (int id : mst_convert::intList(text)) _passiveSkillIDs.push_back(id);
}

const MstKeyTable<SphereItemMst>& SphereItemMstList::keyTable() {
    static const MstKeyTable<SphereItemMst> table{
        "F_SPHERE_ITEM_MST",
        "I0ykvF5m",
        {
            {"N3pWG2gV", &SphereItemMst::setItemID},
            {"0L6K1weV", &SphereItemMst::setName},
            {"8Cx57oAk", &SphereItemMst::setAbbrName},
            {"KMtIE5k7", &SphereItemMst::setSphereType},
            {"7ofj5xa1", &SphereItemMst::setRare},
            {"XuJL4pc5", &SphereItemMst::setDispOrder},
            {"JBuIF57S", &SphereItemMst::setPassiveSkillIDList},
            {"y4jAZ9nI", &SphereItemMst::setCautionType},
            {"AcK13Frq", &SphereItemMst::setExtraInt1},
            {"TMc8k5uF", &SphereItemMst::setIconID},
            {"S4ezp6uK", &SphereItemMst::setDictionaryFlag},
            {"Do31Eex7", &SphereItemMst::setDictionaryIndex},
            {"43sXhoyB", &SphereItemMst::setReleaseSwitch},
            {"75AdZYih", &SphereItemMst::setHideSwitchText},
            {"V2k0ygRY", &SphereItemMst::setOpenSwitchInfo},
        },
    };
    return table;
}

void SphereItemMstList::createDummy() {
    auto* sphere = new SphereItemMst();
    sphere->setItemID(100);
    sphere->setName("テスト用");
    addObject(100, sphere);
}

// --- descriptions ------------------------------------------------------------

const MstKeyTable<ItemExplainMst>& ItemExplainMstList::keyTable() {
    static const auto table = explainKeys<ItemExplainMst>("F_ITEM_EXPLAIN_MST", "5H6KCaEI", "kixHbe54");
    return table;
}

const MstKeyTable<ImportantItemExplainMst>& ImportantItemExplainMstList::keyTable() {
    static const auto table =
        explainKeys<ImportantItemExplainMst>("F_IMPORTANT_ITEM_EXPLAIN_MST", "qkKdX50A", "fvpPFs64");
    return table;
}

const MstKeyTable<ElementItemExplainMst>& ElementItemExplainMstList::keyTable() {
    static const auto table = explainKeys<ElementItemExplainMst>("F_ELEMENT_ITEM_EXPLAIN_MST", "beFcu37W", "1k7moxTZ");
    return table;
}

const MstKeyTable<SphereItemExplainMst>& SphereItemExplainMstList::keyTable() {
    static const auto table = explainKeys<SphereItemExplainMst>("F_SPHERE_ITEM_EXPLAIN_MST", "0JmDLr3s", "N3pWG2gV");
    return table;
}
