#pragma once
#include <string>

// The skill description composer's helpers.
// Least form: the placeholders of the description templates and their
// replacement; not yet the composer that fills them from the skill tables.
class SkillUtils {
public:
    SkillUtils() = delete;

    static constexpr const char* TEXT_TARGET = "<target>";
    static constexpr const char* TEXT_RANGE = "<range>";
    static constexpr const char* TEXT_ELEMENT = "<element>";
    static constexpr const char* TEXT_TURN = "<turn>";
    static constexpr const char* TEXT_DROP = "<drop>";
    static constexpr const char* TEXT_CONDITION = "<condition>";
    static constexpr const char* TEXT_STATUS = "<status>";
    // No composer replaces these two.
    static constexpr const char* TEXT_STATUS2 = "<status2>";
    static constexpr const char* TEXT_BAD_STATE = "<bad_state>";
    static constexpr const char* TEXT_STATUS_PER = "<status_percent>";
    static constexpr const char* TEXT_DROP_PER = "<drop_percent>";
    static constexpr const char* TEXT_DAMAGETYPE_PER = "<damagetype_percent>";
    static constexpr const char* TEXT_DAMAGE_TYPE = "<damage_type>";
    static constexpr const char* TEXT_CNT = "<cnt>";
    static constexpr const char* TEXT_CNT_MIN = "<cnt_min>";
    static constexpr const char* TEXT_CNT_MAX = "<cnt_max>";
    static constexpr const char* TEXT_PERCENT = "<percent>";
    static constexpr const char* TEXT_PERCENT_MIN = "<percent_min>";
    static constexpr const char* TEXT_PERCENT_MAX = "<percent_max>";

    // Every occurrence of the placeholder in the template replaced by value.
    static std::string replaceText(const std::string& text, const std::string& placeholder, const std::string& value);
};
