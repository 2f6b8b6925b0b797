#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/PartyNameEditBaseScene.h"

class UserCarryItemInfo;

// The dialog that renames a battle item deck: up to eight characters; an
// empty name is refused with a notice and the dialog stays; a new name is
// stored on the deck at once, the item edit request is queued for the next
// step screen and the dialog pops. Back leaves the name as it was.
class ItemDeckNameEditScene : public PartyNameEditBaseScene {
public:
    static constexpr int MAX_LENGTH = 8;
    static constexpr const char* EMPTY_TEXT = "ITEM_DECK_EDIT_EMPTY_DIALOG";

    ItemDeckNameEditScene();
    ~ItemDeckNameEditScene() override;

    // The deck is retained; the dialog's layers start above layer.
    void setParam(UserCarryItemInfo* deck, int layer);
    UserCarryItemInfo* getDeck() const { return _deck.get(); }

    int getMaxLength() override { return MAX_LENGTH; }
    std::string getDefaultText() override;
    std::string getCaptionText() override { return getText("ITEM_DECK_EDIT_MESSAGE"); }
    void initSubHeader() override;
    void onTouchedOkButton(const std::string& text) override;
    void onTouchedCancelButton(const std::string& text) override;

private:
    engine::RefPtr<UserCarryItemInfo> _deck;
};
