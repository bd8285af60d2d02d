#include "wembro.h"

// Starts the program with Form1 as its first window.
int main(int argc, char* argv[]) { return form::runProgram(argc, argv, wembro::program); }
