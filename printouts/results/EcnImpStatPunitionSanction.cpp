/*
 * Prints the punishment or sanction statistics held in StatPunitionCourante as a table of classes
 * and motives against natures, wide tables being split over several column pages. A printing pass
 * first computes a plan (column width, natures per page, column pages). It then turns the
 * statistics into an ordered list of lines plus a side table of cell texts. While pages are drawn,
 * the current page number selects the columns, and each cell finds its text through the line's
 * column page and the column's index. The plan, the lines and the texts must therefore come from
 * the same pass, because drawing combines all three.
 */
#include "printouts/results/EcnImpStatPunitionSanction.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kOptionDeploiementImpStatPun[] = "BAvecDeploiement";
// The title rows are numbered from 0 in DessinerTitre: row 0 holds the period, row 1 the main
// headings, row 2 the nature names and the lower half of the average heading. Changing this count
// means changing those cases too.
constexpr uint32_t kLignesFixesImpStatPun = 3;
constexpr uint8_t kTousBordsImpStatPun = 15;
constexpr uint32_t kFondClasseImpStatPun = 0xCCCCFF, kFondTotalImpStatPun = 0x5A5AAD, kFondBlancImpStatPun = 0xFFFFFF;

// Set by the constructor and cleared by the destructor, so that FinaliserImpStatPunitionSanction
// can close a form that is still open.
TFicheImpStatPunitionSanction* OuverteImpStatPunition = nullptr;

const TUniteTable& NaturesImpStatPun(bool punitions) { return punitions ? UniteNaturesPunition() : UniteNaturesSanction(); }

// Toutes les lignes de motifs montrées, dans l'ordre des statistiques (montrées d'abord, classe, ligne
// de classe d'abord, motif), chaque nombre suivant sa ligne : les nombres sont ceux de l'écran, rien
// n'est recompté.
DonneesStatPunitionSanction DeployerImpStatPun(const DonneesStatPunitionSanction& ecran) {
    DonneesStatPunitionSanction d = ecran;
    // Only motive lines are forced visible; class lines keep the state they had, so a hidden class
    // line still sorts behind the visible ones.
    for (LigneStatPunition& l : d.Lignes)
        if (!l.LigneClasse) l.Visible = 1;
    std::vector<size_t> ordre(d.Lignes.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    // Visible and LigneClasse are negated so that 1 sorts before 0: visible lines come first, and
    // a class line comes before the motives of its own class.
    auto cle = [&](size_t i) {
        const LigneStatPunition& l = d.Lignes[i];
        return std::make_tuple(-int(l.Visible), l.PositionClasse, -int(l.LigneClasse), l.PositionMotif);
    };
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return cle(a) < cle(b); });
    std::vector<uint32_t> nouvelle(d.Lignes.size() + 1, 0);
    std::vector<LigneStatPunition> lignes;
    for (size_t k = 0; k < ordre.size(); ++k) {
        nouvelle[ordre[k] + 1] = uint32_t(k + 1);
        lignes.push_back(d.Lignes[ordre[k]]);
    }
    d.Lignes = std::move(lignes);
    // The counts refer to lines by number, so they must follow the sort or they would be printed
    // against another line. A number beyond the table is left as it is.
    for (CompteStatPunition& c : d.Comptes)
        if (c.Ligne < nouvelle.size()) c.Ligne = nouvelle[c.Ligne];
    return d;
}

} // namespace

// Column pages before the last are filled up to ParPage; the last takes what remains, possibly
// nothing. With 7 natures, 5 per page and 2 pages, page 1 has 5 and page 2 has 2.
int32_t PlanImpStatPunition::NaturesDeLaPage(int32_t c) const {
    if (c < Pages) return std::min(ParPage, Natures);
    return std::max(0, Natures - (Pages - 1) * ParPage);
}

// Widths are in tenths of a millimetre. One full column is set aside for the class labels before
// the natures are counted. For w = 1900 and a sample of 150.4, a column is 2 * 151 = 302, 1598
// remain, and 1599 / 302 gives 5 natures per page.
PlanImpStatPunition CalculerPlanImpStatPunition(double w, double echantillon, int32_t natures) {
    PlanImpStatPunition p;
    p.Natures = std::max(0, natures);
    // Each nature column has room for two samples, one for the count and one for its percentage.
    // The result is always even, so the half-width average column divides exactly.
    p.LargeurColonne = 2 * (int32_t(std::floor(echantillon)) + 1);
    const double disponible = w - p.LargeurColonne;
    const int32_t entier = int32_t(std::floor(disponible));
    p.ParPage = disponible > 0 ? (entier + 1) / p.LargeurColonne : 0;
    // Leaving here avoids the divisions by ParPage below; a ParPage of 0 is what Imprimer tests to
    // refuse the page as too narrow.
    if (p.ParPage <= 0) {
        p.ParPage = 0;
        return p;
    }
    p.Pages = p.Natures / p.ParPage + (p.Natures % p.ParPage ? 1 : 0);
    // la colonne de la moyenne à côté des natures de la dernière page, ou sur une page à elle
    if (p.Pages == 0 || (p.Natures - (p.Pages - 1) * p.ParPage) * p.LargeurColonne + p.LargeurColonne / 2 > entier) ++p.Pages;
    return p;
}

// A period name takes precedence; the two dates are used only when that name is empty.
std::string TextePeriodeImpStatPunition(const std::string& periode, double debut, double fin) {
    std::string t = TraduireCle("TvlConstPeriode") + " : ";
    if (!periode.empty()) return t + periode;
    return t + TraduireCle("TvlConstDu") + " " + DateEnTexteCourt(debut) + " " + TraduireCle("TvlConstAu") + " " + DateEnTexteCourt(fin);
}

int32_t NombreNaturesImpStatPunition(bool punitions) {
    return int32_t(punitions ? NaturesPunitionNombre() : NaturesSanctionNombre());
}

// The rank counts from 1 in the order of the table's name index, so it is turned into a record
// number before reading. A missing table, a rank below 1, an unknown position or an unreadable
// record gives an empty name.
std::string NomNatureImpStatPunition(bool punitions, int32_t rang) {
    const TUniteTable& u = NaturesImpStatPun(punitions);
    if (!u.Table() || rang < 1) return {};
    const uint32_t n = NumeroALaPosition(u, uint32_t(rang), u.Description().IndexNom);
    if (!n) return {};
    if (punitions) {
        const std::optional<NaturePunition> r = LireEnregistrement<NaturePunition>(n);
        return r ? r->Nom.Texte() : std::string();
    }
    const std::optional<NatureSanction> r = LireEnregistrement<NatureSanction>(n);
    return r ? r->Libelle.Texte() : std::string();
}

// Builds the lines in the order the pages are drawn: for each block of p statistics lines, the
// same block is repeated for every column page before moving to the next block.
// QRVCLReport1DefinirColonne relies on this order to derive the column page from the page number.
DocumentImpStatPunition ConstruireImpStatPunition(const DonneesStatPunitionSanction& ecran, const PlanImpStatPunition& plan, uint32_t p,
                                                  bool deploye) {
    DocumentImpStatPunition doc;
    // A zero p would make the modulo operations below divide by zero, and without column pages
    // there is nothing to lay out.
    if (p == 0 || plan.Pages <= 0) return doc;
    // les lignes dépliées sont une copie : l'écran garde ses replis
    const DonneesStatPunitionSanction d = deploye ? DeployerImpStatPun(ecran) : ecran;
    // Positions 1 to n index d.Lignes directly, so the visible lines must stand at the head of the
    // table; the sort in DeployerImpStatPun keeps that true for the unfolded copy.
    const uint32_t n = NombreLignesVisiblesStat(d);
    // Returns the index of the stored row, which the line keeps in Textes instead of the texts
    // themselves.
    auto ajouterTextes = [&](std::vector<std::pair<std::string, std::string>> t) {
        doc.Textes.push_back(std::move(t));
        return int32_t(doc.Textes.size() - 1);
    };
    auto ligneStat = [&](uint32_t position, int32_t c) {
        const LigneStatPunition& ls = d.Lignes[position - 1];
        LigneImpStatPunition l{};
        l.PageColonnes = c;
        l.Genre = ls.LigneClasse ? kGenreImpStatPunClasse : kGenreImpStatPunMotif;
        l.Fond = ls.LigneClasse ? kFondClasseImpStatPun : kFondBlancImpStatPun;
        l.Libelle.Affecter(ls.LigneClasse ? LibelleLigneStat(ls) : "  " + LibelleLigneStat(ls));
        std::vector<std::pair<std::string, std::string>> t;
        // The row holds the texts of all natures, not just those of column page c; DessinerCellule
        // picks the right ones later. A nature without a count still gets a pair of dashes, so
        // nature i always sits at index i - 1.
        for (int32_t i = 1; i <= plan.Natures; ++i) {
            if (const CompteStatPunition* cp = CompteStat(d, position, uint32_t(i)))
                t.emplace_back(std::to_string(cp->Nombre), "(" + TexteDeuxDecimalesStat(cp->Part) + "%)");
            else
                t.emplace_back("-", "-");
        }
        l.Textes = ajouterTextes(std::move(t));
        l.Moyenne.Affecter(TexteDeuxDecimalesStat(ls.Moyenne));
        doc.Lignes.push_back(l);
    };
    auto ligneTotal = [&](int32_t c) {
        LigneImpStatPunition l{};
        l.PageColonnes = c;
        l.Genre = kGenreImpStatPunTotal;
        l.Fond = kFondTotalImpStatPun;
        l.Libelle.Affecter(TraduireCle("EcnAffProfilClasseTotal"));
        std::vector<std::pair<std::string, std::string>> t;
        for (int32_t i = 1; i <= plan.Natures; ++i) {
            // These defaults are printed for a nature that has no total, keeping one entry per
            // nature as in the other rows.
            std::string nombre = "0", part = "(0,00%)";
            if (const TotalNatureStat* tn = TotalNatureStatDe(d, uint32_t(i))) {
                nombre = std::to_string(tn->Total);
                part = "(" + TexteDeuxDecimalesStat(tn->Pourcentage) + "%)";
            }
            t.emplace_back(nombre, part);
        }
        l.Textes = ajouterTextes(std::move(t));
        l.Moyenne.Affecter(d.MoyenneGeneraleDefinie ? TexteDeuxDecimalesStat(d.MoyenneGenerale) : TexteDeuxDecimalesStat(0));
        doc.Lignes.push_back(l);
    };
    int32_t c = 1;
    uint32_t f = 1;
    // Running to n + 1 rather than n leaves room for a block holding only the total. With n = 6
    // and p = 3, blocks start at 1, 4 and 7, and the last one contains no statistics line.
    while (f <= n + 1) {
        const uint32_t derniere = std::min(f + p - 1, n);
        for (uint32_t position = f; position <= derniere; ++position) ligneStat(position, c);
        // The total follows the last line when that page has space left; when n is a multiple of
        // p, it goes alone on the next block. The two conditions cannot hold together, so each
        // column page gets it once. With n = 0 the total is the only line.
        if ((derniere == n && n % p != 0) || f == n + 1) ligneTotal(c);
        if (c < plan.Pages) {
            while (doc.Lignes.size() % p != 0) {
                LigneImpStatPunition vide{};
                vide.PageColonnes = c;
                vide.Genre = kGenreImpStatPunVide;
                vide.Textes = -1;
                vide.Fond = kFondBlancImpStatPun;
                doc.Lignes.push_back(vide);
            }
            ++c;
        } else {
            c = 1;
            f += p;
        }
    }
    return doc;
}

// ---- La fiche --------------------------------------------------------------------------------

TFicheImpStatPunitionSanction::TFicheImpStatPunitionSanction(QWidget* owner) : TFicheImpStatPunitionSanction(LireDemandeImpStatPunition(), owner) {}

// Nature count and names are read once here, so PlanPage and the headings work from the same list
// for the life of the form; the name of rank i is at index i - 1. Erreur is filled when the screen
// is not showing, or when there are no statistics or no visible line.
TFicheImpStatPunitionSanction::TFicheImpStatPunitionSanction(DemandeImpStatPunition demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpStatPunitionSanction");
    QRVCLReport1.LignesFixes = kLignesFixesImpStatPun;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions");
    GroupBoxOptions->resize(300, 48);
    CheckBoxDeploye = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxDeploye").Bounds(10, 18, 280, 20);
    QObject::connect(CheckBoxDeploye, &QCheckBox::clicked, [this] { CheckBoxDeployeClick(); });
    RelierFicheImpression(this);
    natures_ = NombreNaturesImpStatPunition(Demande.Punitions);
    for (int32_t i = 1; i <= natures_; ++i) nomsNatures_.push_back(NomNatureImpStatPunition(Demande.Punitions, i));
    if (!Demande.Affiche || !StatPunitionCourante || NombreLignesVisiblesStat(*StatPunitionCourante) == 0)
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpStatPunition = this;
}

TFicheImpStatPunitionSanction::~TFicheImpStatPunitionSanction() {
    // The pointer is cleared only if it still designates this form, since a form built later would
    // have replaced it.
    if (OuverteImpStatPunition == this) OuverteImpStatPunition = nullptr;
}

void TFicheImpStatPunitionSanction::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 494, 410,
                            TraduireCle(Demande.Punitions ? "EcnImpStatPunitionSanctionImpressionPunitions" : "EcnImpStatPunitionSanctionImpressionSanctions"));
    ChargerPanneauImpression(*QRVCLImprimante1, Cle());
    // The option is off when the stored properties do not contain it. The field is loaded first
    // and the check box then takes its value.
    if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(Cle())) AvecDeploiement = p->LireBooleen(kOptionDeploiementImpStatPun, false);
    {
        const QSignalBlocker b(CheckBoxDeploye);
        CheckBoxDeploye->setChecked(AvecDeploiement);
    }
    CheckBoxDeploye->setText(AnsiToQString(TraduireCle("EcnImpStatPunitionSanctionDeploye")));
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOptions);
}

void TFicheImpStatPunitionSanction::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(Cle());
    if (!p) return;
    // Emptying has to come first: the panel's settings and the unfolding option are then written
    // again, and a later Vider would erase them.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen(kOptionDeploiementImpStatPun, AvecDeploiement);
}

void TFicheImpStatPunitionSanction::CheckBoxDeployeClick() { AvecDeploiement = CheckBoxDeploye->isChecked(); }

void TFicheImpStatPunitionSanction::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true,
                             TraduireCle(Demande.Punitions ? "EcnImpStatPunitionSanctionTitrePagePunitions" : "EcnImpStatPunitionSanctionTitrePageSanctions"));
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpStatPunitionSanction::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Paper width less both margins, multiplied by 10 to give the tenths of a millimetre the plan
// works in. The result depends on the report's current margins and sample width, so it is computed
// when needed.
PlanImpStatPunition TFicheImpStatPunitionSanction::PlanPage() const {
    const TQRVCLReport& r = QRVCLReport1;
    return CalculerPlanImpStatPunition((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.LargeurEchantillon, natures_);
}

bool TFicheImpStatPunitionSanction::Imprimer(bool apercu) {
    DernierPassage = {};
    TQRVCLReport& r = QRVCLReport1;
    // The sample determines the column width through LargeurEchantillon. It uses the report's font
    // in bold, as the total line's percentages are drawn, and must be set before the pass starts.
    r.TexteEchantillon = " (999%99) ";
    r.PoliceEchantillon = r.Font.Name();
    r.TailleEchantillon = r.Font.Size();
    r.StyleEchantillon = fsBold;
    PassageImpression p;
    p.TitreDocument =
        "Tavelin - " + TraduireCle(Demande.Punitions ? "EcnImpStatPunitionSanctionTitrePagePunitions" : "EcnImpStatPunitionSanctionTitrePageSanctions");
    p.LignesFixes = kLignesFixesImpStatPun;
    // une page plus étroite que deux colonnes ne tient aucune nature : le message du manque de place,
    // rien d'imprimé
    p.LargeurSuffisante = [this] { return PlanPage().ParPage > 0; };
    // Plan is stored here because the columns and cells are drawn from it afterwards. The old
    // texts are dropped before the null test, so a pass without statistics keeps none from the
    // previous one.
    p.Remplir = [this](uint32_t parPage) {
        Plan = PlanPage();
        textes_.clear();
        if (!StatPunitionCourante) return;
        DocumentImpStatPunition doc = ConstruireImpStatPunition(*StatPunitionCourante, Plan, parPage, AvecDeploiement);
        textes_ = std::move(doc.Textes);
        lignes_.Verser(doc.Lignes);
    };
    DernierPassage = LancerPassageImpression(*this, r, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpStatPunitionSanction::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const uint32_t k = QRVCLReport1.PageEnCours;
    if (k == 0 || Plan.Pages <= 0 || Plan.ParPage <= 0) return;
    // Printed pages cycle through the column pages in the order the lines were built. With 2
    // column pages, printed page 3 gives 1, and printed page 4 gives 0, which stands for the last
    // one.
    const int32_t m = int32_t(k % uint32_t(Plan.Pages));
    const int32_t page = m == 0 ? Plan.Pages : m;
    const double l = Plan.LargeurColonne;
    // The column page is captured by value because the cell is drawn after this method has
    // returned. The first argument passed to DessinerCellule tells the kinds apart: 1 for the
    // label, 2 for a nature, 3 for the average.
    bande->AjouterColonne(0, 255, l, [this, page](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
        DessinerCellule(1, 0, page, b, ligne, etat, c, rect);
    });
    const int32_t natures = Plan.NaturesDeLaPage(page);
    for (int32_t j = 1; j <= natures; ++j)
        bande->AjouterColonneIndicee(
            0, 255, l,
            [this, page](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect, int32_t indice) {
                DessinerCellule(2, indice, page, b, ligne, etat, c, rect);
            },
            j);
    // The average appears once per block of lines, on the last column page, at half width as the
    // plan allowed for.
    if (page == Plan.Pages)
        bande->AjouterColonne(0, 255, double(Plan.LargeurColonne / 2), [this, page](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(3, 0, page, b, ligne, etat, c, rect);
        });
}

bool TFicheImpStatPunitionSanction::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpStatPunitionSanction::DessinerTitre(int colonne, int32_t indice, int32_t page, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    const uint16_t centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    TRect r = rect;
    if (colonne == 1) {
        if (ligne == 0) {
            // la largeur imprimable entière, quelles que soient les colonnes de la page
            b.DonnerRectLigneEntiere(rect, r);
            const double debut = StatPunitionCourante ? StatPunitionCourante->Demande.Debut : 0;
            const double fin = StatPunitionCourante ? StatPunitionCourante->Demande.Fin : 0;
            b.DefinirPoliceCellule(c, clBlack, 0);
            b.EcrireTexteCellule(c, r, TextePeriodeImpStatPunition(Demande.Periode, debut, fin), centre, false, "");
        } else if (ligne == 1) {
            b.CalculerPositionLignes(r, 1, 2);
            b.DessinerCellule(c, r, TraduireCle("TvlConstClasse"), centre, kTousBordsImpStatPun, clSilver, fsBold, clBlack, true);
        }
        return;
    }
    if (colonne == 2) {
        // Only the first nature column draws this heading, stretched over all the nature columns
        // of the page: column 1 is the label, so they run from 2 to 1 + their number. A page with
        // no natures has no such heading.
        if (ligne == 1 && indice == 1) {
            b.CalculerPositionColonnes(r, 2, 1 + Plan.NaturesDeLaPage(page));
            b.DessinerCellule(c, r,
                              TraduireCle(Demande.Punitions ? "EcnAffStatPunitionSanctionNbPunitionsEtablissement"
                                                            : "EcnAffStatPunitionSanctionNbSanctionsEtablissement"),
                              centre, kTousBordsImpStatPun, clSilver, fsBold, clBlack, true);
        } else if (ligne == 2) {
            // Converts the column's place on the page to a nature rank: on column page 2 with 5
            // per page, index 2 is nature 7. DessinerCellule uses the same formula for the counts,
            // so both must change together.
            const int32_t nature = (page - 1) * Plan.ParPage + indice;
            const std::string nom = nature >= 1 && size_t(nature) <= nomsNatures_.size() ? nomsNatures_[size_t(nature - 1)] : "";
            b.DessinerCellule(c, r, nom, centre, kTousBordsImpStatPun, clSilver, fsBold, clBlack, true);
        }
        return;
    }
    // The average heading is split over two rows; leaving out the bottom border here and the top
    // border in the next row makes them look like a single cell.
    if (ligne == 1) b.DessinerCellule(c, r, TraduireCle("EcnImpStatPunitionSanctionTitreNbMoyen"), centre, bcHaut | bcDroite | bcGauche, clSilver, fsBold, clBlack, true);
    if (ligne == 2) b.DessinerCellule(c, r, TraduireCle("EcnImpStatPunitionSanctionTitreParEleve"), centre, bcDroite | bcBas | bcGauche, clSilver, fsBold, clBlack, true);
}

void TFicheImpStatPunitionSanction::DessinerCellule(int colonne, int32_t indice, int32_t page, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                    TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        DessinerTitre(colonne, indice, page, b, ligne, c, rect);
        return;
    }
    // Nothing is drawn unless a line was read and exists, which must be checked before Courante is
    // used.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpStatPunition& l = lignes_.Courante();
    // Filler lines take up their space on the page but get neither background nor borders.
    if (l.Genre == kGenreImpStatPunVide) return;
    const bool total = l.Genre == kGenreImpStatPunTotal;
    const TColor fond = TColor(l.Fond);
    if (colonne == 1) {
        const uint16_t format = (total ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE;
        b.DessinerCellule(c, rect, l.Libelle.Texte(), format, kTousBordsImpStatPun, fond, l.Genre == kGenreImpStatPunMotif ? 0 : fsBold, clBlack, true);
        return;
    }
    if (colonne == 3) {
        b.DessinerCellule(c, rect, l.Moyenne.Texte(), DT_RIGHT | DT_VCENTER | DT_SINGLELINE, kTousBordsImpStatPun, fond, fsBold, clBlack, true);
        return;
    }
    const int32_t nature = (l.PageColonnes - 1) * Plan.ParPage + indice;
    std::pair<std::string, std::string> t;
    // Both indexes are checked, so a line without a text row or a nature outside it leaves the
    // texts empty while the cell is still filled and framed.
    if (l.Textes >= 0 && size_t(l.Textes) < textes_.size() && nature >= 1 && size_t(nature) <= textes_[size_t(l.Textes)].size())
        t = textes_[size_t(l.Textes)][size_t(nature - 1)];
    // The background goes first and the borders last, so that the fill covers neither the texts
    // nor the frame.
    b.RemplirFondCellule(c, rect, fond, true);
    TRect gauche = rect, droite = rect;
    // The count gets 5/11 of the width and the percentage the rest: a cell 110 wide is split into
    // 50 and 60. Starting the right part at the left part's edge leaves no gap from rounding.
    gauche.Right = rect.Left + rect.Width() * 5 / 11;
    droite.Left = gauche.Right;
    const uint16_t centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // A real count is bold and a dash is not; the percentage is bold only on the total line.
    b.DefinirPoliceCellule(c, clBlack, (t.first != "-" || total) ? fsBold : 0);
    b.EcrireTexteCellule(c, gauche, t.first, centre, false, "");
    b.DefinirPoliceCellule(c, clBlack, total ? fsBold : 0);
    b.EcrireTexteCellule(c, droite, t.second, centre, false, "");
    TQRVCLBande::TracerBordsCellule(c, rect, kTousBordsImpStatPun, clBlack);
}

// With requeteSeule the answer only says whether printing is possible, and no form is opened.
// Printing rights and a displayed statistics screen are required in both cases.
bool LancerImpStatPunitionSanction(bool requeteSeule) {
    if (!AdministrationEcrans.AutoriseImpressions()) return false;
    const DemandeImpStatPunition d = LireDemandeImpStatPunition();
    if (!d.Affiche) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpStatPunitionSanction>(d);
}

// Both keys lead to the same function; whether punishments or sanctions are printed comes from the
// request it reads, not from the key.
void InitialiserImpStatPunitionSanction() {
    InscrireImpressionEcran("impStatPunition", LancerImpStatPunitionSanction);
    InscrireImpressionEcran("impStatSanction", LancerImpStatPunitionSanction);
    // the discipline tab's statistics page (and a teacher's) is no page of the dispatcher: the
    // printout answers the command itself while the screen is docked
    RegistreCoquille().AjouterRepondeurImpression("ImpStatPunitionSanction", LancerImpStatPunitionSanction);
}

void FinaliserImpStatPunitionSanction() {
    DesinscrireImpressionEcran("impStatPunition");
    DesinscrireImpressionEcran("impStatSanction");
    if (OuverteImpStatPunition) OuverteImpStatPunition->Close();
}

} // namespace tvl
