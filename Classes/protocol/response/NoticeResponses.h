#pragma once
#include "master/NoticeMst.h"
#include "protocol/StoreReader.h"

// Readers of the notice groups and the announcement text. A notice group
// replaces its list whole: emptied when the group starts, each record
// appended in reply order after its last member.

// The field reading every notice group shares; a derived reader names the
// list its records go to.
class NoticeMstBaseResponse : public RecordStoreReader<NoticeMst> {
protected:
    NoticeMstBaseResponse(const RecordStoreKeys<NoticeMst>& keys, int mode) : RecordStoreReader(keys, mode) {}

    // The keys of a reader that fills List.
    template <class List>
    static const RecordStoreKeys<NoticeMst>& keysFor() {
        static const RecordStoreKeys<NoticeMst> keys{
            MstFieldTable<NoticeMst>(NoticeMst::mstFieldRows()),
            &store_commit::append<List, NoticeMst>,
            &store_commit::emptyStore<List>,
            store_modes::all,
        };
        return keys;
    }
};

// "oOmzJJSd": the new notices.
class NoticeMstNewResponse : public NoticeMstBaseResponse {
public:
    explicit NoticeMstNewResponse(int mode = 0) : NoticeMstBaseResponse(keysFor<NoticeMstNewList>(), mode) {}
};

// "bcdqwXES": the older notices.
class NoticeMstOldResponse : public NoticeMstBaseResponse {
public:
    explicit NoticeMstOldResponse(int mode = 0) : NoticeMstBaseResponse(keysFor<NoticeMstOldList>(), mode) {}
};

// "mqq6eMFZ": the notices whose open period runs.
class NoticeMstOpenResponse : public NoticeMstBaseResponse {
public:
    explicit NoticeMstOpenResponse(int mode = 0) : NoticeMstBaseResponse(keysFor<NoticeMstOpenList>(), mode) {}
};

// "yPOwZWDU": the notices whose open period has not begun.
class NoticeMstOpenYetResponse : public NoticeMstBaseResponse {
public:
    explicit NoticeMstOpenYetResponse(int mode = 0) : NoticeMstBaseResponse(keysFor<NoticeMstOpenYetList>(), mode) {}
};

// "ap9C74Ee": the announcement, emptied when the group starts; the last
// record with an "INFO" member gives the text.
class AnnounceMstResponse : public SingletonStoreReader<AnnounceMst> {
public:
    explicit AnnounceMstResponse(int mode = 0) : SingletonStoreReader(keys(), mode) {}
    static const SingletonStoreKeys<AnnounceMst>& keys();
};
