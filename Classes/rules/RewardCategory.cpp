/*
 * Sorts a reward into a thumbnail category and gives the small icon for the categories that have
 * one. A table row for the reward kind names either a fixed category or a rule; the rule reads the
 * reward's master row and maps one of its values through a second table. The category that of
 * returns is what iconOf takes.
 */
#include "rules/RewardCategory.h"

#include "master/ArmsMst.h"
#include "master/ItemMst.h"

namespace reward_category {

namespace {

enum class Rule { FIXED, ARMS_RARITY, ITEM_KIND, ELEMENT_USE, IMPORTANT_ORDER };

// A rule other than FIXED ignores the category here, so those rows carry 0.
struct KindRow {
    int kind;
    Rule rule;
    int category;  // FIXED rows only
};

constexpr KindRow kKinds[] = {
    {10, Rule::FIXED, 8},  {11, Rule::ARMS_RARITY, 0}, {20, Rule::ITEM_KIND, 0}, {21, Rule::FIXED, 5},
    {22, Rule::ELEMENT_USE, 0}, {23, Rule::IMPORTANT_ORDER, 0}, {30, Rule::FIXED, 4}, {31, Rule::FIXED, 3},
    {32, Rule::FIXED, 21}, {33, Rule::FIXED, 2},  {70, Rule::FIXED, 18}, {71, Rule::FIXED, 19},
    {72, Rule::FIXED, 20}, {90, Rule::FIXED, 1},
};

struct ValueRow {
    int value;
    int category;
};
constexpr ValueRow kArmsRarity[] = {{1, 6}, {2, 7}};
constexpr ValueRow kItemKinds[] = {{1, 9}, {2, 9}, {3, 13}, {4, 14}, {5, 15}};
constexpr ValueRow kImportantOrders[] = {{1, 16}, {9, 17}};

// A value missing from the table gives 0, not OTHER: arms of rarity 3 end up with category 0.
template <size_t N>
int valueOf(const ValueRow (&table)[N], int value) {
    for (const ValueRow& row : table)
        if (row.value == value) return row.category;
    return 0;
}

// The share used by icons that need no size of their own.
constexpr float kDefaultFactor = 0.8f;
constexpr Icon kIcons[] = {
    {1, "diamond_icon_small.png", kDefaultFactor}, {2, "item_thum_400100.png", 0.9f},
    {3, "friend_icon_small.png", 0.7f},            {4, "zod_icon_small.png", kDefaultFactor},
    {18, "item_thum_400040.png", 0.9f},            {19, "friend_icon_small.png", kDefaultFactor},
    {20, "friend_icon_small.png", kDefaultFactor}, {21, "item_thum_400050.png", 0.9f},
};

}  // namespace

// For a kind with a row, the rule's answer is final, even when it is 0 because the id has no
// master row.
int of(int rewardKind, int id) {
    for (const KindRow& row : kKinds) {
        if (row.kind != rewardKind) continue;
        switch (row.rule) {
            case Rule::FIXED: return row.category;
            case Rule::ARMS_RARITY: {
                const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
                return arms ? valueOf(kArmsRarity, arms->getRare()) : 0;
            }
            case Rule::ITEM_KIND: {
                const ItemMst* item = ItemMstList::shared()->getObject(id);
                return item ? valueOf(kItemKinds, item->getItemKind()) : 0;
            }
            // Uses 6 and 4 are tested first, so an element item that also has use 7 or 5 still
            // gets 12. A missing row gives 10, unlike the other lookups, which give 0.
            case Rule::ELEMENT_USE: {
                const ElementItemMst* element = ElementItemMstList::shared()->getObject(id);
                if (element && (element->isUseCase(6) || element->isUseCase(4))) return 12;
                if (element && (element->isUseCase(7) || element->isUseCase(5))) return 11;
                return 10;
            }
            case Rule::IMPORTANT_ORDER: {
                const ImportantItemMst* important = ImportantItemMstList::shared()->getObject(id);
                return important ? valueOf(kImportantOrders, important->getDispOrder()) : 0;
            }
        }
    }
    // Reached only by a kind without a row, since each rule returns.
    return OTHER;
}

// The pointer is into the constant table: it stays valid for the whole run and must not be freed.
const Icon* iconOf(int category) {
    for (const Icon& icon : kIcons)
        if (icon.category == category) return &icon;
    return nullptr;
}

}  // namespace reward_category
