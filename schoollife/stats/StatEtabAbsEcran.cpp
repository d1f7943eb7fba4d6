// The screen of view 7: its form, docking into the host, drawing and layout.
#include <QComboBox>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "controls/VclObDom.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "schoollife/stats/ImpStatEtabAbs.h"
#include "schoollife/stats/StatEtabAbs.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint32_t kIndexNomNiveauxStatEtabEcran = 2, kIndexNomClassesStatEtabEcran = 2;
constexpr uint32_t kTexteStatEtabEcran = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kNombreStatEtabEcran = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kTitreStatEtabEcran = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

TFicheAffichageStatEtabAbs* ficheStatEtabEcran = nullptr;
bool afficheeStatEtabEcran = false;
// A refresh asked while one runs (the wait window lets events through) would free the rows being built.
bool actualisationStatEtabEcran = false;
// What the host showed before the view hid it, given back as it leaves.
struct VisibiliteHoteStatEtabEcran {
    bool Comptabilisation = false, LigneColonne = false;
};
VisibiliteHoteStatEtabEcran visibiliteStatEtabEcran;
// The counting panel lent to the host: its form parent and alignment.
QWidget* parentComptabilisationStatEtabEcran = nullptr;
TAlign alignementComptabilisationStatEtabEcran = TAlign::alNone;

int ClasseLargeurStatEtabEcran() {
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    return std::clamp(d ? d->ClasseLargeur : 4, 1, 10);
}
int ClasseHauteurStatEtabEcran() {
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    return std::clamp(d ? d->ClasseHauteur : 4, 1, 10);
}

// Column widths by width class 1 to 10; columns counted from 1 ("ColMois").
int LargeurColonneStatEtabEcran(int colonne, int classe) {
    static constexpr std::array<int, 10> kMois = {90, 90, 90, 120, 150, 180, 220, 250, 250, 250};
    static constexpr std::array<int, 10> kEtroite = {35, 35, 35, 45, 58, 58, 58, 58, 60, 60};
    static constexpr std::array<int, 10> kCapacite = {40, 50, 52, 75, 90, 100, 150, 170, 170, 170};
    static constexpr std::array<int, 10> kMontant = {40, 50, 52, 65, 90, 100, 150, 170, 170, 170};
    static constexpr std::array<int, 10> kMoyenne = {40, 40, 50, 55, 62, 62, 62, 62, 62, 62};
    static constexpr std::array<int, 10> kDuree = {50, 60, 65, 70, 85, 100, 100, 100, 100, 100};
    const size_t i = size_t(classe - 1);
    switch (colonne) {
    case 1: return kMois[i];
    case 5: return kCapacite[i];
    case 6:
    case 7: return kMontant[i];
    case 12:
    case 14:
    case 16: return kMoyenne[i];
    case 17: return kDuree[i];
    default: return kEtroite[i];
    }
}

// The widths of the width class, or, where that would cut them, what the bold titles need at the
// list's font (at 1024 px, "Non recevables" and "Élèves par 1/2 journée" run over their 65 and 91
// px). An upper title over several columns widens them all alike; both counting modes are
// measured, so that the columns keep their widths from one to the other. The titles on several
// lines (months, worked half days, mean duration) break where they need.
std::array<int, kNombreColonnesStatEtab> LargeursColonnesStatEtabEcran(const TFont& police, int classe, int trait) {
    std::array<int, kNombreColonnesStatEtab> l{};
    for (int c = 0; c < kNombreColonnesStatEtab; ++c) l[size_t(c)] = LargeurColonneStatEtabEcran(c + 1, classe);
    const auto besoin = [&](const char* cle) { return LargeurTitreGras(police, TraduireCle(cle)); };
    static constexpr std::pair<int, const char*> kTitresBas[] = {
        {1, "TvlAffStatEtabAbsGarcons"}, {2, "TvlAffStatEtabAbsFilles"},        {3, "TvlAffStatEtabAbsNbrTotal"},
        {5, "TvlAffStatEtabAbsRecevable"}, {6, "TvlAffStatEtabAbsNonRecevable"}, {7, "TvlAffStatEtabAbsTotal"},
    };
    for (const auto& [c, cle] : kTitresBas) l[size_t(c)] = std::max(l[size_t(c)], besoin(cle));
    for (int c = 8; c <= 15; ++c)
        l[size_t(c)] = std::max(l[size_t(c)], besoin(c % 2 == 0 ? "TvlAffStatEtabAbsNbre" : "TvlAffStatEtabAbsPourcent"));
    struct Groupe {
        int Premiere, Derniere;
        const char* Cles[2];
    };
    static constexpr Groupe kTitresHaut[] = {
        {1, 3, {"TvlAffStatEtabAbsEffectifs", "TvlAffStatEtabAbsEffectifs"}},
        {5, 7, {"TvlAffStatEtabAbsDJAbsence", "TvlAffStatEtabAbsHeuresAbsence"}},
        {8, 9, {"TvlAffStatEtabAbsElevesParDJ", "TvlAffStatEtabAbsElevesParHeure"}},
        {10, 11, {"TvlAffStatEtabAbsGarconsAbs", "TvlAffStatEtabAbsGarconsAbs"}},
        {12, 13, {"TvlAffStatEtabAbsFillesAbs", "TvlAffStatEtabAbsFillesAbs"}},
        {14, 15, {"TvlAffStatEtabAbsTotalAbs", "TvlAffStatEtabAbsTotalAbs"}},
    };
    for (const Groupe& g : kTitresHaut) {
        const int n = g.Derniere - g.Premiere + 1;
        int large = (n - 1) * trait;
        for (int c = g.Premiere; c <= g.Derniere; ++c) large += l[size_t(c)];
        const int manque = std::max(besoin(g.Cles[0]), besoin(g.Cles[1])) - large;
        if (manque <= 0) continue;
        for (int c = g.Premiere; c <= g.Derniere; ++c) l[size_t(c)] += (manque + n - 1) / n;
    }
    return l;
}

void DessinerTitresStatEtab(TVyxCustomList* liste, int col, int row, TRect& r, int colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TCanvas& c = liste->Canvas();
    TRect t = r;
    sl->EtendreCelluleFusionnee(NomsColonnesStatEtab[colonne], col + 1, row, t);
    const bool heures = StatEtabAbs.Comptabilisation == kComptageHeuresCours;
    const char* cle = "";
    if (row == 0 && colonne >= 1 && colonne <= 15 && colonne != 4) {
        if (colonne <= 3) cle = "TvlAffStatEtabAbsEffectifs";
        else if (colonne <= 7) cle = heures ? "TvlAffStatEtabAbsHeuresAbsence" : "TvlAffStatEtabAbsDJAbsence";
        else if (colonne <= 9) cle = heures ? "TvlAffStatEtabAbsElevesParHeure" : "TvlAffStatEtabAbsElevesParDJ";
        else if (colonne <= 11) cle = "TvlAffStatEtabAbsGarconsAbs";
        else if (colonne <= 13) cle = "TvlAffStatEtabAbsFillesAbs";
        else cle = "TvlAffStatEtabAbsTotalAbs";
    } else {
        switch (colonne) {
        case 0: cle = "TvlAffStatEtabAbsMois"; break;
        case 1: cle = "TvlAffStatEtabAbsGarcons"; break;
        case 2: cle = "TvlAffStatEtabAbsFilles"; break;
        case 3: cle = "TvlAffStatEtabAbsNbrTotal"; break;
        case 4: cle = heures ? "TvlAffStatEtabAbsHeuresCours" : "TvlAffStatEtabAbsDJOuvrees"; break;
        case 5: cle = "TvlAffStatEtabAbsRecevable"; break;
        case 6: cle = "TvlAffStatEtabAbsNonRecevable"; break;
        case 7: cle = "TvlAffStatEtabAbsTotal"; break;
        case 16: cle = "TvlAffStatEtabAbsDureeMoy"; break;
        default: cle = colonne % 2 == 0 ? "TvlAffStatEtabAbsNbre" : "TvlAffStatEtabAbsPourcent"; break;
        }
    }
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    if (colonne == 0 || colonne == 4 || colonne == 16) DessinerTexteCentreMultiligne(c, t, TraduireCle(cle), liste->isEnabled());
    else DessinerTexteCellule(c, t, 2, 0, TraduireCle(cle), kTitreStatEtabEcran);
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

uint32_t FormatStatEtabEcran(int colonne) {
    if (colonne == 0) return kTexteStatEtabEcran;
    if (colonne == 16 && ClasseLargeurStatEtabEcran() == 3) return kTexteStatEtabEcran;
    return kNombreStatEtabEcran;
}

void DessinerCelluleStatEtab(TVyxCustomList* liste, int row, TRect& r, int colonne) {
    TCanvas& c = liste->Canvas();
    c.Font.SetStyle(colonne == 0 ? fsBold : 0);
    c.Font.SetColor(clBlack);
    c.Brush.Color = colonne == 0 ? liste->FixedColor() : clWhite;
    c.FillRect(r);
    const MoisStatEtab* m = row >= liste->FixedRows() ? MoisStatEtabALaPosition(uint32_t(row - liste->FixedRows() + 1)) : nullptr;
    if (!m) return;
    DessinerTexteCellule(c, r, 5, 2, TexteMoisStatEtab(*m, colonne), FormatStatEtabEcran(colonne));
}

void DessinerTotauxStatEtab(TVyxCustomList* liste, TRect& r, int colonne) {
    DessinerCelluleGrasRecap(liste->Canvas(), r, StatEtabAbs.Mois || colonne == 0 ? TexteTotalStatEtab(colonne) : std::string(),
                             kFondTotalRecap, FormatStatEtabEcran(colonne));
}

void MontrerStatEtabEcran(QWidget* w, bool montrer) {
    if (w) w->setVisible(montrer);
}

// The panels the view hides in the host, hidden or shown again.
void PanneauxHoteStatEtabEcran(TFicheAffichageStatAbsenceRetard& hote, bool montrer) {
    MontrerStatEtabEcran(hote.PanelDates, montrer);
    MontrerStatEtabEcran(hote.DomaineStatistique, montrer);
    MontrerStatEtabEcran(hote.PanelAffStatGauche, montrer);
}

void InitialiserVueStatEtabAbs(TFicheAffichageStatEtabAbs& f) {
    StatEtabAbsActif = &StatEtabAbs;
    f.LabelNiveaux->SetCaption(TraduireCle("EcnStatEtabAbsLabelNiveaux"));
    f.LabelClasse->SetCaption(TraduireCle("EcnStatEtabAbsLabelClasse"));
    StatEtabAbs.Niveau = 0;
    StatEtabAbs.Classe = 0;
    f.RemplirNiveaux();
    f.RemplirClasses();
    ActualiserStatEtabAbs();
}

TEcranAncre<TFicheAffichageStatEtabAbs> ecranStatEtabEcran = [] {
    using F = TFicheAffichageStatEtabAbs;
    TEcranAncre<F> e(&ficheStatEtabEcran, &afficheeStatEtabEcran);
    e.Panneaux = {&F::PanelAffichageStatEtabAbs};
    e.Masquer = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F&, QWidget*, int32_t) {
        DefinirVueStatAbsenceRetard(kVueTauxEtablissement);
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (!hote) return;
        hote->PanelTitreStatistiques->SetCaption(" " + TraduireCle("EcnAffStatEtabAbsTitre"));
        PanneauxHoteStatEtabEcran(*hote, false);
        visibiliteStatEtabEcran.Comptabilisation = hote->PanelChoixComptabilisationStatistiques->isVisibleTo(hote->PanelTitreEtChoixComptabilisationAffichageStatistiques);
        visibiliteStatEtabEcran.LigneColonne = hote->PanelBoutonLigneColonne->isVisibleTo(hote->PanelTitreEtChoixComptabilisationAffichageStatistiques);
        hote->PanelBoutonLigneColonne->SetVisible(false);
        // the criteria panel stays hidden in the hidden left column: only its counting choice is used
        AfficherCriteresSelectionAbsRet(hote->PanelCriteresOuListe);
        hote->PanelChoixComptabilisationStatistiques->SetVisible(true);
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet()) {
            TVyxPanel* p = c->PanelChoixComptabilisation;
            parentComptabilisationStatEtabEcran = p->parentWidget();
            alignementComptabilisationStatEtabEcran = p->Align();
            p->SetParent(hote->PanelChoixComptabilisationStatistiques);
            p->SetAlign(TAlign::alClient);
            p->SetVisible(true);
        }
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        InitialiserVueStatEtabAbs(f);
        DisposerStatEtabAbs();
    };
    e.SurRetirer = [](F& f) {
        f.NiveauxCombo.clear();
        f.ClassesCombo.clear();
        static_cast<QWidget*>(f.PanelAffichageStatEtabAbs)->hide();
        f.hide();
        LibererStatEtabAbsTable();
        StatEtabAbsActif = nullptr;
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet(); c && parentComptabilisationStatEtabEcran) {
            TVyxPanel* p = c->PanelChoixComptabilisation;
            p->SetVisible(false);
            p->SetParent(parentComptabilisationStatEtabEcran);
            p->SetAlign(alignementComptabilisationStatEtabEcran);
            p->SetVisible(true);
        }
        parentComptabilisationStatEtabEcran = nullptr;
        RetirerCriteresSelectionAbsRet();
        if (hote) {
            PanneauxHoteStatEtabEcran(*hote, true);
            hote->PanelChoixComptabilisationStatistiques->SetVisible(visibiliteStatEtabEcran.Comptabilisation);
            hote->PanelBoutonLigneColonne->SetVisible(visibiliteStatEtabEcran.LigneColonne);
            hote->PanelMessagePasDVyx->hide();
        }
    };
    e.SurRendre = [](F&) { DefinirVueStatAbsenceRetard(kVueStatAucune); };
    return e;
}();

// The printout's getters by column.
using GetterImpStatEtab = void (*)(std::string&);

constexpr GetterImpStatEtab kMoisImpStatEtabGetters[kNombreColonnesStatEtab] = {
    StatEtabTexteColMois,          StatEtabTexteColNbrTotalGarcons,
    StatEtabTexteColNbrTotalFilles, StatEtabTexteColNbrTotalEleves,
    StatEtabTexteColDJOuvrees,     StatEtabTexteColRecevable,
    StatEtabTexteColNonRecevable,  StatEtabTexteColTotalRecevableNonRecevable,
    StatEtabTexteColNbrElevesParChoix, StatEtabTexteColTauxElevesParChoix,
    StatEtabTexteColNbrGarcons,    StatEtabTexteColTauxGarcons,
    StatEtabTexteColNbrFilles,     StatEtabTexteColTauxFilles,
    StatEtabTexteColNbrEleves,     StatEtabTexteColTauxEleves,
    StatEtabTexteColDureeMoyenne,
};
// The totals row's label and its first three columns are the printout's own.
constexpr GetterImpStatEtab kTotalImpStatEtabGetters[kNombreColonnesStatEtab] = {
    nullptr, nullptr, nullptr,
    StatEtabTotalTexteColNbrTotalEleves,
    StatEtabTotalTexteColDJOuvrees,     StatEtabTotalTexteColRecevable,
    StatEtabTotalTexteColNonRecevable,  StatEtabTotalTexteColTotalRecevableNonRecevable,
    StatEtabTotalTexteColNbrElevesParChoix, StatEtabTotalTexteColTauxElevesParChoix,
    StatEtabTotalTexteColNbrGarcons,    StatEtabTotalTexteColTauxGarcons,
    StatEtabTotalTexteColNbrFilles,     StatEtabTotalTexteColTauxFilles,
    StatEtabTotalTexteColNbrEleves,     StatEtabTotalTexteColTauxEleves,
    StatEtabTotalTexteColDureeMoyenne,
};

} // namespace

TFicheAffichageStatEtabAbs::TFicheAffichageStatEtabAbs(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageStatEtabAbs");
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(688, 460);
    PanelAffichageStatEtabAbs = vcl::Child<TVyxPanel>(this, "PanelAffichageStatEtabAbs");
    PanelAffichageStatEtabAbs->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageStatEtabAbs->SetAlign(TAlign::alClient);
    PanelNiveaux = vcl::Child<TVyxPanel>(PanelAffichageStatEtabAbs, "PanelNiveaux");
    PanelNiveaux->SetBevelOuter(TBevelCut::bvNone);
    LabelNiveaux = vcl::Child<TLabel>(PanelNiveaux, "LabelNiveaux");
    LabelNiveaux->SetCaption("Niveaux :");
    CBNiveaux = vcl::Child<QComboBox>(PanelNiveaux, "CBNiveaux");
    CBNiveaux->setEditable(false);
    LabelClasse = vcl::Child<TLabel>(PanelNiveaux, "LabelClasse");
    LabelClasse->SetCaption("Classe :");
    CBClasse = vcl::Child<QComboBox>(PanelNiveaux, "CBClasse");
    CBClasse->setEditable(false);
    ListeStatEtab = vcl::Child<TVyxSortedStringList>(PanelAffichageStatEtabAbs, "ListeStatEtab");
    ListeTotalStatEtab = vcl::Child<TVyxSortedStringList>(PanelAffichageStatEtabAbs, "ListeTotalStatEtab");
    TVyxSortedStringList* l = ListeStatEtab;
    l->SetNombreTris(1);
    l->Liste->SetScrollBars(TScrollStyle::ssNone);
    l->Liste->ShowHint = true;
    l->Liste->ShowVyxHint = true;
    // the single titles span both title rows: no relief line between them
    l->Liste->Ctl3D = false;
    l->Liste->SetVyxOptions(SansSelection);
    l->SurAccederAuPremier = [](TObject*, TListCoord c) {
        const TFicheAffichageStatEtabAbs* f = FicheStatEtabAbs();
        return f && AllerAuMoisStatEtab(uint32_t(c.Y - f->ListeStatEtab->Liste->FixedRows() + 1));
    };
    l->SurAvancer = [](TObject*, TListCoord) { return AvancerMoisStatEtab(); };
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [](TObject*) {};
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    TVyxSortedStringList* tot = ListeTotalStatEtab;
    tot->SetNombreTris(0);
    tot->Liste->SetFixedColor(clBtnFace);
    tot->Liste->SetScrollBars(TScrollStyle::ssVertical);
    tot->SurSauverPointeurs = [](TObject*) {};
    tot->SurRestaurerPointeurs = [](TObject*) {};
    tot->SurSelection = [](TObject*) {};
    QObject::connect(CBNiveaux, &QComboBox::activated, this, [this](int i) { CBNiveauxChange(i); });
    QObject::connect(CBClasse, &QComboBox::activated, this, [this](int i) { CBClasseChange(i); });
}

TFicheAffichageStatEtabAbs::~TFicheAffichageStatEtabAbs() = default;

void TFicheAffichageStatEtabAbs::FormCreate() {
    TVyxSortedStringList* tot = ListeTotalStatEtab;
    tot->SupprimerColonnes();
    for (int colonne = 0; colonne < kNombreColonnesStatEtab; ++colonne)
        tot->AjouterColonne(
            std::to_string(colonne + 1), colonne == 0 ? 100 : 50,
            [colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTotauxStatEtab(liste, r, colonne); }, nullptr,
            nullptr, TEditionColonne(), "");
    tot->Liste->SetRowCount(1);
    tot->Liste->SetFixedRows(1);
    tot->Liste->SetFixedCols(0);
}

void TFicheAffichageStatEtabAbs::DeclarerColonnesStatEtab() {
    TVyxSortedStringList* l = ListeStatEtab;
    l->SupprimerColonnes();
    for (int colonne = 0; colonne < kNombreColonnesStatEtab; ++colonne)
        l->AjouterColonne(
            NomsColonnesStatEtab[colonne], colonne == 0 ? 100 : colonne <= 3 ? 55 : 50,
            [colonne](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitresStatEtab(liste, col, row, r, colonne); },
            nullptr,
            [colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) { DessinerCelluleStatEtab(liste, row, r, colonne); },
            TEditionColonne(), HintColonneStatEtab(colonne));
    // the pairs and the headcounts share their upper title row
    static constexpr std::array<std::pair<int, int>, 6> kGroupes = {{{1, 3}, {5, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}}};
    for (size_t g = 0; g < kGroupes.size(); ++g)
        for (int colonne = kGroupes[g].first; colonne <= kGroupes[g].second; ++colonne)
            l->Liste->FusionnerCellule(NomsColonnesStatEtab[colonne], int(g) + 1, 0);
    if (l->Liste->RowCount() < 2) l->Liste->SetRowCount(2);
    l->Liste->SetFixedRows(2);
    l->Liste->SetFixedCols(1);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    l->DefinirColonneTri(1, ColonneTriStatEtab.empty() ? std::string(NomsColonnesStatEtab[0]) : ColonneTriStatEtab);
}

void TFicheAffichageStatEtabAbs::RemplirNiveaux() {
    CBNiveaux->blockSignals(true);
    CBNiveaux->clear();
    NiveauxCombo.clear();
    CBNiveaux->addItem(AnsiToQString(TraduireCle("EcnAffStatEtabAbsTousLesNiveaux")));
    NiveauxCombo.push_back(0);
    if (TTableStockage* t = UniteNiveaux().Table()) {
        TPositionSauvee garde(t);
        for (bool ok = StockageAllerAuPremier(t, kIndexNomNiveauxStatEtabEcran); ok; ok = StockageAllerAuSuivant(t, kIndexNomNiveauxStatEtabEcran)) {
            if (!NiveauEstUtilise()) continue;
            std::string libelle;
            NiveauDonnerLibelle(false, libelle);
            CBNiveaux->addItem(AnsiToQString(libelle));
            NiveauxCombo.push_back(int32_t(StockageNumeroRecordCourant(t)));
        }
    }
    CBNiveaux->addItem(AnsiToQString(TraduireCle("EcnAffStatEtabAbsSansClasse")));
    NiveauxCombo.push_back(kNiveauSansClasseStatEtab);
    CBNiveaux->setCurrentIndex(0);
    CBNiveaux->blockSignals(false);
}

void TFicheAffichageStatEtabAbs::RemplirClasses() {
    CBClasse->blockSignals(true);
    CBClasse->clear();
    ClassesCombo.clear();
    StatEtabAbs.Classe = 0;
    if (StatEtabAbs.Niveau != kNiveauSansClasseStatEtab) {
        CBClasse->addItem(AnsiToQString(TraduireCle("EcnAffStatEtabAbsToutesLesClasses")));
        ClassesCombo.push_back(0);
        if (TTableStockage* t = UniteClasses().Table()) {
            TPositionSauvee garde(t);
            for (bool ok = StockageAllerAuPremier(t, kIndexNomClassesStatEtabEcran); ok; ok = StockageAllerAuSuivant(t, kIndexNomClassesStatEtabEcran)) {
                const Classe& c = ClasseCourante();
                if (c.Historique || c.Nom.Texte().empty()) continue;
                if (StatEtabAbs.Niveau > 0 && c.Niveau != uint32_t(StatEtabAbs.Niveau)) continue;
                CBClasse->addItem(AnsiToQString(c.Nom.Texte()));
                ClassesCombo.push_back(int32_t(StockageNumeroRecordCourant(t)));
            }
        }
        CBClasse->setCurrentIndex(0);
    }
    CBClasse->blockSignals(false);
}

// The item stands for its level by position: a level named like the "without class" item is still a level.
void TFicheAffichageStatEtabAbs::CBNiveauxChange(int index) {
    StatEtabAbs.Niveau = index > 0 && size_t(index) < NiveauxCombo.size() ? NiveauxCombo[size_t(index)] : 0;
    StatEtabAbs.Classe = 0;
    RemplirClasses();
    ActualiserStatEtabAbs();
    DisposerStatEtabAbs();
}

void TFicheAffichageStatEtabAbs::CBClasseChange(int index) {
    StatEtabAbs.Classe = index > 0 && size_t(index) < ClassesCombo.size() ? ClassesCombo[size_t(index)] : 0;
    ActualiserStatEtabAbs();
    DisposerStatEtabAbs();
}

void TFicheAffichageStatEtabAbs::ListeSurTrierColonnes() {
    const std::string nom = ListeStatEtab->LireColonneTri(1).substr(0, 30);
    TrierStatEtab(nom);
    ColonneTriStatEtab = nom;
    ListeStatEtab->Invalidate();
}

void AfficherStatEtabAbs(QWidget* hote) { ecranStatEtabEcran.Afficher(hote); }
void RetirerStatEtabAbs() { ecranStatEtabEcran.Retirer(); }
TFicheAffichageStatEtabAbs* FicheStatEtabAbs() { return afficheeStatEtabEcran ? ficheStatEtabEcran : nullptr; }

void ActualiserStatEtabAbs() {
    TFicheAffichageStatEtabAbs* f = FicheStatEtabAbs();
    if (!f || actualisationStatEtabEcran) return;
    actualisationStatEtabEcran = true;
    StatEtabAbs.Comptabilisation = SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation;
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), ConstruireStatEtabAbs);
    f->DeclarerColonnesStatEtab();
    f->ListeStatEtab->DefinirNombreLignes(int(CompterMoisStatEtab()), 2, 0);
    f->ListeStatEtab->Invalidate();
    f->ListeTotalStatEtab->Invalidate();
    actualisationStatEtabEcran = false;
}

void DisposerStatEtabAbs() {
    TFicheAffichageStatEtabAbs* f = FicheStatEtabAbs();
    if (!f) return;
    AdapterTailleEcran(false);
    const int largeur = ClasseLargeurStatEtabEcran();
    const int police = (GrandesPolices ? kPoliceListeGrandes : kPoliceListeNormales)[size_t(largeur - 1)];
    const int ligne = kHauteurLignes[size_t(ClasseHauteurStatEtabEcran() - 1)];
    TVyxSortedStringList* l = f->ListeStatEtab;
    TVyxSortedStringList* tot = f->ListeTotalStatEtab;
    l->Liste->Font().SetSize(police);
    const std::array<int, kNombreColonnesStatEtab> largeurs = LargeursColonnesStatEtabEcran(l->Liste->Font(), largeur, l->Liste->ListLineWidth());
    for (TVyxSortedStringList* x : {l, tot}) {
        for (int c = 0; c < kNombreColonnesStatEtab && c < x->Liste->ColCount(); ++c) x->Liste->EcrireLargeurCol(c, largeurs[size_t(c)]);
        x->Liste->Font().SetSize(police);
        x->Liste->SetDefaultRowHeight(ligne);
    }
    // the panel's line: the label, its combo, the class label and its combo
    const int hauteurCombo = std::max(ligne + 4, f->CBNiveaux->sizeHint().height());
    f->LabelNiveaux->SetBounds(0, (hauteurCombo - f->LabelNiveaux->Height()) / 2, f->LabelNiveaux->Width(), f->LabelNiveaux->Height());
    f->CBNiveaux->setGeometry(f->LabelNiveaux->Left() + f->LabelNiveaux->Width() + 5, 0, 160, hauteurCombo);
    f->LabelClasse->SetBounds(f->CBNiveaux->geometry().right() + 1 + 20, (hauteurCombo - f->LabelClasse->Height()) / 2, f->LabelClasse->Width(),
                              f->LabelClasse->Height());
    f->CBClasse->setGeometry(f->LabelClasse->Left() + f->LabelClasse->Width() + 5, 0, 160, hauteurCombo);
    f->PanelNiveaux->SetBounds(4, 4, f->CBClasse->geometry().right() + 2, hauteurCombo);
    const int large = l->CalculerLargeurTotale();
    const int haut = l->Liste->RowCount() * (ligne + 1) + 22;
    const int y = f->PanelNiveaux->Top() + f->PanelNiveaux->Height() + 4;
    l->SetBounds(0, y, large, haut);
    tot->SetBounds(0, y + haut + 1, large, ligne + 2);
    l->Disposer();
    tot->Disposer();
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    if (!hote) return;
    TVyxPanel* message = hote->PanelMessagePasDVyx;
    if (StatEtabAbs.Comptabilisation == kComptageHeuresCours && CompterCours() == 0) {
        QWidget* parent = message->parentWidget();
        const QPoint origine = parent ? l->mapTo(parent, QPoint(0, 0)) : QPoint(l->Left(), l->Top());
        const int x = origine.x() + std::max(5, (large - message->Width()) / 2);
        const int yy = origine.y() + std::max(5, (haut - message->Height()) / 2);
        message->SetBounds(x, yy, message->Width(), message->Height());
        message->show();
        message->raise();
    } else {
        message->hide();
    }
}

void InitialiserStatEtabAbs() {
    ColonneTriStatEtab = NomsColonnesStatEtab[0];
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherStatEtabAbs(hote); };
    v.Desactiver = [] { RetirerStatEtabAbs(); };
    v.Actualiser = [](int32_t) { ActualiserStatEtabAbs(); };
    v.Redimensionner = [] { DisposerStatEtabAbs(); };
    InscrireVueStatAbsenceRetard(kVueTauxEtablissement, std::move(v));
}

void FinaliserStatEtabAbs() {
    ecranStatEtabEcran.Finaliser();
    LibererStatEtabAbsTable();
    StatEtabAbsActif = nullptr;
    ColonneTriStatEtab = NomsColonnesStatEtab[0];
}

// ---- the printout's source -------------------------------------------------------------------------

SourceImpStatEtab SourceEcranStatEtab() {
    SourceImpStatEtab s;
    static_assert(kColonnesImpStatEtab == kNombreColonnesStatEtab);
    if (!StatEtabAbsActif || !StatEtabAbs.Mois) return s;
    for (uint32_t p = 1; AllerAuMoisStatEtab(p); ++p) {
        TextesImpStatEtab& t = s.Mois.emplace_back();
        for (int c = 0; c < kNombreColonnesStatEtab; ++c) kMoisImpStatEtabGetters[c](t[size_t(c)]);
    }
    s.Total[0] = TraduireCle("TvlAffStatEtabAbsTotal");
    for (int c = 0; c < kNombreColonnesStatEtab; ++c)
        if (kTotalImpStatEtabGetters[c]) kTotalImpStatEtabGetters[c](s.Total[size_t(c)]);
    if (const TFicheAffichageStatEtabAbs* f = FicheStatEtabAbs()) {
        // a class chosen: its name; "every class" or no class to choose (pupils without class): the level
        if (f->CBClasse->currentIndex() > 0)
            s.Filtre = TraduireCle("TvlConstClasse") + " : " + win::FromQString(f->CBClasse->currentText());
        else
            s.Filtre = TraduireCle("EcnStatEtabAbsLabelNiveaux") + " " + win::FromQString(f->CBNiveaux->currentText());
    }
    if (const TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet())
        s.Comptage = win::FromQString(c->ComboChoixComptabilisation->currentText().toLower());
    return s;
}

bool LancerImpStatAbsenceEtablissement(bool requeteSeule) {
    if (!FicheStatEtabAbs() || VueStatAbsenceRetard() != kVueTauxEtablissement) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpStatAbsenceEtablissement>(std::function<SourceImpStatEtab()>(SourceEcranStatEtab));
}

} // namespace tvl
