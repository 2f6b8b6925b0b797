#pragma once
#include <string>

#include "protocol/BaseRequest.h"

// The report of a finished mission. Least form: queued under its name as
// id, with an empty body; not yet its id, address and the battle records.
class MissionEndRequest : public BaseRequest {
public:
    MissionEndRequest() = default;
    std::string getRequestID() const override { return "MissionEndRequest"; }

protected:
    void createBody() override {}
};
