#pragma once
#include <string>
#include <vector>

#include "scene/UnitListBaseScene.h"

class UserPartyDeck;

// The member choice of one slot of the active deck (2610): the units not in
// the deck, the player's own helpers left out, with a remove button first
// when the slot holds a member that is not the leader. A choice puts the unit
// in the slot, a removal empties it; either is stored at once, queues one
// deck save and opens the party editor again, as the back key does.
class PartyEditSelectScene : public UnitListBaseScene {
public:
    static constexpr int SCENE_ID = 2610;
    static constexpr int PARTY_EDIT_SCENE_ID = 2600;
    static constexpr int RETURN_BACK_SCENE_ID = 2000;
    static constexpr int REMOVE_TAG = 100;
    static constexpr int NOTICE_NEXT = 101;
    static constexpr const char* REMOVE_CACHE = "removeBtn";

    // params: back scene, next scene, the editor's own back scene, the
    // header gauge type; each missing one keeps its default.
    static PartyEditSelectScene* Create(const std::vector<int>& params);
    PartyEditSelectScene();

    // --- the list's operations
    void touchUnitThum(int index) override;
    int unitListSize() override;
    int addFirstListNum() override { return _extraEntries; }
    void addFirstListDraw(int index, int displayIndex) override;
    void redrawUnitList() override;
    std::vector<std::string> getFilterUserUnitIdList() override;
    Units getUnitList() override;
    bool IsAddSummoner() const override { return true; }

    // --- the editor's rules
    virtual void requestConnect();
    virtual void changeNextScene();
    void exchangeUnit(UserUnitInfo* unit);
    // The slot's member leaves the deck; never the leader.
    bool removeMember();

    // --- scene
    void initialize() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }
    void noticeOK(int id) override;

    void setNextSceneID(int id) { _nextSceneId = id; }
    int getNextSceneID() const { return _nextSceneId; }
    void setReturnBackSceneID(int id) { _returnBackSceneId = id; }
    int getReturnBackSceneID() const { return _returnBackSceneId; }
    int getDeckKind() const { return _deckKind; }
    int getSlotIndex() const { return _slotIndex; }
    UserPartyDeck* getDeck() const { return _deck; }

protected:
    void setDeckKind(int kind) { _deckKind = kind; }
    // The party editor of the next scene (or back scene) id with the
    // editor's own back scene and this screen's gauge.
    void openPartyEditor(int sceneId);

private:
    void findDeck();
    void setupRemoveUnitButton(int displayIndex);

    int _deckKind = 1;
    int _slotIndex = 0;
    UserPartyDeck* _deck = nullptr;  // the store's; found again at each initialise
    int _extraEntries = 0;
    int _nextSceneId = PARTY_EDIT_SCENE_ID;
    int _returnBackSceneId = RETURN_BACK_SCENE_ID;
};
