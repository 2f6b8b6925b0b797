#pragma once
#include "item/CreateListBaseScene.h"

class SpriteButton;

// The sphere recipes of the factory (scene id 8630), sorted and filtered by
// the sphere box's rules under the crafting list's own settings; its sort
// button opens the sphere sort dialog in its crafting-list form.
class SphereCreateListScene : public CreateListBaseScene {
public:
    static constexpr int SCENE_ID = 8630;
    static constexpr int KIND = 21;
    static constexpr int SORT_DEFAULT_TAG = 1;
    static constexpr int SORT_USED_TAG = 2;
    static constexpr float SORT_X = 548;
    static constexpr float SORT_Y = 170;

    SphereCreateListScene();

    void initialize() override;
    void initSubHeader() override;
    void createRecipeList() override;
    void drawThumbnail(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe) override;
    void drawRecipeDescription(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe) override;
    bool getFilterFlg() override;
    void touchSortFilterBtn() override;
    void touchRemoveFilterBtn() override;
    void touchRecipe(int index) override;
    void updateSortFilterBtn() override;
    int getProductKind() const override { return KIND; }

    SpriteButton* getSortButton(bool used) const;
};
