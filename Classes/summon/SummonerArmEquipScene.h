#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "summon/SummonerArmListBaseScene.h"

class GameSprite;
class SpriteButton;
class UserArmsInfo;

// The arms list on which the player picks what a summoner wears: a tap
// chooses an arms under a bobbing cursor and previews it on the summoner;
// Equip makes it the summoner's arms at once and leaves the change for the
// server; Sale leads on to the arms sale list.
class SummonerArmEquipScene : public SummonerArmListBaseScene {
public:
    static constexpr int SCENE_ID = 21010;
    static constexpr int SALE_SCENE_ID = 21340;
    static constexpr float EQUIP_X = 500, EQUIP_Y = 544;
    // The short button shrunk to end inside the screen's right edge.
    static constexpr float EQUIP_WIDTH = 136;
    static constexpr float SALE_X = 464, SALE_Y = 170;
    static constexpr float CURSOR_SCALE = 0.9f;
    static constexpr int CURSOR_Z = 100;
    static constexpr int EQUIP_DOT_ANIME = 5;
    static constexpr int TOUCH_DOT_ANIME = 2;

    static SummonerArmEquipScene* create() { return new SummonerArmEquipScene(); }
    SummonerArmEquipScene();
    ~SummonerArmEquipScene() override;

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initSubHeader() override;
    void touchSummonerArm(int index) override;
    void touchSummonerTab(int) override {}
    void changeTabProc() override { clearChoice(); }
    void onChangeSummoner(int) override { clearChoice(); }
    void redrawEndProc() override { updateCursor(); }
    void onCustomEvent() override;

    void touchEquipButton();
    void touchSaleButton();
    // Equip: the chosen arms worn at once, kept as pending for the summoner.
    void onChangeArmEquip();
    void clearChoice();
    void updateCursor();

    UserArmsInfo* getChosenArms() const { return _chosen.get(); }
    const std::map<int, std::string>& getPendingEquip() const { return _pending; }
    GameSprite* getCursor() const { return _cursor.get(); }
    SpriteButton* getEquipButton() const { return _equipButton.get(); }
    SpriteButton* getSaleButton() const { return _saleButton.get(); }
    bool isEquipEnabled() const { return _equipEnabled; }

private:
    void setEquipEnabled(bool on);

    engine::RefPtr<UserArmsInfo> _chosen;
    engine::RefPtr<GameSprite> _cursor;
    engine::RefPtr<SpriteButton> _equipButton;
    engine::RefPtr<SpriteButton> _saleButton;
    std::map<int, std::string> _pending;
    bool _equipEnabled = false;
};
