#pragma once
#include <string>
#include <vector>

#include "HostSceneApplication.h"

namespace host {

// How far a package draws from the point it plays at, at full size and
// over the frames it plays (UI units): the grid fits this box in a cell.
struct EffectsDemoReach {
    float left = 0, up = 0, right = 0, down = 0;
};

// One demo package of the effects engine: its scene name (effects-<kind>),
// its file in the effect archive and the label the grid shows.
struct EffectsDemoPackage {
    const char* kind;
    const char* file;
    const char* label;
    bool inGrid = true;  // false: its own scene only
    bool binderPoints = false;  // two moving host nodes feed its binders
    EffectsDemoReach reach;  // the grid's packages only
};
// Every demo package, in the grid's order.
const std::vector<EffectsDemoPackage>& effectsDemoPackages();

// Where a grid package plays in its cell (left, top, width, height in UI
// units): the largest scale up to the grid's that keeps its reach inside
// the cell below the label, and the point that centres it there.
struct EffectsDemoPlacement {
    float x, y, scale;
};
EffectsDemoPlacement effectsDemoPlacement(const EffectsDemoReach& reach, float left, float top, float width,
                                          float height);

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
    // A grid cell's label at (16, 56) from its corner, 28 high; the drawing
    // keeps below LABEL_BOTTOM and this far from the cell's other edges.
    static constexpr float LABEL_BOTTOM = 96.0f;
    static constexpr float CELL_MARGIN = 8.0f;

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
