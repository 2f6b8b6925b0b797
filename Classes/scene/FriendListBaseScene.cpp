/*
 * Draws the rows of a friend list and spreads that work over several frames. The draw methods go
 * through shared place helpers, which look an element up in the UI cache by row key and element
 * name, build it when absent and otherwise only put it back on its layer and move it, so they can
 * be repeated for a row. drawOrder plans which rows come in which frame, startRows draws the first
 * batch and drawNextRows one more per call. The scroll bar's knob stays locked until the last
 * batch is drawn. A missing layout area makes a draw method do nothing.
 */
#include "scene/FriendListBaseScene.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "master/FriendPointMst.h"
#include "player/UserFontSetting.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/TagString.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {
constexpr int kZ = 10;
constexpr int kAlignLeftMiddle = 4;
constexpr int kAlignRightMiddle = 6;
const Color3B kWhite(255, 255, 255);
const Color3B kPlayDateColour(245, 218, 147);

// The friend and follow marks share the element name "friend_mark", so under one row key they
// share one cache slot. The one drawn first keeps its picture for as long as it is cached.
const FriendListBaseScene::MarkRow kMarks[] = {
    {FriendListBaseScene::Mark::Friend, "friend_mark", "txt_friend.png", false, true},
    {FriendListBaseScene::Mark::Follow, "friend_mark", "c_label_blue20_follow.png", false, true},
    {FriendListBaseScene::Mark::New, "new", "txt_new.png", false, true},
    {FriendListBaseScene::Mark::Favorite, "favorite", "star_favorite.png", false, false},
    {FriendListBaseScene::Mark::Line, "line", "list_plate_line.png", true, false},
    {FriendListBaseScene::Mark::PlayDateIcon, "play_date_icon", "c_label_orange17_play.png", false, false},
    {FriendListBaseScene::Mark::FollowDateIcon, "follow_date_icon", "c_label_orange17_follow.png", false, false},
    {FriendListBaseScene::Mark::RankIcon, "rank_icon", "txt_rank.png", false, false},
    {FriendListBaseScene::Mark::TitleIcon, "title_icon", "title_icon.png", false, false},
    {FriendListBaseScene::Mark::FriendPointIcon, "friend_point_icon", "friend_icon_small.png", false, false},
};

void eraseAll(std::string& text, const std::string& part) {
    // The search goes on at the place of the erased part, because the following text has moved up
    // into it; two parts in a row are both removed. The part must not be empty, as an empty one
    // would be found again without end.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}
}  // namespace

const FriendListBaseScene::MarkRow* FriendListBaseScene::findMark(Mark mark) {
    for (const MarkRow& row : kMarks)
        if (row.mark == mark) return &row;
    // Reached only by a mark without a row in the table; drawMark then draws nothing.
    return nullptr;
}

GameSprite* FriendListBaseScene::placeSprite(int layer, const std::string& key, const std::string& name,
                                             const std::string& frame, const LayoutCache* area, float x, float y,
                                             int z, bool sized, bool flashing) {
    // x and y are the row's origin and the area lies relative to it, as in the other place
    // helpers.
    if (!area) return nullptr;
    GameSprite* sprite = getCacheSprite(key, name);
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        // Scaling, like the picture itself, is settled when the sprite is made. A cached sprite is
        // not rescaled if the area's size differs later.
        if (sized) sprite->setScaleWithSize(area->rect.size.width, area->rect.size.height);
        LayerManager::getInstance()->addChild(layer, z, sprite);
        setCacheSprite(key, name, sprite);
        if (flashing) {
            GameUtils::setAnimeFlashing(sprite, getAnimeStopList(), getAnimeFlashList(), false);
            // Every mark starts again with the new one, so they blink together.
            GameUtils::resetAnimeFlashing(getAnimeStopList(), getAnimeFlashList());
        }
    } else if (!sprite->getParent()) {
        // A cached sprite may have been taken off its layer. It is added again rather than
        // rebuilt, and it does not join the flashing lists a second time.
        LayerManager::getInstance()->addChild(layer, z, sprite);
    }
    sprite->setPositionUI(x + area->rect.origin.x, y + area->rect.origin.y);
    return sprite;
}

StringLabel* FriendListBaseScene::placeLabel(int layer, const std::string& key, const std::string& name,
                                             const std::string& text, const Color3B& colour, int align,
                                             const LayoutCache* area, float x, float y) {
    if (!area) return nullptr;
    UserFontSetting::CSetting font(NAME_FONT);
    StringLabel* label = getCacheStringLabel(layer, key, name, text, colour, align, area->id);
    if (!label) return nullptr;
    // The cache may return a label that already hangs on a layer, so it is added only when it has
    // no parent.
    if (!label->getParent()) LayerManager::getInstance()->addChild(layer, label);
    label->setLocalZOrder(kZ);
    const float left = x + area->rect.origin.x;
    // The label is placed by its aligned edge and its vertical middle. For an area at 100, 20 of
    // size 200 by 40 in a row at 0, 0, a right-aligned label is set at 300, 40 and a left-aligned
    // one at 100, 40.
    label->setUIPosition(layer, align == kAlignRightMiddle ? left + area->rect.size.width : left,
                         y + area->rect.origin.y + area->rect.size.height / 2);
    return label;
}

BitmapLabelEx* FriendListBaseScene::placeNumber(int layer, const std::string& key, const std::string& name,
                                                const std::string& text, const LayoutCache* area, float x, float y) {
    if (!area) return nullptr;
    // Numbers are placed by the right end of the area, so x is the area's left plus its width.
    const Vec2 at(x + area->rect.origin.x + area->rect.size.width, y + area->rect.origin.y);
    BitmapLabelEx* number = getCacheBitmapLabelEx(key, name);
    if (!number) {
        // The text is used only here, when the number is made. A cached number is put back and
        // moved but keeps its digits.
        number = BitmapLabelEx::createV3(layer, kZ, at.x, at.y, text, 0.8f, "font/common_num32_font.fnt",
                                         "font/common_num32_font.png", Vec2(1, 1), true);
        if (number) setCacheBitmapLabelEx(key, name, number);
        return number;
    }
    if (!number->getParent()) LayerManager::getInstance()->addChild(layer, kZ, number);
    number->setPositionUI(at);
    return number;
}

GameSprite* FriendListBaseScene::drawMark(Mark mark, int layer, const std::string& key, const LayoutCache* area,
                                          float x, float y) {
    const MarkRow* row = findMark(mark);
    if (!row) return nullptr;
    // Marks stand at kZ, above the row's plate, which drawFrame puts at 0.
    return placeSprite(layer, key, row->element, row->frame, area, x, y, kZ, row->sized, row->flashing);
}

GameSprite* FriendListBaseScene::drawFrame(int layer, const std::string& key, const LayoutCache* area, float x,
                                           float y, int tag) {
    GameSprite* frame = placeSprite(layer, key, "frame", "list_plate1.png", area, x, y, 0, true);
    // Set on each call, so a cached plate also takes the tag given now.
    if (frame) frame->setTag(tag);
    return frame;
}

void FriendListBaseScene::drawThumbnail(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                                        const std::string& profileInfo) {
    // The row key is passed on as the last argument, so the icon is made under the same key as the
    // row's other elements.
    if (!area) return;
    GameUtils::createFaceIconThum(profileInfo, this, layer, kZ, x + area->rect.origin.x, y + area->rect.origin.y,
                                  area->rect.size.width, area->rect.size.height, 0, key);
}

GameSprite* FriendListBaseScene::drawFavorite(int layer, const std::string& key, const LayoutCache* area, float x,
                                              float y) {
    GameSprite* star = drawMark(Mark::Favorite, layer, key, area, x, y);
    if (star) getUICacheList()->setIsVisible(key, true);
    return star;
}

BitmapLabelEx* FriendListBaseScene::drawRank(int layer, const std::string& key, const LayoutCache* area, float x,
                                             float y, int level) {
    // Levels above MAX_RANK are shown as MAX_RANK; lower ones are shown as they are.
    return placeNumber(layer, key, "rank", std::to_string(std::min(level, MAX_RANK)), area, x, y);
}

BitmapLabelEx* FriendListBaseScene::drawFriendPoint(int layer, const std::string& key, const LayoutCache* area,
                                                    float x, float y, int friendType) {
    if (!area) return nullptr;
    const FriendPointMst* rule = FriendPointMstList::shared()->getBestPriorityObject(friendType);
    if (!rule) return nullptr;
    // The sign is part of the text: a rule of 10 points reads "+10". A friend type without a rule
    // shows no number.
    return placeNumber(layer, key, "friend_point", "+" + std::to_string(rule->getPoint()), area, x, y);
}

StringLabel* FriendListBaseScene::drawName(int layer, const std::string& key, const LayoutCache* area, float x,
                                           float y, const std::string& name, bool favourite) {
    return placeLabel(layer, key, "name", name, kWhite, kAlignLeftMiddle, area,
                      x + (favourite ? FAVOURITE_SHIFT : 0), y);
}

StringLabel* FriendListBaseScene::drawTitle(int layer, const std::string& key, const LayoutCache* area, float x,
                                            float y, const std::string& title, int colourId) {
    return placeLabel(layer, key, "title", GameUtils::createTitleString(title), GameUtils::getTitleColor3B(colourId),
                      kAlignLeftMiddle, area, x, y);
}

StringLabel* FriendListBaseScene::drawPlayDate(int layer, const std::string& key, const LayoutCache* area, float x,
                                               float y, long long lastLoginTime) {
    if (!area) return nullptr;
    // The text is fixed when the label is made; later calls only move it.
    StringLabel* cached = getCacheStringLabel(key, "last_login");
    // Taking the text from the cached label passes the same string back to placeLabel, so the time
    // is turned into words only once per row.
    const std::string text = cached ? cached->getString() : GameUtils::createLastLoginString(lastLoginTime);
    return placeLabel(layer, key, "last_login", text, kPlayDateColour, kAlignRightMiddle, area, x, y);
}

std::string FriendListBaseScene::cleanComment(const std::string& message) {
    // Makes the comment a single line by dropping breaks without a space in their place:
    // "Hi<br>all" becomes "Hiall".
    std::string text = message;
    eraseAll(text, "<br>");
    eraseAll(text, "\r");
    eraseAll(text, "\n");
    return text;
}

StringLabelList* FriendListBaseScene::drawComment(int layer, const std::string& key, const LayoutCache* area, float x,
                                                  float y, const std::string& message) {
    if (!area) return nullptr;
    // rest is where the text can be read from its start, at the column's left edge. start is one
    // column width further right, where a long comment enters.
    const Vec2 rest(x + area->rect.origin.x, y + area->rect.origin.y);
    const Vec2 start(rest.x + area->rect.size.width, rest.y);
    if (StringLabelList* cached = getCacheStringLabelList(key, "comment")) {
        // A running comment is left alone, as setting its base position would disturb the slide.
        // One that stands still follows its row.
        if (!cached->isRunningAction()) cached->setBasePosition(rest.x, rest.y);
        return cached;
    }
    UserFontSetting::CSetting font(NAME_FONT);
    // Cleaning comes before escaping because it looks for the plain "<br>" in the message.
    StringLabelList* label = GraphicUtils::drawString(layer, TagString::escapeText(cleanComment(message)), area, x,
                                                      y, kWhite, kAlignLeftMiddle, 0, false, true);
    if (!label) return nullptr;
    setCacheStringLabelList(key, "comment", label);
    // How far the text runs past the column. Text 300 wide in a column of 200 overflows by 100 and
    // scrolls; text of 200 or less stays at rest.
    const float overflow = label->getStringWidth() - area->rect.size.width;
    if (overflow <= 0) {
        label->setBasePosition(rest.x, rest.y);
        return label;
    }
    label->setBasePosition(start.x, start.y);
    // Twice the usual slide time for this distance, used both for sliding in and for the first
    // wait afterwards.
    const float slide = 2 * GameScene::getSlideTime(start, rest);
    // The run ends with the text's tail COMMENT_RUN_PAST inside the column's right edge. An
    // overflow of 100 moves it left by 100 plus that margin.
    const Vec2 end(rest.x - overflow - COMMENT_RUN_PAST, rest.y);
    // One round jumps to the right edge, slides in, waits, runs left to the end and waits again.
    // Place has to lead, because each repeat begins where the last one stopped. The run's time
    // grows with the overflow, so longer comments take longer.
    label->runStringAction(RepeatForever::create(Sequence::create(
        Place::create(Coord::UItoCCS(start)), MoveTo::create(slide, Coord::UItoCCS(rest)), DelayTime::create(slide),
        DelayTime::create(COMMENT_PAUSE), MoveTo::create(overflow * COMMENT_SECONDS_PER_UNIT, Coord::UItoCCS(end)),
        DelayTime::create(COMMENT_WAIT))));
    return label;
}

// Plans the rows outwards from the first visible one, one block of step rows above and one below
// per frame. With 10 rows, first row 4 and step 3 the frames are 4 5 6, then 1 2 3 7 8 9, then 0.
// The blocks join without overlapping, so no row is listed twice.
std::vector<std::vector<int>> FriendListBaseScene::drawOrder(int rowCount, int firstRow, int step) {
    std::vector<std::vector<int>> frames;
    if (rowCount <= 0 || step <= 0) return frames;
    const auto rowsFrom = [&](int from, std::vector<int>& out) {
        // Indexes off either end are skipped here, so the blocks may run past the list.
        for (int i = from; i < from + step; ++i)
            if (i >= 0 && i < rowCount) out.push_back(i);
    };
    // A negative first row counts as 0. One beyond the list gives an empty first frame, and the
    // rows follow from the blocks above it.
    const int first = std::max(firstRow, 0);
    std::vector<int> now;
    rowsFrom(first, now);
    frames.push_back(now);
    int up = first - step;
    int down = first + step;
    for (;;) {
        // Decided before the blocks are moved on: when the upper block starts below 0 and the
        // lower one reaches past the last row, this round takes whatever is left.
        const bool complete = up < 0 && down + step > rowCount;
        std::vector<int> frame;
        rowsFrom(up, frame);
        rowsFrom(down, frame);
        // Rounds that hit no row are dropped, so they do not cost a frame without drawing.
        if (!frame.empty()) frames.push_back(frame);
        if (complete) break;
        up -= step;
        down += step;
    }
    return frames;
}

float FriendListBaseScene::rowTop(const LayoutCache* base, int row) const {
    // Row 0 stands at the base's own top and each further row one height plus LIST_ROW_GAP lower.
    // The base must not be null.
    return base->rect.origin.y + static_cast<float>(row) * (base->rect.size.height + LIST_ROW_GAP);
}

void FriendListBaseScene::buildRowScroll(int rowCount) {
    GameLayer* rows = getLayer(LIST_ROW_LAYER);
    GameLayer* comments = getLayer(LIST_COMMENT_LAYER);
    const LayoutCache* base = getCacheLayout("friend_top_base");
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    // The comment layer is not among these conditions: without it the rows still get their
    // scrolling.
    if (!rows || !base || !scroll || !bar || !clip) return;
    // The same height plus gap as in rowTop, so the scroll range matches where the rows stand.
    const int content = static_cast<int>((base->rect.size.height + LIST_ROW_GAP) * static_cast<float>(rowCount));
    LayerScrollCreater::CreateLayerScroll(rows, getLayer(LIST_BAR_LAYER), scroll->rect, bar->rect, clip->rect,
                                          content, LayerScrollCreater::Type());
    if (!comments) return;
    // The comments get the same areas, bar layer and content height as the rows, which keeps both
    // layers to one scroll range. They need a layer of their own because the clip below is
    // narrower than the row: a base at 20 and a column at 150 clip from 170.
    LayerScrollCreater::CreateLayerScroll(comments, getLayer(LIST_BAR_LAYER), scroll->rect, bar->rect, clip->rect,
                                          content, LayerScrollCreater::Type());
    // The column's area is inside the row, which stands at the base's left.
    if (const LayoutCache* column = getCacheLayout("user_comment"))
        comments->setClip(static_cast<int>(base->rect.origin.x + column->rect.origin.x),
                          static_cast<int>(clip->rect.origin.y), static_cast<int>(column->rect.size.width),
                          static_cast<int>(clip->rect.size.height));
}

void FriendListBaseScene::startRows(std::vector<std::vector<int>> frames) {
    // Starting again replaces the old plan and forgets the drawn rows, so a rebuilt list begins
    // from a clean state.
    _pendingRows = std::move(frames);
    _nextRowStep = 0;
    _drawnRows.clear();
    if (!_pendingRows.empty()) drawRowsOf(_pendingRows[_nextRowStep++]);
    // True at once when the plan has one frame or none; the knob is then free from the start.
    _allRowsDrawn = _nextRowStep >= _pendingRows.size();
    enableKnob(_allRowsDrawn);
}

void FriendListBaseScene::drawNextRows() {
    if (_allRowsDrawn) return;
    // With three frames startRows draws the first, the next call the second, and the call after
    // that the third, which also frees the knob.
    if (_nextRowStep < _pendingRows.size()) drawRowsOf(_pendingRows[_nextRowStep++]);
    if (_nextRowStep >= _pendingRows.size()) {
        _allRowsDrawn = true;
        enableKnob(true);
    }
}

void FriendListBaseScene::drawRowsOf(const std::vector<int>& rows) {
    for (int row : rows) {
        drawRow(row);
        // Noted in drawing order, which is the plan's order and not ascending.
        _drawnRows.push_back(row);
    }
}

void FriendListBaseScene::enableKnob(bool enabled) {
    // While rows are still missing the knob takes no touches, so it cannot be dragged to a part of
    // the list that is not drawn. Without a row layer or a bar there is nothing to lock.
    if (GameLayer* rows = getLayer(LIST_ROW_LAYER))
        if (ScrollBar* bar = rows->getScrollBar()) bar->setTouchEnabled(enabled);
}
