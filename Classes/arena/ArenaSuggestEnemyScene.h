#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "rules/ArenaUtils.h"
#include "scene/GameScene.h"

class SSAnime;
class SpriteButton;
class UserArenaBattleInfoList;

// The opponent of the next arena battle (50230): asks the server for it, then
// slides in the versus panel, the player on one side and the opponent on the
// other, and offers the one button that starts the battle. A challenger
// enters with its own animation and may play a story before the button
// shows. The back key is ignored.
class ArenaSuggestEnemyScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50230;
    static constexpr int BATTLE_START_SCENE_ID = 50200;
    static constexpr int ARENA_TOP_SCENE_ID = 50000;
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int ARENA_ORB_KIND = 41;
    static constexpr int LAYER_PLAYER = 3;
    static constexpr int LAYER_ENEMY = 4;
    static constexpr int LAYER_VERSUS = 5;
    static constexpr int LAYER_CHALLENGER = 6;
    static constexpr int EVENT_LAYER = 11;
    static constexpr int JINGLE_BATTLE = 10;
    static constexpr int JINGLE_VERSUS = 14;
    static constexpr int JINGLE_CHALLENGER = 15;
    static constexpr const char* LAYOUT_FILE = "layout/arena/ArenaBattleConfirm.csv";
    static constexpr const char* FONT_NAME = "TT_RodinNTLG-EB.ttf";
    static constexpr const char* VERSUS_FILE = "spritestudio/arena/arena_vs.ssbp";
    static constexpr const char* TEXT_FILE = "spritestudio/arena/arena_text.ssbp";
    static constexpr const char* VERSUS_EFFECT = "arena_vs_round_bg.vfxb";

    ArenaSuggestEnemyScene();
    ~ArenaSuggestEnemyScene() override;

    // The battle count the start request asks for: 1 for a run without a
    // record, else the last record's count plus 1.
    static int nextBattleCount(const UserArenaBattleInfoList& run);
    // The challenger's story script as the server named it, when it is a bare
    // name ("/", "\\" and ".." refused) of a script the archives hold; else
    // empty, and no story plays.
    static std::string acceptedScriptName(const std::string& name);
    // "vs_round_" + count + "/anime".
    static std::string roundAnimeName(int battleCount);

    void initConnect() override;
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override;
    bool touchBackPressed() override { return true; }
    void setLayoutControl(LayoutControl* control) override;

    // The battle button's tap: only while the button shows.
    void touchBattle();

    const ArenaUtils::EnemyInfo& getEnemy() const { return _enemy; }
    const std::string& getEventScript() const { return _eventScript; }
    // The text an entry was drawn with; empty for an entry not drawn.
    std::string getEntryText(const std::string& entry) const;
    SpriteButton* getBattleButton() const { return _battleButton.get(); }
    bool isBattleButtonUsable() const;
    bool isVersusStarted() const { return _versusStarted; }
    bool isEventPushed() const { return _eventPushed; }
    const std::string& getRoundAnimeName() const { return _roundAnime; }
    // The battle number's player of the versus presentation; null before it.
    SSAnime* getRoundPlayer() const { return _roundPlayer.get(); }
    const std::vector<engine::Vec2>& getClipPoints(bool enemy) const { return enemy ? _enemyClip : _playerClip; }
    engine::Node* getIllust(bool enemy) const { return enemy ? _enemyIllust.get() : _playerIllust.get(); }

protected:
    // The players and the effect; the tests' world holds none of their files.
    virtual SSAnime* playAnime(const std::string& file, const std::string& anime, float x, float y, int layer, int z);
    virtual void pushEvent(GameScene* scene);

private:
    struct TextRow;
    struct SpriteRow;
    using EntryHandler = void (ArenaSuggestEnemyScene::*)(const LayoutControl&);
    struct EntryRow;

    void drawText(const TextRow& row, const LayoutControl& control);
    void drawSprite(const SpriteRow& row, const LayoutControl& control);
    void onTextEntry(const LayoutControl& control);
    void onSpriteEntry(const LayoutControl& control);
    void onClipEntry(const LayoutControl& control);
    void onImageEntry(const LayoutControl& control);
    void onLight(const LayoutControl& control);
    void onVsMark(const LayoutControl& control);
    void onRoundNum(const LayoutControl& control);
    void onButton(const LayoutControl& control);
    void onNothing(const LayoutControl&) {}

    void drawIllusts();
    engine::Node* drawIllust(int unitId, bool enemy);
    void createFadeAction();
    void createChallengerAnime();
    void startVersus();
    void setBattleButtonUsable(bool usable);
    static bool isEnded(const SSAnime* player);

    ArenaUtils::EnemyInfo _enemy;
    std::string _eventScript;
    std::vector<engine::Vec2> _playerClip;
    std::vector<engine::Vec2> _enemyClip;
    std::map<std::string, engine::Vec2> _imagePositions;
    std::map<std::string, std::string> _texts;
    engine::Vec2 _light;
    engine::Vec2 _vsMark;
    engine::Vec2 _roundNum;
    std::string _roundAnime;
    engine::RefPtr<SpriteButton> _battleButton;
    engine::RefPtr<engine::Node> _playerIllust;
    engine::RefPtr<engine::Node> _enemyIllust;
    engine::RefPtr<SSAnime> _versusPanel;
    engine::RefPtr<SSAnime> _versusFrame;
    engine::RefPtr<SSAnime> _roundPlayer;
    engine::RefPtr<SSAnime> _challengerAnime;
    engine::RefPtr<engine::Node> _versusEffect;
    bool _challengerEntering = false;
    bool _versusStarted = false;
    bool _eventPushed = false;
    bool _left = false;
};
