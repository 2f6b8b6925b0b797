#pragma once
// A fresh writable directory under the test's temporary directory, for the
// length of one test: whatever the code under test writes there (cookies, the
// key-value store, downloads) never reaches the user's own data directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/FileUtils.h"

namespace tv2test {

class TempWritableDir {
public:
    // Wrap in ASSERT_NO_FATAL_FAILURE: a directory that cannot be made fails the test.
    void open(const std::string& prefix) {
        std::string templ = ::testing::TempDir() + prefix + "XXXXXX";
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        _path = templ + "/";
        engine::FileUtils::getInstance()->setWritablePath(_path);
    }

    void close() {
        engine::FileUtils::getInstance()->setWritablePath("");
        if (!_path.empty()) engine::FileUtils::getInstance()->removeDirectory(_path);
        _path.clear();
    }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace tv2test
