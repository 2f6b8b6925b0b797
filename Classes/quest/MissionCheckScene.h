#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class GameSprite;
class MissionCheckSceneMstDataController;
class ScrlObject;
class ScrlObjectList;
class SpriteButton;
class StringLabelList;
class UIPartsMissionCheckPartyDecks;

// The mission check before a battle (12000): the party strip, the battle
// item decks, the challenges, the boost items and the costs; the start
// button runs the start checks in order and sends the mission start, and
// the start screen (12010) follows once the server has answered well.
class MissionCheckScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int MASK_LAYER = 72;
    static constexpr int ITEM_EDIT_SCENE_ID = 8200;
    static constexpr int PARTY_EDIT_SCENE_ID = 2600;
    static constexpr int REPEAT_OPTION_SCENE_ID = 12100;
    static constexpr int QUELHUN_GAUGE_TYPE = 42;

    // --- layers
    static constexpr int CHALLENGE_LAYER = 3;
    static constexpr int BOOST_LAYER = 4;
    static constexpr int ITEM_NAME_LAYER = 5;
    static constexpr int ITEM_LIST_LAYER = 6;
    static constexpr int ITEM_CONTROL_LAYER = 7;
    static constexpr int PARTY_LAYER = 9;
    static constexpr int PARTY_BUTTON_LAYER = 10;
    static constexpr int AUTO_PARTY_LAYER = 11;
    static constexpr int FOOTER_LAYER = 12;

    static constexpr int ITEM_DECK_COUNT = 5;
    static constexpr int ITEM_SLOT_COUNT = 5;
    static constexpr int ITEM_TAG_BASE = 200;
    static constexpr int PAGE_DOT_TAG = 100;
    static constexpr int CHALLENGE_TAG = 100;
    static constexpr float ITEM_SCROLL_SPEED = 18;
    static constexpr int SCROLL_SE = 4;
    static constexpr int START_JINGLE = 4;
    static constexpr int REFILL_USE_KIND = 5;
    static constexpr int EVENT_TYPE = 3;
    static constexpr int EVENT_TIMING = 6;
    static constexpr int REQUIREMENT_KIND = 14;
    static constexpr int REQUIREMENT_SUB_HEADER = 175;

    // --- dialogs
    static constexpr int CONFIRM_REPEAT = 101;
    static constexpr int NOTICE_OVERLAP = 102;
    static constexpr int NOTICE_DECK_CONDITION = 103;
    static constexpr int CONFIRM_CHALLENGE_LIMIT = 105;
    static constexpr int NOTICE_CANNOT_DEPART = 106;
    static constexpr int CONFIRM_DIA_SHORT = 107;
    static constexpr int CONFIRM_REFILL = 108;

    enum State { STATE_IDLE = 0, STATE_STARTING = 1, STATE_HANDED_OVER = 2, STATE_REFILLING = 3 };

    // A non-zero id resets the repetition settings and is remembered for
    // later entries with 0 (from the scene factory).
    static MissionCheckScene* Create(int backSceneId);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    static void setRememberedBackSceneID(int id) { s_backSceneId = id; }
    // One battle item deck page (the scene, item function type, deck index,
    // slot tag base), handed to the list; the item screens install it.
    using ItemPageMaker = std::function<ScrlObject*(GameScene*, int, int, int)>;
    static void setItemPageMaker(ItemPageMaker maker) { s_itemPageMaker = std::move(maker); }
    // The start check's dialog for a lack kind of the cost check, 0 for none.
    static int lackDialogId(int lackKind);
    // The repeat button is offered: a cleared normal quest the master lets repeat.
    static bool isRepeatOffered(int missionId);

    ~MissionCheckScene() override;

    // --- the added operations, overridden by the other check screens
    virtual void touchItemEdit();
    virtual void touchPartyEdit();
    virtual void bindCpk();
    virtual void setBackGround();

    void setPreparationFlg() { _preparation = true; }
    bool isPreparation() const { return _preparation; }
    void StartBattle();

    // --- stages and frames
    void loadResFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void updateSlideIn() override {}
    void updateSlideOut() override {}
    bool isCheckConnectResult() const override { return true; }
    bool checkConnectResult() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

    // --- dialogs and touches
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch*, engine::Event*) override { return false; }
    // The repetition settings go with the player leaving.
    bool touchBackPressed() override;

    // What the start button does: the checks in order, then the start.
    void onTouchStart();
    // The automatic party is built on the next frame: the button that asks
    // it is cleared with the party part and still runs its touch code.
    void onTouchAutoParty();
    void onTouchRepeat();
    void onTouchBoostCheck(int itemId);
    void onTouchItemArrow(float direction);

    // --- state, also for tests
    int getState() const { return _state; }
    bool isRepeatStartPending() const { return _repeatStart; }
    bool isAutoPartyPending() const { return _autoPartyPending; }
    // How many times the automatic party has rebuilt the party part.
    int getAutoPartyBuildCount() const { return _autoPartyBuilds; }
    MissionCheckSceneMstDataController* getController() const { return _controller.get(); }
    UIPartsMissionCheckPartyDecks* getPartyDecks() const { return _partyDecks; }
    ScrlObjectList* getItemList() const { return _itemList.get(); }
    GameSprite* getConnectionMask() const { return _mask; }
    GameSprite* getBoostTick(int itemId) const;
    const std::vector<GameSprite*>& getPageDotsOn() const { return _dotsOn; }
    const std::vector<GameSprite*>& getPageDotsOff() const { return _dotsOff; }
    StringLabelList* getItemNameLabel() const { return _itemName; }
    SpriteButton* getPartyEditButton() const { return _partyEditButton; }
    SpriteButton* getAutoPartyButton() const { return _autoPartyButton; }
    SpriteButton* getStartButton() const { return _startButton; }
    SpriteButton* getRepeatButton() const { return _repeatButton; }
    const std::vector<engine::Node*>& getCostPlates() const { return _costPlates; }
    // The even scale that brings size inside box (1 when it fits already).
    static float fitScale(const engine::Size& size, const engine::Size& box);
    // How many of the four parts and the footer were built (5: all).
    int getBuiltPartCount() const { return _builtParts; }
    int getActiveItemPage() const;

protected:
    explicit MissionCheckScene(int backSceneId);

private:
    bool buildPartyPart();
    bool buildItemDeckPart();
    bool buildChallengePart();
    bool buildBoostItemPart();
    void buildFooter();
    bool isPartyEditLocked() const;
    void buildAutoParty();
    void updateItemList();
    void updateLayering();
    bool isItemListStill() const;
    bool isPopDownOpen() const;
    void putUpMask();
    void takeDownMask();
    void handOver();
    void refill();
    bool startChecksPass();
    // A button whose pictures are scaled down evenly to fit the box,
    // standing at its top, centred across it.
    static SpriteButton* fittedButton(int layer, const engine::Rect& box, const std::string& normal,
                                      const std::string& label, const std::string& pressed,
                                      std::function<void()> callback);

    static int s_backSceneId;
    static ItemPageMaker s_itemPageMaker;

    engine::RefPtr<MissionCheckSceneMstDataController> _controller;
    UIPartsMissionCheckPartyDecks* _partyDecks = nullptr;  // on its layer
    engine::RefPtr<ScrlObjectList> _itemList;
    std::vector<GameSprite*> _dotsOn;   // on their layer
    std::vector<GameSprite*> _dotsOff;  // on their layer
    StringLabelList* _itemName = nullptr;  // on its layer
    std::string _itemNameText;
    std::map<int, GameSprite*> _boostTicks;
    SpriteButton* _partyEditButton = nullptr;
    SpriteButton* _autoPartyButton = nullptr;
    bool _autoPartyPending = false;
    int _autoPartyBuilds = 0;
    SpriteButton* _startButton = nullptr;
    SpriteButton* _repeatButton = nullptr;
    std::vector<engine::Node*> _costPlates;  // on their layer
    GameSprite* _mask = nullptr;  // on its layer, null when down
    int _state = STATE_IDLE;
    bool _repeatStart = false;
    bool _itemDragged = false;
    bool _preparation = false;
    bool _lastAnswerGood = false;
    int _builtParts = 0;
    engine::Vec2 _lastTouch;
};
