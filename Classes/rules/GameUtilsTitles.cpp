/*
 * Turns comma-separated lists of title ids into title names, and a colour id into a colour.
 */
#include "rules/GameUtils.h"

#include "common/CommonUtils.h"
#include "master/ColorMst.h"
#include "master/SystemMst.h"

// The names are joined without a separator, and unknown ids are skipped.
std::string GameUtils::createTitleString(const std::string& titleText) {
    std::string text;
    for (int id : CommonUtils::parseIntList(titleText, ",")) {
        if (const TitleMst* title = TitleMstList::shared()->getObjectAtIndex(id)) text += title->getName();
    }
    return text;
}

// Counts n from 0; an index outside the list gives an empty text.
std::string GameUtils::getTitleString(const std::string& titleText, int n) {
    const std::vector<int> ids = CommonUtils::parseIntList(titleText, ",");
    if (n < 0 || n >= static_cast<int>(ids.size())) return "";
    const TitleMst* title = TitleMstList::shared()->getObjectAtIndex(ids[n]);
    return title ? title->getName() : "";
}

engine::Color3B GameUtils::getTitleColor3B(int colourId) {
    const ColorMst* colour = ColorMstList::shared()->getObjectAtIndex(colourId);
    if (!colour) return engine::Color3B(255, 255, 255);
    const std::vector<int> rgb = CommonUtils::parseIntList(colour->getRgb(), ",");
    // Missing channels count as 0, so "255,128" gives (255, 128, 0).
    auto part = [&](size_t i) { return static_cast<uint8_t>(i < rgb.size() ? rgb[i] & 0xff : 0); };
    return engine::Color3B(part(0), part(1), part(2));
}
