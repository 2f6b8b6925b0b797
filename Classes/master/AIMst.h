#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

// The battle AI of monsters and computer-controlled units: per AI id a list
// of prioritised entries, each an action with its conditions, chance, target
// search, waits and flag changes. The term, search and flag vocabularies
// belong to the battle units; the table only keeps the texts.

#define TV2_AI_FIELDS(X)                             \
    X(VAL, std::string, AiID, "4eEVw5hL")            \
    X(VAL, int, Priority, "yu18xScw")                \
    X(VAL, int, ActTarget, "4xctV8gF")               \
    X(VAL, std::string, SearchTerm, "VBj9u0ot")      \
    X(VAL, std::string, ActionID, "Hhgi79M1")        \
    X(VAL, std::string, FlagControl, "zWNi8M45")     \
    X(VAL, int, TurnUseFlg, "sf2enEZ4")              \
    X(VAL, int, BeforeWait, "PohU4XT9")              \
    X(VAL, int, AfterWait, "ur4p8Cqw")               \
    X(VAL, float, Percent, "ug9xV4Fz")               \
    X(VAL, std::string, ActTermParams, "9ijS8DbX")

// Built from an entry's condition text, not read from a file.
#define TV2_AI_TERM_FIELDS(X)                  \
    X(KEEP, std::string, TermID, "")           \
    X(KEEP, std::string, Param, "")            \
    X(KEEP, int, TargetID, "")                 \
    X(KEEP, std::string, TargetParam, "")

// One condition of an AI entry: which units it looks at and what must hold
// of them. The battle unit judges it.
class AITerm : public engine::Ref {
    TV2_MST_FIELDS(AITerm, TV2_AI_TERM_FIELDS)
    // The parameter by the integer rule (0 when it is not a number).
    int getIntParam() const;
};

// One AI entry; (aiID, priority) names it within the table.
class AIMst : public engine::Ref {
    TV2_MST_FIELDS(AIMst, TV2_AI_FIELDS)
    // An entry without the column still ends the unit's turn.
    AIMst() { m_TurnUseFlg = 1; }

    // The conditions, a new term per piece of "target:target param:term:param"
    // pieces joined by ",": empty pieces are dropped, a piece of fewer than
    // four parts is passed over (so an entry of only such pieces always
    // applies), parts past the fourth are ignored.
    engine::RefVector<AITerm> getActTermList() const;
};

// "F_AI_MST" (and the reply group "89ausgc4", which replaces the whole
// table): entries in file order.
class AIMstList : public MstVectorTable<AIMstList, AIMst> {
    TV2_MST_TABLE(AIMstList, "F_AI_MST", "XkBhe70R")
    // The action ids the two filters of getObjectList select.
    static constexpr const char* ACTION_INIT_QB_MAX = "init_qb_max";
    static bool isOperationAction(const std::string& actionID);

    using GenericCCVector<AIMst>::getObject;  // by position; null outside the list
    // The first entry with both values (the id compared exactly), or null.
    AIMst* getObject(const std::string& aiID, int priority) const;
    // The entries of the AI id, by priority; entries of equal priority keep
    // their file order, so a unit decides the same way on every run. With
    // initFlag only "init_qb_max" entries; else with operationFlag only the
    // operation entries; else every entry but those.
    engine::RefVector<AIMst> getObjectList(const std::string& aiID, bool initFlag, bool operationFlag) const;
    // The AI has no stand-in rows.
    void createDummy() {}
};

using AIMstResponse = AIMstList::Reader;
