/*
 * Shows the printing sheet of the report-cards tab, with the classes and pupils to print at the
 * left and the print options at the right. The options are the 19 bytes of
 * Entete.ImpressionBulletins: LireOptions copies them to the controls, and StockerOption sends a
 * click back through AdministrationEcrans. The docking object puts the two panels in the host, and
 * the host's resizes go through RedimensionnerImpressionBulletins. A change of classes refreshes
 * the pupils panel, while the title follows the current pupils. The print button merely runs the
 * main menu's command.
 */
#include "marks/bulletins/EcnImpressionBulletin.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/PanelEleves.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/TitreBulletin.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

TFicheImpressionBulletin* FicheImpressionBulletin = nullptr;

namespace {

bool ouverteEcnImpressionBulletin = false;
// The pupils panel follows the classes list, once the window's selection has followed it.
QMetaObject::Connection suiviClassesEcnImpressionBulletin;

QString T_EcnImpressionBulletin(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// The options may change only in modification mode with no teacher connected.
bool OptionsModifiables() { return AdministrationEcrans.AccesModification() && !ModeEnseignant(); }

// The check boxes: object name, key of the caption, group (0 services, 1 sub-services, 2 coefficient
// zero, 3 without appraisal), by tag.
struct CaseOption {
    const char* Nom;
    const char* Cle;
    int Groupe;
};
// The position of an entry is its tag, and much rests on it: OctetOptionDuTag turns it into a byte
// of the options, and the layouts pick the boxes as 7 * g + i, 14, 15, 16 and 17. Moving or
// inserting an entry would tie boxes to other bytes and other places.
constexpr CaseOption kCasesEcnImpressionBulletin[kNombreCasesOptions] = {
    {"CBServiceAbsent", "EcnImpressionBulletinAbsent", 0},
    {"CBServiceNonNote", "EcnImpressionBulletinNonNote", 0},
    {"CBServiceDispense", "EcnImpressionBulletinDispense", 0},
    {"CBServiceInapte", "EcnImpressionBulletinInapte", 0},
    {"CBServiceNonRendu", "EcnImpressionBulletinNonRendu", 0},
    {"CBServiceAucuneAnnotation", "EcnImpressionBulletinServicesSansAnnotation", 0},
    {"CBServiceSansDevoir", "EcnImpressionBulletinServicesSansDevoir", 0},
    {"CBSousServiceAbsent", "EcnImpressionBulletinAbsent", 1},
    {"CBSousServiceNonNote", "EcnImpressionBulletinNonNote", 1},
    {"CBSousServiceDispense", "EcnImpressionBulletinDispense", 1},
    {"CBSousServiceInapte", "EcnImpressionBulletinInapte", 1},
    {"CbSousServiceNonRendu", "EcnImpressionBulletinNonRendu", 1},
    {"CBSousServiceAucuneAnnotation", "EcnImpressionBulletinSousServicesSansAnnotation", 1},
    {"CBSousServiceSansDevoir", "EcnImpressionBulletinSousServicesSansDevoir", 1},
    {"CBServiceCoeffNul", "EcnImpressionBulletinServicesCoeffNul", 2},
    {"CBSousServiceCoeffNul", "EcnImpressionBulletinSousServicesCoeffNul", 2},
    {"CBServicesSansAppreciations", "EcnImpressionBulletinServicesSansAppreciation", 3},
    {"CBSousServicesSansAppreciation", "EcnImpressionBulletinSousServicesSansAppreciation", 3},
};

QLabel* LigneEcnImpressionBulletin(QWidget* parent, const char* cle) {
    auto* l = new QLabel(T_EcnImpressionBulletin(cle), parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Services take the even bytes 0 to 12 and sub-services the odd bytes 1 to 13, so the two boxes of
// one annotation are neighbours: tag 2 gives byte 4, tag 9 gives 2 * 2 + 1 = 5. Tags 14 to 17 go
// to bytes 15 to 18, which leaves byte 14 to no check box. Other tags give -1, which StockerOption
// drops but LireOptions would use as an index, so each tag below kNombreCasesOptions needs a byte
// here.
int OctetOptionDuTag(int tag) {
    if (tag >= 0 && tag <= 6) return 2 * tag;
    if (tag >= 7 && tag <= 13) return 2 * (tag - 7) + 1;
    if (tag >= 14 && tag <= 17) return tag + 1;
    return -1;
}

TFicheImpressionBulletin::TFicheImpressionBulletin() {
    setObjectName("FicheImpressionBulletin");
    setWindowTitle(T_EcnImpressionBulletin("EcnImpressionBulletinTitreFiche"));
    PanelImpressionBulletin = vcl::Child<QWidget>(this, "PanelImpressionBulletin");
    PanelListesImpression = vcl::Child<QWidget>(this, "PanelListesImpression");
    PanelTitreImpression = vcl::Child<QLabel>(PanelImpressionBulletin, "PanelTitreImpression");
    PanelTitreImpression->setAlignment(Qt::AlignCenter);
    PanelTitreImpression->setFrameShape(QFrame::StyledPanel);
    QFont gras = PanelTitreImpression->font();
    gras.setBold(true);
    PanelTitreImpression->setFont(gras);
    PanelFenetreImpression = vcl::Child<QWidget>(PanelImpressionBulletin, "PanelFenetreImpression");

    auto groupe = [this](const char* nom, const char* cle) {
        auto* g = new QGroupBox(T_EcnImpressionBulletin(cle), PanelFenetreImpression);
        g->setObjectName(nom);
        return g;
    };
    GroupBoxServices = groupe("GroupBoxServices", "EcnImpressionBulletinGroupeServices");
    GroupBoxSousServices = groupe("GroupBoxSousServices", "EcnImpressionBulletinGroupeSousServices");
    GroupBoxAnnotations = groupe("GroupBoxAnnotations", "EcnImpressionBulletinGroupeAnnotations");
    GBCoefficientZero = groupe("GBCoefficientZero", "EcnImpressionBulletinGroupeCoeffNul");
    GBSansAppreciation = groupe("GBSansAppreciation", "EcnImpressionBulletinGroupeSansAppreciation");

    for (int tag = 0; tag < kNombreCasesOptions; ++tag) {
        const CaseOption& c = kCasesEcnImpressionBulletin[tag];
        QGroupBox* parent = c.Groupe == 0 ? GroupBoxServices
                            : c.Groupe == 1 ? GroupBoxSousServices
                            : c.Groupe == 2 ? GBCoefficientZero
                                            : GBSansAppreciation;
        auto* b = new QCheckBox(T_EcnImpressionBulletin(c.Cle), parent);
        b->setObjectName(c.Nom);
        b->setProperty("Tag", tag);
        CasesOptions[size_t(tag)] = b;
        // Qt emits clicked for the user's action but not for the setChecked calls of LireOptions,
        // so filling the controls does not write the options back.
        QObject::connect(b, &QCheckBox::clicked, this, [this, tag](bool coche) { StockerOption(OctetOptionDuTag(tag), coche); });
    }
    RBAnnotation = vcl::Child<QRadioButton>(GroupBoxAnnotations, "RBAnnotation")
            .Caption(TraduireCle("EcnImpressionBulletinImprimerAnnotations"));
    RBSansAnnotation = vcl::Child<QRadioButton>(GroupBoxAnnotations, "RBSansAnnotation")
            .Caption(TraduireCle("EcnImpressionBulletinSansAnnotations"));
    // Both buttons write the same byte, with opposite values; a click on the one already chosen is
    // dropped by StockerOption as no change.
    QObject::connect(RBAnnotation, &QRadioButton::clicked, this, [this] { StockerOption(kOctetAnnotations, true); });
    QObject::connect(RBSansAnnotation, &QRadioButton::clicked, this, [this] { StockerOption(kOctetAnnotations, false); });

    // the services' groups: two lines of explanation, the five annotations on one row, then the
    // two other boxes
    for (int g = 0; g < 2; ++g) {
        QGroupBox* boite = g == 0 ? GroupBoxServices : GroupBoxSousServices;
        auto* l = new QVBoxLayout(boite);
        l->setSpacing(2);
        l->addWidget(LigneEcnImpressionBulletin(boite, g == 0 ? "EcnImpressionBulletinParDefautServices" : "EcnImpressionBulletinParDefautSousServices"));
        l->addWidget(LigneEcnImpressionBulletin(boite, g == 0 ? "EcnImpressionBulletinAjouterServices" : "EcnImpressionBulletinAjouterSousServices"));
        auto* rang = new QHBoxLayout;
        rang->setContentsMargins(24, 0, 0, 0);
        // Positions 0 to 4 of each group: g = 1 and i = 2 takes tag 9. Positions 5 and 6 are not
        // placed here; PanelFenetreImpressionPreResize puts them in the grid below.
        for (int i = 0; i < 5; ++i) rang->addWidget(CasesOptions[size_t(7 * g + i)]);
        rang->addStretch();
        l->addLayout(rang);
        auto* fin = new QGridLayout;
        // PanelFenetreImpressionPreResize finds the grid by this name and skips the group when it
        // finds none, so the two spellings must agree.
        fin->setObjectName(g == 0 ? "GrilleServices" : "GrilleSousServices");
        l->addLayout(fin);
    }
    {
        auto* l = new QVBoxLayout(GroupBoxAnnotations);
        l->setSpacing(2);
        auto* rang = new QHBoxLayout;
        rang->addWidget(RBAnnotation);
        rang->addWidget(RBSansAnnotation);
        rang->addStretch();
        l->addLayout(rang);
        l->addWidget(LigneEcnImpressionBulletin(GroupBoxAnnotations, "EcnImpressionBulletinExplicationAnnotations"));
    }
    {
        auto* l = new QVBoxLayout(GBCoefficientZero);
        l->setSpacing(2);
        auto* rang = new QHBoxLayout;
        rang->addWidget(CasesOptions[14]);
        rang->addWidget(CasesOptions[15]);
        rang->addStretch();
        l->addLayout(rang);
        l->addWidget(LigneEcnImpressionBulletin(GBCoefficientZero, "EcnImpressionBulletinItalique"));
        l->addWidget(LigneEcnImpressionBulletin(GBCoefficientZero, "EcnImpressionBulletinParentheses"));
    }
    {
        auto* l = new QHBoxLayout(GBSansAppreciation);
        l->addWidget(CasesOptions[16]);
        l->addWidget(CasesOptions[17]);
        l->addStretch();
    }
    BtnImprimer = vcl::Child<QPushButton>(PanelFenetreImpression, "BtnImprimer")
            .Caption(TraduireCle("EcnImpressionBulletinImprimerLesBulletins"));
    // the main menu's print command, exactly as the menu runs it
    QObject::connect(BtnImprimer, &QPushButton::clicked, this, [] { RegistreCoquille().Executer("PrintBtn", 0); });

    // The groups are enabled or locked here, when the form is built; StockerOption tests the right
    // again at each click.
    const bool modifiable = OptionsModifiables();
    for (QGroupBox* g : Groupes()) {
        g->setEnabled(modifiable);
        // the no-drop cursor tells that the options are locked
        g->setCursor(modifiable ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    }
    PanelFenetreImpression->setCursor(modifiable ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    // A child widget without a cursor of its own shows its parent's, so the button needs the
    // arrow: it stays usable when the options are locked.
    BtnImprimer->setCursor(Qt::ArrowCursor);
    LireOptions();
}

// The order is that of the sheet from top to bottom, and must match the array hauteurs in
// PanelFenetreImpressionPreResize, which pairs the two by position.
std::array<QGroupBox*, 5> TFicheImpressionBulletin::Groupes() const {
    return {GroupBoxServices, GroupBoxSousServices, GroupBoxAnnotations, GBCoefficientZero, GBSansAppreciation};
}

void TFicheImpressionBulletin::LireOptions() {
    const std::array<uint8_t, 19> o = Entete.ImpressionBulletins;
    for (int tag = 0; tag < kNombreCasesOptions; ++tag) CasesOptions[size_t(tag)]->setChecked(o[size_t(OctetOptionDuTag(tag))] != 0);
    // Both are set, because Qt does not let the chosen button of an exclusive group be unchecked
    // directly: when the byte is 0, it is the second line that clears the first button.
    RBAnnotation->setChecked(o[kOctetAnnotations] != 0);
    RBSansAnnotation->setChecked(o[kOctetAnnotations] == 0);
}

void TFicheImpressionBulletin::StockerOption(int octet, bool valeur) {
    if (octet < 0 || octet >= 19 || !BaseChargee() || !OptionsModifiables()) return;
    std::array<uint8_t, 19> o = Entete.ImpressionBulletins;
    const uint8_t v = valeur ? 1 : 0;
    // a click that leaves the control as it was changes nothing
    if (o[size_t(octet)] == v) return;
    o[size_t(octet)] = v;
    // The change was made in a copy, so on refusal the controls are filled again from the header,
    // which takes back the user's click.
    if (!AdministrationEcrans.ModifierOptionsImpressionBulletins(o)) LireOptions();
}

void TFicheImpressionBulletin::PanelFenetreImpressionPreResize() {
    const int h = PanelFenetreImpression->height();
    const int largeur = std::max(0, PanelFenetreImpression->width() - 20);
    // Heights are counted in units of one twenty-fifth of the panel. At 600 pixels u is 24, ecart
    // is 48 / 5 = 9 in whole numbers and petit is 8 * 2 + 72 = 88. The groups are then 120, 120,
    // 88, 88 and 88 high and, with four gaps, end at 540; the button goes from 549 to 585.
    const int u = int(std::lround(h / 25.0));
    const int ecart = 2 * u / 5;
    const int petit = int(std::lround(u / 3.0)) * 2 + 3 * u;
    // the last two boxes of the services' groups side by side when the screen is one height class
    // taller than wide, else one under the other
    const bool cote = DispositionFenetrePrincipale &&
                      DispositionFenetrePrincipale->ClasseHauteur == DispositionFenetrePrincipale->ClasseLargeur + 1;
    for (int g = 0; g < 2; ++g) {
        QGroupBox* boite = g == 0 ? GroupBoxServices : GroupBoxSousServices;
        auto* grille = boite->findChild<QGridLayout*>(g == 0 ? "GrilleServices" : "GrilleSousServices");
        if (!grille) continue;
        QCheckBox* a = CasesOptions[size_t(7 * g + 5)];
        QCheckBox* b = CasesOptions[size_t(7 * g + 6)];
        // Taken out first, so that each box holds one cell when the arrangement changes; at the
        // first call they are not in the grid yet and removeWidget does nothing.
        grille->removeWidget(a);
        grille->removeWidget(b);
        grille->addWidget(a, 0, 0);
        grille->addWidget(b, cote ? 0 : 1, cote ? 1 : 0);
    }
    int y = 0;
    const int hauteurs[5] = {5 * u, 5 * u, petit, petit, petit};
    int i = 0;
    for (QGroupBox* g : Groupes()) {
        if (i > 0) y += ecart;
        // never lower than its lines need: at 700 pixels high the boxes squeezed them on each other
        const int hauteur = std::max(hauteurs[i], g->minimumSizeHint().height());
        g->setGeometry(10, y, largeur, hauteur);
        y += hauteur;
        ++i;
    }
    BtnImprimer->setGeometry(10, y + ecart, 200, 3 * u / 2);
}

// ---------------------------------------------------------------- docking

bool ImpressionBulletinsAffichee() { return ouverteEcnImpressionBulletin && FicheImpressionBulletin; }

namespace {

// The lists at the left of the host, the options beside them; the host's resizes lay the sheet out
// again.
TEcranAncre<TFicheImpressionBulletin> ecranImpressionBulletins = [] {
    using F = TFicheImpressionBulletin;
    TEcranAncre<F> e(&FicheImpressionBulletin, &ouverteEcnImpressionBulletin);
    e.PanneauxQt = {&F::PanelImpressionBulletin, &F::PanelListesImpression};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelImpressionBulletin->hide(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelListesImpression->show();
        RedimensionnerImpressionBulletins();
        QWidget* listes = f.PanelListesImpression;
        // The classes view comes first, since the connection below needs its list. Qt runs the
        // slots of a signal in the order of their connection, so those already on the list have
        // run when the pupils panel is refreshed.
        SelectionnerVueRessource(kVueRessourceClasses, listes, 1);
        // the pupils panel and the title follow the classes chosen
        if (TFicheListeRessources* liste = FicheListeClasses())
            suiviClassesEcnImpressionBulletin =
                QObject::connect(liste->Liste, &QListWidget::itemSelectionChanged, &f, [] { ActualiserImpressionBulletins(); });
        AfficherPanelElevesSelection(listes);
        ActualiserPanelElevesSelection(true);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelImpressionBulletin->show();
        RedimensionnerImpressionBulletins();
        ActualiserTitreImpressionBulletins();
    };
    e.SurRetirer = [](F& f) {
        f.PanelImpressionBulletin->hide();
        RetirerPanelElevesSelection();
    };
    e.SurRendre = [](F& f) {
        f.PanelImpressionBulletin->show();
        // SurPoser connects at each docking: without this, a form docked twice could refresh the
        // pupils panel twice for one change of classes. It is cut before the view is deselected,
        // so that a selection change made then does not get through.
        QObject::disconnect(suiviClassesEcnImpressionBulletin);
        DeselectionnerVueRessource();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RedimensionnerImpressionBulletins(); };
    return e;
}();

} // namespace

void AfficherImpressionBulletins(QWidget* hote) { ecranImpressionBulletins.Afficher(hote); }

void RetirerImpressionBulletins() { ecranImpressionBulletins.Retirer(); }

// Reached from the classes list and from the tab's refresh. The title is not rewritten here; it
// follows the current pupils through the registration in InitialiserEcranImpressionBulletins.
void ActualiserImpressionBulletins() {
    if (ouverteEcnImpressionBulletin) ActualiserPanelElevesSelection(true);
}

void RedimensionnerImpressionBulletins() {
    TFicheImpressionBulletin* f = FicheImpressionBulletin;
    if (!ouverteEcnImpressionBulletin || !f) return;
    QWidget* hote = f->PanelImpressionBulletin->parentWidget();
    const int l = hote ? hote->width() : 0, h = hote ? hote->height() : 0;
    // the lists at the left at the docked panels' width of the window's size class, the options
    // in the rest
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10, 1, 10);
    // The lists take no more than the host has: in 1000 pixels, lists of 300 leave 700 to the
    // options; in a host of 250 they leave 0.
    const int gauche = std::min(l, LargeurEmplacementPanelEleves(classe));
    const int largeur = std::max(0, l - gauche);
    f->PanelListesImpression->setGeometry(0, 0, gauche, h);
    f->PanelImpressionBulletin->setGeometry(gauche, 30, largeur, std::max(0, h - 30));
    const int titre = 26;
    f->PanelTitreImpression->setGeometry(10, 0, std::max(0, largeur - 20), titre);
    // For a host 700 high, this panel starts at 26 + 6 = 32 and gets 700 - 30 - 26 - 6 = 638
    // pixels; the 30 are the band left free above PanelImpressionBulletin.
    f->PanelFenetreImpression->setGeometry(0, titre + 6, largeur, std::max(0, h - 30 - titre - 6));
    f->PanelFenetreImpressionPreResize();
    // Comes last, because the pupils panel and the classes list are docked in
    // PanelListesImpression, whose size was set above.
    DimensionnerPanelElevesSelection();
    DisposerListeClasses();
}

void ActualiserTitreImpressionBulletins() {
    TFicheImpressionBulletin* f = FicheImpressionBulletin;
    if (!ouverteEcnImpressionBulletin || !f) return;
    std::string texte;
    const std::vector<uint32_t>& eleves = ElevesCourants();
    // The order of the tests decides the message: an empty panel selection asks for a class before
    // the pupils are looked at. A single pupil is named, several are counted, so three pupils give
    // a 3, a space and the caption.
    if (SelectionPanelEleves().empty()) {
        texte = TraduireCle("EcnImpressionBulletinSelectionnezClasse");
    } else if (eleves.empty()) {
        texte = TraduireCle("EcnImpressionBulletinSelectionnezEleve");
    } else if (eleves.size() == 1) {
        std::string nom;
        FormaterNomEleve(eleves.front(), 3, nom);
        texte = TitreAvecNom(TraduireCle("EcnImpressionBulletinTitre"), nom);
    } else {
        texte = std::to_string(eleves.size()) + " " + TraduireCle("EcnImpressionBulletinSelectionnesPourImpression");
    }
    f->PanelTitreImpression->setText(win::ToQString(texte));
}

// ---------------------------------------------------------------- module

void InitialiserEcranImpressionBulletins() {
    ouverteEcnImpressionBulletin = false;
    TVueCoquille v = ecranImpressionBulletins.Vue();
    v.Actualiser = [](int32_t) { ActualiserImpressionBulletins(); };
    InscrireEcranBulletins(kPageBulletinsImpression, std::move(v));
    // Changes of the current pupils reach the title by this route; when the sheet is not docked,
    // ActualiserTitreImpressionBulletins returns at once.
    InscrireSuiviEleveCourant(SuiviEleve::ImpressionBulletin, ActualiserTitreImpressionBulletins);
}

// Ends the docking object alone; the sheet's entry in the tab's table goes when
// FinaliserOngletBulletins empties that table.
void FinaliserEcranImpressionBulletins() { ecranImpressionBulletins.Finaliser(); }

} // namespace tvl
