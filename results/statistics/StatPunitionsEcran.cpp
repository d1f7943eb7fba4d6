// The punishment and sanction statistics screen: its form, the four lists drawn from the current
// statistics, folding the reason lines, the period (chooser and weeks), the classes and the type.
#include "results/statistics/StatPunitionsEcran.h"

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "results/statistics/DemandesImpStatistiques.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "results/statistics/OngletStatistiques.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

// The one form of this screen, null while none exists. ecranStatPunitions receives its address and
// the destructor clears it.
TFicheAffStatPunitionSanction* FicheAffStatPunitionSanction = nullptr;
// Tells whether the screen is docked, as opposed to merely created. The period callback, the hint,
// the print reader and AfficherStatPunitionSanctionDans test it before they act.
bool StatPunitionSanctionAffichee = false;

namespace {

constexpr vcl::TColor kFondClasseSPE = 0xCCCCFF;
constexpr vcl::TColor kFondTotauxSPE = 0x5A5AAD;
// These three width tables are indexed by ClasseTailleSPE() - 1, so each must keep exactly the ten
// entries that the clamp there allows.
constexpr int kLargeursLigneSPE[10] = {90, 90, 140, 140, 180, 180, 180, 200, 200, 200};
constexpr int kLargeursNatureSPE[10] = {80, 80, 100, 160, 160, 160, 160, 160, 160, 160};
constexpr int kLargeursMoyenneSPE[10] = {60, 60, 80, 80, 80, 80, 80, 80, 80, 80};
// Height of a row without its grid line. Disposer counts one pixel more per row, so 20.
constexpr int kHauteurLigneSPE = 19;
constexpr int kBarreSPE = 17;

// The week strip of DomaineStatistique. It is file state, not a form member: the constructor
// prepares it, DefinirSemainesSelonPeriode sets it from the period, and
// FinaliserEcranStatPunitions resets it.
TSemainesListeDiscipline semainesSPE;

// Size class of the main window, brought into 1..10 so that it can index the width tables: 0 gives
// 1, 12 gives 10. Without a main window layout the smallest class applies.
int ClasseTailleSPE() {
    const int s = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(s, 1, 10);
}

TVyxPanel* PanneauSPE(QWidget* parent, const char* nom, vcl::TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

void FondSPE(TVyxCustomList* liste, const vcl::TRect& r, vcl::TColor fond) {
    auto& c = liste->Canvas();
    c.Brush.Color = fond;
    c.FillRect(r);
}

// Style and colour are set at each call because the cells of a list share one canvas and would
// otherwise inherit the font of the cell drawn before. DT_NOPREFIX keeps an ampersand in a class
// or reason name visible instead of turning it into an underline.
void TexteSPE(TVyxCustomList* liste, const vcl::TRect& r, const std::string& texte, bool gras, uint32_t format, int marge = 2,
              vcl::TColor couleur = vcl::clBlack) {
    auto& c = liste->Canvas();
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.Font.SetColor(couleur);
    DessinerTexteDansMarges(c, r, marge, 1, texte, format | vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
}

// A title centred over both title rows: each row draws it whole over the two, so a row painted
// alone keeps it whole too.
void TitreDeuxLignesSPE(TVyxCustomList* liste, int row, const vcl::TRect& r, const std::string& texte) {
    // Row 0 is stretched down by the height of row 1, and row 1 up by the height of row 0, plus
    // one pixel for the grid line. With rows of 19, both calls reach the same 39-pixel rectangle,
    // so the centred text falls at the same place. It holds for exactly two title rows.
    vcl::TRect tout = r;
    if (row == 0) tout.Bottom += liste->LireHauteurLigne(1) + 1;
    else tout.Top -= liste->LireHauteurLigne(0) + 1;
    FondSPE(liste, tout, liste->FixedColor());
    TexteSPE(liste, tout, texte, true, vcl::DT_CENTER);
}

// Finds the statistics line behind a list row, and moves the current line there as a side effect:
// the text readers called afterwards depend on it. With two title rows, row 2 asks for position 1
// and row 5 for position 4. Returns null on a title row, past the last line or without current
// data. The pointer goes into Lignes, so it must not be kept once the lines are reordered or
// recomputed.
const LigneStatPunition* LigneDuRangSPE(int row, int fixes) {
    if (row < fixes || !StatPunitionAllerALaLigne(uint32_t(row - fixes + 1)) || !StatPunitionCourante) return nullptr;
    return &StatPunitionCourante->Lignes[StatPunitionCourante->LigneCourante];
}

// The background of a line: class lines on every other row, reason lines white.
vcl::TColor FondLigneSPE(int row, int fixes) {
    // With two title rows, the class lines on rows 2, 4, 6 are tinted and those on 3, 5, 7 stay
    // white. The parity counts the reason lines shown in between, so folding a class can change
    // the tint of the classes below it. The call also makes this line current.
    const LigneStatPunition* l = LigneDuRangSPE(row, fixes);
    return l && l->LigneClasse && (row - fixes) % 2 == 0 ? kFondClasseSPE : vcl::clWhite;
}

std::string MinusculesSPE(std::string t) {
    // The cast to unsigned char is required: tolower is undefined for a negative char, which an
    // accented letter can be where char is signed.
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// The name comes from one of two tables according to the type, so the number must be from the
// table that matches the flag. A record that cannot be read gives an empty name.
std::string NomNatureSPE(bool punitions, uint32_t nature) {
    if (punitions) {
        const std::optional<NaturePunition> n = LireEnregistrement<NaturePunition>(nature);
        return n ? n->Nom.Texte() : std::string();
    }
    const std::optional<NatureSanction> n = LireEnregistrement<NatureSanction>(nature);
    return n ? n->Libelle.Texte() : std::string();
}

// Uses the bitmap resource if there is one. Otherwise it registers a routine under that name which
// draws a 12 by 12 triangle, then loads it by the same name. The lambda copies haut because it can
// run after this call has returned.
QImage GlypheSPE(const char* nom, bool haut) {
    QImage image = vcl::LoadResource(nom, vcl::TResourceType::Bitmap);
    if (!image.isNull()) return image;
    vcl::RegisterResource(nom, vcl::TResourceType::Bitmap, [haut] {
        QImage img(12, 12, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 60, 150));
        p.setPen(Qt::NoPen);
        // The vertical axis points down, so the first triangle, with its tip at y = 2 above a base
        // at y = 9, points up, and the second points down.
        static const QPoint formes[2][3] = {{{1, 9}, {6, 2}, {11, 9}}, {{1, 3}, {6, 10}, {11, 3}}};
        p.drawPolygon(formes[haut ? 0 : 1], 3);
        return img;
    });
    return vcl::LoadResource(nom, vcl::TResourceType::Bitmap);
}

void ModificationPeriodeSPE(TFichePeriodeAbsence*, const PeriodeDates& p) {
    PeriodeStatPunition.Debut = std::trunc(p.Debut);
    PeriodeStatPunition.Fin = std::trunc(p.Fin);
    if (TFicheAffStatPunitionSanction* f = FicheAffStatPunitionSanction; f && StatPunitionSanctionAffichee) {
        f->DefinirSemainesSelonPeriode();
        ActualiserStatPunitionSanction();
    }
}

// The period of the whole school year when none was chosen yet.
void PeriodeParDefautSPE() {
    // A period already set is kept, including a single day where both bounds are equal. As
    // PeriodeStatPunition outlives the form, the last choice comes back at the next docking.
    if (PeriodeStatPunition.Debut > 0 && PeriodeStatPunition.Fin >= PeriodeStatPunition.Debut) return;
    const CalendrierBase c = LireCalendrier();
    PeriodeStatPunition.Debut = std::trunc(c.PremierJour);
    PeriodeStatPunition.Fin = std::trunc(c.DernierJour);
}

// Carries the kind of host to SurCreer, whose parameters have no place for it. It must therefore
// be set before ecranStatPunitions.Afficher is called.
HoteStatPunition hoteDemandeSPE = HoteStatPunition::Discipline;

// Describes the docked screen: its panel, the tables that concern it and what to do at each stage.
// It is built during static initialisation, before a form exists, which is why the callbacks
// receive the form as a parameter instead of capturing it.
TEcranAncre<TFicheAffStatPunitionSanction> ecranStatPunitions = [] {
    using F = TFicheAffStatPunitionSanction;
    TEcranAncre<F> e(&FicheAffStatPunitionSanction, &StatPunitionSanctionAffichee);
    e.Panneaux = {&F::PanelAffStatPunitionSanction};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    // the punishments, sanctions, their natures and reasons, the pupils and their classes
    e.TablesSuivies = {".PUN", ".SAN", ".NAP", ".NAS", ".ODO", ".ELE", ".RCE", ".CLA"};
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        // The host must be stored first, since ChoisirTitreEtType reads it to choose the title and
        // the type.
        f.Hote = hoteDemandeSPE;
        f.ChoisirTitreEtType();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelAffStatPunitionSanction->SetAlign(vcl::TAlign::alClient);
        // The shared readers work on the form's own data from here on. The default period must be
        // settled before the chooser and the weeks, which both display it.
        StatPunitionCourante = &f.Donnees;
        PeriodeParDefautSPE();
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{PeriodeStatPunition.Debut, PeriodeStatPunition.Fin}, f.PanelDates->Font().Color(),
                                    ModificationPeriodeSPE);
        f.DefinirSemainesSelonPeriode();
        RemplirClassesStatPunition();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { ActualiserStatPunitionSanction(); };
    e.SurRetirer = [](F& f) {
        RetirerPanelPeriodeAbsence();
        // The pointer is cleared only if it still designates this form's data. The results are
        // then dropped, while the period, the classes and the type stay in their globals for the
        // next docking.
        if (StatPunitionCourante == &f.Donnees) StatPunitionCourante = nullptr;
        f.Donnees = DonneesStatPunitionSanction{};
        DeselectionnerVueRessource();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RetaillerStatPunitionSanction(); };
    e.SurActualiser = [](F&, int32_t) { ActualiserStatPunitionSanction(); };
    return e;
}();

bool StatPunitionsAncre() { return StatPunitionSanctionAffichee; }

} // namespace

// Builds the controls and their events but no list column: the columns depend on the natures, so
// DeclarerColonnes creates them at each refresh. Controls aligned alNone get their place from
// Disposer or, for the main panel, when it is docked.
TFicheAffStatPunitionSanction::TFicheAffStatPunitionSanction(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffStatPunitionSanction");
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    PanelAffStatPunitionSanction = PanneauSPE(this, "PanelAffStatPunitionSanction", vcl::TAlign::alNone);
    PanelAffStatPunitionSanction->SetColor(vcl::clWhite);
    PanelTitre = PanneauSPE(PanelAffStatPunitionSanction, "PanelTitre", vcl::TAlign::alTop);
    PanelTitre->SetHeight(26);
    PanelTitre->SetColor(vcl::TColor(CouleurOngletCourant()));
    PanelDates = PanneauSPE(PanelTitre, "PanelDates", vcl::TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelDates->SetColor(PanelTitre->Color());
    PanelDates->Font().SetColor(vcl::clWhite);
    Label1 = vcl::Child<vcl::TLabel>(PanelTitre, "Label1");
    Label1->move(2, 1);
    Label1->Font().SetStyle(vcl::fsBold);
    Label1->Font().SetColor(vcl::clWhite);
    Label1->Font().SetHeight(-13);
    CBTypeStatistique = vcl::Child<QComboBox>(PanelTitre, "CBTypeStatistique");
    CBTypeStatistique->addItem(vcl::AnsiToQString(TraduireCle("EcnMenusAfficherPunitions")));
    CBTypeStatistique->addItem(vcl::AnsiToQString(TraduireCle("EcnMenusAfficherSanctions")));
    CBTypeStatistique->setGeometry(200, 2, 150, 22);

    PanelDomaineEtTitre = PanneauSPE(PanelAffStatPunitionSanction, "PanelDomaineEtTitre", vcl::TAlign::alTop);
    PanelDomaineEtTitre->SetHeight(48);
    PanelDomaineEtTitre->SetColor(vcl::clWhite);
    DomaineStatistique = vcl::Child<TObjetDomaine>(PanelDomaineEtTitre, "DomaineStatistique");
    DomaineStatistique->SetBounds(4, 6, 560, 36);
    GBCritere = vcl::Child<QGroupBox>(PanelDomaineEtTitre, "GBCritere");
    GBCritere->setGeometry(600, 0, 300, 46);
    LabelClasses = vcl::Child<vcl::TLabel>(GBCritere, "LabelClasses");
    LabelClasses->move(8, 20);
    LabelClasses->Font().SetStyle(vcl::fsBold);
    BtnClasse = vcl::Child<TVyxSpeedButton>(GBCritere, "BtnClasse");
    BtnClasse->SetCaption("...");
    BtnClasse->SetBounds(70, 17, 24, 22);
    LabelClasseChoisie = vcl::Child<vcl::TLabel>(GBCritere, "LabelClasseChoisie");
    LabelClasseChoisie->move(100, 20);

    PanelTitre2 = PanneauSPE(PanelAffStatPunitionSanction, "PanelTitre2", vcl::TAlign::alTop);
    PanelTitre2->SetHeight(24);
    PanelTitre2->SetColor(vcl::clWhite);
    BtnDeploiement = vcl::Child<TVyxSpeedButton>(PanelTitre2, "BtnDeploiement");
    BtnDeploiement->SetBounds(0, 0, 24, 24);
    BtnDeploiement->Flat = true;
    PanelTitreEcrit = PanneauSPE(PanelTitre2, "PanelTitreEcrit", vcl::TAlign::alNone);
    PanelTitreEcrit->SetColor(vcl::clWhite);
    PanelTitreEcrit->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitreEcrit->Font().SetStyle(vcl::fsBold);

    PanelAffichageStatPunitionSanction = PanneauSPE(PanelAffStatPunitionSanction, "PanelAffichageStatPunitionSanction", vcl::TAlign::alClient);
    PanelAffichageStatPunitionSanction->SetColor(vcl::clWhite);
    // Four lists form one table: the lines on the left, the counts in the centre, the averages on
    // the right and the totals below. They line up only as long as the first three have the same
    // rows and the centre and bottom lists the same column widths, which Disposer ensures.
    ListeClasseMotif = vcl::Child<TVyxStringList>(PanelAffichageStatPunitionSanction, "ListeClasseMotif");
    ListeStatistiques = vcl::Child<TVyxStringList>(PanelAffichageStatPunitionSanction, "ListeStatistiques");
    ListeTotalHrz = vcl::Child<TVyxStringList>(PanelAffichageStatPunitionSanction, "ListeTotalHrz");
    ListeTotalVert = vcl::Child<TVyxStringList>(PanelAffichageStatPunitionSanction, "ListeTotalVert");
    for (TVyxStringList* l : {ListeClasseMotif, ListeStatistiques, ListeTotalHrz, ListeTotalVert}) l->SetDefaultRowHeight(kHauteurLigneSPE);
    // Only the outer lists carry scroll bars, the right one for the rows and the bottom one for
    // the natures. The others follow through the two OnTopLeftChanged handlers below.
    ListeClasseMotif->SetScrollBars(TScrollStyle::ssNone);
    ListeStatistiques->SetScrollBars(TScrollStyle::ssNone);
    ListeTotalHrz->SetScrollBars(TScrollStyle::ssVertical);
    ListeTotalVert->SetScrollBars(TScrollStyle::ssHorizontal);
    LabelTotal = PanneauSPE(PanelAffichageStatPunitionSanction, "LabelTotal", vcl::TAlign::alNone);
    MoyenneTotGeneral = PanneauSPE(PanelAffichageStatPunitionSanction, "MoyenneTotGeneral", vcl::TAlign::alNone);
    for (TVyxPanel* p : {LabelTotal, MoyenneTotGeneral}) {
        p->SetColor(kFondTotauxSPE);
        p->Font().SetStyle(vcl::fsBold);
        p->Font().SetColor(vcl::clWhite);
    }
    PanelAucunesDonnees = PanneauSPE(PanelAffichageStatPunitionSanction, "PanelAucunesDonnees", vcl::TAlign::alNone);
    PanelAucunesDonnees->SetColor(vcl::clWhite);
    PanelAucunesDonnees->Font().SetStyle(vcl::fsBold);
    PanelAucunesDonnees->Font().SetColor(vcl::clRed);
    PanelAucunesDonnees->hide();

    // creation: the year's weeks, the captions
    semainesSPE.Preparer(*DomaineStatistique);
    // A period picked in the week strip goes through the period chooser, with
    // ModificationPeriodeSPE as callback, so that the chooser and the strip do not show different
    // periods.
    semainesSPE.DonnerPeriode = [](double debut, double fin) { DonnerPeriodeAuChoixDiscipline(debut, fin, ModificationPeriodeSPE); };
    LabelTotal->SetCaption(TraduireCle("EcnAffProfilClasseTotal"));
    GBCritere->setTitle(vcl::AnsiToQString(TraduireCle("EcnAffStatPunitionSanctionCritereExtraction")));
    LabelClasses->SetCaption(TraduireCle("TvlConstClasses"));

    // the lines' events, shared by the three left lists
    for (TVyxStringList* l : {ListeClasseMotif, ListeStatistiques, ListeTotalHrz}) {
        // Places the current line on the first row to draw and tells whether there is one. The
        // list is captured by value, as the loop variable is gone when the event fires.
        l->SurAccederAuPremier = [l](vcl::TObject*, TListCoord c) { return LigneDuRangSPE(c.Y, l->FixedRows()) != nullptr; };
        // Steps to the next line and refuses at the end or at the first hidden one. That is enough
        // because the shown lines come first in Lignes: with five lines of which three are shown,
        // the step from index 2 meets a hidden line and stops.
        l->SurAvancer = [](vcl::TObject*, TListCoord) {
            DonneesStatPunitionSanction* d = StatPunitionCourante;
            if (!d || d->LigneCourante + 1 >= d->Lignes.size() || !d->Lignes[d->LigneCourante + 1].Visible) return false;
            ++d->LigneCourante;
            return true;
        };
        // Drawing moves LigneCourante, so the list saves it and puts it back through these two
        // events. One slot serves the three lists, so a save must be restored before another list
        // saves.
        l->SurSauverPointeurs = [this](vcl::TObject*) { ligneSauvee_ = Donnees.LigneCourante; };
        l->SurRestaurerPointeurs = [this](vcl::TObject*) { Donnees.LigneCourante = ligneSauvee_; };
        // a click on a line makes it current and selects nothing; on a class line it folds or shows
        // its reasons, once the list's own handling of the click is over
        l->SurRequeteSelection = [this](vcl::TObject*, TListCoord c) {
            const int row = c.Y;
            // Only the row number is kept, and ClicLigne looks the line up again when it runs.
            // Passing the form as context cancels the call if the form is destroyed in the
            // meantime.
            QTimer::singleShot(0, this, [this, row] { ClicLigne(row); });
            return false;
        };
    }
    ListeTotalVert->SetVyxOptions(SansSelection);
    ListeStatistiques->OnVyxHint = [this](vcl::TObject*, int col, int row) { return BulleCompte(col, row); };
    // the lists scroll together
    ListeTotalHrz->OnTopLeftChanged = [this](vcl::TObject*) {
        ListeClasseMotif->EcrirePremiereLigneVisible(ListeTotalHrz->TopRow());
        ListeStatistiques->EcrirePremiereLigneVisible(ListeTotalHrz->TopRow());
    };
    ListeTotalVert->OnTopLeftChanged = [this](vcl::TObject*) {
        ListeStatistiques->EcrirePremiereColVisible(ListeTotalVert->LeftCol());
        // The whole list is redrawn because the title over the natures is measured from the first
        // visible column: pixels merely shifted would leave pieces of the old title.
        ListeStatistiques->Invalidate();
    };
    BtnDeploiement->OnClick = [this](vcl::TObject*) { BtnDeploiementClick(); };
    BtnClasse->OnClick = [this](vcl::TObject*) { BtnClasseClick(); };
    // The activated signal is sent for a user's choice only, so the setCurrentIndex made by
    // ActualiserStatPunitionSanction does not start another computation.
    QObject::connect(CBTypeStatistique, qOverload<int>(&QComboBox::activated), this, [this](int i) { CBTypeStatistiqueChange(i); });
    PanelAffichageStatPunitionSanction->OnPostResize = [this](vcl::TObject*) { Disposer(); };
    PanelAffStatPunitionSanction->hide();
}

// Each global is compared before it is cleared, so that destroying this form never detaches
// another one.
TFicheAffStatPunitionSanction::~TFicheAffStatPunitionSanction() {
    if (StatPunitionCourante == &Donnees) StatPunitionCourante = nullptr;
    if (FicheAffStatPunitionSanction == this) FicheAffStatPunitionSanction = nullptr;
}

// In the discipline host the rights decide. With both, the type box appears and the last type is
// kept; with sanctions alone the type is forced to sanctions; otherwise it is punishments. In the
// two tabs the tab itself fixes the type, and the rights are not read here.
void TFicheAffStatPunitionSanction::ChoisirTitreEtType() {
    const char* cle = "EcnAffDonneeGroupeHintStatistiquesPunitions";
    bool combo = false;
    if (Hote == HoteStatPunition::Discipline) {
        const bool p = AdministrationEcrans.AutoriseStatistiquesPunitions(), s = AdministrationEcrans.AutoriseStatistiquesSanctions();
        if (p && s) {
            cle = "EcnAffStatPunitionSanctionStatistiquesDes";
            combo = true;
        } else if (s) {
            cle = "EcnAffSanctionsHintStatistiquesSanctions";
            ModeStatPunitions = false;
        } else {
            ModeStatPunitions = true;
        }
    } else {
        ModeStatPunitions = Hote == HoteStatPunition::OngletPunitions;
        if (!ModeStatPunitions) cle = "EcnAffSanctionsHintStatistiquesSanctions";
    }
    Label1->SetCaption(TraduireCle(cle));
    // The label must take its new size before the box is placed 8 pixels to its right.
    Label1->adjustSize();
    CBTypeStatistique->setVisible(combo);
    CBTypeStatistique->move(Label1->x() + Label1->width() + 8, 2);
}

void TFicheAffStatPunitionSanction::DefinirSemainesSelonPeriode() { semainesSPE.Definir(PeriodeStatPunition.Debut, PeriodeStatPunition.Fin); }

// Rebuilds the columns of the four lists. The type is taken from the computed request and not from
// ModeStatPunitions, so that the columns describe the counts actually held.
void TFicheAffStatPunitionSanction::DeclarerColonnes() {
    const bool punitions = Donnees.Demande.Punitions;
    Natures.clear();
    const TUniteTable& unite = punitions ? UniteNaturesPunition() : UniteNaturesSanction();
    // Natures are read in name order until no record answers. Natures[k] therefore has position k
    // + 1, the number under which the counts and totals are filed.
    for (uint32_t position = 1;; ++position) {
        const uint32_t n = NumeroALaPosition(unite, position, unite.Description().IndexNom);
        if (!n) break;
        Natures.push_back(n);
    }
    // The old columns go first, since the new ones reuse the same names ("1", "2", "C1", "C2").
    for (TVyxStringList* l : {ListeClasseMotif, ListeStatistiques, ListeTotalHrz, ListeTotalVert}) l->SupprimerColonnes();
    ListeClasseMotif->AjouterColonne(
        "ColNomClasse", 180,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            TitreDeuxLignesSPE(liste, row, r, TraduireCle("TvlConstClasse"));
        },
        nullptr,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            FondSPE(liste, r, FondLigneSPE(row, liste->FixedRows()));
            const LigneStatPunition* l = LigneDuRangSPE(row, liste->FixedRows());
            if (!l) return;
            // Class lines are bold with a margin of 2, reason lines plain with a margin of 7,
            // which indents them under their class.
            TexteSPE(liste, r, LibelleLigneStat(*l), l->LigneClasse != 0, vcl::DT_LEFT, l->LigneClasse ? 2 : 7);
        },
        nullptr, "");
    const std::string titre = TraduireCle(punitions ? "EcnAffStatPunitionSanctionNbPunitionsEtablissement" : "EcnAffStatPunitionSanctionNbSanctionsEtablissement");
    for (size_t k = 0; k < Natures.size(); ++k) {
        const uint32_t position = uint32_t(k + 1);
        // The name is read once here and copied into the title's lambda, so painting reads no
        // record. A renamed nature appears at the next refresh.
        const std::string nom = NomNatureSPE(punitions, Natures[k]);
        ListeStatistiques->AjouterColonne(
            std::to_string(position), 160,
            [this, nom, titre](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                FondSPE(liste, r, liste->FixedColor());
                if (row == 1) {
                    TexteSPE(liste, r, nom, true, vcl::DT_CENTER);
                    return;
                }
                // the title across every nature column, written whole by each over its own part
                vcl::TRect tout = r;
                // Widens the cell to the whole span, one pixel per grid line included. With three
                // columns of 160 and none scrolled away, the middle one gains 161 on each side and
                // reaches 482, as do the other two, so the centred title coincides. Columns
                // scrolled off to the left are not counted.
                for (int c = liste->LeftCol(); c < col; ++c) tout.Left -= liste->LireLargeurCol(c) + 1;
                for (int c = col + 1; c < int(Natures.size()); ++c) tout.Right += liste->LireLargeurCol(c) + 1;
                // the whole span's background too, so no grid line between two natures crosses it
                FondSPE(liste, tout, liste->FixedColor());
                TexteSPE(liste, tout, titre, true, vcl::DT_CENTER);
            },
            nullptr,
            [position](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                FondSPE(liste, r, FondLigneSPE(row, liste->FixedRows()));
                const LigneStatPunition* l = LigneDuRangSPE(row, liste->FixedRows());
                if (!l || !StatPunitionCourante) return;
                // LigneCourante counts from 0 while the counts are filed by line position from 1.
                const uint32_t ligne = uint32_t(StatPunitionCourante->LigneCourante + 1);
                vcl::TRect gauche = r, droite = r;
                gauche.Right = droite.Left = (r.Left + r.Right) / 2;
                std::string compte = "-", part = "-";
                // The search also selects the count that the two text readers then read, so they
                // are called only when it succeeds. Without a count for this line and nature, both
                // halves show a dash.
                if (StatPunitionTrouverCompte(ligne, position)) {
                    StatPunitionTexteCompte(compte);
                    StatPunitionTextePartCompte(part);
                }
                TexteSPE(liste, gauche, compte, true, vcl::DT_CENTER);
                TexteSPE(liste, droite, part, false, vcl::DT_CENTER);
            },
            nullptr, "");
        ListeTotalVert->AjouterColonne(
            "C" + std::to_string(position), 160, nullptr, nullptr,
            [position](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                FondSPE(liste, r, kFondTotauxSPE);
                vcl::TRect gauche = r, droite = r;
                gauche.Right = droite.Left = (r.Left + r.Right) / 2;
                // a nature's total is the whole of its column
                std::string total = "0", part = "(" + TexteDeuxDecimalesStat(0) + "%)";
                if (StatPunitionTrouverTotalNature(position)) {
                    StatPunitionTexteTotalNature(total);
                    StatPunitionTextePartNature(part);
                }
                TexteSPE(liste, gauche, total, true, vcl::DT_CENTER, 2, vcl::clWhite);
                TexteSPE(liste, droite, part, false, vcl::DT_CENTER, 2, vcl::clWhite);
            },
            nullptr, "");
        // one title cell over every nature: no raised edge between two of them
        ListeStatistiques->FusionnerCellule(std::to_string(position), 1, 0);
    }
    ListeTotalHrz->AjouterColonne(
        "1", 100,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            TitreDeuxLignesSPE(liste, row, r, TraduireCle("EcnAffStatPunitionSanctionNbMoyen"));
        },
        nullptr,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            FondSPE(liste, r, FondLigneSPE(row, liste->FixedRows()));
            // This call is needed for more than its test: it makes the line current, and
            // StatPunitionTexteMoyenneLigne reads the current line.
            if (!LigneDuRangSPE(row, liste->FixedRows())) return;
            std::string t;
            StatPunitionTexteMoyenneLigne(t);
            TexteSPE(liste, r, t, false, vcl::DT_CENTER);
        },
        nullptr, "");
    // Without the horizontal lines between fixed rows, the titles that span both rows are not cut
    // in two.
    for (TVyxStringList* l : {ListeClasseMotif, ListeStatistiques, ListeTotalHrz}) l->SetOptions(l->Options() & ~goFixedHorzLine);
    // group 0: a column in no group spans both title rows, without a raised edge between them
    ListeClasseMotif->FusionnerCellule("ColNomClasse", 0, 0);
    ListeTotalHrz->FusionnerCellule("1", 0, 0);
    colonnesDeclarees_ = int(Natures.size());
    typeDeclare_ = punitions;
}

// Builds the hint of a count as a sentence: its share, the nature, the class and, on a reason
// line, the reason. A share of 12.5 starts it with "12,50%". A title row, a column outside the
// natures or a cell without a count gives an empty text, hence no hint text.
std::string TFicheAffStatPunitionSanction::BulleCompte(int col, int row) {
    if (!StatPunitionSanctionAffichee) return {};
    const int fixes = ListeStatistiques->FixedRows();
    const LigneStatPunition* l = LigneDuRangSPE(row, fixes);
    const int k = col;
    if (!l || k < 0 || size_t(k) >= Natures.size() || !StatPunitionCourante) return {};
    const uint32_t ligne = uint32_t(StatPunitionCourante->LigneCourante + 1);
    // The list has no fixed column, so column 0 is the first nature, filed under position 1.
    const CompteStatPunition* c = CompteStat(*StatPunitionCourante, ligne, uint32_t(k + 1));
    if (!c) return {};
    std::string classe;
    if (const std::optional<Classe> r = LireEnregistrement<Classe>(l->Classe)) classe = r->Nom.Texte();
    std::string t = TexteDeuxDecimalesStat(c->Part) + "% " + TraduireCle("EcnImpResultatBrevetDesmin") + " " +
                    MinusculesSPE(NomNatureSPE(Donnees.Demande.Punitions, Natures[size_t(k)])) + " " +
                    TraduireCle("EcnAffStatPunitionSanctionEtablissementConcerneClasse") + " " + classe;
    if (!l->LigneClasse) t += " " + TraduireCle("EcnAffStatPunitionSanctionAvecPourMotif") + " " + MinusculesSPE(LibelleLigneStat(*l));
    return t;
}

// The arrow points up and the hint offers to fold while the reasons are shown; both are reversed
// when they are folded.
void TFicheAffStatPunitionSanction::ActualiserBouton() {
    BtnDeploiement->SetGlyph(DeploiementClassesStat ? GlypheSPE("DBFLECHEHAUT", true) : GlypheSPE("DBFLECHEBAS", false));
    BtnDeploiement->SetHint(TraduireCle(DeploiementClassesStat ? "EcnAffStatPunitionSanctionPasDeployerClasses" : "EcnAffStatPunitionSanctionDeployerClasses"));
}

// Folds or shows the reason lines of the existing results without computing them again. Disposer
// must follow, because the number of rows has changed.
void TFicheAffStatPunitionSanction::BtnDeploiementClick() {
    DeploiementClassesStat = !DeploiementClassesStat;
    ActualiserBouton();
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] { DeplierLignesStatPunition(Donnees, DeploiementClassesStat); });
    Disposer();
}

void TFicheAffStatPunitionSanction::ClicLigne(int row) {
    const LigneStatPunition* l = LigneDuRangSPE(row, ListeClasseMotif->FixedRows());
    if (!l || !l->LigneClasse) return;
    // Copied because l points into Lignes, which DeplierLignesStatPunition reorders.
    const uint32_t classe = l->Classe;
    // the class's reason lines take the opposite of the first one's state
    bool visible = true;
    for (const LigneStatPunition& m : Donnees.Lignes)
        if (!m.LigneClasse && m.Classe == classe) {
            visible = !m.Visible;
            break;
        }
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] { DeplierLignesStatPunition(Donnees, visible, classe); });
    // Set whether the class was opened or folded, so the button's next click folds the reason
    // lines of all the classes.
    DeploiementClassesStat = true;
    ActualiserBouton();
    Disposer();
}

// Lets the user choose the classes, starting from the current choice. A cancelled dialog leaves
// ClassesStatPunition as it was and starts no computation. The early return comes before the set
// is initialised, so nothing has to be released there.
void TFicheAffStatPunitionSanction::BtnClasseClick() {
    if (TerminerSaisieEnCoursPourClic()) return;
    LongSet choisies{};
    LongSetInitialiser(choisies);
    for (uint32_t c : ClassesStatPunition) LongSetAjouter(c, choisies);
    if (SelectionnerClassesDansListe(choisies)) {
        ClassesStatPunition.clear();
        // A LongSet is indexed from 1 to Nombre. The sort that follows restores the ascending
        // order ClassesStatPunition must keep.
        for (uint32_t i = 1; i <= choisies.Nombre; ++i) ClassesStatPunition.push_back(choisies[i]);
        std::sort(ClassesStatPunition.begin(), ClassesStatPunition.end());
        ActualiserStatPunitionSanction();
    }
    LongSetLiberer(choisies);
}

void TFicheAffStatPunitionSanction::CBTypeStatistiqueChange(int index) {
    // The indexes follow the order in which the constructor added the entries: 1 is sanctions, the
    // rest punishments.
    ModeStatPunitions = index != 1;
    ActualiserStatPunitionSanction();
}

// Lays the four lists out as one table from the number of shown lines and the panel's size. It
// computes no statistics, so it also serves after a fold or a resize. The columns must have been
// declared for the current Natures, as their widths are set by name.
void TFicheAffStatPunitionSanction::Disposer() {
    const int lignes = int(NombreLignesVisiblesStat(Donnees));
    const int s = ClasseTailleSPE();
    const int wLigne = kLargeursLigneSPE[s - 1], wNature = kLargeursNatureSPE[s - 1], wMoyenne = kLargeursMoyenneSPE[s - 1];
    for (TVyxStringList* l : {ListeClasseMotif, ListeStatistiques, ListeTotalHrz}) {
        // Two title rows are added to the shown lines, in the three lists alike so that their rows
        // stay level.
        l->SetRowCount(lignes + 2);
        l->SetFixedRows(2);
        l->SetFixedCols(0);
    }
    ListeTotalVert->SetRowCount(1);
    ListeTotalVert->SetFixedRows(0);
    ListeTotalVert->SetFixedCols(0);
    ListeClasseMotif->EcrireLargeurColonneNommee("ColNomClasse", wLigne);
    ListeTotalHrz->EcrireLargeurColonneNommee("1", wMoyenne);
    for (size_t k = 0; k < Natures.size(); ++k) {
        ListeStatistiques->EcrireLargeurColonneNommee(std::to_string(k + 1), wNature);
        ListeTotalVert->EcrireLargeurColonneNommee("C" + std::to_string(k + 1), wNature);
    }
    TVyxPanel* p = PanelAffichageStatPunitionSanction;
    const int largeur = p->Width(), hauteur = p->Height();
    const int hLigne = kHauteurLigneSPE + 1;
    const int largeurNatures = std::max(1, ListeStatistiques->CalculerLargeurTotale());
    const int wGauche = ListeClasseMotif->CalculerLargeurTotale();
    const int wDroite = wMoyenne + kBarreSPE + 4;
    // The natures get what the side lists leave, but at least 20 pixels and no more than they
    // need. With a panel of 800, 180 on the left and 101 on the right, 519 remain: six natures of
    // 160 do not fit, so barre becomes true and the totals list gets 17 pixels more for its scroll
    // bar.
    const int wNaturesVisible = std::max(20, std::min(largeurNatures, largeur - wGauche - wDroite));
    const bool barre = wNaturesVisible < largeurNatures;
    const int hTotaux = hLigne + 2 + (barre ? kBarreSPE : 0);
    // The lists are as high as their rows, within the space above the totals. In a panel 600 high
    // with a horizontal bar, the limit is 600 - 39 - 17 = 544: ten lines need 12 * 20 + 3 = 243
    // and keep it, forty would need 843 and are cut to 544, to be scrolled. The two title rows
    // remain in any case.
    const int hListes = std::max(2 * hLigne, std::min((lignes + 2) * hLigne + 3, hauteur - hTotaux - kBarreSPE));
    ListeClasseMotif->SetBounds(0, 0, wGauche, hListes);
    ListeStatistiques->SetBounds(wGauche, 0, wNaturesVisible, hListes);
    ListeTotalHrz->SetBounds(wGauche + wNaturesVisible, 0, wDroite, hListes);
    ListeTotalVert->SetBounds(wGauche, hListes, wNaturesVisible, hTotaux);
    LabelTotal->SetBounds(0, hListes, wGauche, hLigne + 2);
    MoyenneTotGeneral->SetBounds(wGauche + wNaturesVisible, hListes, wDroite, hLigne + 2);
    PanelAucunesDonnees->SetBounds(0, hListes + hTotaux + 100, std::max(200, largeur), 24);
    PanelTitreEcrit->SetBounds(BtnDeploiement->Width(), 0, std::max(0, PanelTitre2->Width() - BtnDeploiement->Width()), PanelTitre2->Height());
    // A fold may leave the bounds unchanged while the lines differ, so the redraw is asked for
    // explicitly.
    for (TVyxStringList* l : {ListeClasseMotif, ListeStatistiques, ListeTotalHrz, ListeTotalVert}) l->Invalidate();
}

void AfficherStatPunitionSanction(QWidget* hote) {
    const int page = NumeroPageStatistiques();
    // The page number counts from 1 and the page constants from 0, hence the + 1. A page that is
    // neither statistics tab is treated as the discipline host.
    AfficherStatPunitionSanctionDans(hote, page == kPageStatPunitions + 1   ? HoteStatPunition::OngletPunitions
                                           : page == kPageStatSanctions + 1 ? HoteStatPunition::OngletSanctions
                                                                            : HoteStatPunition::Discipline);
}

void AfficherStatPunitionSanctionDans(QWidget* hote, HoteStatPunition genre) {
    // A docked screen stays where it is, with its type: it has to be withdrawn before another host
    // can take it.
    if (StatPunitionSanctionAffichee) return;
    hoteDemandeSPE = genre;
    ecranStatPunitions.Afficher(hote);
}

void RetirerStatPunitionSanction() { ecranStatPunitions.Retirer(); }

// The full refresh, reached from docking, a change of period, classes or type, and the shell's
// update calls. The computation comes before the title, columns and layout, which all read its
// results. Without a docked form it does nothing.
void ActualiserStatPunitionSanction() {
    TFicheAffStatPunitionSanction* f = ecranStatPunitions.FicheAffichee();
    if (!f) return;
    // 1. the classes chosen
    size_t toutes = 0;
    // Counts the active classes that have a name and are not historical, the same rule as the
    // default choice, so that an untouched choice is recognised as complete.
    for (uint32_t c : NumerosDuParcours(UniteClasses(), [](RappelClasse r, void* d) { return ClassesParcourirActives(r, d); }))
        if (auto k = LireEnregistrement<Classe>(c); k && !k->Nom.Texte().empty() && !k->Historique) ++toutes;
    std::string noms;
    std::string premiere;
    for (uint32_t c : ClassesStatPunition)
        if (const std::optional<Classe> k = LireEnregistrement<Classe>(c)) {
            if (premiere.empty()) premiere = k->Nom.Texte();
            noms += (noms.empty() ? "" : "-") + k->Nom.Texte();
        }
    if (ClassesStatPunition.size() >= toutes) {
        const std::string t = "(" + TraduireCle("EcnAffStatPunitionSanctionToutes") + ")";
        f->LabelClasseChoisie->SetCaption(t);
        f->LabelClasseChoisie->setToolTip(vcl::AnsiToQString(t));
    } else {
        // Three classes out of twelve, the first being 6A, give "(3/12 : 6A...)"; the tooltip
        // lists them as "6A-6B-6C".
        f->LabelClasseChoisie->SetCaption("(" + std::to_string(ClassesStatPunition.size()) + "/" + std::to_string(toutes) + " : " + premiere + "...)");
        f->LabelClasseChoisie->setToolTip(vcl::AnsiToQString(noms));
    }
    f->LabelClasseChoisie->adjustSize();
    // 2. the computation, which takes the other stations' changes first
    StatPunitionCourante = &f->Donnees;
    CalculerStatPunitionSanction();
    // 3. the title, the type, the columns and the layout
    const bool punitions = f->Donnees.Demande.Punitions;
    f->PanelTitreEcrit->SetCaption("  " + TraduireCle(punitions ? "EcnAffStatPunitionSanctionNbPunition" : "EcnAffStatPunitionSanctionNbSanction"));
    f->CBTypeStatistique->setCurrentIndex(punitions ? 0 : 1);
    // Disposer sizes the columns by the names given here, so the declaration comes first.
    f->DeclarerColonnes();
    f->Disposer();
    // 4. the empty state
    const bool vide = NombreLignesVisiblesStat(f->Donnees) == 0 || f->Donnees.Comptes.empty();
    f->BtnDeploiement->setVisible(!vide);
    f->PanelAucunesDonnees->SetCaption(vide ? TraduireCle(punitions ? "EcnAffStatPunitionSanctionAucunesDonneesPunitions"
                                                                   : "EcnAffStatPunitionSanctionAucunesDonneesSanctions")
                                            : "");
    f->PanelAucunesDonnees->setVisible(vide);
    // 5, 6. the button and the general average
    f->ActualiserBouton();
    std::string moyenne;
    StatPunitionTexteMoyenneGenerale(moyenne);
    f->MoyenneTotGeneral->SetCaption(moyenne);
}

void RetaillerStatPunitionSanction() {
    TFicheAffStatPunitionSanction* f = ecranStatPunitions.FicheAffichee();
    if (!f) return;
    QWidget* hote = ecranStatPunitions.Hote();
    // Leaves 5 pixels on the left and 10 on the right: a host 1000 wide gives a panel from 5 to
    // 990. A host narrower than 15 gives a width of 0, not a negative one.
    if (hote) f->PanelAffStatPunitionSanction->SetBounds(5, 0, std::max(0, hote->width() - 15), hote->height());
    // Disposer reads the sizes of the inner panels, so they are realigned before it runs.
    for (TVyxPanel* p : {f->PanelAffStatPunitionSanction, f->PanelTitre, f->PanelTitre2}) p->Realign();
    f->Disposer();
}

namespace {

// What the printout takes from the screen docked (either host): its type, and the period's name
// when one is chosen (otherwise the printout writes the dates it counts).
DemandeImpStatPunition DemandeImpStatPunitionEcran() {
    // Returned with its default values when the screen is not docked; Affiche is what tells the
    // printout that the rest was filled in.
    DemandeImpStatPunition d;
    TFicheAffStatPunitionSanction* f = ecranStatPunitions.FicheAffichee();
    if (!f) return d;
    d.Affiche = true;
    d.Punitions = f->Donnees.Demande.Punitions;
    if (FichePeriodeAbsence && PanelPeriodeAbsenceAncre && FichePeriodeAbsence->EstPeriodeNommee()) FichePeriodeAbsence->RecupererLibellePeriode(d.Periode);
    return d;
}

} // namespace

// Registers the same screen as three pages: one in discipline and two statistics tabs. They differ
// by the host they announce and by the right that opens them, and share the withdraw, refresh and
// resize functions.
void InitialiserEcranStatPunitions() {
    InscrireDemandeImpStatPunition(DemandeImpStatPunitionEcran);
    TVueCoquille discipline = VueEcran([](QWidget* hote) { AfficherStatPunitionSanctionDans(hote, HoteStatPunition::Discipline); },
                                       RetirerStatPunitionSanction, [](int32_t) { ActualiserStatPunitionSanction(); }, RetaillerStatPunitionSanction);
    // Either right opens this page, since ChoisirTitreEtType then restricts the type to what is
    // allowed.
    discipline.Autorisee = [] { return AdministrationEcrans.AutoriseStatistiquesPunitions() || AdministrationEcrans.AutoriseStatistiquesSanctions(); };
    InscrirePageSanctions(kPageStatistiquesSanctions, std::move(discipline));
    TVueCoquille punitions = VueEcran([](QWidget* hote) { AfficherStatPunitionSanctionDans(hote, HoteStatPunition::OngletPunitions); },
                                      RetirerStatPunitionSanction, [](int32_t) { ActualiserStatPunitionSanction(); }, RetaillerStatPunitionSanction);
    punitions.Autorisee = [] { return AdministrationEcrans.AutoriseStatistiquesPunitions(); };
    InscrirePageStatistiques(kPageStatPunitions, std::move(punitions));
    TVueCoquille sanctions = VueEcran([](QWidget* hote) { AfficherStatPunitionSanctionDans(hote, HoteStatPunition::OngletSanctions); },
                                      RetirerStatPunitionSanction, [](int32_t) { ActualiserStatPunitionSanction(); }, RetaillerStatPunitionSanction);
    sanctions.Autorisee = [] { return AdministrationEcrans.AutoriseStatistiquesSanctions(); };
    InscrirePageStatistiques(kPageStatSanctions, std::move(sanctions));
    // the screen keeps its own period: the period chooser must know when it is docked
    InscrireEcranHorsAbsences(StatPunitionsAncre);
    // what the print command reads: the screen docked (either tab) and its type
    InscrireLecteurEtatEcrans("statpunitions", [](EtatEcransImpression& e) {
        // The print command receives 1 for punishments, 2 for sanctions and 0 when the screen is
        // not docked.
        e.StatPunitionSanction = StatPunitionSanctionAffichee && FicheAffStatPunitionSanction ? (ModeStatPunitions ? 1 : 2) : 0;
    });
}

// The print entries are withdrawn first, so that no print request reaches a screen being taken
// down. The screen is then undocked before it is finalised, and the week strip, which was prepared
// on a control of the form, is reset last.
void FinaliserEcranStatPunitions() {
    InscrireDemandeImpStatPunition(nullptr);
    DesinscrireLecteurEtatEcrans("statpunitions");
    ecranStatPunitions.Retirer();
    ecranStatPunitions.Finaliser();
    semainesSPE = TSemainesListeDiscipline{};
}

} // namespace tvl
