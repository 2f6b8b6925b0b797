/*
 * Gives tests a party editor they can open, tap and step, with everything it reads written
 * beforehand. SetUp packs and binds the layouts, then adds frames, texts, scenes and six units. A
 * test writes its decks, and open selects one and runs the screen until it takes touches. After a
 * press, the helpers read the outcome from the shared deck and request lists or from the scene
 * change, not from what is drawn. Those lists are global, so the requests are emptied both before
 * and after a test.
 */
#pragma once
// The party editor and its member choice over their own layouts (readable
// below, packed into an archive of their own), the player's decks of the
// ordinary and the arena kind written by small helpers, every picture one
// solid frame. View space is UI space here.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../unit/UnitMenuFixture.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "quest/ArenaPartyEditMainScene.h"
#include "quest/ArenaPartyEditScenes.h"
#include "quest/PartyEditMainScene.h"
#include "quest/PartyEditScrlObject.h"
#include "quest/QuestScenes.h"
#include "scene/StepScene.h"
#include "ui/ScrlObjectList.h"
#include "unit/UnitScenes.h"

namespace partyedit {

// The editor's screen: the pager from y 300, slots 100 x 110 in a
// formation, plates below, the skill window at the bottom.
inline std::vector<std::string> mainLayout() {
    // Each row begins with x, y, width and height and ends with the element's name. The corners of
    // the five party_unit rows are repeated in circleCentre, and those of the two buttons in
    // buttonCentre, so a change here has to be made there too.
    return {"464,170,96,96,0,leader_change_btn", "548,170,96,96,0,draw_change_btn",
            "100,280,440,16,0,party_mark_area",  "0,300,640,560,0,slide_area",
            "0,480,30,60,0,arrow_left",          "610,480,30,60,0,arrow_right",
            "20,380,600,300,0,formation_bg",     "60,400,100,110,0,party_unit0",
            "150,520,100,110,0,party_unit1",     "270,450,100,110,0,party_unit2",
            "480,400,100,110,0,party_unit3",     "390,520,100,110,0,party_unit4",
            "20,310,360,44,0,party_name_plate",  "40,316,280,32,0,party_name",
            "336,316,32,32,0,party_name_edit"};
}
inline std::vector<std::string> skillWindowLayout() {
    // The small and the large window end at the same foot, 870 + 150 = 660 + 360 = 1020, so the
    // large one reaches further up.
    return {"20,870,600,150,0,skill_window_base", "30,910,570,100,0,clip_layer",
            "30,910,570,100,0,scroll_layer",      "20,870,600,150,0,unit_skill_small_window",
            "20,660,600,360,0,unit_skill_large_window", "576,876,36,30,0,skill_window_up_btn",
            "606,910,8,100,0,scroll_bar",         "36,880,120,24,0,leader_skill",
            "170,878,380,28,0,leader_skill_name", "36,914,26,26,0,leader_skill_icon",
            "70,914,520,26,0,skill_desc_label",   "30,910,570,32,0,skill_desc_line",
            "0,0,1,32,0,skill_desc_offset",       "0,0,1,4,0,unit_skill_desc_line_offset"};
}
inline std::vector<std::string> statusLayout() {
    // Three plates above two, 204 wide and 4 apart, each row centred on x 320: from 10 to 630 and
    // from 114 to 526.
    return {"10,700,204,78,0,unit_status0", "218,700,204,78,0,unit_status1", "426,700,204,78,0,unit_status2",
            "114,782,204,78,0,unit_status3", "322,782,204,78,0,unit_status4", "146,-4,56,20,0,unit_leader_mark"};
}
inline std::vector<std::string> editorFrameNames() {
    return {"btn_square_sub_label_leaderchange.png", "btn_square_sub_label_position.png",
            "btn_square_sub_label_remove.png", "unit_party_status.png", "unit_status_hp.png",
            "unit_status_attack.png", "unit_status_defense.png", "unit_status_defense_m.png", "unit_status_lv.png"};
}

class PartyEditFixture : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be
        // looked for here as well as a skip.
        if (IsSkipped() || HasFatalFailure()) return;
        // The skill head and description layouts are packed with empty text, so their names exist
        // in the archive but place nothing.
        world.pack("partyedit.cpk", {{PartyEditMainScene::LAYOUT_MAIN, unittest::joinLines(mainLayout()), "", ""},
                                     {PartyEditMainScene::LAYOUT_SKILL_WINDOW, unittest::joinLines(skillWindowLayout()), "", ""},
                                     {PartyEditMainScene::LAYOUT_STATUS, unittest::joinLines(statusLayout()), "", ""},
                                     {PartyEditMainScene::LAYOUT_SKILL_HEAD, "", "", ""},
                                     {PartyEditMainScene::LAYOUT_SKILL_DESC, "", "", ""}});
        // Waits for the binding to finish, so the layouts can be read before any scene is opened.
        FileManager::shared()->bindCpkAndWait("partyedit.cpk");
        addFrames(editorFrameNames());
        addFrames(unittest::listFrameNames());
        TextManager::shared()->addLines({"PARTY_EDIT_MAIN_TITLE,Party", "PARTY_EDIT_CHANGE_LEADER,Leader",
                                         "PARTY_SPOT,Places", "PARTY_EDIT_SELECT_TITLE,Choose"});
        registerQuestScenes();
        registerArenaPartyEditScenes();
        registerUnitScenes();
        // Only these six units are added. The id "gone" in tenDecks is not among them.
        for (const char* id : {"1", "2", "3", "4", "5", "6"}) addUnit(id);
        // Comes last, so that deckRequests counts from zero when the test begins.
        ConnectRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // The fixture's hold on the scene goes first, then the pool lets go of what waits in it,
        // both before the base takes its world down.
        editor.reset();
        ConnectRequestList::shared()->removeAllObjects();
        engine::AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }

    // A deck of the kind: members at their slots, the leader's slot or -1.
    static UserPartyDeck* kindDeck(int kind, int deckNo, const std::vector<std::pair<int, std::string>>& members,
                                   int leaderSlot, const std::string& name = "") {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(kind);
        deck->setDeckNo(deckNo);
        // Decks count from 0 but their default names from 1, so deck 0 is called "Party 1".
        deck->setDeckName(name.empty() ? "Party " + std::to_string(deckNo + 1) : name);
        for (const auto& m : members) {
            auto* member = new UserPartyInfo();
            member->setUserUnitID(m.second);
            member->setDispOrder(m.first);
            // Type 0 marks the leader and 1 everybody else. Slots are never negative, so a
            // leaderSlot of -1 yields a deck without a leader.
            member->setMemberType(m.first == leaderSlot ? 0 : 1);
            deck->addObject(member);
        }
        // The 1 is the same one membersOf and leaderOf pass when they look a deck up.
        UserPartyDeckList::shared()->addObject(deck, 1);
        return deck;
    }
    // Ten decks of the kind: deck 0 led from slot 0 with units 1, 2 and 3 in
    // slots 0, 1 and 3; deck 1 with a unit the box lacks in slot 2; the
    // others hold unit 4 alone.
    static void tenDecks(int kind = 1) {
        // Slots 2 and 4 stay empty, which gives tests a gap between members as well as a free last
        // slot.
        kindDeck(kind, 0, {{0, "1"}, {1, "2"}, {3, "3"}}, 0);
        kindDeck(kind, 1, {{0, "4"}, {2, "gone"}}, 0);
        for (int d = 2; d < PartyEditMainScene::DECK_COUNT; ++d) kindDeck(kind, d, {{0, "4"}}, 0);
    }
    // Takes the kind first, like the other helpers here; setActiveDeckNum wants the deck first.
    static void activeDeck(int kind, int deck) { UserActualInfoList::shared()->setActiveDeckNum(deck, kind); }

    // Runs the screen until it takes touches, then two frames more unless
    // told to stop at its entry.
    template <class Scene>
    Scene* openScene(Scene* scene, bool settleDeferred = true) {
        // Kept so that the helpers can still ask the scene after it has started a change to
        // another one.
        editor = engine::RefPtr<PartyEditMainScene>(scene);
        runScene(scene);
        EXPECT_TRUE(stepUntil([&] {
            return scene->isInitialized() && !SceneManager::getInstance()->isSwitching() && !scene->isSlideLayer() &&
                   scene->checkTouchEnable();
        }));
        // Waits until the scene has no deferred work left, then one frame more. Pass false to look
        // at the screen while some of that work may still be outstanding.
        if (settleDeferred) {
            EXPECT_TRUE(stepUntil([&] { return scene->getDeferredCount() == 0; }));
            stepFrames(1);
        }
        sounds();
        return scene;
    }
    // Opens the ordinary kind, 1, which is also the default of tenDecks. The active deck and the
    // function type are set before the scene is constructed.
    PartyEditMainScene* open(int active, bool settleDeferred = true) {
        activeDeck(1, active);
        UserState::shared()->setFunctionType(1);
        return openScene(new PartyEditMainScene(), settleDeferred);
    }

public:
    // The centre of a slot's circle in the editor's layout.
    static engine::Vec2 circleCentre(int slot) {
        // The party_unit corners of mainLayout plus half of a 100 x 110 slot: slot 3 gives (530,
        // 455). The slot indexes the array directly and must be 0 to 4.
        static const engine::Vec2 corners[] = {{60, 400}, {150, 520}, {270, 450}, {480, 400}, {390, 520}};
        return corners[slot] + engine::Vec2(50, 55);
    }
protected:
    static engine::Vec2 buttonCentre(int tag) {
        // Any tag other than TAG_LEADER gives the change button. The centre comes from the size of
        // the fixture's frames, not from the 96 x 96 of the layout.
        return tag == PartyEditMainScene::TAG_LEADER ? engine::Vec2(464 + kFrameWidth / 2, 170 + kFrameHeight / 2)
                                                     : engine::Vec2(548 + kFrameWidth / 2, 170 + kFrameHeight / 2);
    }
    // A button tapped, then frames until the sub-header has come back and
    // the screen takes touches again.
    void press(int tag) {
        tap(buttonCentre(tag));
        settleEditor();
    }
    void settleEditor() {
        // Beyond what openScene waits for, the sub-header must have reached state 2. A timeout is
        // recorded as a failure, but the test goes on.
        EXPECT_TRUE(stepUntil([&] {
            return editor->getSubHeaderState() == 2 && !SceneManager::getInstance()->isSwitching() &&
                   !editor->isSlideLayer() && editor->checkTouchEnable();
        }, 240));
        stepFrames(1);
    }
    // Counts the deck edits in the request list and passes over requests of other types.
    static int deckRequests() {
        int n = 0;
        ConnectRequestList* list = ConnectRequestList::shared();
        for (int i = 0; i < list->getCount(); ++i)
            if (dynamic_cast<DeckEditRequest*>(list->getObject(i))) ++n;
        return n;
    }
    // Lists the filled slots in rising order, in the form kindDeck takes: deck 0 of tenDecks gives
    // 0 with "1", 1 with "2" and 3 with "3". A deck that does not exist gives an empty list.
    static std::vector<std::pair<int, std::string>> membersOf(int kind, int deckNo) {
        std::vector<std::pair<int, std::string>> out;
        const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(kind, deckNo, 1);
        for (int s = 0; deck && s < PartyEditMainScene::SLOTS; ++s)
            if (const UserPartyInfo* m = deck->getObjectWithOrder(s)) out.push_back({s, m->getUserUnitID()});
        return out;
    }
    // An empty string when there is no such deck.
    static std::string leaderOf(int kind, int deckNo) {
        const UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(kind, deckNo, 1);
        return deck ? deck->getLeaderUserUnitID() : std::string();
    }
    // The id of the scene that the pending step leads to. It is -1 without an editor, without a
    // scene to change to, or when that scene is not a StepScene.
    int stepTarget() const {
        auto* step = editor ? dynamic_cast<StepScene*>(editor->getChangecSceneInstance()) : nullptr;
        return step ? step->getNextSceneID() : -1;
    }

    // Typed as the base editor, so openScene accepts any scene class derived from it.
    engine::RefPtr<PartyEditMainScene> editor;
};

}  // namespace partyedit
