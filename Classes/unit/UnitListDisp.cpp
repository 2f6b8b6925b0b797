/*
 * Draws a grid of material thumbnails over several frames. drawList fills the rows that fit the
 * clip, then each updateEvent moves both ends of the drawn range outwards by one row until they
 * lie beyond the list. Both go through drawRange, which also refreshes the scroll range and the
 * bar. An entry's index fixes its cell and its touch tag, and isTouchThum turns a tap back into
 * that index. setParam and the rect setters must run before drawList, which works out the columns
 * from them.
 */
#include "unit/UnitListDisp.h"

#include <algorithm>

#include "player/UserArmsInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {
constexpr int kUnitType = 10;
constexpr int kArmsType = 11;
constexpr int kCountZ = 10;
}  // namespace

void UnitListDisp::setParam(GameScene* scene, int layer, const Materials& materials, int firstTag) {
    _scene = scene;
    _layer = layer;
    _materials = materials;
    // Entry i is drawn with tag firstTag + i, so the layer needs one free tag in a row for each
    // material.
    _firstTag = firstTag;
}

// Layer 5, target 120 and user ID "77" give "mate_5_12077"; the layer keeps grids on two layers
// apart.
std::string UnitListDisp::getCacheKey(const UserMaterialInfo* material) const {
    return "mate_" + std::to_string(_layer) + "_" + std::to_string(material->getTargetID()) + material->getUserID();
}

void UnitListDisp::drawList(float xOffset, float yOffset) {
    _xOffset = xOffset;
    _yOffset = yOffset;
    // Whole columns only: a clip 640 wide with a pitch of 150 gives 4. A pitch of 0 gives 0
    // columns, and the other methods then return before dividing by it.
    _columns = _pitch.size.width > 0 ? int(_clip.size.width / _pitch.size.width) : 0;
    _rows = _pitch.size.height > 0 ? int(_clip.size.height / _pitch.size.height) : 0;
    _allDrawn = false;
    drawRange(0, _columns * _rows);
    // With 4 columns and 3 rows, entries 0 to 11 are drawn now, so the next rows start at -4 and
    // 12.
    _up = -_columns;
    _down = _columns * _rows;
}

void UnitListDisp::updateEvent() {
    if (_allDrawn || _columns <= 0) return;
    drawRange(_up, _up + _columns);
    drawRange(_down, _down + _columns);
    _up -= _columns;
    _down += _columns;
    // Tested after both ends have moved. With 4 columns, 3 rows and 14 materials, the first call
    // draws 12 and 13, _down becomes 16 and the grid is done; with exactly 16 materials it takes
    // one more call.
    if (_up + _columns < 0 && int(_materials.size()) < _down) {
        _allDrawn = true;
        GameLayer* layer = LayerManager::getInstance()->get(_layer);
        // drawRange left the bar closed to touches because _allDrawn was still false then, and no
        // later range will open it.
        if (ScrollBar* bar = layer ? layer->getScrollBar() : nullptr) bar->setTouchEnabled(true);
    }
}

void UnitListDisp::drawRange(int first, int last) {
    const int count = int(_materials.size());
    // Clamped to the list, so a range wholly outside it draws nothing.
    for (int i = std::max(0, first); i < std::min(last, count); ++i) drawEntry(i);
    updateScroll();
}

void UnitListDisp::drawEntry(int i) {
    if (!_scene || _columns <= 0) return;
    UserMaterialInfo* material = _materials.at(size_t(i));
    // In 4 columns, entry 6 lands in column 2 of row 1.
    const float x = float(int(_thum.origin.x)) + float(i % _columns) * _pitch.size.width + _xOffset;
    const float y = float(int(_thum.origin.y)) + float(i / _columns) * _pitch.size.height + _yOffset;
    const std::string key = getCacheKey(material);
    _scene->setUICacheListVisible(key, true);
    const float w = _thum.size.width, h = float(int(_thum.size.height));
    GraphicUtils::drawCommonThumbnail(_scene, _layer, 1, x, y, w, h, _firstTag + i, key, material->getCommonType(),
                                      material->getTargetID());
    ++_drawn;
    switch (material->getCommonType()) {
    case kUnitType:
        if (const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(material->getUserID()))
            UnitUtils::setLvIconNoneBatch(_scene, key, _layer, unit->getUnitID(), unit->getUnitLv(), x, y, w, h, false,
                                          true);
        break;
    case kArmsType:
        if (const UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(material->getUserID()))
            UnitUtils::setLvIconNoneBatch(_scene, key, _layer, arms->getArmsId(), arms->getLv(), x, y, w, h, true,
                                          true);
        break;
    case 20:
    case 22:
        // Made once per key, so drawing an entry again does not stack a second count on the first.
        if (!_scene->getCacheBitmapLabelEx(key, "count"))
            if (BitmapLabelEx* label = BitmapLabelEx::createV3(_layer, kCountZ, x + w, y + h,
                                                               std::to_string(material->getPossessionCnt()), 1,
                                                               COUNT_FONT, COUNT_FONT_PAGE, Vec2(1, 0), true))
                _scene->setCacheBitmapLabelEx(key, "count", label);
        break;
    default:
        break;
    }
}

void UnitListDisp::updateScroll() {
    GameLayer* layer = LayerManager::getInstance()->get(_layer);
    GameLayer* barLayer = LayerManager::getInstance()->get(_layer + 1);
    if (!layer || !barLayer || _columns <= 0) return;
    const int count = int(_materials.size());
    // Rounds up: 12 materials in 4 columns take 3 rows, 13 take 4.
    const int rows = count == 0 ? 0 : (count - 1) / _columns + 1;
    // With the thumbnails at y 20, the scroll area at y 10 and 400 high, and 4 rows of 150, the
    // range is 10 + 600 - 400 = 210.
    _scrollHeight = _thum.origin.y - _scroll.origin.y + float(rows) * _pitch.size.height - _scroll.size.height;
    if (_scrollHeight <= 0) {
        if (layer->getScrollBar()) layer->setScrollBarVisible(false);
        return;
    }
    layer->setClip(int(_clip.origin.x + _xOffset), int(_clip.origin.y + _yOffset), int(_clip.size.width),
                   int(_clip.size.height));
    layer->setScrollArea(Rect(_scroll.origin.x + _xOffset, _scroll.origin.y + _yOffset, _scroll.size.width,
                              _scroll.size.height));
    if (ScrollBar* bar = ScrollBar::create(layer, barLayer, _bar.origin.x + _xOffset, _bar.origin.y + _yOffset,
                                           _bar.size.width, _bar.size.height, _scrollHeight, true))
        bar->setTouchEnabled(_allDrawn);
}

int UnitListDisp::isTouchThum(const Vec2& point) const {
    // The rect was set without the offset, so the offset comes off the point here; the tags were
    // drawn with it and are tested with the point as it came.
    if (!_scene || !_scroll.containsPoint(Vec2(point.x - _xOffset, point.y - _yOffset))) return -1;
    for (int i = 0; i < int(_materials.size()); ++i)
        if (_scene->isTouchTag(point, _layer, _firstTag + i)) return i;
    return -1;
}
