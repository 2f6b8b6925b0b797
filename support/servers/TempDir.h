#pragma once
#include <string>

namespace tv2test {

// A fresh directory under $TEST_TMPDIR (or /tmp), removed when the object dies.
class ScopedTempDir {
public:
    ScopedTempDir();
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
private:
    std::string _path;
};

}  // namespace tv2test
