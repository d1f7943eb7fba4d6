/*
 * Prints the history list of class averages through a form built on the shared print panel and
 * report. A launcher registered at initialisation opens the form with the current demand. Imprimer
 * gives the pass a callback that reads the rows from the live list into lignes_, and the report
 * then reads them back line by line and paints seven columns under one title line. Widths, titles,
 * alignments and the text selector share one column order, so they have to change together.
 */
#include "printouts/results/EcnImpResultatSuiviAnHistorique.h"

#include <QRadioButton>
#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/notes/ListeMoyennesHistorique.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleImpResultatSuiviAnHistorique[] = "impResultatSuiviAnHistorique";
constexpr uint8_t kBordsImpResultatSuiviAnHistorique = 15;
// les largeurs initiales, de somme 1900, ramenées à la largeur imprimable
constexpr std::array<double, 7> kLargeursImpResultatSuiviAnHistorique = {300, 300, 200, 400, 150, 400, 150};
// les titres des colonnes sont des clés de la langue, comme tout texte montré
constexpr const char* kTitresImpResultatSuiviAnHistorique[7] = {
    "EcnImpResultatSuiviAnHistoriqueAnnee",       "EcnImpResultatSuiviAnHistoriqueEtablissement",
    "EcnImpResultatSuiviAnHistoriqueNiveau",      "EcnImpResultatSuiviAnHistoriqueMetaMatiere",
    "EcnImpResultatSuiviAnHistoriqueClasse",      "EcnImpResultatSuiviAnHistoriqueProfesseur",
    "EcnImpResultatSuiviAnHistoriqueMoyenneClasse"};
// Indexed by column number minus 1, in the order of the titles above; the average is the one
// column set to the right.
constexpr uint16_t kAlignementsImpResultatSuiviAnHistorique[7] = {DT_CENTER, DT_LEFT, DT_LEFT, DT_LEFT, DT_LEFT, DT_LEFT, DT_RIGHT};

// Last form constructed, not owned here. The destructor resets it only if it still points to the
// form being destroyed, so an older form cannot wipe the entry of a newer one.
TFicheimpResultatSuiviAnHistorique* OuverteImpResultatSuiviAnHistorique = nullptr;

// Columns count from 1 and follow the order of the titles, not that of the fields: column 2 is the
// school, which is the sixth text of the struct. Any number outside 1 to 6 gives the average.
std::string TexteImpResultatSuiviAnHistorique(const TLigneHistoriqueImp& l, int colonne) {
    switch (colonne) {
    case 1: return l.Annee.Texte();
    case 2: return l.Etablissement.Texte();
    case 3: return l.Niveau.Texte();
    case 4: return l.MetaMatiere.Texte();
    case 5: return l.Classe.Texte();
    case 6: return l.Professeurs.Texte();
    default: return l.MoyenneClasse.Texte();
    }
}

} // namespace

// Reads the rows by moving the list's own current line, hence the save and restore around the
// loop. Positions start at 1. A selection is taken in the order given, with no sort and no removal
// of duplicates, and an empty one gives an empty table.
std::vector<TLigneHistoriqueImp> RemplirTableHistoriqueImp(TRessourceImpression ressource, const std::vector<uint32_t>& selection) {
    std::vector<TLigneHistoriqueImp> lignes;
    std::vector<uint32_t> positions;
    if (ressource == TRessourceImpression::Selection) {
        positions = selection;
    } else {
        for (uint32_t k = 1; k <= ListeMoyennesHistoriqueNombreLignes(); ++k) positions.push_back(k);
    }
    // la ligne courante de la liste revient où elle était
    ListeMoyennesHistoriqueSauverPosition();
    for (uint32_t p : positions) {
        // A position the list cannot reach is skipped, so there can be fewer rows than positions.
        if (!ListeMoyennesHistoriqueAllerALaLigne(p)) continue;
        TLigneHistoriqueImp l{};
        std::string t;
        LireAnneeLigneHistorique(t);
        l.Annee.Affecter(t);
        LireNiveauLigneHistorique(t);
        l.Niveau.Affecter(t);
        LireMetaMatiereLigneHistorique(t);
        l.MetaMatiere.Affecter(t);
        LireClasseLigneHistorique(t);
        l.Classe.Affecter(t);
        LireProfesseursLigneHistorique(t);
        l.Professeurs.Affecter(t);
        LireEtablissementLigneHistorique(t);
        l.Etablissement.Affecter(t);
        LireMoyenneLigneHistorique(t);
        l.MoyenneClasse.Affecter(t);
        lignes.push_back(l);
    }
    // Nothing returns between the save and this call; an early exit added in the loop would leave
    // the list on the wrong line.
    ListeMoyennesHistoriqueRestaurerPosition();
    return lignes;
}

TFicheimpResultatSuiviAnHistorique::TFicheimpResultatSuiviAnHistorique(QWidget* owner)
    : TFicheimpResultatSuiviAnHistorique(LireDemandeListeMoyenneClasseHistorique(), owner) {}

TFicheimpResultatSuiviAnHistorique::TFicheimpResultatSuiviAnHistorique(DemandeListeMoyenneClasseHistorique demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheimpResultatSuiviAnHistorique");
    QRVCLReport1.LignesFixes = 1;
    ReglagesPanneauImpression reglages;
    reglages.Ressources = true;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, reglages);
    RelierFicheImpression(this);
    OuverteImpResultatSuiviAnHistorique = this;
}

TFicheimpResultatSuiviAnHistorique::~TFicheimpResultatSuiviAnHistorique() {
    if (OuverteImpResultatSuiviAnHistorique == this) OuverteImpResultatSuiviAnHistorique = nullptr;
}

void TFicheimpResultatSuiviAnHistorique::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 494, 400, TraduireCle("EcnImpResultatSuiviAnHistorique2TitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpResultatSuiviAnHistorique);
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // This count comes from the demand held since construction, while the total further down is
    // asked of the list each time the form is shown.
    p.DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    p.AfficherRessourceExtraction(false);
    if (p.RadioExtraction) p.RadioExtraction->setEnabled(false);
    // Tout takes the middle between the two places: with Extraction at x 300 and Tout at 400, it
    // moves to 350.
    if (p.RadioExtraction && p.RadioTout)
        p.RadioTout->move((p.RadioExtraction->x() + p.RadioTout->x()) / 2, p.RadioTout->y());
    p.DefinirNombreTout(int32_t(ListeMoyennesHistoriqueNombreLignes()), true);
}

void TFicheimpResultatSuiviAnHistorique::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kCleImpResultatSuiviAnHistorique); }

void TFicheimpResultatSuiviAnHistorique::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpResultatSuiviAnHistorique2TitrePage"));
    QRVCLImprimante1->SetImprimerTraitSeparation(true);
}

void TFicheimpResultatSuiviAnHistorique::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheimpResultatSuiviAnHistorique::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpResultatSuiviAnHistorique2TitrePage");
    p.LignesFixes = 1;
    // Read before the pass starts and captured by value, so the callback does not depend on the
    // radio buttons.
    const TRessourceImpression ressource = RessourceCochee(*QRVCLImprimante1);
    // The lines per page are ignored, since a row takes one line and needs no layout in advance.
    p.Remplir = [this, ressource](uint32_t) { lignes_.Verser(RemplirTableHistoriqueImp(ressource, Demande.Selection)); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheimpResultatSuiviAnHistorique::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursImpResultatSuiviAnHistorique);
    // k is captured by value because the painters run after this loop has ended. With a scale of
    // 0.95, the year column goes from 300 to 285.
    for (int k = 1; k <= 7; ++k)
        bande->AjouterColonne(0, 255, kLargeursImpResultatSuiviAnHistorique[size_t(k - 1)] * echelle,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                                  DessinerCellule(k, b, ligne, etat, c, r);
                              });
}

bool TFicheimpResultatSuiviAnHistorique::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheimpResultatSuiviAnHistorique::DessinerCellule(int k, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                         TRect& rect) {
    if (etat.LigneTitre) {
        if (ligne != 0) return;
        b.DessinerCellule(c, rect, TraduireCle(kTitresImpResultatSuiviAnHistorique[k - 1]), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                          kBordsImpResultatSuiviAnHistorique, clSilver, fsBold, clBlack, true);
        return;
    }
    // Without a line read or a current row the cell stays unpainted, which also keeps Courante
    // from being called with nothing behind it.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    b.DessinerCellule(c, rect, TexteImpResultatSuiviAnHistorique(lignes_.Courante(), k),
                      uint16_t(kAlignementsImpResultatSuiviAnHistorique[k - 1] | DT_VCENTER | DT_SINGLELINE), kBordsImpResultatSuiviAnHistorique,
                      clWhite, 0, clBlack, false);
}

bool LancerImpResultatSuiviAnHistorique(bool requeteSeule) {
    // The command applies while the list is shown and printing is allowed. With requeteSeule the
    // caller wants just that answer, so the return comes before any form is opened.
    if (!LireDemandeListeMoyenneClasseHistorique().Affiche || !AdministrationEcrans.AutoriseImpressions()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheimpResultatSuiviAnHistorique>(LireDemandeListeMoyenneClasseHistorique());
}

void InitialiserImpResultatSuiviAnHistorique() {
    // la commande d'impression demande la liste des moyennes de classes tant qu'elle est montrée
    RegistreCoquille().AjouterRepondeurImpression("ImpResultatSuiviAnHistorique", LancerImpResultatSuiviAnHistorique);
}

void FinaliserImpResultatSuiviAnHistorique() {
    // The pointer is not cleared here; that is left to the destructor.
    if (OuverteImpResultatSuiviAnHistorique) OuverteImpResultatSuiviAnHistorique->Close();
}

} // namespace tvl
