#pragma once
#include <functional>
#include <map>
#include <string>

#include "arena/ArenaAbpCount.h"
#include "base/Ref.h"
#include "rules/ArenaUtils.h"
#include "scene/GameScene.h"

class GameSprite;
class PlayerPartyList;
class SSAnime;
class SpriteButton;
class StringLabel;
struct UserArenaBattleInfo;
class UserArenaBattleInfoList;

// The judgement after each arena battle (50300): both sides' plates with the
// outcome, the party as the battle left it, the ABP gained (counted up by
// category in a window after a win), and the run's way on: continue to the
// next opponent for an orb, retire, or, once the run is over, exit to the
// final result. A real-player opponent can be followed. The back key is
// ignored.
class ArenaResultJudgeScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50300;
    static constexpr int NEXT_ENEMY_SCENE_ID = 50230;
    static constexpr int ROUND_RESULT_SCENE_ID = 50330;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int MAX_BATTLES = 5;
    static constexpr int ARENA_BGM = 5;
    static constexpr int LAYER_BACKGROUND = 2;
    static constexpr int LAYER_GET_ABP = 5;
    static constexpr int LAYER_EXIT = 8;
    static constexpr int LAYER_CONTINUE = 9;
    static constexpr int LAYER_ABP_WINDOW = 67;
    static constexpr int LAYER_PLATES = 68;
    static constexpr int LAYER_FOLLOW = 69;
    static constexpr int CONFIRM_NEXT = 0;
    static constexpr int CONFIRM_USE_DIA = 1;
    static constexpr int CONFIRM_RETIRE = 3;
    static constexpr int NOTICE_FOLLOW_FINISH = 10000;
    static constexpr int NOTICE_FRIEND_LIMIT = 10001;
    // Gems restore orbs through the shop's use request of this kind.
    static constexpr int SHOP_USE_ORB = 6;
    static constexpr int ABP_WINDOW_OPACITY = 180;
    static constexpr const char* LAYOUT_FILE = "layout/arena/ArenaBattleResult.csv";
    static constexpr const char* BATTLE_LAYOUT_FILE = "layout/battle/Battle.csv";
    static constexpr const char* FONT_NAME = "TT_RodinNTLG-EB.ttf";
    static constexpr const char* ORB_FONT_NAME = "TT_RodinNTLG-B.ttf";
    static constexpr const char* TEXT_FILE = "spritestudio/arena/arena_text.ssbp";

    // Continue with an orb, continue buying orbs with gems, neither (the
    // entry's notice), or retire.
    enum eJoinState { JOIN_ORB = 0, JOIN_DIA = 1, JOIN_NONE = 2, JOIN_RETIRE = 4 };

    // The rows of the layout's tables (defined with them).
    struct SpriteRow;
    struct TextRow;
    struct ButtonRow;

    ArenaResultJudgeScene();
    ~ArenaResultJudgeScene() override;

    // --- the run's numbers, for the labels and tests
    // The last record lost, or the run's last battle fought.
    static bool isBattleEnd(const UserArenaBattleInfoList& run);
    // Won: (ABP gained + bonus ABP) of battles 1 to `battle`; lost: of that battle alone.
    static int gainedAbp(const UserArenaBattleInfoList& run, int battle, bool won);
    static int checkJoinState();

    // --- stages and frame
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    bool checkConnectResult() override;

    // --- keys, answers and notices
    bool touchBackPressed() override { return true; }
    void onTouchAndroidBackKey() override {}
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;
    void noticeOK(int id) override;

    // --- the buttons, also for tests
    void touchAbpWindowOk();
    void touchContinue();
    void touchRetire();
    void touchExit();
    void touchFollow();

    const ArenaUtils::EnemyInfo& getEnemy() const { return _enemy; }
    const ArenaAbpCount& getAbpCount() const { return _abp; }
    int getJoinState() const { return _joinState; }
    int getConfirmId() const { return _confirmId; }
    bool isFollowSent() const { return _followSent; }
    bool isWon() const { return _won; }
    bool isRunOver() const { return _runOver; }
    PlayerPartyList* getPlayerPartyList() const { return _players.get(); }
    // Null for an entry not drawn.
    StringLabel* getLabel(const std::string& entry) const;
    SpriteButton* getButton(const std::string& entry) const;

protected:
    // The win and lose players; the tests' world holds none of their files.
    virtual SSAnime* playAnime(const std::string& anime, float x, float y);

private:
    using Builder = void (ArenaResultJudgeScene::*)(const std::string& name, const LayoutCache& at);
    static const std::map<std::string, Builder>& builders();

    // one per kind of layout entry
    void buildSprite(const std::string& name, const LayoutCache& at);
    void buildText(const std::string& name, const LayoutCache& at);
    void buildButton(const std::string& name, const LayoutCache& at);
    void buildRoundNum(const std::string& name, const LayoutCache& at);
    void buildIcon(const std::string& name, const LayoutCache& at);
    void buildWinLose(const std::string& name, const LayoutCache& at);
    void buildNextFirstTurn(const std::string& name, const LayoutCache& at);
    void buildOrbCurrent(const std::string& name, const LayoutCache& at);
    void buildAbpWindow(const std::string& name, const LayoutCache& at);
    void buildAbpLine(const std::string& name, const LayoutCache& at);
    void buildAbpNumber(const std::string& name, const LayoutCache& at);
    StringLabel* label(int layer, const std::string& name, const LayoutCache& at, const std::string& text, int align,
                       const char* font);

    void prepareAbpWindow();
    void updateAbpWindow();
    void buildRegistDialogList();
    void buildPalyerParty();
    void createDialog();
    void createConfirmDialog();
    void createUseDiaDialog();
    void createRetireDialog();
    // The action map only says which answers count: the follow-up runs by
    // confirm id once the dialog has closed (actOnConfirm).
    void battleContinue() {}
    void useDia() {}
    void retire() {}
    void actOnConfirm(int id);
    void updateOrbCurrentNum();
    void updateFollow();
    void setFollowEnabled(bool enabled);
    void showLayer(int layer, bool shown);

    ArenaUtils::EnemyInfo _enemy;
    ArenaAbpCount _abp;
    int _joinState = JOIN_ORB;
    int _confirmId = -1;
    bool _won = false;
    bool _runOver = false;
    bool _followSent = false;
    bool _followReplied = false;
    bool _followSucceeded = false;
    bool _left = false;
    std::string _followRequestId;
    engine::RefPtr<PlayerPartyList> _players;
    engine::RefPtr<SSAnime> _playerAnime;
    engine::RefPtr<SSAnime> _enemyAnime;
    std::map<int, std::function<void()>> _dialogMap;
    std::map<int, std::function<void()>> _actionMap;
};
