#include "common/CommonUtils.h"

#include "platform/Clock.h"

#include <ctime>

long long CommonUtils::getNowUnixTime() { return engine::Clock::nowSeconds(); }

std::vector<int> CommonUtils::getNowYMD() {
    std::tm t = engine::Clock::localTimeNow();
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

long long CommonUtils::convertToTime(const std::string& text) {
    if (text.empty()) return -1;
    // strptime fills the fields it reads; those not present stay zero.
    std::tm t{};
    strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &t);
    t.tm_isdst = 0;
    return engine::Clock::fromLocalTime(t);
}
