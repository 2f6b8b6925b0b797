#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/CreateHelpers.h"
#include "core/Component.h"
#include "core/Node.h"

class GameLayer;

// What a component callback answers; 1 is the plain "handled".
using EventResult = int;

// One callable answering an EventResult. An empty one does nothing and
// answers 1; a callable returning nothing is wrapped to answer 1.
template <class... Args>
class ComponentCallback {
public:
    ComponentCallback() = default;
    ComponentCallback(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same<std::decay_t<F>, ComponentCallback>::value>>
    ComponentCallback(F&& f) {
        assign(std::forward<F>(f));
    }
    template <class F, class = std::enable_if_t<!std::is_same<std::decay_t<F>, ComponentCallback>::value>>
    ComponentCallback& operator=(F&& f) {
        assign(std::forward<F>(f));
        return *this;
    }
    ComponentCallback& operator=(std::nullptr_t) {
        _call = nullptr;
        return *this;
    }
    EventResult operator()(Args... args) const { return _call ? _call(args...) : 1; }
    explicit operator bool() const { return static_cast<bool>(_call); }

private:
    template <class F>
    void assign(F&& f) {
        if constexpr (std::is_constructible<bool, const std::decay_t<F>&>::value) {
            if (!static_cast<bool>(f)) {
                _call = nullptr;  // an empty callable stays empty
                return;
            }
        }
        using R = decltype(f(std::declval<Args>()...));
        if constexpr (std::is_void<R>::value) {
            _call = [g = std::forward<F>(f)](Args... args) mutable -> EventResult {
                g(args...);
                return 1;
            };
        } else {
            _call = [g = std::forward<F>(f)](Args... args) mutable -> EventResult {
                return static_cast<EventResult>(g(args...));
            };
        }
    }
    std::function<EventResult(Args...)> _call;
};

namespace ccsutil {
namespace component {

class basic_component;

// Which components belong to which node, process-wide (main thread).
class component_impl {
public:
    using component_set = std::unordered_set<basic_component*>;

    static void register_component(basic_component* component);
    static void unregister_component(basic_component* component);
    // The node's components; every registered one for a null node.
    static const component_set& get_components(const engine::Node* node);
    // The components of one class among them, in set order.
    template <class T>
    static std::vector<T*> get_components_of(const engine::Node* node) {
        std::vector<T*> out;
        for (basic_component* c : get_components(node)) {
            if (auto* typed = dynamic_cast<T*>(c)) out.push_back(typed);
        }
        return out;
    }

private:
    friend class basic_component;
    static component_set& all();
    static std::unordered_map<const engine::Node*, component_set>& byNode();
    // Drops every trace of a component that is going away.
    static void forget(basic_component* component);
};

// An engine component that records itself in the registry while attached.
class basic_component : public engine::Component {
public:
    void onAdd() override;
    void onRemove() override;

protected:
    basic_component() = default;
    // A node destroys its components without removing them first.
    ~basic_component() override;

private:
    friend class component_impl;
    const engine::Node* _registeredOwner = nullptr;
};

}  // namespace component
}  // namespace ccsutil

// The game's component base: init names the component after its type, the
// first update starts it, every update then steps it.
class GameComponent : public ccsutil::component::basic_component {
public:
    bool init() override;
    void update(float dt) override;
    void onEnter() override { basic_component::onEnter(); }

    virtual bool onInit() { return true; }
    virtual void onStart() {}
    virtual void onUpdate(float) {}
    virtual std::string getTypeName() const = 0;

    bool isStarted() const { return _started; }
    // The nearest GameLayer among the owner and its ancestors, or null.
    GameLayer* getOwnerLayer() const;
    // The owner layer takes touches; false without one.
    bool isActive() const;
    bool isInStateSlideOfLayer() const;
    static bool IsSceneSwitching();

protected:
    GameComponent() = default;

private:
    bool _started = false;
};

namespace ccsutil {
namespace component {

// Builds T with the arguments, initialises it, hands it to the deferred
// release and attaches it to the node; null (the object destroyed) when the
// initialisation or the attachment fails.
template <class T, class... Args>
T* add_component(engine::Node* node, Args&&... args) {
    if (!node) return nullptr;
    T* component = new T(std::forward<Args>(args)...);
    if (!engine::autoreleasedIf(component, component->init())) return nullptr;
    if (!node->addComponent(component)) return nullptr;
    return component;
}

}  // namespace component
}  // namespace ccsutil
