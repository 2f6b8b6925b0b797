#pragma once
// A fresh writable directory that the host Java side keeps its files in, with
// the host Java side installed over it, for suites that link the device
// library. close() leaves the host uninstalled and empty and removes the
// directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Android/host/HostJavaSide.h"
#include "Android/jni/JniSupport.h"
#include "platform/FileUtils.h"

namespace tv2test {

class HostStorageDir {
public:
    // Wrap in ASSERT_NO_FATAL_FAILURE: a directory that cannot be made fails the test.
    void open(const std::string& prefix) {
        std::string templ = ::testing::TempDir() + prefix + "XXXXXX";
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        _path = templ + "/";
        engine::FileUtils::getInstance()->setWritablePath(_path);
        host().resetState();
        host().setStorageDirectory(_path);
        host().install();
    }

    void close() {
        host().uninstall();
        host().resetState();
        host().setStorageDirectory("");
        jni::JavaVM::get()->getEnv()->exceptionClear();
        engine::FileUtils::getInstance()->setWritablePath("");
        if (!_path.empty()) engine::FileUtils::getInstance()->removeDirectory(_path);
        _path.clear();
    }

    const std::string& path() const { return _path; }
    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }

private:
    std::string _path;
};

}  // namespace tv2test
