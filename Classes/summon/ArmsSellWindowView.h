#pragma once
#include <string>

#include "base/Types.h"
#include "ui/BaseView.h"

class BitmapLabelEx;
class GameSprite;
class SpriteButton;

// A window of a list screen drawn on one layer of its own: the function
// plate under the window's parts.
class SubWindowView : public BaseView {
public:
    int getLayerID() override { return _layer; }
    GameSprite* getFrame() const { return _frame; }

protected:
    SubWindowView() = default;
    bool init(int layer);
    // The plate 8 units wider than its picture, centred on the picture's own
    // width at 5 units left of the position.
    void drawFrame(const engine::Vec2& position);

    int _layer = 0;

private:
    GameSprite* _frame = nullptr;  // held by the cache
};

// The arms sale's window: how many arms are picked and the Zod they bring,
// in bitmap figures, and the sale button raising VIEW_MSG_ARM_SELL with an
// empty text. The button starts disabled; the screen enables it while
// something is picked.
class ArmsSellWindowView : public SubWindowView {
public:
    static constexpr const char* CACHE_KEY = "ArmsSellWindowView";
    static constexpr const char* FONT = "font/common_num16_font.fnt";
    static constexpr const char* FONT_IMAGE = "font/common_num16_font.png";

    static ArmsSellWindowView* create(int layer, float x, float y);
    std::string getCacheKey() override { return CACHE_KEY; }

    void updateSellNum(int count);
    void updateGetZod(int zod);
    void setSellButtonEnable(bool on);
    // What a lift on the enabled sale button does.
    void pressSellButton();

    bool isSellButtonEnabled() const { return _sellEnabled; }
    SpriteButton* getSellButton() const { return _sellButton; }
    BitmapLabelEx* getCountLabel() const { return _count; }
    BitmapLabelEx* getZodLabel() const { return _zod; }
    const engine::Vec2& getPosition() const { return _at; }

private:
    ArmsSellWindowView() = default;
    void createView();

    engine::Vec2 _at;
    SpriteButton* _sellButton = nullptr;  // these three are held by the cache
    BitmapLabelEx* _count = nullptr;
    BitmapLabelEx* _zod = nullptr;
    bool _sellEnabled = false;
};
