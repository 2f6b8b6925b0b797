#pragma once
#include "scene/GameScene.h"

class UserPartyInfo;

// The invisible step into the arena (50010): on the first entry it copies
// the ten normal decks into the ten arena decks (the summoner stays out),
// gives each copied unit its own arena spheres and queues the requests that
// store them; then it hands over to the arena top through the step scene,
// which sends what was queued.
class ArenaCheckDeckScene : public GameScene {
public:
    static constexpr int SCENE_ID = 50010;
    static constexpr int NEXT_SCENE_ID = 50000;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int DECKS = 10;
    static constexpr int NORMAL_KIND = 1;
    static constexpr int ARENA_KIND = 3;
    static constexpr int ARENA_FUNCTION_TYPE = 3;
    // An empty box still needs a leader: the summoner's id stands in.
    static constexpr const char* NO_UNIT_LEADER = "-1";
    static constexpr const char* DECK_NAME_TEXT = "DECK_ARENA_UNIT_NAME";

    static ArenaCheckDeckScene* create() { return new ArenaCheckDeckScene(); }
    ArenaCheckDeckScene();

    void onInitializeParams(InitializeParams& params) const override;
    void initConnect() override;
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void initialize() override;
    void onSceneVisible() override;
    void updateEvent() override;

    // Builds the arena decks when there are none; true when it built them.
    static bool buildArenaDecks();
    // The unit's arena spheres made from its normal ones when missing, and
    // the request storing them queued.
    static void checkEquipInfo(UserPartyInfo* member);

private:
    bool _handedOver = false;
};
