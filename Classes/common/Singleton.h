#pragma once

// One process-wide instance of T, created on first use and never freed (it
// outlives every scene, and freeing it at exit would race the engine's own
// teardown). T befriends Singleton<T> when its constructor is private.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T* instance = new T();
        return instance;
    }

    Singleton() = delete;
};
