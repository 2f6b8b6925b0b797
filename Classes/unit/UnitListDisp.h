#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "player/UserMaterialInfo.h"

class GameScene;

// The grid of chosen materials in a confirmation: the first screen drawn at
// once, then one row above and one below per frame until every material is
// drawn; its scroll bar (on the layer above) takes touches only then.
class UnitListDisp : public engine::Ref {
public:
    using Materials = engine::RefVector<UserMaterialInfo>;
    static constexpr const char* COUNT_FONT = "font/common_num24_font.fnt";
    static constexpr const char* COUNT_FONT_PAGE = "font/common_num24_font.png";

    static UnitListDisp* create() { return new UnitListDisp(); }

    void setParam(GameScene* scene, int layer, const Materials& materials, int firstTag);
    void setThumRect(const engine::Rect& r) { _thum = r; }
    void setThumOffsetRect(const engine::Rect& r) { _pitch = r; }
    void setClipRect(const engine::Rect& r) { _clip = r; }
    void setScrollRect(const engine::Rect& r) { _scroll = r; }
    void setScrollBarRect(const engine::Rect& r) { _bar = r; }

    void drawList(float xOffset, float yOffset);
    // Every frame until all is drawn.
    void updateEvent();
    std::string getCacheKey(const UserMaterialInfo* material) const;
    // The material under the point, -1 outside the scroll area or over none.
    int isTouchThum(const engine::Vec2& point) const;

    bool isAllDrawn() const { return _allDrawn; }
    int getColumns() const { return _columns; }
    int getRows() const { return _rows; }
    int getDrawnCount() const { return _drawn; }
    // The scroll range after the last range drawn; 0 or less: no scroll bar.
    float getScrollHeight() const { return _scrollHeight; }
    int getLayer() const { return _layer; }

private:
    UnitListDisp() = default;

    void drawEntry(int index);
    void drawRange(int first, int last);
    void updateScroll();

    GameScene* _scene = nullptr;  // the dialog, which owns the grid
    int _layer = 0;
    int _firstTag = 0;
    Materials _materials;
    int _up = 0, _down = 0;
    bool _allDrawn = false;
    int _columns = 0, _rows = 0;
    float _xOffset = 0, _yOffset = 0;
    engine::Rect _thum, _pitch, _clip, _scroll, _bar;
    int _drawn = 0;
    float _scrollHeight = 0;
};
