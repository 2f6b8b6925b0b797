#pragma once
#include <cstddef>
#include <functional>
#include <string>

// Master and resource files live in the device's writable data directory.
// A name may hold "/" for a sub-directory (resource names do); one that
// CommonUtils::isSafePath refuses (empty, absolute, a ".." piece) is treated
// as absent and never read or removed, so a name taken from downloaded data
// cannot reach outside the directory.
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
// The file in pieces of at most pieceBytes, in order, each handed to visit
// as it is read; false when it is missing or empty, cannot be read, or visit
// returned false.
bool readLocalFileInPieces(const std::string& name, size_t pieceBytes,
                           const std::function<bool(const char*, size_t)>& visit);

}  // namespace mst_files
