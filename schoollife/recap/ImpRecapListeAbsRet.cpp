/*
 * Prints the recap list of absences and lateness, and holds the form base that the missed-meals
 * printout also derives from. The base constructor reads the source once to learn whether there is
 * anything to print; FormShow restores the saved settings and FormClose stores them. Imprimer
 * hands the print run a fill callback, which reads the source again and turns its rows into
 * lignes_. While pages are drawn, QRVCLReport1Lire reads a row and the column callbacks draw its
 * cells from lignes_.Courante(). Remplir and QRVCLReport1DefinirColonne both recompute colonnes_
 * from source_, so cells, widths and titles follow the last source read.
 */
#include "schoollife/recap/ImpRecapListeAbsRet.h"

#include <QCheckBox>
#include <QGroupBox>

#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/recap/LignesRecapitulatives.h"

namespace tvl {

using namespace vcl;

namespace {

// FormClose writes the option under this key and FormShow reads it back, so a changed key loses
// the choices already stored.
constexpr const char* kDeploiementImpRecap = "BAvecDeploiement";
constexpr uint8_t kQuatreBordsImpRecapListe = bcHaut | bcDroite | bcBas | bcGauche;

// The texts' indexes, as the view numbers its columns.
enum : int {
    kNomImpRecapListe = 0,
    kClassesImpRecapListe = 1,
    kNombreAbsImpRecapListe = 2,
    kDureeImpRecapListe = 3,
    // From 4 to 9 the columns go in yes/no pairs, yes on the even index. DessinerTitres relies on
    // both the parity and the adjacency.
    kRecevableOuiImpRecapListe = 4,
    kSanteNonImpRecapListe = 9,
    kRetardsImpRecapListe = 10,
};

// The form built last, not owned here: its constructor sets the pointer, its destructor clears it.
TFicheImpRecapListeAbsRet* ouverteImpRecapListe = nullptr;

} // namespace

// The pointers aim into source.Lignes, so they hold only until that source is replaced; Remplir
// therefore reads the source before calling this, never during the loop.
std::vector<const LigneSourceImpRecap*> LignesImprimeesRecap(const SourceImpRecap& source, bool deployer) {
    std::vector<const LigneSourceImpRecap*> v;
    // The option counts only when the view groups by class; otherwise a row still needs its
    // Visible flag, even with a stored option of true.
    const bool toutes = deployer && source.ParClasse;
    for (const LigneSourceImpRecap& l : source.Lignes)
        if (toutes || l.Visible) v.push_back(&l);
    return v;
}

// The result gives the print order, and its values index Textes and Totaux. Grouped by class with
// lateness alone it is {1, 0, 10}; ungrouped with everything it runs from 0 to 10.
std::vector<int> ColonnesImpRecapListe(const SourceImpRecap& source) {
    std::vector<int> v;
    if (source.ParClasse) v = {kClassesImpRecapListe, kNomImpRecapListe};
    else v = {kNomImpRecapListe, kClassesImpRecapListe};
    if (source.Absences)
        for (int c = kNombreAbsImpRecapListe; c <= kSanteNonImpRecapListe; ++c) v.push_back(c);
    if (source.Retards) v.push_back(kRetardsImpRecapListe);
    return v;
}

// ---- the shared form -------------------------------------------------------------------------------

TFicheImpRecap::TFicheImpRecap(const ReglagesImpRecap& reglages, std::function<SourceImpRecap()> source, QWidget* owner)
    : TForm(owner), reglages_(reglages), lire_(std::move(source)) {
    setObjectName(reglages_.Nom);
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions").Bounds(0, 0, 440, 46);
    GroupBoxOptions->hide();
    CheckBoxDeploiement = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxDeploiement").Bounds(10, 18, 420, 18);
    QObject::connect(CheckBoxDeploiement, &QCheckBox::toggled, this, [this](bool) { CheckBoxDeploiementClick(); });
    // An empty source does not stop the construction: the reason is left in Erreur for whoever
    // opens the form.
    if (!RelireSource()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeAImprimer");
}

// Replaces source_ as a whole, which ends the life of pointers taken into its rows. Without a
// reader function source_ keeps its default, has no rows, and the answer is false.
bool TFicheImpRecap::RelireSource() {
    if (lire_) source_ = lire_();
    return !source_.Lignes.empty();
}

void TFicheImpRecap::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    CheckBoxDeploiement->setText(AnsiToQString(TraduireCle("EcnImpRecapListeAbsRetDeployerClasses")));
    GroupBoxOptions->setVisible(source_.ParClasse);
    if (source_.ParClasse) p.AjouterControleMiseEnPage(GroupBoxOptions);
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 494, source_.ParClasse ? reglages_.HauteurParClasse : reglages_.Hauteur, TraduireCle(reglages_.TitreFenetre));
    ChargerPanneauImpression(p, reglages_.Options);
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(reglages_.Options);
    // With no stored properties the option falls back to false. The field is set before the check
    // box, so both agree even when setChecked changes nothing and emits no toggled signal.
    BAvecDeploiement = o && o->LireBooleen(kDeploiementImpRecap, false);
    CheckBoxDeploiement->setChecked(BAvecDeploiement);
}

void TFicheImpRecap::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(reglages_.Options);
    if (!o) return;
    // Emptied first, then refilled by the panel and by the option; emptying any later would drop
    // what was just saved.
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    // Saved even when the option was hidden: the value loaded by FormShow then goes back
    // unchanged, so printing an ungrouped view does not lose the choice.
    o->AjouterBooleen(kDeploiementImpRecap, BAvecDeploiement);
}

void TFicheImpRecap::CheckBoxDeploiementClick() { BAvecDeploiement = CheckBoxDeploiement->isChecked(); }

void TFicheImpRecap::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(reglages_.TitrePage));
}

void TFicheImpRecap::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpRecap::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(reglages_.TitrePage);
    p.LignesFixes = reglages_.LignesFixes;
    // the view emptied since the opening: nothing to print, as at the opening
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeAImprimer";
    // The callback reaches the derived form's Remplir, so each fill takes the source as it stands
    // at that moment rather than as it was at the opening.
    p.Remplir = [this](uint32_t) { Remplir(); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, Document(), p);
    return DernierPassage.Imprime;
}

// ---- the recap list's form --------------------------------------------------------------------------

TFicheImpRecapListeAbsRet::TFicheImpRecapListeAbsRet(std::function<SourceImpRecap()> source, QWidget* owner)
    : TFicheImpRecap({"FicheImpRecapListeAbsRet", "impRecapListeAbsRet", "EcnImpRecapListeAbsRetTitreFenetre", "TvlAffRecapListeAbsRetCumul",
                      361, 404, kLignesFixesImpRecapListe},
                     std::move(source), owner) {
    ouverteImpRecapListe = this;
}

TFicheImpRecapListeAbsRet::~TFicheImpRecapListeAbsRet() {
    // Cleared only if it still points here: a form built later has taken the place, and must stay
    // reachable for FinaliserImpRecapListeAbsRet.
    if (ouverteImpRecapListe == this) ouverteImpRecapListe = nullptr;
}

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpRecapListeAbsRet::Remplir() {
    // Leaves before adding anything, the totals row included, when the row table does not exist or
    // the source has no rows left.
    if (!lignes_.Existe() || !RelireSource()) return;
    colonnes_ = ColonnesImpRecapListe(source_);
    for (const LigneSourceImpRecap* s : LignesImprimeesRecap(source_, BAvecDeploiement)) {
        // a pupil gone since the view was counted has no name left: not printed
        if (!s->Classe && s->Textes[kNomImpRecapListe].empty()) continue;
        LigneImpRecapListe& l = lignes_.Nouvelle();
        for (size_t k = 0; k < l.Textes.size(); ++k) l.Textes[k].Affecter(s->Textes[k]);
        if (s->Classe) {
            // Must follow the copy loop, which has just put the view's own name text in this cell;
            // a class row prints its number of pupils there instead.
            l.Textes[kNomImpRecapListe].Affecter(TexteNombreRecap(s->NombreEleves, "TvlAffRecapListeAbsRetEleves3", "TvlAffRecapListeAbsRetEleves2"));
            l.CouleurFond = kFondClasseRecap;
            l.CouleurTexte = clWhite;
            l.StyleTexte = 1;
        } else {
            l.CouleurFond = clWhite;
            l.CouleurTexte = clBlack;
        }
        lignes_.Ajouter();
    }
    // Added after the loop whatever it kept, so a source whose rows were all filtered out still
    // prints its totals.
    LigneImpRecapListe& t = lignes_.Nouvelle();
    t.EstTotal = 1;
    for (size_t k = 0; k < t.Textes.size(); ++k) t.Textes[k].Affecter(source_.Totaux[k]);
    t.CouleurFond = kFondTotalRecap;
    t.CouleurTexte = clBlack;
    t.StyleTexte = 1;
    lignes_.Ajouter();
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpRecapListeAbsRet::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The old columns go first; otherwise each new definition would add its columns after those
    // already on the band.
    bande->LibererColonnes();
    colonnes_ = ColonnesImpRecapListe(source_);
    const double a = source_.Absences ? 1 : 0, r = source_.Retards ? 1 : 0;
    // One unit of width: names and classes take two each, every other column one. With all columns
    // that makes 4 + 8 + 1 = 13 units, with lateness alone 5. A usable width of 195 over 13 units
    // gives u = 150, hence 300 for the names.
    const double u = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10 / (4 + 8 * a + r);
    for (size_t rang = 0; rang < colonnes_.size(); ++rang) {
        const int colonne = colonnes_[rang];
        const double largeur = colonne <= kClassesImpRecapListe ? 2 * u : u;
        // The column and its rank are captured by value because the loop variables are gone when
        // the cell is drawn. The rank passed on counts from 1, as CalculerPositionColonnes is used
        // here.
        bande->AjouterColonne(0, 255, largeur, [this, colonne, rang](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(colonne, int(rang) + 1, b, ligne, etat, c, rect);
        });
    }
}

bool TFicheImpRecapListeAbsRet::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpRecapListeAbsRet::DessinerTitres(int colonne, int rang, TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    const int n = int(colonnes_.size());
    TRect r{};
    // The name column draws these wide rows for all the others, as it is present in every layout,
    // first or second. The other columns draw nothing on rows 0 to 2.
    if (colonne == kNomImpRecapListe && ligne <= 2) {
        // the period, the criterion's heading and the criteria over the whole width, each centred on
        // the line between its two rows
        b.CalculerPositionColonnes(r, 1, n);
        // Row 2 therefore spans rows 2 and 3, which is why no column draws anything on row 3
        // itself.
        b.CalculerPositionLignes(r, ligne, ligne + 1);
        if (ligne == 0) {
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            b.EcrireTexteCellule(c, r, TraduireCle("TvlConstPeriode") + " : " + source_.Periode, DT_RIGHT | DT_VCENTER, false, ".");
        } else if (ligne == 1) {
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            b.EcrireTexteCellule(c, r, TraduireCle("EcnImpRecapTableauAbsRetCritere") + " :", DT_LEFT | DT_VCENTER, false, ".");
        } else {
            b.DefinirPoliceCellule(c, clBlack, 0);
            const std::string criteres = " " + TraduireCle("TvlConstClasses") + " (" + source_.Classes + ")" + " - " +
                                         TraduireCle("EcnCriteresSelectionAbsRetMotifsAbsence") + " (" + source_.Motifs + ")" + " - " +
                                         TraduireCle("EcnCriteresSelectionAbsRetMotifsRetard") + " (" + source_.MotifsRetard + ")";
            b.EcrireTexteCellule(c, r, criteres, DT_LEFT | DT_VCENTER, false, ".");
            b.EcrireTexteCellule(c, r, source_.Comptage, DT_RIGHT | DT_VCENTER, false, ".");
        }
        return;
    }
    if (ligne != 4 && ligne != 5) return;
    const auto cellule = [&](const TRect& x, const std::string& texte) {
        b.DessinerCellule(c, x, texte, DT_CENTER | DT_VCENTER, kQuatreBordsImpRecapListe, clSilver, fsBold, clBlack, true);
    };
    r = TRect{};
    b.CalculerPositionColonnes(r, rang, rang);
    if (colonne >= kRecevableOuiImpRecapListe && colonne <= kSanteNonImpRecapListe) {
        // Columns 4, 6 and 8 are the yes side, 5, 7 and 9 the no side.
        const bool oui = (colonne - kRecevableOuiImpRecapListe) % 2 == 0;
        if (ligne == 4) {
            if (!oui) return;
            const char* groupe = colonne < 6 ? "TvlAffRecapListeAbsRetRecevable" : colonne < 8 ? "TvlAffRecapListeAbsRetHorsEtab" : "TvlAffRecapListeAbsRetSante";
            // Only the yes column draws the group's heading, stretched over its own rank and the
            // next. This holds because ColonnesImpRecapListe always puts the no column right after
            // it.
            b.CalculerPositionColonnes(r, rang, rang + 1);
            b.CalculerPositionLignes(r, 4, 4);
            cellule(r, TraduireCle(groupe));
        } else {
            b.CalculerPositionLignes(r, 5, 5);
            cellule(r, TraduireCle(oui ? "TvlAffRecapListeAbsRetOui" : "TvlAffRecapListeAbsRetNon"));
        }
        return;
    }
    // The remaining columns have a single heading over rows 4 and 5, drawn once from row 4.
    if (ligne != 4) return;
    b.CalculerPositionLignes(r, 4, 5);
    if (colonne == kDureeImpRecapListe) {
        // two words on the two rows of one framed cell
        cellule(r, "");
        // The frame and its silver ground are drawn before the words, which they would otherwise
        // cover. Each half gets its own row, then takes its sides back from the framed cell so
        // that both words centre on the same width.
        TRect haut = r, bas = r;
        b.CalculerPositionLignes(haut, 4, 4);
        b.CalculerPositionLignes(bas, 5, 5);
        haut.Left = bas.Left = r.Left;
        haut.Right = bas.Right = r.Right;
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, haut, TraduireCle("TvlConstDuree"), DT_CENTER | DT_VCENTER, true, ".");
        b.EcrireTexteCellule(c, bas, TraduireCle("TvlAffRecapListeAbsRetTotale"), DT_CENTER | DT_VCENTER, true, ".");
        return;
    }
    // Duration and the yes/no columns have already returned, so the last case can only be
    // lateness.
    const char* cle = colonne == kNomImpRecapListe        ? "TvlAffRecapListeAbsRetEleves"
                      : colonne == kClassesImpRecapListe  ? "TvlAffRecapListeAbsRetClasses"
                      : colonne == kNombreAbsImpRecapListe ? "TvlAffRecapListeAbsRetNombreAbs"
                                                          : "TvlAffRecapListeAbsRetRetards";
    cellule(r, TraduireCle(cle));
}

void TFicheImpRecapListeAbsRet::DessinerCellule(int colonne, int rang, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                TRect& rect) {
    // Title rows come first because they need no data row; the test below would leave them blank.
    if (etat.LigneTitre) {
        DessinerTitres(colonne, rang, b, ligne, c);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapListe& l = lignes_.Courante();
    // Names and classes align left, the figures right.
    const uint32_t alignement = colonne <= kClassesImpRecapListe ? DT_LEFT : DT_RIGHT;
    b.DessinerCellule(c, rect, l.Textes[size_t(colonne)].Texte(), uint16_t(alignement | DT_VCENTER), kQuatreBordsImpRecapListe,
                      TColor(l.CouleurFond), l.StyleTexte ? fsBold : 0, TColor(l.CouleurTexte), true);
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpRecapListeAbsRet() {
    // the print command asks the recap list while it is the host's view
    RegistreCoquille().AjouterRepondeurImpression("ImpRecapListeAbsRet", LancerImpRecapListeAbsRet);
}

void FinaliserImpRecapListeAbsRet() {
    // Does nothing when no form is registered.
    if (ouverteImpRecapListe) ouverteImpRecapListe->Close();
}

} // namespace tvl
