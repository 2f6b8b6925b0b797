#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCMap.h"

// The active decks of one deck kind.
class UserActualInfo : public engine::Ref {
public:
    int getDeckKind() const { return _deckKind; }
    void setDeckKind(int v) { _deckKind = v; }
    // Reported with the record; nothing reads it.
    int getActualValue() const { return _actualValue; }
    void setActualValue(int v) { _actualValue = v; }
    int getActiveDeckNum() const { return _activeDeckNum; }
    void setActiveDeckNum(int v) { _activeDeckNum = v; }
    int getActiveItemDeckNum() const { return _activeItemDeckNum; }
    void setActiveItemDeckNum(int v) { _activeItemDeckNum = v; }
    // Reported with the record; nothing reads it.
    const std::string& getActualText() const { return _actualText; }
    void setActualText(const std::string& v) { _actualText = v; }
    // Deck numbers per party joined with ","; kept on the device, never in a reply.
    const std::string& getActiveDeckNumList() const { return _activeDeckNumList; }
    void setActiveDeckNumList(const std::string& v) { _activeDeckNumList = v; }

private:
    int _deckKind = 0;
    int _actualValue = 0;
    int _activeDeckNum = 0;
    int _activeItemDeckNum = 0;
    std::string _actualText;
    std::string _activeDeckNumList;
};

// The active decks by deck kind; a reply's record replaces its kind's record.
//
// Least form: holds and reads the records; the computed kind 100, the
// setters that create records and the per-party deck number lists come with
// the party deck stores.
class UserActualInfoList : public GenericCCMap<int, UserActualInfo> {
public:
    static UserActualInfoList* shared();

    // 0 when the kind has no record.
    int getActiveDeckNum(int kind) const;
    // Kind 100: first + index - 1; otherwise the kind's record.
    int getActiveDeckNum(int kind, int first, int index) const { return kind == 100 ? first + index - 1 : getActiveDeckNum(kind); }
    int getActiveItemDeckNum(int kind) const;

private:
    UserActualInfoList() = default;
};
