#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class BitmapLabelEx;
class CProgressBar;
class StringLabelList;
class ViewUnitStatusInfo;

// The small status panels of a unit or arms, all their nodes on one layer:
// level, the four totals and (in the exp form) name and exp bar. Against a
// comparison record each total is green when greater, white when equal and
// red when smaller; without one every number is white.
class UnitStatusPanelView : public BaseView {
public:
    enum Stat { HP = 0, ATK, DEF, MDEF, STAT_COUNT };

    static const engine::Color3B COLOR_GREATER;
    static const engine::Color3B COLOR_EQUAL;
    static const engine::Color3B COLOR_SMALLER;
    static const engine::Color3B COLOR_MAX_LEVEL;

    static engine::Color3B compareColor(int value, int compared);

    // Every node the panel put on its layer (the caller may keep them).
    const engine::RefVector<engine::Node>& getNodeList() const { return _nodes; }
    BitmapLabelEx* getStatLabel(Stat stat) const { return _stats[stat]; }
    BitmapLabelEx* getLevelLabel() const { return _level; }
    int getLayerID() override { return _layer; }

protected:
    // One picture and its number: the title at (tx, ty) in w by h, the
    // number ending at (vx, vy).
    struct StatRow {
        const char* frame;
        float w, h, tx, ty, vx, vy;
    };
    struct Layout {
        const char* frame;
        float frameW, frameH;
        float elementX, elementY;
        float levelTitleX, levelTitleY;
        float levelX, levelY;
        const char* levelFont;
        StatRow rows[STAT_COUNT];
    };

    UnitStatusPanelView() = default;
    ~UnitStatusPanelView() override;
    bool init(int layer, float x, float y, ViewUnitStatusInfo* info, ViewUnitStatusInfo* compare);
    void drawCommon(const Layout& layout);
    engine::Node* place(engine::Node* node, float x, float y);
    engine::Node* placeFrame(const std::string& frame, float x, float y, float w, float h);
    BitmapLabelEx* placeNumber(int value, float x, float y, const char* font, bool rightAligned);

    int _layer = 0;
    float _x = 0, _y = 0;
    engine::RefPtr<ViewUnitStatusInfo> _info;
    engine::RefPtr<ViewUnitStatusInfo> _compare;
    engine::RefVector<engine::Node> _nodes;
    BitmapLabelEx* _stats[STAT_COUNT] = {};
    BitmapLabelEx* _level = nullptr;
};

// The party panel: frame, element, level "/" maximum and the four totals.
class UnitSimpleStatusView : public UnitStatusPanelView {
public:
    static UnitSimpleStatusView* create(int layer, float x, float y, ViewUnitStatusInfo* info,
                                        ViewUnitStatusInfo* compare);
    BitmapLabelEx* getMaxLevelLabel() const { return _maxLevel; }

private:
    UnitSimpleStatusView() = default;
    void createView();
    BitmapLabelEx* _maxLevel = nullptr;
};

// The arms panel: name, level (orange at the maximum), exp bar and totals.
// The bar is full at the maximum level and whenever no exp row follows the
// level (next exp 0 or below), never a division by it.
class UnitStatusAndExpBarView : public UnitStatusPanelView {
public:
    static UnitStatusAndExpBarView* create(int layer, float x, float y, ViewUnitStatusInfo* info,
                                           ViewUnitStatusInfo* compare);
    static float expPercent(const ViewUnitStatusInfo* info);
    float getExpPercent() const { return _expPercent; }
    CProgressBar* getExpBar() const { return _expBar; }
    StringLabelList* getNameLabel() const { return _name; }

private:
    UnitStatusAndExpBarView() = default;
    void createView();
    float _expPercent = 0;
    CProgressBar* _expBar = nullptr;
    StringLabelList* _name = nullptr;
};
