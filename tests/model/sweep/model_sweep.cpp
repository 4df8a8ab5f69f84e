// Prints the model sweep, one line per setting (the recorded file under
// tests/model/data is this program's output); with --bits also the bits of
// the velocities, the semi-major axis and the amplitude.
#include "ModelSweep.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool bits = argc > 1 && std::strcmp(argv[1], "--bits") == 0;
    for (const std::string& line : sw::test::SweepLines(bits)) {
        std::puts(line.c_str());
    }
    return 0;
}
