#pragma once
#include <map>
#include <string>

#include "protocol/BaseRequest.h"

// Pet requests: feeding the partner pet.

// The foods given to a pet (ascending food id), then the pet itself; the
// body uses up the food selection kept in UserState.
class PetReinforceRequest : public BaseRequest {
public:
    explicit PetReinforceRequest(int petID) : _petID(petID) {}
    std::string getRequestID() const override { return "0yIhxv8P"; }
    std::string getUrl() const override { return "/actionSymbol/mh3JXHa9.php"; }
    void setSelectPetFoodList(const std::map<int, int>& foods) { _foods = foods; }

protected:
    void createBody() override;

private:
    int _petID;
    std::map<int, int> _foods;
};
