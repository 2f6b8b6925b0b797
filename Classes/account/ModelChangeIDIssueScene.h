#pragma once
#include <string>

// The transfer password form (scene id 100): the player chooses the password
// of the code to issue.
// Least form: the password rule its submit applies; not yet the screen, the
// password box, the notices or the move to the result screen.
class ModelChangeIDIssueScene {
public:
    static constexpr int SCENE_ID = 100;
    static constexpr int RESULT_SCENE_ID = 101;
    static constexpr int NOTICE_ID = 1000;
    static constexpr int MIN_LENGTH = 4;
    static constexpr int MAX_LENGTH = 12;

    // The text key of the notice that refuses the password, or "" when it
    // may be sent: empty first, then the kind of its characters, then its
    // length (so "abc-" is refused for its hyphen, not for being short).
    static std::string getPasswordErrorKey(const std::string& password);
};
