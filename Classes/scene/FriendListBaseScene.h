#pragma once
#include <string>

#include "scene/GameScene.h"

class LayoutCache;

// The base of the lists whose rows show another player: row operations that
// place each part of a row at its layout area moved by the row's origin,
// every node cached under the row's group key and only moved afterwards.
// Names and titles are plain labels: another player's text is never read
// for tags.
// Least form: draws the row parts as plain sprites and labels; does not yet draw face icons, comments, play dates or flashing marks.
class FriendListBaseScene : public GameScene {
public:
    static constexpr const char* NAME_FONT = "HiraKakuProN-W6";
    static constexpr float FAVOURITE_SHIFT = 30;

    FriendListBaseScene() : GameScene(71) {}

    // Each does nothing without its area.
    GameSprite* drawFrame(int layer, const std::string& key, const LayoutCache* area, float x, float y, int tag);
    GameSprite* drawFriendMark(int layer, const std::string& key, const LayoutCache* area, float x, float y);
    GameSprite* drawFollowMark(int layer, const std::string& key, const LayoutCache* area, float x, float y);
    GameSprite* drawRankIcon(int layer, const std::string& key, const LayoutCache* area, float x, float y);
    BitmapLabelEx* drawRank(int layer, const std::string& key, const LayoutCache* area, float x, float y, int level);
    GameSprite* drawFavorite(int layer, const std::string& key, const LayoutCache* area, float x, float y);
    StringLabel* drawName(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                          const std::string& name, bool favourite);
    GameSprite* drawTitleIcon(int layer, const std::string& key, const LayoutCache* area, float x, float y);
    StringLabel* drawTitle(int layer, const std::string& key, const LayoutCache* area, float x, float y,
                           const std::string& title, int colourId);
    GameSprite* drawLine(int layer, const std::string& key, const LayoutCache* area, float x, float y);

protected:
    // The cached sprite of the frame, made once at the area's size, moved each call.
    GameSprite* placeSprite(int layer, const std::string& key, const std::string& name, const std::string& frame,
                            const LayoutCache* area, float x, float y, int z, bool sized);
    StringLabel* placeLabel(int layer, const std::string& key, const std::string& name, const std::string& text,
                            const engine::Color3B& colour, const LayoutCache* area, float x, float y);
};
