#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/ScrlObject.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"

class GameScene;

// One battle item deck drawn as a page of a horizontal ScrlObjectList: the
// window and five slots from the scene's layout controls "item_frame_under"
// and "item_thum0" to "item_thum4". Each slot sprite carries tagBase + slot,
// so the owner can tell which slot a touch hit. A lowered page lies
// LOWERED_SHIFT units further down (the mission check draws its decks under
// other parts). Every node the page makes moves and hides with it. The
// scene must have loaded those controls (PARTS_LAYOUT) before the page is
// added to its list.
class ItemEditScroll : public ScrlObject {
public:
    static constexpr float LOWERED_SHIFT = 250;
    static constexpr int SLOT_COUNT = 5;
    static constexpr int COUNT_Z = 10;
    static constexpr int RECT_Z = 10;
    static constexpr const char* SET_FRAME = "item_frame_set.png";
    static constexpr const char* FREE_FRAME = "item_frame_free.png";
    // The layout holding the page's controls.
    static constexpr const char* PARTS_LAYOUT = "layout/item/ItemEditParts.csv";

    // Handed to the list's addObject, which takes it over.
    static ItemEditScroll* create() { return new ItemEditScroll(); }
    ~ItemEditScroll() override;
    ItemEditScroll(const ItemEditScroll&) = delete;
    ItemEditScroll& operator=(const ItemEditScroll&) = delete;

    // The scene gives the layout controls and outlives the page.
    void setParam(GameScene* scene, int functionType, int deckNo, int tagBase, bool lowered);
    void initialize() {}

    int getFunctionType() const { return _functionType; }
    int getDeckNo() const { return _deckNo; }
    int getTagBase() const { return _tagBase; }
    bool isLowered() const { return _lowered; }
    float getShift() const { return _lowered ? LOWERED_SHIFT : 0; }
    // The slot a tag names, -1 for a tag of no slot of this page.
    int slotOfTag(int tag) const;

    // --- what the page drew (null before addObject or without the control)
    GameSprite* getSlotSprite(int slot) const;
    // The carried count's label of a filled slot.
    BitmapLabelEx* getCountLabel(int slot) const;
    // The item's name under a filled slot.
    StringLabelList* getNameLabel(int slot) const;
    GameSprite* getTouchRect() const { return _rect.get(); }
    SystemWindow2* getWindow() const { return _window.get(); }
    size_t getNodeCount() const { return _nodes.size(); }
    // The page's left edge on the screen.
    float getPageX() const { return _pageX; }

    // --- the list's calls
    void addObject(int layer, float x, float y) override;
    void updatePosition(float x, float y) override;
    void setVisible(bool visible) override;

private:
    ItemEditScroll() = default;

    struct Placed {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 offset;  // UI, from the page's left edge
    };
    void keep(engine::Node* node);
    void drawSlot(int layer, int slot);
    void place(const Placed& p) const;

    GameScene* _scene = nullptr;  // not owned
    int _functionType = 1;
    int _deckNo = 0;
    int _tagBase = 0;
    bool _lowered = false;
    float _pageX = 0;
    float _windowOffsetX = 0;
    std::vector<Placed> _nodes;
    engine::RefPtr<GameSprite> _rect;
    engine::RefPtr<SystemWindow2> _window;
    std::vector<engine::RefPtr<GameSprite>> _slots;
    std::vector<engine::RefPtr<BitmapLabelEx>> _counts;
    std::vector<engine::RefPtr<StringLabelList>> _names;
};
