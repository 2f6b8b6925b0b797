/*
 * Turns a scene's value into the animation names of its gate: the two colour functions choose
 * words and animesOf joins them.
 */
#include "constants/FeatureConstants.h"

namespace summon_gate {

std::string gateColorOf(int value) { return value <= 2 ? COLOR_SILVER : value == 3 ? COLOR_GOLD : COLOR_RED; }

std::string fogColorOf(int value) {
    // 4 gives red fog, 5 and above rainbow, both with a red gate.
    return value <= 2 ? "" : value == 3 ? COLOR_GOLD : value == 4 ? COLOR_RED : COLOR_RAINBOW;
}

Animes animesOf(Scene scene, int value) {
    if (scene == Scene::UNIT_SHOP) {
        return {"spritestudio/summon_gate/summon_gate.ssbp", "gate_silver_in/anime", "gate_silver_open/anime",
                {"fx_smoke_1/anime", "fx_smoke_2/anime"}};
    }
    const std::string colour = gateColorOf(value);
    const std::string fog = fogColorOf(value);
    // 3 gives "gold_in/anime" and "fx_smokegold/anime".
    return {"summon_gate.ssbp", colour + "_in" + ANIME_END, colour + "_open" + ANIME_END,
            {std::string("fx_smoke") + fog + ANIME_END}};
}

}  // namespace summon_gate
