#pragma once
// What the record-file layer and the tables need of the base files (basefile: the opening, the
// header, the import from another base), installed by basefile at its start. Each slot's
// initialiser is the safe default of a program with one base, no header and no import.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

class FluxFichier;
struct TTableStockage;
bool ConvertirPointeurEnIdentParDefaut(uint32_t& valeur, TTableStockage* table);
bool ConvertirIdentEnPointeurParDefaut(uint32_t& valeur, TTableStockage* table);
// Writes no header: the main file's header stays as it stands (the stream is left at its end).
void GarderEnTeteParDefaut(FluxFichier& flux);
struct FichierBasePourDonnees {
    // Flags the current base as modified (list of bases, base-file component) after a change.
    std::function<void()> MarquerBaseModifiee = [] {};
    // The main file's header reader and writer; by default nothing is read and the header is
    // left as it stands.
    std::function<void(FluxFichier& flux)> LecteurEnTete = [](FluxFichier&) {};
    std::function<void(FluxFichier& flux)> EcrivainEnTete = GarderEnTeteParDefaut;
    // The identifying number of the current base; 0 without a header.
    std::function<uint16_t()> NumeroIdentificationBaseCourante = [] { return uint16_t(0); };
    // First and last day of the school year, from the base's calendar parameters; by default no
    // bounds: the values given are left as they are.
    std::function<void(double& premierJour, double& dernierJour)> AnneeScolaire = [](double&, double&) {};
    // A partial import is running and the table (by table number) was not chosen.
    std::function<bool(int numeroTable)> EstTableNonSelectionnee = [](int) { return false; };
    // A partial import is running and the table was chosen.
    std::function<bool(int numeroTable)> EstTableSelectionnee = [](int) { return false; };
    std::function<void(int numeroTable, uint32_t identFichier, uint32_t identBase)> AjouterCorrespondanceIdent =
        [](int, uint32_t, uint32_t) {};
    // The ident correspondence of a running import or transfer: whether there is one, and the
    // ident of the base for an ident read from the file (False when it has none), by the table's tag.
    std::function<bool()> CorrespondanceIdentExiste = [] { return false; };
    std::function<bool(const std::string& tag, uint32_t& ident)> TraduireIdentImporte =
        [](const std::string&, uint32_t&) { return false; };
    // The ident counter recorded with the base for a table's slot (the header's second block of
    // counters: the idents a teacher's file was made with); 0 without a header.
    std::function<uint32_t(int emplacement)> IdentReferenceFichier = [](int) { return 0u; };
    // The base-wide average by sub-subject that the header of a file older than 2.0.0.0 carries,
    // as the file being read gives it; off by default.
    std::function<bool()> MoyenneParSousMatiereAncienne = [] { return false; };
    // Around the application of the other stations' change notices: before, and after when every
    // notice could be applied (the services they changed, and the screen showing them). Nothing by
    // default.
    std::function<void()> AvantApplicationAvis = [] {};
    std::function<void()> ApresApplicationAvis = [] {};
    // The record-number/Ident conversions of one value (recordstore/ConversionsStockage.h), which
    // map Idents through the import correspondence; the defaults work on the table alone.
    std::function<bool(uint32_t& valeur, TTableStockage* table)> ConvertirPointeurEnIdent = ConvertirPointeurEnIdentParDefaut;
    std::function<bool(uint32_t& valeur, TTableStockage* table)> ConvertirIdentEnPointeur = ConvertirIdentEnPointeurParDefaut;
};
extern FichierBasePourDonnees FichierBaseDonnees;

} // namespace tvl
