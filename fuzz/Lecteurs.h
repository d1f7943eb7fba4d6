#pragma once
// The readers of files that come from outside, each behind one entry that takes the bytes of a
// file: the deterministic smoke run of the tests and the coverage-guided runs of libFuzzer both
// go through them. A reader refuses a damaged input in its documented way (a False, a message,
// EReadError); anything else, a crash or an exception of another type, is a finding.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tvl::fuzz {

using Octets = std::vector<uint8_t>;

struct Lecteur {
    const char* Nom;
    // Valid inputs made by our own writers: the seeds the mutations start from.
    std::function<std::vector<Octets>()> Graines;
    // Reads one input; throws EntreeMalTraitee when a refused input changed the files or the
    // state it must leave alone.
    std::function<void(const uint8_t* donnees, size_t taille)> Lire;
    // Inputs of the smoke run (a reader that opens a whole base costs more per input).
    int NombreEssai;
};

struct EntreeMalTraitee : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program's modules, once, on an offscreen platform, with private data and settings folders.
void Preparer(int& argc, char** argv);
const std::vector<Lecteur>& Lecteurs();
const Lecteur* LecteurNomme(const std::string& nom);

} // namespace tvl::fuzz
