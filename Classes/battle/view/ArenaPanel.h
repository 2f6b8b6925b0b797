#pragma once
#include "base/Ref.h"
#include "battle/view/MonsterPanel.h"
#include "battle/view/UnitBarBase.h"

// An arena opponent's unit: a monster panel on the arena's own controls and
// pictures, with the rival's QB/SQB gauge shown while it is the main panel.
// Its mini HP bar never shows: the arena marks targets on the figures.
class ArenaPanel : public MonsterPanel {
public:
    static ArenaPanel* create(BattleUnit* unit, float x, float y, GameScene* scene);
    ~ArenaPanel() override;

    void setVisible(bool visible) override;
    void updateQb() override;
    void initPanel() override;
    void initPanelChild() override;
    void createHpBar() override;
    void update() override;
    void setOpacity(int opacity) override;
    void updateVisibleHpBar() override;

    virtual ArenaSkillBar* getSkillbar() const { return _skillBar.get(); }
    virtual void setSkillbar(ArenaSkillBar* bar) { _skillBar = bar; }

protected:
    ArenaPanel() = default;
    void hideMiniHpBar();

    engine::RefPtr<ArenaSkillBar> _skillBar;
};
