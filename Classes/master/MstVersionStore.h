#pragma once
#include <string>

#include "constants/SaveKeys.h"

// The master versions kept on the device between runs, in the key-value
// store: each table's version under its master name, and the parent master
// version under "parent_mst_version", all as decimal text.
namespace mst_version_store {

constexpr const char* kParentMstVersionKey = SAVE_KEY_PARENT_MST_VERSION;

// Stores VersionInfoList's parent master version, only while the master
// download-success flag is set (a failed download must not claim a set).
void saveParentMstVersion();
// Sets the parent master version from the store (0 when absent or not a number).
void loadParentMstVersion();
void saveMstFileVersion(const std::string& masterName, int version);
// The stored version of a table; 0 when absent, empty or not a number.
int loadSavedMstFileVersion(const std::string& masterName);
// For every table in VersionInfoList: a non-empty stored value becomes its
// version (leading digits, 0 when none); an absent or empty one leaves it.
void loadMstFileVersions();

}  // namespace mst_version_store
