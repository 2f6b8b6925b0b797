#pragma once
// A request catalogue row: how the stores are prepared and the request made,
// and what it must send, checked through the test game server's decoder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/Settings.h"
#include "gameserver/Envelope.h"
#include "protocol/BaseRequest.h"

struct RequestRow {
    const char* name;
    std::function<void()> prepare;  // after the common stores; may be empty
    std::function<BaseRequest*()> make;
    const char* id;
    const char* url;
    size_t keyLength;
    std::string plain;
};

// The plain body as the test game server decodes it with the kind's key.
inline std::string decodedByServer(BaseRequest* request) {
    request->create();
    const gameserver::ReceivedRequest got = gameserver::inspectRequest(request->getSendData(), &gameserver::requestKey);
    EXPECT_TRUE(got.bodyDecoded) << request->getRequestID();
    return got.plainBody;
}

// Each row from the common stores: its id, address, secret key of the
// row's length and decoded body.
template <size_t N>
void checkRequestRows(const RequestRow (&rows)[N], const std::function<void()>& prepareCommon) {
    for (const RequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        prepareCommon();
        if (row.prepare) row.prepare();
        BaseRequest* request = row.make();
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->getRequestID(), row.id);
        EXPECT_EQ(request->getUrl(), row.url);
        EXPECT_EQ(request->getEncodeKey().size(), row.keyLength);
        EXPECT_TRUE(engine::Settings::shared().isSecret(std::string("game.request_key.") + row.id));
        EXPECT_EQ(decodedByServer(request), row.plain);
        request->release();
    }
}
