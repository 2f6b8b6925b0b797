#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "item/DescriptionBaseScene.h"
#include "master/ArmsMst.h"

class SummonerIllustView;

// The description window of an arms: its story and skills.
class ArmDescriptionWindow : public DescriptionBaseWindow {
public:
    static ArmDescriptionWindow* create();
    void initialize(DescriptionBaseScene* scene, int layer, ArmsMst* arms);

protected:
    ArmDescriptionWindow() = default;
};

// The dictionary page of an arms (scene id 30701), paging through the list
// it came from: the player's summoner holding it, its story, its QB and SQB
// and the party-combo button. No words tab, no form button; the motion
// button stands 50 units lower.
class ArmDescriptionScene : public DescriptionBaseScene {
public:
    static constexpr int SCENE_ID = 30701;
    static constexpr int TAG_XQB = 125;

    ArmDescriptionScene();
    ~ArmDescriptionScene() override;

    // The list and the arms shown (both retained); the shared id follows.
    void setParams(const engine::RefVector<ArmsMst>& list, ArmsMst* record);
    ArmsMst* getArmsMst() const { return _record.get(); }
    const engine::RefVector<ArmsMst>& getList() const { return _list; }
    bool hasXqbButton() const { return _xqbButton; }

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
    int getSwitchType() override { return 51; }
    engine::Vec2 getMoveOffsetPoint() override;
    int getMoveType() override;
    int getBackMoveType() override { return 1; }
    int getMoveSpeed() override;

    // --- GameScene
    void initSubHeader() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Leaves the page with the fade when the base allows it.
    bool touchBackPressed() override;

private:
    bool _xqbButton = false;
    engine::RefVector<ArmsMst> _list;
    engine::RefPtr<ArmsMst> _record;
    engine::RefPtr<ArmDescriptionWindow> _window;
    engine::RefPtr<SummonerIllustView> _cutinView;
};
