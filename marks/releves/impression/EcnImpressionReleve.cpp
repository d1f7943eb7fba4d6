/*
 * Builds the print options panel and keeps its check boxes and radio buttons in step with the
 * 17-byte block Entete.FiltreImpressionServices. The boxes are filled from the block at
 * construction; after that a click goes through Stocker, which copies the block, changes one byte
 * and hands the whole copy to ModifierParametresImpressionReleve. The anchored screen
 * ecranImpressionReleve creates the form, lends its panel to the host beside the classes view and
 * the docked pupil list, and takes it back on withdrawal. FicheImpressionReleve and
 * VueImpressionReleveActive are the shared state that the title, layout and resize functions test
 * before touching the form.
 */
#include "marks/releves/impression/EcnImpressionReleve.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "basefile/EnteteBase.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/PanelEleves.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

bool VueImpressionReleveActive = false;
TFicheImpressionReleve* FicheImpressionReleve = nullptr;

namespace {

using namespace vcl;

// Name, caption key of each box by tag.
struct CaseImp {
    const char* Nom;
    const char* Cle;
};
// The index is the box's tag, so the order is fixed: 0 to 6 for services, 7 to 13 for the same
// seven conditions in the same order for sub-services, then the two coefficient boxes.
// OctetDeLEtiquette relies on it, and moving a row would tie its box to another byte.
constexpr CaseImp kCasesEcnImpressionReleve[16] = {
    {"CBServiceAbsent", "EcnImpressionReleveAbsent"},
    {"CBServiceNonNote", "EcnImpressionReleveNonNote"},
    {"CBServiceDispense", "EcnImpressionReleveDispense"},
    {"CBServiceInapte", "EcnImpressionReleveInapte"},
    {"CBServiceNonRendu", "EcnImpressionReleveNonRendu"},
    {"CBServiceAucuneAnnotation", "EcnImpressionReleveServicesSansAnnotation"},
    {"CBServiceSansDevoir", "EcnImpressionReleveServicesSansDevoir"},
    {"CBSousServiceAbsent", "EcnImpressionReleveAbsent"},
    {"CBSousServiceNonNote", "EcnImpressionReleveNonNote"},
    {"CBSousServiceDispense", "EcnImpressionReleveDispense"},
    {"CBSousServiceInapte", "EcnImpressionReleveInapte"},
    {"CbSousServiceNonRendu", "EcnImpressionReleveNonRendu"},
    {"CBSousServiceAucuneAnnotation", "EcnImpressionReleveSousServicesSansAnnotation"},
    {"CBSousServiceSansDevoir", "EcnImpressionReleveSousServicesSansDevoir"},
    {"CBServiceCoeffNul", "EcnImpressionReleveServicesCoeffNul"},
    {"CBSousServiceCoeffNul", "EcnImpressionReleveSousServicesCoeffNul"},
};

QString Q_EcnImpressionReleve(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// Changes one byte in a copy of the block and sends the copy whole, leaving Entete itself to the
// mutator. Byte 16 comes from the radio buttons, the others from OctetDeLEtiquette.
void Stocker(int octet, uint8_t valeur) {
    // nothing changes in consultation or for a teacher, whatever reaches the handler
    if (!TFicheImpressionReleve::OptionsModifiables()) return;
    std::array<uint8_t, 17> bloc = Entete.FiltreImpressionServices;
    bloc[size_t(octet)] = valeur;
    ModifierParametresImpressionReleve(bloc);
}

} // namespace

// In the block each service byte is followed by the sub-service byte for the same condition, while
// the tags list all services first. Tags 0 to 6 therefore give the even bytes 0 to 12 and tags 7
// to 13 the odd bytes 1 to 13: tag 3 gives 6 and its sub-service twin, tag 10, gives 7. Tags 14
// and 15 are their own byte.
int OctetDeLEtiquette(int etiquette) {
    if (etiquette < 7) return 2 * etiquette;
    if (etiquette < 14) return 2 * (etiquette - 7) + 1;
    return etiquette;
}

bool ModifierParametresImpressionReleve(const std::array<uint8_t, 17>& bloc) { return ModifierFiltreImpressionServices(bloc); }

bool TFicheImpressionReleve::OptionsModifiables() { return AccesEnModification() && !ModeEnseignant(); }

TFicheImpressionReleve::TFicheImpressionReleve(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpressionReleve");
    PanelImpressionReleve = vcl::Child<QWidget>(this, "PanelImpressionReleve");
    PanelImpressionReleve->setAutoFillBackground(true);
    PanelTitreImpression = vcl::Child<QLabel>(PanelImpressionReleve, "PanelTitreImpression")
            .Caption(TraduireCle("EcnImpressionReleveTitreVue"));
    auto groupe = [this](const char* nom, const char* cle) {
        auto* g = new QGroupBox(PanelImpressionReleve);
        g->setObjectName(nom);
        g->setTitle(Q_EcnImpressionReleve(cle));
        return g;
    };
    GroupBoxServices = groupe("GroupBoxServices", "EcnImpressionReleveGroupeServices");
    GroupBoxSousServices = groupe("GroupBoxSousServices", "EcnImpressionReleveGroupeSousServices");
    GroupBoxAnnotations = groupe("GroupBoxAnnotations", "EcnImpressionReleveGroupeAnnotations");
    GBCoefficientZero = groupe("GBCoefficientZero", "EcnImpressionReleveGroupeCoeffNul");
    // Read once for the look of the groups; Stocker asks again at each click, so a change of mode
    // while the form lives is still respected.
    const bool modifiable = OptionsModifiables();
    const std::array<uint8_t, 17>& bloc = Entete.FiltreImpressionServices;
    for (int t = 0; t < 16; ++t) {
        QGroupBox* parent = t < 7 ? GroupBoxServices : t < 14 ? GroupBoxSousServices : GBCoefficientZero;
        auto* c = new TCheckBox(parent);
        c->SetName(kCasesEcnImpressionReleve[t].Nom);
        c->SetCaption(TraduireCle(kCasesEcnImpressionReleve[t].Cle));
        c->Tag = t;
        // The state is set before OnClick is assigned, so filling the box from the block cannot
        // send a command.
        c->SetChecked(bloc[size_t(OctetDeLEtiquette(t))] != 0);
        // the byte takes the box's state after the click; the whole block goes in one command
        c->OnClick = [c](TObject*) { Stocker(OctetDeLEtiquette(int(c->Tag)), c->Checked() ? 1 : 0); };
        Cases[size_t(t)] = c;
    }
    RBAnnotation = vcl::Child<QRadioButton>(GroupBoxAnnotations, "RBAnnotation")
            .Caption(TraduireCle("EcnImpressionReleveImprimerAnnotations"));
    RBSansAnnotation = vcl::Child<QRadioButton>(GroupBoxAnnotations, "RBSansAnnotation")
            .Caption(TraduireCle("EcnImpressionReleveSansAnnotations"));
    (bloc[16] != 0 ? RBAnnotation : RBSansAnnotation)->setChecked(true);
    // The clicked signal answers the user only, and only on the button pressed: the setChecked
    // above does not raise it, and the button that loses its mark sends nothing, so one choice
    // gives one command.
    QObject::connect(RBAnnotation, &QRadioButton::clicked, this, [] { Stocker(16, 1); });
    QObject::connect(RBSansAnnotation, &QRadioButton::clicked, this, [] { Stocker(16, 0); });
    for (QGroupBox* g : {GroupBoxServices, GroupBoxSousServices, GroupBoxAnnotations, GBCoefficientZero}) {
        g->setEnabled(modifiable);
        // the no-drop shape tells why nothing can be changed
        g->setCursor(modifiable ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    }
    BtnImprimer = vcl::Child<QPushButton>(PanelImpressionReleve, "BtnImprimer")
            .Caption(TraduireCle("EcnImpressionReleveImprimerLesReleves"));
    QObject::connect(BtnImprimer, &QPushButton::clicked, this, [] { RegistreCoquille().Executer("PrintBtn"); });
    Disposer(0, 620, 470);
}

// The global is cleared only if it still points to this form, so destroying one form cannot erase
// the pointer to another.
TFicheImpressionReleve::~TFicheImpressionReleve() {
    if (FicheImpressionReleve == this) FicheImpressionReleve = nullptr;
}

// Stacks the groups from top to bottom, with y carried from one to the next, so the order of the
// calls is the order on screen. With a width of 620 the groups are 600 wide and start at 28, 142,
// 256 and 304, and the button at 352.
void TFicheImpressionReleve::Disposer(int gauche, int largeur, int hauteur) {
    PanelImpressionReleve->setGeometry(gauche, 30, largeur, hauteur);
    PanelTitreImpression->setGeometry(4, 0, largeur - 8, 24);
    const int ligne = 22, l = largeur - 20;
    int y = 28;
    auto placer = [&](QGroupBox* g, int premiere, int derniere) {
        const int n = derniere - premiere;
        // Two boxes per row, rounded up: seven boxes take four rows and a height of 22 + 4 * 22 =
        // 110, two boxes take one row and 44.
        const int h = 22 + ((n + 1) / 2) * ligne;
        g->setGeometry(4, y, l, h);
        for (int t = premiere; t < derniere; ++t) {
            const int k = t - premiere;
            Cases[size_t(t)]->setGeometry(10 + (k % 2) * (l / 2), 20 + (k / 2) * ligne, l / 2 - 16, 18);
        }
        y += h + 4;
    };
    placer(GroupBoxServices, 0, 7);
    placer(GroupBoxSousServices, 7, 14);
    GroupBoxAnnotations->setGeometry(4, y, l, 22 + ligne);
    RBAnnotation->setGeometry(10, 20, l / 2 - 16, 18);
    RBSansAnnotation->setGeometry(10 + l / 2, 20, l / 2 - 16, 18);
    y += 22 + ligne + 4;
    placer(GBCoefficientZero, 14, 16);
    BtnImprimer->setGeometry(4, y, 220, 26);
}

// Tells first what is still to be chosen, a class and then a pupil; with one pupil the title names
// him, with several it gives their number.
void TFicheImpressionReleve::ActualiserTitre() {
    const TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
    const std::vector<uint32_t> eleves = SelectionPanelEleves();
    std::string texte;
    if (classes.Nombre() == 0) {
        texte = TraduireCle("EcnImpressionReleveSelectionnezClasse");
    } else if (eleves.empty()) {
        texte = TraduireCle("EcnImpressionReleveSelectionnezEleve");
    } else if (eleves.size() == 1) {
        std::string nom;
        FormaterNomEleve(eleves[0], 3, nom);
        texte = TraduireCle("EcnImpressionReleveTitre") + " " + nom;
    } else {
        texte = std::to_string(eleves.size()) + " " + TraduireCle("EcnImpressionReleveSelectionnesPourImpression");
    }
    // The label receives rich text, so the name is escaped before the bold tags go round it;
    // otherwise a character such as & or < would be read as markup.
    PanelTitreImpression->setText("<b>" + win::ToQString(texte).toHtmlEscaped() + "</b>");
}

namespace {

// The print view beside the classes and their pupils, laid out in its host's size.
TEcranAncre<TFicheImpressionReleve> ecranImpressionReleve = [] {
    using F = TFicheImpressionReleve;
    TEcranAncre<F> e(&FicheImpressionReleve, &VueImpressionReleveActive);
    e.HoteFacultatif = true;
    e.Creer = [] { return new F(nullptr); };
    e.SurCreer = [](F&, QWidget*, int32_t) { EcranReleveAffiche = true; };
    // Without a host the panel stays in its own form, and neither the classes view nor the pupil
    // list is opened.
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        if (!hote) return;
        QWidget* p = f.PanelImpressionReleve;
        p->hide();
        p->setParent(hote);
        SelectionnerVueRessource(kVueRessourceClasses, hote, 1);
        AfficherPanelElevesSelection(hote);
        ActualiserPanelElevesSelection(true);
    };
    // The layout comes before show, and show is needed because setParent leaves a widget hidden.
    // The 30 taken off the host's height is the panel's top offset in Disposer.
    e.SurAfficher = [](F& f, QWidget* hote, int32_t) {
        DisposerVueImpressionReleve(hote ? hote->width() : 620, hote ? hote->height() - 30 : 470);
        f.PanelImpressionReleve->show();
        f.ActualiserTitre();
    };
    // The panel goes back under its form, since a Qt parent destroys its children: left in the
    // host, it would die with it and leave the form a dangling pointer.
    e.SurRetirer = [](F& f) {
        f.PanelImpressionReleve->hide();
        RetirerPanelElevesSelection();
        f.PanelImpressionReleve->setParent(&f);
        f.PanelImpressionReleve->show();
    };
    e.SurRendre = [](F&) {
        EcranReleveAffiche = false;
        DeselectionnerVueRessource();
    };
    return e;
}();

} // namespace

void ActiverVueImpressionReleve(QWidget* hote) { ecranImpressionReleve.Afficher(hote); }
void DesactiverVueImpressionReleve() { ecranImpressionReleve.Retirer(); }

void ActualiserTitreImpressionReleve() {
    if (VueImpressionReleveActive && FicheImpressionReleve) FicheImpressionReleve->ActualiserTitre();
}

void LireSelectionVueImpressionReleve(std::vector<uint32_t>& classes, std::vector<uint32_t>& eleves) {
    classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    eleves = SelectionPanelEleves();
}

// Outside the groups view it returns false and leaves both vectors as they were, so the caller
// must test the result before using them.
bool LireSelectionGroupesReleve(std::vector<uint32_t>& groupes, std::vector<uint32_t>& eleves) {
    if (VueRessourceCourante != kVueRessourceGroupes) return false;
    groupes = SelectionRessources[kVueRessourceGroupes].OrdreSelection();
    eleves = ElevesCourants();
    return true;
}

// Does nothing unless the view is active and its form exists. The docked list is sized first
// because its right edge gives the panel's left edge; a list ending at 249 puts the panel at 253.
// Width and height never go below 300, even if the host is smaller.
void DisposerVueImpressionReleve(int largeur, int hauteur) {
    if (!VueImpressionReleveActive || !FicheImpressionReleve) return;
    // beside the docked pupil list, on the host's remaining width
    int gauche = 0;
    if (PanelElevesSelectionAffiche && FicheListeElevesSelection && FicheListeElevesSelection->PanelElevesSelection) {
        DimensionnerPanelElevesSelection();
        gauche = FicheListeElevesSelection->PanelElevesSelection->geometry().right() + 4;
    }
    FicheImpressionReleve->Disposer(gauche, std::max(largeur - gauche, 300), std::max(hauteur, 300));
}

} // namespace tvl

namespace tvl {

// Page 5 of the transcripts' chooser: the print view, laid out in its host's size.
void InscrireVueImpressionReleve() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { ActiverVueImpressionReleve(hote); };
    v.Desactiver = DesactiverVueImpressionReleve;
    v.Actualiser = [](int32_t) { ActualiserTitreImpressionReleve(); };
    v.Redimensionner = [] {
        if (!VueImpressionReleveActive || !FicheImpressionReleve) return;
        const QWidget* hote = FicheImpressionReleve->PanelImpressionReleve->parentWidget();
        // Once withdrawn, the panel has its own form as parent; that form is not a host and must
        // not drive the layout.
        if (hote && hote != FicheImpressionReleve) DisposerVueImpressionReleve(hote->width(), hote->height() - 30);
    };
    InscrirePageReleve(kPageReleveImpression, std::move(v));
}

} // namespace tvl
