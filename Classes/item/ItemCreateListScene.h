#pragma once
#include "item/CreateListBaseScene.h"

// The item recipes of the factory (scene id 8400), in the order they are
// offered; no sort button.
class ItemCreateListScene : public CreateListBaseScene {
public:
    static constexpr int SCENE_ID = 8400;
    static constexpr int KIND = 20;

    ItemCreateListScene();

    void initSubHeader() override;
    void createRecipeList() override;
    void drawThumbnail(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe) override;
    void drawRecipeDescription(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe) override;
    bool getFilterFlg() override;
    void touchRecipe(int index) override;
    int getProductKind() const override { return KIND; }
};
