#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class ArmsEquipSkillIconView;
class ArmsMst;
class BitmapLabelEx;
class GameScene;
class GameSprite;
class StringLabelList;
class SystemWindow2;
class UserArmsInfo;

// One arms as a 610 x 112 window panel on a layer: its thumbnail, its name
// and a dividing line. The base of the slot panel; not made on its own.
class ArmsView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "11";
    static constexpr float WIDTH = 610;
    static constexpr float HEIGHT = 112;

    ~ArmsView() override;
    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }

    const ArmsMst* getArms() const { return _arms; }
    SystemWindow2* getWindow() const { return _window.get(); }
    StringLabelList* getNameLabel() const { return _name.get(); }
    GameSprite* getDivLine() const { return _divLine; }
    const std::vector<engine::RefPtr<GameSprite>>& getThumbnail() const { return _thumbnail; }

protected:
    ArmsView() = default;
    bool init(GameScene* scene, int layer, float x, float y, const ArmsMst* arms);
    virtual void createView();
    // Off the layer when the panel goes.
    template <class T>
    T* keep(T* node) {
        if (node) _parts.emplace_back(node);
        return node;
    }

    GameScene* _scene = nullptr;  // not owned: the panel lives on the scene's layers
    int _layer = 0;
    float _x = 0, _y = 0;
    const ArmsMst* _arms = nullptr;  // not owned: the master table holds it

private:
    std::vector<engine::RefPtr<engine::Node>> _parts;
    engine::RefPtr<SystemWindow2> _window;
    engine::RefPtr<StringLabelList> _name;
    GameSprite* _divLine = nullptr;  // held by the cache
    std::vector<engine::RefPtr<GameSprite>> _thumbnail;
};

// The panel of one of the player's arms for the arms skill choice: the level
// thumbnail, the slot label with the arms' skill type icons, and the skill
// cost against the arms' cost limit ("3/5"), green when it reaches the limit.
class SlotArmsView : public ArmsView {
public:
    static const engine::Color3B COST_AT_LIMIT;
    static const engine::Color3B COST_BELOW_LIMIT;
    static constexpr const char* NUM_FONT = "font/common_num18_font.fnt";
    static constexpr const char* NUM_TEXTURE = "font/common_num18_font.png";

    static SlotArmsView* create(GameScene* scene, int layer, float x, float y, UserArmsInfo* arms);
    ~SlotArmsView() override;
    // The icons and the current cost again (after a skill was set or released).
    void updateView();
    // One entry per slot of the arms, 0 for an empty one.
    std::vector<int> getEquipSkillTypeList() const;

    UserArmsInfo* getUserArms() const { return _userArms.get(); }
    ArmsEquipSkillIconView* getIconView() const { return _icons.get(); }
    BitmapLabelEx* getLimitLabel() const { return _limit.get(); }
    BitmapLabelEx* getSlashLabel() const { return _slash.get(); }
    BitmapLabelEx* getCostLabel() const { return _cost.get(); }
    GameSprite* getCostCaption() const { return _costCaption.get(); }
    GameSprite* getSlotCaption() const { return _slotCaption.get(); }

private:
    SlotArmsView() = default;
    void createView() override;

    engine::RefPtr<UserArmsInfo> _userArms;
    engine::RefPtr<ArmsEquipSkillIconView> _icons;
    engine::RefPtr<BitmapLabelEx> _limit;
    engine::RefPtr<BitmapLabelEx> _slash;
    engine::RefPtr<BitmapLabelEx> _cost;
    engine::RefPtr<GameSprite> _costCaption;
    engine::RefPtr<GameSprite> _slotCaption;
};
