/*
 * Keeps one shared list of observer records and calls those whose name matches a posted one.
 * Adding first removes the record with the same owner and name, so that pair stays unique. Removal
 * marks a record as well as erasing it, because a post in progress walks its own snapshot and
 * learns of the removal only through that mark.
 */
#include "core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Callback callback) {
    if (name.empty() || !callback) return;
    // Replacing an observer moves it to the back of the calling order.
    removeObserver(owner, name);
    auto o = std::make_shared<Observer>();
    o->owner = owner;
    o->name = name;
    o->callback = std::move(callback);
    _observers.push_back(std::move(o));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    auto it = std::find_if(_observers.begin(), _observers.end(),
                           [&](const auto& o) { return o->owner == owner && o->name == name; });
    if (it == _observers.end()) return;
    (*it)->removed = true;
    _observers.erase(it);
}

int NotificationCenter::removeAllObservers(const void* owner) {
    int n = 0;
    for (auto& o : _observers) {
        if (o->owner == owner) {
            o->removed = true;
            ++n;
        }
    }
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(), [](const auto& o) { return o->removed; }),
                     _observers.end());
    return n;
}

void NotificationCenter::removeAllObservers() {
    for (auto& o : _observers) o->removed = true;
    _observers.clear();
}

int NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // A snapshot, so observers added while posting wait for the next post and
    // the shared records keep a removed observer's callback alive until we
    // have stepped past it.
    std::vector<std::shared_ptr<Observer>> targets;
    for (const auto& o : _observers) {
        if (o->name == name) targets.push_back(o);
    }
    RefPtr<Ref> keep(object);
    int called = 0;
    for (const auto& o : targets) {
        // Tested just before each call, so a callback can silence observers later in the same
        // post. With A, B and C registered, if A removes B, then A and C run and the result is 2.
        if (o->removed) continue;
        Callback cb = o->callback;  // the observer may replace itself while running
        cb(object);
        ++called;
    }
    return called;
}

bool NotificationCenter::hasObserver(const void* owner, const std::string& name) const {
    return std::any_of(_observers.begin(), _observers.end(),
                       [&](const auto& o) { return o->owner == owner && o->name == name; });
}

}  // namespace engine
