#pragma once
#include <functional>
#include <string>
#include <unordered_map>

// A small machine of named states with enter, update and exit callbacks and
// named events that lead from one state to another. Transitions are asked
// for at any time and applied at the end of the next update(), so callbacks
// never run inside one another:
//   - a transit() inside an update callback takes effect at the end of that
//     same update(): the new state's enter runs there, its update first on
//     the following update();
//   - a transit() inside an enter callback is applied at the end of the next
//     update(), after one run of the new state's update callback.
// A machine starts with transit(initialKey); the first update() then enters
// the initial state. Destroying a running machine runs the current state's
// exit callback.
class StateMachine {
public:
    using Callback = std::function<void(StateMachine&)>;

    class State {
    public:
        State();
        void onEnter(StateMachine& machine) const { run(_enter, machine); }
        void onUpdate(StateMachine& machine) const { run(_update, machine); }
        void onExit(StateMachine& machine) const { run(_exit, machine); }
        // The event's target key, or a shared empty text.
        const std::string& find(const std::string& eventName) const;

    private:
        friend class StateMachine;
        // A copy runs, so a callback may replace itself while it runs.
        static void run(const Callback& callback, StateMachine& machine) {
            if (callback) {
                Callback copy = callback;
                copy(machine);
            }
        }
        Callback _enter;
        Callback _update;
        Callback _exit;
        std::unordered_map<std::string, std::string> _events;
    };

    // A handle on one state of a machine, returned by value and chainable.
    class StateConfigure {
    public:
        StateConfigure& onEnter(Callback callback) {
            _state->_enter = std::move(callback);
            return *this;
        }
        StateConfigure& onUpdate(Callback callback) {
            _state->_update = std::move(callback);
            return *this;
        }
        StateConfigure& onExit(Callback callback) {
            _state->_exit = std::move(callback);
            return *this;
        }
        template <class T>
        StateConfigure& onEnter(T* object, void (T::*method)(StateMachine&)) {
            return onEnter(bind(object, method));
        }
        template <class T>
        StateConfigure& onUpdate(T* object, void (T::*method)(StateMachine&)) {
            return onUpdate(bind(object, method));
        }
        template <class T>
        StateConfigure& onExit(T* object, void (T::*method)(StateMachine&)) {
            return onExit(bind(object, method));
        }
        // Ignored when the state already has an event of that name.
        StateConfigure& event(const std::string& eventName, const std::string& targetKey) {
            _state->_events.emplace(eventName, targetKey);
            return *this;
        }

    private:
        friend class StateMachine;
        explicit StateConfigure(State* state) : _state(state) {}
        template <class T>
        static Callback bind(T* object, void (T::*method)(StateMachine&)) {
            return [object, method](StateMachine& machine) { (object->*method)(machine); };
        }
        State* _state;  // map nodes stay put when the map grows
    };

    StateMachine();
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Creates the state (no callbacks, no events) when the key is new; an
    // existing state is returned unchanged.
    StateConfigure configure(const std::string& key);

    // Asks for a transition; a later request before the next update()
    // replaces an earlier one. Asking for the current state does nothing.
    void transit(const std::string& key);
    // Follows the current state's event, when it names a target.
    void fire(const std::string& eventName);
    void update();
    // Leaves the running state (its exit callback runs).
    void exit();

    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    bool isRunning() const { return !_currentKey.empty(); }
    const std::string& getCurrentKey() const { return _currentKey; }
    const std::string& getNextKey() const { return _nextKey; }
    const State& getCurrentState() const { return getState(_currentKey); }
    bool existsState(const std::string& key) const { return _states.count(key) != 0; }
    // The state, or one shared empty state when no state has the key.
    const State& getState(const std::string& key) const;

private:
    std::unordered_map<std::string, State> _states;
    std::string _currentKey;
    std::string _nextKey;
    bool _paused = false;
};
