#pragma once
// The pupil file's plain absences page: the current pupil's absences and lateness as the
// exchange-format table keeps them, in two lists edited in place. An absence is entered as a start
// day and sequence, an end day and sequence and a reason (its half-days computed, the report-card
// count typed over); a lateness as a day, the sequence its course began at, the arrival time and a
// reason. Entry only for a user who may enter absences, never in consultation nor for a teacher.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"

class QWidget;

namespace tvl {

class TVyxPanel;
class TVyxStringList;
class TVyxCustomList;
enum TypeToucheDeValidation : uint8_t;

// One row of either list, copied from its exchange-format record when the lists are rebuilt.
struct LigneAbsenceABF {
    uint32_t Numero = 0; // record number in the exchange-format table
    double Debut = 0, Fin = 0;
    std::string Motif;         // the reason's label then, at most 28 characters
    float DemiJournees = 0;    // absences: computed from the bounds
    float DemiJourneesBulletin = 0;
    int32_t Nombre = 0;        // lateness: the record's count
};

class TFicheAbsencesEleve : public vcl::TForm {
public:
    explicit TFicheAbsencesEleve(QWidget* owner = nullptr);
    ~TFicheAbsencesEleve() override;

    TVyxPanel* PanelAffichageAbsences;
    TVyxPanel* PanelTitreAbsences;
    TVyxPanel* PanelAbsences;
    TVyxStringList* ListeAbsences;
    TVyxPanel* PanelTitreRetard;
    TVyxStringList* ListeRetards;

    std::vector<LigneAbsenceABF> Absences, Retards;
    // The record the cells edit before it is created or changed.
    AbsenceFormatGEP Tampon{};
    uint32_t Eleve = 0;

    void FormCreate();
    void Actualiser();
    void Reconstruire();
    void PanelAffichageAbsencesPreResize();
    void PanelAbsencesPreResize();
    // The rows' count set again on both lists, which repaint.
    void DefinirNombresLignes();

    // The edit routines, by column, of both lists.
    void EditerJour(TVyxCustomList* l, int col, int row, bool retard, bool fin, bool& continuer);
    void EditerSequence(TVyxCustomList* l, int col, int row, bool retard, bool fin, bool& continuer);
    void EditerArrivee(TVyxCustomList* l, int col, int row, bool& continuer);
    void EditerMotif(TVyxCustomList* l, int col, int row, bool retard, bool& continuer);
    void EditerValeur(TVyxCustomList* l, int col, int row, bool retard, TypeToucheDeValidation& touche, bool& continuer);

private:
    void DeclarerColonnes(TVyxStringList* l, bool retard);
    const LigneAbsenceABF* Ligne(bool retard, int row, TVyxCustomList* l) const;
    // The row's record copied into the buffer; false when it is gone.
    bool ChargerTampon(bool retard, int row, TVyxCustomList* l);
    // An absence's new bounds written: the value computed again, the pupil's records merged.
    bool EcrireBornesAbsence(bool fin, double valeur);
    uint32_t selectionAbsence_ = 0, selectionRetard_ = 0;
};

// The page's steps, as the pupil file calls them; each does nothing when it does not apply.
void AfficherAbsencesEleve(QWidget* hote);
void RetirerAbsencesEleve();
void ActualiserAbsencesEleve();
void ReconstruireListesAbsencesEleve();
bool AbsencesEleveABFAffichees();
TFicheAbsencesEleve* FicheAbsencesEleve();
// The user may enter absences here: the right, outside consultation, no teacher connected.
bool SaisieAbsencesABFPermise();

void InitialiserSaisieAbsencesABF();
void FinaliserSaisieAbsencesABF();

} // namespace tvl
