#pragma once
// What the table units need of the layers above them (the users base, the import, the base file),
// as structs of routines named after their provider. Each member's initialiser is the safe default
// of a program with one base, no import and no windows; the tables put them back at finalisation.
// The open bases' state is tables/EtatBase.h.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "recordstore/CrochetsReseau.h" // FenetresDonnees, FichierBaseReseau
#include "tables/EtatBase.h"

namespace tvl {

// The logged-in user is the supervisor. The form with a variable asks once and keeps the answer
// there; a variable that already holds one is answered from it.
struct TEstSuperviseurConnecte : std::function<bool()> {
    using std::function<bool()>::function;
    using std::function<bool()>::operator=;
    using std::function<bool()>::operator();
    bool operator()(std::optional<bool>& retenu) const;
};

// The users base (tables/BaseUtilisateurs; the shell puts its own rule in place) for the tables.
struct UtilisateursPourTables {
    TEstSuperviseurConnecte EstSuperviseurConnecte = [] { return false; };
};
extern UtilisateursPourTables UtilisateursTables;

// A partial import or a transfer (the import from another base, basefile/ImportAutreBase) for the
// tables.
struct ImportPourTables {
    // A partial import is running and the table (by table number) was not chosen.
    std::function<bool(int numeroTable)> EstTableNonSelectionnee = [](int) { return false; };
    // A partial import is running and the table was chosen.
    std::function<bool(int numeroTable)> EstTableSelectionnee = [](int) { return false; };
    std::function<void(int numeroTable, uint32_t identFichier, uint32_t identBase)> AjouterCorrespondanceIdent =
        [](int, uint32_t, uint32_t) {};
    // Sets a bit of the flag word of the partial import (8: the holidays differ).
    std::function<void(uint32_t bit)> NoterDifferenceImportPartiel = [](uint32_t) {};
    // The ident correspondence of a running import or transfer: whether there is one, and the
    // ident of the base for an ident read from the file (False when it has none), by the table's tag.
    std::function<bool()> CorrespondanceIdentExiste = [] { return false; };
    std::function<bool(const std::string& tag, uint32_t& ident)> TraduireIdentImporte =
        [](const std::string&, uint32_t&) { return false; };
};
extern ImportPourTables ImportTables;

// The base file (nothing fills it yet: the header's number stays 0) for the tables.
struct FichierBasePourTables {
    // The identifying number of the current base.
    std::function<uint16_t()> NumeroIdentificationBaseCourante = [] { return uint16_t(0); };
};
extern FichierBasePourTables FichierBaseTables;

// The record number in this base of an Ident read from a file: translated through the import's
// correspondence when there is one (0 when it has none), then looked up.
uint32_t NumeroDepuisIdentLu(const TableVoisine& table, uint32_t ident);
uint32_t IdentPourDisque(const TableVoisine& table, uint32_t numero);

// Puts the open bases' state and every struct above back to their defaults, with the base-modified
// mark and the counted wait window that the tables share (finalisation, tests).
void ReinitialiserCrochetsTables();

} // namespace tvl
