#include "constants/ConsoleTopics.h"

#include <algorithm>

// Built on first use, so registrations from any translation unit's static
// initialisation find it ready.
ConsoleTopicRegistry& ConsoleTopicRegistry::shared() {
    static ConsoleTopicRegistry* instance = new ConsoleTopicRegistry();
    return *instance;
}

void ConsoleTopicRegistry::add(const std::string& topic) {
    if (!contains(topic)) _topics.push_back(topic);
}

bool ConsoleTopicRegistry::contains(const std::string& topic) const {
    return std::find(_topics.begin(), _topics.end(), topic) != _topics.end();
}

const ConsoleTopicRegister topicregister___hello("hello");
const ConsoleTopicRegister topicregister___echo("echo");
const ConsoleTopicRegister topicregister___high_and_low("high_and_low");
const ConsoleTopicRegister topicregister___help("help");

const ConsoleTopicRegistry& registerConsoleTopics() {
    // Nothing else refers to the objects; without this a static library
    // drops them from the program.
    static const ConsoleTopicRegister* const kept[] = {&topicregister___hello, &topicregister___echo,
                                                       &topicregister___high_and_low, &topicregister___help};
    static_cast<void>(kept);
    return ConsoleTopicRegistry::shared();
}
