#pragma once
#include "ui/BaseView.h"

class UICacheOwner;

// The window of a party combo's details on a layer of the screen. The combo
// id is kept for the screen; the window itself does not depend on it. No
// per-frame work: the view hears no long presses.
class XqbUseDetailView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "XqbUseDetailView";

    static XqbUseDetailView* create(UICacheOwner* scene, int layer, int id);

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    void update(float) override {}
    int getXqbId() const { return _id; }
    float getWindowWidth() const { return _windowWidth; }

private:
    XqbUseDetailView() = default;
    bool init(UICacheOwner* scene, int layer, int id);

    int _layer = 0;
    int _id = 0;
    float _windowWidth = 0;
};
