#pragma once
// The rows of the sent-letters archive for one kind of recipient over a period: the letters sent
// and, for pupils and internship supervisors, the letters recorded as follow-ups of absences,
// lateness and missed meals, one row per archived file; for pupils, the group rows of the tree by
// class and by recipient with their counts. The rows are values: the screen and its printout keep
// them, the tables are only read while they are built. The deletion of a row's data lives here too.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/communication/TvlCourrierEnvoye.h"

namespace tvl {

constexpr int32_t kNiveauClasseArchive = 1, kNiveauDestinataireArchive = 2, kNiveauCourrierArchive = 3;
constexpr uint8_t kSourceSuiviArchive = 0, kSourceCourrierEnvoyeArchive = 1;

struct LigneArchiveCourrier {
    std::string Nom, Prenom;
    uint8_t Genre = kCourrierEleve;   // the sent letters' kinds
    uint32_t Destinataire = 0;        // the recipient's record, 0 for guardians and group rows
    std::string Classe;
    double Date = 0;
    std::string NomModele;
    uint32_t LettreType = 0;          // 0: a free letter, or a group row
    uint8_t Categorie = 0;
    std::string Titre;
    int32_t Nombre = 1;
    std::string NomFichier;
    int32_t Niveau = kNiveauCourrierArchive;
    uint8_t Deplie = 1, Visible = 1, EstCourrier = 1;
    std::string Cle1, Cle2;           // the sort keys of the letters-only mode
    uint8_t Source = kSourceSuiviArchive;
    uint32_t NumeroSource = 0;        // the follow-up's or the sent letter's record number
    // A follow-up row whose file a sent letter names too: that sent letter, so that the file gives
    // one row and its deletion takes both.
    uint32_t CourrierEnvoyeLie = 0;
    uint8_t Voie = kVoiePapier;
};

// The letters of the kind dated from debut's day at midnight to midnight after fin's day, both
// included, then the group rows when the kind is the pupils'; in the tree's order.
std::vector<LigneArchiveCourrier> ConstruireLignesArchiveCourrier(uint8_t genre, double debut, double fin);
// The tree's order: class, name, first name, group rows before letters, template name.
bool AvantDansArbreArchive(const LigneArchiveCourrier& a, const LigneArchiveCourrier& b);

// The category of a free letter to that kind: 10, 11, 12, 13, 17 or 18.
uint8_t CategorieCourrierLibre(uint8_t genre);
// The key of a letter category's text (0 to 19; an unknown one reads as miscellaneous).
const char* CleCategorieArchive(uint8_t categorie);
// The key of a way's text.
const char* CleVoieArchive(uint8_t voie);

// The recipient groups of the screen, in the chooser's order, and the kind of each.
constexpr int kGroupeArchiveEleves = 0, kGroupeArchiveProfesseurs = 1, kGroupeArchiveResponsables = 2, kGroupeArchivePersonnels = 3,
              kGroupeArchiveIPR = 4, kGroupeArchiveMaitresDeStage = 5, kNombreGroupesArchive = 6;
uint8_t GenreDuGroupeArchive(int groupe);
// The key of the group's entry in the chooser (and of its first column's title).
const char* CleGroupeArchive(int groupe);

// What a column of the list shows on the row ("ColArcClasse", "ColArcEleve", "ColArcProfesseur",
// "ColArcDateCourrier", "ColArcLibelleModele", "ColArcGenreModele", "ColArcDestinataire",
// "ColArcCumul", "ColArcVoie"), and its sort key: the same text cut to 40 characters, a date as
// "yyyymmdd", a category as its number.
std::string TexteColonneArchive(const LigneArchiveCourrier& ligne, const std::string& colonne);
std::string CleTriColonneArchive(const LigneArchiveCourrier& ligne, const std::string& colonne);
// Name and first name joined by one space, or the one present.
std::string NomPrenomArchive(const LigneArchiveCourrier& ligne);

// A row's records: the follow-ups of its day whose file it is lose their letter, its sent letter
// (and the one of the same file) goes. The file itself is the caller's. False for a group row.
bool SupprimerDonneesLigneArchive(const LigneArchiveCourrier& ligne);

} // namespace tvl
