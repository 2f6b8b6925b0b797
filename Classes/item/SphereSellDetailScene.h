#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class ExplainView;
class SpriteButton;
class SphereItemMst;
class UserSphereInfo;

// The sphere sell pop-up (scene id 8621) over the layers B + 1 to B + 3: the
// sphere, its skill lines and the Zod it brings; the checks come one
// confirmation at a time and the sale goes out at once. The reply's groups
// change the stores; a server message leaves the pop-up open and idle.
class SphereSellDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 8621;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int HEADER_LAYER = 71;
    enum { CONFIRM_ZOD_OVER = 1, CONFIRM_PRECIOUS = 2, CONFIRM_RARE = 3, CONFIRM_SELL = 4 };
    enum { NOTICE_RESULT = 5 };
    static constexpr const char* LAYOUT = "layout/item/SphereSellDetail.csv";
    static constexpr const char* LAYOUT_PARTS = "layout/item/RecipeListParts.csv";
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";
    static constexpr const char* MASK_NAME = "sphere_sell_mask";

    static SphereSellDetailScene* create() { return new SphereSellDetailScene(); }
    SphereSellDetailScene();
    ~SphereSellDetailScene() override;

    void setParam(UserSphereInfo* sphere, int baseLayer);
    void setAfterSale(std::function<void()> callback) { _afterSale = std::move(callback); }
    void setOnCancel(std::function<void()> callback) { _onCancel = std::move(callback); }

    void setItemInfo();
    void changeNextState();
    void sellCheck();
    void beforeSellConect();
    void afterSellConect();

    // --- scene
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool checkConnectResult() override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void onTouchAndroidBackKey() override;
    bool touchBackPressed() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

    // --- state, also for tests
    int getCheckState() const { return _checkState; }
    int getSellValue() const { return _sellValue; }
    bool isSold() const { return _sold; }
    bool isClosing() const { return _closing; }
    bool isAwaitingReply() const { return _awaiting; }
    ExplainView* getSkillView() const { return _skillView.get(); }
    SpriteButton* getSellButton() const { return _sellButton.get(); }

private:
    void close();

    int _baseLayer = 73;
    engine::RefPtr<UserSphereInfo> _sphere;
    const SphereItemMst* _master = nullptr;  // lives with its table
    int _sellValue = 0;
    int _checkState = 0;
    bool _asking = false;
    bool _awaiting = false;
    bool _sold = false;
    bool _closing = false;
    bool _leaving = false;
    engine::RefPtr<ExplainView> _skillView;
    engine::RefPtr<SpriteButton> _sellButton;
    engine::RefPtr<SpriteButton> _returnButton;
    std::function<void()> _afterSale;
    std::function<void()> _onCancel;
};
