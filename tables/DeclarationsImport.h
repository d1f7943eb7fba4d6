#pragma once
// What a record table does with the records of another base brought into the open one: the key a
// record is matched on, whether a record with no match is created and a matched one overwritten,
// whether the idents are paired for the tables that refer to it, and for a link the references
// that must all have come through. Each unit declares its own from its module start, beside its
// registration in the catalogue; the import runs the declarations in ascending table number, so
// a link meets its ends already paired.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

class TUniteTable;

struct DeclarationImport {
    // Index of the key a record is matched on; 0: never matched, every record is added.
    uint32_t IndexCle = 0;
    // Finds the record that stands for the one read and leaves the table on it, where a search of
    // IndexCle alone would match too widely (a comparison where case counts); unset: that search.
    bool (*Trouver)(const void* lu) = nullptr;
    // A record with no match is created (with a new ident of this base).
    bool CreerSiAbsent = true;
    // A matched record takes the content read, keeping its own ident.
    bool Ecraser = true;
    // The pair (ident read, ident here) is kept for the tables that refer to this one.
    bool Apparier = true;
    // A link: the offsets of its references in the memory record; created only when every one
    // came through and no such link exists yet.
    std::vector<uint32_t> Extremites;
    // A record that is never brought over (one of a teacher's own, a built-in template).
    bool (*Ignorer)(const void* lu) = nullptr;
    // Adds a record with no match itself, by the unit's own rule (a name of its own when its name
    // is taken), leaving it current; False when it was refused. Unset: created as it was read.
    bool (*Ajouter)(const void* lu) = nullptr;
    // The commands of the creation and of the overwrite; 0: the unit's generic ones.
    uint32_t CommandeCreation = 0;
    uint32_t CommandeModification = 0;
};

// One declaration per unit; a later one replaces it.
void DeclarerImport(const TUniteTable& unite, DeclarationImport declaration);
void RetirerImport(const TUniteTable& unite);
// The declaration of the table number's unit while that unit is the catalogue's; nullptr when
// none.
const DeclarationImport* ImportDeclare(int numeroTable, TUniteTable** unite = nullptr);

// The name under which a template is added when its own is taken: "2_" and the name, cut to the
// length the name field holds.
std::string NomSecondExemplaire(const std::string& nom, size_t longueur = 20);

} // namespace tvl
