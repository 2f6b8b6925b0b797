#pragma once
#include <array>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class CommonDotCircleView;
class GameSprite;
class PetAffinityMst;
class PetDotView;
class PetIllustView;
class PetPassiveSkillMst;
class PetSkillMst;
class PetSkillView;
class PetStatusView;
class SpriteButton;
class SummonerSelectView;
class UserPetInfo;
class UserSummonerInfo;

// The partner screen: a row of the home's summoners picks whose partner is
// shown (illustration, figure, status panel); under two tabs its skills of
// the reached level and the passive skills of its affinity level. The
// training button pushes the growth screen; on return the food given there
// is sent at once through a pushed step scene behind an opaque mask, and the
// partner is drawn again from the reply.
class SummonerTameSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 24010;
    static constexpr int BACK_SCENE_ID = 2000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int LIST_LAYER = 7;
    static constexpr int MASK_LAYER = 16;
    static constexpr int GROW_LAYER_BASE = 16;
    static constexpr float LIST_TOP = 650;
    static constexpr float GROW_BUTTON_X = 488, GROW_BUTTON_Y = 512;
    // The short button shrunk to end inside the screen's right edge.
    static constexpr float GROW_BUTTON_WIDTH = 140;

    static SummonerTameSelectScene* create() { return new SummonerTameSelectScene(); }
    SummonerTameSelectScene();
    ~SummonerTameSelectScene() override;

    bool isCheckConnectResult() const override { return false; }
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void onSwipe(SwipeDirection direction, const engine::Vec2& from, const engine::Vec2& to) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    virtual void onCustomEvent();

    void selectSummoner(int summonerId);
    void selectTab(int tab);
    void drawPetInfo();
    void drawPetInfo(int summonerId);
    void drawPetInfo(UserSummonerInfo* summoner);
    UserPetInfo* getActivePetInfo() const;
    engine::RefVector<PetSkillMst> getAltList() const;
    engine::RefVector<PetPassiveSkillMst> getPassiveSkillList() const;
    void drawAltList();
    void drawPassiveSkillList();
    void setListScroll(float bottom);
    void touchGrowBtn();

    int getSelectedTab() const { return _tab; }
    float getListScrollHeight() const { return _scrollHeight; }
    SummonerSelectView* getSelectView() const { return _selectView.get(); }
    PetIllustView* getIllustView() const { return _illust.get(); }
    PetDotView* getDotView() const { return _dot.get(); }
    void updateEvent() override;
    PetStatusView* getStatusView() const { return _status.get(); }
    const engine::RefVector<PetSkillView>& getListViews() const { return _listViews; }
    GameSprite* getTabSprite(int tab, int part) const;
    SpriteButton* getGrowButton() const { return _growButton.get(); }
    GameSprite* getMask() const { return _mask.get(); }

private:
    void drawTab();
    void clearPetViews();
    void clearList();
    void addListLine(float y);

    engine::RefPtr<SummonerSelectView> _selectView;
    engine::RefPtr<PetIllustView> _illust;
    engine::RefPtr<PetDotView> _dot;
    engine::RefPtr<CommonDotCircleView> _circle;
    engine::RefPtr<PetStatusView> _status;
    engine::RefVector<PetSkillView> _listViews;
    // Per tab: active panel, inactive panel, active label, inactive label.
    std::array<std::array<engine::RefPtr<GameSprite>, 4>, 2> _tabs;
    engine::RefPtr<SpriteButton> _growButton;
    engine::RefPtr<GameSprite> _mask;
    int _tab = 0;
    float _scrollHeight = 0;
    bool _entered = false;
};
