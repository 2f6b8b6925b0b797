#pragma once
#include <string>

#include "base/RefVector.h"
#include "protocol/BaseRequest.h"

// Item requests: the sale of item stacks and of spheres.

class UserItemInfo;
class UserItemInfoByFrame;
class UserSphereInfo;

// The two sales share one request id, which the server reads apart by their
// bodies; neither may replace the other in the queue.
class SaleRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "qDQerU74"; }
    std::string getUrl() const override { return "/actionSymbol/to7KnP2C.php"; }
    bool isReplacedInQueue() const override { return false; }

protected:
    // U, S, V and the sold things' records.
    void createBody() override;
    virtual void addSaleRecords(JsonGroup* group) const = 0;
};

// Item stacks sold, one record per stack (a second add of a stack adds its
// count); from an automatic repetition, also its mission.
class ItemSellRequest : public SaleRequest {
public:
    ItemSellRequest() = default;
    // A new entry with the stack's kind, item id, function type and count.
    void addRequestList(const UserItemInfo* item);
    // Adds the count to the entry of the same item id, kind and function
    // type, or keeps the entry itself.
    void addRequestList(UserItemInfoByFrame* stack);
    void setAutoRepeatParam(int missionID, int value);
    const engine::RefVector<UserItemInfoByFrame>& getRequestList() const { return _stacks; }

protected:
    void createBody() override;
    void addSaleRecords(JsonGroup* group) const override;

private:
    engine::RefVector<UserItemInfoByFrame> _stacks;
    bool _autoRepeat = false;
    int _missionID = 0;
    int _repeatValue = 0;
};

// Spheres sold, one record each.
class ItemSphereSellRequest : public SaleRequest {
public:
    ItemSphereSellRequest() = default;
    void addRequestList(UserSphereInfo* sphere);
    const engine::RefVector<UserSphereInfo>& getRequestList() const { return _spheres; }

protected:
    void addSaleRecords(JsonGroup* group) const override;

private:
    engine::RefVector<UserSphereInfo> _spheres;
};

// The mission group a sale made by an automatic repetition carries.
void addAutoRepeatMissionGroup(BaseRequest* request, int missionID, int value);
