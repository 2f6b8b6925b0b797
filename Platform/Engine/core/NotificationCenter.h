#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "base/Ref.h"

namespace engine {

// Broadcasts named notifications to observers in the order they registered.
// An owner (any pointer, usually the observing object) groups observers so
// they can be removed together; an owner must remove its observers before it
// dies. Observers may add or remove observers while a notification is being
// posted: removed ones are not called any more, added ones hear the next post.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // One observer per (owner, name); adding again replaces the callback.
    void addObserver(const void* owner, const std::string& name, Callback callback);
    void removeObserver(const void* owner, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(const void* owner);
    void removeAllObservers();

    // Calls every observer of name with object (retained during the post);
    // returns how many were called.
    int postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(const void* owner, const std::string& name) const;
    size_t getObserverCount() const { return _observers.size(); }

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> _observers;
};

}  // namespace engine
