#pragma once
#include "base/Ref.h"
#include "ui/ArmsSlotPanel.h"

class ExplainWithIconView;
class GameSprite;
class SpriteButton;
class StringLabelList;

// One arms skill slot of an arms inside the unit detail page's scrolling
// window: the slot's name, the skill in it with its icon and description
// (or "none"), a separator, the end line, and a Set or Change button that
// posts VIEW_MSG_EQUIP_ARMS_SLOT (none on a helper's arms). Every node moves
// with the window.
class SlotArmsDetailView : public ArmsSlotPanel {
public:
    // The content height of an empty slot; a filled one is its description's plus DESC_Y.
    static constexpr int EMPTY_HEIGHT = 168;
    static constexpr float DESC_Y = 128;
    static constexpr float DESC_WIDTH = 520;
    // The panel's top margin, not counted in its height.
    static constexpr int TOP_MARGIN = 73;
    static constexpr float SEPARATOR_WIDTH = 526;
    static constexpr float HELPER_SEPARATOR_WIDTH = 622;
    static constexpr int FONT_SIZE = 20;
    static constexpr const char* CACHE_KEY = "SlotArmsDetailCacheKey";

    static SlotArmsDetailView* create(int layer, float x, float y, int slot, UnitStatusInfo* status,
                                      ArmsSkillMst* skill, WindowNodeHolder* window);
    void createView();
    void updateView(ArmsSkillMst* skill) override;
    void updateButton();
    void setCacheVisible(bool visible) override;
    // The content height and the end line's, less the top margin.
    int getViewHeight() const override { return _viewHeight; }
    float getContentHeight() const { return _contentHeight; }

    ArmsSkillMst* getSkill() const { return _skill.get(); }
    // Null for an empty slot (or a missing icon).
    GameSprite* getSkillIcon() const { return _icon.get(); }
    // Null until a skill was shown.
    ExplainWithIconView* getDescView() const { return _desc.get(); }
    GameSprite* getSeparator() const { return _separator.get(); }
    GameSprite* getEndLine() const { return _endLine.get(); }
    SpriteButton* getSetButton() const { return _setButton; }
    SpriteButton* getChangeButton() const { return _changeButton; }
    StringLabelList* getSkillNameLabel() const { return _skillName.get(); }
    StringLabelList* getSlotNameLabel() const { return _slotName.get(); }

private:
    SlotArmsDetailView() = default;
    SpriteButton* createButton(const char* name, const char* label, float scale);
    void drawIcon();
    void drawDesc();
    void drawLines();

    int _layer = 0;
    float _x = 0;
    float _y = 0;
    int _slot = 0;
    engine::RefPtr<UnitStatusInfo> _status;
    engine::RefPtr<ArmsSkillMst> _skill;
    WindowNodeHolder* _window = nullptr;  // the page's, not owned
    engine::RefPtr<StringLabelList> _slotName;
    engine::RefPtr<StringLabelList> _skillName;
    engine::RefPtr<GameSprite> _icon;
    engine::RefPtr<ExplainWithIconView> _desc;
    engine::RefPtr<GameSprite> _separator;
    engine::RefPtr<GameSprite> _endLine;
    float _contentHeight = EMPTY_HEIGHT;
    int _viewHeight = EMPTY_HEIGHT - TOP_MARGIN;
    SpriteButton* _setButton = nullptr;  // kept by the cache
    SpriteButton* _changeButton = nullptr;
};

// Installs the panel's maker for the unit detail page (registerSummonScenes).
void registerSlotArmsDetailView();
