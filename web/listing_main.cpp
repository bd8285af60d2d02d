// The command line of the practice without its windows, for the WebAssembly build run under node:
// what `Vjezbe --rjesenja ...` prints, from the same Qt-free computation.

#include "listing.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const vjezbe::CommandLine command = vjezbe::readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    for (const std::string& line : command.output)
        std::cout << line << '\n';
    for (const std::string& line : command.errors)
        std::cerr << line << '\n';
    return command.status;
}
