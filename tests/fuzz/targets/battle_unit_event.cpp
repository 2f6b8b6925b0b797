// A battle script's unit action ("word|param"), as a scripted move or event
// setting takes it: the move's point, seconds and animation names are read
// and the unit then moves frame by frame to where the text sent it.
#include <cmath>
#include <string>

#include "FuzzBattleUnit.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string in = tv2fuzz::text(data, size);
    const size_t bar = in.find('|');
    const std::string word = in.substr(0, bar);
    const std::string param = bar == std::string::npos ? std::string() : in.substr(bar + 1);
    {
        engine::RefPtr<tv2fuzz::FuzzBattleUnit> unit = engine::adoptRef(new tv2fuzz::FuzzBattleUnit(1));
        unit->setHp(100);
        unit->setDefaultX(300);
        unit->setDefaultY(400);
        unit->setPosition(300, 400);
        const bool moved = unit->eventMovePlay(word, param);
        tv2fuzz::require(moved == unit->isEventMove());
        if (!moved) unit->eventSettingPlay(word, param);
        // A move of absurd length is cut short; the numbers stay what they are.
        for (int frame = 0; frame < 600 && !unit->loopXqbBack(); ++frame) {
        }
        tv2fuzz::require(std::isfinite(unit->getX()) && std::isfinite(unit->getY()));
    }
    tv2fuzz::drainPool();
    return 0;
}
