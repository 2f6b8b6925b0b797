#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "player/UserUnitInfo.h"
#include "ui/ScrlObject.h"
#include "ui/StringLabel.h"
#include "ui/SystemWindow.h"

class GameScene;
class ScrollBar;
class UserPartyDeck;

// One page of a sideways row of party decks: the deck's name on its plate
// with the edit pen, its five frames (units, the summoner, free frames) with
// level, leader and sphere badges, the leader skill window that opens and
// closes over 15 frames and scrolls a long description, and optionally the
// party edit button. Every node goes on the page layer; the list moves them
// all by the page's offset from the screen centre.
class UnitPartyScrollObj : public ScrlObject {
public:
    static constexpr int SLOTS = 5;
    static constexpr int WINDOW_FRAMES = 15;
    enum WindowMode { WINDOW_STILL = 0, WINDOW_OPENING = 1, WINDOW_CLOSING = 2 };
    // Image roles setImagePath replaces.
    enum ImageRole { IMAGE_EDIT_PEN = 1 };
    static constexpr const char* EDIT_PEN = "feather_pen.png";
    static constexpr const char* NO_SKILL_TEXT = "UNIT_NOT_HAVE_SKILL";
    static constexpr float CLOSED_BUTTON_ROTATION = 180.0f;

    // Handed to the list's addObject, which takes it over.
    static UnitPartyScrollObj* create() { return new UnitPartyScrollObj(); }
    ~UnitPartyScrollObj() override;

    // --- set-up, before the list adds the page
    // A null deck (a number the store lacks) shows five free frames and no
    // name: the number then comes from setDeckNum.
    void setParam(GameScene* scene, UserPartyDeck* deck, int pageLayer, int scrollBarLayer);
    void addUnitList(UserPartyDeck* deck);
    void setDeckNum(int deckNo) { _deckNo = deckNo; }
    int getDeckNum() const { return _deckNo; }
    void setBaseUnitTag(int tag) { _baseUnitTag = tag; }
    int getBaseUnitTag() const { return _baseUnitTag; }
    void setPartyNameTag(int tag) { _partyNameTag = tag; }
    int getPartyNameTag() const { return _partyNameTag; }
    void setSkillBtnTag(int tag) { _skillBtnTag = tag; }
    int getSkillBtnTag() const { return _skillBtnTag; }
    void setPartyEditBtnTag(int tag) { _partyEditBtnTag = tag; }
    void setReaderIconFlg(bool on) { _leaderIcon = on; }
    void setLvIconFlg(bool on) { _lvIcon = on; }
    void setPartyEditButtonFlg(bool on) { _partyEditButton = on; }
    void setThumScale(float scale) { _thumScale = scale; }
    void setThumSpace(float space) { _thumSpace = space; }
    void setImagePath(int role, const std::string& frameName) { _images[role] = frameName; }
    // -1: the user state's.
    void setFunctionType(int type) { _functionType = type; }

    // --- the list's calls
    void addObject(int layer, float x, float y) override;
    void updatePosition(float x, float y) override;
    void setVisible(bool visible) override;

    // --- the deck
    UserUnitInfo* getPartyUnit(int index) const;
    engine::RefVector<UserUnitInfo> getPartyUnitList() const { return _units; }
    int getPartyUnitCount() const { return int(_units.size()); }
    // The slot of entry index of the units then the free frames; 0 past the end.
    int getPartyIndex(int index) const;
    // -1 without a leader among the units.
    int getLeaderIndex() const { return _leaderIndex; }
    int getLeaderSlot() const { return _leaderSlot; }
    const std::string& getPartyName() const { return _partyName; }
    // Null without a leader or with the badge off.
    engine::Node* getLeaderBadge() const { return _leaderBadge.get(); }
    int getPageLayer() const { return _pageLayer; }
    int getScrollBarLayer() const { return _scrollBarLayer; }

    // --- updates
    void updatePartyName(const std::string& text);
    void updateEquipSphere();

    // --- the leader skill window
    void touchUpDownBtn();
    // Per frame while the window moves.
    void updateWindow();
    int getWindowActionMode() const { return _windowMode; }
    bool isWindowMin() const { return _windowMode == WINDOW_STILL && _windowStep == 0; }
    bool isWindowMax() const { return _windowMode == WINDOW_STILL && _windowStep == WINDOW_FRAMES; }
    const engine::Rect& getNowClipRect() const { return _clipNow; }
    const engine::Rect& getWindowRect() const { return _windowNow; }
    void setWindowIsVisible(bool visible);
    // The description's height and whether it gets a scroll bar.
    float getDescriptionHeight() const { return _descHeight; }
    ScrollBar* getWindowScrollBar() const;
    // The button's rotation: 180 closed, 0 open.
    float getSkillButtonRotation() const;
    // The leader skill's name, or the no-skill text.
    const std::string& getLeaderSkillText() const { return _skillText; }

private:
    UnitPartyScrollObj() = default;

    // The node placed at its base position; every one moves with the page.
    void place(engine::Node* node);
    float slotX(int slot) const;
    std::string sphereKey(int index) const;
    std::string thumKey(int index) const;
    void drawUnits();
    void drawFreeFrames();
    void drawLeaderSkill();
    void applyWindow();
    void openScroll();
    void closeScroll();

    GameScene* _scene = nullptr;  // the owner; outlives the page
    int _deckNo = 0;
    int _pageLayer = 0, _scrollBarLayer = 0;
    engine::RefVector<UserUnitInfo> _units;
    std::vector<int> _slots;  // units then free frames
    int _leaderIndex = -1, _leaderSlot = -1;
    bool _hasDeck = false;
    std::string _partyName;
    engine::RefPtr<StringLabel> _nameLabel;
    int _baseUnitTag = 0, _partyNameTag = 0, _skillBtnTag = 0, _partyEditBtnTag = 0;
    bool _leaderIcon = false, _lvIcon = false, _partyEditButton = false;
    float _thumScale = 1.0f, _thumSpace = 0;
    std::map<int, std::string> _images;
    int _functionType = -1;

    struct Placed {
        engine::RefPtr<engine::Node> node;
        float baseX;
    };
    std::vector<Placed> _placed;
    int _offsetX = 0;
    bool _built = false;

    engine::RefPtr<engine::Node> _leaderBadge;
    engine::RefPtr<SystemWindow2> _window;
    engine::Rect _windowClosed, _windowNow;
    engine::Rect _clipClosed, _clipNow;
    float _openDiff = 0;
    int _windowMode = WINDOW_STILL;
    int _windowStep = 0;  // 0 closed to WINDOW_FRAMES open
    engine::RefPtr<engine::Node> _skillButton;
    std::string _skillText;
    float _descHeight = 0;
    bool _hasScrollBar = false;
};
