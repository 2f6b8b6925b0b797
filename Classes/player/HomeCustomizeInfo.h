#pragma once
#include <map>
#include <string>

#include "base/Ref.h"

// How the player set up the home screen: panels shown, the frame colour and
// the unit behind each home type (1 hero, 2 heroine).
// Saved and restored with the "home_customize" setting group
// (LocalSaveData::saveHomeCustomize / loadHomeCustomize, at login).
class HomeCustomizeInfo : public engine::Ref {
public:
    static HomeCustomizeInfo* shared();

    // Back units 0, back user units "-1" and "-2", every panel shown, frame 4.
    void clear();
    // 0 -> 1 -> 2 -> 3 -> 4 -> 0; any other value stays.
    void nextFrameColor();

    int getFriendIdHash() const { return _friendIdHash; }
    void setFriendIdHash(int v) { _friendIdHash = v; }
    int getBackUnitID(int homeType) const;
    void setBackUnitID(int homeType, int unitId) { _backUnits[homeType] = unitId; }
    std::string getBackUserUnitID(int homeType) const;
    void setBackUserUnitID(int homeType, const std::string& id) { _backUserUnits[homeType] = id; }
    bool getDisplayParty() const { return _displayParty; }
    void setDisplayParty(bool v) { _displayParty = v; }
    bool getDisplayBanner() const { return _displayBanner; }
    void setDisplayBanner(bool v) { _displayBanner = v; }
    bool getDisplayBoard() const { return _displayBoard; }
    void setDisplayBoard(bool v) { _displayBoard = v; }
    bool getReelRotate() const { return _reelRotate; }
    void setReelRotate(bool v) { _reelRotate = v; }
    int getFrameColor() const { return _frameColor; }
    void setFrameColor(int v) { _frameColor = v; }

private:
    HomeCustomizeInfo() { clear(); }

    int _friendIdHash = 0;
    std::map<int, int> _backUnits;
    std::map<int, std::string> _backUserUnits;
    std::string _unread;
    bool _displayParty = true;
    bool _displayBanner = true;
    bool _displayBoard = true;
    bool _reelRotate = true;
    int _frameColor = 4;
};
