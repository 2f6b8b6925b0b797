#pragma once
#include <string>
#include <vector>

// The challenge step's readings of what the start step and the mission end
// reply stored, apart from any node: which challenges were cleared before
// the run, which are cleared now, the comments and the hidden text parts.
// Every array is sized from the mission's challenge count: a mission may
// have more than three, and a number outside 1..count marks nothing.
namespace mission_result {

// What a challenge's state is after the run.
constexpr int CHALLENGE_OPEN = 0;
constexpr int CHALLENGE_CLEARED_BEFORE = 1;
constexpr int CHALLENGE_CLEARED = 2;

// before[j] is 1 when challenge j + 1 is listed in the "," text (numbers,
// in any order, read as numbers: "2,10" marks 2 and 10).
std::vector<int> readBeforeChallenges(const std::string& beforeState, int count);

// state[j]: CHALLENGE_CLEARED when j + 1 is listed in the clear state,
// else CHALLENGE_CLEARED_BEFORE when before[j], else CHALLENGE_OPEN.
std::vector<int> readChallengeStates(const std::string& clearState, const std::vector<int>& before);

// The j-th "," part of the comments; "" when there is none.
std::string readChallengeComment(const std::string& comments, int j);

// A number of the state texts: "" and anything but plain digits give 0.
int readChallengeNumber(const std::string& part);

// The challenge text with "<" and ">" dropped; each part between them as
// written when revealed, else questionMark once per character of the part.
std::string challengeText(const std::string& text, bool revealed, const std::string& questionMark);

// questionMark once per character of text.
std::string maskedName(const std::string& text, const std::string& questionMark);

// What the step's tests read off the states.
bool isNewlyCleared(const std::vector<int>& before, const std::vector<int>& state, int j);
bool allClearedBefore(const std::vector<int>& before);
bool allCleared(const std::vector<int>& state);

}  // namespace mission_result
