#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace CardArenaUtil {

// Picture kinds of the card arena.
enum ImageKind {
    IMAGE_CARD_FACE = 1,
    IMAGE_CARD_BACK = 2,
    IMAGE_BATTLE_CRYSTAL = 3,
    IMAGE_RESULT_WIN = 4,
    IMAGE_RESULT_LOSE = 5,
    IMAGE_RESULT_DRAW = 6,
};

// Who holds a deck: the player's deck is at the bottom of the screen.
enum DECK_OWNER : int { DECK_OWNER_NONE = 0, DECK_OWNER_PLAYER = 1, DECK_OWNER_COM = 2 };
// A side's result of the whole battle; other values come from the flow and are
// ignored by its readers, so the type holds any int.
enum BTL_RESULT : int { BTL_RESULT_NONE = 0, BTL_RESULT_WIN = 1, BTL_RESULT_LOSE = 2, BTL_RESULT_DRAW = 3 };

// One deck's score.
class CardDeckParam : public engine::Ref {
public:
    static CardDeckParam* create() {
        auto* param = new CardDeckParam();
        param->autorelease();
        return param;
    }
    bool init() { return true; }
    int points = 0;
    int losses = 0;
    int draws = 0;
    int battleCrystals = 2;
    int battleResult = BTL_RESULT_NONE;
};

// The archive path of a picture; the element matters for card faces only.
// Unknown kinds give an empty path.
std::string GetImagePath(int kind, int element);

// One timed phase. Kept by value in the manager's list, so it is a plain
// value rather than a counted object.
class CTimer {
public:
    explicit CTimer(float limit = 0.0f) : _limit(limit) {}

    // A limit of 0 counts for ever; a timer that has run out stops counting.
    void advance(float dt) {
        if (_limit == 0.0f || _elapsed < _limit) _elapsed += dt;
    }
    bool isTimeOver() const { return _limit != 0.0f && _elapsed >= _limit; }
    float getElapsed() const { return _elapsed; }
    float getLimit() const { return _limit; }

private:
    float _elapsed = 0.0f;
    float _limit;
};

// The battle's timers addressed by position; erasing one moves the later
// ones down, so the flow erases only the newest.
class TimerList {
public:
    int SetupTimer(float limit) {
        _timers.emplace_back(limit);
        return static_cast<int>(_timers.size()) - 1;
    }
    bool IsTimerTimeOver(int handle) const {
        return valid(handle) && _timers[static_cast<size_t>(handle)].isTimeOver();
    }
    void EraseTimer(int handle) {
        if (valid(handle)) _timers.erase(_timers.begin() + handle);
    }
    // Once per frame, before the flow reads any timer.
    void UpdateTimers(float dt) {
        for (auto& timer : _timers) timer.advance(dt);
    }
    void ClearTimers() { _timers.clear(); }
    int size() const { return static_cast<int>(_timers.size()); }
    // nullptr for a handle beyond the list.
    const CTimer* timerAt(int handle) const { return valid(handle) ? &_timers[static_cast<size_t>(handle)] : nullptr; }

private:
    bool valid(int handle) const { return handle >= 0 && handle < size(); }
    std::vector<CTimer> _timers;
};

// The visible screen in UI space (top-left origin, y down).
struct Screen {
    float width = 0.0f;
    float height = 0.0f;
    float originX = 0.0f;
    float originY = 0.0f;

    float centreX() const { return originX + width / 2.0f; }
    float centreY() const { return originY + height / 2.0f; }
    // From the director's visible size and origin.
    static Screen current();
};

// The sizes of the card arena's pieces.
constexpr float kCardWidth = 100.0f;
constexpr float kCardHeight = 140.0f;
constexpr float kCandidateScale = 3.5f;
constexpr float kRoundScale = 2.5f;
constexpr float kCrystalSize = 48.0f;
constexpr float kDeckHeight = 280.0f;
constexpr float kHandGap = 12.0f;

// Places by side (UI space); the player's side is below the centre.
float DeckRowY(const Screen& s, bool player);
float FieldRowY(const Screen& s, bool player);
engine::Vec2 DiscardPlace(const Screen& s, bool player);
engine::Vec2 RoundPlace(const Screen& s, bool player);
float InfoPanelY(const Screen& s, bool player);
float CutInY(const Screen& s, bool player);
// Where a card waits hidden before its entry, at the screen edge of its side.
engine::Vec2 WaitEntryPlace(const Screen& s, bool player);
// Top-left corner of entry card i (the row has no gaps).
engine::Vec2 EntryCorner(const Screen& s, bool player, int i);
// Centre of hand card i of n.
engine::Vec2 HandCardCentre(const Screen& s, bool player, int i, int n);
// Centre of the field card of round r.
engine::Vec2 BattleFieldCentre(const Screen& s, bool player, int round);
// Top-left corner of a picture of the given size centred on the screen.
engine::Vec2 CentredCorner(const Screen& s, float w, float h);
// The three battle card buttons' places for a button of w x h at group y.
struct ButtonPlaces {
    engine::Vec2 battle;  // tag 13
    engine::Vec2 second;  // tag 14
    engine::Vec2 qb;      // tag 15
};
ButtonPlaces SelectionButtonPlaces(const Screen& s, float w, float h, float groupY);

}  // namespace CardArenaUtil
