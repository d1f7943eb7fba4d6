/*
 * Gathers the pupils of the brevet summary into typed rows, adds four count rows and paints them
 * cell by cell on a landscape page. The launcher copies the screen's selection into a request and
 * opens the form; Imprimer then hands the print pass a callback that fills lignes_, and the report
 * comes back for columns, rows and cells. Counting borrows the counters of the summary screen,
 * which are recomputed on the way out. Pupil rows keep their nine texts in the screen's column
 * order, so one column number serves reading, titles and drawing.
 */
#include "printouts/results/EcnImpResultatBrevetRecap.h"

#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "results/brevet/DemandeRecapBrevet.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleImpResultatBrevetRecap[] = "impResultatBrevetRecap";
// Row 0 carries the class choice and spills onto row 1; rows 2 and 3 hold the column titles.
// DessinerTitre tests these numbers directly, so changing the count means changing its tests as
// well.
constexpr uint32_t kLignesFixesImpResultatBrevetRecap = 4;
constexpr uint8_t kBordsImpResultatBrevetRecap = 15;
constexpr uint8_t kGenreEleveImpResultatBrevetRecap = 1, kGenreTotalImpResultatBrevetRecap = 2;
// largeurs relatives, ramenées à la largeur imprimable
constexpr std::array<double, kColonnesRecapBrevet> kLargeursImpResultatBrevetRecap = {60, 20, 40, 30, 15, 30, 20, 20, 30};
// Indexed by k - 1, like the widths above and the Textes of a row: the three must keep the same
// order or a title lands over another column's values.
constexpr const char* kTitresImpResultatBrevetRecap[kColonnesRecapBrevet] = {
    "EcnAffRecapBrevetColonneNom",     "EcnAffRecapBrevetColonneClasse",   "EcnAffRecapBrevetColonneSerie",
    "EcnAffRecapBrevetColonneLangue",  "EcnAffRecapBrevetColonneMoyenne",  "EcnImpResultatBrevetRecapNiveauA2",
    "EcnImpResultatBrevetRecapB2I",    "EcnImpResultatBrevetRecapTotalPts", "EcnAffRecapBrevetColonneAvis"};
// Entry i names the count kept at index i of a row of Compteurs; the same i picks label and figure
// when the count rows are built.
constexpr const char* kComptesImpResultatBrevetRecap[4] = {"EcnAffRecapBrevetAcquis", "EcnAffRecapBrevetNonAcquis",
                                                           "EcnAffRecapBrevetAbsent", "EcnAffRecapBrevetNonEvalue"};

TFicheImpResultatBrevetRecap* OuverteEcnImpResultatBrevetRecap = nullptr;

DemandeImpResultatBrevetRecap DemandeEcnImpResultatBrevetRecap() {
    const DemandeRecapBrevet d = LireDemandeRecapBrevet();
    return {d.Selection, d.Classes};
}

// Columns 1 to 3 and 7 to 9 have one title over rows 2 and 3. Columns 4 to 6 share a heading on
// row 2 and put their own titles on row 3.
bool EstTitreSurDeuxLignes(int k) { return k < 4 || k > 6; }

} // namespace

std::vector<LigneImpResultatBrevetRecap> LignesImpResultatBrevetRecap(TRessourceImpression ressource,
                                                                      const std::vector<uint32_t>& selection) {
    // les comptes de l'écran reviennent quoi qu'il arrive au remplissage
    struct Recompter {
        // A destructor does this so that an exception and the normal return both give the screen
        // its counts back. On the normal path the figures are already turned into text by then.
        ~Recompter() { RecapBrevetRecompterCompetences(); }
    } recompter;
    std::vector<LigneImpResultatBrevetRecap> v;
    // Starts from zero, or the pupils counted for the screen would be added to those printed.
    RecapBrevetEtat().Compteurs = {};
    std::vector<std::pair<uint32_t, uint32_t>> lus; // index, position
    switch (ressource) {
    case TRessourceImpression::Selection:
        // The selection holds positions in the index of shown rows, so it must not be read through
        // the sort index used for Tout: the same number could mean another pupil.
        for (uint32_t p : selection) lus.emplace_back(kIndexRecapBrevetAffiches, p);
        break;
    case TRessourceImpression::Extraction:
        for (uint32_t p = 1; p <= RecapBrevetCompterAffiches(); ++p) lus.emplace_back(kIndexRecapBrevetAffiches, p);
        break;
    case TRessourceImpression::Tout:
        for (uint32_t p = 1; p <= RecapBrevetNombreLignes(); ++p) lus.emplace_back(kIndexRecapBrevetTri, p);
        break;
    }
    for (const auto& [index, position] : lus) {
        const std::optional<RecapBrevetEleve> r = RecapBrevetLigne(index, position);
        // A position without a row is passed over before counting, so it adds neither a line nor a
        // unit to the totals.
        if (!r) continue;
        LigneImpResultatBrevetRecap l{};
        l.Genre = kGenreEleveImpResultatBrevetRecap;
        for (uint32_t c = 0; c < kColonnesRecapBrevet; ++c) l.Textes[c].Affecter(r->Textes[c].Texte());
        // The first argument is the row of Compteurs read back below: 0 for A2, 1 for B2I.
        RecapBrevetCompterCompetence(0, r->Cles[kRecapBrevetA2], true);
        RecapBrevetCompterCompetence(1, r->Cles[kRecapBrevetB2I], true);
        v.push_back(l);
    }
    const auto& comptes = RecapBrevetEtat().Compteurs;
    for (size_t i = 0; i < 4; ++i) {
        LigneImpResultatBrevetRecap l{};
        l.Genre = kGenreTotalImpResultatBrevetRecap;
        // The label is stored in the slot of the average, though DessinerCellule prints it in the
        // language column; both places must change together.
        l.Textes[kRecapBrevetMoyenne].Affecter(TraduireCle(kComptesImpResultatBrevetRecap[i]));
        // l'A2 n'a pas de quatrième niveau
        if (i < 3) l.Textes[kRecapBrevetA2].Affecter(std::to_string(comptes[0][i]));
        l.Textes[kRecapBrevetB2I].Affecter(std::to_string(comptes[1][i]));
        v.push_back(l);
    }
    return v;
}

TFicheImpResultatBrevetRecap::TFicheImpResultatBrevetRecap(QWidget* owner)
    : TFicheImpResultatBrevetRecap(DemandeEcnImpResultatBrevetRecap(), owner) {}

TFicheImpResultatBrevetRecap::TFicheImpResultatBrevetRecap(DemandeImpResultatBrevetRecap demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpResultatBrevetRecap");
    QRVCLReport1.LignesFixes = kLignesFixesImpResultatBrevetRecap;
    ReglagesPanneauImpression reglages;
    reglages.Ressources = true;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, reglages);
    RelierFicheImpression(this);
    // Looks at the whole summary, not at the rows shown: a filter that leaves nobody on screen
    // does not set Erreur.
    if (RecapBrevetNombreLignes() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpResultatBrevetRecap = this;
}

TFicheImpResultatBrevetRecap::~TFicheImpResultatBrevetRecap() {
    if (OuverteEcnImpResultatBrevetRecap == this) OuverteEcnImpResultatBrevetRecap = nullptr;
}

void TFicheImpResultatBrevetRecap::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 494, 400, TraduireCle("EcnImpResultatBrevetRecapFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpResultatBrevetRecap);
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(RecapBrevetCompterAffiches()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(RecapBrevetNombreLignes()), true);
}

void TFicheImpResultatBrevetRecap::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kCleImpResultatBrevetRecap); }

void TFicheImpResultatBrevetRecap::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpResultatBrevetRecapTitre"));
    QRVCLImprimante1->SetSelectionPortrait(false);
}

void TFicheImpResultatBrevetRecap::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpResultatBrevetRecap::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpResultatBrevetRecapTitre");
    p.LignesFixes = kLignesFixesImpResultatBrevetRecap;
    // Read once and captured by value, so the filling works on the choice made at launch. The
    // callback ignores the number of rows per page, since these rows do not depend on it.
    const TRessourceImpression ressource = RessourceCochee(*QRVCLImprimante1);
    p.Remplir = [this, ressource](uint32_t) { lignes_.Verser(LignesImpResultatBrevetRecap(ressource, Demande.Selection)); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpResultatBrevetRecap::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // The nine widths add up to 265 units; the name column, with 60, therefore takes about 23 % of
    // their total.
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursImpResultatBrevetRecap);
    for (int k = 1; k <= int(kColonnesRecapBrevet); ++k)
        bande->AjouterColonne(0, 255, kLargeursImpResultatBrevetRecap[size_t(k - 1)] * echelle,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                                  DessinerCellule(k, b, ligne, etat, c, r);
                              });
}

bool TFicheImpResultatBrevetRecap::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpResultatBrevetRecap::DessinerTitre(int k, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    // les cellules qui couvrent plusieurs lignes ou colonnes se dessinent une fois, depuis leur première
    TRect r = rect;
    if (ligne == 0) {
        // One cell covers rows 0 and 1 over the nine columns, drawn from column 1; drawing it from
        // the other columns too would print the text nine times.
        if (k != 1) return;
        b.CalculerPositionLignes(r, 0, 1);
        b.CalculerPositionColonnes(r, 1, int32_t(kColonnesRecapBrevet));
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, Demande.Classes, DT_LEFT | DT_VCENTER, false, "");
        return;
    }
    if (ligne == 1) return;
    std::string texte;
    if (EstTitreSurDeuxLignes(k)) {
        if (ligne != 2) return;
        b.CalculerPositionLignes(r, 2, 3);
        texte = TraduireCle(kTitresImpResultatBrevetRecap[k - 1]);
    } else if (ligne == 2) {
        // Column 4 draws the heading for 4, 5 and 6; on row 3 the three then fall to the last
        // branch and get their own titles.
        if (k != 4) return;
        b.CalculerPositionColonnes(r, 4, 6);
        texte = TraduireCle("EcnAffRecapBrevetLanguesEtrangeres");
    } else {
        texte = TraduireCle(kTitresImpResultatBrevetRecap[k - 1]);
    }
    b.DessinerCellule(c, r, texte, DT_CENTER | DT_VCENTER, kBordsImpResultatBrevetRecap, clSilver, fsBold, clBlack, true);
}

void TFicheImpResultatBrevetRecap::DessinerCellule(int k, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                   TRect& rect) {
    if (etat.LigneTitre) {
        DessinerTitre(k, b, ligne, c, rect);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpResultatBrevetRecap& l = lignes_.Courante();
    const uint32_t colonne = uint32_t(k - 1);
    if (l.Genre == kGenreTotalImpResultatBrevetRecap) {
        // le libellé du compte dans la cellule de la langue choisie, sans fond ni bord
        if (colonne == kRecapBrevetLangue) {
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            b.EcrireTexteCellule(c, rect, l.Textes[kRecapBrevetMoyenne].Texte(), DT_LEFT | DT_VCENTER, false, "");
        } else if ((colonne == kRecapBrevetA2 || colonne == kRecapBrevetB2I) && l.Textes[colonne].Longueur > 0) {
            // The fourth count row has no A2 text, so its length is 0 and no empty box appears
            // there.
            b.DessinerCellule(c, rect, l.Textes[colonne].Texte(), DT_CENTER | DT_VCENTER, kBordsImpResultatBrevetRecap, clWhite, 0,
                              clBlack, true);
        }
        return;
    }
    const bool droite = colonne == kRecapBrevetMoyenne || colonne == kRecapBrevetPoints;
    b.DessinerCellule(c, rect, l.Textes[colonne].Texte(), (droite ? DT_RIGHT : DT_LEFT) | DT_VCENTER, kBordsImpResultatBrevetRecap,
                      clWhite, 0, clBlack, true);
}

bool LancerImpResultatBrevetRecap(bool requeteSeule) {
    if (!LireDemandeRecapBrevet().Affiche || !AdministrationEcrans.AutoriseImpressions()) return false;
    // A query stops here: it tells the caller that printing is possible without opening anything.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatBrevetRecap>(DemandeEcnImpResultatBrevetRecap());
}

void InitialiserImpResultatBrevetRecap() {
    // la commande d'impression demande le récapitulatif tant qu'il est montré
    RegistreCoquille().AjouterRepondeurImpression("ImpResultatBrevetRecap", LancerImpResultatBrevetRecap);
}

void FinaliserImpResultatBrevetRecap() {
    if (OuverteEcnImpResultatBrevetRecap) OuverteEcnImpResultatBrevetRecap->Close();
}

} // namespace tvl
