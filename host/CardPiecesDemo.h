#pragma once
#include "HostSceneApplication.h"

namespace host {

// The card arena's pieces over the demo data on a bare screen, as the battle
// lays them out, stopped in the middle of play: both hands (the player's
// face up, the computer's face down), each side's first field card with the
// player's crystal resting on it, the player's second card raised as the
// candidate with its buttons, the player's QB cut-in of unit 1000122 in
// mid-slide, both deck panels and the result panel; the run ends on that
// frame (--screenshot shoots it).
class CardPiecesDemoApplication : public HostSceneApplication {
public:
    static constexpr int CUTIN_UNIT = 1000122;
    static constexpr int CARD_LAYER = 10;
    static constexpr int BUTTON_LAYER = 11;
    static constexpr int CUTIN_LAYER = 12;
    static constexpr int RESULT_LAYER = 13;
    // Frames of the run: the hands' entry, the field cards, the crystal and
    // the candidate, then the cut-in, stopped halfway through its slide.
    static constexpr int IDLE_FRAME = 40;
    static constexpr int FIELD_FRAME = 45;
    static constexpr int RAISE_FRAME = 75;
    static constexpr int CUTIN_FRAME = 110;
    static constexpr int STOP_FRAME = 116;

    bool isDone() const override;

protected:
    GameScene* makeScene() override;
};

}  // namespace host
