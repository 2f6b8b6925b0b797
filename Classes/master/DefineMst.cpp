/*
 * Looks constants up by name and parses their text on each call, keeping no parsed copy. The plain
 * readers answer an absent name quietly with a fallback or an empty value; the others go through
 * required, which also logs the absence.
 */
#include "master/DefineMst.h"

#include <mutex>
#include <set>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

long long DefineMstList::getDefineValue(const std::string& name) const {
    const DefineMst* record = getObject(name);
    return record ? text_numbers::readInt64(record->getValue()) : 0;
}

std::string DefineMstList::getDefineText(const std::string& name) const {
    const DefineMst* record = getObject(name);
    return record ? record->getValue() : std::string();
}

int DefineMstList::integerOr(const std::string& name, int fallback) const {
    const DefineMst* record = getObject(name);
    // The fallback covers only an absent record. With fallback 3, a record holding "7" gives 7,
    // and one holding "0" gives 0, not 3.
    return record ? text_numbers::readInt(record->getValue()) : fallback;
}

float DefineMstList::floatOr(const std::string& name, float fallback) const {
    const DefineMst* record = getObject(name);
    return record ? text_numbers::readFloat(record->getValue()) : fallback;
}

const DefineMst* DefineMstList::required(const std::string& name) const {
    const DefineMst* record = getObject(name);
    if (!record) {
        // The set of names already warned about is shared by all callers, so the lock guards it
        // against getters running on several threads.
        static std::mutex mutex;
        static std::set<std::string> warned;
        std::lock_guard<std::mutex> lock(mutex);
        // insert reports true only for a name not yet in the set, which limits the warning to one
        // per name.
        if (warned.insert(name).second) ENGINE_LOGW("master", "constant %s is missing; read as 0", name.c_str());
    }
    return record;
}

int DefineMstList::requiredInteger(const std::string& name) const {
    const DefineMst* record = required(name);
    return record ? text_numbers::readInt(record->getValue()) : 0;
}

float DefineMstList::requiredFloat(const std::string& name) const {
    const DefineMst* record = required(name);
    return record ? text_numbers::readFloat(record->getValue()) : 0.0f;
}

std::vector<std::string> DefineMstList::getInitialSelectUnit() const {
    const DefineMst* record = required("INITIAL_SELECT_UNIT");
    return record ? CommonUtils::split(record->getValue(), ",") : std::vector<std::string>();
}

std::string DefineMstList::getInitPlayerTitleID() const {
    const DefineMst* record = required("INIT_PLAYER_TITLE_ID");
    return record ? record->getValue() : std::string();
}
