#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/GachaMst.h"
#include "ui/BaseView.h"

class Slider;
class SpriteButton;
class StringLabel;

// The gacha's draw panel: how many draws to make (1 to what the friend
// points pay for, held to the detail's draw limit), what they need and what
// the player has, and the summon button raising VIEW_MSG_SUMMON_GACHA with
// the count. A cost that is not above 0 or a maximum below 1 switches the
// slider off and disables the button.
class GachaSliderView : public BaseView {
public:
    static constexpr const char* VIEW_MSG_SUMMON_GACHA = "VIEW_MSG_SUMMON_GACHA";
    static constexpr const char* CACHE_KEY = "GachaSliderView";
    static constexpr int SLIDER_TAG = 1000;
    static constexpr int PLUS_TAG = 1001;
    static constexpr int MINUS_TAG = 1002;
    static constexpr int EDIT_BOX_TAG = 1003;
    static constexpr float BLOCK_WIDTH = 640;
    static constexpr float BLOCK_HEIGHT = 312;

    // The largest draw count: balance / cost held to the limit text (a
    // leading decimal integer, 0 without digits); 0 when a cost is not
    // above 0.
    static int maxDrawCount(int costPerDraw, long long balance, const std::string& limitText);

    static GachaSliderView* create(int layer, const engine::Rect& rect, GachaMst* gacha, GachaDetailMst* detail);

    void update(float dt) override;
    void updateNeedPt();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }

    // Presses the summon button (what its touch does).
    void pressSummon();
    Slider* getSlider() const { return _slider.get(); }
    SpriteButton* getSummonButton() const { return _summonButton; }
    // The panel's frame, UI points.
    const engine::Rect& getRect() const { return _rect; }
    bool isSummonEnabled() const { return _summonEnabled; }
    int getMaxCount() const { return _max; }
    int getCostPerDraw() const { return _cost; }
    int getNeedPoint() const { return _need; }
    int getValue() const;
    // The edit box's open flag, as its open and close callbacks set it.
    void setEditBoxOpen(bool open) { _editOpen = open; }

private:
    GachaSliderView() = default;
    void createView();

    int _layer = 0;
    engine::Rect _rect;
    engine::RefPtr<GachaMst> _gacha;
    engine::RefPtr<GachaDetailMst> _detail;
    long long _balance = 0;
    int _cost = 0;
    int _max = 0;
    int _need = 0;
    bool _summonEnabled = false;
    engine::RefPtr<Slider> _slider;
    StringLabel* _needLabel = nullptr;  // kept by the cache
    SpriteButton* _summonButton = nullptr;
    bool _editOpen = false;
    bool _editOpenLastFrame = false;
};
