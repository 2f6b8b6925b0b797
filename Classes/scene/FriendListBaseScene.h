#pragma once
#include <string>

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

protected:
    // The cached sprite of the frame, made once (at the area's size when
    // sized), moved each call.
    GameSprite* placeSprite(int layer, const std::string& key, const std::string& name, const std::string& frame,
                            const LayoutCache* area, float x, float y, int z, bool sized, bool flashing = false);
    StringLabel* placeLabel(int layer, const std::string& key, const std::string& name, const std::string& text,
                            const engine::Color3B& colour, int align, const LayoutCache* area, float x, float y);
    BitmapLabelEx* placeNumber(int layer, const std::string& key, const std::string& name, const std::string& text,
                               const LayoutCache* area, float x, float y);
};
