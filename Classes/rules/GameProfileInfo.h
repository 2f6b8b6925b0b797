#pragma once
#include <string>

// A player's profile card as the screen showing it fills it (the player's
// own, a friend's, a follower's, a helper's or an arena opponent's), handed
// by value to the card's drawing. Flags false, numbers 0, texts empty.
struct GameProfileInfo {
    bool ownProfile = false;
    std::string handleName;
    std::string userID;
    int teamLv = 0;  // the player rank
    std::string friendID;
    std::string faceText;  // the unit shown as the card's face
    std::string comment;
    std::string titleText;
    int titleColorID = 0;
    std::string arenaRankID;
    std::string reinInfo;  // the units offered as helpers
    int followerNum = 0;
    int tagBase = 0;  // base of the node tags the card uses
    bool followFlg = false;
    std::string followDate;  // shown beside the follow icon
    bool playFlg = false;
    long long lastLoginTime = 0;  // Unix time of the last login, as the server sends it
    bool favorite = false;
};
