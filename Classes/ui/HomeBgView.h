#pragma once
#include <string>

#include "ui/BgView.h"

class NaviCharaMst;

// The home screen's background on a layer of its own: the background's
// picture with its top at the top of the screen, its effects on the same
// layer at half the picture's height, and a black mask over the screen as
// dark as the battle-background row asks. The layer is named after the
// background id, so a second set-up of the same id changes nothing.
class HomeBgView : public BgView {
public:
    static constexpr const char* LAYER_NAME_PREFIX = "homebgview_";
    static constexpr const char* MASK_TAG = "home_bg_view";
    static constexpr int MASK_Z = 1000;

    static HomeBgView* create(int layer, int bgId);
    ~HomeBgView() override;

    // 0 (nothing changes) when the layer already shows bgId; otherwise the
    // layer is cleared, its slides turned off, a view added and the layer
    // named; 1.
    static int SetupBGToLayer(int bgId, int layer);
    // The background of the home background mission of the current home
    // type (the define table's default when none is chosen); 0 when there is
    // no such mission.
    static int SetupBGToLayerFromHomeType(int layer);
    // The navigator's background; 0 for no navigator.
    static int SetupBGToLayerWithNaviCharaMst(int layer, const NaviCharaMst* navigator);
    // The mask's opacity for the row's percentage: 0 without a row or outside 0 to 100 %.
    static int maskOpacity(int bgId);

private:
    HomeBgView() = default;
    bool init(int layer, int bgId) override;
};
