#pragma once
#include <vector>

#include "ui/BaseView.h"

class BitmapLabelEx;
class GameSprite;

// The attack-type icons of a skill, physical first then magic, each with its
// percentage below; a value of 0 draws nothing and takes no room. The parts
// go to the layer; on an id that names no layer they are the view's own
// children, placed from the view's origin, so a view added under another
// node moves with it.
class SkillPerIconView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SkillPerIconCacheKey";
    static constexpr float ICON_STEP = 34;
    static constexpr int NO_LAYER = -1;

    static SkillPerIconView* create(int layer, float x, float y, const std::vector<int>& values);

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    // The icon and number of index i (0 physical, 1 magic), null when not drawn.
    GameSprite* getIcon(int index);
    BitmapLabelEx* getNumber(int index);

private:
    SkillPerIconView() = default;
    bool init(int layer, float x, float y, const std::vector<int>& values);
    void createView();
    void keep(engine::Node* node, float x, float y);

    int _layer = 0;
    float _x = 0, _y = 0;
    std::vector<int> _values;
    bool _onLayer = true;
};
