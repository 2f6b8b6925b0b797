#pragma once

class ArmsMst;
class ItemBaseMst;
class SphereItemMst;
class UnitMst;
class XQBMst;

// The sort records of the library's dictionaries. Each compares three keys in
// order; asc takes all three ascending, desc takes the keys it names
// descending and the rest (the tie-breaks a player reads as "by id") still
// ascending, so a reversed list keeps equal entries in id order.

// A unit: its sort value, library number and dictionary bit; desc reverses
// the value and the number.
struct unitDictSortStruct {
    int sortValue = 0;
    int libraryNo = 0;
    int dictBit = 0;
    UnitMst* unit = nullptr;

    static bool asc(const unitDictSortStruct& a, const unitDictSortStruct& b);
    static bool desc(const unitDictSortStruct& a, const unitDictSortStruct& b);
};

// An arms: its sort value, display order and id; desc reverses the value and
// the display order.
struct armDictSortStruct {
    int value = 0;
    int dispOrder = 0;
    int id = 0;
    ArmsMst* arms = nullptr;

    static bool asc(const armDictSortStruct& a, const armDictSortStruct& b);
    static bool desc(const armDictSortStruct& a, const armDictSortStruct& b);
};

// An item, element item or key item: its sort value, its display order under
// sort state 0 (0 under any other), its type rank and id; desc reverses the
// first two only.
struct itemDictSortStruct {
    int value = 0;
    int second = 0;
    int typeRank = 0;
    int id = 0;
    ItemBaseMst* item = nullptr;

    static bool asc(const itemDictSortStruct& a, const itemDictSortStruct& b);
    static bool desc(const itemDictSortStruct& a, const itemDictSortStruct& b);
};

// A sphere: its sort value, 0 and id; desc reverses the value only.
struct sphereDictSortStruct {
    int value = 0;
    int second = 0;
    int id = 0;
    SphereItemMst* sphere = nullptr;

    static bool asc(const sphereDictSortStruct& a, const sphereDictSortStruct& b);
    static bool desc(const sphereDictSortStruct& a, const sphereDictSortStruct& b);
};

// A party combo of the combo catalogue: its sort value, 0 and combo id; desc
// reverses the value only.
struct XQBDictSortStruct {
    int value = 0;
    int second = 0;
    int id = 0;
    XQBMst* combo = nullptr;

    static bool asc(const XQBDictSortStruct& a, const XQBDictSortStruct& b);
    static bool desc(const XQBDictSortStruct& a, const XQBDictSortStruct& b);
};
