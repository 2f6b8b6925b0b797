#pragma once
// What playing objects read of the package's animatable values. Each object
// draws its random values once (InitRandom) and hands them back at every
// evaluation; the generator is the caller's and is advanced by kinds that
// draw per evaluation.
#include <cstdint>

namespace MIRNCore {

class RandomGenerator;
struct TimeParameter;
struct TextureUvSetData;

namespace Interface {
namespace Parameter {

class IValueParameter {
public:
    virtual ~IValueParameter() = default;
    virtual bool IsFixedValueZero() const = 0;
    virtual bool IsFixedValueOne() const = 0;
    virtual bool IsFixedValue() const = 0;
    // With random value 0.0 and the calling thread's default generator.
    virtual float GetValue(const TimeParameter& time) const = 0;
    virtual float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
    virtual float InitRandom(const RandomGenerator& generator) const = 0;
};

class IConstantValueParameter {
public:
    virtual ~IConstantValueParameter() = default;
    virtual float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
    virtual float InitRandom(const RandomGenerator& generator) const = 0;
};

class ILoopValueParameter {
public:
    virtual ~ILoopValueParameter() = default;
    virtual float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
    virtual float InitRandom(const RandomGenerator& generator) const = 0;
};

class IEasingValueParameter {
public:
    virtual ~IEasingValueParameter() = default;
    virtual float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator) const = 0;
    virtual float InitRandom(const RandomGenerator& generator) const = 0;
};

class IFCurveValueParameter {
public:
    virtual ~IFCurveValueParameter() = default;
    // This curve at time, then randomCurve's ApplyRandom on the result.
    virtual float GetValue(const TimeParameter& time, float random, const RandomGenerator& generator,
                           const IFCurveValueParameter& randomCurve) const = 0;
    virtual void ApplyRandom(float& value, const TimeParameter& time, float random,
                             const RandomGenerator& generator) const = 0;
    virtual float InitRandom(const RandomGenerator& generator) const = 0;
};

class IRgbaFunctionCurve {
public:
    virtual ~IRgbaFunctionCurve() = default;
    // Red, green, blue, alpha.
    virtual void GetValue(const TimeParameter& time, float* out) const = 0;
};

class IAnimationParameter {
public:
    virtual ~IAnimationParameter() = default;
    virtual float GetValue(float frame) const = 0;
    virtual float GetLength() const = 0;
};

class IAxis2FunctionCurve {
public:
    virtual ~IAxis2FunctionCurve() = default;
    virtual bool IsFixedValueZero() const = 0;
    virtual bool IsFixedValueOne() const = 0;
    virtual bool IsFixedValue() const = 0;
    // randoms: one per axis (X, Y); out: two floats.
    virtual void GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                          float* out) const = 0;
    virtual void InitRandom(const RandomGenerator& generator, float* randoms) const = 0;
    virtual const IValueParameter* GetX() const = 0;
    virtual const IValueParameter* GetY() const = 0;
};

class IAxis3FunctionCurve {
public:
    virtual ~IAxis3FunctionCurve() = default;
    virtual bool IsFixedValueZero() const = 0;
    virtual bool IsFixedValueOne() const = 0;
    virtual bool IsFixedValue() const = 0;
    // randoms: one per axis (X, Y, Z); out: three floats.
    virtual void GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                          float* out) const = 0;
    virtual void InitRandom(const RandomGenerator& generator, float* randoms) const = 0;
    virtual const IValueParameter* GetX() const = 0;
    virtual const IValueParameter* GetY() const = 0;
    virtual const IValueParameter* GetZ() const = 0;
};

class IColorFunctionCurve {
public:
    virtual ~IColorFunctionCurve() = default;
    virtual bool IsFixedValueOne() const = 0;
    virtual bool IsFixedValue() const = 0;
    // randoms: red, green, blue, alpha, brightness; out: red, green, blue, alpha.
    virtual void GetValue(const TimeParameter& time, const float* randoms, const RandomGenerator& generator,
                          float* out) const = 0;
    virtual void InitRandom(const RandomGenerator& generator, float* randoms) const = 0;
    virtual bool IsFixedValueZero() const = 0;
};

class IBinderPointParameter {
public:
    virtual ~IBinderPointParameter() = default;
    virtual uint32_t GetBinderAttachTargetType() const = 0;
    virtual uint32_t GetBinderAttachPointType() const = 0;
    // Null when the record names no attach point.
    virtual const char* GetBinderAttachPointName() const = 0;
    virtual const IAxis3FunctionCurve* GetOffset() const = 0;
};

class IBinderControlPointParameter {
public:
    virtual ~IBinderControlPointParameter() = default;
    virtual uint32_t GetEnable() const = 0;
    virtual float GetPassTime() const = 0;
    virtual float GetPassOffset() const = 0;
    virtual float GetPassRadius() const = 0;
    virtual const IAxis2FunctionCurve* GetOffset() const = 0;
};

}  // namespace Parameter
}  // namespace Interface
}  // namespace MIRNCore
