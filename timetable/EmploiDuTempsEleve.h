#pragma once
// The pupil's timetable: one week of the courses of the one selected pupil (his classes' and groups'
// courses) on the week grid, as the "Emploi du temps" tab of the pupil file. A week chooser above the
// grid picks the week among those the pupil is at school; the title asks for the missing selection in
// red. The week chooser's preparation, its colours and the cell drawing are shared with the class's
// timetable (timetable/EmploiDuTempsClasse.h).
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TGrilleZoom;
class TCustomGrilleZoom;

// ---- What both timetable screens share

// The settings of a timetable screen's week chooser, those of every school-year week chooser
// (lessons/ChoixSemainesAnnee.h), its post-modification event bound to `apresChoix`.
void ConfigurerChoixSemainesEmploiDuTemps(TObjetDomaine* choix, std::function<void()> apresChoix);
// The chooser set to the school year in single-week mode; `possibles` (when given) the weeks that can
// be chosen. An empty remembered set becomes today's week, one outside `possibles` their first week;
// the selector then shows it.
void PreparerChoixSemainesEmploiDuTemps(TObjetDomaine* choix, TypeDomaineHebdomadaire& retenue,
                                        const TypeDomaineHebdomadaire* possibles);
// The date of the week's open day shown in a grid column (first shown day from 1).
double DateColonneEmploiDuTemps(int32_t colonne, int32_t premierJour, int32_t semaine);
// The cell at that column and row of the week shows no course: its half-day is not worked, its day is
// a public holiday or lies before the school year.
bool CelluleEmploiDuTempsFermee(int32_t colonne, int32_t ligne, int32_t premierJour, int32_t semaine);
// A timetable screen's cell: hatched when closed, and the blue line above the first afternoon place.
void DessinerCelluleEmploiDuTemps(vcl::TCanvas& c, const vcl::TRect& r, int32_t colonne, int32_t ligne,
                                  int32_t premierJour, int32_t semaine, vcl::TColor couleurGrille);
// The grid's own cell painting, then the screen's closed cells and midday line.
void InstallerDessinEmploiDuTemps(TGrilleZoom& grille);

// The form of both screens: the title over the week chooser and the grid, in the panel lent to the
// host.
class TFicheAffEmploiDuTps : public vcl::TForm {
public:
    TFicheAffEmploiDuTps(QWidget* owner, const char* nom);

    TVyxPanel* PanelFond;
    TVyxPanel* PanelFondGrille;
    TVyxPanel* PanelTitreGrille;
    vcl::TLabel* LabelTitreGrille;
    TVyxPanel* PanelGrille;
    TObjetDomaine* ObjetDomaine;
    TVyxPanel* PanelGrilleVyx;

    // The week chooser's height back to 36.
    void PanelGrillePreResize();
    // Another week picked in the chooser.
    virtual void ObjetDomaineSurPostModificationDomaine() = 0;
};

// ---- The pupil's screen

class TFicheAffEmploiDuTpsEleve : public TFicheAffEmploiDuTps {
public:
    explicit TFicheAffEmploiDuTpsEleve(QWidget* owner = nullptr);
    ~TFicheAffEmploiDuTpsEleve() override;

    std::unique_ptr<TGrilleZoom> GrilleVyxEleve;

    void FormCreate();
    void ObjetDomaineSurPostModificationDomaine() override;
    void CreerGrille();
    void LibererGrille();
};

// The weeks the pupil screen can show: the school year in the pupils view, else the current period;
// with exactly one pupil selected, cut to his entry and leaving dates when they lie inside.
TypeDomaineHebdomadaire SemainesPossiblesEleve();
// The week the screen shows again when it comes back; empty at start.
extern TypeDomaineHebdomadaire SemaineEmploiDuTempsEleve;

// The four routines of the pupil file's tab, and the school-year settings' reset.
void AfficherEmploiDuTempsEleve(QWidget* panel);
void MasquerEmploiDuTempsEleve();
void ActualiserEmploiDuTempsEleve(bool redimensionner);
void ReinitialiserSemaineEmploiDuTempsEleve();
void PreparerSemainesEmploiDuTempsEleve();
bool EmploiDuTempsEleveAffiche();
// The form while shown, else null.
TFicheAffEmploiDuTpsEleve* FicheAffEmploiDuTpsEleve();

void InitialiserEmploiDuTempsEleve();
void FinaliserEmploiDuTempsEleve();

} // namespace tvl
