/*
 * Runs the program described by tavelo::program and returns its exit code.
 */
#include "tavelo.h"

int main(int argc, char* argv[]) { return form::runProgram(argc, argv, tavelo::program); }
