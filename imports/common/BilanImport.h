#pragma once
// What one import did, gathered while it runs for the end-of-import report shared by every import
// (the ministry's pupils and staff extracts, the former administrative base, text files): nothing it
// refused or dropped may go unsaid.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"

namespace tvl {

// A record of the files that was not written, or written otherwise than the file said.
struct RejetImport {
    std::string Fichier; // the file's name, empty when the record is not a file's
    int32_t Ligne = 0;   // 0 when unknown
    std::string Texte;   // the record and the reason
};

// What became of one line (or record) of the files.
enum class IssueLigneImport : uint8_t {
    Creee,               // a record created
    MiseAJour,           // a record of the base rewritten
    Inchangee,           // equal to what the base holds: nothing written
    PropositionAcceptee, // proposed as a pupil of the base, the proposal accepted: that pupil updated
    PropositionRefusee,  // proposed, the proposal refused: a pupil created
    Ecartee,             // nothing written; Raison says why
};

struct LigneTraiteeImport {
    std::string Fichier; // the file's name, or the clipboard's
    int32_t Ligne = 0;
    IssueLigneImport Issue = IssueLigneImport::Inchangee;
    std::string Enregistrement; // the record as the report names it ("MARTIN Lea (06/05/2011)")
    std::string Raison;         // why a line was skipped, or what else it did
};

// A reference record an import creates on its way because a line names one the base lacks.
enum class GenreFaitEnChemin : uint8_t { Classe, Groupe, Lieu, Pays, Mef, Regime, Matiere };

struct FaitEnCheminImport {
    GenreFaitEnChemin Genre = GenreFaitEnChemin::Classe;
    std::string Nom;
    std::string Fichier; // where it was first named
    int32_t Ligne = 0;
};

struct TBilanImport {
    // pupils, by record number in the base
    std::vector<uint32_t> ElevesCrees, ElevesMisAJour, ElevesInchanges;
    int32_t PropositionsAcceptees = 0, PropositionsRefusees = 0;
    std::vector<SignalementCorrespondanceEleve> SignalementsCorrespondance;
    // guardians records
    int32_t ResponsablesCrees = 0, ResponsablesReecrits = 0;
    int32_t TelephonesContacts = 0;
    // classes and groups: matched with the base's, created by the matching screen
    int32_t ClassesAppariees = 0, ClassesCreees = 0, GroupesApparies = 0, GroupesCrees = 0;
    // class and group changes
    int32_t ChangementsAppliques = 0;
    std::vector<ChangementNonApplique> ChangementsRefuses;
    // each line's outcome, in the files' order, and the records made on the way
    std::vector<LigneTraiteeImport> Lignes;
    std::vector<FaitEnCheminImport> FaitsEnChemin;
    std::vector<RejetImport> Rejets;

    void Rejeter(const std::string& fichier, int32_t ligne, const std::string& texte) { Rejets.push_back({fichier, ligne, texte}); }
    void Traiter(const std::string& fichier, int32_t ligne, IssueLigneImport issue, const std::string& enregistrement,
                 const std::string& raison = {}) {
        Lignes.push_back({fichier, ligne, issue, enregistrement, raison});
    }
    void FaitEnChemin(GenreFaitEnChemin genre, const std::string& nom, const std::string& fichier = {}, int32_t ligne = 0) {
        FaitsEnChemin.push_back({genre, nom, fichier, ligne});
    }
};

// "file, ligne n" (the file alone when the line is unknown, empty without a file).
std::string SourceBilanImport(const std::string& fichier, int32_t ligne);

// A row of the report: its text, the file and line it comes from, and whether it is a section's title.
struct LigneBilanImprimee {
    std::string Texte, Source;
    bool Section = false;
};

// The report's rows, as its screen lists them and its printout prints them: pupils, guardians, classes
// and groups, changes, then each line's outcome and the records made on the way when the import gave
// them, then every record not written.
std::vector<LigneBilanImprimee> LignesBilanImport(const TBilanImport& bilan);

} // namespace tvl
