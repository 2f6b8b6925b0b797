#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/PartyNameEditBaseScene.h"

class UserPartyDeck;

// The dialog that renames a party deck (scene id 2611): up to eight
// characters; an empty name is refused with a notice and the dialog stays;
// a new name is stored on the deck and sent with the deck edit, and the
// dialog pops once the reply is in.
class PartyNameEditScene : public PartyNameEditBaseScene {
public:
    static constexpr int SCENE_ID = 2611;
    static constexpr int MAX_LENGTH = 8;
    static constexpr const char* BLANK_NAME_TEXT = "PARTY_BLANK_NAME_ERROR_TEXT";

    PartyNameEditScene();

    // The deck is retained; the dialog's layers start above layer.
    void setParam(UserPartyDeck* deck, int layer);
    UserPartyDeck* getDeck() const { return _deck.get(); }

    int getMaxLength() override { return MAX_LENGTH; }
    std::string getDefaultText() override;
    std::string getCaptionText() override { return getText("PARTY_CHANGE_NAME_TEXT"); }
    void onTouchedOkButton(const std::string& text) override;
    void onTouchedCancelButton(const std::string& text) override;
    void initialize() override;
    void updateEvent() override;
    // Whether the name went to the server and the dialog waits for the reply.
    bool isSaving() const { return _saving; }

private:
    engine::RefPtr<UserPartyDeck> _deck;
    bool _saving = false;
};
