#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "scene/GameScene.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

class ArmsMst;
class AquirableArmsSkillView;
class StringLabelList;

// The arms skills an arms can teach, with the state of each for the arms
// shown, as a modal window pushed from its detail page. A touch anywhere
// or the OK button closes it; it sends nothing and changes nothing.
class AquirableArmsSkillScene : public GameScene {
public:
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int MASK_LAYER = 96;
    static constexpr int WINDOW_LAYER = 97;
    static constexpr int LIST_LAYER = 98;
    static constexpr int SCROLL_LAYER = 99;
    static constexpr int MASK_ALPHA = 180;
    static constexpr float ROW_HEIGHT = 112;
    static constexpr const char* LAYOUT = "layout/summoner/SummonerArmSkillAcquirableWindow.csv";

    AquirableArmsSkillScene();
    ~AquirableArmsSkillScene() override;

    // Retained; the arms master is looked up by its unit id.
    void setParam(UnitStatusInfo* status);
    UnitStatusInfo* getStatusInfo() const { return _status.get(); }
    const ArmsMst* getArmsMst() const { return _arms; }

    // The skill ids of an arms' skill list text ("lv:id:x" entries split
    // by ","), in text order; an entry of fewer than three parts is skipped.
    static std::vector<int> readSkillIdList(const std::string& text);
    // Those of the ids the skill master holds, in the same order.
    static engine::RefVector<ArmsSkillMst> getSkillList(const ArmsMst* arms);

    void initialize() override;
    void initSubHeader() override {}
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void drawSkillList();
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const engine::RefVector<ArmsSkillMst>& getShownSkills() const { return _skills; }
    const engine::RefVector<AquirableArmsSkillView>& getRows() const { return _rows; }
    SpriteButton* getOkButton() const { return _ok.get(); }
    StringLabelList* getTitleLabel() const { return _title.get(); }
    int getContentHeight() const { return _contentHeight; }
    bool wasHeaderInactive() const { return _headerWasInactive; }

private:
    void close();

    engine::RefPtr<UnitStatusInfo> _status;
    const ArmsMst* _arms = nullptr;  // not owned: the master table holds it
    bool _headerWasInactive = false;
    bool _closed = false;
    bool _opened = false;
    engine::RefVector<ArmsSkillMst> _skills;
    engine::RefVector<AquirableArmsSkillView> _rows;
    engine::RefPtr<SpriteButton> _ok;
    engine::RefPtr<StringLabelList> _title;
    int _contentHeight = 0;
};
