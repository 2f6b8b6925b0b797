#pragma once
#include <string>

class ParsableMstDataLoader;

namespace host {

// The demo's file of a master table, whatever its version:
// DIR/Ver<N>_<file id>.dat; "" when there is none.
std::string demoTableFile(const std::string& dir, const std::string& fileId);
// Feeds one master table from the demo's file of it under demoDir
// (resource/mst). False, logged under tag with the table's name, when the
// file is missing or unreadable.
bool loadDemoTable(const std::string& demoDir, const char* name, ParsableMstDataLoader* list, const char* tag);
// The same, logged with the table's file id.
bool loadDemoTable(const std::string& demoDir, ParsableMstDataLoader* list, const char* tag);

}  // namespace host
