#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects handed over with autorelease() lose one reference when the pool is
// drained; the director drains it once at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object added so far. Objects autoreleased while draining
    // stay for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }
    bool isClearing() const { return _clearing; }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

}  // namespace engine
