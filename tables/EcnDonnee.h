#pragma once
// The timetable staging stores: what an import reads from the timetable and planning products'
// files (and from the ministry transfers) lands here first, one record table per source file,
// each row keeping the source's own ident beside the handle of the matching record of the base.
// The 28 stores live in process-wide variables and are created and freed only as a whole, so an
// import never meets rows left by an earlier one. Everything else goes through the record store's
// own operations (fill the buffer and insert, set the key and search, walk an index).
//
// "ident": the source's identifier, signed 32-bit. "handle": a record number of the base, 0 when
// none yet. Dates: days since 30/12/1899. Index keys compare idents and handles as unsigned 32-bit
// values, strings without regard to case. Resource kinds: 0 teacher, 1 group, 2 class, 3 class
// part, 4 room.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "foundation/Domaine.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

using SemainesImport = TypeDomaineHebdomadaire; // the 7-byte week set

struct LigneImportCivilite {
    int32_t Ident;
    uint32_t Civilite;
    ShortString<20> Nom;
};

struct LigneImportNiveau {
    int32_t Ident;
    uint32_t Niveau;
    ShortString<10> Nom;
};

struct LigneImportJourFerie {
    double PremierJour;
    double DernierJour;
};

struct LigneImportMatiere {
    int32_t Ident;
    uint32_t Matiere;
    ShortString<16> Code;
    ShortString<30> Libelle;
    ShortString<65> LibelleLong;
    uint32_t Couleur; // 0xFFFF when none
};

struct LigneImportProfesseur {
    int32_t Ident;
    uint32_t Professeur;
    int32_t Civilite; // ident
    ShortString<30> Nom;
    ShortString<16> Prenom;
    ShortString<50> Courriel;
    ShortString<32> Adresse1;
    ShortString<32> Adresse2;
    ShortString<32> Adresse3;
    ShortString<32> Adresse4;
    ShortString<10> CodePostal;
    ShortString<30> Ville;
    int32_t IdentVille;
    int32_t IdentPays;
    ShortString<20> Telephone;
    ShortString<20> TelephonePortable;
    int32_t AccepteSMS;
    int32_t NombreOccurrences;
    int32_t Discipline; // ident
    ShortString<16> NumeroIdentification;
};

struct LigneImportClasse {
    int32_t Ident;
    int32_t Niveau;            // ident
    int32_t ProfesseurPrincipal1; // ident
    int32_t ProfesseurPrincipal2; // ident
    uint32_t Classe;
    ShortString<30> Nom;
    ShortString<20> NumeroEtablissement;
    int32_t Calendrier; // ident
};

struct LigneImportGroupe {
    int32_t Ident;
    uint32_t Groupe;
    ShortString<16> Nom;
};

struct LigneImportPartition {
    int32_t Ident;
    int32_t Classe; // ident
    ShortString<12> Nom;
};

struct LigneImportPartie {
    int32_t Ident;
    int32_t Partition; // ident
    ShortString<30> Nom;
};

struct LigneImportSalle {
    int32_t Ident;
    ShortString<255> Nom;
};

struct LigneImportRelationRessources {
    int32_t Ident;
    uint8_t GenreRessource1; // 1 group, 2 class
    int32_t Ressource1;
    uint8_t GenreRessource2; // 2 class, 3 class part
    int32_t Ressource2;
    int32_t Partition; // ident
};

struct LigneImportCours {
    int32_t Ident;
    int32_t PremierePlace;
    int32_t Duree; // places
    int32_t CoursParent; // ident
    int32_t Matiere;     // ident
    int32_t NumeroCours;
    uint8_t GenrePeriode; // 2 "SEMAINEAB", 0 "SEMAINEA", 1 otherwise
    uint8_t Parente;      // 2 child "FILS", 1 parent "PERE", 0 neither
    SemainesImport Semaines;
    uint8_t CoEnseignement;
    uint8_t Statut; // 0 "ENSEIGNEMENT", 2 "REMPLACEMENT", 3 "PERMANENCE"
    uint8_t Traitement;
};

struct LigneImportRelationCours {
    int32_t Ident;
    uint8_t GenreRessource; // 0 teacher .. 4 room
    int32_t Matiere;        // ident
    int32_t Cours;          // ident
    int32_t Ressource;      // ident
};

struct LigneImportAnnulationCours {
    int32_t Ident;
    int32_t Cours; // ident
    int32_t Cause;
    SemainesImport Semaines; // limited to the course's weeks
};

struct LigneImportCoursSubstitution {
    int32_t Ident;
    int32_t CoursNormal;       // ident
    int32_t CoursSubstitution; // ident
    SemainesImport Semaines;
};

struct LigneImportPrecision {
    int32_t Ident;
    int32_t RelationCours; // ident of the course resource
    int32_t Cours;         // ident
    int32_t Professeur;    // ident
    int32_t Ressource;     // ident
    uint8_t GenreRessource; // 1 group, 2 class, 3 class part, 4 room
};

struct LigneImportRegime {
    int32_t Ident;
    uint32_t Regime;
    ShortString<35> Libelle;
};

struct LigneImportEleve {
    int32_t Ident;
    int32_t Classe; // ident
    uint32_t Eleve;
    uint32_t NumeroImage; // row of the pupil's provisional image in the matching stores
    double DateSortie;    // 0 when none
};

struct LigneImportEleveGroupe {
    int32_t Groupe; // ident
    uint32_t Eleve;
    uint32_t NumeroImage;
};

struct LigneImportMef {
    int32_t Ident;
    uint32_t Mef;
};

struct LigneImportMatiereEleve {
    int32_t Matiere; // ident
    int32_t Eleve;   // ident
    int32_t Ordre;
};

struct LigneImportCalendrier {
    int32_t Ident;
    ShortString<1> GenrePeriode; // "T" trimesters, "S" semesters
};

struct LigneImportResponsable {
    int32_t Ident;
    uint32_t Responsables;     // the guardians record
    int32_t NumeroResponsable; // 1 or 2 in that record
    ShortString<25> Nom;
    ShortString<25> Prenoms;
    ShortString<32> Adresse1;
    ShortString<32> Adresse2;
    ShortString<32> Adresse3;
    ShortString<32> Adresse4;
    ShortString<10> CodePostal;
    ShortString<32> Ville;
    ShortString<60> Courriel;
    ShortString<16> MotDePasse;
    ShortString<20> Telephone;
    ShortString<20> TelephonePortable;
    ShortString<20> TelephoneBureau;
    int32_t AccepteSMS;
    int32_t Civilite; // ident
    int32_t Pays;     // ident
    int32_t EnfantsEtablissement;
    int32_t EnfantsSecondaire;
};

struct LigneImportVille {
    int32_t Ident;
    ShortString<30> Libelle;
};

struct LigneImportMotifAbsence {
    int32_t Ident;
    uint32_t Motif;
    uint8_t Genre;    // 1 "Personnel", 0 "Administratif"
    uint32_t Couleur; // 0xFFFF when none
    ShortString<50> Libelle;
};

struct LigneImportAbsenceProfesseur {
    int32_t Ident;
    int32_t IdentProfesseur;
    uint32_t Professeur;
    int32_t IdentMotif;
    uint32_t Motif;
    int32_t PremierePlace;
    int32_t DernierePlace;
    int32_t IdentRemplacant; // or -1, -2 as the source codes it
    int32_t Remplacant;      // handle, or -1, -2
    int32_t IdentMatiere;    // 0 when the subject has no label
    uint32_t Matiere;
};

struct LigneImportPays {
    int32_t Ident;
    uint32_t Pays;
};

struct LigneImportDiscipline {
    int32_t Ident;
    uint32_t Discipline;
    ShortString<8> Code;
    ShortString<15> Libelle;
};

// The stores, in their creation order; nullptr outside an import.
extern TTableStockage* ImportCivilites;
extern TTableStockage* ImportNiveaux;
extern TTableStockage* ImportJoursFeries;
extern TTableStockage* ImportMatieres;
extern TTableStockage* ImportProfesseurs;
extern TTableStockage* ImportClasses;
extern TTableStockage* ImportGroupes;
extern TTableStockage* ImportPartitions;
extern TTableStockage* ImportParties;
extern TTableStockage* ImportSalles;
extern TTableStockage* ImportRelationsRessources;
extern TTableStockage* ImportCours;
extern TTableStockage* ImportRelationsCours;
extern TTableStockage* ImportAnnulationsCours;
extern TTableStockage* ImportCoursSubstitution;
extern TTableStockage* ImportPrecisions;
extern TTableStockage* ImportRegimes;
extern TTableStockage* ImportEleves;
extern TTableStockage* ImportElevesGroupes;
extern TTableStockage* ImportMefs;
extern TTableStockage* ImportMatieresEleves;
extern TTableStockage* ImportCalendriers;
extern TTableStockage* ImportResponsables;
extern TTableStockage* ImportVilles;
extern TTableStockage* ImportMotifsAbsence;
extern TTableStockage* ImportAbsencesProfesseurs;
extern TTableStockage* ImportPays;
extern TTableStockage* ImportDisciplines;

constexpr size_t kNombreStockagesImport = 28;

// Index numbers. Every store's index 1 is unique; the others are not unless said.
constexpr uint32_t kIndexImportIdent = 1; // the ident, in every store whose index 1 is its ident
constexpr uint32_t kIndexImportJoursFeriesPremierJour = 1;
constexpr uint32_t kIndexImportMatieresMatiere = 2;
constexpr uint32_t kIndexImportProfesseursProfesseur = 2;
constexpr uint32_t kIndexImportClassesClasse = 2;
constexpr uint32_t kIndexImportGroupesGroupe = 2;
constexpr uint32_t kIndexImportPartitionsClasse = 2;
constexpr uint32_t kIndexImportRelationsRessources12 = 2; // kind 1, resource 1, kind 2, resource 2
constexpr uint32_t kIndexImportRelationsRessources21 = 3; // kind 2, resource 2, kind 1, resource 1
constexpr uint32_t kIndexImportCoursParente = 2;
constexpr uint32_t kIndexImportCoursMatiere = 3;
constexpr uint32_t kIndexImportRelationsCoursCoursRessource = 2; // course, kind, resource
constexpr uint32_t kIndexImportRelationsCoursRessource = 3;      // kind, resource
constexpr uint32_t kIndexImportRelationsCoursCoursGenre = 4;     // course, kind
constexpr uint32_t kIndexImportAnnulationsCoursCours = 2;
constexpr uint32_t kIndexImportCoursSubstitutionCours = 2; // normal course, substitute course
constexpr uint32_t kIndexImportPrecisionsRelation = 2;     // course resource, kind, resource
constexpr uint32_t kIndexImportElevesEleve = 1;            // pupil handle, unique
constexpr uint32_t kIndexImportElevesClasse = 2;           // class ident, pupil handle
constexpr uint32_t kIndexImportElevesIdent = 3;
constexpr uint32_t kIndexImportElevesImage = 4;
constexpr uint32_t kIndexImportElevesGroupesGroupeEleve = 1; // group ident, pupil handle, unique
constexpr uint32_t kIndexImportElevesGroupesEleve = 2;
constexpr uint32_t kIndexImportElevesGroupesImage = 3;
constexpr uint32_t kIndexImportMatieresElevesMatiereEleve = 1; // subject ident, pupil ident, unique
constexpr uint32_t kIndexImportMatieresElevesEleveOrdre = 2;
constexpr uint32_t kIndexImportAbsencesProfesseursMatiere = 2;
constexpr uint32_t kIndexImportAbsencesProfesseursRemplacant = 3;

// Frees whatever store exists, then creates the 28 stores empty with their indexes. False, with
// every store freed, when the record store refuses one (no memory).
bool StockagesImportCreer();
// Frees every store that exists and clears its variable; nothing to do when none exists.
void StockagesImportLiberer();
// The stores exist (between a creation and a freeing).
bool StockagesImportExistent();

// Copies the row into the store's buffer and inserts it. False when the store refuses it (a
// unique index already holds its key: the first row stays) or does not exist.
template <typename Ligne>
bool AjouterLigneImport(TTableStockage* store, const Ligne& ligne) {
    static_assert(std::is_trivially_copyable_v<Ligne> && std::is_standard_layout_v<Ligne>);
    if (!store || StockageTailleRecord(store) != sizeof(Ligne)) return false;
    EnregistrementCourant<Ligne>(store) = ligne;
    return StockageAjouterRecord(store);
}

// ---- The stores of the ministry's older administrative database (its F_*.DBF files), created
// and freed as a family of their own. Texts are short strings; keys compare them without case.
// The store keeps records of an even size: each row is padded to one.

struct LigneGepProfesseur { // agents of F_IND
    ShortString<30> Nom;
    ShortString<30> Prenom;
    ShortString<10> Numind;
    uint8_t Utilise; // 1 once known to teach or to belong to the staff
};

struct LigneGepFonctionAgent { // F_AGT
    ShortString<10> Numind;
    ShortString<3> Fonction;
    uint8_t Remplissage;
};

struct LigneGepMatiere { // F_TMT
    ShortString<16> Code;
    ShortString<30> Libelle;
};

struct LigneGepDivision { // F_DIV
    ShortString<30> Code;
    uint8_t Remplissage;
};

struct LigneGepGroupe { // F_GRO
    ShortString<16> Code;
    uint8_t Remplissage;
};

static_assert(sizeof(LigneGepProfesseur) % 2 == 0 && sizeof(LigneGepFonctionAgent) % 2 == 0 && sizeof(LigneGepMatiere) % 2 == 0 &&
              sizeof(LigneGepDivision) % 2 == 0 && sizeof(LigneGepGroupe) % 2 == 0);

extern TTableStockage* GepProfesseurs;
extern TTableStockage* GepDivisions;
extern TTableStockage* GepGroupes;
extern TTableStockage* GepMatieres;
extern TTableStockage* GepFonctionsAgents;

constexpr uint32_t kIndexGepCle = 1;        // the unique key of each store
constexpr uint32_t kIndexGepOrdreLecture = 0; // the rows in the order they were read

// Frees the family, then creates its stores empty. False, with every store freed, when the record
// store refuses one.
bool StockagesGepCreer();
void StockagesGepLiberer();
bool StockagesGepExistent();

// The row of the store whose key (set in `cle`, the other fields ignored) is there, copied into
// `trouvee` and made current; false when none.
template <typename Ligne>
bool ChercherLigneImport(TTableStockage* store, uint32_t index, const Ligne& cle, Ligne& trouvee) {
    if (!store || StockageTailleRecord(store) != sizeof(Ligne)) return false;
    EnregistrementCourant<Ligne>(store) = cle;
    StockageChercherCle(store, index);
    if (StockageStatut != 1) return false;
    trouvee = EnregistrementCourant<Ligne>(store);
    return true;
}

// The current row of the store rewritten with these values.
template <typename Ligne>
bool ModifierLigneImportCourante(TTableStockage* store, const Ligne& ligne) {
    if (!store || StockageTailleRecord(store) != sizeof(Ligne)) return false;
    EnregistrementCourant<Ligne>(store) = ligne;
    return StockageModifierRecord(store);
}

// Module start and end (the end frees what an import left).
void InitialiserStockagesImport();
void FinaliserStockagesImport();

} // namespace tvl
