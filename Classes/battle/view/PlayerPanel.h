#pragma once
#include "base/Ref.h"

// Least form: only the record of a part that scrolls with the panel strip;
// the panels themselves are not built yet.
class PlayerPanel {
public:
    // A part to scroll together with others: the object, its place, a tag.
    struct ObjectPos {
        engine::Ref* object = nullptr;
        float x = 0;
        float y = 0;
        int tag = 0;
    };
};
