#pragma once
// Writes movie files of the movie stand-in's format (Platform/Cri/README.md)
// for the movie tests and the fuzz seeds.
#include <string>

namespace tv2test {

// A movie of the frames at the rate and size, with a few bytes of frame
// data after its header.
std::string movieFile(int frames, int rate, int width, int height);

}  // namespace tv2test
