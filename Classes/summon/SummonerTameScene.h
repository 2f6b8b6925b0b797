#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class CommonDotView;
class GameSprite;
class PetGrowFeedView;
class PetGrowStatusView;
class PetMst;
class SSAnime;
class StringLabelList;
class UserPetInfo;

// The partner growth screen: the summoner's figure throws a piece of food to
// the partner's for each tap on a food (one every 10 frames while a food is
// held). A piece leaves the player's stack at once; when it lands the gauge
// starts its steps, the food joins the pet-food map and the one queued
// PetReinforceRequest takes the whole map, for the partner screen to send
// on return; leaving by any way lands the pieces still in the air. A level
// reached plays the celebration and slides in what the level brings.
class SummonerTameScene : public GameScene {
public:
    static constexpr int SCENE_ID = 24000;
    static constexpr int BACK_SCENE_ID = 24010;
    static constexpr int TOP_LAYER = 71;
    static constexpr int FEED_INTERVAL = 10;
    static constexpr int SE_HEART = 24;
    static constexpr int SE_LEVEL_UP = 13;
    static constexpr int FOOD_KIND = 22;
    static constexpr int FADE_LAYER = 104;
    static constexpr const char* HEART_EFFECT = "ui_partner_heart01.vfxb";
    static constexpr const char* LEVEL_UP_PROJECT = "unit_animation.ssbp";
    static constexpr const char* LEVEL_UP_ANIME = "unit_levelup/anime";
    static constexpr float DESC_SLIDE = 0.2f;
    static constexpr float DESC_STAY = 3.4f;
    enum State { STATE_FEED = 1, STATE_LEVEL_UP = 2 };

    static SummonerTameScene* create() { return new SummonerTameScene(); }
    SummonerTameScene();
    ~SummonerTameScene() override;

    void setParams(int layerBase, UserPetInfo* pet);

    // The next animation of a dot in the celebration: 4 that has ended (or
    // that the figure already sent back to 0) becomes 5, 5 becomes 0.
    static int nextWinAnime(int phase, int activeId, bool ended);
    // The throw's time for a distance: distance / 600 held to 0.1 .. 0.4 s.
    static float throwSeconds(float distance);

    bool isCheckConnectResult() const override { return false; }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    bool touchBackPressed() override;
    void onResume() override;
    bool fadeOutLayer() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    virtual void onCustomEvent();

    bool isMaxLv() const;
    void updateFeedEnable();
    void startGiveFeed(int itemId);
    void playGiveFeedEffect(int itemId);
    void giveFeed(int itemId);
    // The landed piece in the pet-food map and the queued request.
    void recordFeed(int itemId);
    void onGiveFeedEffectEnd();
    void playHeartEffect(float x, float y);
    void onLevelup();
    void startLvUpDesc();
    void seqWinAnime(CommonDotView* dot, int& phase);
    void drawBg();
    void drawPetInfo();

    // The view events, as the listeners pass them on.
    void onItemTouched(int itemId);
    void onItemLongTouched(int itemId);

    int getState() const { return _state; }
    bool isLongFeed() const { return _longFeed; }
    int getLayerBase() const { return _layerBase; }
    UserPetInfo* getPet() const { return _pet.get(); }
    CommonDotView* getSummonerDot() const { return _summonerDot.get(); }
    CommonDotView* getPetDot() const { return _petDot.get(); }
    PetGrowStatusView* getStatusView() const { return _statusView.get(); }
    PetGrowFeedView* getFeedView() const { return _feedView.get(); }
    StringLabelList* getDescLabel() const { return _descLabel.get(); }
    engine::Node* getDescRunner() const { return _descRunner.get(); }
    int getFlyingCount() const { return static_cast<int>(_flying.size()); }
    bool isLevelUpEffectPlaying() const { return _lvUpEffect.get() != nullptr; }
    // Lands every piece in the air at once (what the end of its flight does);
    // leaving the screen lands them unseen: only their food is recorded.
    void landAllPieces(bool shown = true);

private:
    void endLevelUpEffect();
    void clearDesc();

    int _layerBase = 16;
    engine::RefPtr<UserPetInfo> _pet;
    const PetMst* _petMst = nullptr;  // the master table holds it
    engine::RefPtr<CommonDotView> _summonerDot, _petDot;
    engine::RefPtr<PetGrowStatusView> _statusView;
    engine::RefPtr<PetGrowFeedView> _feedView;
    int _state = STATE_FEED;
    bool _longFeed = false;
    int _longFeedCount = 0;
    int _longFeedItem = 0;
    int _summonerPhase = 0, _petPhase = 0;
    engine::RefPtr<SSAnime> _lvUpEffect;
    bool _lvUpEffectEnded = false;
    engine::RefPtr<StringLabelList> _descLabel;
    engine::RefPtr<engine::Node> _descBalloon;
    engine::RefPtr<engine::Node> _descRunner;
    engine::RefPtr<GameSprite> _fade;
    bool _entered = false;
    // The pet and the food stacks as they were before this visit's feeding,
    // put back when the feeding's request is given up unstored.
    struct Before {
        engine::RefPtr<UserPetInfo> pet;
        int lv = 0, affinity = 0, summonerId = 0;
        std::map<int, int> food;  // item id, count before its first throw
    };
    std::shared_ptr<Before> _before;
    bool _undoAdded = false;
    // Pieces in flight and the item each carries, landed in order.
    struct Flying {
        engine::RefPtr<GameSprite> sprite;
        int itemId;
    };
    std::vector<Flying> _flying;
    void land(GameSprite* sprite, bool shown = true);
};
