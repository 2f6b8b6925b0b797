#pragma once
#include <string>

class ParsableMstDataLoader;

namespace host {

// Feeds one master table from the demo's file of it under demoDir
// (resource/mst/Ver<N>_<file id>.dat, whatever its version). False, logged
// under tag with the table's name, when the file is missing or unreadable.
bool loadDemoTable(const std::string& demoDir, const char* name, ParsableMstDataLoader* list, const char* tag);

}  // namespace host
