#pragma once
#include <cstdint>

#include "base/Ref.h"

namespace engine {

// Which object was seen last, without keeping it alive and never read
// through: once that object is freed a new one may get its address, and the
// serial tells the two apart where the address alone would not.
class SeenRef {
public:
    bool is(const Ref* p) const { return p == _p && (!p || p->getObjectSerial() == _serial); }
    bool isMarked() const { return _p != nullptr; }
    void mark(const Ref* p) {
        _p = p;
        _serial = p ? p->getObjectSerial() : 0;
    }
    void clear() { mark(nullptr); }

private:
    const Ref* _p = nullptr;
    uint32_t _serial = 0;
};

}  // namespace engine
