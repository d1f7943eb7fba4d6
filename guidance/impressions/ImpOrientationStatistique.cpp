/*
 * Prints the guidance statistics as a table with one title row. Imprimer starts a run that fills
 * lignes_ with a fresh copy of the rows on screen; the report then has its columns defined, moves
 * lignes_ from row to row, and each column's callback draws its cell from the current row. The
 * columns follow the model copied when the form was built, while the rows come from the statistics
 * current at print time.
 */
#include "guidance/impressions/ImpOrientationStatistique.h"

#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kOptionsImpOrientationStatistique[] = "impOrientationStatistique";
// The one title row. The report and the print run both take this count, and DessinerCellule writes
// titles on row 0 only, so the three must agree.
constexpr uint32_t kLignesFixesImpOrientationStatistique = 1;
constexpr uint8_t kTousBordsImpOrientationStatistique = bcGauche | bcBas | bcDroite | bcHaut;
// the printed titles of rubriques 0 to 13
constexpr const char* kTitresImpOrientationStatistique[14] = {
    "EcnImpOrientationStatistiqueNiveau",      "EcnImpOrientationStatistiqueClasse",
    "EcnImpOrientationStatistiqueNature",      "EcnImpOrientationStatistiqueOrientation",
    "EcnImpOrientationStatistiqueSpecialite",  "EcnImpOrientationStatistiqueEleve",
    "EcnImpOrientationStatistiqueSexe",        "EcnImpOrientationStatistiqueEtabOrigine",
    "EcnImpOrientationStatistiqueZone",        "EcnImpOrientationStatistiqueSecteur",
    "EcnImpOrientationStatistiqueCSP",         "EcnImpOrientationStatistiqueOption",
    "EcnImpOrientationStatistiqueCycle",       "EcnImpOrientationStatistiqueEtabAccueil"};

// The last form built, or null; FinaliserImpOrientationStatistique closes the form through it.
TFicheImpOrientationStatistique* OuverteImpOrientationStatistique = nullptr;

} // namespace

// Gives an empty list when no statistics are shown. Numero is not set here and stays 0.
std::vector<LigneImpOrientationStatistique> LignesImpOrientationStatistique() {
    std::vector<LigneImpOrientationStatistique> v;
    if (!StatOrientationCourante)
        return v;
    StatOrientationParcourir(
        [&v](const LigneStatOrientation& s) {
            LigneImpOrientationStatistique l{};
            // The first key is left out. A zero in one of these three tells DessinerCellule which
            // kind of total the row is.
            l.Cle2 = s.Cles[1], l.Cle3 = s.Cles[2], l.Cle4 = s.Cles[3];
            l.NiveauDetail = NiveauDetailStatOrientation;
            // The text is cut to the 50 characters that the row's ShortString holds.
            for (int r = 0; r < kNombreRubriquesOrientation; ++r)
                l.Textes[size_t(r)].Affecter(TexteRubriqueStatOrientation(s, r).substr(0, 50));
            // A row with a pupil value shows a name, set to the left; any other row gets 2, which
            // puts the cell's text to the right.
            l.FormatEleve = s.Valeurs[kRubStatEleve] != 0 ? 0 : 2;
            l.TextePourcentage.Affecter(TextePourcentageStatOrientation(s));
            v.push_back(l);
            return false;
        },
        0, true, 0);
    return v;
}

// Adds up the widths first, then lists the columns. With only rubriques 1 and 3 shown and w =
// 2700, the sum is 80 + 120 + 70 = 270, so echelle is 10 and the columns get 800, 1200 and 700.
std::vector<ColonneImpOrientationStatistique> ColonnesImpOrientationStatistique(const ModeleOrientation& m, double w,
                                                                                double& echelle) {
    // the origin's own printed width is the model's tenth one: it prints no column but takes room
    double s = 0;
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        if (m.Visibles[r])
            s += r < 14 ? kLargeursImpOrientationStatistique[size_t(r)] : double(m.Largeurs[r][kNombreLargeursRubrique - 1]);
    // The percentage width is part of the divisor even when no rubrique is shown; that column then
    // takes the whole of w.
    echelle = w / (s + kLargeurPourcentageImpOrientationStatistique);
    std::vector<ColonneImpOrientationStatistique> v;
    // Going through the codes upwards sorts the columns without touching the model. Two rubriques
    // with the same code both print, the lower rubrique first.
    for (uint32_t code = 1; code <= uint32_t(kNombreRubriquesOrientation); ++code)
        for (int r = 0; r < 14; ++r)
            if (m.Ordres[r] == code && m.Visibles[r])
                v.push_back({r, kLargeursImpOrientationStatistique[size_t(r)] * echelle});
    v.push_back({-1, kLargeurPourcentageImpOrientationStatistique * echelle});
    return v;
}

TFicheImpOrientationStatistique::TFicheImpOrientationStatistique(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpOrientationStatistique");
    QRVCLReport1.LignesFixes = kLignesFixesImpOrientationStatistique;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
    // Model and step label are copied, so a later change on the screen does not alter the columns
    // of an open form. Without statistics both keep their defaults.
    if (StatOrientationCourante) {
        Modele = StatOrientationCourante->Modele;
        LibelleEtape = StatOrientationCourante->LibelleEtapeHaute;
    }
    OuverteImpOrientationStatistique = this;
}

TFicheImpOrientationStatistique::~TFicheImpOrientationStatistique() {
    // A newer form may have taken the pointer since; only its current holder may clear it.
    if (OuverteImpOrientationStatistique == this)
        OuverteImpOrientationStatistique = nullptr;
}

void TFicheImpOrientationStatistique::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 498, 414,
                            TraduireCle("EcnImpOrientationStatistiqueImpressionStatistique"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpOrientationStatistique);
    // The titles are set after the saved settings are loaded, so they name the current step
    // whatever was saved.
    QRVCLImprimante1->SetA_Titre(LibelleEtape);
    QRVCLImprimante1->SetA_TitrePrecisPage(TraduireCle("EcnImpOrientationStatistiquePourcentage") + " " + LibelleEtape);
}

void TFicheImpOrientationStatistique::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpOrientationStatistique);
}

void TFicheImpOrientationStatistique::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpOrientationStatistiqueTitre"));
    QRVCLImprimante1->SetSelectionPortrait(false);
}

void TFicheImpOrientationStatistique::QRVCLImprimante1ClickButton(uint32_t bouton) {
    RepondreBoutonImpression(*this, bouton);
}

bool TFicheImpOrientationStatistique::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpOrientationStatistiqueTitre");
    p.LignesFixes = kLignesFixesImpOrientationStatistique;
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeNaEteSaisie";
    // The rows per page are ignored: each row stands alone, so no block has to be kept on one
    // page.
    p.Remplir = [this](uint32_t) { lignes_.Verser(LignesImpOrientationStatistique()); };
    // Must be emptied before the run, since QRVCLReport1DefinirColonne records titles only when it
    // finds the list empty.
    TitresColonnes.clear();
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpOrientationStatistique::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    // Millimetres to tenths: a 297 mm page with two 10 mm margins gives 2770.
    const double w = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    double echelle = 1;
    const std::vector<ColonneImpOrientationStatistique> colonnes = ColonnesImpOrientationStatistique(Modele, w, echelle);
    // Read before the loop, because the first title added would make the test false for the
    // following columns. A second call in the same run adds nothing.
    const bool titres = TitresColonnes.empty();
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const int rubrique = colonnes[i].Rubrique;
        if (titres)
            TitresColonnes.push_back(rubrique < 0 ? "%" : TraduireCle(kTitresImpOrientationStatistique[rubrique]));
        // p: the rubrique's order code less one; 12 for the receiving establishment and the percentage
        const int position = rubrique < 0 || rubrique == kRubStatEtabAccueil ? 12 : int(Modele.Ordres[rubrique]) - 1;
        // The callback keeps the form's address, so the form must outlive the band's columns.
        bande->AjouterColonne(0, 255, colonnes[i].Largeur,
                              [this, rubrique, position](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                         TCanvas& c, TRect& rect) {
                                  DessinerCellule(rubrique, position, b, ligne, etat, c, rect);
                              });
    }
}

bool TFicheImpOrientationStatistique::QRVCLReport1Lire(uint32_t ligne) {
    return lignes_.Lire(ligne);
}

// The text and fill depend on the row's first zero key, the detail level n and the column's
// position p. Columns at position 12 pass every test on p, so the percentage and the receiving
// establishment show on every data row.
void TFicheImpOrientationStatistique::DessinerCellule(int rubrique, int p, TQRVCLBande& b, int32_t ligne,
                                                      const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        if (ligne != 0)
            return;
        std::string titre = rubrique < 0 ? "%" : TraduireCle(kTitresImpOrientationStatistique[rubrique]);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        TQRVCLBande::TronquerTexte(titre, c, rect, ".", rect.Right - rect.Left - 4);
        b.DessinerCellule(c, rect, titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kTousBordsImpOrientationStatistique,
                          clSilver, fsBold, clBlack, false);
        return;
    }
    // Rows without data carry on the side lines of the table, and the last one of the page closes
    // it at the bottom.
    if (!etat.LigneLue || !lignes_.Existe()) {
        TQRVCLBande::TracerBordsCellule(c, rect, uint8_t(bcGauche | bcDroite | (etat.DerniereLignePage ? bcBas : 0)),
                                        clBlack);
        return;
    }
    const LigneImpOrientationStatistique& l = lignes_.Courante();
    const int n = l.NiveauDetail;
    TColor fond = clWhite, encre = clBlack;
    bool peindre = true, texte = true;
    // The first kind of total, with no second key: every cell is filled and written.
    if (l.Cle2 == 0) {
        fond = TColor(0x804000), encre = clWhite;
    } else if (l.Cle3 == 0) {
        // Total of the second key. At n = 2 the cell at p = 0 is painted white and empty, and
        // those from p = 1 on are filled and written; at n = 3 all are.
        if (p > 0 || n == 3)
            fond = TColor(0xBBBF80);
        else
            texte = false;
    } else if (l.Cle4 == 0) {
        // Same idea one key lower: the cells at p = 0 and 1 stay blank unless n is 2.
        if (p > 1 || n == 2)
            fond = TColor(0xFFFFC1);
        else
            texte = false;
    } else if (!(p > 2 || (n >= 1 && n <= 3))) {
        // A row with all its keys, at a detail level outside 1 to 3: the first three positions get
        // border lines only.
        peindre = false, texte = false;
    }
    // Only the first data row has a top line; the rows below it are not ruled off from each other.
    const uint8_t bords = uint8_t(bcGauche | bcDroite | (etat.PremiereLigneDonnee ? bcHaut : 0));
    std::string t;
    uint16_t format = DT_LEFT;
    if (texte) {
        t = rubrique < 0 ? l.TextePourcentage.Texte() : l.Textes[size_t(rubrique)].Texte();
        if (rubrique == kRubStatEleve)
            format = l.FormatEleve == 2 ? DT_RIGHT : DT_LEFT;
    }
    if (peindre)
        b.DessinerCellule(c, rect, t, uint16_t(format | DT_VCENTER | DT_SINGLELINE), bords, fond, 0, encre, false);
    else
        TQRVCLBande::TracerBordsCellule(c, rect, bords, clBlack);
}

bool LancerImpOrientationStatistique(bool requeteSeule) {
    // The same conditions answer the query and guard the opening: statistics on screen and the
    // right to print.
    if (!StatOrientationCourante || !AdministrationEcrans.AutoriseImpressions())
        return false;
    // A mere query learns that printing is possible, and no form is opened.
    if (requeteSeule)
        return true;
    return OuvrirFicheImpression<TFicheImpOrientationStatistique>();
}

void InitialiserImpOrientationStatistique() {
    // the print command asks the orientation rates while they are shown
    RegistreCoquille().AjouterRepondeurImpression("ImpOrientationStatistique", LancerImpOrientationStatistique);
}

void FinaliserImpOrientationStatistique() {
    if (OuverteImpOrientationStatistique)
        OuverteImpOrientationStatistique->Close();
}

} // namespace tvl
