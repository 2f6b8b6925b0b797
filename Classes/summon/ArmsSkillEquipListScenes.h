#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "summon/SummonerArmListBaseScene.h"

class SpriteButton;
class UserArmsInfo;
namespace engine {
class Node;
}  // namespace engine

// The arms list opened from the unit menu on which a tap leads to the
// arms skill choice of that arms. The list's scroll position is kept for
// the return from the choice and forgotten when the list is left otherwise.
class ArmsSkillEquipTopScene : public SummonerArmListBaseScene {
public:
    static constexpr int SCENE_ID = 24050;

    static ArmsSkillEquipTopScene* create() { return new ArmsSkillEquipTopScene(); }
    ArmsSkillEquipTopScene();
    ~ArmsSkillEquipTopScene() override;

    void initialize() override;
    void onSceneInvisible() override;
    void initSubHeader() override;
    bool touchBackPressed() override;
    void touchSummonerArm(int index) override;

    bool isForgetScroll() const { return _forgetScroll; }

private:
    bool _forgetScroll = true;
};

// What the two layouts of the arms skill equipment list share: a tap opens
// the equipment detail of the arms, and the layout toggle on the button layer.
class SummonerArmSkillEquipListBase : public SummonerArmListBaseScene {
public:
    static constexpr int GRID_SCENE_ID = 21402;
    static constexpr int WIDE_SCENE_ID = 21404;
    static constexpr float TOGGLE_X = 464, TOGGLE_Y = 170;

    void touchSummonerArm(int index) override;
    SpriteButton* getToggleButton() const { return _toggle; }
    virtual void touchToggleButton() = 0;

protected:
    void drawToggleButton();

private:
    SpriteButton* _toggle = nullptr;  // kept by the button layer
};

// The thumbnail grid layout; hands over to the wide layout at once while
// that is the one last used.
class SummonerArmSkillEquipListScene : public SummonerArmSkillEquipListBase {
public:
    static constexpr int SCENE_ID = GRID_SCENE_ID;

    static SummonerArmSkillEquipListScene* create() { return new SummonerArmSkillEquipListScene(); }
    SummonerArmSkillEquipListScene();

    void initialize() override;
    void onSceneVisible() override;
    void initSubHeader() override;
    void touchToggleButton() override;
};

// The one-row-per-arms layout: each arms with its skill slots lit for the
// skills set and its skill cost against its cap. It reports the grid's
// scene id so both layouts share one sort and filter setting.
class SummonerArmSkillEquipListWideScene : public SummonerArmSkillEquipListBase {
public:
    static constexpr int SCENE_ID = WIDE_SCENE_ID;
    static constexpr int VISIBLE_ROWS = 6;
    static constexpr float SQUARE_SIZE = 50;
    static constexpr float SQUARE_STEP = 60;
    static constexpr int SQUARE_Z = 10;
    static constexpr int COST_FONT_SIZE = 26;

    static SummonerArmSkillEquipListWideScene* create() { return new SummonerArmSkillEquipListWideScene(); }
    SummonerArmSkillEquipListWideScene();
    ~SummonerArmSkillEquipListWideScene() override;

    void initialize() override;
    void initSubHeader() override;
    void touchToggleButton() override;
    void drawArmList(int start, int count, bool reset) override;
    using SummonerArmListBaseScene::drawArmList;
    bool getArmVisibleFlg(int first, int index) override;
    int getArmDispIndex() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // What a row shows, for the arms of list index i.
    struct Row {
        std::string userArmsId;
        int slots = 0;
        int lit = 0;
        std::string costText;
        float y = 0;
    };
    const std::vector<Row>& getRows() const { return _rowInfo; }
    // The row of a list index under a point (UI); -1 when none.
    int checkRowTouch(engine::Touch* touch);

private:
    void clearRows();

    std::map<std::string, std::vector<engine::RefPtr<engine::Node>>> _rows;  // on the list layer
    std::vector<Row> _rowInfo;
    int _firstVisible = 0;
};
