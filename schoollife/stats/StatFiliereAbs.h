#pragma once
// The absence statistics host's view 8: one row per stream of the kind chosen in the criteria, with
// the pupils of its classes and how many were absent, over the display period, from 4 to 10
// half-days and more than 10; below, the total half-days of those pupils and the share of their
// absences settled and not receivable. The school-life printouts walk the rows through the getters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/ShortString.h"

class QWidget;

namespace tvl {

namespace vcl {
class TLabel;
}

struct LigneStatFiliere {
    ShortString<80> Libelle;
    uint32_t Effectif;
    uint32_t De4A10;
    uint32_t SupA10;
    uint32_t CleTri;
    // The stream's rank in the streams' order: equal sort keys keep it.
    uint32_t Rang;
};

struct ContexteStatFiliereAbs {
    // The rows in display order (sort key, then the streams' order), one a label (case ignored);
    // none before a build.
    std::shared_ptr<std::vector<LigneStatFiliere>> Lignes;
    uint8_t Comptabilisation = 1; // 1 raw, 2 computed, 3 report-card half-days
    float TotalDemiJournees = 0;
    uint32_t RegleesNonRecevables = 0;
    uint32_t Absences = 0;
    // The total in hundredths, summed exactly: thousands of pupils summed in single precision would
    // drift in the last digits shown.
    int64_t TotalCentiemes = 0;
};
extern ContexteStatFiliereAbs StatFiliereAbs;
// The context while the view is shown, else null.
extern ContexteStatFiliereAbs* StatFiliereAbsActif;

constexpr int kNombreColonnesStatFiliere = 4;
extern const char* const NomsColonnesStatFiliere[kNombreColonnesStatFiliere];
// The sort column's name, kept across refreshes until the program ends.
extern std::string ColonneTriStatFiliere;

void LibererTableStatFiliere();
// The row of the current position, blank without one.
const LigneStatFiliere& LigneCouranteStatFiliere();
// The rows of the stream kind of the criteria given (the absence statistics' record) and of the
// context's counting mode (0 read as raw half-days) over the display period, then sorted on the
// remembered column.
void ConstruireStatFiliereAbs(const CriteresRecapAbsRet& criteres);
void TrierStatFiliere(const std::string& colonne);
uint32_t CompterLignesStatFiliere();
// The row at that position of the display order (from 1), none past the last.
const LigneStatFiliere* LigneStatFiliereALaPosition(uint32_t position);
// The same row made the current one of the list's walks and of the forms without a row; the next.
bool AllerALaLigneStatFiliere(uint32_t position);
bool AvancerLigneStatFiliere();
void StatFiliereSauverPosition();
void StatFiliereRestaurerPosition();

// Texts of a row by column (0 to 3); of the current row, and of the totals row.
std::string TexteLigneStatFiliere(const LigneStatFiliere& ligne, int colonne);
void StatFiliereTexteColFiliere(std::string& texte);
void StatFiliereTexteColEffectif(std::string& texte);
void StatFiliereTexteColNbElevesAbsentsDe4A10DJ(std::string& texte);
void StatFiliereTexteColNbElevesAbsentsSupA10DJ(std::string& texte);
void StatFiliereTotalTexteColEffectif(std::string& texte);
void StatFiliereTotalTexteColNbElevesAbsentsDe4A10DJ(std::string& texte);
void StatFiliereTotalTexteColNbElevesAbsentsSupA10DJ(std::string& texte);
// The two figures below the table: the total half-days (two decimals when computed, else a whole
// number) and the settled-not-receivable share ("12,50%").
void StatFiliereTexteTotalDemiJournees(std::string& texte);
void StatFiliereTexteTauxRANonRecevable(std::string& texte);
// The hint of a cell: the label in the stream column, nothing elsewhere.
void LireHintCelluleStatFiliere(const std::string& colonne, std::string& texte);

class TFicheAffichageStatFiliereAbs : public vcl::TForm {
public:
    explicit TFicheAffichageStatFiliereAbs(QWidget* owner = nullptr);
    ~TFicheAffichageStatFiliereAbs() override;

    TVyxPanel* PanelAffichageStatFiliereAbs;
    TVyxSortedStringList* ListeStatFiliere;
    TVyxSortedStringList* ListeTotalStatFiliere;
    TVyxPanel* PanelBas;
    vcl::TLabel* LabelNbTotalDJ;
    TVyxPanel* PanelNbTotalDJ;
    vcl::TLabel* LabelTauxRANonRecevable;
    TVyxPanel* PanelTauxRANonRecevable;

    void FormCreate();
    void DeclarerColonnesStatFiliere();
    void ListeSurTrierColonnes();
    void ListeStatFiliereMouseMove(vcl::TShiftState etat, int x, int y);
};

void AfficherStatFiliereAbs(QWidget* hote);
void RetirerStatFiliereAbs();
void ActualiserStatFiliereAbs();
void DisposerStatFiliereAbs();
// The form while the view is shown, else null.
TFicheAffichageStatFiliereAbs* FicheStatFiliereAbs();

void InitialiserStatFiliereAbs();
void FinaliserStatFiliereAbs();

} // namespace tvl
