#pragma once
#include "base/Ref.h"

// The script's reference-counted records are made through create(): the new
// object's one reference goes to the caller, and initTARef runs once on it
// before anything else sees it.
template <class T>
class TARef : public engine::Ref {
public:
    static engine::RefPtr<T> create() {
        engine::RefPtr<T> made = engine::adoptRef(new T());
        static_cast<TARef*>(made.get())->initTARef();
        return made;
    }

protected:
    TARef() = default;
    // The step after construction; by default there is nothing to do.
    virtual void initTARef() {}
};
