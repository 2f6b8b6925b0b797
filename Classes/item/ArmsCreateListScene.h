#pragma once
#include "item/CreateListBaseScene.h"

class SpriteButton;

// The arms recipes of the factory (scene id 8650), sorted and filtered as
// unit status records under the list's own settings; each row shows the
// arms' four level-one stats and, when a summoner wears arms of its kind,
// that summoner's picture.
class ArmsCreateListScene : public CreateListBaseScene {
public:
    static constexpr int SCENE_ID = 8650;
    static constexpr int KIND = 11;
    static constexpr float SORT_X = 548;
    static constexpr float SORT_Y = 170;
    static constexpr float VALUE_BOX = 80;
    static constexpr float PICTURE_DX = 382;
    static constexpr float PICTURE_DY = 2;

    ArmsCreateListScene();

    void initialize() override;
    void initSubHeader() override;
    void createRecipeList() override;
    void drawThumbnail(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe) override;
    void drawRecipeDescription(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe) override;
    bool getFilterFlg() override { return true; }
    void touchSortFilterBtn() override;
    void touchRecipe(int index) override;
    void updateSortFilterBtn() override;
    int getProductKind() const override { return KIND; }

    SpriteButton* getSortButton(bool used) const;
};
