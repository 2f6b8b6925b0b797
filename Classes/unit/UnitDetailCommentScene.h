#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "player/UserUnitInfo.h"
#include "scene/GameScene.h"

class CUnitResult;
class GameSprite;
class StringLabelList;
class UnitDetailStepScene;
class UnitMst;

// A unit just received (2912): a white flash fades over its result panel
// with the unit-get sound, a tap opens its detail page, and the scene
// leaves once that page has closed. The four setters prepare it for the
// summon, the summon list, a mission result and an evolution result. The
// factory has no row for it: whoever wants one makes it.
class UnitDetailCommentScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2912;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int SUMMON_LIST_SCENE_ID = 4120;
    static constexpr int EVOLUTION_SCENE_ID = 2400;
    static constexpr int DEFAULT_BASE_LAYER = 2;
    static constexpr int FADE_FRAMES = 80;
    static constexpr float FLASH_SECONDS = 0.8f;
    static constexpr int DETAIL_HIDE_FLAGS = 1;
    static constexpr int DETAIL_FUNCTION_TYPE = 1;
    static constexpr int MASK_LAYER = 69;
    static constexpr int PANEL_Z = 1;
    static constexpr int COMMENT_Z = 100;
    static constexpr float COMMENT_LINE_SPACE = 32;
    static constexpr const char* LAYOUT = "layout/unit/UnitDetailComment.csv";
    static constexpr const char* COMMENT_AREA = "unit_comment_area";
    static constexpr const char* UNIT_GET_SE = "vq114_zin_unit_get1.mp3";
    static constexpr const char* COMMENT_FONT = "HiraKakuProN-W6";

    enum State { STATE_ENTER = 0, STATE_FADE, STATE_WAIT_TAP, STATE_OPEN_DETAIL, STATE_IN_DETAIL, STATE_LEAVE };

    // What a setter changes besides the unit and the base layer; a negative
    // back scene or a missing flag leaves the scene's own.
    struct Setup {
        const char* name;
        bool pushed;
        int backScene;
        int slideFooter;  // 1 on, 0 off, -1 unchanged
        bool storesEvolution;
    };
    static const std::vector<Setup>& setups();

    UnitDetailCommentScene();
    ~UnitDetailCommentScene() override;

    void setParamSummon(UserUnitInfo* unit, bool unused, int baseLayer);
    void setParamSummonList(UserUnitInfo* unit, int baseLayer);
    void setParamMissionResult(UserUnitInfo* unit, int baseLayer);
    void setParamUnitEvoResult(UserUnitInfo* unit, int baseLayer, bool evolution, bool unused = false);

    GameSprite* getUnitSprite(UnitMst*, int, int) { return nullptr; }
    // The entrance zoom of a sprite over frames start .. start + 20, the
    // place and size read from four texts (x, y, w, h).
    static void animUnit(GameSprite* sprite, const std::vector<std::string>& place, int frame, int start, bool hide);

    void initConnect() override {}
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override {}
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override {}
    void updateEvent() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;

    void setUnitInfo();

    // --- for tests and the host
    UserUnitInfo* getUnit() const { return _unit.get(); }
    int getBaseLayer() const { return _baseLayer; }
    int getState() const { return _state; }
    bool isPushed() const { return _pushed; }
    bool isTouchLocked() const { return _touchLocked; }
    bool isSlideFooterDetail() const { return _slideFooterDetail; }
    bool isEvolution() const { return _evolution; }
    int getFadeCounter() const { return _fadeCounter; }
    CUnitResult* getResultPanel() const { return _panel.get(); }
    StringLabelList* getCommentLabel() const { return _comment.get(); }
    UnitDetailStepScene* getDetailStep() const { return _detail.get(); }
    const std::string& getMaskTag() const { return _maskTag; }

private:
    void apply(const Setup& setup, UserUnitInfo* unit, int baseLayer);
    void setLayerID(int baseLayer);
    void openDetail();
    void leave();

    // Held for the scene's life: a store refresh while it shows must not
    // free the unit under it.
    engine::RefPtr<UserUnitInfo> _unit;
    engine::RefPtr<CUnitResult> _panel;
    engine::RefPtr<StringLabelList> _comment;
    engine::RefPtr<UnitDetailStepScene> _detail;
    int _baseLayer = DEFAULT_BASE_LAYER;
    int _panelLayer = DEFAULT_BASE_LAYER + 1;
    int _commentLayer = DEFAULT_BASE_LAYER + 2;
    int _extraLayer = DEFAULT_BASE_LAYER + 3;
    int _detailLayer = DEFAULT_BASE_LAYER + 4;
    int _flashLayer = DEFAULT_BASE_LAYER + 5;
    int _state = STATE_ENTER;
    bool _pushed = false;
    bool _touchLocked = true;
    bool _slideFooterDetail = true;
    bool _evolution = false;
    bool _visited = false;
    bool _left = false;
    int _fadeCounter = 0;
    std::string _maskTag;
};
