#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "item/ItemEditScroll.h"
#include "item/ItemListBaseScene.h"

class ScrlObjectList;
class StringLabelList;
class UserCarryItemInfo;

// The battle item deck editor (scene id 8200): the summoner's five decks as
// horizontal pages of five slots over the storage grid of the consumables
// that can be carried. The first cell removes the chosen slot's item; a
// touched cell puts its item into the chosen slot. Every change is written
// to the stores at once and one item edit request waits in the queue for
// the step screen, built from the stores when it is sent. The page the list
// comes to rest on becomes the active deck. The last dungeon's map stands
// behind it, under a mask.
class ItemEditTopScene : public ItemListBaseScene {
public:
    static constexpr int SCENE_ID = 8200;
    static constexpr int DECK_LAYER = 5;
    static constexpr int ARROW_LAYER = 6;
    static constexpr int NAME_EDIT_LAYER = 8;
    static constexpr int TAG_ARROW_LEFT = 5;
    static constexpr int TAG_ARROW_RIGHT = 6;
    static constexpr int TAG_PEN = 7;
    static constexpr int TAG_PAGE_BASE = 100;
    static constexpr int DECK_COUNT = 5;
    static constexpr int SLOT_COUNT = 5;
    static constexpr float SLOT_PITCH = 120;
    static constexpr float PAGE_SPEED = 18;
    static constexpr float LEFT_ARROW_X = 2;
    static constexpr float RIGHT_ARROW_X = 610;
    static constexpr float RESET_BUTTON_X = 464;
    static constexpr float RESET_BUTTON_Y = 170;
    static constexpr const char* LAYOUT = "layout/item/ItemEdit.csv";
    static constexpr const char* PARTS_LAYOUT = ItemEditScroll::PARTS_LAYOUT;

    ItemEditTopScene();
    ~ItemEditTopScene() override;

    // The slot sprite's tag of a deck page.
    static int slotTag(int deckNo, int slot) { return TAG_PAGE_BASE + 10 * deckNo + slot; }

    // --- the list's slots
    void initialize() override;
    void initSubHeader() override;
    void createItemList() override;
    bool getMaskVisibleFlg(UserItemInfoByFrame* entry) override;
    void touchItemThum(int index) override;
    void touchLongItemThum(int index) override;
    void createRemoveItemThum(float x, float y, int index) override;
    void updateEvent() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void setLayoutControl(LayoutControl* control) override;

    // --- own steps
    void drawResetBtn();
    void resetEquipItem();
    void createItemScrlInfo();
    void drawCarryItemFrame();
    void updateCarryItemFrame();
    void drawCarryItemInfo();
    void setChoiceAnchor(int slot, bool visible);
    static UserItemInfoByFrame* createRemoveThum();
    // The grid entry of the item for the editor's function type; null when
    // the grid does not list it.
    UserItemInfoByFrame* getDispFrameItem(int itemId) const;
    void updateItemLabelNum(UserItemInfoByFrame* entry);

    // --- what a player does, also for tests
    void chooseSlot(int slot);
    void pressReset();
    void pressPen();
    // Flings the pages as the arrow does: -1 to the left, +1 to the right.
    void pressArrow(int direction);

    // --- state, also for tests
    int getFunctionType() const { return _functionType; }
    int getEntryDeckNo() const { return _entryDeck; }
    int getCurrentDeckNo() const { return _currentDeck; }
    int getChosenSlot() const { return _chosenSlot; }
    bool isSwiping() const { return _swiping; }
    bool isNameEdited() const { return _nameEdited; }
    UserCarryItemInfo* getCurrentDeck() const;
    ScrlObjectList* getPageList() const { return _pager.get(); }
    ItemEditScroll* getPage(int deckNo) const;
    StringLabelList* getNameLabel() const { return _nameLabel.get(); }
    GameSprite* getPageIcon(int deckNo) const;
    GameSprite* getChoiceAnchor() const { return _anchor.get(); }
    SpriteButton* getResetButton() const { return _resetButton.get(); }
    SpriteButton* getRemoveButton() const { return _removeButton.get(); }
    // The page icon's picture of a deck.
    static std::string pageIconFrame(bool current) { return current ? "positionmark_on.png" : "positionmark_off.png"; }

private:
    void removeFromChosenSlot();
    // The slot's carried count goes back to its item's grid entry, when listed.
    void giveBack(UserCarryItemInfo* deck, int slot);
    void finishChange();
    void rebuildDeckArea();
    void queueRequest();
    bool pagerStill() const;
    void showItemDetail(int itemId);

    int _functionType = 1;
    int _entryDeck = 0;
    int _currentDeck = 0;
    int _chosenSlot = -1;
    bool _swiping = false;
    bool _dragging = false;
    bool _nameEdited = false;
    engine::Vec2 _lastTouch;
    engine::RefPtr<ScrlObjectList> _pager;
    engine::RefPtr<StringLabelList> _nameLabel;
    std::vector<engine::RefPtr<GameSprite>> _pageIcons;
    engine::RefPtr<GameSprite> _anchor;
    engine::RefPtr<SpriteButton> _resetButton;
    engine::RefPtr<SpriteButton> _removeButton;
};
