#pragma once

// What one hit of an attack carries: its physical and magic base damage and
// the element it strikes with.
// Least form: the two shares and the element; the hit's frame, drops and
// outcome come with the pending-hit list.
struct DamageParam {
    float physicalDamage = 0;
    float magicDamage = 0;
    int attackElement = 0;
    bool critical = false;
};
