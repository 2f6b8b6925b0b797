#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/RefVector.h"
#include "player/ItemCreateInfo.h"
#include "protocol/BaseRequest.h"

// Friend, follower, support unit, summon and exchange requests.

// What a friend request's one "BPz1e5tU" record reads, by key.
enum class FriendValue {
    SelectFriendID,
    SelectFriendType,
    FavoriteState,     // the request's own
    FriendListAccess,  // the last look at the friend list, as stored
    RandomSearchCond,
    FollowerListAccess,
    FollowerTargetCnt,
    FollowerSortType,
};

// The friend requests differ only in the keys of their record.
class FriendRequest : public BaseRequest {
public:
    struct Field {
        const char* key;
        FriendValue value;
    };

protected:
    explicit FriendRequest(std::initializer_list<Field> fields, int state = 0) : _fields(fields), _state(state) {}
    void createBody() override;

private:
    std::vector<Field> _fields;
    int _state;
};

#define TV2_FRIEND_REQUEST(Name, id, url, ...)                          \
    class Name : public FriendRequest {                                 \
    public:                                                             \
        Name() : FriendRequest({__VA_ARGS__}) {}                        \
        std::string getRequestID() const override { return id; }        \
        std::string getUrl() const override { return url; }             \
    };

// Asks the selected player to be a friend.
TV2_FRIEND_REQUEST(FriendApplyRequest, "WUNi08YL", "/actionSymbol/F8LWts2x.php",
                   {"98WfKiyA", FriendValue::SelectFriendID}, {"96Nxs2WQ", FriendValue::SelectFriendType},
                   {"e2LPRjc8", FriendValue::FriendListAccess})
// Ends the friendship with the selected friend.
TV2_FRIEND_REQUEST(FriendDeleteRequest, "SfMN9w4p", "/actionSymbol/5Nx7SRyV.php",
                   {"98WfKiyA", FriendValue::SelectFriendID}, {"e2LPRjc8", FriendValue::FriendListAccess})
// The friends.
TV2_FRIEND_REQUEST(FriendListRequest, "9WhbLCc0", "/actionSymbol/Y2S1IQRa.php",
                   {"e2LPRjc8", FriendValue::FriendListAccess})
// Looks the selected friend id up.
TV2_FRIEND_REQUEST(FriendSearchRequest, "umNt8M7i", "/actionSymbol/v7PrMJ9h.php",
                   {"98WfKiyA", FriendValue::SelectFriendID}, {"e2LPRjc8", FriendValue::FriendListAccess})
// Players suggested as friends by the chosen search condition.
TV2_FRIEND_REQUEST(FriendSuggestRequest, "9IEKJeo3", "/actionSymbol/89HuM6Qw.php",
                   {"VBj9u0ot", FriendValue::RandomSearchCond}, {"e2LPRjc8", FriendValue::FriendListAccess})
// The followers, so many in the chosen order.
TV2_FRIEND_REQUEST(FollowerListRequest, "u8X6jeDc", "/actionSymbol/Jp1XVctK.php",
                   {"e2LPRjc8", FriendValue::FollowerListAccess}, {"wJsB35iH", FriendValue::FollowerTargetCnt},
                   {"w4HN2JxB", FriendValue::FollowerSortType})

#undef TV2_FRIEND_REQUEST

// Marks the selected friend as a favourite (state 1) or not.
class FriendFavoriteRequest : public FriendRequest {
public:
    explicit FriendFavoriteRequest(int state)
        : FriendRequest({{"98WfKiyA", FriendValue::SelectFriendID},
                         {"5JbjC3Pp", FriendValue::FavoriteState},
                         {"e2LPRjc8", FriendValue::FriendListAccess}},
                        state) {}
    std::string getRequestID() const override { return "ps6Vgx4R"; }
    std::string getUrl() const override { return "/actionSymbol/bsP1S68Y.php"; }
};

// The support units offered for the next mission (common groups only).
TV2_DECLARE_REQUEST(ReinforcementListRequest, "c8g1VnqQ", "/actionSymbol/a6N7g37A.php")
// The unit shop's goods (common groups only).
TV2_DECLARE_REQUEST(UnitShopInfoRequest, "X91hHsGZ", "/actionSymbol/2a851yk0.php")

// The summons on offer. Sent without waiting by the summon top screen (the
// worker applies its reply) until setAsync(false).
class GachaListRequest : public BaseRequest {
public:
    GachaListRequest() = default;
    std::string getRequestID() const override { return "Uo86DcRh"; }
    std::string getUrl() const override { return "/actionSymbol/10H9SrVL.php"; }
    bool isAsync() const override { return _async; }
    void setAsync(bool v) { _async = v; }

protected:
    void createBody() override;

private:
    bool _async = true;
};

// A summon as GachaExeInfo describes it.
class GachaExeRequest : public BaseRequest {
public:
    GachaExeRequest() = default;
    std::string getRequestID() const override { return "a6KFWm8d"; }
    std::string getUrl() const override { return "/actionSymbol/yCFp2I8f.php"; }

protected:
    void createBody() override;
};

// Goods taken from the exchange shop, one group per target.
class ExchangeShopUseRequest : public BaseRequest {
public:
    ExchangeShopUseRequest() = default;
    std::string getRequestID() const override { return "K9uptv50"; }
    std::string getUrl() const override { return "/actionSymbol/8g9aPbX7.php"; }
    void addTarget(int goodsID, int count) { _targets.emplace_back(goodsID, count); }

protected:
    void createBody() override;

private:
    std::vector<std::pair<int, int>> _targets;
};

// Premium currency spent as ShopUseInfo describes. No version group; the
// exchange targets are written when added, so they lead the body.
class ShopUseRequest : public BaseRequest {
public:
    ShopUseRequest() = default;
    std::string getRequestID() const override { return "xe8tiSf4"; }
    std::string getUrl() const override { return "/actionSymbol/T10fSAQ6.php"; }
    void addExchangeTarget(int goodsID, int count);

protected:
    void createBody() override;
};

// A unit ticket exchanged for units.
class ExchangeUnitTicketUseRequest : public BaseRequest {
public:
    ExchangeUnitTicketUseRequest(int unitID, int count, int ticketID)
        : _unitID(unitID), _count(count), _ticketID(ticketID) {}
    std::string getRequestID() const override { return "C3uxNnp5"; }
    std::string getUrl() const override { return "/actionSymbol/xMmS8w4c.php"; }

protected:
    void createBody() override;

private:
    int _unitID;
    int _count;
    int _ticketID;
};

// Points of a common type gained for the costs in ItemCreateCostInfoList
// when it is made: it takes them, so a crafting request queued after it (or
// before it) carries only its own.
class PointExchangeRequest : public BaseRequest {
public:
    explicit PointExchangeRequest(int commonType = 0)
        : _commonType(commonType), _costs(ItemCreateCostInfoList::shared()->takeAll()) {}
    std::string getRequestID() const override { return "2UTMr76L"; }
    std::string getUrl() const override { return "/actionSymbol/27U6b3L4.php"; }
    int getCommonType() const { return _commonType; }
    void setCommonType(int v) { _commonType = v; }
    int getPoint() const { return _point; }
    void setPoint(int v) { _point = v; }
    // The cost entries it took when it was made.
    const engine::RefVector<ItemCreateCostInfo>& getCostList() const { return _costs; }

protected:
    void createBody() override;

private:
    int _commonType;
    int _point = 0;
    engine::RefVector<ItemCreateCostInfo> _costs;
};
