#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

#define TV2_COLOR_FIELDS(X)                         \
    X(VAL, int, ColorID, "7kMI1Pmw")                \
    X(VAL, std::string, ColorName, "s35idar9")      \
    X(VAL, std::string, Rgb, "FY3zMh6H")            \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB") \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

// One title colour and the switch conditions that offer or hide it.
class ColorMst : public engine::Ref {
public:
    int getColorID() const { return _colorID; }
    void setColorID(int v) { _colorID = v; }
    const std::string& getColorName() const { return _colorName; }
    void setColorName(const std::string& v) { _colorName = v; }
    // "r,g,b", each an integer taken modulo 256 by the title drawing.
    const std::string& getRgb() const { return _rgb; }
    void setRgb(const std::string& v) { _rgb = v; }
    const std::string& getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(const std::string& v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _colorID = 0;
    std::string _colorName;
    std::string _rgb;
    std::string _needSwitchInfo;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
};

// "F_COLOR_MST": title colours in file order.
class ColorMstList : public MstVectorTable<ColorMstList, ColorMst> {
public:
    static const MstKeyTable<ColorMst>& keyTable();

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

private:
    friend TableBase;
    ColorMstList() = default;
};

using ColorMstResponse = ColorMstList::Reader;
