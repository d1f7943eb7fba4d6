#pragma once
// The host of the absence recaps and statistics: one screen docked in a page of the attendance tab
// (and later of the statistics tab) that shows one of three groups of views (recaps, absence
// statistics, lateness statistics) over the display period, with the week selector and the period
// chooser on top, the group's view buttons, a title strip, the criteria panel or a list at the left
// and the current view's display panel. The views register here from their own module start.
#include <cstdint>
#include <vector>

#include <QPointer>

#include "controls/RegistreCoquille.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"

class QWidget;

namespace tvl {

class TObjetDomaine;
class TVyxSpeedButton;
namespace vcl {
class TLabel;
}

// The views, by number; 0 is none.
constexpr uint8_t kVueStatAucune = 0, kVueRecapAbsRet = 1, kVueRecapListe = 2, kVueRecapTableau = 3, kVueRecapRepas = 4,
                  kVueTauxClasseAbs = 5, kVueTauxMotifAbs = 6, kVueTauxEtablissement = 7, kVueTauxFiliere = 8,
                  kVueTauxClasseRet = 9, kVueTauxMotifRet = 10;
constexpr int kNombreVuesStatAbsenceRetard = 11;
// The groups of views.
constexpr uint8_t kGroupeRecapitulatifs = 0, kGroupeStatistiquesAbsences = 1, kGroupeStatistiquesRetards = 2;

class TFicheAffichageStatAbsenceRetard : public vcl::TForm {
public:
    explicit TFicheAffichageStatAbsenceRetard(QWidget* owner = nullptr);
    ~TFicheAffichageStatAbsenceRetard() override;

    TVyxPanel* PanelAffichageStatAbsenceRetard; // the docked panel
    TVyxPanel* PanelTitrePeriodeBoutons;
    TVyxPanel* PanelTitrePeriode;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;   // the absence period chooser docks here
    TVyxPanel* PanelBoutons; // the group's button panel docks here
    TVyxPanel* PanelAffStatGauche;
    TVyxPanel* PanelChoixStatistiques;
    TVyxPanel* PanelCriteresOuListe; // the criteria panel or the per-pupil recap's list
    TVyxPanel* PanelAffStatDroit;
    TVyxPanel* PanelDomaineEtTitre;
    TVyxPanel* PanelTitreEtChoixComptabilisationAffichageStatistiques;
    TVyxPanel* PanelTitreStatistiques;
    TVyxPanel* PanelChoixComptabilisationStatistiques;
    TVyxPanel* PanelBoutonLigneColonne;
    TVyxPanel* PanelChoixGenreFiliereStatistiques;
    TVyxPanel* PanelAffichageStatistiques; // the views' display panel
    TVyxPanel* PanelMessagePasDVyx;
    vcl::TLabel* LabelMessagePasDVyx;
    TObjetDomaine* DomaineStatistique; // the week selector
    // One button panel per group, moved into PanelBoutons for the group shown; a button's tag is its view.
    TVyxPanel* PanelBoutonsRecapitulatifs;
    TVyxPanel* PanelBoutonsStatistiquesAbs;
    TVyxPanel* PanelBoutonsStatistiquesRet;
    TVyxSpeedButton *BtnRecapAbsRet, *BtnRecapListe, *BtnRecapTableau, *BtnRecapRepas;
    TVyxSpeedButton *BtnTauxParClasseAbs, *BtnTauxParMotifAbs, *BtnTauxEtablissementAbs, *BtnTauxFiliereAbs;
    TVyxSpeedButton *BtnTauxParClasseRet, *BtnTauxParMotifRet;

    // Titles, the group's buttons and what the user's rights and the base's settings hide.
    void FormCreate();
    void BtnGenreAffichageClick(TVyxSpeedButton* bouton);
    void DomaineSurPreModificationDomaine();
    void DomaineSurPostModificationDomaine();
    // Every button of the three panels, in tag order.
    std::vector<TVyxSpeedButton*> Boutons() const;
};

// A view's four routines by its number (1 to 10); a number already taken is refused.
bool InscrireVueStatAbsenceRetard(uint8_t vue, TVueCoquille routines);
// The view put in that number, the one it held given back (tests watch the switching this way).
TVueCoquille RemplacerVueStatAbsenceRetard(uint8_t vue, TVueCoquille routines);

// The host form while docked, else null.
TFicheAffichageStatAbsenceRetard* FicheStatAbsenceRetard();
bool HoteStatAbsenceRetardOuvert();
// The current view (0 none); each view sets it as it activates and puts 0 back as it leaves.
uint8_t VueStatAbsenceRetard();
void DefinirVueStatAbsenceRetard(uint8_t vue);
// The group shown.
uint8_t GroupeStatAbsenceRetard();
// The group the next docking shows, for a host other than the attendance tab (not while docked).
void ChoisirGroupeStatAbsenceRetard(uint8_t groupe);
// A refresh is running: period changes made by it start no other.
bool ActualisationStatEnCours();

void AfficherStatAbsenceRetard(QWidget* hote);
void RetirerStatAbsenceRetard();
void ActualiserStatAbsenceRetard(bool reconstruirePanelEleves);
void DisposerStatAbsenceRetard();
void ChoisirVueStatAbsenceRetard(uint8_t vue, int32_t argument);
void ChoisirVueDepuisMenu(uint8_t vue);
void MasquerVuesStatAbsenceRetard();
// The refresh, then the establishment-wide rates.
void ActualiserStatEtTauxEtablissement();
// What computes the establishment-wide rates after that refresh, set by the view that shows them
// (null: nothing to compute).
void DefinirCalculTauxEtablissementStatAbsenceRetard(void (*calcul)());

// The group a page of the attendance tab shows (the recaps page when out of range).
uint8_t GroupeDePageStatAbsenceRetard(int page);
// The group a view belongs to.
uint8_t GroupeDeVueStatAbsenceRetard(uint8_t vue);
// The view shown when the group is next shown; it survives undocking.
uint8_t DerniereVueGroupeStatAbsenceRetard(uint8_t groupe);
// Tests put back what they found through this.
void DefinirDerniereVueGroupeStatAbsenceRetard(uint8_t groupe, uint8_t vue);
// The current view becomes its group's last one, then every view leaves.
void MemoriserVueStatAbsenceRetard();
// The last view of the group shown when none is current; its buttons follow.
void ActiverVueGroupeStatAbsenceRetard();
// The weeks of the school year that hold the period's dates (1 to 53); empty without dates.
TypeDomaineHebdomadaire SemainesDePeriodeStatAbsenceRetard(double debut, double fin);
// The week selector takes the weeks of the display period.
void DefinirSemainesSelonPeriode();
// The week selector set to the school year and to the weeks the user may see, the display weeks and
// the period chooser following the display period.
void InitialiserSemainesStatAbsenceRetard();
// The period chooser's answer.
void ModificationPeriodeStatRecap(const double debut, const double fin);
// The main window's start of views: no view current.
void InitialiserVuesStatAbsenceRetard();

void InitialiserHoteRecapitulatifs();
void FinaliserHoteRecapitulatifs();

// Panels a docked view lends to the host's strips, each given back to where it came from, last lent
// first back; a panel or parent freed meanwhile is skipped.
class TPanneauxPretes {
public:
    void Preter(TVyxPanel* p, QWidget* hote, vcl::TAlign a = vcl::TAlign::alClient);
    // `remontrer`: each panel is shown again in its own place.
    void Rendre(bool remontrer = true);
    // Each lent panel shown or hidden where it is lent.
    void Montrer(bool visible);

private:
    struct Pret {
        QPointer<TVyxPanel> Panneau;
        QPointer<QWidget> Parent;
        vcl::TAlign Alignement = vcl::TAlign::alNone;
    };
    std::vector<Pret> prets;
};

} // namespace tvl
