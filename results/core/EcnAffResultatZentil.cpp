#include "results/core/EcnAffResultatZentil.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/FicheResultats.h"
#include "tables/notes/TableauResultats.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"

namespace tvl {

TFicheAffichageResultatZentil* FicheAffichageResultatZentil = nullptr;

namespace {

constexpr int kHauteurBasZentil = 64, kHautResultatZentil = 30;
// the general parameters dialog on its preferences tab, at the results page, where the page is hidden
constexpr int kOngletParametresPreferencesZentil = 2, kSousPageResultatsZentil = 1;
constexpr uint32_t kVertZentil = 0x008000, kRougeZentil = 0x0000FF;

// The third averages are on because this page turned them on: whatever path takes the page away
// (undocking, its host destroyed under it, the form freed) turns them off.
bool zentilAllume = false;
// While docked, the classes list's selection also enables or disables the bottom bar; what the list
// did before comes back when the page leaves.
std::function<void()> suiviClassesAvantZentil;
bool suiviClassesPris = false;

void SuivreClassesZentil() {
    TFicheListeRessources* liste = FicheListeClasses();
    if (!liste || suiviClassesPris) return;
    suiviClassesAvantZentil = liste->SurChangementSelection;
    suiviClassesPris = true;
    liste->SurChangementSelection = [] {
        if (suiviClassesAvantZentil) suiviClassesAvantZentil();
        ActualiserControlesZentil();
    };
}

void RendreSuiviClassesZentil() {
    if (!suiviClassesPris) return;
    if (TFicheListeRessources* liste = FicheListeClasses()) liste->SurChangementSelection = suiviClassesAvantZentil;
    suiviClassesAvantZentil = nullptr;
    suiviClassesPris = false;
}

void AllumerZentil() {
    zentilAllume = true;
    ZentilAffiche = true;
    TroisiemeMoyenne.FormeActive = AdministrationEcrans.ModeZentil();
}

void EteindreZentil() {
    if (!zentilAllume) return;
    zentilAllume = false;
    DesactiverVueResultatGroupeClasse(kVueResultatMoyenne);
    RendreSuiviClassesZentil();
    TroisiemeMoyenne.FormeActive = 0;
    ZentilAffiche = false;
}

// The averages computed again without rebuilding their rows and columns: each row's Zentil choices
// per column are kept.
void RecalculerSurPlace() {
    struct Garde {
        Garde() { RecalculSurPlace = true; }
        ~Garde() { RecalculSurPlace = false; }
    } garde;
    ActualiserVueResultatGroupeClasse(kVueResultatMoyenne, 0);
}

TEcranAncre<TFicheAffichageResultatZentil> ecranResultatZentil = [] {
    using F = TFicheAffichageResultatZentil;
    TEcranAncre<F> e(&FicheAffichageResultatZentil);
    e.Panneaux = {&F::PanelResultatZentil};
    e.PanneauxQt = {[](F& f) -> QWidget* { return f.BtnMasquerZentil; }};
    e.Masquer = true;
    e.MontrerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        AllumerZentil();
        SuivreClassesZentil();
        // the averages table builds itself with the third averages on
        ActiverVueResultatGroupeClasse(kVueResultatMoyenne, f.PanelZentilTableau, 0);
        f.AfficherReglagesZentil();
        ActualiserControlesZentil();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { DisposerPanelResultatZentil(); };
    e.SurRetirer = [](F& f) {
        f.PanelResultatZentil->hide();
        f.BtnMasquerZentil->hide();
        DesactiverVueResultatGroupeClasse(kVueResultatMoyenne);
    };
    e.SurRendre = [](F&) { EteindreZentil(); };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerPanelResultatZentil(); };
    e.SurActualiser = [](F& f, int32_t) {
        // another station may have changed the parameters: the page shows and computes the stored ones
        TroisiemeMoyenne.FormeActive = AdministrationEcrans.ModeZentil();
        f.AfficherReglagesZentil();
        ActualiserVueResultatGroupeClasse(kVueResultatMoyenne, 0);
        ActualiserControlesZentil();
    };
    return e;
}();

int32_t BornerEcartZentil(int32_t e) { return std::clamp<int32_t>(e, 1, 40); }

} // namespace

std::string TexteEcartZentil(int32_t quarts, bool haut) {
    char t[32];
    std::snprintf(t, sizeof t, "%c%1.2f", haut ? '+' : '-', double(quarts) / 4.0);
    std::string s = t;
    std::replace(s.begin(), s.end(), '.', SeparateurDecimal ? SeparateurDecimal : ',');
    return s;
}

uint32_t CouleurEcartZentil(TNote valeur, TNote reference, int32_t ecartHaut, int32_t ecartBas) {
    // an empty or special mark (absent, exempt...) has no gap to colour
    if (!NoteEstNumerique(valeur) || !NoteEstNumerique(reference)) return 0;
    // the whole quarter points of the gap
    const TNote ecart = NoteEcart(valeur, reference);
    const int64_t quarts = (int64_t(NoteUnites(ecart)) * 100 + NoteCentiemes(ecart)) * 4 / 100;
    if (valeur > reference) return quarts >= ecartHaut ? kVertZentil : 0;
    return quarts >= ecartBas ? kRougeZentil : 0;
}

uint32_t CouleurEcartZentil(TNote valeur, TNote reference) {
    return CouleurEcartZentil(valeur, reference, AdministrationEcrans.EcartZentilHaut(), AdministrationEcrans.EcartZentilBas());
}

TFicheAffichageResultatZentil::TFicheAffichageResultatZentil(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatZentil");
    SetCaption("FicheAffichageResultatZentil");
    PanelResultatZentil = vcl::Child<TVyxPanel>(this, "PanelResultatZentil");
    PanelResultatZentil->SetBevelOuter(TBevelCut::bvNone);
    // OnPreResize does nothing: the page lays itself out from its host's size
    PanelZentilBottom = PanneauPlat(PanelResultatZentil, "PanelZentilBottom", vcl::TAlign::alBottom);
    PanelZentilBottom->SetBounds(0, 0, 600, kHauteurBasZentil);
    // the table's host fills what the bar leaves: the table lays itself out from its host's size
    PanelZentilTableau = PanneauPlat(PanelResultatZentil, "PanelZentilTableau", vcl::TAlign::alClient);
    QWidget* bas = PanelZentilBottom;
    auto radio = [this, bas](const char* nom, int tag, const char* cle, int haut) {
        QRadioButton* r = vcl::Child<QRadioButton>(bas, nom).Caption(TraduireCle(cle)).Tag(tag).Bounds(10, haut, 360, 22);
        QObject::connect(r, &QRadioButton::clicked, this, [this, r] { RadioZentilClick(r); });
        return r;
    };
    RadioZentilNiveau = radio("RadioZentilNiveau", 1, "EcnAffResultatZentilCalculNiveau", 8);
    RadioZentilEtablissement = radio("RadioZentilEtablissement", 2, "EcnAffResultatZentilCalculEtab", 34);
    LabelTitreEcart = vcl::Child<QLabel>(bas, "LabelTitreEcart").Caption(TraduireCle("EcnAffResultatZentilEcart")).Bounds(390, 8, 200, 20);
    auto ecart = [this, bas](QLabel*& nomE, QLabel*& valeur, QSpinBox*& upDown, const char* racine, int tag, const char* cle, int gauche) {
        const std::string n = racine;
        nomE = vcl::Child<QLabel>(bas, ("LabelE" + std::to_string(tag)).c_str()).Caption(TraduireCle(cle)).Bounds(gauche, 34, 22, 20);
        valeur = vcl::Child<QLabel>(bas, ("LabelEcart" + n).c_str()).Caption(TexteEcartZentil(1, tag == 1)).Bounds(gauche + 24, 34, 48, 20);
        upDown = vcl::Child<QSpinBox>(bas, ("UpDownEcart" + n).c_str()).Tag(tag).Bounds(gauche + 74, 31, 20, 26);
        upDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        // the label beside shows the gap: the up-down is its arrows alone
        upDown->setStyleSheet("QSpinBox { color: transparent; selection-color: transparent; selection-background-color: transparent; }");
        QSpinBox* u = upDown;
        QObject::connect(u, &QSpinBox::valueChanged, this, [this, u](int) { UpDownEcartClick(u); });
    };
    ecart(LabelE1, LabelEcartHaut, UpDownEcartHaut, "Haut", 1, "EcnAffResultatZentilEPlus", 390);
    ecart(LabelE2, LabelEcartBas, UpDownEcartBas, "Bas", 2, "EcnAffResultatZentilEMoins", 500);
    {
        const QSignalBlocker h(UpDownEcartHaut), b(UpDownEcartBas);
        UpDownEcartHaut->setRange(1, 40);
        UpDownEcartHaut->setValue(1);
        UpDownEcartBas->setRange(-40, -1);
        UpDownEcartBas->setValue(-1);
    }
    BtnMasquerZentil = vcl::Child<QPushButton>(this, "BtnMasquerZentil").Caption(TraduireCle("EcnAffResultatZentilMasquerOnglet"));
    BtnMasquerZentil->resize(std::max(160, BtnMasquerZentil->sizeHint().width() + 10), 22);
    QObject::connect(BtnMasquerZentil, &QPushButton::clicked, this, [this] { BtnMasquerZentilClick(); });
    PanelResultatZentil->hide();
    BtnMasquerZentil->hide();
}

TFicheAffichageResultatZentil::~TFicheAffichageResultatZentil() {
    // freed while its page was docked (its host gone): the third averages go off with it
    if (FicheAffichageResultatZentil == this) {
        EteindreZentil();
        FicheAffichageResultatZentil = nullptr;
    }
}

void TFicheAffichageResultatZentil::AfficherReglagesZentil() {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    const uint8_t mode = a.ModeZentil();
    RadioZentilNiveau->setChecked(mode == 1);
    RadioZentilEtablissement->setChecked(mode == 2);
    const int32_t haut = BornerEcartZentil(a.EcartZentilHaut()), basE = BornerEcartZentil(a.EcartZentilBas());
    {
        const QSignalBlocker h(UpDownEcartHaut), b(UpDownEcartBas);
        UpDownEcartHaut->setMaximum(40);
        UpDownEcartHaut->setValue(haut);
        UpDownEcartBas->setMinimum(-40);
        UpDownEcartBas->setValue(-basE);
    }
    LabelEcartHaut->setText(vcl::AnsiToQString(TexteEcartZentil(haut, true)));
    LabelEcartBas->setText(vcl::AnsiToQString(TexteEcartZentil(basE, false)));
}

void TFicheAffichageResultatZentil::RadioZentilClick(QRadioButton* radio) {
    const uint8_t mode = uint8_t(radio->property("Tag").toInt());
    const bool fait = AdministrationEcrans.ModifierModeZentil(mode);
    AppliquerReglagesZentil(fait);
}

void TFicheAffichageResultatZentil::UpDownEcartClick(QSpinBox* upDown) {
    const bool haut = upDown->property("Tag").toInt() == 1;
    const int32_t ecart = haut ? upDown->value() : -upDown->value();
    const bool fait = haut ? AdministrationEcrans.ModifierEcartZentilHaut(ecart) : AdministrationEcrans.ModifierEcartZentilBas(ecart);
    AppliquerReglagesZentil(fait);
}

void TFicheAffichageResultatZentil::AppliquerReglagesZentil(bool fait) {
    // Refused (consultation) or unchanged, the bar goes back to the stored values. Done, the order
    // read the header again first: what another station changed meanwhile is shown and computed too.
    AfficherReglagesZentil();
    if (!fait) return;
    TroisiemeMoyenne.FormeActive = AdministrationEcrans.ModeZentil();
    RecalculerSurPlace();
}

void TFicheAffichageResultatZentil::BtnMasquerZentilClick() {
    AdministrationEcrans.OuvrirParametresGeneraux(kOngletParametresPreferencesZentil, kSousPageResultatsZentil);
    // the preferences may have hidden this page: the tabs follow them at once
    ActualiserOngletsVisibles();
}

void AfficherPanelResultatZentil(QWidget* hote) { ecranResultatZentil.Afficher(hote); }

void RetirerPanelResultatZentil() { ecranResultatZentil.Retirer(); }

void ActualiserPanelResultatZentil() { ecranResultatZentil.Actualiser(0); }

void DisposerPanelResultatZentil() {
    TFicheAffichageResultatZentil* f = ecranResultatZentil.FicheAffichee();
    QWidget* hote = ecranResultatZentil.Hote();
    if (!f || !hote) return;
    const int w = hote->width(), h = hote->height();
    if (DispositionFenetrePrincipale) DispositionFenetrePrincipale->ZoneSousVue.Hauteur = std::max(0, h - 20);
    // the table at the width it asked for at its resize, against the right; the classes list on what is left
    RedimensionnerVueResultatGroupeClasse(kVueResultatMoyenne);
    const int largeur = LargeurContenuResultats(w);
    f->PanelResultatZentil->SetBounds(w - largeur, kHautResultatZentil, largeur, std::max(0, h - kHautResultatZentil));
    f->BtnMasquerZentil->move(std::max(0, w - f->BtnMasquerZentil->width() - 15), 5);
    f->BtnMasquerZentil->raise();
    if (TFicheListeRessources* liste = FicheListeClasses(); liste && liste->parentWidget() == hote)
        liste->setGeometry(0, 0, LargeurListesResultats(w, largeur), h);
}

void ActualiserControlesZentil() {
    TFicheAffichageResultatZentil* f = ecranResultatZentil.FicheAffichee();
    if (!f) return;
    TFicheListeRessources* liste = FicheListeClasses();
    const bool choisie = liste && !liste->Selection().empty();
    for (QWidget* w : std::initializer_list<QWidget*>{f->RadioZentilNiveau, f->RadioZentilEtablissement, f->UpDownEcartHaut,
                                                     f->UpDownEcartBas, f->LabelTitreEcart, f->LabelE1, f->LabelEcartHaut, f->LabelE2,
                                                     f->LabelEcartBas})
        w->setEnabled(choisie);
}

void InitialiserPageResultatZentil() {
    zentilAllume = false;
    InscrirePageResultats(kPageResultatsZentil,
                          VueEcran(AfficherPanelResultatZentil, RetirerPanelResultatZentil, [](int32_t) { ActualiserPanelResultatZentil(); },
                                   DisposerPanelResultatZentil));
}

void FinaliserPageResultatZentil() {
    ecranResultatZentil.Finaliser();
    EteindreZentil();
}

} // namespace tvl
