// A party-combo game's parameter text as the combo's master row carries it,
// read by the sword, rush and rhythm games and driven the way each game
// uses its values: every grade stays 1 to 4, the drain never takes a
// modulo by 0, every rhythm speed is at least 1 and the launch order holds
// each track once.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "battle/minigame/XQBActionRhythmScene.h"
#include "battle/minigame/XQBActionRushScene.h"
#include "battle/minigame/XQBActionSwordScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);

    const XQBActionSwordScene::Motion motion = XQBActionSwordScene::readMotion(text);
    float fill = XQBActionSwordScene::FILL_BOTTOM, speed = motion.baseSpeed;
    for (int frame = 0; frame < 200; ++frame) {
        XQBActionSwordScene::stepMotion(motion, fill, speed);
        const int grade = XQBActionSwordScene::gradeOfFill(fill);
        tv2fuzz::require(grade >= 1 && grade <= 4);
    }

    const XQBActionRushScene::Params rush = XQBActionRushScene::readParams(text);
    float energy = XQBActionRushScene::ENERGY_START;
    for (int counter = 0; counter < 200; ++counter) {
        if (XQBActionRushScene::drainsOn(counter, rush.interval)) {
            tv2fuzz::require(rush.interval > 0);
            if (energy > XQBActionRushScene::ENERGY_START) energy -= rush.amount;
            if (energy <= XQBActionRushScene::ENERGY_START) energy = XQBActionRushScene::ENERGY_START;
        }
        if (rush.taps > 0) energy += XQBActionRushScene::ENERGY_RANGE / rush.taps;
        const int grade = XQBActionRushScene::gradeOfEnergy(energy);
        tv2fuzz::require(grade >= 1 && grade <= 4);
    }

    const XQBActionRhythmScene::Params rhythm = XQBActionRhythmScene::readParams(text);
    for (int speed : rhythm.speed) tv2fuzz::require(speed >= 1);
    std::vector<int> order = XQBActionRhythmScene::launchOrder(rhythm);
    std::sort(order.begin(), order.end());
    tv2fuzz::require(order == (std::vector<int>{0, 1, 2}));
    for (int sum = 0; sum <= 9; ++sum) {
        const int shown = XQBActionRhythmScene::gradeOfSum(sum);
        tv2fuzz::require(shown >= 1 && shown <= 4);
    }
    tv2fuzz::drainPool();
    return 0;
}
