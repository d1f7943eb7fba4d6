// The program's entry point: all the work is the application shell's.
#include "app/ApplicationTavelin.h"

int main(int argc, char** argv) { return tvl::LancerTavelin(argc, argv); }
