#pragma once
#include <string>
#include <vector>

// Session and navigation state that screens hand to the requests they send.
// Not persisted. This holds what the protocol layer reads and resets so far;
// the player-data side adds the rest of the session state here.
class UserState {
public:
    struct SelectItemData {
        int itemID = 0;
        int kind = 0;
        int count = 0;
    };

    static UserState* shared();

    // The screen's aspect class that the launch picks with the design
    // resolution: 17, 9, 4 or 3 (0 until set). Odd types draw our own status bar.
    int getDeviceAspectType() const { return _deviceAspectType; }
    void setDeviceAspectType(int type) { _deviceAspectType = type; }

    const std::string& getPushDeviceToken() const { return _pushDeviceToken; }
    void setPushDeviceToken(const std::string& v) { _pushDeviceToken = v; }

    std::vector<std::string>& getSelectUserUnitList() { return _selectUserUnitList; }
    std::vector<SelectItemData>& getSelectUserItemDataList() { return _selectUserItemDataList; }

    // Resets the state tied to a finished synchronous request.
    void clear(const std::string& requestId);
    // Everything back to the start of a session.
    void reset();

private:
    UserState() = default;

    int _deviceAspectType = 0;
    std::string _pushDeviceToken;
    std::vector<std::string> _selectUserUnitList;
    std::vector<SelectItemData> _selectUserItemDataList;
};
