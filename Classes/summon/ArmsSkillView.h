#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class ArmsMst;
class ArmsSkillMst;
class BitmapLabelEx;
class ExplainView;
class GameScene;
class GameSprite;
class SpriteButton;
class StringLabelList;
class SystemWindow2;
class UnitStatusInfo;
class UserArmsInfo;
class UserSummonerInfo;

// One arms skill as a 604 x 112 row on a layer: window, type icon, name, cost
// and description; the derived rows add their buttons. Without a skill only
// the window.
class ArmsSkillView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "arms_skill";
    static constexpr const char* NUM18_FONT = "font/common_num18_font.fnt";
    static constexpr const char* NUM18_TEXTURE = "font/common_num18_font.png";
    static constexpr const char* NUM32_FONT = "font/common_num32_font.fnt";
    static constexpr const char* NUM32_TEXTURE = "font/common_num32_font.png";
    static constexpr int DESC_FONT_SIZE = 18;
    static float getViewHeight() { return 112; }

    bool init(int layer, float x, float y, ArmsSkillMst* skill);
    ~ArmsSkillView() override;
    // Moves the row and draws it again.
    virtual void updatePos(float x, float y);
    // Shows or hides every part of the row on its layer.
    void setVisible(bool visible) override;

    virtual void updateView() {}
    virtual void createButton() = 0;
    virtual float getViewX() const { return _x; }
    virtual void setViewX(float x) { _x = x; }
    virtual float getViewY() const { return _y; }
    virtual void setViewY(float y) { _y = y; }
    virtual ArmsSkillMst* getSkillMst() const { return _skill.get(); }
    virtual void setSkillMst(ArmsSkillMst* skill) { _skill = skill; }
    std::string getCacheKey() override { return CACHE_KEY; }

    SystemWindow2* getWindow() const { return _window.get(); }
    GameSprite* getIcon() const { return _icon.get(); }
    StringLabelList* getNameLabel() const { return _name.get(); }
    BitmapLabelEx* getCostLabel() const { return _cost.get(); }
    // Null without a skill.
    ExplainView* getDescView() const { return _desc.get(); }

protected:
    ArmsSkillView() = default;
    // Off the layer and forgotten.
    static void drop(engine::Node* node);
    void createView();
    void dropRow();
    // The description box under the dividing line at (x, y): made once, then only moved.
    void placeDesc(float x, float y, float w, float h);
    // A number in a bitmap font on the row's layer, kept.
    BitmapLabelEx* numberOnLayer(const std::string& text, float x, float y, float scale, const engine::Vec2& anchor,
                                 bool large);
    // Kept so the row can take it off the layer again.
    template <class T>
    T* keep(T* node) {
        if (node) _parts.emplace_back(node);
        return node;
    }

    int _layer = 0;
    float _x = 0, _y = 0;
    engine::RefPtr<ArmsSkillMst> _skill;

private:
    std::vector<engine::RefPtr<engine::Node>> _parts;  // on the layer
    engine::RefPtr<SystemWindow2> _window;
    engine::RefPtr<GameSprite> _icon;
    engine::RefPtr<StringLabelList> _name;
    engine::RefPtr<BitmapLabelEx> _cost;
    engine::RefPtr<ExplainView> _desc;
};

// A learning row: the learn button (raising "VIEW_MSG_LEARN_ARMS_SKILL"
// with the skill id) and the EP price, enabled while the summoner's EP
// reaches the price.
class LearnArmsSkillView : public ArmsSkillView {
public:
    static const engine::Color3B LABEL_ON;
    static const engine::Color3B PRICE_ON;
    static const engine::Color3B OFF;

    static LearnArmsSkillView* create(int layer, float x, float y, UserSummonerInfo* summoner, ArmsSkillMst* skill);
    ~LearnArmsSkillView() override;
    void createButton() override;
    void updateView() override;
    void setButtonEnable(bool on);

    SpriteButton* getLearnButton() const { return _button; }
    GameSprite* getNeedEpLabel() const { return _needEp.get(); }
    BitmapLabelEx* getPriceLabel() const { return _price.get(); }
    const engine::Color3B& getPriceColour() const { return _priceColour; }

private:
    LearnArmsSkillView() = default;

    engine::RefPtr<UserSummonerInfo> _summoner;
    SpriteButton* _button = nullptr;  // held by the view's cache
    engine::RefPtr<GameSprite> _needEp;
    engine::RefPtr<BitmapLabelEx> _price;
    engine::Color3B _priceColour;
};

// A skill choice row: the set button (raising "VIEW_MSG_EQUIP_ARMS_SKILL"
// with the skill id), or the thumbnail of the arms that holds the skill.
// A skill set on the edited arms shows that arms' thumbnail over the set
// button, which stays touchable (the screen answers by releasing it).
class EquipArmsSkillView : public ArmsSkillView {
public:
    static const engine::Color3B LABEL_ON;
    static const engine::Color3B LABEL_OFF;
    static constexpr int LABEL_Z = 4;

    static EquipArmsSkillView* create(GameScene* scene, int layer, float x, float y, UserArmsInfo* editedArms,
                                      ArmsSkillMst* skill, UserArmsInfo* shownArms);
    ~EquipArmsSkillView() override;
    void createButton() override;
    void updateView() override;
    void setVisible(bool visible) override;
    // The common row, then the labels and the shown arms' thumbnail moved with it.
    void updatePos(float x, float y) override;

    SpriteButton* getSetButton() const { return _button; }
    GameSprite* getEquipLabel() const { return _equip.get(); }
    GameSprite* getRemoveLabel() const { return _remove.get(); }
    UserArmsInfo* getShownArms() const { return _shown.get(); }
    // The thumbnail's sprites; empty without a shown arms.
    const std::vector<engine::RefPtr<GameSprite>>& getThumbnail() const { return _thumbnail; }

private:
    EquipArmsSkillView() = default;
    void drawOwnPart();
    void drawThumbnail();
    void removeThumbnail();

    GameScene* _scene = nullptr;  // not owned: the row lives on the scene's layer
    engine::RefPtr<UserArmsInfo> _edited;
    engine::RefPtr<UserArmsInfo> _shown;
    SpriteButton* _button = nullptr;  // held by the view's cache
    engine::RefPtr<GameSprite> _equip;
    engine::RefPtr<GameSprite> _remove;
    std::vector<engine::RefPtr<GameSprite>> _thumbnail;
};

// A row of the learnable-skills pop-up: learned, not learned (learnable now,
// or any skill of a helper's arms) or the arms level that unlocks it. No
// window and no button.
class AquirableArmsSkillView : public ArmsSkillView {
public:
    enum class State { Learned, NotLearned, Locked };
    static constexpr const char* LEARNED_FRAME = "c_label_green22_learned.png";
    static constexpr const char* NOT_LEARNED_FRAME = "c_label_orange22_not_learned.png";
    static constexpr const char* RELEASE_LV_FRAME = "c_label_orange22_release_lv.png";

    static AquirableArmsSkillView* create(int layer, float x, float y, UnitStatusInfo* status, const ArmsMst* arms,
                                          ArmsSkillMst* skill);
    ~AquirableArmsSkillView() override;
    void createButton() override {}
    static State stateOf(const UnitStatusInfo* status, int skillId);

    State getState() const { return _state; }
    GameSprite* getAquireLabel() const { return _aquire.get(); }
    // Null unless locked.
    BitmapLabelEx* getLevelLabel() const { return _level.get(); }

private:
    AquirableArmsSkillView() = default;
    void drawRow();

    engine::RefPtr<UnitStatusInfo> _status;
    const ArmsMst* _arms = nullptr;  // not owned: the master table holds it
    State _state = State::NotLearned;
    engine::RefPtr<GameSprite> _aquire;
    engine::RefPtr<BitmapLabelEx> _level;
};

// A strip of skill type icons 32 apart on a layer (0: no icon).
class ArmsEquipSkillIconView : public BaseView {
public:
    static constexpr float ICON_STEP = 32;

    static ArmsEquipSkillIconView* create(int layer, float x, float y, const std::vector<int>& iconTypes);
    ~ArmsEquipSkillIconView() override;
    void updateIconTypeList(const std::vector<int>& iconTypes);

    const std::vector<int>& getIconTypeList() const { return _iconTypes; }
    // One entry per type; null for 0 or a missing icon.
    const std::vector<engine::RefPtr<GameSprite>>& getIcons() const { return _icons; }

private:
    ArmsEquipSkillIconView() = default;
    void createView();
    void clearIcons();

    int _layer = 0;
    engine::Vec2 _origin;
    std::vector<int> _iconTypes;
    std::vector<engine::RefPtr<GameSprite>> _icons;
};
