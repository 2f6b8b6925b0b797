/*
 * Declares the scene class behind a ten-deck party editor and the state it keeps between frames
 * and touches. One pager object holds the pages, while figures, plates, labels and keys sit in
 * maps looked up by deck number, so the parts of one deck can be found or dropped without touching
 * the others. Static helpers turn a deck and slot into tags, layer keys and neighbouring deck
 * numbers, and need no scene to be called. The mode set through changeCase is stored in one
 * integer, next to the dragged unit's id and the drag's start points. Almost everything is
 * private; the getters expose state for reading.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class EdgeAnime;
class FigureStandIn;
class GameSprite;
class PartyEditScrlObject;
class ScrlObjectList;
class SpriteButton;
class StringLabel;
class UnitSimpleStatusView;
class UserPartyDeck;
class UserPartyInfo;
class UserUnitInfo;

// The party editor (2600): ten decks as the pages of a wrapping pager, each
// with its members' idle figures on the formation, their status plates, the
// leader label, the name plate and the leader-skill window. Paging changes
// the active deck; the leader button and a tap on a member make it leader;
// the position button and a drag move or swap members; a tap on a slot
// opens the member choice (2610), a long touch the unit's detail. Every
// change goes to the deck store at once and queues one deck save, sent when
// the screen is left through the step scene.
class PartyEditMainScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2600;
    static constexpr int SELECT_SCENE_ID = 2610;
    static constexpr int BACK_SCENE_ID = 2000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int DECK_COUNT = 10;
    static constexpr int SLOTS = 5;
    static constexpr int PARTY_LAYER = 5;
    static constexpr int DOT_LAYER = 3;
    static constexpr int PAGER_LAYER = 4;
    // The step from 6 to 16 leaves room for ten layers, and so does the step from 16 to
    // BUTTON_LAYER at 26: as many as DECK_COUNT. Raising the deck count means moving these bases
    // and the layers above them too.
    static constexpr int SKILL_LAYER_BASE = 6;
    static constexpr int SCROLL_LAYER_BASE = 16;
    static constexpr int BUTTON_LAYER = 26;
    static constexpr int PUSH_LAYER = 27;
    static constexpr int TAG_ARROW_LEFT = 1;
    static constexpr int TAG_ARROW_RIGHT = 2;
    static constexpr int TAG_POSITION = 3;
    static constexpr int TAG_LEADER = 4;
    // Has the same value as TAG_POSITION, so a search by tag can tell the two apart only by the
    // parent or layer it looks in.
    static constexpr int TAG_DUMMY = 3;
    static constexpr int CIRCLE_TAG_BASE = 100;
    static constexpr int UNIT_TAG_BASE = 200;
    static constexpr int TOGGLE_TAG_BASE = 400;
    static constexpr int NAME_TAG_BASE = 440;
    static constexpr float PAGER_SPEED = 30.0f;
    static constexpr float MOVE_THRESHOLD = 18.0f;
    static constexpr float TAP_DRIFT = 16.0f;
    static constexpr float TOUCH_TOP = 120.0f;
    static constexpr float CIRCLE_EXTRA_HEIGHT = 30.0f;
    static constexpr float DUMMY_RAISE = 15.0f;
    static constexpr int DUMMY_Z = 80;
    static constexpr int DUMMY_OPACITY = 120;
    static constexpr int PLATE_SPRITE_Z = 400;
    // One above PLATE_SPRITE_Z, so a plate's text is drawn over its sprite when both have the same
    // parent.
    static constexpr int PLATE_LABEL_Z = 401;
    static constexpr int LEADER_LABEL_Z = 200;
    static constexpr int WINDOW_Z = 500;
    static constexpr int WINDOW_FRAMES = 10;
    static constexpr int SUB_HEADER_WAIT = 20;
    static constexpr int MASK_ALPHA = 180;
    static constexpr const char* LAYOUT_MAIN = "layout/party/PartyEditMain.csv";
    static constexpr const char* LAYOUT_SKILL_WINDOW = "layout/party/PartyEditSkillWindow.csv";
    static constexpr const char* LAYOUT_STATUS = "layout/party/PartyEditStatus.csv";
    static constexpr const char* LAYOUT_SKILL_HEAD = "layout/skill/DrawSkillHeadLine.csv";
    static constexpr const char* LAYOUT_SKILL_DESC = "layout/skill/DrawSkillDescLine.csv";
    static constexpr const char* FORMATION_FILE = "unit_animation.ssbp";
    static constexpr const char* FORMATION_ANIME = "unit_arrangement/anime";
    static constexpr const char* WINDOW_IMAGE = "image/ui/window/common_window";

    // The values skip 4, so they are not consecutive: don't step through them by adding one or use
    // them to index a packed array.
    enum SCENE_CASE { CASE_NORMAL = 0, CASE_LEADER = 1, CASE_POSITION = 2, CASE_DRAG_START = 3, CASE_DRAG = 5 };

    PartyEditMainScene();
    // Defined out of line because FigureStandIn is only forward declared here: the unique_ptr
    // members need its full type at the point where they are destroyed.
    ~PartyEditMainScene() override;

    // --- the pure rules
    static int activeDeckNum(float scrollX, float pageWidth, int offset);
    // Wraps at the left end: 0 gives 9 and 5 gives 4. The argument must already be in 0 to 9, as
    // nothing else is brought back into range; -1 would give -2.
    static int getBeforeDeckNum(int d) { return d == 0 ? DECK_COUNT - 1 : d - 1; }
    // Mirror of getBeforeDeckNum: 9 gives 0 and 4 gives 5. It tests for the last deck exactly, so
    // 10 would give 11 and not wrap.
    static int getNextDeckNum(int d) { return d == DECK_COUNT - 1 ? 0 : d + 1; }
    static int getDeckMaxCount() { return DECK_COUNT; }
    // The deck numbers of the pager's pages from left to right.
    static std::vector<int> pageOrder(int firstPage);
    // Deck 2, slot 3 gives 100 + 20 + 3 = 123. Slots must stay below 10 or they run into the next
    // deck's tags. With ten decks of five slots the highest tag is 194, just short of
    // UNIT_TAG_BASE.
    static int circleTag(int deck, int slot) { return CIRCLE_TAG_BASE + 10 * deck + slot; }
    // Same scheme as circleTag, shifted by 100, so the circle and the unit of one slot differ by
    // exactly 100: 123 and 223 for deck 2, slot 3. The highest value is 294.
    static int unitTag(int deck, int slot) { return UNIT_TAG_BASE + 10 * deck + slot; }
    static int unitZOrder(int slot);

    // --- operations added to the scene's
    virtual void changeBackScene();
    // Virtual, like changeBackScene, so a derived editor can lead to another scene and keep the
    // rest of the behaviour.
    virtual void changeEditSelectScene();

    void setParam(int deckKind, int summonerFunctionType, int partyIndex);
    int getDeckKind() const { return _deckKind; }
    int getSummonerFunctionType() const { return _summonerFunctionType; }
    int getPartyIndex() const { return _partyIndex; }
    int getActiveDeckNum(int offset) const;
    int getUserTeamActiveDeckNum() const;
    void setUserTeamActiveDeckNum(int deck);
    void connectPartyEditRequest();
    UserPartyDeck* getDeck(int deck) const;

    // --- stages and frame
    void onInitializeParams(InitializeParams& params) const override;
    // Opts out of the connect stage, so this override sends no request on entry;
    // isCheckConnectResult returns false to match.
    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void initSubHeader() override;
    void updateEvent() override;
    void onSceneVisible() override;
    bool isCheckConnectResult() const override { return false; }

    // --- touches and keys
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    // The device's back key takes the same path as the back button; the bool that touchBackPressed
    // returns is dropped here.
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // --- drawing
    void drawPartyInfo(int deck);
    void deckAgainSet();
    void removeDeck(int deck);
    void changeCase(int sceneCase, bool slide);
    // Slides by default. Use the two-argument form with false to change the mode without it.
    void changeCase(int sceneCase) { changeCase(sceneCase, true); }
    void animStart();

    // --- state, also for tests
    int getSceneCase() const { return _sceneCase; }
    int getFirstPage() const { return _firstPage; }
    int getDeferredCount() const { return _deferred; }
    int getSubHeaderState() const { return _subHeaderState; }
    bool isWindowAnim() const { return _windowAnim; }
    // Refers to the member itself, so later changes show through; copy it to compare the list
    // before and after a redraw.
    const std::vector<int>& getDrawnDecks() const { return _drawnDecks; }
    // How many times each deck was drawn since the screen opened.
    int getDrawCount(int deck) const;
    ScrlObjectList* getPager() const { return _pager.get(); }
    PartyEditScrlObject* getPage(int deck) const;
    // The pages' deck numbers by their place in the pager, left to right.
    std::vector<int> getPagerOrder() const;
    EdgeAnime* getUnitAnime(int deck, int slot) const;
    // A borrowed pointer: _dummy keeps the reference, and the result is null while no dummy is
    // held.
    EdgeAnime* getDummy() const { return _dummy.get(); }
    // What stands for a figure without its file; null when it has one.
    engine::Node* getStandIn(int deck, int slot) const;
    const std::string& getDraggedUserUnitID() const { return _draggedId; }
    StringLabel* getNameLabel(int deck) const;
    GameSprite* getLeaderLabel(int deck) const;
    int getPlateCount(int deck) const;
    GameSprite* getOnDot() const;
    GameSprite* getDot(int deck) const;
    SpriteButton* getLeaderButton() const { return _leaderButton.get(); }
    SpriteButton* getPositionButton() const { return _positionButton.get(); }
    // The mask pointer doubles as the flag, so whatever takes the mask off the screen must also
    // clear _mask, or the scene still counts as dimmed.
    bool isDimmed() const { return _mask != nullptr; }
    const engine::RefVector<EdgeAnime>& getFormationAnimes() const { return _animes; }

protected:
    // The arena editor's deck kind and summoner function type.
    void setDeckKind(int kind) { _deckKind = kind; }
    void setSummonerFunctionTypeValue(int type) { _summonerFunctionType = type; }

private:
    void createPager();
    void drawPageDots();
    void moveOnDot(int deck);
    void drawFormation(int deck, PartyEditScrlObject* page);
    void drawUnits(int deck, PartyEditScrlObject* page);
    void drawStatusPlates(int deck, PartyEditScrlObject* page);
    void drawNamePlate(int deck, PartyEditScrlObject* page);
    void drawLeaderSkill(int deck, PartyEditScrlObject* page);
    void drawWindowFrame(int deck, PartyEditScrlObject* page);
    void setLeaderLabel(int deck, int slot, PartyEditScrlObject* page);
    void showDeckLayers(int deck, bool shown);
    void removeDeckAnimes(int deck);
    void setDimming(bool on);
    bool moveDummyUnitSet(engine::Touch* touch, int deck, int slot);
    void clearDrag();
    void handleTouchEnded(engine::Touch* touch);
    bool handleButtons(engine::Touch* touch);
    void endDrag(engine::Touch* touch);
    void handleSlots(engine::Touch* touch);
    void changeLeader(int deck, int slot);
    bool pagerStill() const;
    UserUnitInfo* memberUnit(const UserPartyInfo* member) const;
    // Deck 3 gives "party_deck3". The prefix differs from skillKey's, so one deck's two keys can't
    // collide in a shared table.
    std::string deckKey(int deck) const { return "party_deck" + std::to_string(deck); }
    std::string skillKey(int deck) const { return "party_skill_deck" + std::to_string(deck); }
    engine::Node* dressStandIn(const std::string& key, EdgeAnime* anime, UserUnitInfo* unit, float x, float y);
    std::string animeKey(int deck, int slot, const std::string& userUnitId) const;
    engine::Vec2 pageOffset(const engine::Vec2& ui, int deck) const;

    int _deckKind = 1;
    int _summonerFunctionType = 1;
    int _partyIndex = 1;
    engine::RefPtr<ScrlObjectList> _pager;
    int _firstPage = 0;
    int _activeDeck = 0;
    int _sceneCase = CASE_NORMAL;
    int _subHeaderState = 2;
    int _subHeaderCount = 0;
    int _deferred = 0;
    bool _windowAnim = false;
    bool _touchEnded = false;
    engine::Vec2 _lastTouch;
    engine::RefPtr<EdgeAnime> _dummy;
    std::unique_ptr<FigureStandIn> _dummyStandIn;
    std::map<std::string, std::unique_ptr<FigureStandIn>> _standIns;
    std::string _draggedId;
    engine::Vec2 _dragStart;
    engine::Vec2 _dummyStart;
    std::vector<int> _drawnDecks;
    // A deck that was not drawn may have no entry. getDrawCount is const, so it can't use
    // operator[], which would insert one.
    std::map<int, int> _drawCounts;
    engine::RefVector<EdgeAnime> _animes;
    std::map<int, engine::RefVector<EdgeAnime>> _deckAnimes;
    std::map<int, std::vector<std::string>> _animeKeys;
    // Keyed by deck number, as are the maps around it, and not by place in the pager: a deck's
    // place depends on which page comes first, its number does not.
    std::map<int, engine::RefVector<UnitSimpleStatusView>> _plates;
    std::map<int, engine::RefPtr<StringLabel>> _nameLabels;
    std::map<int, engine::RefPtr<GameSprite>> _leaderLabels;
    engine::RefPtr<SpriteButton> _leaderButton;
    engine::RefPtr<SpriteButton> _positionButton;
    engine::RefPtr<GameSprite> _mask;
    bool _initDone = false;
};
