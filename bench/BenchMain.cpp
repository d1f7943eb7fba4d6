// Shared main of the benchmarks: the modules are initialised as in the program.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"

int main(int argc, char** argv) {
    // nobody answers a box during a measure
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    tvl::InitialiserModules({tvl::ModulesPlateforme(), tvl::ModulesFondation(), tvl::ModulesObjectdb()});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tvl::FinaliserModules();
    return 0;
}
