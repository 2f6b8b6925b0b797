#pragma once
#include <string>

#include "base/Ref.h"
#include "core/Node.h"
#include "master/GenericCCVector.h"

class BitmapLabelEx;

// One item slot of the running battle: the item of the deck's slot, the uses
// left and the pictures of the slot. The pictures are held as plain nodes
// (each kept alive here, so a layer cleared under it leaves nothing dangling)
// and leave their layer with the record. The members that write the count
// label or build the pictures need the UI toolkit and are defined with it,
// in ui/BattleEquipItemSprites.cpp; every caller sits on that floor or above.
class BattleEquipItemInfo : public engine::Ref {
public:
    ~BattleEquipItemInfo() override;

    int getItemID() const { return _itemID; }
    void setItemID(int id) { _itemID = id; }
    // The deck's slot, 0 to 4.
    int getDispOrder() const { return _dispOrder; }
    void setDispOrder(int slot) { _dispOrder = slot; }
    // Never below 0, whatever was subtracted.
    int getItemNum() const { return _itemNum < 0 ? 0 : _itemNum; }
    void setItemNum(int n) { _itemNum = n; }
    // Held to int's range: a restored count may be any number.
    void incItemNum(int n) { _itemNum = saturatedSum(_itemNum, n); }
    int getUseCnt() const { return _useCnt; }

    // Subtracts and shows "X" and the uses left on the count label, if any.
    void decItemNum(int n);
    // One more use counted, one use fewer left.
    void useItem();
    // Keeps the label and writes the uses left into it at once.
    void setItemNumLabel(BitmapLabelEx* label);
    BitmapLabelEx* getItemNumLabel() const;

    // The dark mask over the slot: shown while the item cannot be used.
    void setThumMaskVisible(bool visible);

    // Each setter takes the slot's part out of its layer first when replaced.
    engine::Node* getThumMask() const { return _thumMask.get(); }
    void setThumMask(engine::Node* node) { replace(_thumMask, node); }
    engine::Node* getIconSprite() const { return _iconSprite.get(); }
    void setIconSprite(engine::Node* node) { replace(_iconSprite, node); }
    engine::Node* getNameLabel() const { return _nameLabel.get(); }
    void setNameLabel(engine::Node* node) { replace(_nameLabel, node); }
    engine::Node* getFrameSprite() const { return _frameSprite.get(); }
    void setFrameSprite(engine::Node* node) { replace(_frameSprite, node); }
    engine::Node* getItemFrameSprite() const { return _itemFrameSprite.get(); }
    void setItemFrameSprite(engine::Node* node) { replace(_itemFrameSprite, node); }

private:
    static void replace(engine::RefPtr<engine::Node>& held, engine::Node* node);
    static int saturatedSum(int a, long long b);
    void showItemNum();

    int _itemID = 0;
    int _dispOrder = 0;
    int _itemNum = 0;
    int _useCnt = 0;
    engine::RefPtr<engine::Node> _itemNumLabel;
    engine::RefPtr<engine::Node> _thumMask;
    engine::RefPtr<engine::Node> _iconSprite;
    engine::RefPtr<engine::Node> _nameLabel;
    engine::RefPtr<engine::Node> _frameSprite;
    engine::RefPtr<engine::Node> _itemFrameSprite;
};

// The item slots of the running battle, in the order added. The battle
// manager rebuilds it for each battle; the suspend record keeps it as text.
class BattleEquipItemInfoList : public GenericCCVector<BattleEquipItemInfo> {
public:
    static constexpr const char* EMPTY_TEXT = "none";

    static BattleEquipItemInfoList* shared();

    bool exist(int itemId) const { return getObjectWithItemID(itemId) != nullptr; }
    // The last record of that item or slot; null when none.
    BattleEquipItemInfo* getObjectWithItemID(int itemId) const;
    BattleEquipItemInfo* getObjectWithDispOrder(int slot) const;

    // "item:slot:uses" per record in list order, joined with ","; "none"
    // for an empty list.
    std::string getCsv() const;
    // Replaces the list with the records of such a text. The list is emptied
    // first, so a battle restored twice keeps one record per slot; "none"
    // leaves it empty, and an entry of fewer than three numbers makes no record.
    void loadCsv(const std::string& text);

    // The slot's pictures, its centre at (x + width / 2, y + height / 2) in UI
    // space: without a record only the empty frame; with a record whose item
    // the item table lacks nothing; otherwise the touch area (tag slot +
    // tagBase), frames, icon, mask, name and count label. Defined in
    // ui/BattleEquipItemSprites.cpp.
    void createSprite(int slot, int layer, float x, float y, float width, float height, int tagBase);

private:
    BattleEquipItemInfoList() = default;
};
