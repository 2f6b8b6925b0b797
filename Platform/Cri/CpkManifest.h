#pragma once
#include <string>

#include "Cri/CpkArchive.h"

// The packing tool's input: one archive entry a line, tab-separated,
//   <path in the archive> <source file> [<user string> [<group>]]
// with source files relative to the manifest's directory; blank lines and
// lines starting with '#' are skipped. Entries with a user string go
// through the scrambler.
namespace cri {

bool packManifest(const std::string& manifestPath, const std::string& outPath, const CpkWriter::Scrambler& scrambler,
                  std::string* error = nullptr);

}  // namespace cri
