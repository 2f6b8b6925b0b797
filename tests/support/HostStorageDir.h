#pragma once
// A fresh writable directory (TempWritableDir) that the host Java side keeps
// its files in, with the host Java side installed over it, for suites that
// link the device library. close() leaves the host uninstalled and empty and
// removes the directory.
#include <string>

#include "Android/host/HostJavaSide.h"
#include "Android/jni/JniSupport.h"
#include "TempWritableDir.h"

namespace tv2test {

class HostStorageDir {
public:
    // Wrap in ASSERT_NO_FATAL_FAILURE: a directory that cannot be made fails the test.
    void open(const std::string& prefix) {
        ASSERT_NO_FATAL_FAILURE(_dir.open(prefix));
        host().resetState();
        host().setStorageDirectory(_dir.path());
        host().install();
    }

    void close() {
        host().uninstall();
        host().resetState();
        host().setStorageDirectory("");
        jni::JavaVM::get()->getEnv()->exceptionClear();
        _dir.close();
    }

    const std::string& path() const { return _dir.path(); }
    static device::HostJavaSide& host() { return device::HostJavaSide::shared(); }

private:
    TempWritableDir _dir;
};

}  // namespace tv2test
