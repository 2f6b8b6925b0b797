#pragma once
#include <cstddef>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/UnitDictBaseScene.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"

class BattleUnit;
class DictionaryBattleManager;
class GameScene;
class SpriteButton;
class StringLabelList;

// The preview page's window: the combo's name, its explanation and the play
// button. Its nodes live in the scene's UI cache, so that a second
// initialisation changes only the texts.
class XqbDescriptionWindow {
public:
    static constexpr const char* CACHE_KEY = "XqbDescriptionWindow";
    static constexpr int PLAY_TAG = 203;
    static constexpr const char* NAME_FONT = "HiraKakuProN-W6";

    // Draws or refreshes the window on the layer; nothing without a combo.
    void initialize(GameScene* scene, int layer, XQBMst* combo);
    // Nothing before the button exists.
    void setEnableAttackBtn(bool on);

    SpriteButton* getPlayButton() const { return _button; }
    StringLabelList* getNameLabel() const { return _name; }
    StringLabelList* getDescriptionLabel() const { return _description; }
    XQBMst* getCombo() const { return _combo.get(); }

private:
    GameScene* _scene = nullptr;
    int _layer = 0;
    engine::RefPtr<XQBMst> _combo;
    StringLabelList* _name = nullptr;
    StringLabelList* _description = nullptr;
    SpriteButton* _button = nullptr;
};

// One party combo of the catalogue (scene id 30601), pushed over a combo
// list: its page with name, explanation and play button above a demo battle
// where the members face a training dummy. The play button runs the combo's
// cut-in and choreography as the battle does; the play ends once the
// choreography and every effect it made are gone. Battle layers L to L + 5,
// page layers L + 14 to L + 20. Without a combo the page has no window and
// back pops it.
class XqbEffectScene : public UnitDictBaseScene {
public:
    static constexpr int SCENE_ID = 30601;
    static constexpr int BG_ID = 1010101;
    static constexpr int LAYER_SPAN = 20;
    static constexpr float LAYER_Y = 120;
    static constexpr int FOOTER_TYPE = 0;

    XqbEffectScene();
    ~XqbEffectScene() override;

    void setParams(XQBMst* combo, UnitMst* unit);
    void setUseLayer(int layer) override;

    // --- GameScene
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // The play button's action; false when the play cannot start.
    bool play();
    // Shows or hides the sub-header and page layer L + 18 and enables the button.
    void updatePlayEffectBtn(bool on);
    // Whether the running play has ended: the choreography over and no more
    // effect nodes, sprite-animation players and frame-sprite animations
    // than at its start.
    bool isPlayEnded() const;

    bool isPlaying() const { return _playing; }
    XQBMst* getCombo() const { return _combo.get(); }
    UnitMst* getUnit() const { return _unit.get(); }
    DictionaryBattleManager* getManager() const { return _manager.get(); }
    const engine::RefVector<BattleUnit>& getPartyUnits() const { return _units; }
    XqbDescriptionWindow& getWindow() { return _window; }
    int getBattleLayer(int k) const { return getUseLayer() + k; }
    int getUnitLayer() const { return getUseLayer() + 4; }
    int getPageLayer() const { return getUseLayer() + 14; }
    // The layer offset of the choreography and the user state while shown.
    int getLayerOffset() const { return getUseLayer() - 2; }
    size_t getStartNodeCount() const { return _startNodes; }
    size_t getStartSSCount() const { return _startSS; }
    size_t getStartEdgeCount() const { return _startEdge; }

private:
    void setUnitDesc();
    void finishPlay();

    engine::RefPtr<XQBMst> _combo;
    engine::RefPtr<UnitMst> _unit;
    engine::RefPtr<DictionaryBattleManager> _manager;
    engine::RefVector<BattleUnit> _units;
    bool _playing = false;
    bool _initialized = false;
    size_t _startNodes = 0;
    size_t _startSS = 0;
    size_t _startEdge = 0;
    XqbDescriptionWindow _window;
};
