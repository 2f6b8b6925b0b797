// The ranking event's result texts as its two steps read them: the
// achievement list (readAchievements: always eight records, each a whole
// number), the score and time readings (readInteger, readTime: finite) and
// the time format (formatTime: minutes, ":", two digits, a point and two
// decimals, for any reading).
#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "mission/MissionResultQuelhun.h"

namespace {

bool wellFormedTime(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || text.size() != colon + 6) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == colon || i == colon + 3) continue;
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return text[colon + 3] == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::vector<double> records = quelhun::readAchievements(text);
    tv2fuzz::require(records.size() == static_cast<size_t>(quelhun::ACHIEVE_RECORDS));
    for (double v : records) tv2fuzz::require(std::isfinite(v) && v == std::floor(v));

    const double integer = quelhun::readInteger(text);
    tv2fuzz::require(std::isfinite(integer) && integer == std::floor(integer));

    const double time = quelhun::readTime(text);
    tv2fuzz::require(std::isfinite(time));
    for (double seconds : {time, integer, -time, time * 1e6}) tv2fuzz::require(wellFormedTime(quelhun::formatTime(seconds)));
    return 0;
}
