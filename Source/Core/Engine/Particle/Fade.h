#pragma once
// Alpha factors of the distance and angle fades, for packages and units.
// The approximate roots are part of the behaviour: the thresholds are
// compared against their results, not against true distances.
#include "Core/Engine/Interface/IPackage.h"
#include "Core/Engine/Math/Math.h"

namespace MIRNCore {

// 0..1 by the distance between position and view; fadedOut is set when the
// object lies outside its visible range. The far end and the near begin are
// tested first, then the far ramp, so with overlapping ranges the far ramp
// wins.
float ComputeDistanceFade(const DistanceFadeParameter& parameter, const Vector3& position, const Vector3& view,
                          bool& fadedOut);
// 0..1 by the absolute cosine between the matrix's Z axis and the direction
// to the view; XOnly drops the Y components first, YOnly the X components.
float AngleFade_Both(const AngleFadeParameter& parameter, const Matrix3x4& matrix, const Vector3& view);
float AngleFade_XOnly(const AngleFadeParameter& parameter, const Matrix3x4& matrix, const Vector3& view);
float AngleFade_YOnly(const AngleFadeParameter& parameter, const Matrix3x4& matrix, const Vector3& view);

}  // namespace MIRNCore
