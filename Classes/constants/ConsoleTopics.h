#pragma once
#include <string>
#include <vector>

// Topics of the remote developer console. The console is never started in
// this build; the registrations made at load time are kept so the developer
// tools can list them.
class ConsoleTopicRegistry {
public:
    static ConsoleTopicRegistry& shared();
    void add(const std::string& topic);
    bool contains(const std::string& topic) const;
    const std::vector<std::string>& topics() const { return _topics; }

private:
    ConsoleTopicRegistry() = default;
    std::vector<std::string> _topics;
};

// Constructing one registers its topic.
struct ConsoleTopicRegister {
    explicit ConsoleTopicRegister(const char* topic) { ConsoleTopicRegistry::shared().add(topic); }
};

// Registered during static initialisation, before launch.
extern const ConsoleTopicRegister topicregister___hello;
extern const ConsoleTopicRegister topicregister___echo;
extern const ConsoleTopicRegister topicregister___high_and_low;
extern const ConsoleTopicRegister topicregister___help;

// Called from the launch: refers to the four registration objects, so the
// linker keeps them (and their load-time registration) in every program
// that launches the game. Returns the registry they filled.
const ConsoleTopicRegistry& registerConsoleTopics();
