#pragma once
#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "common/CommonUtils.h"
#include "common/ResponseData.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The one engine behind the player-store readers of reply groups. A reader is
// its key table (JSON key -> setter through the master side's MstFieldTable:
// the setter's type picks the value conversion) plus, where its store has a
// special case, a hook. Four shapes:
//   - SingletonStoreReader: each known member sets a property of one store
//     object (the store's shared()); optional hooks run when the group
//     starts, at a record's first member and after its last;
//   - RecordStoreReader: a new record at each record's first member, its
//     known members into its fields, the record handed to its store with the
//     last member: appended, put by key, or merged (the commit of the key
//     table). The store is emptied when the group starts in the update modes
//     the table names, or, for a table that asks for it, at the first member
//     the group delivers (so a group without members keeps it);
//   - PatchingStoreReader: a RecordStoreReader whose update mode 1 writes an
//     object into the store's record it names, removes that record, or
//     appends a new one (PatchRules say how the store is asked);
//   - ValueStoreReader: for stores of plain records (copied, not counted):
//     the reader's own record is cleared at each record's first member, its
//     known members go into its fields, and a copy is handed to the store
//     with the last member. The store is emptied when the group starts.
// Keys a table does not know are ignored; no reader here writes a value to a
// log line, since replies carry account passwords and transfer codes.

// Sets of update modes, for the modes a reader empties its store in.
namespace store_modes {
constexpr unsigned none = 0;
constexpr unsigned all = ~0u;
constexpr unsigned mode(int m) { return m >= 0 && m < 32 ? 1u << m : 0u; }
constexpr bool holds(unsigned modes, int m) { return modes == all || (modes & mode(m)) != 0; }
}  // namespace store_modes

namespace store_fields {

template <class R>
using Field = typename MstFieldTable<R>::Field;

// A field written straight into a public member of R (stores without setters).
template <class R, class C, class V>
typename MstFieldTable<R>::Assign member(V C::*m) {
    return [m](R& record, const std::string& text) { record.*m = mst_convert::from<V>(text); };
}

// The one level a reply reports for both special attacks: up to 10 the
// QB level, above it QB 10 and the rest the SQB level.
template <class C>
auto combinedSkillLv(void (C::*setQb)(int), void (C::*setSqb)(int)) {
    return [setQb, setSqb](auto& record, const std::string& text) {
        const MstSkillLevels levels = MstSkillLevels::fromCombined(mst_convert::from<int>(text));
        (record.*setQb)(levels.qb);
        (record.*setSqb)(levels.sqb);
    };
}

// The same into two public members (plain records).
template <class C>
auto combinedSkillLv(int C::*qb, int C::*sqb) {
    return [qb, sqb](auto& record, const std::string& text) {
        const MstSkillLevels levels = MstSkillLevels::fromCombined(mst_convert::from<int>(text));
        record.*qb = levels.qb;
        record.*sqb = levels.sqb;
    };
}

// "%Y-%m-%d %H:%M:%S" in local time as Unix seconds held inside the int
// range; the server sends "" for no date, which is 0.
template <class C>
auto dateTime(void (C::*set)(int)) {
    return [set](auto& record, const std::string& text) {
        const long long t = text.empty() ? 0 : CommonUtils::convertToTime(text);
        (record.*set)(static_cast<int>(std::clamp<long long>(t, INT_MIN, INT_MAX)));
    };
}

// Two lists of fields as one (a reader that shares another's keys); R is
// named: joined<Record>(a, b).
template <class R>
std::vector<Field<R>> joined(std::vector<Field<R>> first, const std::vector<Field<R>>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace store_fields

// --- a store that is one object ---------------------------------------------

template <class S>
struct SingletonStoreKeys {
    S* (*store)();
    MstFieldTable<S> fields;
    // After the last member of each record; null for none.
    void (*recordEnd)(S& store) = nullptr;
    // When the group starts, before its first record; null for none.
    void (*groupStart)(S& store) = nullptr;
    // Before the first member of each record; null for none.
    void (*recordStart)(S& store) = nullptr;
    // Before the first member the group delivers (a group without members
    // runs nothing, as a record store's emptiesAtFirstMember); null for none.
    void (*firstMember)(S& store) = nullptr;
};

template <class S>
class SingletonStoreReader : public BaseResponse {
public:
    int readParam(int, int fieldIndex, const std::string& key, const std::string& value, bool isLast) override {
        S& store = *_keys.store();
        if (!_memberSeen && _keys.firstMember) _keys.firstMember(store);
        _memberSeen = true;
        if (fieldIndex == 0 && _keys.recordStart) _keys.recordStart(store);
        if (const auto* assign = _slots.find(_keys.fields, fieldIndex, key)) (*assign)(store, value);
        if (isLast && _keys.recordEnd) _keys.recordEnd(store);
        return 1;
    }

    void onReadStarted() override {
        _memberSeen = false;
        if (_keys.groupStart) _keys.groupStart(*_keys.store());
    }

protected:
    SingletonStoreReader(const SingletonStoreKeys<S>& keys, int mode) : BaseResponse(mode), _keys(keys) {}

private:
    const SingletonStoreKeys<S>& _keys;
    MstFieldSlots<S> _slots;
    bool _memberSeen = false;
};

// --- a store of records -----------------------------------------------------

template <class R>
struct RecordStoreKeys {
    MstFieldTable<R> fields;
    // Hands a complete record to its store, with the reader's reference
    // (see store_commit for the usual ways).
    void (*commit)(engine::RefPtr<R> record);
    // Empties the store when a group starts in one of the modes of emptiesIn.
    void (*empty)() = nullptr;
    unsigned emptiesIn = store_modes::none;
    // Empties the store at the first member the group delivers instead,
    // whatever the mode (a group whose first records are "{}" still
    // replaces; a group with no member at all changes nothing).
    bool emptiesAtFirstMember = false;
};

template <class R>
class RecordStoreReader : public BaseResponse {
public:
    int readParam(int /*recordIndex*/, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override {
        if (!_memberSeen && _keys.emptiesAtFirstMember && _keys.empty) _keys.empty();
        _memberSeen = true;
        if (fieldIndex == 0 || !_current) {
            _current.reset();
            _current = beginRecord();
        }
        if (const auto* assign = _slots.find(_keys.fields, fieldIndex, key)) (*assign)(*_current, value);
        if (!isLast) return 1;
        return commit(std::move(_current)) ? 1 : 0;
    }

    void onReadStarted() override {
        _memberSeen = false;
        if (_keys.empty && store_modes::holds(_keys.emptiesIn, getUpdateMode())) _keys.empty();
    }

protected:
    RecordStoreReader(const RecordStoreKeys<R>& keys, int mode) : BaseResponse(mode), _keys(keys) {}

    // The record a group record's members fill, taken at its first member,
    // with a reference for the reader: a new one, or for a reader that
    // patches its store, a record the store holds.
    virtual engine::RefPtr<R> beginRecord() { return engine::adoptRef(new R()); }
    // Takes the reader's reference. A reader that keeps records itself until
    // the group ends hides this; false stops the group (the reply fails).
    virtual bool commit(engine::RefPtr<R> record) {
        if (_keys.commit) _keys.commit(std::move(record));
        return true;
    }

private:
    const RecordStoreKeys<R>& _keys;
    MstFieldSlots<R> _slots;
    engine::RefPtr<R> _current;
    bool _memberSeen = false;
};

// --- a store of records that an update group patches --------------------------

// What a patching reader needs of its store beyond the key table (whose
// commit it does not use).
template <class R>
struct PatchRules {
    // The store's record an object of the update mode names, or null for a
    // new record (store_patch::byMember for a record named by one member).
    R* (*find)(const picojson::object& object);
    // Run on the found record before its members are written; null for none.
    void (*beginPatch)(R& found);
    // Whether the record asks to be removed.
    bool (*deleted)(const R& record);
    // Run on every complete record before the mode rules; null for none.
    void (*announce)(const R& record);
    // A new record to the end of the store, with the reader's reference.
    void (*append)(engine::RefPtr<R> record);
    // Takes a record out of the store and releases it.
    void (*remove)(R* record);
};

namespace store_patch {

// The record found by the text of one member; null when the object lacks it.
template <class Find>
auto byMember(const picojson::object& object, const char* key, Find find) -> decltype(find(std::string())) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    std::string scratch;
    return find(ResponseData::memberText(it->second, &scratch));
}

}  // namespace store_patch

// A record store reader whose mode 1 patches the store: an object naming a
// record the store holds writes its members into that record, which stays
// where it is or, with the delete flag, leaves the store; any other object is
// a new record appended, or dropped with the delete flag. Mode 0 appends every
// record (the key table empties the store when the group starts).
template <class R>
class PatchingStoreReader : public RecordStoreReader<R> {
public:
    ~PatchingStoreReader() override { forget(); }

    void startParam(const picojson::object& object) override {
        forget();
        if (this->getUpdateMode() != 1) return;
        R* found = _rules.find(object);
        if (!found) return;
        _selected = found;
        if (_rules.beginPatch) _rules.beginPatch(*found);
        _patching = true;
    }

protected:
    PatchingStoreReader(const RecordStoreKeys<R>& keys, const PatchRules<R>& rules, int mode)
        : RecordStoreReader<R>(keys, mode), _rules(rules) {}

    engine::RefPtr<R> beginRecord() override {
        if (!_selected) return engine::adoptRef(new R());
        return std::move(_selected);
    }

    bool commit(engine::RefPtr<R> record) override {
        if (_rules.announce) _rules.announce(*record);
        const bool removing = this->getUpdateMode() == 1 && _rules.deleted(*record);
        if (_patching) {
            // Changed in place; the store keeps its own reference.
            if (removing) _rules.remove(record.get());
        } else if (!removing) {
            _rules.append(std::move(record));
        }
        return true;
    }

private:
    void forget() {
        _selected.reset();
        _patching = false;
    }

    const PatchRules<R>& _rules;
    // The store's record the current object patches (held), until its first member.
    engine::RefPtr<R> _selected;
    bool _patching = false;
};

// --- a store of plain records -----------------------------------------------

template <class R>
struct ValueStoreKeys {
    MstFieldTable<R> fields;
    // Hands a copy of a complete record to its store (store_commit::copyTo).
    void (*commit)(const R& record);
    // Empties the store; run when a group starts.
    void (*empty)();
};

template <class R>
class ValueStoreReader : public BaseResponse {
public:
    int readParam(int, int fieldIndex, const std::string& key, const std::string& value, bool isLast) override {
        // Cleared, not carried over: a member the record lacks keeps its default.
        if (fieldIndex == 0) _current.clear();
        if (const auto* assign = _slots.find(_keys.fields, fieldIndex, key)) (*assign)(_current, value);
        if (isLast) _keys.commit(_current);
        return 1;
    }
    void onReadStarted() override { _keys.empty(); }

protected:
    ValueStoreReader(const ValueStoreKeys<R>& keys, int mode) : BaseResponse(mode), _keys(keys) {}

private:
    const ValueStoreKeys<R>& _keys;
    MstFieldSlots<R> _slots;
    R _current;
};

// The ways a record reaches its store.
namespace store_commit {

// A copy through the add of a list of plain records: appended, or for a
// keyed list kept only when its key is new.
template <class List, class R>
void copyTo(const R& record) {
    List::shared()->add(record);
}

template <class T>
struct getter_class;
template <class C, class V>
struct getter_class<V (C::*)() const> {
    using type = C;
};

// Empties a store (the empty hook of a key table).
template <class List>
void emptyStore() {
    List::shared()->removeAllObjects();
}

// Appended at the end of a list whose addObject takes over the reference.
template <class List, class R>
void append(engine::RefPtr<R> record) {
    List::shared()->addObject(record.detach());
}

// Put into a map under the key the getter reads; a record held under the
// same key is released.
template <class List, auto KeyGetter>
void putByKey(engine::RefPtr<typename getter_class<decltype(KeyGetter)>::type> record) {
    const auto key = (record.get()->*KeyGetter)();
    List::shared()->addObject(key, record.detach());
}

}  // namespace store_commit
