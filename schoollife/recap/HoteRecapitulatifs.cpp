/*
 * Runs the host screen of the absence and lateness recaps and statistics, which shows one
 * registered view at a time for a group of views. Clicks, menu calls and docking lead to
 * ChoisirVueStatAbsenceRetard, which deactivates the other views, puts the host back to its built
 * state and activates the new view in the right-hand panel. The week selector and the period
 * chooser are kept in step: either one stores the period, and the chooser's answer sets off the
 * refresh. The shared state record outlives a docking, and its Actualisation flag stops a refresh
 * from starting another inside itself. The group must be settled before docking, because the
 * form's buttons and title are built for it.
 */
#include "schoollife/recap/HoteRecapitulatifs.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclBtns.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

using namespace vcl;

namespace {

// Both the number of weeks in the selector and the upper limit of the weeks worked out from a
// period.
constexpr int kSemainesHoteRecapitulatifs = 53;
constexpr int kCoteBoutonHoteRecapitulatifs = 22;
// The difference of the two, 64 - 24 = 40, is the height kept for the week selector, which is
// placed 2 from the top and is 36 high.
constexpr int kHauteurBandeTitreHoteRecapitulatifs = 24, kHauteurDomaineEtTitreHoteRecapitulatifs = 64;

TVyxPanel* PanneauHoteRecapitulatifs(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// Kept outside the form, so the group and the last view of each group are still known when the
// host is docked again. FinaliserHoteRecapitulatifs puts the defaults back.
struct EtatHoteRecapitulatifs {
    uint8_t VueCourante = kVueStatAucune;
    // The view last asked for: a view nobody registered never becomes current, yet it is what the
    // user chose and what the group shows again.
    uint8_t VueDemandee = kVueStatAucune;
    // Used unchecked as an index into DernieresVues, so it has to stay one of the three groups;
    // the setters here keep to that.
    uint8_t Groupe = kGroupeRecapitulatifs;
    // Indexed by group. Each default belongs to its own group and is a view that
    // VuePermiseHoteRecapitulatifs grants to every user.
    std::array<uint8_t, 3> DernieresVues{kVueRecapAbsRet, kVueTauxClasseAbs, kVueTauxClasseRet};
    // Up while a refresh runs or the weeks are set at docking. ActualiserStatAbsenceRetard then
    // returns at once and ModificationPeriodeStatRecap stores the period without refreshing.
    bool Actualisation = false;
    // The last week selected before the user's change, taken back when the change leaves no week
    // selected.
    TypeDomaineHebdomadaire SemaineAvant{};
};
EtatHoteRecapitulatifs etatHoteRecapitulatifs;

TTableVues<kNombreVuesStatAbsenceRetard> vuesHoteRecapitulatifs;
void (*calculTauxEtablissementHoteRecapitulatifs)() = nullptr;
// The form pointer and the docked flag are separate, and ecranHoteRecapitulatifs is given the
// address of both. Code that needs a docked host goes through FicheStatAbsenceRetard, which tests
// the flag.
TFicheAffichageStatAbsenceRetard* ficheHoteRecapitulatifs = nullptr;
bool ancreHoteRecapitulatifs = false;

// The flag kept up over a stretch, and given back as it was.
class TGardeActualisationHoteRecapitulatifs {
public:
    // The earlier value is saved rather than assumed false, so a guard taken inside another leaves
    // the flag up when it ends.
    TGardeActualisationHoteRecapitulatifs() : avant_(etatHoteRecapitulatifs.Actualisation) { etatHoteRecapitulatifs.Actualisation = true; }
    ~TGardeActualisationHoteRecapitulatifs() { etatHoteRecapitulatifs.Actualisation = avant_; }
    TGardeActualisationHoteRecapitulatifs(const TGardeActualisationHoteRecapitulatifs&) = delete;
    TGardeActualisationHoteRecapitulatifs& operator=(const TGardeActualisationHoteRecapitulatifs&) = delete;

private:
    bool avant_;
};

void ModificationPeriodeHoteRecapitulatifs(TFichePeriodeAbsence*, const PeriodeDates& p) { ModificationPeriodeStatRecap(p.Debut, p.Fin); }

// A small drawn glyph: the views have no pictures of their own.
QImage GlypheHoteRecapitulatifs(const char* signe, QColor couleur) {
    QImage img(18, 18, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawRoundedRect(QRectF(1, 1, 16, 16), 3, 3);
    QFont f;
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 18, 18), Qt::AlignCenter, QString::fromUtf8(signe));
    return img;
}

// The member pointer lets one table drive the creation of the buttons, their hints and the list
// given by Boutons, so a new button is one more row here and one more field in the form.
struct BoutonHoteRecapitulatifs {
    TVyxSpeedButton* TFicheAffichageStatAbsenceRetard::* Membre;
    const char* Nom;
    uint8_t Vue;
    const char* Bulle;
    const char* Signe;
};
// The row order is the order on screen from left to right within each group, since the layout
// walks Boutons, which follows this table.
constexpr BoutonHoteRecapitulatifs kBoutonsHoteRecapitulatifs[] = {
    {&TFicheAffichageStatAbsenceRetard::BtnRecapAbsRet, "BtnRecapAbsRet", kVueRecapAbsRet, "EcnAffStatAbsenceRetardHintRecapAbsRet", "El"},
    {&TFicheAffichageStatAbsenceRetard::BtnRecapListe, "BtnRecapListe", kVueRecapListe, "EcnAffStatAbsenceRetardHintRecapListe", "Li"},
    {&TFicheAffichageStatAbsenceRetard::BtnRecapTableau, "BtnRecapTableau", kVueRecapTableau, "EcnAffStatAbsenceRetardHintRecapTableau", "Jr"},
    {&TFicheAffichageStatAbsenceRetard::BtnRecapRepas, "BtnRecapRepas", kVueRecapRepas, "EcnAffStatAbsenceRetardHintRecapRepas", "Rp"},
    {&TFicheAffichageStatAbsenceRetard::BtnTauxParClasseAbs, "BtnTauxParClasseAbs", kVueTauxClasseAbs, "EcnAffStatAbsenceRetardHintTauxClasseAbs", "%C"},
    {&TFicheAffichageStatAbsenceRetard::BtnTauxParMotifAbs, "BtnTauxParMotifAbs", kVueTauxMotifAbs, "EcnAffStatAbsenceRetardHintTauxMotifAbs", "%M"},
    {&TFicheAffichageStatAbsenceRetard::BtnTauxEtablissementAbs, "BtnTauxEtablissementAbs", kVueTauxEtablissement, "EcnAffStatAbsenceRetardHintTauxEtab", "%E"},
    {&TFicheAffichageStatAbsenceRetard::BtnTauxFiliereAbs, "BtnTauxFiliereAbs", kVueTauxFiliere, "EcnAffStatAbsenceRetardHintTauxFiliereAbs", "%F"},
    {&TFicheAffichageStatAbsenceRetard::BtnTauxParClasseRet, "BtnTauxParClasseRet", kVueTauxClasseRet, "EcnAffStatAbsenceRetardHintTauxClasseRet", "%C"},
    {&TFicheAffichageStatAbsenceRetard::BtnTauxParMotifRet, "BtnTauxParMotifRet", kVueTauxMotifRet, "EcnAffStatAbsenceRetardHintTauxMotifRet", "%M"},
};

// The buttons shown side by side, the panel as wide as they are.
void DisposerBoutonsHoteRecapitulatifs(TFicheAffichageStatAbsenceRetard& f) {
    // Each button is 25 wide with a gap of 2. Four visible recap buttons end at 2 + 4 * 27 = 110,
    // which makes PanelBoutons 112 wide.
    for (TVyxPanel* panneau : {f.PanelBoutonsRecapitulatifs, f.PanelBoutonsStatistiquesAbs, f.PanelBoutonsStatistiquesRet}) {
        int gauche = 2;
        for (TVyxSpeedButton* b : f.Boutons()) {
            if (b->Parent() != panneau || !b->Visible()) continue;
            b->SetBounds(gauche, 0, kCoteBoutonHoteRecapitulatifs + 3, kCoteBoutonHoteRecapitulatifs);
            gauche += kCoteBoutonHoteRecapitulatifs + 5;
        }
        // FormCreate leaves one of the three panels visible, the current group's, and that one
        // decides the width.
        if (panneau->Visible()) f.PanelBoutons->SetWidth(gauche + 2);
    }
}

// Buttons down where the tag is the view given by its group.
template <class VueDuGroupe>
void EnfoncerBoutonsHoteRecapitulatifs(VueDuGroupe vueDuGroupe) {
    // Without a docked host there is no button to press, so this does nothing.
    TFicheAffichageStatAbsenceRetard* f = FicheStatAbsenceRetard();
    if (!f) return;
    for (TVyxSpeedButton* b : f->Boutons()) {
        const uint8_t vue = uint8_t(b->Tag);
        // Buttons that don't match are released explicitly, so the result doesn't depend on which
        // ones were down before.
        b->SetDown(vue == vueDuGroupe(GroupeDeVueStatAbsenceRetard(vue)));
    }
}

// The buttons hidden from a user are no way round: a view remembered from another user's session on
// this run, or asked by a menu, is refused as well.
bool VuePermiseHoteRecapitulatifs(uint8_t vue) {
    // The cases are the restricted views. kVueStatAucune falls to the default, which lets the
    // hiding of the views pass through ChoisirVueStatAbsenceRetard for every user.
    switch (vue) {
    case kVueRecapListe:
    case kVueRecapTableau:
    case kVueRecapRepas:
    case kVueTauxMotifAbs:
    case kVueTauxEtablissement:
    case kVueTauxFiliere:
    case kVueTauxMotifRet:
        if (ModeEnseignant() || !AdministrationEcrans.AutoriseToutesStatistiquesAbsences()) return false;
        // Reached with the right to every statistic; the kVueTauxFiliere view also needs its own
        // activity switched on, as its button does in FormCreate.
        return vue != kVueTauxFiliere || AdministrationEcrans.ActiviteFiliere();
    default: return true;
    }
}

uint8_t PremiereVueGroupeHoteRecapitulatifs(uint8_t groupe) {
    // These three views are granted to everyone by VuePermiseHoteRecapitulatifs, so falling back
    // on them can't be refused in turn.
    return groupe == kGroupeStatistiquesRetards ? kVueTauxClasseRet : groupe == kGroupeStatistiquesAbsences ? kVueTauxClasseAbs : kVueRecapAbsRet;
}

// Between two views: what a view hid shown again, what it showed hidden, its title gone, so that the
// next view finds the host as it was built whichever came before it.
void RemettreHoteRecapitulatifs(TFicheAffichageStatAbsenceRetard& f) {
    for (QWidget* w : std::initializer_list<QWidget*>{f.PanelDates, f.DomaineStatistique, f.PanelAffStatGauche, f.PanelDomaineEtTitre}) w->setVisible(true);
    for (TVyxPanel* p : {f.PanelChoixComptabilisationStatistiques, f.PanelBoutonLigneColonne, f.PanelChoixGenreFiliereStatistiques}) p->SetVisible(false);
    f.PanelTitreStatistiques->SetCaption("");
}

// A choice of the title strip as wide as the controls of the panel a view lent it, which would be
// cut at a fixed width (they are laid out for a row of the criteria column); their bottom given back.
int AjusterChoixHoteRecapitulatifs(TVyxPanel* p) {
    int droite = 0, bas = 0;
    // Two levels are walked: the panels lent to this one, then their direct controls. isHidden
    // looks at the widget's own state, so the measure also works before the host is on screen.
    for (QWidget* prete : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!prete->isHidden())
            for (QWidget* w : prete->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden()) {
                    // QRect's right() is the last column inside the rectangle, hence the + 1. A
                    // control at 4 and 100 wide gives 103 + 1 = 104, and the panel becomes 108
                    // wide.
                    droite = std::max(droite, w->geometry().right() + 1);
                    bas = std::max(bas, w->geometry().bottom() + 1);
                }
    if (droite > 0) p->SetWidth(droite + 4);
    // A hidden choice returns 0, so it doesn't make the title strip taller.
    return p->isHidden() ? 0 : bas;
}

// The list runs from the outside in: each panel is realigned after its parent, because its own
// size comes from the parent's alignment.
void RealignerHoteRecapitulatifs(TFicheAffichageStatAbsenceRetard& f) {
    for (TVyxPanel* p : {f.PanelAffichageStatAbsenceRetard, f.PanelTitrePeriodeBoutons, f.PanelTitrePeriode, f.PanelAffStatGauche, f.PanelAffStatDroit,
                         f.PanelDomaineEtTitre, f.PanelTitreEtChoixComptabilisationAffichageStatistiques, f.PanelAffichageStatistiques})
        p->Realign();
}

// The callbacks tie docking to this code: creation runs FormCreate, placing fills the period and
// the weeks, showing activates the group's view, and removal remembers that view before hiding it.
TEcranAncre<TFicheAffichageStatAbsenceRetard> ecranHoteRecapitulatifs = [] {
    using F = TFicheAffichageStatAbsenceRetard;
    TEcranAncre<F> e(&ficheHoteRecapitulatifs, &ancreHoteRecapitulatifs);
    e.SuivreTailleHote = true;
    e.Masquer = true;
    e.Panneaux = {&F::PanelAffichageStatAbsenceRetard};
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{VieScolaire.DateDebut, VieScolaire.DateFin}, f.PanelDates->Font().Color(),
                                    ModificationPeriodeHoteRecapitulatifs);
        // the chooser's answer to the weeks set here is no request for a refresh: no view is shown yet
        TGardeActualisationHoteRecapitulatifs garde;
        DefinirSemainesSelonPeriode();
        InitialiserSemainesStatAbsenceRetard();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { ActiverVueGroupeStatAbsenceRetard(); };
    e.SurRetirer = [](F& f) {
        RetirerPanelPeriodeAbsence();
        f.PanelAffichageStatAbsenceRetard->hide();
        // Also hides the view, which gives its routines the chance to deactivate while the form
        // still exists.
        MemoriserVueStatAbsenceRetard();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerStatAbsenceRetard(); };
    return e;
}();

} // namespace

// Builds the tree without texts from the translation or user rights, which FormCreate adds. Panels
// are created from the outside in, each with its parent already there.
TFicheAffichageStatAbsenceRetard::TFicheAffichageStatAbsenceRetard(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageStatAbsenceRetard");
    SetBorderStyle(TFormBorderStyle::bsNone);
    auto p = PanneauHoteRecapitulatifs;
    PanelAffichageStatAbsenceRetard = p(this, "PanelAffichageStatAbsenceRetard", TAlign::alNone);
    PanelTitrePeriodeBoutons = p(PanelAffichageStatAbsenceRetard, "PanelTitrePeriodeBoutons", TAlign::alTop);
    PanelTitrePeriodeBoutons->SetHeight(kCoteBoutonHoteRecapitulatifs);
    PanelTitrePeriode = p(PanelTitrePeriodeBoutons, "PanelTitrePeriode", TAlign::alClient);
    PanelBoutons = p(PanelTitrePeriodeBoutons, "PanelBoutons", TAlign::alRight);
    PanelDates = p(PanelTitrePeriode, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelDates->Font().SetColor(vcl::clWhite);
    PanelTitre = p(PanelTitrePeriode, "PanelTitre", TAlign::alClient);
    PanelTitre->SetAlignment(TAlignment::taLeftJustify);
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->Font().SetColor(vcl::clWhite);
    PanelTitre->SetCaption("  Statistiques ...");
    PanelAffStatGauche = p(PanelAffichageStatAbsenceRetard, "PanelAffStatGauche", TAlign::alLeft);
    PanelAffStatGauche->SetWidth(293);
    PanelChoixStatistiques = p(PanelAffStatGauche, "PanelChoixStatistiques", TAlign::alTop);
    // With no height it leaves the whole left column to PanelCriteresOuListe, which fills the
    // remaining space.
    PanelChoixStatistiques->SetHeight(0);
    PanelCriteresOuListe = p(PanelAffStatGauche, "PanelCriteresOuListe", TAlign::alClient);
    PanelAffStatDroit = p(PanelAffichageStatAbsenceRetard, "PanelAffStatDroit", TAlign::alClient);
    PanelDomaineEtTitre = p(PanelAffStatDroit, "PanelDomaineEtTitre", TAlign::alTop);
    PanelDomaineEtTitre->SetHeight(kHauteurDomaineEtTitreHoteRecapitulatifs);
    DomaineStatistique = vcl::Child<TObjetDomaine>(PanelDomaineEtTitre, "DomaineStatistique");
    DomaineStatistique->SetBounds(4, 2, 560, 36);
    PanelTitreEtChoixComptabilisationAffichageStatistiques =
        p(PanelDomaineEtTitre, "PanelTitreEtChoixComptabilisationAffichageStatistiques", TAlign::alBottom);
    PanelTitreEtChoixComptabilisationAffichageStatistiques->SetHeight(kHauteurBandeTitreHoteRecapitulatifs);
    PanelTitreStatistiques = p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelTitreStatistiques", TAlign::alClient);
    PanelTitreStatistiques->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreStatistiques->Font().SetStyle(vcl::fsBold);
    // each view gives its title; none while no view is shown (the per-pupil recap is still to come)
    PanelTitreStatistiques->SetCaption("");
    PanelChoixComptabilisationStatistiques =
        p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelChoixComptabilisationStatistiques", TAlign::alRight);
    PanelBoutonLigneColonne = p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelBoutonLigneColonne", TAlign::alRight);
    PanelChoixGenreFiliereStatistiques =
        p(PanelTitreEtChoixComptabilisationAffichageStatistiques, "PanelChoixGenreFiliereStatistiques", TAlign::alRight);
    for (TVyxPanel* blanc : {PanelTitreStatistiques, PanelChoixComptabilisationStatistiques, PanelBoutonLigneColonne, PanelChoixGenreFiliereStatistiques})
        blanc->SetColor(vcl::clWhite);
    // the strip's choices are shown by the views that lend them a sub-panel
    for (TVyxPanel* choix : {PanelChoixComptabilisationStatistiques, PanelBoutonLigneColonne, PanelChoixGenreFiliereStatistiques}) choix->SetVisible(false);
    PanelAffichageStatistiques = p(PanelAffStatDroit, "PanelAffichageStatistiques", TAlign::alClient);
    // A view area that changes size on its own, without the host being resized, also brings the
    // layout and the view up to date.
    PanelAffichageStatistiques->OnPostResize = [](vcl::TObject*) { DisposerStatAbsenceRetard(); };
    PanelMessagePasDVyx = p(PanelAffichageStatistiques, "PanelMessagePasDVyx", TAlign::alNone);
    PanelMessagePasDVyx->SetColor(vcl::clWhite);
    PanelMessagePasDVyx->SetBevelOuter(TBevelCut::bvRaised);
    PanelMessagePasDVyx->SetBounds(20, 20, 400, 60);
    LabelMessagePasDVyx = vcl::Child<vcl::TLabel>(PanelMessagePasDVyx, "LabelMessagePasDVyx");
    LabelMessagePasDVyx->SetAlign(TAlign::alClient);
    LabelMessagePasDVyx->Alignment = TAlignment::taCenter;
    LabelMessagePasDVyx->SetAutoSize(false);
    LabelMessagePasDVyx->SetWordWrap(true);
    PanelMessagePasDVyx->hide();

    // The three button panels wait directly under the form; FormCreate moves the one of the
    // current group into PanelBoutons.
    PanelBoutonsRecapitulatifs = p(this, "PanelBoutonsRecapitulatifs", TAlign::alNone);
    PanelBoutonsStatistiquesAbs = p(this, "PanelBoutonsStatistiquesAbs", TAlign::alNone);
    PanelBoutonsStatistiquesRet = p(this, "PanelBoutonsStatistiquesRet", TAlign::alNone);
    for (const BoutonHoteRecapitulatifs& d : kBoutonsHoteRecapitulatifs) {
        // The group is derived from the view number, so the table needs no group column and a
        // button can't sit in another group than its view.
        const uint8_t groupe = GroupeDeVueStatAbsenceRetard(d.Vue);
        TVyxPanel* panneau = groupe == kGroupeRecapitulatifs         ? PanelBoutonsRecapitulatifs
                             : groupe == kGroupeStatistiquesAbsences ? PanelBoutonsStatistiquesAbs
                                                                     : PanelBoutonsStatistiquesRet;
        // The tag carries the view number, which is read back by the click handler and by
        // EnfoncerBoutonsHoteRecapitulatifs.
        TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(panneau, d.Nom).Tag(d.Vue);
        b->Flat = true;
        b->GroupIndex = 1;
        b->SetGlyph(GlypheHoteRecapitulatifs(d.Signe, groupe == kGroupeRecapitulatifs ? QColor(0, 102, 153) : QColor(153, 51, 102)));
        b->OnClick = [this, b](vcl::TObject*) { BtnGenreAffichageClick(b); };
        this->*d.Membre = b;
    }
}

TFicheAffichageStatAbsenceRetard::~TFicheAffichageStatAbsenceRetard() = default;

// Includes the buttons hidden by FormCreate and those of the other groups; callers that care
// filter them.
std::vector<TVyxSpeedButton*> TFicheAffichageStatAbsenceRetard::Boutons() const {
    std::vector<TVyxSpeedButton*> v;
    for (const BoutonHoteRecapitulatifs& d : kBoutonsHoteRecapitulatifs) v.push_back(this->*d.Membre);
    return v;
}

// Depends on the group already chosen: title and visible buttons are set for it here, not at each
// change of view. That is why AfficherStatAbsenceRetard sets the group before docking.
void TFicheAffichageStatAbsenceRetard::FormCreate() {
    etatHoteRecapitulatifs.Actualisation = false;
    // A colour of 0 counts as none, and the panel then keeps the colour it has. The two panels
    // inside copy whichever results.
    if (const uint32_t couleur = CouleurOngletCourant()) PanelTitrePeriode->SetColor(vcl::TColor(couleur));
    for (TVyxPanel* q : {PanelTitre, PanelDates}) q->SetColor(PanelTitrePeriode->Color());
    LabelMessagePasDVyx->SetCaption(TraduireCle("EcnAffStatAbsenceRetardPasDeCours"));
    const uint8_t groupe = GroupeStatAbsenceRetard();
    static constexpr const char* kTitres[3] = {"EcnAffStatAbsenceRetardTitreRecapitulatif", "EcnAffStatAbsenceRetardTitreStatistiqueAbs",
                                               "EcnAffStatAbsenceRetardTitreStatistiqueRet"};
    PanelTitre->SetCaption("  " + TraduireCle(kTitres[std::min<uint8_t>(groupe, 2)]));
    const std::array<TVyxPanel*, 3> panneaux{PanelBoutonsRecapitulatifs, PanelBoutonsStatistiquesAbs, PanelBoutonsStatistiquesRet};
    for (size_t g = 0; g < panneaux.size(); ++g) {
        if (g == groupe) {
            panneaux[g]->SetParent(PanelBoutons);
            panneaux[g]->SetAlign(TAlign::alClient);
            panneaux[g]->SetVisible(true);
        } else {
            panneaux[g]->SetVisible(false);
        }
    }
    for (const BoutonHoteRecapitulatifs& d : kBoutonsHoteRecapitulatifs) (this->*d.Membre)->SetHint(TraduireCle(d.Bulle));
    BtnTauxFiliereAbs->SetVisible(AdministrationEcrans.ActiviteFiliere());
    // a teacher, or a user without the right to every statistic, keeps the per-pupil recap and the class rates
    if (ModeEnseignant() || !AdministrationEcrans.AutoriseToutesStatistiquesAbsences())
        for (TVyxSpeedButton* b : {BtnTauxParMotifAbs, BtnTauxEtablissementAbs, BtnTauxParMotifRet, BtnTauxFiliereAbs, BtnRecapListe, BtnRecapTableau,
                                   BtnRecapRepas})
            b->SetVisible(false);
    // Has to follow the changes of visibility above, since hidden buttons are skipped and the
    // width comes from those that remain.
    DisposerBoutonsHoteRecapitulatifs(*this);

    PreparerChoixSemainesAnnee(*DomaineStatistique, meDomaineCommeListe, TypeDomaineHebdomadaire{});
    DomaineStatistique->SetNombreSemaines(kSemainesHoteRecapitulatifs);
    DomaineStatistique->SetLibelleDomaines({TraduireCle("EcnAffStatAbsenceRetardSemaines")});
    // The two handlers work as a pair: the first records the week to fall back on, the second
    // reads it once the selection has changed.
    DomaineStatistique->SurPreModificationDomaine = [this](vcl::TObject*, int) { DomaineSurPreModificationDomaine(); };
    DomaineStatistique->SurPostModificationDomaine = [this](vcl::TObject*, int) { DomaineSurPostModificationDomaine(); };
    // The selector's cell is one more than the index the text routine takes: cell 1 asks for text
    // 0.
    DomaineStatistique->SurAccederInfoFantome = [](vcl::TObject*, int cellule) { return TexteSemaineAbsences(cellule - 1); };
    DomaineStatistique->SurCouleurCelluleActive = [](vcl::TObject*, int s) { return EstSemaineB(s) ? vcl::clLime : vcl::clYellow; };
    DomaineStatistique->SurCouleurCelluleInerte = [this](vcl::TObject*, int s) {
        const TCustomDomaine* d = DomaineStatistique->LireDomaine(1);
        // Silver marks the cells that can't be chosen: those past 55 and the weeks outside the
        // active set. The other cells get a darker pair of colours than when selected, still split
        // by EstSemaineB.
        if (s > 55 || (d && !d->SemainesActives.Contient(s))) return vcl::clSilver;
        return EstSemaineB(s) ? vcl::clGreen : vcl::clOlive;
    };
}

void TFicheAffichageStatAbsenceRetard::BtnGenreAffichageClick(TVyxSpeedButton* bouton) { ChoisirVueStatAbsenceRetard(uint8_t(bouton->Tag), 0); }

void TFicheAffichageStatAbsenceRetard::DomaineSurPreModificationDomaine() {
    const TCustomDomaine* d = DomaineStatistique->LireDomaine(1);
    etatHoteRecapitulatifs.SemaineAvant = {};
    // One week is kept, not the whole selection: from weeks 10 to 12 it is 12.
    if (d && !d->Domaine.EstVide()) etatHoteRecapitulatifs.SemaineAvant.Ajouter(TMethodesDomaine::DerniereSemaine(d->Domaine));
}

void TFicheAffichageStatAbsenceRetard::DomaineSurPostModificationDomaine() {
    TCustomDomaine* d = DomaineStatistique->LireDomaine(1);
    if (!d) return;
    TypeDomaineHebdomadaire choisies = d->Domaine;
    // Emptying the selection goes back to the remembered week, so the period keeps at least one
    // week. If that is empty too, nothing is changed.
    if (choisies.EstVide()) choisies = etatHoteRecapitulatifs.SemaineAvant;
    if (choisies.EstVide()) return;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(choisies), derniere = TMethodesDomaine::DerniereSemaine(choisies);
    // A period is one stretch between two dates, so gaps are filled: choosing weeks 5 and 8
    // selects 5, 6, 7 and 8.
    TypeDomaineHebdomadaire continues{};
    for (int32_t w = premiere; w <= derniere; ++w) continues.Ajouter(w);
    d->DefinirDomaine(continues);
    DomaineStatistique->Invalidate();
    double debut = 0, fin = 0;
    SemainesDonnerDates(premiere, derniere, debut, fin);
    // The period is stored before the chooser is told, because the refresh that follows works the
    // weeks out again from the stored dates.
    DefinirPeriodeVieScolaire(debut, fin);
    VieScolaire.Semaines = continues;
    SelectionnerSemaines(AffichagePeriodes, continues);
    // the chooser's answer refreshes the view
    ActualiserPanelPeriodeAbsence(PeriodeDates{debut, fin});
    ActualiserPanelElevesSelection(true);
}

// ---------------------------------------------------------------- the views

bool InscrireVueStatAbsenceRetard(uint8_t vue, TVueCoquille routines) { return vuesHoteRecapitulatifs.Inscrire(vue, std::move(routines)); }
TVueCoquille RemplacerVueStatAbsenceRetard(uint8_t vue, TVueCoquille routines) {
    return vuesHoteRecapitulatifs.Remplacer(vue, std::move(routines));
}

// Null while the host isn't docked, even if the form object exists.
TFicheAffichageStatAbsenceRetard* FicheStatAbsenceRetard() { return ancreHoteRecapitulatifs ? ficheHoteRecapitulatifs : nullptr; }
bool HoteStatAbsenceRetardOuvert() { return ancreHoteRecapitulatifs; }
uint8_t VueStatAbsenceRetard() { return etatHoteRecapitulatifs.VueCourante; }
// ChoisirVueStatAbsenceRetard records just the view asked for; the current view is recorded
// through this setter. A number out of range is ignored.
void DefinirVueStatAbsenceRetard(uint8_t vue) {
    if (vue < kNombreVuesStatAbsenceRetard) etatHoteRecapitulatifs.VueCourante = vue;
}
uint8_t GroupeStatAbsenceRetard() { return etatHoteRecapitulatifs.Groupe; }
void ChoisirGroupeStatAbsenceRetard(uint8_t groupe) {
    // Refused while docked, since the form's title and buttons already belong to a group.
    if (!ancreHoteRecapitulatifs && groupe <= kGroupeStatistiquesRetards) etatHoteRecapitulatifs.Groupe = groupe;
}
bool ActualisationStatEnCours() { return etatHoteRecapitulatifs.Actualisation; }

uint8_t GroupeDePageStatAbsenceRetard(int page) {
    switch (page) {
    case kPageStatistiquesAbsences: return kGroupeStatistiquesAbsences;
    case kPageStatistiquesRetards: return kGroupeStatistiquesRetards;
    default: return kGroupeRecapitulatifs;
    }
}

uint8_t GroupeDeVueStatAbsenceRetard(uint8_t vue) {
    // Relies on the numbering of the views: recaps first, then absence rates, then lateness rates,
    // tested from the top down. A new view must be numbered inside its group's range. Callers that
    // may hold kVueStatAucune test for it first.
    if (vue >= kVueTauxClasseRet) return kGroupeStatistiquesRetards;
    if (vue >= kVueTauxClasseAbs) return kGroupeStatistiquesAbsences;
    return kGroupeRecapitulatifs;
}

uint8_t DerniereVueGroupeStatAbsenceRetard(uint8_t groupe) {
    return groupe < etatHoteRecapitulatifs.DernieresVues.size() ? etatHoteRecapitulatifs.DernieresVues[groupe] : kVueStatAucune;
}

void DefinirDerniereVueGroupeStatAbsenceRetard(uint8_t groupe, uint8_t vue) {
    // Refuses a view of another group, which would otherwise be opened under the wrong title and
    // buttons at the next docking.
    if (groupe < etatHoteRecapitulatifs.DernieresVues.size() && vue != kVueStatAucune && GroupeDeVueStatAbsenceRetard(vue) == groupe &&
        vue < kNombreVuesStatAbsenceRetard)
        etatHoteRecapitulatifs.DernieresVues[groupe] = vue;
}

void AfficherStatAbsenceRetard(QWidget* hote) {
    if (ancreHoteRecapitulatifs) return;
    if (!VieScolaire.Semaines.EstVide())
        SelectionnerSemaines(AffichagePeriodes, VieScolaire.Semaines);
    // the statistics tab of the results screens does not exist yet: only the attendance tab docks the host
    const int page = PageVieScolaireCourante();
    // Must come before the docking below, which can run FormCreate for this group. On another page
    // the group chosen earlier stays.
    if (page >= kPageRecapitulatifs && page <= kPageStatistiquesRetards) etatHoteRecapitulatifs.Groupe = GroupeDePageStatAbsenceRetard(page);
    ecranHoteRecapitulatifs.Afficher(hote, 0);
    DisposerStatAbsenceRetard();
}

void RetirerStatAbsenceRetard() { ecranHoteRecapitulatifs.Retirer(); }

void MemoriserVueStatAbsenceRetard() {
    EtatHoteRecapitulatifs& e = etatHoteRecapitulatifs;
    // A view asked for but never made current is remembered as well, so the user finds the same
    // choice again.
    const uint8_t vue = e.VueCourante != kVueStatAucune ? e.VueCourante : e.VueDemandee;
    if (vue != kVueStatAucune && GroupeDeVueStatAbsenceRetard(vue) == e.Groupe) e.DernieresVues[e.Groupe] = vue;
    // Comes last because hiding sets VueDemandee to kVueStatAucune, which would lose the view to
    // remember.
    MasquerVuesStatAbsenceRetard();
}

void ActiverVueGroupeStatAbsenceRetard() {
    EtatHoteRecapitulatifs& e = etatHoteRecapitulatifs;
    if (e.VueCourante == kVueStatAucune) {
        // Without this, ChoisirVueStatAbsenceRetard would take a remembered view equal to the one
        // last asked for as already shown, and return without activating it.
        e.VueDemandee = kVueStatAucune;
        // The rights are checked again here, as the remembered view may date from a user who had
        // more of them. The replacement is stored too, so the right button goes down below.
        if (!VuePermiseHoteRecapitulatifs(e.DernieresVues[e.Groupe])) e.DernieresVues[e.Groupe] = PremiereVueGroupeHoteRecapitulatifs(e.Groupe);
        ChoisirVueStatAbsenceRetard(e.DernieresVues[e.Groupe], 0);
    }
    EnfoncerBoutonsHoteRecapitulatifs([](uint8_t groupe) { return DerniereVueGroupeStatAbsenceRetard(groupe); });
}

void ChoisirVueStatAbsenceRetard(uint8_t vue, int32_t argument) {
    EtatHoteRecapitulatifs& e = etatHoteRecapitulatifs;
    if (vue >= kNombreVuesStatAbsenceRetard || !VuePermiseHoteRecapitulatifs(vue)) return;
    // every entry's argument is 0
    if (vue == (e.VueCourante != kVueStatAucune ? e.VueCourante : e.VueDemandee) && argument == 0) return;
    // The order matters: the old view deactivates first, then the host is reset, then the new view
    // activates. A reset after the activation would hide the strip panels and clear the title the
    // new view had just set.
    vuesHoteRecapitulatifs.DesactiverSauf(vue);
    if (ficheHoteRecapitulatifs) RemettreHoteRecapitulatifs(*ficheHoteRecapitulatifs);
    e.VueDemandee = vue;
    // While undocked the choice is recorded without activating anything; docking activates the
    // group's remembered view.
    if (vue != kVueStatAucune && ficheHoteRecapitulatifs && ancreHoteRecapitulatifs)
        vuesHoteRecapitulatifs.Activer(vue, ficheHoteRecapitulatifs->PanelAffichageStatistiques, argument);
    DisposerStatAbsenceRetard();
}

void ChoisirVueDepuisMenu(uint8_t vue) {
    if (vue != VueStatAbsenceRetard() && VuePermiseHoteRecapitulatifs(vue)) {
        ChoisirVueStatAbsenceRetard(vue, 0);
        AdapterTailleEcran(true);
    }
    // Done even when the view is refused or already shown, so the pressed button follows the view
    // really current and not the one asked for.
    EnfoncerBoutonsHoteRecapitulatifs([](uint8_t) { return VueStatAbsenceRetard(); });
}

void MasquerVuesStatAbsenceRetard() { ChoisirVueStatAbsenceRetard(kVueStatAucune, 0); }

void ActualiserStatAbsenceRetard(bool reconstruirePanelEleves) {
    if (!ancreHoteRecapitulatifs) return;
    // a refresh asked by this one (the period chooser answering the weeks) is already in it
    if (etatHoteRecapitulatifs.Actualisation) return;
    // Setting the weeks below makes the chooser answer through ModificationPeriodeStatRecap; with
    // the flag up that answer ends there instead of refreshing again.
    TGardeActualisationHoteRecapitulatifs garde;
    // The weeks come first and the view afterwards, so that it is computed on the selection of the
    // stored period.
    InitialiserSemainesStatAbsenceRetard();
    CalculerAffichageMotifsRecap();
    vuesHoteRecapitulatifs.Actualiser(etatHoteRecapitulatifs.VueCourante, 0);
    vuesHoteRecapitulatifs.Redimensionner(etatHoteRecapitulatifs.VueCourante);
    ActualiserPanelElevesSelection(reconstruirePanelEleves);
}

void DisposerStatAbsenceRetard() {
    TFicheAffichageStatAbsenceRetard* f = FicheStatAbsenceRetard();
    QWidget* hote = ecranHoteRecapitulatifs.Hote();
    if (!f || !hote) return;
    // Leaves 5 at the left and 10 at the right: a host 1000 wide gives a panel 985 wide starting
    // at 5. The max keeps a very narrow host from giving a negative width.
    f->PanelAffichageStatAbsenceRetard->SetBounds(5, 0, std::max(0, hote->width() - 15), hote->height());
    // The strip is at least 24 high and grows to fit lent controls: a lowest edge at 27 gives 28.
    int bande = kHauteurBandeTitreHoteRecapitulatifs;
    for (TVyxPanel* p : {f->PanelChoixComptabilisationStatistiques, f->PanelBoutonLigneColonne, f->PanelChoixGenreFiliereStatistiques})
        bande = std::max(bande, AjusterChoixHoteRecapitulatifs(p) + 1);
    f->PanelTitreEtChoixComptabilisationAffichageStatistiques->SetHeight(bande);
    // without the week selector the title strip goes up to the top
    f->PanelDomaineEtTitre->SetHeight(bande + (f->DomaineStatistique->isHidden() ? 0 : kHauteurDomaineEtTitreHoteRecapitulatifs -
                                                                                         kHauteurBandeTitreHoteRecapitulatifs));
    // the nested panels follow at once, whether or not the host is shown yet
    RealignerHoteRecapitulatifs(*f);
    // Reads a width that is right only after the realignment above.
    f->DomaineStatistique->SetBounds(4, 2, std::max(0, f->PanelDomaineEtTitre->Width() - 8), 36);
    // The view is resized once the panels around it have their final size.
    vuesHoteRecapitulatifs.Redimensionner(etatHoteRecapitulatifs.VueCourante);
    DimensionnerPanelElevesSelection();
}

// Receives each answer of the period chooser. The dates are stored in all cases; the refresh is
// left out when a refresh or a docking caused the answer.
void ModificationPeriodeStatRecap(const double debut, const double fin) {
    DefinirPeriodeVieScolaire(debut, fin);
    if (!etatHoteRecapitulatifs.Actualisation) ActualiserStatEtTauxEtablissement();
}

void ActualiserStatEtTauxEtablissement() {
    if (!ancreHoteRecapitulatifs) return;
    ActualiserStatAbsenceRetard(false);
    // Runs after the refresh, and may be null when no calculation has been set.
    if (calculTauxEtablissementHoteRecapitulatifs) calculTauxEtablissementHoteRecapitulatifs();
}

void DefinirCalculTauxEtablissementStatAbsenceRetard(void (*calcul)()) { calculTauxEtablissementHoteRecapitulatifs = calcul; }

// ---------------------------------------------------------------- weeks

TypeDomaineHebdomadaire SemainesDePeriodeStatAbsenceRetard(double debut, double fin) {
    TypeDomaineHebdomadaire semaines{};
    // A missing start or an end before the start gives an empty set, which callers test with
    // EstVide.
    if (debut <= 0 || fin < debut) return semaines;
    // Whole days count, so the time of day is dropped from the origin as well as from both dates.
    const double o = std::trunc(OrigineGrille());
    // Week 1 starts at the origin: a start 10 days later gives floor(10 / 7) + 1 = 2. Earlier
    // starts are brought up to week 1.
    const int32_t w1 = std::max<int32_t>(1, int32_t(std::floor((std::trunc(debut) - o) / 7.0)) + 1);
    // The floor matters for dates before the origin: an end 3 days before gives -1 + 1 = 0, so the
    // loop adds no week, where plain truncation would give week 1. An end past the last week stops
    // at 53.
    const int32_t w2 = std::min<int32_t>(kSemainesHoteRecapitulatifs, int32_t(std::floor((std::trunc(fin) - o) / 7.0)) + 1);
    for (int32_t w = w1; w <= w2; ++w) semaines.Ajouter(w);
    return semaines;
}

void DefinirSemainesSelonPeriode() {
    // Takes the form pointer itself and not FicheStatAbsenceRetard, so the weeks can be set
    // whatever the state of the docked flag.
    TFicheAffichageStatAbsenceRetard* f = ficheHoteRecapitulatifs;
    if (!f) return;
    if (TCustomDomaine* d = f->DomaineStatistique->LireDomaine(1)) {
        d->DefinirDomaine(SemainesDePeriodeStatAbsenceRetard(VieScolaire.DateDebut, VieScolaire.DateFin));
        f->DomaineStatistique->Invalidate();
    }
}

void InitialiserSemainesStatAbsenceRetard() {
    TFicheAffichageStatAbsenceRetard* f = FicheStatAbsenceRetard();
    if (!f) return;
    if (TCustomDomaine* d = f->DomaineStatistique->LireDomaine(1)) {
        // Consultation access is tested before teacher mode. For other users the active weeks are
        // left as they are.
        if (AdministrationEcrans.AccesConsultation()) d->DefinirSemainesActives(SemainesConsultablesConsultation());
        else if (ModeEnseignant()) d->DefinirSemainesActives(SemainesConsultablesProfesseur());
        DefinirSemainesSelonPeriode();
        // Read back from the selector, so the shared weeks are the ones it holds and not a
        // separate calculation.
        VieScolaire.Semaines = d->Domaine;
        if (!d->Domaine.EstVide())
            SelectionnerSemaines(AffichagePeriodes, d->Domaine);
    }
    // Told even if the selector has no domain, so the chooser shows the stored dates in any case.
    ActualiserPanelPeriodeAbsence(PeriodeDates{VieScolaire.DateDebut, VieScolaire.DateFin});
    ActualiserPanelElevesSelection(true);
}

void InitialiserVuesStatAbsenceRetard() {
    MasquerVuesStatAbsenceRetard();
    // Set by hand after the hiding, so both start at none even if a view's deactivation left the
    // current one recorded.
    etatHoteRecapitulatifs.VueCourante = kVueStatAucune;
    etatHoteRecapitulatifs.VueDemandee = kVueStatAucune;
}

void InitialiserHoteRecapitulatifs() {
    for (int page : {kPageRecapitulatifs, kPageStatistiquesAbsences, kPageStatistiquesRetards}) {
        TVueCoquille v;
        v.Activer = [](QWidget* hote, int32_t p) {
            // The page decides the group while the host is undocked; a docked host keeps the group
            // its form was prepared for.
            if (!ancreHoteRecapitulatifs) etatHoteRecapitulatifs.Groupe = GroupeDePageStatAbsenceRetard(p);
            AfficherStatAbsenceRetard(hote);
        };
        v.Desactiver = [] { RetirerStatAbsenceRetard(); };
        // The page's argument serves as a yes or no here: any value but 0 asks for the pupil panel
        // to be rebuilt.
        v.Actualiser = [](int32_t a) { ActualiserStatAbsenceRetard(a != 0); };
        v.Redimensionner = [] { DisposerStatAbsenceRetard(); };
        InscrirePageVieScolaire(page, std::move(v));
    }
    RegistreCoquille().AjouterInitialisationVues(InitialiserVuesStatAbsenceRetard);
    RegistreCoquille().AjouterFermetureVues(MasquerVuesStatAbsenceRetard);
}

void FinaliserHoteRecapitulatifs() {
    // The screen goes first, while the view table is still filled, so that views can still be
    // deactivated if it is docked. The state is reset last, because undocking writes the
    // remembered view into it.
    ecranHoteRecapitulatifs.Finaliser();
    vuesHoteRecapitulatifs.Vider();
    etatHoteRecapitulatifs = EtatHoteRecapitulatifs{};
}

void TPanneauxPretes::Preter(TVyxPanel* p, QWidget* hote, TAlign a) {
    if (!p || !hote) return;
    // Parent and alignment are noted before the move, since the calls below overwrite both.
    prets.push_back({p, p->parentWidget(), p->Align()});
    // The panel arrives hidden; the borrower shows it through Montrer when its layout is ready.
    p->SetVisible(false);
    p->SetParent(hote);
    p->SetAlign(a);
}

void TPanneauxPretes::Montrer(bool visible) {
    for (const Pret& p : prets)
        if (p.Panneau) p.Panneau->SetVisible(visible);
}

void TPanneauxPretes::Rendre(bool remontrer) {
    // Goes backwards so that a panel lent twice ends where it began: lent from A to B and then to
    // C, it returns to B first and then to A.
    for (auto it = prets.rbegin(); it != prets.rend(); ++it) {
        if (!it->Panneau) continue;
        it->Panneau->SetVisible(false);
        // Without a former parent the panel isn't moved and keeps the alignment of its loan.
        if (it->Parent) {
            it->Panneau->SetParent(it->Parent);
            it->Panneau->SetAlign(it->Alignement);
        }
        // Done after the move, so the panel reappears in its old place and not in the borrower's.
        if (remontrer) it->Panneau->SetVisible(true);
    }
    prets.clear();
}

} // namespace tvl
