/*
 * Prints the school statistics as a grid with classes across and rubric values down, split into
 * blocks when the classes do not fit in one page width. Column widths come from the page and font;
 * that count drives the building of the lines, which carry finished texts and enough layout data
 * to be painted one at a time. The form hands both steps to the print pass, then declares matching
 * columns and draws cells as the report reads the lines back. The statistics are read from shared
 * current data when the pass fills its document, so they must still be there at that moment.
 */
#include "printouts/results/EcnImpStatEtablissement.h"

#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleImpStatEtablissement[] = "impStatEtablissement";
constexpr uint8_t kTousBordsImpStatEtab = 15;
constexpr TColor kSurligneImpStatEtab = 0xDFBFFF;

// Points to the form built last, without owning it. The constructor sets it, the destructor clears
// it, and shutdown uses it to close a form still open.
TFicheImpStatEtablissement* OuverteImpStatEtablissement = nullptr;

// Value initialisation leaves the texts empty and the rubric span at zero. Even blank lines carry
// the layout of their block, the total flag and the number of columns in use.
LigneImpStatEtablissement NouvelleLigneImpStatEtab(bool avecTotal, int32_t utilisees) {
    LigneImpStatEtablissement l{};
    l.Genre = kGenreImpStatEtabVide;
    l.AvecTotal = avecTotal;
    l.ColonnesUtilisees = utilisees;
    return l;
}

} // namespace

// The unit is 25 times the font size. Three units are reserved on the left, one for the rubric and
// two for the value label, and the rest is shared out in columns of one unit. With w = 1900 and f
// = 8, the unit is 200 and (1900 - 600) / 200 gives 6 columns, 100 being left over, unless the
// fixed maximum is lower.
ColonnesImpStatEtablissement CalculerColonnesImpStatEtablissement(double w, double f) {
    ColonnesImpStatEtablissement c;
    const double u = f * 200.0 / 8.0;
    c.Unite = u;
    c.ParPage = uint32_t(std::clamp(std::floor((w - 3 * u) / u), 1.0, double(kColonnesImpStatEtablissement)));
    // The test is on the left part alone, because one narrow count column is accepted. When it
    // fails, ParPage is still at least 1 but there are no widths.
    c.Tiennent = w > 3 * u;
    if (!c.Tiennent) return c;
    double utilise = 3 * u;
    for (uint32_t i = 1; i <= c.ParPage; ++i) {
        // Clipping matters when the count was raised to 1: with w = 700 and a unit of 200, the
        // single column gets the remaining 100.
        const double l = std::min(u, w - utilise);
        if (l <= 0) break;
        c.Comptes.push_back(l);
        utilise += l;
    }
    return c;
}

// Cuts the classes into successive blocks, each with its headings, its values and its pupil
// totals. The first block gives one column to the overall total: 14 classes at 6 columns per page
// make blocks of 5, 6 and 3 classes.
std::vector<LigneImpStatEtablissement> LignesImpStatEtablissement(const DonneesStatEtablissement& d, uint32_t parPage, uint32_t r) {
    std::vector<LigneImpStatEtablissement> v;
    // No lines per page means no result; the modulo operations below also need a non-zero r.
    if (r == 0) return v;
    parPage = std::clamp<uint32_t>(parPage, 1, kColonnesImpStatEtablissement);
    size_t reste = d.Colonnes.size(), premiere = 0;
    bool avecTotal = true, premierBloc = true;
    // The total flag keeps the loop going for a first block even with no classes. It is cleared
    // after that block, so the loop then ends once no classes remain.
    while (reste > 0 || avecTotal) {
        const size_t u = v.size() % r;
        // With one column per page the first block holds the total alone and n is 0; the classes
        // start with the next block.
        const size_t n = std::min(reste, size_t(parPage - (avecTotal ? 1 : 0)));
        const int32_t utilisees = int32_t(n) + (avecTotal ? 1 : 0);
        // The 4 stands for two heading lines, the pupil line and a separating blank. With 20
        // values and 60 lines per page, a first block of 23 leaves 37, enough for 24, so one blank
        // line follows. With 40 per page, 17 are left and blanks fill the page. On an empty list
        // the padding loop adds nothing.
        if (r - u < d.Lignes.size() + 4) {
            while (v.size() % r != 0) v.push_back(NouvelleLigneImpStatEtab(avecTotal, utilisees));
        } else if (!premierBloc) {
            v.push_back(NouvelleLigneImpStatEtab(avecTotal, utilisees));
        }
        if (n > 0 || avecTotal) {
            // Kept as a lambda because a block longer than a page needs the same two heading lines
            // again at the top of the next one.
            auto entetes = [&] {
                LigneImpStatEtablissement noms = NouvelleLigneImpStatEtab(avecTotal, utilisees);
                noms.Genre = kGenreImpStatEtabNoms;
                noms.Entete = 1;
                noms.LibelleValeur.Affecter(TraduireCle("TvlConstClasses"));
                size_t k = 0;
                // Slot 0 goes to the total when there is one, which shifts the classes by one. The
                // value and pupil lines must follow the same shift, since the painter finds a text
                // by its column position.
                if (avecTotal) noms.Textes[k++].Affecter(TraduireCle("EcnAffProfilClasseTotal"));
                for (size_t i = 0; i < n; ++i) noms.Textes[k++].Affecter(d.Colonnes[premiere + i].Nom);
                v.push_back(noms);
                LigneImpStatEtablissement titres = NouvelleLigneImpStatEtab(avecTotal, utilisees);
                titres.Genre = kGenreImpStatEtabTitres;
                titres.LibelleRubrique.Affecter(TraduireCle("EcnAffProfilClasseRubrique"));
                for (int32_t i = 0; i < utilisees; ++i) titres.Textes[size_t(i)].Affecter(TraduireCle("EcnAffProfilClasseNb"));
                v.push_back(titres);
            };
            entetes();
            int32_t k = 0;
            for (const LigneStatEtablissement& ls : d.Lignes) {
                // Tested before the line is built, so that the rubric count and the end-of-page
                // test below see the position after the headings.
                if (v.size() % r == 0) entetes();
                LigneImpStatEtablissement l = NouvelleLigneImpStatEtab(avecTotal, utilisees);
                l.Genre = kGenreImpStatEtabValeur;
                l.LibelleValeur.Affecter(LibelleCategorieStat(d, ls));
                ++k;
                // le libellé de la rubrique sur sa dernière ligne, ou la dernière de la page, sur les lignes du dessus
                if (ls.DerniereCategorie || (v.size() + 1) % r == 0) {
                    l.LibelleRubrique.Affecter(LibelleRubriqueStat(d, ls));
                    // The span counts the lines since the last label, then restarts. A rubric of
                    // five values cut after three by a page end gets its label twice, spanning 3
                    // lines and then 2, so neither cell crosses a page.
                    l.LignesRubrique = k;
                    k = 0;
                }
                size_t c = 0;
                if (avecTotal) {
                    std::string t = std::to_string(ls.Total);
                    // A zero count is printed bare, without a percentage; the class columns do the
                    // same.
                    if (ls.Total != 0) t += " (" + TextePourcentageTotalStat(PourcentageTotalStat(d, ls)) + ")";
                    l.Textes[c++].Affecter(t);
                }
                for (size_t i = 0; i < n; ++i) {
                    const size_t colonne = premiere + i;
                    // A line with fewer counts than there are classes reads as 0 for the missing
                    // ones.
                    const int32_t compte = colonne < ls.Comptes.size() ? ls.Comptes[colonne] : 0;
                    std::string t = std::to_string(compte);
                    if (compte != 0) t += " (" + TextePourcentageColonneStat(PourcentageColonneStat(d, ls, colonne)) + ")";
                    l.Textes[c++].Affecter(t);
                }
                v.push_back(l);
            }
            LigneImpStatEtablissement eleves = NouvelleLigneImpStatEtab(avecTotal, utilisees);
            eleves.Genre = kGenreImpStatEtabEleves;
            eleves.LibelleRubrique.Affecter(TraduireCle("EcnAffStatEtablissementTotalClasse"));
            // With a total column, slot 0 stays empty because the row label is stretched over that
            // cell when drawn.
            for (size_t i = 0; i < n; ++i) eleves.Textes[(avecTotal ? 1 : 0) + i].Affecter(std::to_string(d.Colonnes[premiere + i].Effectif));
            v.push_back(eleves);
        }
        // Moved on after the block is complete, since its headings, counts and pupil totals read
        // the classes from this offset.
        reste -= n;
        premiere += n;
        avecTotal = false;
        premierBloc = false;
    }
    return v;
}

TFicheImpStatEtablissement::TFicheImpStatEtablissement(QWidget* owner) : TFicheImpStatEtablissement(LireDemandeImpStatEtablissement(), owner) {}

TFicheImpStatEtablissement::TFicheImpStatEtablissement(DemandeImpStatEtablissement demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpStatEtablissement");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    const DonneesStatEtablissement* d = StatEtablissementCourante;
    // Missing data does not stop construction; the reason is left in Erreur.
    if (!Demande.Affiche || !d || d->Lignes.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpStatEtablissement = this;
}

TFicheImpStatEtablissement::~TFicheImpStatEtablissement() {
    // The test protects a newer form: destroying an older one must not clear the pointer that now
    // designates its successor.
    if (OuverteImpStatEtablissement == this) OuverteImpStatEtablissement = nullptr;
}

void TFicheImpStatEtablissement::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 497, 366, TraduireCle("EcnImpStatEtablissementTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpStatEtablissement);
}

void TFicheImpStatEtablissement::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpStatEtablissement);
    if (!p) return;
    // Emptied before saving, so that settings the panel no longer writes do not survive from an
    // earlier session.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
}

void TFicheImpStatEtablissement::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpStatEtablissementTitrePage"));
}

void TFicheImpStatEtablissement::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Recomputed from the current page and font at each call. The width check, the line building and
// the column declaration go through it, so they agree as long as neither changes in between.
ColonnesImpStatEtablissement TFicheImpStatEtablissement::ColonnesPage() const {
    const TQRVCLReport& r = QRVCLReport1;
    return CalculerColonnesImpStatEtablissement((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size());
}

bool TFicheImpStatEtablissement::Imprimer(bool apercu) {
    DernierPassage = {};
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpStatEtablissementTitrePage");
    p.LignesFixes = 1;
    p.LargeurSuffisante = [this] { return ColonnesPage().Tiennent; };
    p.Remplir = [this](uint32_t parPage) {
        // If the statistics are gone by the time the pass fills the document, nothing is poured
        // into it.
        if (const DonneesStatEtablissement* d = StatEtablissementCourante) lignes_.Verser(LignesImpStatEtablissement(*d, ColonnesPage().ParPage, parPage));
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// Column numbers are fixed here for the painter: 1 is the rubric, 2 the value label at double
// width, and 3 onwards the counts. When the width is too small, the band keeps no columns.
void TFicheImpStatEtablissement::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const ColonnesImpStatEtablissement c = ColonnesPage();
    if (!c.Tiennent) return;
    auto ajouter = [&](int colonne, double largeur) {
        bande->AjouterColonne(0, 255, largeur, [this, colonne](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& cv, TRect& rect) {
            DessinerCellule(colonne, b, ligne, etat, cv, rect);
        });
    };
    ajouter(1, c.Unite);
    ajouter(2, 2 * c.Unite);
    for (size_t i = 0; i < c.Comptes.size(); ++i) ajouter(int(i + 3), c.Comptes[i]);
}

bool TFicheImpStatEtablissement::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpStatEtablissement::DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const uint16_t centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (etat.LigneTitre) {
        // The title is drawn once, from the first cell, across the full set of columns; the other
        // title cells leave it alone.
        if (colonne != 1 || ligne != 0) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, b.RecupereNombreColonnes());
        b.DessinerCellule(c, r, TraduireCle("EcnAffStatEtablissementTitre") + " " + Demande.Niveau, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite,
                          fsBold, clBlack, true);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpStatEtablissement& l = lignes_.Courante();
    if (l.Genre == kGenreImpStatEtabVide) return;
    if (colonne >= 3) {
        const int k = colonne - 2;
        // The last block may use fewer columns than the page has. With 3 classes and 6 count
        // columns, columns 3 to 5 are drawn and 6 to 8 stay blank.
        if (k > l.ColonnesUtilisees) return;
        const std::string t = l.Textes[size_t(k - 1)].Texte();
        const bool total = l.AvecTotal && k == 1;
        switch (l.Genre) {
        case kGenreImpStatEtabNoms:
        case kGenreImpStatEtabTitres: b.DessinerCellule(c, rect, t, centre, kTousBordsImpStatEtab, clSilver, fsBold, clBlack, true); return;
        case kGenreImpStatEtabValeur:
            b.DessinerCellule(c, rect, t, centre, kTousBordsImpStatEtab, total ? kSurligneImpStatEtab : clWhite, total ? fsBold : 0, clBlack, true);
            return;
        case kGenreImpStatEtabEleves:
            if (!total) b.DessinerCellule(c, rect, t, centre, kTousBordsImpStatEtab, kSurligneImpStatEtab, fsBold, clBlack, true);
            return;
        default: return;
        }
    }
    switch (l.Genre) {
    case kGenreImpStatEtabNoms:
        if (colonne == 1) {
            TRect r = rect;
            // Paints the grey corner over both heading lines and both left columns in one go. It
            // relies on being drawn before the texts of those cells, which it would otherwise
            // cover.
            b.CalculerPositionLignes(r, ligne, ligne + 1);
            b.CalculerPositionColonnes(r, 1, 2);
            b.RemplirFondCellule(c, r, clSilver, true);
        } else {
            b.DessinerCellule(c, rect, l.LibelleValeur.Texte(), DT_RIGHT | DT_VCENTER | DT_SINGLELINE, 0, clSilver, fsBold, clBlack, true);
        }
        return;
    case kGenreImpStatEtabTitres:
        if (colonne == 1) {
            b.DessinerCellule(c, rect, l.LibelleRubrique.Texte(), centre, 0, clSilver, fsBold, clBlack, true);
        } else {
            TRect r = rect;
            // The border and diagonal of the corner are left to its last cell, at the bottom
            // right, so that the backgrounds of the others do not paint over them.
            b.CalculerPositionLignes(r, ligne - 1, ligne);
            b.CalculerPositionColonnes(r, 1, 2);
            TQRVCLBande::TracerBordsCellule(c, r, kTousBordsImpStatEtab, clBlack);
            c.Pen.Color = clBlack;
            c.MoveTo(r.Left, r.Top);
            c.LineTo(r.Right, r.Bottom);
        }
        return;
    case kGenreImpStatEtabValeur:
        if (colonne == 1) {
            if (l.LignesRubrique <= 0) return;
            TRect r = rect;
            const int32_t premiere = std::max<int32_t>(int32_t(QRVCLReport1.LignesFixes), ligne - l.LignesRubrique + 1);
            b.CalculerPositionLignes(r, premiere, ligne);
            b.DessinerCellule(c, r, l.LibelleRubrique.Texte(), centre, kTousBordsImpStatEtab, clSilver, fsBold, clBlack, true);
        } else {
            b.DessinerCellule(c, rect, l.LibelleValeur.Texte(), DT_LEFT | DT_VCENTER | DT_SINGLELINE, kTousBordsImpStatEtab, clSilver, fsBold, clBlack,
                              true);
        }
        return;
    case kGenreImpStatEtabEleves:
        if (colonne == 1) {
            TRect r = rect;
            // The label covers columns 1 and 2, or 1 to 3 when the block has a total, filling the
            // cell that the count branch leaves undrawn.
            b.CalculerPositionColonnes(r, 1, 2 + (l.AvecTotal ? 1 : 0));
            b.DessinerCellule(c, r, l.LibelleRubrique.Texte(), DT_LEFT | DT_VCENTER | DT_SINGLELINE, kTousBordsImpStatEtab, clSilver, fsBold, clBlack,
                              true);
        }
        return;
    default: return;
    }
}

// The print right is checked first, then the screen state. A query gets its answer from the same
// tests as a real launch, but opens nothing.
bool LancerImpStatEtablissement(bool requeteSeule) {
    if (!AdministrationEcrans.AutoriseImpressions()) return false;
    const DemandeImpStatEtablissement d = LireDemandeImpStatEtablissement();
    if (!d.Affiche) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpStatEtablissement>(d);
}

void InitialiserImpStatEtablissement() { InscrireImpressionEcran(kCleImpStatEtablissement, LancerImpStatEtablissement); }

// The command is withdrawn before the form is closed, so it is no longer registered while closing
// runs.
void FinaliserImpStatEtablissement() {
    DesinscrireImpressionEcran(kCleImpStatEtablissement);
    if (OuverteImpStatEtablissement) OuverteImpStatEtablissement->Close();
}

} // namespace tvl
