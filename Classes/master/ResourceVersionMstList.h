#pragma once

// The resource version table, deliberately partial for now: it holds only the
// parent resource version that the version reply sets and every request
// sends; the resource records join it with the resource readers.
class ResourceVersionMstList {
public:
    static ResourceVersionMstList* shared();

    int getParentResourceVersion() const { return _parentResourceVersion; }
    void setParentResourceVersion(int v) { _parentResourceVersion = v; }

private:
    ResourceVersionMstList() = default;
    int _parentResourceVersion = 0;
};
