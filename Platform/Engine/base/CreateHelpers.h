#pragma once

namespace engine {

// The ending of a create(): the new object autoreleased when its init
// succeeded, otherwise released (which frees it) and nullptr.
template <class T>
T* autoreleasedIf(T* object, bool initialised) {
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
