#pragma once
#include <picojson.h>

#include <string>

#include "base/Ref.h"
#include "common/TextNumbers.h"

// The record reader shared by server reply groups, master-data files and
// suspend texts. Two roads lead into readParam:
//   - parse(array): a body group of a reply. onReadStarted, then for each
//     record startParam and one readParam per member in key order, then
//     onReadFinished;
//   - parse(text, key): one JSON record a line, each line decoded with the
//     key, read through parseObject (no startParam).
// Every value reaches readParam as text (valueText below). readParam returns
// non-zero to go on and 0 to stop the whole reading.
class ResponseData : public engine::Ref {
public:
    ~ResponseData() override = default;

    virtual bool parseObject(int recordIndex, const picojson::object& object);
    virtual int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                          bool isLast) = 0;
    virtual void startParam(const picojson::object& object);
    virtual void onReadStarted();
    virtual void onReadFinished();

    // A reply group: an array of records (a lone object is one record).
    bool parse(const picojson::array& records, int firstIndex = 0);
    bool parse(const picojson::value& group, int firstIndex = 0);
    // Line-per-record text. An empty key uses the lines as they are; a line
    // that does not decode fails the reading, one that does not parse is
    // skipped (it still takes its number); blank lines are not counted.
    bool parse(const std::string& text, const std::string& key);

    // The text form of a value: "null", "true"/"false", numbers as "%f",
    // strings unchanged, "array" and "object" for containers.
    static std::string valueText(const picojson::value& value);
    static void valueText(const picojson::value& value, std::string* out);
    // The same text without copying a string value: the string itself, or
    // the text written into scratch.
    static const std::string& memberText(const picojson::value& value, std::string* scratch);

    // Conversions the readers apply to value texts: the game's one number
    // rule (common/TextNumbers.h). A leading decimal number after blanks and
    // an optional sign, 0 when there is none; integers beyond the type's range
    // give its nearest limit; floats that are not finite in the type give 0
    // ("0x10" is 0, "1e400" is 0).
    static int toInt(const std::string& text) { return text_numbers::readInt(text); }
    static long long toInt64(const std::string& text) { return text_numbers::readInt64(text); }
    static unsigned long long toUInt64(const std::string& text) { return text_numbers::readUInt64(text); }
    static double toDouble(const std::string& text) { return text_numbers::readDouble(text); }
    static float toFloat(const std::string& text) { return text_numbers::readFloat(text); }
    static bool toBool(const std::string& text) { return text_numbers::readInt(text) != 0; }

    // One line's value: an object through parseObject with the line's
    // number, an array's objects (nested arrays walked) with their position;
    // anything else is passed over. False when the reader stops.
    bool parseValue(int lineNumber, const picojson::value& value);
    // The same for a value the caller gives up (a parsed line): a reader may
    // take the string values it stores instead of copying them (takeText).
    bool parseValue(int lineNumber, picojson::value&& value);

protected:
    ResponseData() = default;

    // Inside readParam: the string value itself, which the reader may move
    // from, when the reading gave it up and value is that string; null
    // otherwise. A reader that hands value on reads it before it does.
    std::string* takeText(const std::string& value) const { return _takeable == &value ? _takeable : nullptr; }

private:
    template <class Array>
    bool walkArray(Array& array);
    bool readElement(int index, const picojson::object& object) { return parseObject(index, object); }
    bool readElement(int index, picojson::object& object) { return parseOwnedObject(index, object); }
    bool parseOwnedObject(int recordIndex, picojson::object& object);
    // readParam for each member in key order; false when it returns 0.
    bool readMembers(int recordIndex, const picojson::object& object);

    picojson::object* _ownedObject = nullptr;  // given up, on its way through parseObject
    std::string* _takeable = nullptr;          // the member text readParam may take
};

// A reader with the update mode of its tag: 0 replaces the store it fills,
// 1 patches it record by record.
class BaseResponse : public ResponseData {
public:
    int getUpdateMode() const { return _updateMode; }

protected:
    BaseResponse() = default;
    explicit BaseResponse(int mode) : _updateMode(mode) {}

private:
    int _updateMode = 0;
};
