#pragma once
#include <string>
#include <vector>

// The ranking event's result values apart from any node: the run records
// read from the achievement text, the score and time readings, the time
// format, the score block of each mission kind and the one-after-another
// counting of the records.
namespace quelhun {

constexpr int NOT_STARTED = 999;
constexpr int COUNT_FRAMES = 60;
constexpr double RANKING_START = 99999999;

// One value counted from where it stands to its target: armed on one frame,
// waiting on the next, moving from the frame after.
struct Count {
    double target = 0;
    double shown = 0;
    int start = NOT_STARTED;
    bool done = false;

    // Up by target / 60 a frame, never past the target; true when done.
    bool stepUp(bool skip);
    // The ranking: down from its start by (start - target) / 120 a frame,
    // never below the target; true when done.
    bool stepDown(bool skip);
    void finish() {
        shown = target;
        done = true;
    }

private:
    // False while arming or waiting.
    bool counting();
};

// One run record of the achievement screen.
struct AchieveRecord {
    const char* captionControl;
    const char* captionPicture;
    const char* numberControl;
    int captionLayer;
    int numberLayer;
};
constexpr int ACHIEVE_RECORDS = 8;
const std::vector<AchieveRecord>& achieveRecords();

// Entry k of the text split at "," as an integer; missing entries are 0.
std::vector<double> readAchievements(const std::string& text);

// "minutes:seconds" in seconds; a text without ":" is read as seconds.
double readTime(const std::string& text);
// An integer text; 0 for none.
double readInteger(const std::string& text);
// "%d:%05.2f" of the whole minutes and the seconds within the minute with
// their fraction.
std::string formatTime(double seconds);

constexpr int KIND_NORMAL = 11;
constexpr int KIND_TIME_ATTACK = 12;
constexpr int KIND_SURVIVAL = 13;
constexpr int KIND_DAMAGE = 14;

// The score block of a mission kind.
struct ScoreBlock {
    int kind;
    const char* scoreCaption;
    const char* bestCaption;
    bool asTime;
};
// The block of the kind; a kind the table lacks is shown as a normal score.
const ScoreBlock& scoreBlockFor(int kind);

}  // namespace quelhun
