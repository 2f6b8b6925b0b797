#pragma once
#include <string>

#include "base/Ref.h"
#include "protocol/BaseRequest.h"

// Arms requests: evolution, arms crafting, the arms skills equipped and
// learnt. Fusion and sale are not here yet: their totals come from the
// summoner rules, which stand above the protocol.

class ArmsSkillMst;
class UserArmsInfo;

// The selected arms evolved by the selected class-up step.
class ArmsEvoRequest : public BaseRequest {
public:
    ArmsEvoRequest() = default;
    std::string getRequestID() const override { return "sV3kYN6h"; }
    std::string getUrl() const override { return "/actionSymbol/H2guKY1A.php"; }

protected:
    void createBody() override;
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

// Items crafted from the crafting lists; the reply empties both lists.
class ItemCreateRequest : public BaseRequest {
public:
    ItemCreateRequest() = default;
    std::string getRequestID() const override { return "cU5i9BmL"; }
    std::string getUrl() const override { return "/actionSymbol/cmk86pt4.php"; }

protected:
    void createBody() override;
};
