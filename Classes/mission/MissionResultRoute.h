#pragma once

// The two decisions of the result chain as plain tables over what the
// stores say: which result step follows a step, and where the chain returns
// after its last step. The scenes gather the facts; nothing here reads a store.
namespace mission_result {

constexpr int STEP_START = 11000;
constexpr int STEP_START_SHOW = 11001;
constexpr int STEP_UNIT_EXP = 11010;
constexpr int STEP_PARTY = 11100;
constexpr int STEP_DROP = 11200;
constexpr int STEP_CHALLENGE = 11300;
constexpr int STEP_BONUS = 11400;
constexpr int STEP_FRIEND = 11500;
constexpr int STEP_REPEAT = 11600;
constexpr int STEP_END = 11700;
constexpr int STEP_QUELHUN = 11800;
constexpr int STEP_QUELHUN_SCORE = 11900;
constexpr int HOME = 1000;

// What the step decision looks at.
struct StepFacts {
    bool cleared = false;
    int clearType = 0;            // the mission's type as recorded at the start
    bool bonus = false;           // the clear bonus was won on a mission that has one
    bool challengesOpen = false;  // the mission has challenges not all cleared before
    bool drops = false;
    bool friendOffer = false;     // a helper may be asked and the list has room
    bool autoRepeat = false;
    bool miniGameResult = false;
    int partyCount = 0;
    int partyNo = 0;
    bool challengesToShow = false;
    bool lastFriendRequest = false;  // the request index reached the last helper, or the list is full
};

// The step after `step`, and what the decision changes on the way.
struct StepChoice {
    int next = STEP_END;
    bool nextParty = false;      // party number and helper index go up by one
    bool nextFriend = false;     // friend-request index goes up by one
    bool viaStepScene = false;
};

StepChoice nextStep(int step, const StepFacts& facts);

enum class MissionKind { Other, Normal, Dimension, RankingEvent, Laboratory };

// What the return decision looks at.
struct ReturnFacts {
    MissionKind kind = MissionKind::Other;
    bool bonus = false;
    int returnKind = 0;  // 0 or 1
    int areaKind = 0;
    int areaSubKind = 0;
    int parentKind = 0;
    int parentSubKind = 0;
    // A main-story mission that closes the last main-story dungeon quest of a
    // story area (type 3) under a type-6 area, and the area of the story
    // area after it (0 when none follows).
    bool lastMainStory = false;
    int nextStoryArea = 0;
};

struct ReturnChoice {
    int scene = HOME;
    int backScene = -1;     // -1: none set
    int dimensionType = -1; // -1: left as it is
    int dungeonArea = -1;   // >= 0: the dungeon map opened on this area in place of the scene
};

ReturnChoice returnScene(const ReturnFacts& facts);

// A parent area's sub kind as the dimension lists' type.
int dimensionTypeOf(int parentSubKind);

}  // namespace mission_result
