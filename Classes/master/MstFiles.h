#pragma once
#include <string>

// Master files live in the device's writable data directory under their
// versioned names. Names are plain file names: one that holds a path
// separator or is "." or ".." is treated as absent and never removed, so a
// name taken from elsewhere cannot reach outside the directory.
namespace mst_files {

// "Ver" + version + "_" + file id + ".dat" for a version above 0, else
// file id + ".dat".
std::string makeVersionedMstFileName(const std::string& fileId, int version);

// The writable directory + name.
std::string getLocalPath(const std::string& name);
// True when the name is valid and names a file of more than 0 bytes.
bool existsLocalFile(const std::string& name);
// Removes the file; "userdefault.xml" in any case is never removed.
void removeLocalFile(const std::string& name);
// The whole file; false (text unchanged) when it is missing or empty.
bool readLocalFile(const std::string& name, std::string* text);

}  // namespace mst_files
