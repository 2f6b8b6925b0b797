// The remote developer console's receive entry: the input, after a byte
// that picks the cut sizes, handed to a talker in pieces as the connection's
// worker would, and whole to a second talker; both must answer alike.
#include "FuzzSupport.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "devtools/DevTalk.h"
#include "devtools/DevTalkTopics.h"

namespace {

struct Connection {
    std::shared_ptr<anet::client> client = std::make_shared<anet::client>(anet::sockwrap(-1));
    _drv::rptr<anet::talker> talker{new anet::talker(client)};
    std::string answers;
    void feed(const char* data, size_t size) {
        talker->on_recv(data, static_cast<unsigned>(size));
        answers += client->take_output();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpEngine();
        registerDevTalkTopics();
        // No frames run here: the screen topics give up at once.
        topic_utils::set_main_thread_wait(0);
        return true;
    }();
    static_cast<void>(ready);
    if (size == 0) return 0;
    const unsigned cutSeed = data[0];
    const std::string bytes = tv2fuzz::text(data + 1, size - 1);
    Connection cut, whole;
    for (size_t at = 0, i = 0; at < bytes.size(); ++i) {
        const size_t n = std::min(bytes.size() - at, static_cast<size_t>(1 + (cutSeed * (i + 7)) % 23));
        cut.feed(bytes.data() + at, n);
        at += n;
    }
    whole.feed(bytes.data(), bytes.size());
    // The guessing game draws a digit, and the screen topics found no frame
    // to run on: their answers may differ.
    const std::string upper = _drv::to_upper(bytes);
    if (upper.find("HIGH_AND_LOW") == std::string::npos && upper.find("NODE") == std::string::npos &&
        upper.find("SPRITE") == std::string::npos && upper.find("TEXTURE") == std::string::npos)
        tv2fuzz::require(cut.answers == whole.answers);
    tv2fuzz::require(cut.client->socket().valid() == whole.client->socket().valid());
    // Drops the abandoned main-thread jobs.
    engine::Director::getInstance()->getScheduler()->update(0);
    return 0;
}
