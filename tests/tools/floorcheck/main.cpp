// floorcheck CLASSES_DIR [FLOOR_FILE]: checks that the game's includes only
// go down its floors (see FloorCheck.h).
#include <iostream>
#include <string>
#include <vector>

#include "FloorCheck.h"

int main(int argc, char** argv) {
    return floorcheck::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
