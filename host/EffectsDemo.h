#pragma once
#include <string>
#include <vector>

#include "HostSceneApplication.h"

namespace host {

// One demo package of the effects engine: its scene name (effects-<kind>),
// its file in the effect archive and the label the grid shows.
struct EffectsDemoPackage {
    const char* kind;
    const char* file;
    const char* label;
    bool inGrid = true;  // false: its own scene only
    bool binderPoints = false;  // two moving host nodes feed its binders
};
// Every demo package, in the grid's order.
const std::vector<EffectsDemoPackage>& effectsDemoPackages();

// The effects engine's demo packages on the game's scene base over a dark
// fill: one package played in an effect node at the screen centre
// (--scene effects-<kind>), or every package in a labelled grid
// (--scene effects-demo). The packages end only on a kick, so they play until
// the frame cap and the last frame (--screenshot) still shows them.
class EffectsDemoApplication : public HostSceneApplication {
public:
    static constexpr int BACKGROUND_LAYER = 1;
    static constexpr int EFFECT_LAYER = 10;
    static constexpr int LABEL_LAYER = 11;
    static constexpr float GRID_SCALE = 0.5f;

    // kind "" for the grid.
    explicit EffectsDemoApplication(std::string kind) : _kind(std::move(kind)) {}

protected:
    GameScene* makeScene() override;

private:
    std::string _kind;
};

// The effects-<kind> name of a scene, or "" when it names none
// ("effects-demo" is the grid's).
std::string effectsDemoKind(const std::string& scene);

}  // namespace host
