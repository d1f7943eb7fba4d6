#pragma once
// Views 6 (absences) and 10 (lateness) of the absence statistics host: how the amounts of the display
// period split between their reasons, one row per reason used by the classes selected in the classes
// list with its share there and in the whole establishment; in view 6 the health, not receivable and
// inside-the-school shares; the establishment's mean absence rate per pupil (view 6) or its number of
// lateness (view 10); and each class's figure that the classes list shows in its second column. The
// getters are what the school-life printouts read.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"

class QWidget;

namespace tvl {

namespace vcl {
class TLabel;
}

// One reason: its position in the reasons' label index (0 without reason), its shares in hundredths
// of a percent, and the key it sorts on.
struct LigneStatMotif {
    uint32_t Motif;
    uint32_t TauxClasse;
    uint32_t TauxEtab;
    uint32_t CleTri;
};

// The category figures hold the amount while the rows are built, then the share in hundredths of a
// percent. Vue is the view the context was built for (6 or 10).
struct ContexteStatMotifAbsRet {
    // The rows in display order: sort key, reason, class rate, establishment rate.
    std::vector<LigneStatMotif> Lignes;
    uint32_t PremierePlace = 0, DernierePlace = 0;
    uint32_t SanteClasses = 0, SanteEtab = 0;
    uint32_t NonRecevableClasses = 0, NonRecevableEtab = 0;
    uint32_t DansEtabClasses = 0, DansEtabEtab = 0;
    uint8_t Comptabilisation = 0;
    LongSet Classes{};
    uint8_t Vue = 6;
};
extern ContexteStatMotifAbsRet StatMotifAbsRet;
// The context while view 6 or 10 is shown, else null.
extern ContexteStatMotifAbsRet* StatMotifAbsRetActif;

constexpr int kNombreColonnesStatMotif = 3;
extern const char* const NomsColonnesStatMotif[kNombreColonnesStatMotif];
// The remembered sort column (at most 30 characters).
extern std::string ColonneTriStatMotif;

// The context made active for a view with no class selected; freed with its rows.
void ActiverContexteStatMotifAbsRet(uint8_t vue);
void LibererStatMotifAbsRet();
// The window of the display period's days.
void DefinirFenetreStatMotif(double debut, double fin);
// The rows, the category shares and the sort, from the context's window, mode and classes.
void ConstruireStatMotifAbsRet();
void TrierStatMotif(const std::string& colonne);
uint32_t CompterLignesStatMotif();
// The row at that position of the display order (from 1), none past the last.
const LigneStatMotif* LigneStatMotifALaPosition(uint32_t position);
// The same row made the current one of the list's walks and of the forms without a row; the next.
bool AllerALaLigneStatMotif(uint32_t position);
bool AvancerLigneStatMotif();
const LigneStatMotif& LigneCouranteStatMotif();

// The cells of a row; the forms without one read the current row.
uint32_t LireCouleurMotifStatMotif(const LigneStatMotif& ligne);
std::string LireCodeMotifStatMotif(const LigneStatMotif& ligne);
std::string LireLibelleMotifStatMotif(const LigneStatMotif& ligne);
std::string StatMotifTexteColStatClasseTauxClasse(const LigneStatMotif& ligne);
std::string StatMotifTexteColStatClasseTauxEtab(const LigneStatMotif& ligne);
uint32_t LireCouleurMotifStatMotif();
std::string LireCodeMotifStatMotif();
std::string LireLibelleMotifStatMotif();
std::string StatMotifTexteColStatClasseTauxClasse();
std::string StatMotifTexteColStatClasseTauxEtab();
// The context's category shares.
std::string StatMotifTexteTauxSanteClasses();
std::string StatMotifTexteTauxSanteEtab();
std::string StatMotifTexteTauxNonRecevableClasses();
std::string StatMotifTexteTauxNonRecevableEtab();
std::string StatMotifTexteTauxDansEtabClasses();
std::string StatMotifTexteTauxDansEtabEtab();
// Hundredths shown as "12,50%".
std::string TexteTauxStatMotif(uint32_t centiemes);

// On the classes table's current class; 0 while the context is not active.
uint32_t TauxMoyenClasseStatMotif();
uint32_t NombreRetardsClasseStatMotif();
// The same for that class (record number); 0 for a class without pupils in the year or deleted.
uint32_t TauxMoyenClasseStatMotif(uint32_t classe);
uint32_t NombreRetardsClasseStatMotif(uint32_t classe);
uint32_t TauxMoyenEtablissementStatMotif();
uint32_t NombreRetardsEtablissementStatMotif();

class TFicheAffichageStatMotifAbsRet : public vcl::TForm {
public:
    explicit TFicheAffichageStatMotifAbsRet(QWidget* owner = nullptr);
    ~TFicheAffichageStatMotifAbsRet() override;

    TVyxPanel* PanelAffichageStatMotifAbsRet;
    TVyxPanel* PanelHautStatMotif;
    TVyxSortedStringList* ListeStatMotif;
    TVyxPanel* PanelBasStatMotif;
    vcl::TLabel* LabelClasses;
    TVyxPanel* PanelLegendeStatMotif1;
    TVyxPanel* PanelTauxEtablissement;
    TVyxPanel* PanelLegendeStatMotif2;
    vcl::TLabel *LabelSante, *LabelNonRecevable, *LabelDansEtablissement;
    TVyxPanel* PanelLegendeStatMotif3;
    vcl::TLabel *LabelTauxSante, *LabelTauxNonRecevable, *LabelTauxDansEtablissement;

    void DeclarerColonnesStatMotif();
    void ListeSurTrierColonnes();
    void AfficherLegendeStatMotif();
    // The establishment's rate computed and shown, after a click in course-hours mode.
    void AfficherTauxEtablissementClick();
};

void AfficherStatMotifAbsRet(QWidget* hote);
void RetirerStatMotifAbsRet();
void ActualiserStatMotifAbsRet();
void DisposerStatMotifAbsRet();
// The establishment panel filled behind the wait window; in course-hours mode the rate is offered.
void PatienterTauxEtablissementStatMotif();
TFicheAffichageStatMotifAbsRet* FicheStatMotifAbsRet();

// The classes the statistics were computed for, by record number.
std::vector<uint32_t> ClassesEcranStatMotif();
// The printout's figures for those classes (by record number, read in that order). When they are
// not the view's own, the statistics are built for them and built again for the view's afterwards.
struct SourceImpStatMotif SourceEcranStatMotif(const std::vector<uint32_t>& classes);

void InitialiserStatMotifAbsRet();
void FinaliserStatMotifAbsRet();

} // namespace tvl
