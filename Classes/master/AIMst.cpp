/*
 * Unpacks the action terms that an AI row stores as text, and picks rows by AI id, priority and
 * kind of action. Which actions count as operations is decided by one fixed list of names, matched
 * exactly.
 */
#include "master/AIMst.h"

#include <algorithm>
#include <vector>

#include "common/CommonUtils.h"
#include "master/MstShapes.h"

namespace {

const char* const kOperationActions[] = {"event",        "event_unc",    "regularly",
                                         "hp_operation", "qb_operation", "bad_operation"};

}  // namespace

int AITerm::getIntParam() const { return mst_convert::from<int>(m_Param); }

engine::RefVector<AITerm> AIMst::getActTermList() const {
    engine::RefVector<AITerm> terms;
    for (const std::string& piece : mst_convert::tokens(m_ActTermParams)) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        // A piece with fewer than four fields is skipped, and fields after the fourth are ignored.
        // "2:a:b:50" gives target id 2, target parameter "a", term id "b" and parameter "50".
        if (parts.size() < 4) continue;
        auto* term = new AITerm();
        // Gives up the creating reference; the vector holds its own once the term is added.
        term->autorelease();
        term->setTargetID(mst_convert::from<int>(parts[0]));
        term->setTargetParam(parts[1]);
        term->setTermID(parts[2]);
        term->setParam(parts[3]);
        terms.pushBack(term);
    }
    return terms;
}

bool AIMstList::isOperationAction(const std::string& actionID) {
    return std::find(std::begin(kOperationActions), std::end(kOperationActions), actionID) !=
           std::end(kOperationActions);
}

AIMst* AIMstList::getObject(const std::string& aiID, int priority) const {
    return mstFirstOf(*this, [&](const AIMst& r) { return r.getAiID() == aiID && r.getPriority() == priority; });
}

engine::RefVector<AIMst> AIMstList::getObjectList(const std::string& aiID, bool initFlag, bool operationFlag) const {
    engine::RefVector<AIMst> out;
    for (AIMst* entry : *this) {
        if (entry->getAiID() != aiID) continue;
        const std::string& action = entry->getActionID();
        // The init flag wins: when both flags are set, the operation flag is not looked at.
        const bool keep = initFlag        ? action == ACTION_INIT_QB_MAX
                          : operationFlag ? isOperationAction(action)
                                          : !isOperationAction(action);
        if (keep) out.pushBack(entry);
    }
    // Lowest priority number first; rows of equal priority keep their table order because the sort
    // is stable.
    std::stable_sort(out.begin(), out.end(),
                     [](const AIMst* a, const AIMst* b) { return a->getPriority() < b->getPriority(); });
    return out;
}
