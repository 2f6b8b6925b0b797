#pragma once
// An instance's clock as the parameters read it. frame is moved back by
// whole loop lengths at a loop point; totalFrame runs on through loops;
// deltaFrame is what the clock advanced by in the current frame.
namespace MIRNCore {

struct TimeParameter {
    float frame;
    float totalFrame;
    float deltaFrame;

    static const TimeParameter ZERO;
};

inline const TimeParameter TimeParameter::ZERO = {0.0f, 0.0f, 0.0f};

}  // namespace MIRNCore
