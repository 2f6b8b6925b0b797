/*
 * Parses recipe texts into a list that grows with each append until clear is called;
 * "1:200:3,1:201" adds one element, since the second entry lacks a number.
 */
#include "master/MstMaterials.h"

#include "master/MstTable.h"
#include "common/CommonUtils.h"

void MstMaterialList::append(const std::string& text) {
    for (const std::string& entry : mst_convert::pieces(text)) {
        const std::vector<std::string> values = CommonUtils::split(entry, ":");
        if (values.size() < 3) continue;
        Elem elem;
        elem.type = mst_convert::from<int>(values[0]);
        elem.id = mst_convert::from<int>(values[1]);
        elem.num = mst_convert::from<int>(values[2]);
        _elems.push_back(elem);
    }
}
