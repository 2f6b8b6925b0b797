#pragma once
#include <functional>
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class GameSprite;
class ScrlObjectList;
class StringLabel;
class UnitPartyScrollObj;

// The arena's home (50000): the ten arena decks as sliding pages, the
// season, the player's rank, points, wins and losses and streak, the arena
// orbs with their recovery timer, and the entry into a run (or back into the
// one under way), the sphere equipment, the records and the ranking page.
class ArenaTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50000;
    static constexpr int BACK_SCENE_ID = HOME_SCENE_ID;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int ARENA_FUNCTION_TYPE = 3;
    static constexpr int NORMAL_FUNCTION_TYPE = 1;
    static constexpr int ARENA_DECK_KIND = 3;
    static constexpr int ORB_ACTION_POINT = 41;
    static constexpr int PAGES = 10;
    static constexpr int LAYER_LABELS = 3;
    static constexpr int LAYER_BUTTONS = 4;
    static constexpr int LAYER_LIST = 8;
    static constexpr int LAYER_PAGE_FIRST = 9;
    static constexpr int LAYER_BAR_FIRST = 19;
    static constexpr int LAYER_ARROWS = 29;
    static constexpr int LAYER_PUSH = 30;
    static constexpr int SKILL_TAG_BASE = 400;
    static constexpr int EDIT_TAG_BASE = 500;
    static constexpr int UNIT_TAG_BASE = 600;
    static constexpr int NAME_TAG_BASE = 700;
    static constexpr int TAG_RECORDS = 1;
    static constexpr int TAG_RANKING = 2;
    static constexpr int TAG_ENTRY = 3;
    static constexpr int TAG_SPHERE = 4;
    static constexpr float MAX_SPEED = 18.0f;
    static constexpr int SLIDE_SE = 4;
    static constexpr int ARENA_BGM = 5;
    // Fills every box test; the possession check tells which is full.
    static constexpr int LIMIT_BITS = 255;
    static constexpr int RECORDS_SCENE_ID = 50110;
    static constexpr int RETIRE_SCENE_ID = 50221;
    static constexpr int PARTY_EDIT_SCENE_ID = 50400;
    static constexpr int MEMBER_SELECT_SCENE_ID = 50410;
    static constexpr int DISPATCHER_SCENE_ID = 50500;
    static constexpr int NOTICE_RETIRE = 1000;
    static constexpr int NOTICE_CLOSED = 1001;
    static constexpr int NOTICE_NO_ORB = 1002;
    static constexpr int CONFIRM_ENTRY = 0;
    static constexpr int CONFIRM_USE_DIA = 1;
    // Gems restore orbs through the shop's use request of this kind.
    static constexpr int SHOP_USE_ORB = 6;
    static constexpr const char* LAYOUT_TOP = "layout/arena/ArenaTop.csv";
    static constexpr const char* LAYOUT_THUM = "layout/unit/UnitThum.csv";
    static constexpr const char* LAYOUT_LEADER_SKILL = "layout/unit/UnitLeaderSkill.csv";
    static constexpr const char* NO_ORB_TEXT = "ARENA_NO_ORB";
    static constexpr const char* SEASON_DATE_PATTERN = "(\\d+)-(\\d+)-(\\d+)\\s(\\d+:\\d+)(:\\d+)";
    // A season date is 19 bytes; a longer text is no date and is not matched.
    static constexpr size_t SEASON_DATE_MAX = 32;

    // The last entry tap: an orb to use, gems to buy orbs with, or neither.
    enum eJoinState { JOIN_ORB = 0, JOIN_DIA = 1, JOIN_NONE = 2 };

    // The arena sphere list lives with the unit screens; the launch hands
    // over how to make one (back scene set by the caller).
    using SphereListMaker = std::function<GameScene*()>;
    static void setSphereListMaker(SphereListMaker maker);

    static ArenaTopScene* create() { return new ArenaTopScene(); }
    ArenaTopScene();
    ~ArenaTopScene() override;

    // --- the texts, for the labels and tests
    // "HH:MM:SS", each two digits at least.
    static std::string makeOrbRestText(int seconds);
    static std::string makeWinLoseText(int wins, int battles);
    // "-" until the player has points.
    static std::string makeRankText(int arenaPoint, int ranking);
    // "2024-03-05 18:30:00" reads "03/05<br>18:30"; other texts stay as they are.
    static std::string makeSeasonDateText(const std::string& date);
    // An https address on one of the game's own hosts (game.web_page_hosts).
    static bool isOwnWebPage(const std::string& url);
    static int checkJoinState();

    // --- stages and frame
    void onInitializeParams(InitializeParams& params) const override;
    void initConnect() override;
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateSlideIn() override { clipRowToScreen(); }
    void updateSlideOut() override { clipRowToScreen(); }

    // --- touches, keys and answers
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;

    // --- what the buttons do, also for tests
    void touchEntry();
    void touchSphere();
    void touchRecords();
    void touchRanking();
    int getActiveParty() const;
    UnitPartyScrollObj* getPage(int page) const;
    ScrlObjectList* getPartyList() const { return _partyList.get(); }
    int getJoinState() const { return _joinState; }
    int getConfirmId() const { return _confirmId; }
    int getNoticeId() const { return _noticeId; }
    bool isLeaving() const { return _leave; }
    StringLabel* getLabel(const std::string& entry) const;
    GameSprite* getSprite(const std::string& entry) const;
    GameSprite* getPageMark(int page) const;
    GameSprite* getActivePageMark() const;

private:
    using Builder = void (ArenaTopScene::*)(const std::string& name, const LayoutCache& at);
    static const std::map<std::string, Builder>& builders();

    void buildRegistDialogList();
    void createConfirmDialog();
    void createUseDiaDialog();
    // The action map only says which answers count: the follow-up runs by
    // confirm id once the dialog has closed (actOnConfirm).
    void entry() {}
    void useDia() {}
    void actOnConfirm(int id);
    void createPartyList();
    void createArrows();
    void updatePartyMark();
    void updatePartyName();
    void setSkillLayerActive();
    void updateOrbCurrentNum();
    void updateOrbRecoveryTime();
    void clipRowToScreen();
    bool insideControl(const engine::Vec2& point, const char* name) const;
    void closeActiveWindow();
    void leaveArena();

    // one per layout entry
    void buildButton(const std::string& name, const LayoutCache& at);
    void buildSprite(const std::string& name, const LayoutCache& at);
    void buildDate(const std::string& name, const LayoutCache& at);
    void buildDateSeparator(const std::string& name, const LayoutCache& at);
    void buildRank(const std::string& name, const LayoutCache& at);
    void buildAbp(const std::string& name, const LayoutCache& at);
    void buildWinLose(const std::string& name, const LayoutCache& at);
    void buildStreak(const std::string& name, const LayoutCache& at);
    void buildOrbCurrent(const std::string& name, const LayoutCache& at);
    void buildOrbMax(const std::string& name, const LayoutCache& at);
    void buildOrbTime(const std::string& name, const LayoutCache& at);
    StringLabel* label(const std::string& name, const LayoutCache& at, const std::string& text, int align,
                       const engine::Color3B& colour);

    engine::RefPtr<ScrlObjectList> _partyList;
    int _joinState = -1;
    int _confirmId = -1;
    int _noticeId = -1;
    bool _leave = false;
    bool _nameEdit = false;
    bool _detail = false;
    int _direction = 0;
    bool _dragging = false;
    engine::Vec2 _lastTouch;
    int _lastActive = -1;
    std::string _bgmPath;
    std::map<int, std::function<void()>> _dialogMap;
    std::map<int, std::function<void()>> _actionMap;
};
