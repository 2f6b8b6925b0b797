#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Types.h"
#include "master/GenericCCMap.h"
#include "master/GenericCCVector.h"
#include "master/MstDataLoader.h"
#include "common/ResponseData.h"
#include "common/TextNumbers.h"

// The one engine behind every response-format master table. A new table
// costs a record class plus one key table (a list hook only for a special
// case):
//   - a record class with setters,
//   - a key table: master name, file id, and the JSON key of each field with
//     the setter it fills (the value conversion follows the setter's type, or
//     one of the shared field kinds of mst_field below),
//   - a list class deriving from MstMapTable or MstVectorTable, which may
//     hide a hook for the table's special case.
// The record reader, the loader operations and the decoder key (the secret
// setting "game.master_key.<file id>") come from here. A reply group that
// fills a table reuses the table's reader as one row of
// Classes/protocol/ResponseTable.cpp.

// The decoder key of a master file from the settings table.
std::string mstFileKeyFor(const std::string& fileId);

namespace mst_convert {

// Value texts to field values, by the field's type: integers and floats take
// the leading number by the one number rule (0 when there is none), flags are
// non-zero integers, texts stay as they are.
template <class T>
T from(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return text_numbers::readInt(text) != 0;
    } else if constexpr (std::is_same_v<T, int>) {
        return text_numbers::readInt(text);
    } else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>) {
        return static_cast<T>(text_numbers::readInt64(text));
    } else if constexpr (std::is_same_v<T, unsigned long long> || std::is_same_v<T, unsigned long>) {
        return static_cast<T>(text_numbers::readUInt64(text));
    } else if constexpr (std::is_same_v<T, float>) {
        return text_numbers::readFloat(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return text_numbers::readDouble(text);
    } else {
        static_assert(std::is_same_v<T, void>, "no value conversion for this field type");
    }
}

// The lists below are read in place: no entry becomes a text of its own.

// The pieces of a "," list with empty pieces kept ("" is one empty piece).
std::vector<std::string> pieces(const std::string& text);
// The integer rule over the pieces of a "," list cut with empty pieces kept
// (an empty text gives the one value 0).
std::vector<int> intList(const std::string& text);
// The same cut; with two pieces or more the first two by the integer rule as
// x and y. False (and *out untouched) with fewer pieces.
bool point(const std::string& text, engine::Vec2* out);
// The non-empty pieces of a "," list, without conversion.
std::vector<std::string> tokens(const std::string& text);
// The integer rule over the non-empty entries, the cut of tokens.
std::vector<int> idList(const std::string& text);
// The first non-empty entry by the integer rule; false (and *out untouched)
// when the text has none.
bool firstToken(const std::string& text, int* out);
// The non-empty pieces; with two or more the first two as floats. False (and
// *out untouched) with fewer.
bool floatPoint(const std::string& text, engine::Vec2* out);

}  // namespace mst_convert

// The shared field kinds of MstFieldTable: conversions beyond what a setter's
// parameter type implies. Each gives the assignment of a Field:
//   {"qSYh7B9M", mst_field::intList(&UnitMst::addRole)}
namespace mst_field {

// Each piece of the kept-empty "," cut, by the integer rule, handed in order
// to add (appended: nothing is emptied first; "" adds one 0).
template <class C>
auto intList(void (C::*add)(int)) {
    return [add](auto& record, const std::string& text) {
        for (int v : mst_convert::intList(text)) (record.*add)(v);
    };
}

// A point from the first two pieces by the integer rule, set only when the
// text has two pieces or more (otherwise the field keeps its value).
template <class C>
auto point(void (C::*set)(const engine::Vec2&)) {
    return [set](auto& record, const std::string& text) {
        engine::Vec2 p;
        if (mst_convert::point(text, &p)) (record.*set)(p);
    };
}

// The first non-empty piece of a "," list by the integer rule ("12,3" is
// 12); a text without one leaves the field as it is.
template <class C>
auto firstOfList(void (C::*set)(int)) {
    return [set](auto& record, const std::string& text) {
        int first = 0;
        if (mst_convert::firstToken(text, &first)) (record.*set)(first);
    };
}

// Each piece of the kept-empty "," cut appended to list, converted to its
// element type (nothing is emptied first; "" appends one entry).
template <class V>
void appendPieces(V& list, const std::string& text) {
    using E = typename V::value_type;
    if constexpr (std::is_same_v<E, int>) {
        for (int v : mst_convert::intList(text)) list.push_back(v);
    } else {
        for (const std::string& piece : mst_convert::pieces(text)) list.push_back(mst_convert::from<E>(piece));
    }
}

// A float read through the integer rule: no fraction survives ("2.5" is 2.0).
template <class C>
auto floatFromInt(void (C::*set)(float)) {
    return [set](auto& record, const std::string& text) {
        (record.*set)(static_cast<float>(mst_convert::from<int>(text)));
    };
}

// An integer read through the float rule and truncated toward zero ("12.7"
// is 12, "1e3" 1000, "-1.5" -1); beyond int its nearest limit.
template <class C>
auto intFromFloat(void (C::*set)(int)) {
    return [set](auto& record, const std::string& text) {
        (record.*set)(engine::clampToInt(mst_convert::from<float>(text)));
    };
}

// An integer kept as its decimal text ("0555" is "555").
template <class C>
auto intText(void (C::*set)(const std::string&)) {
    return [set](auto& record, const std::string& text) { (record.*set)(std::to_string(mst_convert::from<int>(text))); };
}

// A flag that is true only for the integer 1 (2 is false, unlike a bool setter).
template <class C>
auto flagOne(void (C::*set)(bool)) {
    return [set](auto& record, const std::string& text) { (record.*set)(mst_convert::from<int>(text) == 1); };
}

}  // namespace mst_field

// JSON key -> how its value text reaches a record of type R.
template <class R>
class MstFieldTable {
public:
    using Assign = std::function<void(R&, const std::string&)>;
    // The same for a text the reading gave up: moved into the record.
    using Take = std::function<void(R&, std::string&)>;

    struct Field {
        // A setter of R (or of a base of R); its parameter type picks the conversion.
        template <class C, class V>
        Field(const char* jsonKey, void (C::*setter)(V))
            : key(jsonKey), assign([setter](R& record, const std::string& text) {
                  // A text field takes the text itself: no copy of it made first.
                  if constexpr (std::is_same_v<std::decay_t<V>, std::string>) {
                      (record.*setter)(text);
                  } else {
                      (record.*setter)(mst_convert::from<std::decay_t<V>>(text));
                  }
              }) {
            // A setter taking its text by value keeps it: a text given up
            // moves in whole instead of being copied.
            if constexpr (std::is_same_v<V, std::string>) {
                take = [setter](R& record, std::string& text) { (record.*setter)(std::move(text)); };
            }
        }
        // Anything else a field needs (a list parsed from the text, two fields from one).
        Field(const char* jsonKey, Assign custom) : key(jsonKey), assign(std::move(custom)) {}

        const char* key;
        Assign assign;
        Take take;  // empty when the field copies (or converts) its text
    };

    struct Entry {
        Assign assign;
        Take take;
    };

    // A list built elsewhere (readers that share part of their keys).
    explicit MstFieldTable(const std::vector<Field>& fields) {
        for (const Field& f : fields) _fields.emplace(f.key, Entry{f.assign, f.take});
    }
    MstFieldTable(std::initializer_list<Field> fields) {
        for (const Field& f : fields) _fields.emplace(f.key, Entry{f.assign, f.take});
    }

    // False for a key the table does not know (such keys are ignored).
    bool apply(R& record, const std::string& key, const std::string& value) const {
        const Assign* assign = find(key);
        if (!assign) return false;
        (*assign)(record, value);
        return true;
    }
    // The assignment of a key, null for a key the table does not know; it
    // lives as long as the table.
    const Assign* find(const std::string& key) const {
        const Entry* entry = findEntry(key);
        return entry ? &entry->assign : nullptr;
    }
    // Both forms of a key's assignment, null for a key the table does not know.
    const Entry* findEntry(const std::string& key) const {
        auto it = _fields.find(key);
        return it == _fields.end() ? nullptr : &it->second;
    }
    size_t size() const { return _fields.size(); }

private:
    std::unordered_map<std::string, Entry> _fields;
};

// The assignments a reader found for its members by position: the records
// of a group or a file list their keys in the same order, so the key at a
// position is looked up once and later only compared.
template <class R>
class MstFieldSlots {
public:
    using Assign = typename MstFieldTable<R>::Assign;
    using Entry = typename MstFieldTable<R>::Entry;
    // As fields.find(key); a negative position looks the key up every time.
    const Assign* find(const MstFieldTable<R>& fields, int fieldIndex, const std::string& key) {
        const Entry* entry = findEntry(fields, fieldIndex, key);
        return entry ? &entry->assign : nullptr;
    }
    // As fields.findEntry(key), by position the same way.
    const Entry* findEntry(const MstFieldTable<R>& fields, int fieldIndex, const std::string& key) {
        if (fieldIndex < 0) return fields.findEntry(key);
        const size_t i = static_cast<size_t>(fieldIndex);
        if (i >= _slots.size()) _slots.resize(i + 1);
        Slot& slot = _slots[i];
        if (slot.key != key || (slot.key.empty() && !slot.entry)) {
            slot.key = key;
            slot.entry = fields.findEntry(key);
        }
        return slot.entry;
    }

private:
    struct Slot {
        std::string key;
        const Entry* entry = nullptr;
    };
    std::vector<Slot> _slots;
};

template <class R>
struct MstKeyTable {
    const char* mstName;   // "F_..._MST"
    const char* fileId;    // 8 characters
    MstFieldTable<R> fields;
    // As a rule a load replaces the table; a few tables update key by key.
    bool emptiesOnLoad = true;
};

// The reader of a table: a new record on each record's first member, each
// known member into its field, the record handed to the list with the last
// member. It never refuses a record.
template <class List, class R>
class MstRecordReader : public BaseResponse {
public:
    MstRecordReader() = default;
    explicit MstRecordReader(int mode) : BaseResponse(mode) {}

    int readParam(int, int fieldIndex, const std::string& key, const std::string& value, bool isLast) override {
        if (fieldIndex == 0 || !_current) {
            _current.reset();
            _current = engine::adoptRef(new R());
        }
        if (const auto* entry = _slots.findEntry(List::keyTable().fields, fieldIndex, key)) {
            // A text the reading gave up moves into its field.
            std::string* text = entry->take ? this->takeText(value) : nullptr;
            if (text) {
                entry->take(*_current, *text);
            } else {
                entry->assign(*_current, value);
            }
        }
        if (isLast) {
            engine::RefPtr<R> record = std::move(_current);
            List* list = List::shared();
            if (list->acceptRecord(*record)) list->storeRecord(record.detach());  // takes over the reference
        }
        return 1;
    }
    void onReadStarted() override { List::shared()->onTableReadStarted(); }
    void onReadFinished() override { List::shared()->onTableReadFinished(); }

private:
    engine::RefPtr<R> _current;
    MstFieldSlots<R> _slots;
};

// Common part of the table lists. List names its key table with
//   static const MstKeyTable<R>& keyTable();
// and may hide (publicly) onTableReadStarted, acceptRecord or
// onTableReadFinished for its special case.
template <class List, class R, class Container>
class MstTableBase : public ParsableMstDataLoader, public Container {
public:
    using Record = R;
    using Reader = MstRecordReader<List, R>;
    // A list keeps its constructor private and names this its friend.
    using TableBase = MstTableBase;

    // Created on first use, never freed.
    static List* shared() {
        static List* instance = new List();
        return instance;
    }

    // The key table from the list's kMstName and kFileId and the record's
    // field rows (see master/MstRecord.h); a list may write its own instead.
    static const MstKeyTable<R>& keyTable() {
        static const MstKeyTable<R> table{List::kMstName, List::kFileId,
                                          MstFieldTable<R>(R::template mstFieldRows<R>()), List::kEmptiesOnLoad};
        return table;
    }
    // A list whose loads update key by key hides this with false.
    static constexpr bool kEmptiesOnLoad = true;

    std::string getMstName() const override { return List::keyTable().mstName; }
    std::string getMstFileName() const override { return List::keyTable().fileId; }
    std::string getMstFileKey() const override { return mstFileKeyFor(List::keyTable().fileId); }
    BaseResponse* createParser() override { return new Reader(); }
    void removeAllRecords() override { this->removeAllObjects(); }

    // --- hooks of the reader ---
    void onTableReadStarted() {
        if (List::keyTable().emptiesOnLoad) this->removeAllObjects();
    }
    bool acceptRecord(const R&) const { return true; }
    void onTableReadFinished() {}

protected:
    MstTableBase() = default;
};

// A table keyed by a field of its record: List supplies
//   static K recordKey(const R&);
// A later record with the same key replaces the earlier one.
template <class List, class K, class R>
class MstMapTable : public MstTableBase<List, R, GenericCCMap<K, R>> {
public:
    void storeRecord(R* record) {
        const K key = List::recordKey(*record);
        this->addObject(key, record);
    }

protected:
    MstMapTable() = default;
};

// A table in file order.
template <class List, class R>
class MstVectorTable : public MstTableBase<List, R, GenericCCVector<R>> {
public:
    void storeRecord(R* record) { this->addObject(record); }

protected:
    MstVectorTable() = default;
};

// The records of a map table by ascending key, for walks whose answer must
// not follow the hash map's order.
template <class List>
std::vector<typename List::Record*> mstRecordsByKey(const List& list) {
    std::vector<typename List::Record*> rows;
    rows.reserve(list.count());
    for (const auto& entry : list) rows.push_back(entry.second);
    std::sort(rows.begin(), rows.end(),
              [](const auto* a, const auto* b) { return List::recordKey(*a) < List::recordKey(*b); });
    return rows;
}
