#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/DescriptionBaseScene.h"
#include "master/UnitMst.h"

class AltSkillMst;
class UnitIllustView;
class UnitExplainMst;

// The description window of a unit: its words group (gender, short
// information, separators, words and feed arrow), its story and its skills.
class UnitDescriptionWindow : public DescriptionBaseWindow {
public:
    static UnitDescriptionWindow* create();
    // Fills the window for the unit; nodes already cached are reused and only
    // their texts change.
    void initialize(DescriptionBaseScene* scene, int layer, UnitMst* unit);
    // The gender icon's frame: 0 "library_icon_o.png", 1 "_m", 2 "_f"; "" for any other.
    static std::string genderIcon(int gender);

protected:
    UnitDescriptionWindow() = default;
};

// The dictionary page of a unit (scene id 7302), paging through the list it
// came from, with its series picture, the party-combo button and the switch
// between the unit's base and alternative forms.
class UnitDescriptionScene : public DescriptionBaseScene {
public:
    static constexpr int SCENE_ID = 7302;
    static constexpr int TAG_XQB = 125;
    static constexpr int TAG_FORM = 126;
    static constexpr int BUTTON_X = 548;
    static constexpr int BUTTON_Y = 262;
    static constexpr int BUTTON_STEP = 92;
    static constexpr int EFFECT_TO_ALT = 3000;
    static constexpr int EFFECT_TO_BASE = 3002;
    static constexpr int EFFECT_LAYER = 16;

    UnitDescriptionScene();
    ~UnitDescriptionScene() override;

    // The list and the unit shown (both retained); the shared unit id follows.
    void setParams(const engine::RefVector<UnitMst>& list, UnitMst* record);
    UnitMst* getUnitMst() const { return _record.get(); }
    const engine::RefVector<UnitMst>& getList() const { return _list; }
    // Whether the page may show its party-combo button (true at construction).
    virtual void setXqbBtnEnable(bool on) { _xqbBtnEnable = on; }
    virtual bool getXqbBtnEnable() const { return _xqbBtnEnable; }

    // --- what the page shows
    bool isAltShown() const { return _altShown; }
    bool hasXqbButton() const { return _xqbButton; }
    bool hasFormButton() const { return _formButton; }
    engine::Vec2 getFormButtonPoint() const { return _formPoint; }
    AltSkillMst* getAltRecord() const { return _altRecord.get(); }
    UnitMst* getBaseForm() const { return _baseForm.get(); }
    // A tap on the form button: the switch follows in the next frame.
    void tapFormButton();
    // The combo button: the page's figure hides and the unit's combo list
    // (30602) is pushed at the page's use layer + 15; null without the button.
    GameScene* tapXqbButton();

    // --- DescriptionBaseScene
    void drawIndividualDesc() override;
    DescriptionBaseWindow* createWindow() override;
    SkillMst* getQBSkillMst() override;
    SkillMst* getSQBSkillMst() override;
    EdgeAnime* getUnitAnime() override;
    std::vector<GameSprite*> getCutInImage() override;
    engine::Vec2 getDispPoint() override;
    int getElement() override;
    int getEffectProcessID() override;
    void changeDetailImage() override;
    void swipeChangeUnit(float dx) override;
    int getSwitchType() override { return 50; }
    engine::Vec2 getMoveOffsetPoint() override;
    int getMoveType() override;
    int getBackMoveType() override;
    int getMoveSpeed() override;

    // --- GameScene
    void initSubHeader() override;
    void updateEvent() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Leaves the page with the fade when the base allows it.
    bool touchBackPressed() override;

private:
    void findForms();

    bool _xqbBtnEnable = true;
    bool _xqbButton = false;
    bool _formButton = false;
    engine::Vec2 _formPoint;
    bool _switchRequest = false;
    bool _altShown = false;
    engine::RefVector<UnitMst> _list;
    engine::RefPtr<UnitMst> _record;
    engine::RefPtr<AltSkillMst> _altRecord;
    engine::RefPtr<UnitMst> _baseForm;
    engine::RefPtr<UnitDescriptionWindow> _window;
    engine::RefPtr<UnitIllustView> _cutinView;
};
