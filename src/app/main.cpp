#include "app/program.h"

int main() { return zx::runProgram(); }
