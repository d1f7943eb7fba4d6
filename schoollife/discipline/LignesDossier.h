#pragma once
// The pupil files of the selected pupils as display rows: one row per extracted file, followed by one
// row per item when the file is expanded (or when every file is asked expanded, as a printout does).
// Rows are shown in (pupil, file, item) order so that a file row precedes its items. Beside them: the six counts of the year's events of the pupils shown with the averages of
// their class, the counters' labels, and the criteria of the last extraction, which the file view's
// title mentions.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tables/ShortString.h"

namespace tvl {

// Colours $00BBGGRR: entries 0 to 6 by item kind (the last one for "other"), 7 to 10 by file category.
constexpr int kCouleurDossierCategorie = 7;
extern std::array<uint32_t, 11> CouleursDossier;
uint32_t CouleurCategorieDossier(uint8_t categorie);

struct LigneDossier {
    uint32_t NumeroDossier;
    uint32_t NumeroElement; // 0 on a file row
    int32_t PositionEleve;  // in the pupils' name order
    int32_t CleEleve;
    int32_t CleDossier;  // position in the files' (extracted, pupil, date) order
    int32_t CleElement;  // position in the items' by-file order; 0 on a file row
    uint32_t TypeCommunication;
    uint8_t Categorie;
    uint32_t CouleurCategorie;
    uint32_t CouleurGenre;
    ShortString<80> Titre;
    ShortString<80> Contexte;
    ShortString<150> ContexteDetaille;
    ShortString<80> Commentaire;
    ShortString<80> CodeGenre;
    ShortString<80> Nature;
    ShortString<80> CommentaireElement;
    ShortString<80> RespAdministratif;
    ShortString<80> RespEleve;
    ShortString<80> Dates;
    double DateCommunication;
    uint8_t EstDossier;
    uint8_t DernierElement;
    uint8_t Reception; // a contact the family made
    uint8_t Deploye;
    uint8_t AElements;
    uint8_t Publie;
    uint8_t Genre;
};

// What each of a pupil's files is read with; any pointer may be null.
struct ContexteLignesDossier {
    const bool* DeployerTout = nullptr;
    const double* Debut = nullptr;
    const double* Fin = nullptr;
    bool AvecNomEleve = false; // several pupils shown: each title starts with the pupil's name
};

void CreerLignesDossier();
void LibererLignesDossier();

// The rows of every pupil of the list, in its order. A file passes with no dates at all, or with both
// when its day is within them.
void ConstruireLignesDossiersEleves(const std::vector<uint32_t>& eleves, const double* debut, const double* fin,
                                    bool deployerTout);
// The same for the pupils selected in the main window, files shown as they are expanded.
void ConstruireLignesDossiersSelection(double debut, double fin);

uint32_t LignesDossierNombre();
// From 1, in the display order.
std::optional<LigneDossier> LigneDossierALaPosition(uint32_t position);
// The row at that position rewritten; false past the rows.
bool EcrireLigneDossierALaPosition(uint32_t position, const LigneDossier& ligne);

// The file of the row at that position is expanded or collapsed: its flag saved (journalled), its items
// added under it when it opens. The caller rebuilds the rows, which drops the items of a closed file.
bool BasculerDeploiementDossier(uint32_t position);

// The six counts (absences, lateness, exemptions, punishments, sanctions, communications) of the
// pupils last counted and the averages of their class (0 without one class shared by them all).
constexpr int kNombreCompteursDossier = 6;
extern std::array<int32_t, kNombreCompteursDossier> CompteursEvenements;
extern std::array<int32_t, kNombreCompteursDossier> MoyennesEvenementsClasse;

int32_t CompterCommunicationsEleveCourant();
void CompterEvenementsEleveCourant();
void CompterEvenementsEleves(const std::vector<uint32_t>& eleves);
// "N label", singular up to 1; empty outside the six kinds.
std::string TexteNombreEvenements(int genre);

// The last extraction's criteria; Debut 0 when none is in force. Reasons by their 1-based position in
// the reasons' (category, label) order.
struct CriteresExtraction {
    double Debut = 0;
    double Fin = 0;
    uint8_t Categorie = 0;
    std::set<uint32_t> MotifsChoisis;
};
extern CriteresExtraction CriteresExtractionDossiers;
void ReinitialiserCriteresExtractionDossiers();

void InitialiserLignesDossier();
void FinaliserLignesDossier();

} // namespace tvl
