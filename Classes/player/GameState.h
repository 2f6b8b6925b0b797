#pragma once
#include <string>

// What the reply header said about the server: the maintenance notice and the
// server's base data text.
class GameState {
public:
    static GameState* shared();

    const std::string& getMaintenanceMessage() const { return _maintenanceMessage; }
    void setMaintenanceMessage(const std::string& v) { _maintenanceMessage = v; }
    const std::string& getServerBaseData() const { return _serverBaseData; }
    void setServerBaseData(const std::string& v) { _serverBaseData = v; }

    void clear();

private:
    GameState() = default;
    std::string _maintenanceMessage;
    std::string _serverBaseData;
};
