#pragma once
// What is still missing in the report cards of the current period: a results table with one row
// per person responsible (a teacher, the principal, school life) and pupil, holding a pair of bytes
// per item (the item does not apply / the item is missing) and the marks not entered. The walk goes
// over classes (one class, a level, every level) or over one teacher's services; a wait window may
// follow it and interrupt it between two classes or services, and the next run resumes one step
// before where it stopped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "recordstore/Stockage.h"

namespace tvl {

struct PaireVerification {
    uint8_t SansObjet;
    uint8_t Manquant;
};

// Every reference is a position in the name index of its table (0: none).
struct LigneVerificationBulletin {
    uint32_t Professeur;   // 0 on the principal's and the school-life rows
    uint32_t Eleve;
    uint32_t Matiere;      // 0 on rows without subject
    uint32_t SousMatiere;  // the sub-subject; the service's own subject on an attached service's row
    uint32_t Classe;
    uint32_t NotesManquantes;
    uint32_t Devoirs;
    uint8_t ProfesseurPrincipal;  // without teacher: 1 the principal's row, 0 the school-life row
    uint8_t Rattache;
    uint8_t Remplissage[2];
    int64_t CleTri;  // only the low 32 bits, signed, are compared
    PaireVerification Orientations[4];  // kinds 1 to 4
    PaireVerification AppreciationsProf[3];
    PaireVerification AppreciationsGenerales[3];
    PaireVerification CPE;
};
static_assert(offsetof(LigneVerificationBulletin, ProfesseurPrincipal) == 28 && offsetof(LigneVerificationBulletin, CleTri) == 32 &&
              offsetof(LigneVerificationBulletin, Orientations) == 40 && offsetof(LigneVerificationBulletin, CPE) == 60 &&
              sizeof(LigneVerificationBulletin) == 64);

// Index 1 unique key, 2 sort key, 3 teacher, 4 class, 5 pupil, 6 subject.
constexpr uint32_t kIndexVerificationCle = 1, kIndexVerificationTri = 2, kIndexVerificationProfesseur = 3,
                   kIndexVerificationClasse = 4, kIndexVerificationEleve = 5, kIndexVerificationMatiere = 6;

// The sort columns; their rank is the sort number of CalculerClesTriVerification.
constexpr int kNombreColonnesVerification = 16;
extern const char* const kColonnesVerification[kNombreColonnesVerification];
// The rank of a column name; 0 for a name outside the list.
int RangColonneVerification(const std::string& nom);

// Kept between runs.
extern bool VerificationTerminee;
extern uint32_t RepriseClasseVerification;   // 1-based, in the list of classes
extern uint32_t RepriseServiceVerification;  // 1-based, in the list of services

// What a wait window does for the walk; the screen puts its window here for one run, tests a
// recorder. By default: no window, never interrupted.
struct SuiviVerificationBulletin {
    std::function<void(uint32_t total)> Demarrer = [](uint32_t) {};
    std::function<void(uint32_t position)> Avancer = [](uint32_t) {};  // repaints and lets pending events run
    std::function<bool()> Interrompu = [] { return false; };
};
extern SuiviVerificationBulletin SuiviVerification;

// Checks the current period; each argument a position in its name index, 0 for all. False when
// the user interrupted it.
bool VerifierBulletins(uint32_t niveau, uint32_t classe, uint32_t professeur);
void CreerVerifications();
void LibererVerifications();
TTableStockage* VerificationsBulletin();
LigneVerificationBulletin& VerificationCourante();
uint32_t VerificationsNombre();

// The row of that key made current. The head-teacher byte of the key: for a teacher, whether he is
// head teacher of the class; without teacher, valeur.
bool VerificationTrouver(uint32_t professeur, uint32_t eleve, uint32_t classe, bool rattache, uint8_t valeur,
                         uint32_t sousMatiere, uint32_t matiere);
// Adds the row with that key and the default "does not apply" bytes of the current template.
bool VerificationAjouter(uint32_t professeur, uint32_t eleve, uint32_t classe, bool rattache, uint8_t valeur,
                         uint32_t sousMatiere, uint32_t matiere);
void CalculerClesTriVerification(int rang);

// The pair behind a flag column (ranks 4 to 14); null for another rank.
const PaireVerification* PaireColonneVerification(const LigneVerificationBulletin& l, int rang);
inline bool EstManquant(const PaireVerification& p) { return p.SansObjet == 0 && p.Manquant == 1; }

// Texts of the current row.
std::string LireResponsableVerification();
std::string LireClasseVerification();
std::string LireEleveVerification();
std::string LireMatiereVerification();
std::string LireNotesVerification();

// Whether the current period concerns a guidance kind (1 to 4).
bool OrientationConcernePeriode(int genre);

void InitialiserVerificationBulletin();
void FinaliserVerificationBulletin();

} // namespace tvl
