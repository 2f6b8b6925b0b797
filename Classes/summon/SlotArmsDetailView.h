#pragma once
#include "base/Ref.h"
#include "ui/ArmsSlotPanel.h"

class SpriteButton;
class StringLabelList;

// One arms skill slot of an arms inside the unit detail page's scrolling
// window: the slot's name, the skill in it (or "none"), and a Set or Change
// button that posts VIEW_MSG_EQUIP_ARMS_SLOT (none on a helper's arms).
// Least form: a fixed height of an empty slot; not yet the skill's icon,
// its description, the separator and the end line.
class SlotArmsDetailView : public ArmsSlotPanel {
public:
    // An empty slot's content height less the panel's top margin.
    static constexpr int VIEW_HEIGHT = 168 - 73;
    static constexpr int FONT_SIZE = 20;
    static constexpr const char* CACHE_KEY = "SlotArmsDetailCacheKey";

    static SlotArmsDetailView* create(int layer, float x, float y, int slot, UnitStatusInfo* status,
                                      ArmsSkillMst* skill, WindowNodeHolder* window);
    void createView();
    void updateView(ArmsSkillMst* skill) override;
    void updateButton();
    void setCacheVisible(bool visible) override;
    int getViewHeight() const override { return VIEW_HEIGHT; }

    ArmsSkillMst* getSkill() const { return _skill.get(); }
    SpriteButton* getSetButton() const { return _setButton; }
    SpriteButton* getChangeButton() const { return _changeButton; }
    StringLabelList* getSkillNameLabel() const { return _skillName.get(); }
    StringLabelList* getSlotNameLabel() const { return _slotName.get(); }

private:
    SlotArmsDetailView() = default;
    SpriteButton* createButton(const char* name, const char* label, float scale);

    int _layer = 0;
    float _x = 0;
    float _y = 0;
    int _slot = 0;
    engine::RefPtr<UnitStatusInfo> _status;
    engine::RefPtr<ArmsSkillMst> _skill;
    WindowNodeHolder* _window = nullptr;  // the page's, not owned
    engine::RefPtr<StringLabelList> _slotName;
    engine::RefPtr<StringLabelList> _skillName;
    SpriteButton* _setButton = nullptr;  // kept by the cache
    SpriteButton* _changeButton = nullptr;
};

// Installs the panel's maker for the unit detail page (registerSummonScenes).
void registerSlotArmsDetailView();
