#pragma once
// The national-exam sheet of a final-year pupil (or of his class, without a pupil): one row per
// subject of his exam, the counted ones first and then those given for information, each in the
// exam's order, with the class's and the pupil's year averages, the points, the appraisal of level
// "3EME" cut into lines and whether the user may change it; the totals, the head of
// establishment's appraisal, and the A2, B2I and opinion values of a set of pupils. The screen, the
// printout and the per-pupil documents all reach the one sheet through FicheBrevetCourante, which
// the screen points at its context while it shows; every operation does nothing (0, False, an empty
// text) while the pointer is null or the rows are not built.
//
// The marks are those of the exam points (NotesMatiereExamen, CumulerPointsExamen in
// tables/notes/MoyennesClasses.h): the sheet, the recap and the ministry's file add the same numbers.
#include "tables/notes/AppreciationsBrevet.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct LigneFicheBrevet {
    int32_t Ordre = 0;           // the subject's order in the exam
    uint32_t MetaMatiere = 0;    // record numbers, 0 none
    uint32_t Appreciation = 0;   // the pupil's annual appraisal of level "3EME" in the subject
    TNote MoyenneClasse = kNoteSansValeur;
    TNote MoyenneEleve = kNoteSansValeur; // rounded with the class's rounding of the year
    TNote NotePoints = kNoteSansValeur;   // rounded again with the exam's rounding kind
    std::vector<std::string> LignesAppreciation;
    uint8_t Indicatif = 0;       // for information only: adds nothing
    uint8_t Bonus = 0;           // optional: only the points above 10.00 count
    uint16_t Coefficient = kNoteUn;
    int32_t NombreLignes = 2;    // display lines, at least 2
    uint8_t Modifiable = 0;      // 2 when the user may change the appraisal
    uint8_t SansService = 0;     // 1 when the pupil follows no service of the subject in his class
};

// What the user may do, given by whoever builds the sheet (the rights live above the tables).
struct DroitsFicheBrevet {
    bool ModeModification = false;
    uint32_t Professeur = 0;                // the connected teacher, 0 outside teacher mode
    bool SaisieAppreciationsBrevet = false; // a teacher may write every subject's appraisal
    bool ModifFichesBrevets = false;        // outside teacher mode: may change the sheets
};

// How an appraisal becomes its display lines (the screen's column width); unset, the whole text is
// one line, as printed.
using DecoupageAppreciationBrevet = std::function<std::vector<std::string>(const std::string& texte, bool avisChef)>;

struct TypeFicheBrevet {
    uint8_t NiveauModifiable = 0;    // 2 when the sheet may be changed (FicheBrevetCalculerDroits)
    uint32_t Classe = 0;             // the pupil's class over the school year
    uint32_t Serie = 0;              // the school exam
    uint32_t Eleve = 0;              // 0 for the class's sheet
    TNoteCumul Points = 0;
    TNoteCumul Maximum = 0;
    uint32_t AppreciationAvis = 0;   // the pupil's general annual appraisal of level "3EME"
    std::vector<std::string> LignesAvis;
    int32_t NombreLignesAvis = 3;    // at least 3
    int32_t NombreIndicatifs = 0;
    bool TableConstruite = false;
    std::vector<LigneFicheBrevet> Lignes; // display order: counted rows, then for-information rows
    int32_t Courante = -1;           // the current row's index in Lignes, -1 none
    uint8_t MatiereSansService = 0;  // 1 when a row has no service
    uint8_t EtatsA2 = 0;             // bit k: some pupil of the set has the value k
    uint8_t EtatsB2i = 0;
    uint8_t Avis = 0;
    uint32_t MatiereA2 = 0;          // the A2 subject all the set's pupils share, else 0
    DroitsFicheBrevet Droits;
    DecoupageAppreciationBrevet Decouper;
};

// The sheet the screen shows; null while it is closed.
extern TypeFicheBrevet* FicheBrevetCourante;

// Bits of the value sets.
constexpr uint8_t BitEtatBrevet(uint8_t valeur) { return uint8_t(1u << valeur); }

// ---- Building. Pupil mode: the pupils table's cursor kept; nothing built, and nothing changed,
// when the pupil has no exam. Class mode (pupil 0): the class's averages, no pupil value.
void ConstruireFicheBrevet(uint32_t classe, uint32_t eleve, bool pourImpression);
// Another pupil of the same exam on the built rows: only the pupil's values are computed again.
void FicheBrevetChangerEleve(uint32_t eleve);
// Every pupil value of the context and of each row cleared; the rows and class averages kept.
void FicheBrevetViderEleve(TypeFicheBrevet& fiche);
void FicheBrevetCreerTable();
void FicheBrevetLibererTable();
void FicheBrevetSauverPosition();
void FicheBrevetRestaurerPosition();

// ---- Navigation; positions count from 1 in display order.
int32_t FicheBrevetNombreLignes();
int32_t FicheBrevetNombreIndicatifs();
bool FicheBrevetAllerALaPosition(int32_t position);
bool FicheBrevetAllerAuPremierIndicatif();
bool FicheBrevetAllerALIndicatif(int32_t n);
bool FicheBrevetAllerAuSuivant();
// The current row; null without one.
LigneFicheBrevet* FicheBrevetLigneCourante();

// ---- The A2, B2I and opinion sets and the common A2 subject over the pupils (record numbers).
void FicheBrevetLireInfosBrevet(TypeFicheBrevet& fiche, const LongSet& eleves);

// ---- Texts of the current row.
std::string FicheBrevetLibelleMatiere(const TypeFicheBrevet& fiche);
std::string FicheBrevetTexteMoyenneClasse(const TypeFicheBrevet& fiche);
std::string FicheBrevetTexteMoyenneEleve(const TypeFicheBrevet& fiche);
// Line n (from 1) of the row's appraisal; 0: the whole stored text.
std::string FicheBrevetTexteAppreciation(const TypeFicheBrevet& fiche, int32_t ligne);
std::string FicheBrevetTexteAvisChef(const TypeFicheBrevet& fiche, int32_t ligne);
std::string FicheBrevetTextePoints(const TypeFicheBrevet& fiche);
std::string FicheBrevetTexteBonus(const TypeFicheBrevet& fiche, bool parentheses);
std::string FicheBrevetTexteBareme(const TypeFicheBrevet& fiche);
// Points and maximum, each in its shortest decimal form: "120/200", "245,5/260".
std::string FicheBrevetTexteTotal(const TypeFicheBrevet& fiche);

// ---- Appraisal lines of the current pupil (pupils table's current record): the row's appraisal
// record and lines filled, the line count (at least the minimum) answered.
int32_t FicheBrevetChargerAppreciations(LigneFicheBrevet& ligne, uint32_t metaMatiere, int32_t minimum,
                                        bool pourImpression);
int32_t FicheBrevetChargerAvisChef(TypeFicheBrevet& fiche, int32_t minimum, bool pourImpression);

// The sheet's pupil's appraisal of the current row written: an existing one takes the text's first
// 150 characters, or goes when the text is empty (the row back to two lines); a missing one is made,
// with the pupil's service in the subject, when the text is not empty. The row's lines are read
// again. False, nothing written, without a pupil or a row, without a service in the subject or
// when the creation is refused. The head's appraisal the same, at 90 characters and with no subject
// and no service.
bool FicheBrevetEcrireAppreciation(const std::string& texte);
bool FicheBrevetEcrireAvisChef(const std::string& texte);

// The pupil's A2 subject (0: none), his exam record made when he has none; the sheet's common A2
// subject follows. False when nothing was written.
bool FicheBrevetAffecterMatiereA2(uint32_t eleve, uint32_t matiere);

// The two professional series without an A2 assessment, by their long name.
bool FicheBrevetSerieSansA2(uint32_t examen);

// The sheet may be changed: modification mode and the pupil's class over the year is of level "3EME".
void FicheBrevetCalculerDroits(TypeFicheBrevet& fiche);

// Appraisal texts are kept to these lengths when written.
constexpr size_t kLongueurAvisChefBrevet = 90;

} // namespace tvl
