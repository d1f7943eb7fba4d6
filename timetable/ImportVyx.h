#pragma once
// What an import of the timetable or planning product's files works out once and keeps for the
// whole import: its kind and data kinds, the product's version, the week shift between the
// product's weeks and the base's, the weeks the timetable is imported into, and the grid the
// product's constants file describes. The constants file is read first in every list that holds
// it; the course readers and the lists read these values.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

namespace tvl {

class FichierDBase;

// Kinds of import (TypeImport).
constexpr uint8_t kImportAucun = 0;
constexpr uint8_t kImportConstruireVyx = 2;
constexpr uint8_t kImportConstruirePlanning = 3;
constexpr uint8_t kImportDonneesVyx = 5;
constexpr uint8_t kImportDonneesPlanning = 6;
constexpr uint8_t kImportAutomatiqueVyx = 9;
constexpr uint8_t kImportAutomatiquePlanning = 10;

// Data kinds (DonneesAImporter), a set of bits.
constexpr uint32_t kDonneesEmploiDuTemps = 1;
constexpr uint32_t kDonneesNouveauxEleves = 2;
constexpr uint32_t kDonneesMiseAJourEleves = 4;
constexpr uint32_t kDonneesProfesseurs = 8;
constexpr uint32_t kDonneesMiseAJourProfesseurs = 16;
constexpr uint32_t kDonneesAbsencesProfesseurs = 32;
constexpr uint32_t kDonneesConstruction = 64;

// Sections of the import list.
constexpr uint8_t kSectionEmploiDuTemps = 0;
constexpr uint8_t kSectionEleves = 1;
constexpr uint8_t kSectionProfesseurs = 4;
constexpr uint8_t kSectionAbsencesProfesseurs = 5;
constexpr uint8_t kSectionConstruction = 6;

// The planning product's kinds (3, 6, 10).
bool EstImportPlanning(uint8_t typeImport);
// A new base built from the files (2, 3).
bool EstConstructionBase(uint8_t typeImport);

// One start or end label of a slot as the hour-labels file gives it.
struct LibelleHeureVyx {
    std::string Texte; // 5 characters at most, "08h00"
    double Heure = 0;  // time of day
    bool Ecran = false, Impression = false;
};

// The grid the constants file describes (the base's grid is changed from it by the step that
// applies the import, with the dated tables moved alike).
struct GrilleImportVyx {
    std::array<uint8_t, 7> JoursOuvres{}; // Monday first
    int32_t NombreJoursOuvres = 0;
    int32_t PremierePlaceApresMidi = 0;
    int32_t PlacesParJour = 0;
    int32_t PlacesParHeure = 0;
    int32_t DureeSequence = 60; // minutes
    int32_t MinutesParPlace = 0;
    int32_t PlacesParSemaine = 0;
    int32_t PlacesAfficheesParSemaine = 0;
    int32_t HeuresParJour = 0;
    // places per day + 1 entries each, allocated when the grid is read
    std::vector<LibelleHeureVyx> Debut, Fin;
    // The A weeks of the base's fortnights (1 set), base week 1 first: the base's own, then as the
    // periods file gives them.
    std::array<uint8_t, 52> SemainesA{};
    // Half-days worked and the year's dates for a build.
    std::array<uint8_t, 14> DemiJournees{};
    double PremierJour = 0, DernierJour = 0;
    int32_t PremierJourSemaine = 0; // weekday number, 1 Sunday
};

struct EtatImportVyx {
    uint8_t TypeImport = kImportAucun;
    uint32_t DonneesAImporter = 0;
    bool VersionVyx13 = false;
    bool VersionVyx14 = false;
    double DateDebutImport = 0; // whole day
    double DebutProduit = 0;    // PREMDATE
    double FinProduit = 0;      // DERDATE
    double OrigineGrille = 0;   // the base's, when the constants were read
    int8_t DecalageSemaines = 0;
    int32_t PremiereSemaineLue = 1;
    int32_t DerniereSemaineLue = 52;
    TypeDomaineHebdomadaire SemainesImport{};
    int32_t CompteurLibellesHeures = 0;
    // The constants file of this import was read to its end: without it no week is known, and the
    // rows of the year window are not read.
    bool ConstantesLues = false;
    GrilleImportVyx Grille;
};

// The running import's values (one import at a time).
EtatImportVyx& ImportVyx();
// Back to the program's start: no import, weeks 1 .. 52, no version.
void ReinitialiserImportVyx();
// At program start the dBase readers show each new message (a build of a base makes them silent);
// at its end they go back to the reader's own silence.
void InitialiserImportVyx();
void FinaliserImportVyx();

// The version readers of LireVersionProduit, over the current record of VYX_CONSTANTE.DBF.
bool LireVersionVyx(const FichierDBase& f);
bool LireVersionPlanning(const FichierDBase& f);
// Reads the version of the product's constants file in the folder when it exists (VersionVyx13
// False otherwise). True for the timetable product, False for the planning product.
void LireVersionProduit(bool vyx);

// The reader of VYX_CONSTANTE.DBF in a list: the version, the grid, the dates and the week shift.
bool LireConstantesVyx(const FichierDBase& f);

// The rows of VYX_PERIODE.DBF, VYX_COURS.DBF and the cancellations and substitutions are read only
// once this import's constants file was read, and while the product's start and the grid origin
// are at most 360 days apart.
bool DansFenetreAnneeVyx();
// The week set of the columns prefix + number: base week i from the first to the last week read
// takes the column numbered i - DecalageSemaines, in the set when it holds exactly 1.
TypeDomaineHebdomadaire LireSemainesVyx(const FichierDBase& f, const std::string& prefixe);

} // namespace tvl
