#pragma once
#include <string>

#include "HostSceneApplication.h"
#include "base/Ref.h"

class MissionCheckSceneMstDataController;
class UIPartsMissionCheckPartyDecks;

namespace host {

// The mission check's party strip of demo mission 9003 on a bare screen,
// placed as the check places it: the demo player's decks copied as the
// mission's temporary decks, slot 1 fixed to Rina's series from rank four,
// slot 3 the guest Grey. Named host scenes take no taps; the demo suite
// taps the same strip.
class MissionDecksDemo {
public:
    static constexpr int MISSION = 9003;
    static constexpr int TWO_PARTY_MISSION = 9004;
    static constexpr int DUNGEON = 901;
    // The check puts the strip at (x of "party_area", y of "party_edit_btn") on layer 9.
    static constexpr float STRIP_X = 0;
    static constexpr float STRIP_Y = 180;
    static constexpr int STRIP_LAYER = 9;
    // The deck part's layout; the demo's holds the unit icon's controls too.
    static constexpr const char* DECK_LAYOUT = "layout/mission/UIPartsPartyDeck.csv";
    // The master tables the strip reads, by their demo source names.
    static constexpr const char* TABLES[] = {"unit_mst",           "area_mst",          "mission_mst",
                                             "mission_terms_mst",  "mission_deck_mst", "mission_deck_terms_mst",
                                             "leader_skill_mst"};
};

class MissionDecksDemoApplication : public HostSceneApplication {
public:
    MissionDecksDemoApplication();
    ~MissionDecksDemoApplication() override;
    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;

protected:
    GameScene* makeScene() override;

private:
    bool _reported = false;
};

}  // namespace host
