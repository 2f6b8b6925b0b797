#pragma once
#include <functional>
#include <string>

// The screens' fixed texts as the master tables ask for them. The text table
// sits on a higher floor, so the launch hands its lookup down; until then
// every key answers "" (what the text table answers for a key it lacks).
class MstFixedTexts {
public:
    using Source = std::function<std::string(const std::string& key)>;

    MstFixedTexts() = delete;

    static void setSource(Source source);
    static std::string get(const std::string& key);
};
