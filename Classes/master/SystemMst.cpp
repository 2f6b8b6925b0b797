/*
 * Fills and searches the tables for team levels, titles, first-time explanations, general events
 * and web links. Titles and links pass through one shared filter as they are added, and link
 * addresses get a further check once their table has been read. Lookups by title id, explanation
 * key, screen or link key walk the records in file order, so the earliest of several matches wins.
 * Lists are returned as new vectors of plain pointers, which retain nothing themselves.
 */
#include "master/SystemMst.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/MstConditions.h"
#include "common/CommonUtils.h"

namespace {

constexpr const char* kTag = "master";

// The first record in file order that the test accepts, or null.
template <class List, class Test>
typename List::Record* firstOf(const List& list, Test test) {
    for (typename List::Record* record : list) {
        if (test(*record)) return record;
    }
    return nullptr;
}

// Appends and retains a record the list accepts; one it refuses is let go
// by the same hand-over as a kept record.
template <class List>
void addAccepted(List& list, typename List::Record* record) {
    if (!record) return;
    if (!list.acceptRecord(*record)) {
        record->autorelease();
        return;
    }
    // The base class must be named: the lists' own addObject calls this function, so an
    // unqualified call would find that one again and recurse without end.
    list.GenericCCVector<typename List::Record>::addObject(record);
}

}  // namespace

// --- team levels ---

TeamLvMst* TeamLvMstList::getMaxTeamLvMst() const {
    TeamLvMst* best = nullptr;
    for (const auto& entry : *this) {
        // The map key is the record's own level (recordKey), which is why it can be compared with
        // getLv. Levels met as 3, 10, 7 leave 10 as the best.
        if (!best || entry.first > best->getLv()) best = entry.second;
    }
    return best;
}

// --- titles ---

void TitleMstList::addObject(TitleMst* record) { addAccepted(*this, record); }

TitleMst* TitleMstList::getObjectAtIndex(int titleID) const {
    return firstOf(*this, [&](const TitleMst& t) { return t.getId() == titleID; });
}

std::vector<TitleMst*> TitleMstList::getObjectListAtSwicth() const {
    std::vector<TitleMst*> out;
    for (TitleMst* title : *this) {
        // The switches are asked anew on each call, so a list a caller holds on to can go stale
        // once they change.
        if (MstSwitchConditions::isOffered(title->getNeedSwitchInfo(), title->getHideSwitchInfo()))
            out.push_back(title);
    }
    return out;
}

std::vector<TitleMst*> TitleMstList::getObjectListWithLength(int length) const {
    std::vector<TitleMst*> out = getObjectListAtSwicth();
    // remove_if only moves the titles that stay to the front, in their order; without the erase
    // the vector would keep its old size and a meaningless tail.
    out.erase(std::remove_if(out.begin(), out.end(), [length](TitleMst* t) { return t->getLength() != length; }),
              out.end());
    return out;
}

// --- first-time explanations ---

FirstDescMst* FirstDescMst::create() { return engine::autoreleasedIf(new FirstDescMst(), true); }

void FirstDescMst::setFileNames(const std::string& text) { m_FileNames = CommonUtils::split(text, ","); }

FirstDescMst* FirstDescMstList::getObjectByKey(const std::string& firstDescId) const {
    return firstOf(*this, [&](const FirstDescMst& d) { return d.getFirstDescId() == firstDescId; });
}

FirstDescMst* FirstDescMstList::getObjectBySceneID(int sceneId) const {
    // Priority plays no part here: if a screen's rows have priorities 1 and then 5, this returns
    // the 1, while the sorted list starts with the 5.
    return firstOf(*this, [&](const FirstDescMst& d) { return d.getSceneId() == sceneId; });
}

std::vector<FirstDescMst*> FirstDescMstList::createListBySceneIDSortedPriority(int sceneId) const {
    std::vector<FirstDescMst*> out;
    for (FirstDescMst* desc : *this) {
        if (desc->getSceneId() == sceneId) out.push_back(desc);
    }
    // Priorities 1, 5, 5 in file order come out as second, third, first. The comparison must stay
    // strict, since >= would break the ordering rule the sort relies on.
    std::stable_sort(out.begin(), out.end(),
                     [](const FirstDescMst* a, const FirstDescMst* b) { return a->getPriority() > b->getPriority(); });
    return out;
}

// --- general events ---

GeneralEventMst* GeneralEventMstList::searchEvent(int eventType) const {
    GeneralEventMst* best = nullptr;
    for (const auto& entry : *this) {
        GeneralEventMst* event = entry.second;
        if (event->getEventType() != eventType) continue;
        // With events (id 7, priority 2) and (id 3, priority 2), id 3 wins whichever the map
        // yields first; adding (id 9, priority 1) makes 9 the winner. Schedule and switches are
        // not looked at.
        if (!best || event->getPriority() < best->getPriority() ||
            (event->getPriority() == best->getPriority() && entry.first < best->getEventId()))
            best = event;
    }
    return best;
}

// --- icons ---

// --- links ---

void UrlMst::setParam(const std::string& text) { m_ParamList = CommonUtils::split(text, ","); }

void UrlMstList::onTableReadFinished() {
    // The rows are downloaded and other screens open them: say at load time
    // which ones cannot open, rather than only when a player taps one.
    for (const UrlMst* link : *this) {
        const std::string scheme = CommonUtils::getUrlScheme(link->getUrl());
        // An address with no scheme passes without a warning. A link that is named in the log
        // still stays in the table, and getMstByUrlKey goes on returning it.
        if (scheme.empty() || scheme == "http" || scheme == "https") continue;
        // Only the scheme: addresses may carry account parameters.
        ENGINE_LOGW(kTag, "link \"%s\" has the scheme \"%s\", which will not be opened", link->getUrlKey().c_str(),
                    scheme.c_str());
    }
}

void UrlMstList::addObject(UrlMst* record) { addAccepted(*this, record); }

UrlMst* UrlMstList::getMstByUrlKey(const std::string& urlKey) const {
    // The fixed getters such as getHelp end up here, so each returns null when the table has no
    // row for its key.
    return firstOf(*this, [&](const UrlMst& link) { return link.getUrlKey() == urlKey; });
}
