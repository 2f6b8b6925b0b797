#pragma once
#include <string>

#include "base/Ref.h"
#include "master/UnitMst.h"
#include "scene/GameScene.h"

class AreaMst;
class CenterPlacementNode;
class SpriteButton;
class UIPartsUnitIcon;

// A dimension story chapter's window over its list (16506): the chapter's
// title banner and description, the units the party must include (all or
// one of them) as icons, masked for units the player has not met, and the
// buttons that enter the chapter or close the window.
class DimentionStoryConditionScene : public GameScene {
public:
    static constexpr int SCENE_ID = 16506;
    static constexpr int LIST_SCENE_ID = 16505;
    static constexpr int STORY_DISP_TYPE = 2;
    static constexpr int UNIT_SWITCH_GROUP = 50;
    static constexpr int MAX_UNIT_ICONS = 6;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int CONDITION_FONT_SIZE = 24;
    static constexpr const char* BASE_LAYOUT = "layout/mission/DimentionStoryConditionBase.csv";
    static constexpr const char* WINDOW_LAYOUT = "layout/mission/DimentionStoryConditionWindow.csv";
    static constexpr const char* UNIT_LAYOUT = "layout/unit/UnitThum.csv";
    static constexpr const char* FRAME_TOP = "image/ui/window/gate_frame_top.png";
    static constexpr const char* FRAME_CENTER = "image/ui/window/gate_frame_center.png";
    static constexpr const char* FRAME_BOTTOM = "image/ui/window/gate_frame_bottom.png";
    static constexpr const char* FRAME_LINE = "image/ui/window/gate_frame_line.png";
    static constexpr const char* CONDITION_LABEL = "c_label_orange24_questconditions.png";

    DimentionStoryConditionScene();
    ~DimentionStoryConditionScene() override;

    // Always true.
    bool SetupParam(GameScene* parent, int layerId, bool locked);

    void initialize() override;
    void initSubHeader() override {}
    void updateEvent() override {}
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    void onTouchNextBtn();
    void onTouchBackBtn();

    // The key of the condition text of a condition kind; empty for others.
    static std::string conditionTextKey(int kind);
    // Some unit of the series has its bit on in the switch text.
    static bool isSeriesMet(const UnitMstList::SeriesList& series, const std::string& switchText);

    // --- what was built, for tests
    int getLayerId() const { return _layerId; }
    bool isLocked() const { return _locked; }
    bool isBuilt() const { return _built; }
    const UnitMstList::SeriesMap& getSeriesMap() const { return _series; }
    CenterPlacementNode* getIconRow() const { return _iconRow; }
    SpriteButton* getOkButton() const { return _okButton.get(); }
    SpriteButton* getReturnButton() const { return _returnButton.get(); }
    const std::string& getConditionText() const { return _conditionText; }
    const std::string& getDescriptionText() const { return _descriptionText; }

private:
    bool InitSprites();
    void leaveWindow();

    GameScene* _parent = nullptr;  // the chapter list below
    int _layerId = 73;
    bool _locked = false;
    bool _built = false;
    bool _left = false;
    UnitMstList::SeriesMap _series;
    CenterPlacementNode* _iconRow = nullptr;  // on the window's layer
    engine::RefPtr<SpriteButton> _okButton;
    engine::RefPtr<SpriteButton> _returnButton;
    std::string _conditionText;
    std::string _descriptionText;
};
