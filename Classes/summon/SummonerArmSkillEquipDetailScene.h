#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/PassiveSkillMst.h"
#include "player/UserArmsInfo.h"
#include "scene/GameScene.h"

namespace engine {
class Node;
}  // namespace engine

// Sets and releases the arms skills of one arms for the current function
// type: the arms with its slots lit for the skills set and its skill cost
// against its cap, an equip tab with a set or release button per learned
// skill and an acquire tab marking the skills its summoner may still learn.
// A set past the slots or the cap is refused with a notice. The store
// changes at once; one request for the arms is queued when the screen is
// left after a change.
class SummonerArmSkillEquipDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 21403;
    static constexpr int BACK_SCENE_ID = 21402;
    static constexpr int TOP_LAYER = 71;
    static constexpr int TAB_EQUIP = 1;
    static constexpr int TAB_GET = 2;
    static constexpr int WINDOW_LAYER = 2;
    static constexpr int EQUIP_LAYER = 3;
    static constexpr int EQUIP_BAR_LAYER = 4;
    static constexpr int GET_LAYER = 5;
    static constexpr int GET_BAR_LAYER = 6;
    static constexpr int HEADER_LAYER = 7;
    static constexpr int SET_TAG_BASE = 1000;
    static constexpr int RELEASE_TAG_BASE = 2000;
    static constexpr int GET_TAG_BASE = 3000;
    static constexpr float SQUARE_SIZE = 50;
    static constexpr float SQUARE_STEP = 60;
    static constexpr float ROW_GAP = 10;
    static constexpr float FLICK_DISTANCE = 3;

    static SummonerArmSkillEquipDetailScene* create() { return new SummonerArmSkillEquipDetailScene(); }
    SummonerArmSkillEquipDetailScene();
    ~SummonerArmSkillEquipDetailScene() override;

    // The arms is retained.
    void setParam(UserArmsInfo* arms) { _arms = arms; }
    UserArmsInfo* getUserArms() const { return _arms.get(); }

    // The set rule; a refusal shows its notice.
    bool isEquipSkillEnable(const ArmsSkillMst* skill);
    void touchSkillEquip(int index);
    void touchSkillGet(int index);
    void changeTab(int tab);
    void redrawArmsInfo();

    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    int getFunctionType() const { return _functionType; }
    const engine::RefVector<ArmsSkillMst>& getEquipList() const { return _equipList; }
    const engine::RefVector<ArmsSkillMst>& getGetList() const { return _getList; }
    const engine::RefVector<ArmsSkillMst>& getSetList() const { return _setList; }
    int getTab() const { return _tab; }
    bool isChanged() const { return _changed; }
    const std::vector<std::string>& getRowKeys() const { return _rowKeys; }
    int getLitSquares() const { return _lit; }
    int getSquareCount() const { return _squares; }
    const std::string& getCostText() const { return _costText; }
    // The notice text of the last refusal; empty when none was shown.
    const std::string& getLastNotice() const { return _lastNotice; }
    // The equip tab's content height and the row pitch.
    int getEquipContentHeight() const { return _equipContent; }
    float getRowPitch() const;
    int getHeldEp() const { return _heldEp; }

private:
    void drawTabs();
    void drawArmsHeader();
    void drawArmsParam();
    void drawSkillInfoList(int layer, int barLayer, const engine::RefVector<ArmsSkillMst>& list, bool equip);
    void drawSkillButtons();
    void drawGetMarks();
    bool isSet(const ArmsSkillMst* skill) const;
    void keep(std::vector<engine::RefPtr<engine::Node>>& into, engine::Node* node);
    static void dropAll(std::vector<engine::RefPtr<engine::Node>>& nodes);

    engine::RefPtr<UserArmsInfo> _arms;
    int _functionType = 1;
    engine::RefVector<ArmsSkillMst> _equipList;
    engine::RefVector<ArmsSkillMst> _getList;
    engine::RefVector<ArmsSkillMst> _setList;
    int _tab = 0;
    bool _changed = false;
    std::vector<std::string> _rowKeys;
    engine::Vec2 _touchStart;
    bool _touchInFrame = false;
    bool _flick = false;
    int _lit = 0;
    int _squares = 0;
    int _heldEp = 0;
    int _equipContent = 0;
    std::string _costText;
    std::string _lastNotice;
    std::vector<engine::RefPtr<engine::Node>> _fixed;   // header, tabs, rows
    std::vector<engine::RefPtr<engine::Node>> _params;  // cost and slot squares
    std::vector<engine::RefPtr<engine::Node>> _tabOn, _tabOff;  // by tab - 1
    std::vector<engine::RefPtr<engine::Node>> _marks;   // acquire marks
};
