#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstShapes.h"

// One title colour and the switch conditions that offer or hide it. The rgb
// text is "r,g,b", each an integer taken modulo 256 by the title drawing.
#define TV2_COLOR_FIELDS(X)                         \
    X(VAL, int, ColorID, "7kMI1Pmw")                \
    X(VAL, std::string, ColorName, "s35idar9")      \
    X(VAL, std::string, Rgb, "FY3zMh6H")            \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

class ColorMst : public engine::Ref {
    TV2_MST_FIELDS(ColorMst, TV2_COLOR_FIELDS)
};

// "F_COLOR_MST": title colours in file order.
class ColorMstList : public MstVectorTable<ColorMstList, ColorMst> {
    TV2_MST_TABLE(ColorMstList, "F_COLOR_MST", "YCc20KBD")
    // Colour 0 is no colour: a row of it is not filed.
    bool acceptRecord(const ColorMst& record) const { return record.getColorID() != 0; }
    // How a switch condition text is answered, for every master table
    // (MstSwitchConditions): the player's switch store installs both at launch.
    using SwitchCondition = std::function<bool(const std::string&)>;
    static void setSwitchConditions(SwitchCondition need, SwitchCondition hide);

    // Despite the name: the first colour in file order whose id is colorID,
    // or null (callers pass colour ids, never positions).
    ColorMst* getObjectAtIndex(int colorID) const;
    static int getDefaultColorID() { return 1; }
    // The colours on offer, in file order: hide condition not holding and
    // need condition holding.
    std::vector<ColorMst*> getObjectListAtSwicth() const;
};

using ColorMstResponse = ColorMstList::Reader;
