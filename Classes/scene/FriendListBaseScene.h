#pragma once
#include <string>
#include <vector>

#include "scene/GameScene.h"

class LayoutCache;
class StringLabelList;

// The base of the lists whose rows show another player: row operations that
// place each part of a row at its layout area moved by the row's origin,
// every node cached under the row's group key and only moved afterwards.
// Texts are taken when a node is first made. Names and titles are plain
// labels and comments are escaped before the rich-text label reads them:
// another player's text is never read for tags.
class FriendListBaseScene : public GameScene {
public:
    static constexpr const char* NAME_FONT = "HiraKakuProN-W6";
    static constexpr float FAVOURITE_SHIFT = 30;
    static constexpr int MAX_RANK = 999;
    // The run of a comment wider than its area: a pause, then the move left
    // at this many seconds a unit, then a wait before the next round.
    static constexpr float COMMENT_PAUSE = 0.5f;
    static constexpr float COMMENT_SECONDS_PER_UNIT = 0.04f;
    static constexpr float COMMENT_WAIT = 1.0f;
    static constexpr float COMMENT_RUN_PAST = 5;

    FriendListBaseScene() : GameScene(71) {}

    // The fixed sprites of a row, one row each in the element table.
    enum class Mark { Friend, Follow, New, Favorite, Line, PlayDateIcon, FollowDateIcon, RankIcon, TitleIcon,
                      FriendPointIcon };
    struct MarkRow {
        Mark mark;
        const char* element;  // the name inside the row's cache group
        const char* frame;
        bool sized;     // stretched to the area
        bool flashing;  // blinks in step with the screen's other marks
    };
    static const MarkRow* findMark(Mark mark);
    // Each does nothing without its area.
    GameSprite* drawMark(Mark mark, int layer, const std::string& key, const LayoutCache* area, float x, float y);

    GameSprite* drawFrame(int layer, const std::string& key, const LayoutCache* area, float x, float y, int tag);
    void drawThumbnail(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                       const std::string& profileInfo);
    GameSprite* drawFriendMark(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::Friend, layer, key, area, x, y);
    }
    GameSprite* drawFollowMark(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::Follow, layer, key, area, x, y);
    }
    GameSprite* drawNew(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::New, layer, key, area, x, y);
    }
    // Afterwards the whole row group is shown.
    GameSprite* drawFavorite(int layer, const std::string& key, const LayoutCache* area, float x, float y);
    GameSprite* drawLine(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::Line, layer, key, area, x, y);
    }
    GameSprite* drawPlayDateIcon(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::PlayDateIcon, layer, key, area, x, y);
    }
    GameSprite* drawFollowDateIcon(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::FollowDateIcon, layer, key, area, x, y);
    }
    GameSprite* drawRankIcon(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::RankIcon, layer, key, area, x, y);
    }
    GameSprite* drawTitleIcon(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::TitleIcon, layer, key, area, x, y);
    }
    GameSprite* drawFriendPointIcon(int layer, const std::string& key, const LayoutCache* area, float x, float y) {
        return drawMark(Mark::FriendPointIcon, layer, key, area, x, y);
    }

    // Right-aligned on the area's right edge; above 999 shows 999.
    BitmapLabelEx* drawRank(int layer, const std::string& key, const LayoutCache* area, float x, float y, int level);
    // "+" and the points of the best open rule of the friend type; nothing
    // without one.
    BitmapLabelEx* drawFriendPoint(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                                   int friendType);
    StringLabel* drawName(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                          const std::string& name, bool favourite);
    StringLabel* drawTitle(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                           const std::string& title, int colourId);
    // The time since the login (a Unix time) in its largest whole unit.
    StringLabel* drawPlayDate(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                              long long lastLoginTime);
    // One line; a comment wider than the area starts at its right edge and
    // runs left for ever, one that fits rests at the left edge.
    StringLabelList* drawComment(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                                 const std::string& message);

    // The message without "\r", "\n" and "<br>".
    static std::string cleanComment(const std::string& message);

    // A long list opens at once and fills in over the following frames.
    // The rows to draw from a first row: first .. first + step - 1 at once,
    // then each later frame step rows above and step below; rows outside
    // the list are left out. One entry a frame.
    static std::vector<std::vector<int>> drawOrder(int rowCount, int firstRow, int step);
    bool isAllDrawn() const { return _allRowsDrawn; }
    // The rows drawn so far, in drawing order.
    const std::vector<int>& getDrawnRows() const { return _drawnRows; }
    // One frame's share of the rows still to draw.
    void drawNextRows();

protected:
    // The layers a scrolling player list stands on; rows stand one row base
    // height plus the gap apart.
    static constexpr int LIST_ROW_LAYER = 2;
    static constexpr int LIST_COMMENT_LAYER = 3;
    static constexpr int LIST_BAR_LAYER = 4;
    static constexpr float LIST_ROW_GAP = 10;

    // Row i of the list at its place (the list's own drawing).
    virtual void drawRow(int row) { (void)row; }
    // The top of row i below the "friend_top_base" area.
    float rowTop(const LayoutCache* base, int row) const;
    // The row and comment layers scroll together over rowCount rows; the
    // running comments show only inside their column.
    void buildRowScroll(int rowCount);
    // Forgets the rows drawn and draws the first frame's rows now; the knob
    // can be dragged once every row exists.
    void startRows(std::vector<std::vector<int>> frames);
    // The cached sprite of the frame, made once (at the area's size when
    // sized), moved each call.
    GameSprite* placeSprite(int layer, const std::string& key, const std::string& name, const std::string& frame,
                            const LayoutCache* area, float x, float y, int z, bool sized, bool flashing = false);
    StringLabel* placeLabel(int layer, const std::string& key, const std::string& name, const std::string& text,
                            const engine::Color3B& colour, int align, const LayoutCache* area, float x, float y);
    BitmapLabelEx* placeNumber(int layer, const std::string& key, const std::string& name, const std::string& text,
                               const LayoutCache* area, float x, float y);

private:
    void drawRowsOf(const std::vector<int>& rows);
    void enableKnob(bool enabled);

    std::vector<std::vector<int>> _pendingRows;
    std::vector<int> _drawnRows;
    size_t _nextRowStep = 0;
    bool _allRowsDrawn = false;
};
