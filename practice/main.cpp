#include "listing.h"
#include "vjezbe.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // The teacher's listing and the usage go to the terminal with no window and no display needed.
    const vjezbe::CommandLine command = vjezbe::readCommandLine({argv + 1, argv + argc});
    if (command.opensWindow)
        return form::runProgram(argc, argv, vjezbe::program);
    for (const std::string& line : command.output)
        std::cout << line << '\n';
    for (const std::string& line : command.errors)
        std::cerr << line << '\n';
    return command.status;
}
