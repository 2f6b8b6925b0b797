#pragma once
// The draw side of one unit's particles: a unit instance appends its
// particle units to its package's draw lists, and the package's draw-order
// procedure calls ExecuteDraw on each.
// Least form: the draw entry point now (it draws nothing), not yet the draw
// submission, geometry jobs, draw colour, alpha and depth bias.
namespace MIRNCore {

class ParticleUnit {
public:
    virtual ~ParticleUnit() = default;
    virtual void ExecuteDraw() {}
};

}  // namespace MIRNCore
