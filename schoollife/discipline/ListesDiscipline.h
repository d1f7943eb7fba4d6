#pragma once
// What the discipline lists share: the widgets of their forms, the week selector over their period
// (the weeks shown, the change rules, hints and colours), the period given to the docked period
// chooser, the criteria labels, the pictures of their titles and sent flags, the templates chosen
// in place, and the typed search on the pupils' names.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QImage>

#include "controls/VclBtns.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// The last period of the discipline lists (the punishment and sanction lists and the scheduled
// detentions), written when one is hidden, given to the next one shown.
extern double PeriodeListesDisciplineDe, PeriodeListesDisciplineA;

// The widgets every discipline form builds alike: a borderless panel, a criterion's label, its "..."
// button; the red title's white bold 13-pixel Arial.
TVyxPanel* PanneauListeDiscipline(QWidget* parent, const char* nom, vcl::TAlign a);
vcl::TLabel* LibelleListeDiscipline(QWidget* parent, const char* nom, int x, int y, const std::string& texte);
TVyxSpeedButton* BoutonCritereListeDiscipline(QWidget* parent, const char* nom, int x, int y);
void PolicerTitreListeDiscipline(TVyxPanel* titre);
// One criterion's row in the criteria box: its button at (x, y), its caption and its count label.
struct CritereListeDiscipline {
    TVyxSpeedButton* Bouton;
    vcl::TLabel* Libelle;
    vcl::TLabel* Choisis;
};
CritereListeDiscipline CreerCritereListeDiscipline(QWidget* boite, int x, int y, const char* bouton, const char* libelle,
                                                   const std::string& texte, const char* choisis);

// The selector's caption whole after its number box (as high as the selector), the weeks keeping
// the width they had: the selector grows by what the caption needs beyond its default share.
void ElargirLibelleSemainesDiscipline(TObjetDomaine& domaine);

// The week selector of a discipline list over the period it filters on. `DonnerPeriode` receives
// the period a change of the weeks gives; the list hands it to the period chooser.
class TSemainesListeDiscipline {
public:
    std::function<void(double debut, double fin)> DonnerPeriode;
    // Before every change of the weeks (the list empties its selection then).
    std::function<void()> AvantChangement;

    // The school year's weeks in list mode, with the hints, the colours and the change handlers.
    void Preparer(TObjetDomaine& domaine);
    // The weeks holding the period's first and last days.
    void Definir(double debut, double fin);
    void SurPreModification();
    void SurPostModification();

private:
    TObjetDomaine* Domaine = nullptr;
    TypeDomaineHebdomadaire SemaineAvant{};
};

// The first and last weeks (from 1) the selector shows for the period: the week holding the start,
// and the first week whose Sunday is on or after the end; both within 1..53.
std::pair<int32_t, int32_t> SemainesDeLaPeriodeDiscipline(double debut, double fin);
// The period of weeks first..last: Monday of the first to Sunday of the last, within the year.
std::pair<double, double> PeriodeDesSemainesDiscipline(int32_t premiere, int32_t derniere);

// The period to the docked chooser, which answers through its callback; without a chooser the
// callback is called at once.
void DonnerPeriodeAuChoixDiscipline(double debut, double fin, void (*rappel)(TFichePeriodeAbsence*, const PeriodeDates&));
// The remembered period of the discipline lists into `debut`/`fin`; false (left as they are) when
// none was remembered.
bool LirePeriodeListesDiscipline(double& debut, double& fin);

// A set criterion's label: "(all-text)" when complete, else "(n/total : first...)", every name in
// the hint.
void AfficherLibelleCritereDiscipline(vcl::TLabel* label, const std::vector<std::string>& noms, uint32_t total, const char* cleTous);

// The pictures of the discipline lists (any pictures with these roles will do).
enum class PictogrammeDiscipline { Lettre, SMS, Deplier, Replier };
const QImage& ImageListesDiscipline(PictogrammeDiscipline p);
void CentrerImageDiscipline(vcl::TCanvas& c, const vcl::TRect& r, const QImage& img);
// The "no recipient" text over the two grey SMS cells (`deux` spans both), dark on the grey of a
// selected row too.
void DessinerSansDestinataireDiscipline(vcl::TCanvas& c, const vcl::TRect& deux, const std::string& texte);
// The 2-pixel line that closes a block on the cell's right edge.
void FermerBlocDiscipline(vcl::TCanvas& c, const vcl::TRect& r);

// A template chosen in place for a list's record: nothing once its letter (SMS) left; else the
// letter templates of `categories` (bit n: category n), or the SMS templates, offered under the
// control, and the one chosen (0 for none) handed to `poser`. True when `poser` wrote it.
bool ChoisirModeleListeDiscipline(QWidget* ancre, bool sms, uint32_t categories, bool envoye, const std::function<bool(uint32_t modele)>& poser);

// The typed search on the pupils' names: the position of the first row of the first extracted pupil
// at or after the text in name order, from each listed pupil's first row; -1 when none.
int PositionEleveTapeDiscipline(const std::string& texte, const std::map<uint32_t, uint32_t>& premieresLignes);

} // namespace tvl
