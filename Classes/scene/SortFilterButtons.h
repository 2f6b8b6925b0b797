#pragma once
#include <string>

class GameScene;
class SpriteButton;

// The sort and filter button pair of a list screen, both at one place: the
// plain look and the filter-in-use look, made once and cached under
// (GROUP, "default") and (GROUP, "used"). Exactly one is shown and takes
// touches, or neither while a search hides them.
class SortFilterButtons {
public:
    SortFilterButtons() = delete;
    static constexpr const char* GROUP = "sort_filter_btn";

    static void update(GameScene* scene, int layer, float x, float y, int plainTag, int usedTag, bool filterUse);
    // The same pair cached under a group of the screen's own.
    static void update(GameScene* scene, const std::string& group, int layer, float x, float y, int plainTag,
                       int usedTag, bool filterUse);
    static void hide(GameScene* scene);
    // Null before the first update.
    static SpriteButton* get(const GameScene* scene, bool filterUse);
};
