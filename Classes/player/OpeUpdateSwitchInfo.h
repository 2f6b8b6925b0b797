#pragma once
#include <string>
#include <vector>

// Switch ids opened on the device since the last switch update request.
class OpeUpdateSwitchInfo {
public:
    static OpeUpdateSwitchInfo* shared();

    // Splits at "," and appends each piece by the integer rule, empty pieces
    // as 0 and out-of-range ones at the int limits (no duplicate check).
    void addOpenSwitchInfo(const std::string& text);
    // Whether the decimal text of one listed id equals idText exactly.
    bool findOpenSwitchID(const std::string& idText) const;
    const std::vector<int>& getList() const { return _ids; }
    // The ids joined by "," (empty for no ids), as the update request sends them.
    std::string joined() const;
    void clear() { _ids.clear(); }

private:
    OpeUpdateSwitchInfo() = default;
    std::vector<int> _ids;
};
