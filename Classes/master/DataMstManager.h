#pragma once
#include <map>
#include <string>

// A loader of one master table, registered under the table's master name.
class MstDataLoader {
public:
    virtual ~MstDataLoader() = default;
    // The 8-character name of the table's master file.
    virtual std::string getMstFileName() const = 0;
};

// The registry of master loaders by master name. Loaders are not owned: each
// table's loader lives as long as the process.
class DataMstManager {
public:
    static DataMstManager* shared();

    void registerMstDataLoader(const std::string& masterName, MstDataLoader* loader);
    void unregisterMstDataLoader(const std::string& masterName);
    // The loader registered under the name, or null; nothing is inserted.
    MstDataLoader* findMstDataLoader(const std::string& masterName) const;

private:
    DataMstManager() = default;
    std::map<std::string, MstDataLoader*> _loaders;
};
