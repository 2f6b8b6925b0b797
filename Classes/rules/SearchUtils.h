#pragma once
#include <string>

#include "base/RefVector.h"

class ShopUnitInfo;
class UserSphereInfo;

// Name search of the summon unit list and the sphere equipment list: an
// entry matches when its master name holds the text, byte for byte and
// case-sensitive; an empty text keeps every entry. The list order is kept.
class SearchUtils {
public:
    SearchUtils() = delete;
    // By the unit table's name of each shop unit; a unit without a row
    // matches only the empty text.
    static engine::RefVector<ShopUnitInfo> searchSummonUnitList(const engine::RefVector<ShopUnitInfo>& units,
                                                                const std::string& text);
    // By the sphere table's name of each sphere; likewise.
    static engine::RefVector<UserSphereInfo> searchSphereList(const engine::RefVector<UserSphereInfo>& spheres,
                                                              const std::string& text);
};
