#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class BattleManager;
class BattleParty;
class ItemMst;

// The use of a battle item (10110), pushed over the battle for the item
// slot the player tapped: the item's information box, then either a
// confirmation (an item without a target) or the choice of the unit to use
// it on. It stays open while items of that slot remain.
class BattleItemTargetSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10110;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int FIGURE_LAYER = 2;
    static constexpr int FIELD_MASK_LAYER = 10;
    static constexpr int LIFT_LAYER = 13;
    static constexpr int PANEL_TOUCH_LAYER = 25;
    static constexpr int ITEM_AREA_LAYER = 27;
    static constexpr int CLOSE_BUTTON_TAG = 1015;
    static constexpr int WINDOW_LAYER_FIRST = 41;
    static constexpr int LABEL_LAYER = 42;
    static constexpr int INFO_LAYER = 43;
    static constexpr int CONFIRM_ID = 1000;
    static constexpr int MASK_ALPHA = 180;
    static constexpr int FIELD_MASK_Z = 100;
    static constexpr int ITEM_MASK_Z = 20;
    static constexpr const char* LAYOUT = "layout/battleinfo/BattleItemInfo.csv";
    static constexpr const char* USE_LABEL_FRAME = "c_label_orange28_use_unit.png";
    static constexpr const char* HAVE_LABEL_FRAME = "txt_possessionnumber_l.png";
    static constexpr const char* CONFIRM_TEXT = "ITEM_USE_CONFIRM";
    static constexpr const char* INFO_FONT = "HiraKakuProN-W6";
    // The masks by name.
    static constexpr const char* SCREEN_MASK = "item_use_screen";
    static constexpr const char* FIELD_MASK = "item_use_field";
    static constexpr const char* ITEM_AREA_MASK = "item_use_item_area";
    static constexpr const char* PARTY_PANEL_MASK = "item_use_party_panel";

    // What opening does for an item's target kind.
    struct TargetRule {
        int kind;               // -1: any kind not listed
        bool enemyTarget;       // the enemies' figures are lifted, the party panels masked
        bool confirmOnly;       // the whole screen masked and the use confirmed
    };
    static const TargetRule& ruleOf(int targetKind);

    BattleItemTargetSelectScene();

    // The item of the slot by display order.
    void setParam(int slot);
    ItemMst* getItem() const { return _item.get(); }
    bool isEnemyTarget() const { return _enemyTarget; }
    bool isConfirmOnly() const { return _confirmOnly; }
    bool isFinished() const { return _finished; }
    int getMaskLayer() const { return _maskLayer; }
    // The explanation shown in the information box.
    const std::string& getExplainText() const { return _explain; }

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void initSubHeader() override {}
    void initialize() override;
    void updateEvent() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void scriptEvent(const std::string& name, const std::string& param) override;
    bool isFinishedScriptEvent(const std::string& name, const std::string& param) override;

    void useItem(int position);
    void setItemInfo();
    void setTouchNavi();
    void offTouchNavi() {}
    void setMaskItemArea();
    void setMaskLayer(int layer) { _maskLayer = layer; }
    void checkTutorialState() {}
    void setEnemyTouchNavi() {}
    int getTargetParty() const { return 0; }

private:
    BattleParty* activeParty() const;

    engine::RefPtr<ItemMst> _item;
    engine::RefPtr<BattleManager> _manager;
    std::string _explain;
    bool _enemyTarget = false;
    bool _confirmOnly = false;
    bool _finished = false;
    bool _closed = false;
    int _maskLayer = ITEM_AREA_LAYER;
};
