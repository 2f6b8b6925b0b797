#pragma once
#include <deque>
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class BannerScrlObjectList;
class GameAnimeMWNode;
class HomeScrlObjList;
class SSAnime;
class SpriteButton;
class UserUnitInfo;

// The home screen (scene id 1000), the hub every login and menu comes back
// to: background, the back unit's illustration, the party, the event banner
// carousel, the message board, the reel of game modes and the icon buttons
// with their badges. While shown it refreshes the player's state and the
// notices in the background, one request at a time; its back key asks
// whether to quit.
class HomeScene : public GameScene {
public:
    static constexpr int SCENE_ID = HOME_SCENE_ID;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int LAYER_BACK_UNIT = 3;
    static constexpr int LAYER_REEL = 4;
    static constexpr int LAYER_BANNER = 5;
    static constexpr int LAYER_BANNER_MARKS = 6;
    static constexpr int LAYER_ICONS = 7;
    static constexpr int LAYER_MENU = 96;
    static constexpr int BOARD_MASK_TAG = 5;
    static constexpr int PARTY_TAG_BASE = 100;
    static constexpr int PARTY_SLOTS = 5;
    static constexpr int CONFIRM_EXIT = 9;
    static constexpr int APP_EXIT_SCENE_ID = 22;
    static constexpr float BANNER_MAX_SPEED = 18.0f;
    // Reel item tags: the modes.
    enum Mode { MODE_QUEST = 1, MODE_ARENA = 2, MODE_GATE = 3, MODE_LAB = 4 };
    static constexpr const char* UPDATE_REQUEST_ID = "RUV94Dqz";
    static constexpr const char* NOTICE_REQUEST_ID = "68pTQAJv";
    static constexpr const char* LAYOUT_PATH = "layout/home/Home.csv";
    static constexpr const char* SHEET_PLIST = "image/ui/home/mypage.plist";
    static constexpr const char* SHEET_PNG = "image/ui/home/mypage.png";
    static constexpr const char* REEL_EFFECT = "home_reel.vfxb";

    static HomeScene* create();
    HomeScene();
    ~HomeScene() override;

    // --- stages and frame
    void onInitializeParams(InitializeParams& params) const override;
    void initConnect() override;
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    bool checkConnectResult() override;
    void onSceneVisible() override;
    void initSubHeader() override;

    // --- touches and keys
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    // --- what the screen does, also for tests
    // The reel's speed for a drag from x to x: two item steps per fifth of
    // the screen width.
    static float getReelMenuAccel(int itemCount, float from, float to);
    // The reel item's mode opened (after the possession check).
    void openReelItem(int tag);
    // The banner's notice in the web view: only http and https addresses.
    void openBanner(int index);
    void toggleMessageBoard();
    // The entry check: a support entry naming arms the player lacks becomes
    // the summoner's worn arms, sent at once. Whether a request was sent.
    bool checkReinforcementArms();
    void drawBadges();
    void createBanners();
    void drawBackUnit();
    // The page mark under the banner of that index; (0, 0) without a list.
    engine::Vec2 getPageMarkPos(int index) const;

    HomeScrlObjList* getReel() const { return _reel.get(); }
    BannerScrlObjectList* getBanners() const { return _banners.get(); }
    GameAnimeMWNode* getReelEffect() const { return _reelEffect.get(); }
    SSAnime* getTutorialHand() const { return _tutorialHand.get(); }
    bool isBoardOpen() const { return _boardOpen; }
    const std::deque<std::string>& getPollQueue() const { return _pollQueue; }
    const std::string& getLastSentID() const { return _lastSentId; }
    UserUnitInfo* getPartyUnit(int slot) const;
    engine::Node* getBackUnitView() const { return _backUnitView.get(); }
    SpriteButton* getMenuButton() const { return _menuButton.get(); }
    bool isReelSwitchedByTouch() const { return _reelSwitched; }

private:
    void createPartyMap();
    void createReel();
    void drawMessageBoard();
    void drawParty();
    void createTutorialHand();
    void updateTutorialHand();
    void updatePageMark();
    void replyStep();
    void pollStep();
    void openUnitDetail(UserUnitInfo* unit);
    UserUnitInfo* findBackUnit() const;
    int touchedReelItemTag(engine::Touch* touch) const;
    bool isInsideControl(const engine::Vec2& point, const std::string& control) const;

    std::map<int, engine::RefPtr<UserUnitInfo>> _party;
    engine::RefPtr<HomeScrlObjList> _reel;
    engine::RefPtr<BannerScrlObjectList> _banners;
    engine::RefPtr<GameAnimeMWNode> _reelEffect;
    engine::RefPtr<SSAnime> _tutorialHand;
    engine::RefPtr<engine::Node> _backUnitView;
    // The main-menu button on the shared layer 96: the one thing this home
    // takes off that layer when it goes, as the next home may already stand there.
    engine::RefPtr<SpriteButton> _menuButton;
    engine::Vec2 _handLast;
    bool _boardOpen = true;
    engine::Vec2 _lastTouch;
    bool _bannerDrag = false;
    bool _reelSwitched = false;
    bool _detailOpened = false;
    engine::RefPtr<UserUnitInfo> _detailUnit;
    std::deque<std::string> _pollQueue;
    std::string _lastSentId;
    bool _replied = false;
};
