#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

class GameSprite;
class ItemBaseMst;
class ItemExplainMstBase;
class SpriteButton;
class StringLabelList;
class UserSphereInfo;

// The detail pop-up of a sphere (scene id 8500), for a sphere master record
// or an owned sphere, over the layers after a base layer B: B + 2 dims the
// screen, B + 3 holds the window. An owned sphere's favourite flag can be
// switched here; the change rides on the one queued favourite request. A tap
// on the background or back closes it.
class SphereItemDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 8500;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int FAVORITE_ICON_Z = 102;
    static constexpr int SPHERE_ICON_Z = 10;
    static constexpr float BACK_RECT_Y = 175;
    static constexpr float BACK_RECT_MARGIN = 287;
    static constexpr const char* LAYOUT = "layout/item/ItemDetail_640x1136.csv";
    static constexpr const char* LAYOUT_SKILL_HEAD = "layout/skill/DrawSkillHeadLine.csv";
    static constexpr const char* LAYOUT_SKILL_DESC = "layout/skill/DrawSkillDescLine.csv";
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";
    enum SCENE_TYPE { TYPE_MASTER = 0, TYPE_USER = 1 };

    static SphereItemDetailScene* create() { return new SphereItemDetailScene(); }
    SphereItemDetailScene();
    ~SphereItemDetailScene() override;

    void setParam(const ItemBaseMst* record, int returnLayer);
    void setParam(UserSphereInfo* sphere, int returnLayer);

    void drawItemDetail();
    void drawFavoBtn();
    void updateFavoBtn();
    void touchFavoriteBtn();

    // --- scene
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override {}
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const ItemBaseMst* getRecord() const { return _record; }
    const ItemExplainMstBase* getExplain() const { return _explain; }
    UserSphereInfo* getSphere() const { return _sphere.get(); }
    int getReturnLayer() const { return _returnLayer; }
    int getWindowLayer() const { return _returnLayer + 3; }
    SCENE_TYPE getSceneType() const { return _kind; }
    SpriteButton* getFavoriteButton() const { return _favoriteButton.get(); }
    StringLabelList* getNameLabel() const { return _nameLabel.get(); }
    // The background's tap area that closes the page.
    GameSprite* getBackRect() const { return _backRect.get(); }
    // The cache group of the owned sphere's favourite icon.
    std::string getFavoriteKey() const;

private:
    void drawSeparator(const std::string& control);
    // The window, thumbnail, icons, name, skills and whatever explanation the sphere has.
    void drawWindow(int layer);
    void closePage();

    const ItemBaseMst* _record = nullptr;          // a master record: lives with its table
    const ItemExplainMstBase* _explain = nullptr;  // lives with its table
    engine::RefPtr<UserSphereInfo> _sphere;
    int _returnLayer = 73;
    SCENE_TYPE _kind = TYPE_MASTER;
    engine::RefPtr<SpriteButton> _favoriteButton;
    engine::RefPtr<StringLabelList> _nameLabel;
    engine::RefPtr<GameSprite> _backRect;
    bool _closing = false;
};
