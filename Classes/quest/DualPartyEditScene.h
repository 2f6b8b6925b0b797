#pragma once
#include <vector>

#include "base/Ref.h"
#include "scene/GameScene.h"

class DualPartyEditSceneDataController;
class SpriteButton;
class UIPartsMissionCheckPartyDecks;

// The editor of a mission fought with two parties (2612): one party strip
// per party, each party's deck flipped on its strip; Next rejects an empty
// deck and a unit in both parties (its icons highlighted), stores the
// chosen decks in UserMissionInfo and opens the mission check of the
// mission's world.
class DualPartyEditScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2612;
    static constexpr int TOP_LAYER = 71;
    static constexpr int NEXT_LAYER = 2;
    static constexpr int NOTICE_ID = 0;

    // A non-zero id clears the parties' helpers and is remembered for later
    // entries with 0 (from the scene factory).
    static DualPartyEditScene* Create(int backSceneId);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    ~DualPartyEditScene() override;

    // The layers of party c's strip and edit button.
    static int stripLayerOf(int party) { return 7 - 2 * party; }
    static int editButtonLayerOf(int party) { return (4 - party) * 2; }

    void loadResFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool isCheckConnectResult() const override { return false; }
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }

    // What the next button does.
    void onTouchNext();

    DualPartyEditSceneDataController* getController() const { return _controller.get(); }
    // By party index order (party 1 first).
    const std::vector<UIPartsMissionCheckPartyDecks*>& getStrips() const { return _strips; }
    const std::vector<SpriteButton*>& getEditButtons() const { return _editButtons; }
    SpriteButton* getNextButton() const { return _nextButton; }

private:
    explicit DualPartyEditScene(int backSceneId);
    void setBackGroundByWorld();
    void buildUI();
    void updateLayering();

    static int s_backSceneId;
    engine::RefPtr<DualPartyEditSceneDataController> _controller;
    std::vector<UIPartsMissionCheckPartyDecks*> _strips;  // on their layers
    std::vector<SpriteButton*> _editButtons;
    SpriteButton* _nextButton = nullptr;
    bool _stored = false;
};
