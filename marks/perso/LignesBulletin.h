#pragma once
// The report-card layout of a class: one line per subject and teacher of the class's main services
// (two groups of one teacher give one line), in the order stored in the services, with the
// groupings under super-subjects and each line's display options. The line table is a work table
// rebuilt at every refresh; what it changes is written to the services (order, sub-order,
// grouping, display bytes) and to the class (its customised-report-card flag).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

struct TTableStockage;

struct LigneBulletin {
    LongSet Services;    // record numbers of the main services of the line
    LongSet Groupes;     // positions in the groups' name order, one per service (0: whole class)
    LongSet Professeurs; // positions in the teachers' name order
    int32_t Ordre;       // -1: not placed yet
    int32_t SousOrdre;   // 1 outside a grouping
    int32_t Regroupement; // position in the super-subjects' label order, -1 none
    int32_t Matiere;     // position in the subjects' label order
    int32_t Professeur;  // record number of the first service's teacher
    int32_t NombreLignes;
    int32_t NombreSousLignes;
    uint8_t EstRegroupe;
    uint8_t ProfesseursAffiches;
    uint8_t AfficherSousServices;
    uint8_t AfficherMoyennesSousServices;
    uint8_t MoyenneAffichee; // the subject average, or no sub-service line
    uint8_t AfficherMoyenneMatiere;
    uint8_t PlusieursProfesseurs;
    uint8_t AfficherMoyenneRegroupement;
    uint8_t SaisieAppreciationSousServices;
    uint8_t EnseignantResponsable; // the services' own option; shown only with the template's teachers
    uint8_t AfficherEnseignantsSousServices;
    uint8_t AfficherEnseignantsSurMemeLigne;
    uint8_t AfficherSousMatiereEtEnseignant;
    uint8_t AfficherSousMatieres;
    uint8_t Personnalise;
};

// Indexes: 1 display order (order, sub-order, grouping, subject, teacher; unsigned, so -1 last),
// 2 (subject, teacher) unique, 3 subject.
constexpr uint32_t kIndexLignesAffichage = 1, kIndexLignesMatiereProfesseur = 2, kIndexLignesMatiere = 3;

TTableStockage* LignesBulletinTable();
LigneBulletin& LigneBulletinCourante();
// The class the lines were built for.
uint32_t ClasseLignesBulletin();

void ConstruireLignesBulletinClasse(uint32_t classe);
void LibererLignesBulletin();
uint32_t LignesBulletinNombre();
// The line at a display position (from 1) made current.
bool LignesBulletinAllerALigne(uint32_t position);
// The display position (from 1) of a line (record number), 0 when none.
uint32_t LignesBulletinPosition(uint32_t ligne);
// The lines' record numbers in display order.
std::vector<uint32_t> LignesBulletinDansLOrdre();

// Orders 1..n and sub-orders 1..k, each line's presentation written to its services (nothing
// written where the services already hold it); inside one update bracket.
void RenumeroterLignesBulletin();
// Groupings and subjects by heading name, case ignored; the lines of a grouping keep their order.
void OrdonnerLignesAlphabetiquement();
// Stores and answers the class's flag: 1 when its layout differs from the plain alphabetical one.
bool CalculerBulletinPersonnaliseClasse();
void RafraichirLignesBulletin(bool alphabetique, bool renumeroter);

// The lines (record numbers, in list order) gathered under the super-subject (record number);
// `moyenneRegroupements` is the grouping-average choice applied again after.
void RegrouperLignes(const std::vector<uint32_t>& lignes, uint32_t surMatiere, bool moyenneRegroupements);
void DissocierLignes(const std::vector<uint32_t>& lignes, bool moyenneRegroupements);
// One line, or every line of one grouping; False when nothing moved (top, bottom, first or last of
// its grouping, or a selection that is neither).
bool MonterLignes(const std::vector<uint32_t>& lignes);
bool DescendreLignes(const std::vector<uint32_t>& lignes);
// The selection may move: one line, or exactly every line of one order.
bool DeplacementAutorise(const std::vector<uint32_t>& lignes);
// The model class's layout copied onto each class, subject by subject.
void CopierPresentationClasseModele(uint32_t modele, const std::vector<uint32_t>& classes);
// The current line back on the default options, or marked customised.
void AppliquerParametresParDefautLigne(bool parDefaut);

enum OptionLigne : int {
    kOptionSousServices,
    kOptionMoyennesSousServices,
    kOptionMoyenneMatiere,
    kOptionSaisieAppreciation,
    kOptionProfResponsable,
    kOptionEnseignantResponsable,
    kOptionEnseignantsSurMemeLigne,
    kOptionEnseignantSousService,
    kOptionMatieresSousServices,
    kOptionMatiereSurMemeLigne,
};
// One option of the current line on all its main services, with the changes that keep the
// combination displayable; False when refused.
bool ModifierOptionLigne(OptionLigne option, bool valeur);

void ModifierMoyenneRegroupements(bool afficher);
// Some main service of the class shows its grouping's average.
bool ClasseAfficherMoyenneRegroupement();

uint32_t CompterLignesDeLOrdre(int32_t ordre);
uint32_t NombreLignesAffichees(uint32_t sousLignes);

// The current line's rows: n = 0 its own, 1.. its sub-services.
uint32_t NombreSousLignesLigne();
std::string LibelleSousLigne(uint32_t n);
std::string GroupeSousLigne(uint32_t n);
std::string EnseignantSousLigne(uint32_t n);
std::string LibelleMatiereLigne();
std::string LibelleRegroupementLigne();
std::string GroupesLigne();
std::string EnseignantsLigne();

} // namespace tvl
