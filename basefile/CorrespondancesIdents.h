#pragma once
// The ident map of a merge: while a teacher's marks file is merged into the open base, the ident
// that each record of the file took in the base, by table number, unique on (table, ident in the
// file). The table loaders fill it and translate the file's references through it (through the
// import hooks of the tables and of the base file); it exists only while the file is read.
#include <cstddef>
#include <cstdint>

namespace tvl {

bool CorrespondancesIdentsExistent();
// Adds a row; False without a map, for the ident 0 of the file, or when the file's ident of that
// table has a row already (the first one stays).
bool AjouterCorrespondanceIdent(int numeroTable, uint32_t identFichier, uint32_t identBase);
// The base's ident for an ident of the file; False (ident unchanged) when it has no row.
bool TraduireIdentParCorrespondance(uint32_t& ident, int numeroTable);
size_t NombreCorrespondancesIdents();

// The map for the life of the scope; a scope opened inside another keeps the outer one's map.
class TPorteeCorrespondancesIdents {
public:
    TPorteeCorrespondancesIdents();
    ~TPorteeCorrespondancesIdents();
    TPorteeCorrespondancesIdents(const TPorteeCorrespondancesIdents&) = delete;
    TPorteeCorrespondancesIdents& operator=(const TPorteeCorrespondancesIdents&) = delete;

private:
    bool proprietaire_ = false;
};

} // namespace tvl
