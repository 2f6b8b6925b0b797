#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/view/BattleUtils.h"
#include "scene/GameScene.h"

class BattleManager;
class BattleParty;
class BattleUnit;
class GameSprite;
class SSAnime;
class XQBMst;

// The party-combo choice over the running battle: the combos the active
// party can fire, the taking-part units shown on the battle's own panels
// (a unit of the same kind may be swapped in), and the confirmation on the
// party's combo gauge, which hands the combo to a free choreography engine
// and asks for its cut-in.
class BattleXQBSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 10010;
    static constexpr const char* LAYOUT = "layout/battle/BattleXQBSelect.csv";
    static constexpr const char* BURST_PACKAGE = "spritestudio/battle/xqb/xqb_burst_text.ssbp";
    static constexpr const char* BURST_ANIME = "text_fx_burst/anime";
    static constexpr const char* TITLE_FRAME = "battle_xqb_upper_txt1.png";
    static constexpr int LIST_TAG_BASE = 1300;
    static constexpr int BACK_TAG = 2210;
    static constexpr int MASK_LAYER = 16;
    static constexpr int PANEL_LAYER = 25;
    static constexpr int GAUGE_LAYER = 26;
    static constexpr int GAUGE_TAG_BASE = 1200;
    static constexpr int BURST_LAYER = 30;
    static constexpr int LIST_LAYER = 42;
    static constexpr int TOP_LAYER = 43;
    static constexpr int FINGER_LAYER = 44;
    static constexpr int DIM_Z = 20;
    static constexpr int DIM_OPACITY = 110;
    static constexpr int TUTORIAL_XQB = 3;
    static constexpr int SE_PICK = 116;
    static constexpr int SE_CONFIRM = 117;
    // The battle log's kind for a party combo used.
    static constexpr int USE_COUNT_XQB = 6;

    BattleXQBSelectScene();
    ~BattleXQBSelectScene() override;

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }
    void loadResFiles() override {}
    // Every control of the layout is cached.
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

    // --- the steps a touch takes, by entry, position or on the gauge
    // False for an entry that cannot be chosen (or none).
    bool pickEntry(int n);
    // The unit at the panel position swapped in for the chosen one of its id.
    bool swapAt(int position);
    // False before a combo is chosen or when no engine is free.
    bool confirm();
    void back();

    int getState() const { return _state; }
    int getPartyNumber() const { return _partyNumber; }
    const std::vector<XQBMst*>& getCombos() const { return _combos; }
    XQBMst* getChosenCombo() const { return _chosen; }
    BattleUnit* getChosenUnit(int unitId) const;
    const std::vector<int>& getRequiredIds() const { return _requiredIds; }
    GameSprite* getEntryDim(int n) const;
    bool isEntryAvailable(int n) const;
    SSAnime* getBurstText() const { return _burst.get(); }
    GameSprite* getTutorialFinger() const { return _finger.get(); }
    const std::vector<BattleUtils::frameInfo>& getEntryFrames() const { return _frames; }

private:
    BattleManager* manager() const;
    BattleParty* party() const;
    std::vector<BattleUnit*> units() const;
    void drawLayoutControls();
    void drawList();
    void selectUnit();
    void changeState(int state);
    void changeStateXQBSelect();
    void setPanelMask(BattleUnit* unit, bool on);
    void setPanelCursor(BattleUnit* unit, bool on);

    int _state = 0;
    int _partyNumber = 0;
    std::vector<XQBMst*> _combos;
    std::vector<engine::RefPtr<XQBMst>> _held;
    std::vector<BattleUtils::frameInfo> _frames;
    std::vector<engine::RefPtr<GameSprite>> _dims;
    std::vector<bool> _available;
    XQBMst* _chosen = nullptr;
    std::map<int, engine::RefPtr<BattleUnit>> _chosenUnits;
    std::vector<int> _requiredIds;
    engine::RefPtr<SSAnime> _burst;
    engine::RefPtr<GameSprite> _finger;
};
