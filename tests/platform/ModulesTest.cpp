#include <gtest/gtest.h>

#include <string>

#include "platform/Modules.h"

namespace {
std::string journal;
void InitA() { journal += "+A"; }
void FiniA() { journal += "-A"; }
void InitB() { journal += "+B"; }
void FiniB() { journal += "-B"; }
constexpr tvl::Module kA[] = {{"A", InitA, FiniA}};
constexpr tvl::Module kB[] = {{"B", InitB, FiniB}};
} // namespace

// The lists are initialised in the order given, finalised in reverse, each module once.
TEST(Modules, OrdreEtUnicite) {
    journal.clear();
    tvl::SequenceModules seq;
    seq.Initialiser({kA, kB});
    seq.Initialiser({kA});
    EXPECT_EQ(journal, "+A+B");
    seq.Finaliser();
    seq.Finaliser();
    EXPECT_EQ(journal, "+A+B-B-A");
}
