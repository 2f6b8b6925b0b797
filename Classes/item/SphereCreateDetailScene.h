#pragma once
#include "item/ItemCreateDetailBaseScene.h"

// The sphere crafting window (scene id 8631): one sphere a craft; the
// consumed spheres and the Zod go at once and the craft and the spheres are
// recorded for the crafting request sent later.
class SphereCreateDetailScene : public ItemCreateDetailBaseScene {
public:
    static constexpr int SCENE_ID = 8631;

    SphereCreateDetailScene();

    void confirmAnswerYes(int id) override;

    void drawWindowTitle(const LayoutCache* at, float dy) override;
    void drawThumbnail(const LayoutCache* at, float dy, int productId) override;
    void drawRecipeHaveCount(const LayoutCache* at, float dy) override;
    void drawRecipeDescription(const LayoutCache* at, float dy) override;
    SpriteButton* drawCreateButton(const LayoutCache* at, float dy) override;
    void updateZod() override;
    bool canCreateItemConectStart() override;
    void startCreateItem() override;
    void createCostInfo(int recipeId) override;
};
