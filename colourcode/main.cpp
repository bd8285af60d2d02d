/*
 * Hands the command line and vovezuzod::program to form::runProgram, returning its result.
 */
#include "vovezuzod.h"

int main(int argc, char* argv[]) { return form::runProgram(argc, argv, vovezuzod::program); }
