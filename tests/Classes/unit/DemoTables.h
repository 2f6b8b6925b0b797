// The demo's own data for the unit screens' tests: its directories, its
// master tables read from their readable sources and the demo player's user
// info read through the reply readers.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixtures/MstFixtureWriter.h"
#include "master/MstDataLoader.h"
#include "master/MstText.h"
#include "platform/FileUtils.h"
#include "protocol/GameResponseParser.h"
#include "protocol/request/AccountRequests.h"

namespace unittest {

inline std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

// One master table from its demo source, as the login's load reads its file.
inline void loadDemoTable(ParsableMstDataLoader* list, const std::string& name) {
    mstfixture::Source source;
    std::string why;
    ASSERT_TRUE(mstfixture::readSource(demoDir("resource/mst/" + name + ".src.jsonl"), &source, &why)) << why;
    ASSERT_EQ(source.fileId, list->getMstFileName()) << name;
    engine::RefPtr<BaseResponse> reader = engine::adoptRef(list->createParser());
    const std::string key = list->getMstFileKey();
    ASSERT_TRUE(mst_text::feedRecords(*reader, mstfixture::encodeLines(source.lines, key), key)) << name;
}

// The demo player's user info, through the login's reply readers.
inline void loadDemoUserInfo() {
    const std::string reply = engine::FileUtils::getInstance()->getStringFromFile(demoDir("replies/user_info.reply"));
    GetUserInfoRequest request;
    ASSERT_TRUE(GameResponseParser::shared()->parse(reply, request.getEncodeKey()));
}

}  // namespace unittest
