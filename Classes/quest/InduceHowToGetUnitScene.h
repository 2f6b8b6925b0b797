#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class SpriteButton;
class StringLabelList;
class UnitMst;

// The dialog a screen pushes over itself when the player touches a unit
// they do not own (id 60000): a titled window explaining why, the unit in a
// list, and either a question leading to the summon top (units got by
// summoning or the gacha) or a single OK.
class InduceHowToGetUnitScene : public GameScene {
public:
    static constexpr int SCENE_ID = 60000;
    static constexpr int SUMMON_TOP_SCENE_ID = 4000;
    // Openers whose own back scene the summon top returns to.
    static constexpr int UNIT_EVO_DETAIL_SCENE_ID = 2410;
    static constexpr int ARMS_EVO_DETAIL_SCENE_ID = 21210;
    // The party-combo catalogue only ever offers OK.
    static constexpr int XQB_CATALOG_SCENE_ID = 4302;
    static constexpr int GETTING_TYPE_SUMMON = 2;
    static constexpr int GETTING_TYPE_GACHA = 3;

    InduceHowToGetUnitScene();

    // The three layers are baseLayer, + 1 (rows and question) and + 2 (the
    // list's scroll bar); the unit is the only one listed.
    bool SetupParam(GameScene* parent, int baseLayer, UnitMst* unit);

    void initialize() override;
    void onSceneInvisible() override;
    void updateEvent() override {}
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    void onTouchYesBtn();
    void onTouchNoBtn();
    void onTouchListItem(UnitMst*) {}

    // The title and explanation keys of an opener.
    static std::string getTitleKey(int openerSceneId);
    static std::string getExplainKey(int openerSceneId);

    // --- what was built
    engine::Rect getWindowRect() const { return engine::Rect(_windowX, _windowY, _windowWidth, _windowHeight); }
    SpriteButton* getYesButton() const { return _yesButton.get(); }
    SpriteButton* getNoButton() const { return _noButton.get(); }
    SpriteButton* getOkButton() const { return _okButton.get(); }
    StringLabelList* getTitleLabel() const { return _titleLabel.get(); }
    StringLabelList* getQuestionLabel() const { return _questionLabel.get(); }
    int getRowCount() const { return _rowCount; }

private:
    int parentSceneId() const;
    void InitMstData();
    void InitSprites();
    engine::Size GetWindowSize() const;
    engine::Rect ConvertRelativeWindowRect(const LayoutCache* control) const;
    void CreateUnitList();
    void CreateBtns();

    GameScene* _parent = nullptr;  // the opener, below this dialog
    int _baseLayer = LayerManager::LAYER_WINDOW_FIRST;
    int _listLayer = LayerManager::LAYER_WINDOW_FIRST + 1;
    int _scrollLayer = LayerManager::LAYER_WINDOW_FIRST + 2;
    std::vector<engine::RefPtr<UnitMst>> _units;
    std::map<int, std::vector<UnitMst*>> _unitsByType;
    float _windowX = 0, _windowY = 0;
    float _windowWidth = 0, _windowHeight = 0;
    engine::RefPtr<SpriteButton> _yesButton;
    engine::RefPtr<SpriteButton> _noButton;
    engine::RefPtr<SpriteButton> _okButton;
    engine::RefPtr<StringLabelList> _titleLabel;
    engine::RefPtr<StringLabelList> _questionLabel;
    int _rowCount = 0;
};
