#pragma once
#include "base/Ref.h"
#include "item/ItemCreateDetailBaseScene.h"

class ItemMst;
class Slider;

// The item crafting window (scene id 8410): the player picks a count on the
// slider; a craft changes the stores at once and is recorded for the
// crafting request sent later.
class ItemCreateDetailScene : public ItemCreateDetailBaseScene {
public:
    static constexpr int SCENE_ID = 8410;

    ItemCreateDetailScene();
    ~ItemCreateDetailScene() override;

    // The largest count up to 999 the player can craft now.
    static int getCreateMaxCount(const RecipeMst* recipe);
    void drawMaterialList();
    static ItemMst* RecipeToItem(const RecipeMst* recipe);

    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void confirmAnswerYes(int id) override;

    void drawWindowTitle(const LayoutCache* at, float dy) override;
    void drawThumbnail(const LayoutCache* at, float dy, int productId) override;
    void drawRecipeHaveCount(const LayoutCache* at, float dy) override;
    void drawRecipeDescription(const LayoutCache* at, float dy) override;
    void drawSliderArea(float dy, const engine::RefVector<ItemCreateCostInfo>& costs) override;
    SpriteButton* drawCreateButton(const LayoutCache* at, float dy) override;
    bool canCreateItemConectStart() override;
    void startCreateItem() override;
    bool isSlider() const override { return true; }

    Slider* getSlider() const { return _slider.get(); }
    int getSliderValue() const;
    void setSliderValue(int value);
    int getSliderMax() const { return _sliderMax; }

private:
    engine::RefPtr<Slider> _slider;
    engine::RefPtr<SpriteButton> _itemCreateButton;
    int _sliderMax = 0;
};
