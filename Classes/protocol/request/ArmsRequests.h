#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "player/ItemCreateInfo.h"
#include "protocol/BaseRequest.h"

// Arms requests: evolution, fusion, sale, arms crafting, the arms skills
// equipped and learnt.

class ArmsSkillMst;
class UserArmsInfo;
class UserMaterialInfo;

// The money an arms fusion costs and an arms sale brings come from the
// summoner rules, which stand above the protocol: the rules install them at
// launch. Without them both read 0.
struct ArmsPriceRules {
    // The third plus the fourth of the fusion totals of the arms and materials.
    std::function<int(const UserArmsInfo*, const std::vector<UserMaterialInfo*>&)> mixCost;
    std::function<int(const std::vector<UserArmsInfo*>&)> sellPrice;
};
void setArmsPriceRules(ArmsPriceRules rules);

// The selected arms evolved by the selected class-up step.
class ArmsEvoRequest : public BaseRequest {
public:
    ArmsEvoRequest() = default;
    std::string getRequestID() const override { return "sV3kYN6h"; }
    std::string getUrl() const override { return "/actionSymbol/H2guKY1A.php"; }

protected:
    void createBody() override;
};

// The selected arms fused with the materials of UserMaterialInfoList.
class ArmsMixRequest : public BaseRequest {
public:
    ArmsMixRequest() = default;
    std::string getRequestID() const override { return "Xx1snFR2"; }
    std::string getUrl() const override { return "/actionSymbol/95qK947w.php"; }

protected:
    void createBody() override;
};

// Arms sold.
class ArmsSellRequest : public BaseRequest {
public:
    ArmsSellRequest() = default;
    std::string getRequestID() const override { return "9uLQCwx2"; }
    std::string getUrl() const override { return "/actionSymbol/1qY8wQjj.php"; }
    // Appends the arms, keeping a reference to each.
    void addSellList(const std::vector<UserArmsInfo*>& arms);
    const engine::RefVector<UserArmsInfo>& getSellList() const { return _arms; }

protected:
    void createBody() override;

private:
    engine::RefVector<UserArmsInfo> _arms;
};

// Arms crafted from the crafting lists.
class ArmsCreateRequest : public BaseRequest {
public:
    ArmsCreateRequest() = default;
    std::string getRequestID() const override { return "2Y1QDBAF"; }
    std::string getUrl() const override { return "/actionSymbol/4ncik5o3.php"; }

protected:
    void createBody() override;
};

// The arms skills a summoner's arms carry.
class ArmsSkillEquipRequest : public BaseRequest {
public:
    ArmsSkillEquipRequest(int summonerID, UserArmsInfo* arms);
    std::string getRequestID() const override { return "2Cg3Iwv1"; }
    std::string getUrl() const override { return "/actionSymbol/L0Q3rMBW.php"; }
    // One arms a request: a later change of the same arms (and function
    // type) replaces it, another arms' request stays queued.
    std::string getQueueKey() const override;
    int getFunctionType() const { return _summonerID; }
    UserArmsInfo* getUserArms() const { return _arms.get(); }

protected:
    void createBody() override;

private:
    int _summonerID;
    engine::RefPtr<UserArmsInfo> _arms;
};

// An arms skill learnt for a summoner type, paid in its learning cost.
class ArmsSkillMasterRequest : public BaseRequest {
public:
    ArmsSkillMasterRequest(int summonerType, ArmsSkillMst* skill);
    std::string getRequestID() const override { return "yv2zWAG6"; }
    std::string getUrl() const override { return "/actionSymbol/449Pf7Dx.php"; }

protected:
    void createBody() override;

private:
    int _summonerType;
    engine::RefPtr<ArmsSkillMst> _skill;
};

// The arms skills the player has learnt.
class GetArmsSkillInfoRequest : public BaseRequest {
public:
    GetArmsSkillInfoRequest() = default;
    std::string getRequestID() const override { return "Bs8ioE3S"; }
    std::string getUrl() const override { return "/actionSymbol/h3d11xzc.php"; }

protected:
    void createBody() override;
};

// Items crafted from the crafting lists; it takes the costs in the cost list
// when it is made, so a dedication recorded later is not sent with it.
class ItemCreateRequest : public BaseRequest {
public:
    ItemCreateRequest() : _costs(ItemCreateCostInfoList::shared()->takeAll()) {}
    std::string getRequestID() const override { return "cU5i9BmL"; }
    std::string getUrl() const override { return "/actionSymbol/cmk86pt4.php"; }

protected:
    void createBody() override;

private:
    engine::RefVector<ItemCreateCostInfo> _costs;
};
