#pragma once
#include "item/ItemCreateDetailBaseScene.h"
#include "ui/GameSprite.h"

// The arms crafting window (scene id 21110): one arms a craft after a
// confirmation, sent to the server at once; the window is refreshed from the
// stores the reply updates.
class ArmsCreateDetailScene : public ItemCreateDetailBaseScene {
public:
    static constexpr int SCENE_ID = 21110;
    static constexpr int ARMS_KIND = 11;

    ArmsCreateDetailScene();

    void initialize() override;
    void confirmAnswerYes(int id) override;
    bool checkConnectResult() override;
    void onConnectError() override;
    void updateCreateItem();

    void drawWindowTitle(const LayoutCache* at, float dy) override;
    void drawThumbnail(const LayoutCache* at, float dy, int productId) override;
    void drawRecipeHaveCount(const LayoutCache* at, float dy) override;
    void drawRecipeDescription(const LayoutCache* at, float dy) override;
    SpriteButton* drawCreateButton(const LayoutCache* at, float dy) override;
    bool canCreateItemConectStart() override;
    void startCreateItem() override;

    bool isReplyPending() const { return isReplyAwaited(); }
    GameSprite* getSummonerPicture() const { return _summonerPicture.get(); }

private:
    engine::RefPtr<GameSprite> _summonerPicture;
    // The craft recorded before a request the server did not take.
    void withdrawCraft();
};
