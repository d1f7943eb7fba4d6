#pragma once
// The absence statistics host's view 7: the establishment's absence figures month by month over
// the whole school year (headcounts, capacity, amounts, rates, pupils absent), with a totals row and
// a level or class filter, and the getters the school-life printouts call. It ignores the display
// period, the classes and reasons criteria and the week selector.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"

class QComboBox;
class QWidget;

namespace tvl {

namespace vcl {
class TLabel;
}

// One counted month. Amounts are course places (mode 0), half-days (1) or hundredths of half-days
// (2, 3); rates in hundredths of a percent, pupils per unit and the mean duration in hundredths.
struct MoisStatEtab {
    double PremiereDate;
    double DerniereDate;
    uint32_t Effectif;
    uint32_t Filles;
    uint32_t Garcons;
    uint32_t Capacite; // set only when the month has absences
    uint32_t Recevable;
    uint32_t NonRecevable;
    uint32_t Total;
    uint32_t ElevesParUnite;
    uint32_t Taux;
    uint32_t FillesAbsentes;
    uint32_t TauxFilles;
    uint32_t GarconsAbsents;
    uint32_t TauxGarcons;
    uint32_t ElevesAbsents;
    uint32_t TauxEleves;
    uint32_t DureeMoyenne;
    uint32_t CleTri;
};

// The sex byte of girls and of boys.
constexpr uint8_t kSexeFilleStatEtab = 1, kSexeGarconStatEtab = 0;
// The level filter of the pupils without class.
constexpr int32_t kNiveauSansClasseStatEtab = -1;

struct ContexteStatEtabAbs {
    // The months built, in display order (sort key, then first date); none before a build.
    std::shared_ptr<std::vector<MoisStatEtab>> Mois;
    uint8_t Comptabilisation = 0;
    uint32_t ElevesAbsentsAnnee = 0;
    uint32_t GarconsAbsentsAnnee = 0;
    uint32_t FillesAbsentesAnnee = 0;
    int32_t Niveau = 0; // 0 every level, -1 without class, else a level record number
    int32_t Classe = 0; // 0 every class, else a class record number
};
extern ContexteStatEtabAbs StatEtabAbs;
// The context while view 7 is active, else null.
extern ContexteStatEtabAbs* StatEtabAbsActif;

constexpr int kNombreColonnesStatEtab = 17;
extern const char* const NomsColonnesStatEtab[kNombreColonnesStatEtab];
// The sort column's name (at most 30 characters), kept until the program ends.
extern std::string ColonneTriStatEtab;

// The month table afresh, its rows, the year's absent pupils and the sort; from the counting mode
// and filters of the context.
void ConstruireStatEtabAbs();
void LibererStatEtabAbsTable();
void TrierStatEtab(const std::string& colonne);
// The month at that position of the display order (from 1), none past the last.
const MoisStatEtab* MoisStatEtabALaPosition(uint32_t position);
// The same month made the current one of the list's walks and of the forms without a month; the next.
const MoisStatEtab& MoisCourantStatEtab();
uint32_t CompterMoisStatEtab();
bool AllerAuMoisStatEtab(uint32_t position);
bool AvancerMoisStatEtab();

// The texts of a month row, by column (0 to 16), the form without one the current month's; those of
// the totals row.
std::string TexteMoisStatEtab(const MoisStatEtab& mois, int colonne);
std::string TexteMoisStatEtab(int colonne);
std::string TexteTotalStatEtab(int colonne);
// The column's hint after the counting mode.
std::string HintColonneStatEtab(int colonne);
// A mean duration in hundredths of places as hours and minutes ("02h05").
std::string HeuresMinutesDureeMoyenneStatEtab(uint32_t centiemesDePlaces);
// Minutes as hours and minutes, each of at least two digits.
std::string HeuresMinutesStatEtab(int64_t minutes);

// Getters of the current month row and of the totals row, read by the printouts.
void StatEtabTexteColMois(std::string& texte);
void StatEtabTexteColNbrTotalGarcons(std::string& texte);
void StatEtabTexteColNbrTotalFilles(std::string& texte);
void StatEtabTexteColNbrTotalEleves(std::string& texte);
void StatEtabTexteColDJOuvrees(std::string& texte);
void StatEtabTexteColRecevable(std::string& texte);
void StatEtabTexteColNonRecevable(std::string& texte);
void StatEtabTexteColTotalRecevableNonRecevable(std::string& texte);
void StatEtabTexteColNbrElevesParChoix(std::string& texte);
void StatEtabTexteColTauxElevesParChoix(std::string& texte);
void StatEtabTexteColNbrGarcons(std::string& texte);
void StatEtabTexteColTauxGarcons(std::string& texte);
void StatEtabTexteColNbrFilles(std::string& texte);
void StatEtabTexteColTauxFilles(std::string& texte);
void StatEtabTexteColNbrEleves(std::string& texte);
void StatEtabTexteColTauxEleves(std::string& texte);
void StatEtabTexteColDureeMoyenne(std::string& texte);
void StatEtabTotalTexteColMois(std::string& texte);
void StatEtabTotalTexteColNbrTotalGarcons(std::string& texte);
void StatEtabTotalTexteColNbrTotalFilles(std::string& texte);
void StatEtabTotalTexteColNbrTotalEleves(std::string& texte);
void StatEtabTotalTexteColDJOuvrees(std::string& texte);
void StatEtabTotalTexteColRecevable(std::string& texte);
void StatEtabTotalTexteColNonRecevable(std::string& texte);
void StatEtabTotalTexteColTotalRecevableNonRecevable(std::string& texte);
void StatEtabTotalTexteColNbrElevesParChoix(std::string& texte);
void StatEtabTotalTexteColTauxElevesParChoix(std::string& texte);
void StatEtabTotalTexteColNbrGarcons(std::string& texte);
void StatEtabTotalTexteColTauxGarcons(std::string& texte);
void StatEtabTotalTexteColNbrFilles(std::string& texte);
void StatEtabTotalTexteColTauxFilles(std::string& texte);
void StatEtabTotalTexteColNbrEleves(std::string& texte);
void StatEtabTotalTexteColTauxEleves(std::string& texte);
void StatEtabTotalTexteColDureeMoyenne(std::string& texte);

class TFicheAffichageStatEtabAbs : public vcl::TForm {
public:
    explicit TFicheAffichageStatEtabAbs(QWidget* owner = nullptr);
    ~TFicheAffichageStatEtabAbs() override;

    TVyxPanel* PanelAffichageStatEtabAbs;
    TVyxPanel* PanelNiveaux;
    vcl::TLabel* LabelNiveaux;
    QComboBox* CBNiveaux;
    vcl::TLabel* LabelClasse;
    QComboBox* CBClasse;
    TVyxSortedStringList* ListeStatEtab;
    TVyxSortedStringList* ListeTotalStatEtab;
    // What the combos' items stand for: level record numbers (-1 without class), class record numbers;
    // item 0 is every level (every class) and stands for 0.
    std::vector<int32_t> NiveauxCombo, ClassesCombo;

    void FormCreate();
    void DeclarerColonnesStatEtab();
    void RemplirNiveaux();
    void RemplirClasses();
    void CBNiveauxChange(int index);
    void CBClasseChange(int index);
    void ListeSurTrierColonnes();
};

void AfficherStatEtabAbs(QWidget* hote);
void RetirerStatEtabAbs();
void ActualiserStatEtabAbs();
void DisposerStatEtabAbs();
// The form while the view is shown, else null.
TFicheAffichageStatEtabAbs* FicheStatEtabAbs();

void InitialiserStatEtabAbs();
void FinaliserStatEtabAbs();

} // namespace tvl
