// The line-per-record reader of suspend texts (ResponseData::parse(text, key)):
// the input as plain lines, and the same lines each encoded with a key.
#include "GameFuzzSupport.h"
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "fixtures/MstFixtureWriter.h"
#include "common/ResponseData.h"

namespace {

// Checks what reaches readParam: fields counted from 0 per record, the last
// one flagged. A member named "stop" ends the reading, as a reader may.
class CheckingReader : public ResponseData {
public:
    int readParam(int, int fieldIndex, const std::string& key, const std::string& value, bool isLast) override {
        if (fieldIndex != _next) __builtin_trap();
        _next = isLast ? 0 : fieldIndex + 1;
        _bytes += key.size() + value.size();
        return key == "stop" ? 0 : 1;
    }
    void onReadStarted() override { _next = 0; }

private:
    int _next = 0;
    size_t _bytes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string plain = tv2fuzz::text(data, size);
    auto* reader = new CheckingReader();
    reader->parse(plain, "");
    // Encoding every line costs; long inputs take the plain road only.
    if (size < 4096) reader->parse(mstfixture::encodeText(plain, "SuspKey1"), "SuspKey1");
    reader->release();
    tv2fuzz::drainPool();
    return 0;
}

TV2_FUZZ_NESTING_MUTATOR
