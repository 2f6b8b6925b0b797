#pragma once
#include <string>

#include "protocol/BaseRequest.h"

// The report of a finished mission. Least form: queued under its name as
// id, with an empty body; not yet its id, address and the battle records.
class MissionEndRequest : public BaseRequest {
public:
    MissionEndRequest() = default;
    std::string getRequestID() const override { return "MissionEndRequest"; }

protected:
    void createBody() override {}
};

// The decks of one kind and its active-deck record (kind 100: the story
// decks from the given first number).
class DeckEditRequest : public BaseRequest {
public:
    // Null for the temporary decks (101), which stay on the device, and for
    // story decks without a first number.
    static DeckEditRequest* create(int deckType, int value);
    std::string getRequestID() const override { return "m2Ve9PkJ"; }
    std::string getUrl() const override { return "/actionSymbol/IGN1o5VY.php"; }
    int getDeckType() const { return _deckType; }
    int getValue() const { return _value; }

protected:
    void createBody() override;

private:
    DeckEditRequest(int deckType, int value) : _deckType(deckType), _value(value) {}
    int _deckType;
    int _value;
};
