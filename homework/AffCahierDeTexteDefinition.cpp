// The entry chooser: its table of entry views, the view shown in its display panel, and the two
// view buttons, which sit in the entry screen's hidden button panel while that screen is docked.
#include "homework/AffCahierDeTexteDefinition.h"

#include <array>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "dialogs/PanelEleves.h"
#include "homework/EtatCahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"

namespace tvl {

namespace {

// The entry and list views, which record themselves as the current one once docked; a switch
// closes every other, whoever opened it.
TTableVues<kNombreVuesSaisieCahier> vuesSaisieCahier(PorteeVues::Inscrites);
int vueSaisieCourante = kVueSaisieCahierAucune;
int derniereVueSaisie = kVueSaisieCahier;

// PageCahierDeTexte's value while the per-class entry page is shown.
constexpr int kPageCahierParClasseCourante = 2;

// The view buttons lent to the docked entry screen's hidden button panel, or given back.
void PreterBoutonsVues(bool preter);

bool VueValide(int vue) { return vue > kVueSaisieCahierAucune && vue < kNombreVuesSaisieCahier; }

TEcranAncre<TFicheAffCahierDeTexteDefinition> ecranDefinitionCahier = [] {
    using F = TFicheAffCahierDeTexteDefinition;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffichageCahierDeTexteDefinition};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelBoutonsCahierDeTexte->SetVisible(false); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        const int vue = vueSaisieCourante != kVueSaisieCahierAucune ? vueSaisieCourante : derniereVueSaisie;
        f.BtnAffSaisie->SetDown(vue == kVueSaisieCahier);
        f.BtnAffListe->SetDown(vue == kVueListeCahier);
        AfficherVueSaisieCourante();
        DisposerDefinitionCahierDeTexte();
    };
    e.SurRetirer = [](F& f) {
        f.PanelBoutonsCahierDeTexte->SetVisible(false);
        RetenirEtMasquerVuesSaisie();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerDefinitionCahierDeTexte(); };
    return e;
}();

void PreterBoutonsVues(bool preter) {
    TFicheAffCahierDeTexteDefinition* d = ecranDefinitionCahier.FicheCourante();
    if (!d) return;
    TVyxPanel* boutons = d->PanelBoutonsCahierDeTexte;
    TFicheAffSaisieCahier* s = FicheSaisieCahier();
    QWidget* parent = preter && s ? static_cast<QWidget*>(s->PanelBoutonsAffichage) : static_cast<QWidget*>(d);
    if (boutons->parentWidget() != parent) boutons->SetParent(parent);
}

} // namespace

TFicheAffCahierDeTexteDefinition::TFicheAffCahierDeTexteDefinition() : TForm(nullptr) {
    setObjectName("FicheAffCahierDeTexteDefinition");
    resize(800, 600);
    PanelAffichageCahierDeTexteDefinition =
        vcl::Child<TVyxPanel>(this, "PanelAffichageCahierDeTexteDefinition").Bounds(5, 0, 780, 560);
    PanelAffichageCahierDeTexteDefinition->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsCahierDeTexte = vcl::Child<TVyxPanel>(this, "PanelBoutonsCahierDeTexte").Bounds(730, 560, 60, 30);
    PanelBoutonsCahierDeTexte->SetBevelOuter(TBevelCut::bvNone);
    int gauche = 2;
    for (TVyxSpeedButton** b : {&BtnAffSaisie, &BtnAffListe}) {
        const int32_t tag = b == &BtnAffSaisie ? kVueSaisieCahier : kVueListeCahier;
        *b = vcl::Child<TVyxSpeedButton>(PanelBoutonsCahierDeTexte, tag == kVueSaisieCahier ? "BtnAffSaisie" : "BtnAffListe")
                 .Bounds(gauche, 2, 26, 26)
                 .Tag(tag);
        (*b)->Flat = true;
        (*b)->GroupIndex = 1;
        (*b)->OnClick = [this, tag](vcl::TObject*) { BtnAfficherClick(tag); };
        gauche += 28;
    }
}

void TFicheAffCahierDeTexteDefinition::BtnAfficherClick(int32_t tag) {
    if (TerminerSaisieEnCoursPourClic()) {
        // the click only ended the entry: the current view's button stays down
        BtnAffSaisie->SetDown(vueSaisieCourante == kVueSaisieCahier);
        BtnAffListe->SetDown(vueSaisieCourante == kVueListeCahier);
        return;
    }
    if (!VueValide(tag)) return;
    (tag == kVueSaisieCahier ? BtnAffSaisie : BtnAffListe)->SetDown(true);
    ChoisirVueDefinitionCahier(tag);
}

void AfficherDefinitionCahierDeTexte(QWidget* hote) { ecranDefinitionCahier.Afficher(hote); }

void RetirerDefinitionCahierDeTexte() { ecranDefinitionCahier.Retirer(); }

void ActualiserDefinitionCahierDeTexte(int32_t argument) {
    if (!ecranDefinitionCahier.Affichee()) return;
    vuesSaisieCahier.Actualiser(vueSaisieCourante, argument);
}

void DisposerDefinitionCahierDeTexte() {
    TFicheAffCahierDeTexteDefinition* f = ecranDefinitionCahier.FicheAffichee();
    if (!f) return;
    const int vue = vueSaisieCourante;
    if (vue != kVueListeCahier) vuesSaisieCahier.Redimensionner(vue);
    if (QWidget* hote = ecranDefinitionCahier.Hote())
        f->PanelAffichageCahierDeTexteDefinition->setGeometry(5, 0, std::max(0, hote->width() - 15), hote->height());
    vuesSaisieCahier.Redimensionner(vue);
    DimensionnerPanelElevesSelection();
}

void ChoisirVueSaisieCahier(int vue, int32_t argument) {
    if (vue < 0 || vue >= kNombreVuesSaisieCahier) return;
    if (vue == vueSaisieCourante && argument == vuesSaisieCahier.Page(vue).Argument) return;
    vuesSaisieCahier.DesactiverSauf(vue);
    TFicheAffCahierDeTexteDefinition* f = ecranDefinitionCahier.FicheAffichee();
    if (vue == kVueSaisieCahierAucune || !f) return;
    vuesSaisieCahier.Activer(vue, f->PanelAffichageCahierDeTexteDefinition, argument);
}

void ChoisirVueDefinitionCahier(int vue) {
    if (vue == vueSaisieCourante || vue < 0 || vue >= kNombreVuesSaisieCahier) return;
    ChoisirVueSaisieCahier(vue, vuesSaisieCahier.Page(vue).Argument);
    AdapterTailleEcran(true);
}

void AfficherVueSaisieCourante() {
    ChoisirVueSaisieCahier(vueSaisieCourante != kVueSaisieCahierAucune ? vueSaisieCourante : derniereVueSaisie, 0);
}

void RetenirEtMasquerVuesSaisie() {
    if (vueSaisieCourante != kVueSaisieCahierAucune) derniereVueSaisie = vueSaisieCourante;
    MasquerVuesSaisieCahier();
}

void MasquerVuesSaisieCahier() { ChoisirVueSaisieCahier(kVueSaisieCahierAucune, 0); }

void InitialiserVuesSaisieCahier() {
    vuesSaisieCahier.Vider();
    for (int vue = kVueSaisieCahier; vue < kNombreVuesSaisieCahier; ++vue) {
        TVueCoquille v;
        v.Activer = [vue](QWidget* hote, int32_t) {
            AfficherSaisieCahier(hote, PageCahierDeTexte() == kPageCahierParClasseCourante);
            if (!FicheSaisieCahier()) return;
            vueSaisieCourante = vue;
            PreterBoutonsVues(true);
        };
        v.Desactiver = [] {
            // the buttons come home first: the screen's form is freed at the next idle time
            PreterBoutonsVues(false);
            RetirerSaisieCahier();
            vueSaisieCourante = kVueSaisieCahierAucune;
        };
        v.Actualiser = [](int32_t argument) { ActualiserSaisieCahier(argument != 0); };
        v.Redimensionner = DisposerSaisieCahier;
        vuesSaisieCahier.Inscrire(vue, std::move(v));
    }
}

int VueSaisieCahierCourante() { return vueSaisieCourante; }
int DerniereVueSaisieCahier() { return derniereVueSaisie; }
bool DefinitionCahierDeTexteAffichee() { return ecranDefinitionCahier.Affichee(); }
TFicheAffCahierDeTexteDefinition* FicheAffCahierDeTexteDefinition() { return ecranDefinitionCahier.FicheAffichee(); }

void InitialiserAffCahierDeTexteDefinition() {
    vueSaisieCourante = kVueSaisieCahierAucune;
    derniereVueSaisie = kVueSaisieCahier;
    InitialiserVuesSaisieCahier();
    RegistreCoquille().AjouterFermetureVues(MasquerVuesSaisieCahier);
}

void FinaliserAffCahierDeTexteDefinition() {
    ecranDefinitionCahier.Finaliser();
    vuesSaisieCahier.Vider();
    vueSaisieCourante = kVueSaisieCahierAucune;
    derniereVueSaisie = kVueSaisieCahier;
}

} // namespace tvl
