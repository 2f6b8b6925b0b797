/*
 * Orders dictionary records by lists of int keys. Every asc and desc passes the keys of both
 * records, most important first, with one reverse flag per key to a shared helper, and the first
 * unequal pair decides. The record's pointer takes no part in the order.
 */
#include "rules/DictSortRecords.h"

#include <initializer_list>

namespace {

// Keys compared in order; a key marked descending compares reversed.
bool keysLess(std::initializer_list<int> a, std::initializer_list<int> b, std::initializer_list<bool> descending) {
    // The loop is bounded by the first list alone, so all three lists must have the same length.
    auto ia = a.begin(), ib = b.begin();
    auto id = descending.begin();
    for (; ia != a.end(); ++ia, ++ib, ++id)
        if (*ia != *ib) return *id ? *ia > *ib : *ia < *ib;
    // Records equal in every key are not less either way round, as std::sort requires of a
    // comparison.
    return false;
}

}  // namespace

bool unitDictSortStruct::asc(const unitDictSortStruct& a, const unitDictSortStruct& b) {
    return keysLess({a.sortValue, a.libraryNo, a.dictBit}, {b.sortValue, b.libraryNo, b.dictBit}, {false, false, false});
}

bool unitDictSortStruct::desc(const unitDictSortStruct& a, const unitDictSortStruct& b) {
    return keysLess({a.sortValue, a.libraryNo, a.dictBit}, {b.sortValue, b.libraryNo, b.dictBit}, {true, true, false});
}

bool armDictSortStruct::asc(const armDictSortStruct& a, const armDictSortStruct& b) {
    return keysLess({a.value, a.dispOrder, a.id}, {b.value, b.dispOrder, b.id}, {false, false, false});
}

bool armDictSortStruct::desc(const armDictSortStruct& a, const armDictSortStruct& b) {
    return keysLess({a.value, a.dispOrder, a.id}, {b.value, b.dispOrder, b.id}, {true, true, false});
}

bool itemDictSortStruct::asc(const itemDictSortStruct& a, const itemDictSortStruct& b) {
    return keysLess({a.value, a.second, a.typeRank, a.id}, {b.value, b.second, b.typeRank, b.id},
                    {false, false, false, false});
}

bool itemDictSortStruct::desc(const itemDictSortStruct& a, const itemDictSortStruct& b) {
    // Four keys here: for equal value and second, type rank 1 comes before 2 in both directions,
    // then the lower id.
    return keysLess({a.value, a.second, a.typeRank, a.id}, {b.value, b.second, b.typeRank, b.id},
                    {true, true, false, false});
}

bool sphereDictSortStruct::asc(const sphereDictSortStruct& a, const sphereDictSortStruct& b) {
    return keysLess({a.value, a.second, a.id}, {b.value, b.second, b.id}, {false, false, false});
}

bool sphereDictSortStruct::desc(const sphereDictSortStruct& a, const sphereDictSortStruct& b) {
    // Values 5, 9, 5 with ids 7, 4, 3 come out as ids 4, 3, 7: the value falls while the id still
    // rises among equals.
    return keysLess({a.value, a.second, a.id}, {b.value, b.second, b.id}, {true, false, false});
}

bool XQBDictSortStruct::asc(const XQBDictSortStruct& a, const XQBDictSortStruct& b) {
    return keysLess({a.value, a.second, a.id}, {b.value, b.second, b.id}, {false, false, false});
}

bool XQBDictSortStruct::desc(const XQBDictSortStruct& a, const XQBDictSortStruct& b) {
    return keysLess({a.value, a.second, a.id}, {b.value, b.second, b.id}, {true, false, false});
}
