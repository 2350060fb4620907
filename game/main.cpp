// The program's entry point. It takes no command line and reads no
// environment of its own: everything happens in runProgram.
#include "Program.h"

int main() { return runProgram(); }
