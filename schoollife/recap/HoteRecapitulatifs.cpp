#include "schoollife/recap/HoteRecapitulatifs.h"

#include <QWidget>
#include <utility>

#include "controls/EcranAncre.h"
#include "controls/TableVues.h"
#include "platform/vcl/Builder.h"
#include "schoollife/absence/OngletAbsences.h"

namespace tvl {

namespace {

TVyxPanel* PanneauHoteRecapitulatifs(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

TTableVues<kNombreVuesStatAbsenceRetard> vuesHoteRecapitulatifs;
uint8_t vueCouranteHoteRecapitulatifs = kVueStatAucune;
uint8_t groupeHoteRecapitulatifs = kGroupeRecapitulatifs;
bool actualisationHoteRecapitulatifs = false;
TFicheAffichageStatAbsenceRetard* ficheHoteRecapitulatifs = nullptr;
bool ancreHoteRecapitulatifs = false;

TEcranAncre<TFicheAffichageStatAbsenceRetard> ecranHoteRecapitulatifs = [] {
    using F = TFicheAffichageStatAbsenceRetard;
    TEcranAncre<F> e(&ficheHoteRecapitulatifs, &ancreHoteRecapitulatifs);
    e.SuivreTailleHote = true;
    e.Panneaux = {&F::PanelAffichageStatAbsenceRetard};
    e.SurPoser = [](F&, QWidget*, int32_t) { ChoisirVueStatAbsenceRetard(kVueRecapListe, 0); };
    e.SurRetirer = [](F&) { MasquerVuesStatAbsenceRetard(); };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerStatAbsenceRetard(); };
    return e;
}();

} // namespace

TFicheAffichageStatAbsenceRetard::TFicheAffichageStatAbsenceRetard(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageStatAbsenceRetard");
    SetBorderStyle(TFormBorderStyle::bsNone);
    auto p = PanneauHoteRecapitulatifs;
    PanelAffichageStatAbsenceRetard = p(this, "PanelAffichageStatAbsenceRetard", TAlign::alClient);
    PanelTitrePeriodeBoutons = p(PanelAffichageStatAbsenceRetard, "PanelTitrePeriodeBoutons", TAlign::alTop);
    PanelTitrePeriodeBoutons->SetHeight(22);
    PanelTitrePeriode = p(PanelTitrePeriodeBoutons, "PanelTitrePeriode", TAlign::alClient);
    PanelBoutons = p(PanelTitrePeriodeBoutons, "PanelBoutons", TAlign::alRight);
    PanelDates = p(PanelTitrePeriode, "PanelDates", TAlign::alRight);
    PanelTitre = p(PanelTitrePeriode, "PanelTitre", TAlign::alClient);
    PanelAffStatGauche = p(PanelAffichageStatAbsenceRetard, "PanelAffStatGauche", TAlign::alLeft);
    PanelAffStatGauche->SetWidth(293);
    PanelChoixStatistiques = p(PanelAffStatGauche, "PanelChoixStatistiques", TAlign::alTop);
    PanelCriteresOuListe = p(PanelAffStatGauche, "PanelCriteresOuListe", TAlign::alClient);
    PanelAffStatDroit = p(PanelAffichageStatAbsenceRetard, "PanelAffStatDroit", TAlign::alClient);
    PanelDomaineEtTitre = p(PanelAffStatDroit, "PanelDomaineEtTitre", TAlign::alTop);
    PanelTitreEtChoixComptabilisationAffichageStatistiques =
        p(PanelDomaineEtTitre, "PanelTitreEtChoixComptabilisationAffichageStatistiques", TAlign::alBottom);
    PanelTitreEtChoixComptabilisationAffichageStatistiques->SetHeight(24);
    PanelTitreStatistiques = p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelTitreStatistiques", TAlign::alClient);
    PanelChoixComptabilisationStatistiques =
        p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelChoixComptabilisationStatistiques", TAlign::alRight);
    PanelBoutonLigneColonne = p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelBoutonLigneColonne", TAlign::alRight);
    PanelChoixGenreFiliereStatistiques =
        p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelChoixGenreFiliereStatistiques", TAlign::alRight);
    PanelAffichageStatistiques = p(PanelAffStatDroit, "PanelAffichageStatistiques", TAlign::alClient);
    PanelMessagePasDVyx = p(PanelAffichageStatistiques, "PanelMessagePasDVyx", TAlign::alNone);
    PanelMessagePasDVyx->hide();
}

TFicheAffichageStatAbsenceRetard::~TFicheAffichageStatAbsenceRetard() = default;

bool InscrireVueStatAbsenceRetard(uint8_t vue, TVueCoquille routines) { return vuesHoteRecapitulatifs.Inscrire(vue, std::move(routines)); }
TVueCoquille RemplacerVueStatAbsenceRetard(uint8_t vue, TVueCoquille routines) {
    return vuesHoteRecapitulatifs.Remplacer(vue, std::move(routines));
}

TFicheAffichageStatAbsenceRetard* FicheStatAbsenceRetard() { return ancreHoteRecapitulatifs ? ficheHoteRecapitulatifs : nullptr; }
bool HoteStatAbsenceRetardOuvert() { return ancreHoteRecapitulatifs; }
uint8_t VueStatAbsenceRetard() { return vueCouranteHoteRecapitulatifs; }
void DefinirVueStatAbsenceRetard(uint8_t vue) { vueCouranteHoteRecapitulatifs = vue; }
uint8_t GroupeStatAbsenceRetard() { return groupeHoteRecapitulatifs; }
bool ActualisationStatEnCours() { return actualisationHoteRecapitulatifs; }

void AfficherStatAbsenceRetard(QWidget* hote) { ecranHoteRecapitulatifs.Afficher(hote, 0); }
void RetirerStatAbsenceRetard() { ecranHoteRecapitulatifs.Retirer(); }

void ActualiserStatAbsenceRetard(bool) {
    if (!ancreHoteRecapitulatifs || actualisationHoteRecapitulatifs) return;
    actualisationHoteRecapitulatifs = true;
    vuesHoteRecapitulatifs.Actualiser(vueCouranteHoteRecapitulatifs, 0);
    vuesHoteRecapitulatifs.Redimensionner(vueCouranteHoteRecapitulatifs);
    actualisationHoteRecapitulatifs = false;
}

void DisposerStatAbsenceRetard() {
    if (!ancreHoteRecapitulatifs) return;
    vuesHoteRecapitulatifs.Redimensionner(vueCouranteHoteRecapitulatifs);
}

void ChoisirVueStatAbsenceRetard(uint8_t vue, int32_t argument) {
    if (vue == vueCouranteHoteRecapitulatifs && vue != kVueStatAucune && argument == 0) return;
    vuesHoteRecapitulatifs.DesactiverSauf(vue);
    if (vue != kVueStatAucune) {
        if (vuesHoteRecapitulatifs.Inscrite(vue))
            vuesHoteRecapitulatifs.Activer(vue, ficheHoteRecapitulatifs ? ficheHoteRecapitulatifs->PanelAffichageStatistiques : nullptr, argument);
        else vueCouranteHoteRecapitulatifs = vue;
    }
    DisposerStatAbsenceRetard();
}

void ChoisirVueDepuisMenu(uint8_t vue) { ChoisirVueStatAbsenceRetard(vue, 0); }
void MasquerVuesStatAbsenceRetard() { ChoisirVueStatAbsenceRetard(kVueStatAucune, 0); }
void ActualiserStatEtTauxEtablissement() { ActualiserStatAbsenceRetard(false); }

void InitialiserHoteRecapitulatifs() {
    for (int page : {kPageRecapitulatifs, kPageStatistiquesAbsences, kPageStatistiquesRetards}) {
        TVueCoquille v;
        v.Activer = [](QWidget* hote, int32_t p) {
            groupeHoteRecapitulatifs = p == kPageStatistiquesAbsences ? kGroupeStatistiquesAbsences
                                       : p == kPageStatistiquesRetards ? kGroupeStatistiquesRetards
                                                                       : kGroupeRecapitulatifs;
            AfficherStatAbsenceRetard(hote);
        };
        v.Desactiver = [] { RetirerStatAbsenceRetard(); };
        v.Actualiser = [](int32_t a) { ActualiserStatAbsenceRetard(a != 0); };
        v.Redimensionner = [] { DisposerStatAbsenceRetard(); };
        InscrirePageVieScolaire(page, std::move(v));
    }
}

void FinaliserHoteRecapitulatifs() {
    RetirerStatAbsenceRetard();
    vuesHoteRecapitulatifs.Vider();
    vueCouranteHoteRecapitulatifs = kVueStatAucune;
    groupeHoteRecapitulatifs = kGroupeRecapitulatifs;
}

} // namespace tvl
