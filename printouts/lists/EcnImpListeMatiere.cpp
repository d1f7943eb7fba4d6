/*
 * Prints the list of subjects, with a two-line title in which the two equivalence columns can
 * share a heading. MatieresAImprimer is the single source of rows: the panel counts its results
 * and Remplir loads them. Column names become codes through a fixed table, and
 * QRVCLReport1DefinirColonne notes where the two equivalence columns fall on the page.
 * DessinerTitre relies on those positions to decide whether to merge the headings, so the columns
 * must be defined before titles are drawn. DessinerCellule reads the subject, then its equivalent
 * subject, by record number.
 */
#include "printouts/lists/EcnImpListeMatiere.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/LignesMatieres.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/LignesEcranImpression.h"
#include "tables/UniteTable.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListeMatiere = "impListeMatiere";
constexpr uint8_t kGenreImpressionMatieres = 1;
constexpr int kCodeEquivalence = 4, kCodeEquivalenceLongue = 5;
// The index in this table is the column code. Reordering it would break kCodeEquivalence (4),
// kCodeEquivalenceLongue (5) and the cases 1 to 3 of DessinerCellule. Entry 0 holds a place and is
// never printed, since codes below 1 are skipped when columns are defined.
const char* const kColonnesEcnImpListeMatiere[] = {"ColMatiereBidon", "ColMatiereCode", "ColMatiereLibelle",
                                                   "ColMatiereLibelleLong", "ColMatiereEquivalence",
                                                   "ColMatiereEquivalenceLong"};

TFicheImpListe* OuverteEcnImpListeMatiere = nullptr;

} // namespace

// The name must match exactly: "ColMatiereLibelleLong" gives 3, an unknown name gives -1.
int CodeColonneMatiere(const std::string& nom) {
    for (int i = 0; i < int(std::size(kColonnesEcnImpListeMatiere)); ++i)
        if (nom == kColonnesEcnImpListeMatiere[i]) return i;
    return -1;
}

// Returns record numbers in printing order. Selection and extraction are empty when no list is
// shown; "Tout" works without one and takes from it only the sort column and key function.
std::vector<uint32_t> MatieresAImprimer(TRessourceImpression ressource, const ListeMatieresMontree& liste) {
    std::vector<uint32_t> v;
    switch (ressource) {
    case TRessourceImpression::Selection: {
        if (!liste.Listee) return v;
        std::vector<int> rangs(liste.Liste.Selection.begin(), liste.Liste.Selection.end());
        std::sort(rangs.begin(), rangs.end());
        // Ranks count from 1 and are checked before use. With four subjects and the selection {5,
        // 2}, sorting gives {2, 5}: rank 2 takes Matieres[1] and rank 5 is dropped.
        for (const int r : rangs)
            if (r >= 1 && size_t(r) <= liste.Matieres.size()) v.push_back(liste.Matieres[size_t(r) - 1]);
        return v;
    }
    case TRessourceImpression::Extraction: return liste.Listee ? liste.Matieres : v;
    case TRessourceImpression::Tout: {
        TUniteTable& u = UniteMatieres();
        if (!u.Table()) return v;
        // The traversal moves the current record of the shared subjects table, so its position is
        // saved first.
        TPositionSauvee garde(u.Table());
        // toutes sauf la matière par défaut, celles sans matière d'équivalence comprises, triées
        // sur la colonne de tri de la liste puis sur le code, comme la liste trie les siennes
        struct Triee {
            // liste.Cle receives only a column name, so the keys are taken while the record is
            // current and stored beside its number for the sort.
            std::string Cle1, Cle2;
            uint32_t Matiere;
        };
        std::vector<Triee> t;
        // Without a key function the subject code becomes the main key and Cle2 stays empty.
        const std::string colonne = liste.Cle ? liste.ColonneTri : "ColMatiereCode";
        u.Parcourir(1, [&] {
            if (MatiereEstParDefaut()) return false;
            const uint32_t m = StockageNumeroRecordCourant(u.Table());
            if (liste.Cle) t.push_back({liste.Cle(colonne), liste.Cle("ColMatiereCode"), m});
            else t.push_back({MatiereCourante().Code.Texte(), {}, m});
            return false;
        });
        // Letter case is ignored: "Arts" and "ARTS" tie on the first key, so the code decides.
        // Subjects equal on both keys keep their traversal order, thanks to the stable sort.
        std::stable_sort(t.begin(), t.end(), [](const Triee& a, const Triee& b) {
            if (const int c = win::CompareIgnoreCase1252(a.Cle1, b.Cle1); c != 0) return c < 0;
            return win::CompareIgnoreCase1252(a.Cle2, b.Cle2) < 0;
        });
        for (const Triee& x : t) v.push_back(x.Matiere);
        return v;
    }
    }
    return v;
}

TFicheImpListeMatiere::TFicheImpListeMatiere(QWidget* owner)
    : TFicheImpListeMatiere(LireListeMatieresMontree(), owner) {}

TFicheImpListeMatiere::TFicheImpListeMatiere(ListeMatieresMontree demande, QWidget* owner)
    : TFicheImpListeColonnes(owner, {.Nom = "FicheImpListeMatiere",
                                     .Options = kOptionsEcnImpListeMatiere,
                                     .Genre = kGenreImpressionMatieres,
                                     .LignesFixes = 2,
                                     .Largeur = 628,
                                     .Hauteur = 567,
                                     .CleTitreFenetre = "EcnImpListeMatiereImpressionListeDesMatieres",
                                     .CleEntete = "EcnImpListeMatiereListeDesMatieres",
                                     .CleTitreDocument = "EcnImpListeMatiereListeDesMatieres",
                                     .CleEspaceInsuffisant = "TvlRepImpressionEspaceImpressionInsuffisant",
                                     .Ouverte = &OuverteEcnImpListeMatiere}),
      Demande(std::move(demande)) {
    // A missing table counts as empty, and so does a single record; with two records, one subject
    // is left to print.
    TTableStockage* t = UniteMatieres().Table();
    // la matière par défaut seule : rien à imprimer
    if (SelectionRessources.Genre == kVueRessourceMatieres && (!t || StockageNombreRecords(t) <= 1))
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    // les titres de la liste d'aperçu centrés et repliés
    Colonnes->DessinerTitreApercu = [this](TCanvas& c, TRect& rect, const std::string& nom) {
        // The title is chosen for the width less 8, which leaves a margin: a cell 100 wide gets a
        // title meant for 92.
        DessinerTexteCentreMultiligne(c, rect, Colonnes->TitreColonne(nom, c, rect.Width() - 8), true);
    };
}

void TFicheImpListeMatiere::MontrerRessources() {
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    // Counted by the same function that feeds Remplir, so ranks outside the list are not included.
    // For "Tout" this means a full traversal and sort just to get the size.
    const size_t selection = MatieresAImprimer(TRessourceImpression::Selection, Demande).size();
    const size_t extraction = MatieresAImprimer(TRessourceImpression::Extraction, Demande).size();
    QRVCLImprimante1->DefinirNombreSelection(int32_t(selection), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(extraction), true);
    // le nombre que "Tout" imprime
    QRVCLImprimante1->DefinirNombreTout(int32_t(MatieresAImprimer(TRessourceImpression::Tout, Demande).size()), true);
    AlignerToutADroite();
}

std::vector<ColonneEcran> TFicheImpListeMatiere::ColonnesEcran() { return Demande.Liste.Colonnes; }

void TFicheImpListeMatiere::Remplir() {
    for (const uint32_t m : MatieresAImprimer(RessourceCochee(*QRVCLImprimante1), Demande)) {
        lignes_.Nouvelle().NumeroEnregistrement = m;
        lignes_.Ajouter();
    }
}

// Rebuilds the band's columns from the user's current choice. The old ones are released first,
// otherwise they would pile up at each call.
void TFicheImpListeMatiere::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // Zero means that the column is not on the page; real positions start at 1.
    positionEquivalence_ = positionEquivalenceLongue_ = 0;
    if (QRVCLReport1.PageEnCours == 0) return;
    // une colonne sans routine n'ajoute rien : les positions sont celles de la page
    int32_t position = 0;
    for (int32_t i = 1; i <= Colonnes->Liste->NombreColonnesImprimees(); ++i) {
        std::string nom;
        Colonnes->Liste->DonnerCodeColonne(i, nom);
        const int code = CodeColonneMatiere(nom);
        // Skipped before position advances, so positions count only columns really added. Codes 1,
        // -1, 4, 5 give position 2 to the equivalence and 3 to its long label, which are therefore
        // neighbours.
        if (code < 1) continue;
        ++position;
        if (code == kCodeEquivalence) positionEquivalence_ = position;
        if (code == kCodeEquivalenceLongue) positionEquivalenceLongue_ = position;
        // The code is captured by value because the drawing routine runs after this loop has
        // ended; it also captures this, so it is valid only while the form exists.
        bande->AjouterColonne(0, 255, Colonnes->Liste->DonnerLargeurColonne(i),
                              [this, code](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                                  DessinerCellule(code, b, ligne, etat, c, r);
                              });
    }
}

// Deux lignes de titre ; les deux colonnes d'équivalence côte à côte partagent la première.
void TFicheImpListeMatiere::DessinerTitre(int code, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    // Both positions must be non-zero before they are compared: 0 and 1 also differ by one, though
    // one column is absent. The order is free: 3 and 4 or 4 and 3 share a heading, 2 and 4 do not.
    const bool groupees = positionEquivalence_ && positionEquivalenceLongue_ &&
                          std::abs(positionEquivalence_ - positionEquivalenceLongue_) == 1;
    const bool equivalence = code == kCodeEquivalence || code == kCodeEquivalenceLongue;
    // The rectangle is received by value, so drawing through this helper never alters the
    // caller's.
    auto cellule = [&](TRect r, const std::string& texte, uint16_t format) {
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.DessinerCellule(c, r, texte, format, 15, clSilver, fsBold, clBlack, true);
    };
    const std::string nom = kColonnesEcnImpListeMatiere[code];
    if (!equivalence || !groupees) {
        // sur les deux lignes de titre
        if (ligne != 0) return;
        TRect r = rect;
        b.CalculerPositionLignes(r, 0, 1);
        // Bold must be set before the title is chosen and "i" is measured, since widths depend on
        // the font; the helper sets it too, but too late for that.
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        const std::string titre = code == kCodeEquivalenceLongue ? TraduireCle("EcnMatiereLibelleBrevet")
                                                                 : Colonnes->TitreColonne(nom, c, r.Width() - 2 * c.TextWidth("i"));
        cellule(r, titre, DT_CENTER | DT_VCENTER);
        return;
    }
    if (ligne == 0) {
        // le titre commun, dessiné par la première des deux sur leur largeur
        const int32_t premiere = std::min(positionEquivalence_, positionEquivalenceLongue_);
        const int32_t moi = code == kCodeEquivalence ? positionEquivalence_ : positionEquivalenceLongue_;
        // The right-hand column leaves its first title line alone, as its neighbour's heading
        // covers it.
        if (moi != premiere) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, premiere + 1);
        // rect belongs to the caller, so its right edge is pushed out to the end of the merged
        // heading; the maximum keeps it from ever shrinking.
        rect.Right = std::max(rect.Right, r.Right);
        cellule(r, TraduireCle("EcnMatiereEquivalence"), DT_CENTER | DT_TOP);
        return;
    }
    // On the second title line each of the two columns gets its own subheading under the shared
    // one.
    cellule(rect, TraduireCle(code == kCodeEquivalence ? "TvlConstLibelle" : "EcnMatiereLibelleBrevet"), DT_CENTER | DT_VCENTER);
}

void TFicheImpListeMatiere::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                            TRect& rect) {
    if (etat.LigneTitre) return DessinerTitre(code, b, ligne, c, rect);
    if (!etat.LigneLue || !lignes_.Existe()) return;
    // Works on a copy read by record number, without moving the table's current record here. A
    // subject that cannot be read leaves its cell undrawn.
    const std::optional<Matiere> lue = LireEnregistrement<Matiere>(lignes_.Courante().NumeroEnregistrement);
    if (!lue) return;
    const Matiere& m = *lue;
    auto texte = [&](const std::string& s) { b.DessinerCellule(c, rect, s, DT_LEFT | DT_TOP, 15, clWhite, 0, clBlack, true); };
    switch (code) {
    case 1: return texte(m.Code.Texte());
    case 2: return texte(m.Libelle.Texte());
    case 3: return texte(m.LibelleLong.Texte());
    default: break;
    }
    // la matière d'équivalence, nulle sans elle ou quand elle n'existe plus : les deux cellules vides
    const std::optional<MetaMatiere> mm = LireEnregistrement<MetaMatiere>(m.MetaMatiere);
    // An empty text is drawn rather than nothing, so that the cell still has its background and
    // borders.
    if (!mm) return texte("");
    // Past this line only the short equivalence column, with its colour swatch, is left to draw.
    if (code == kCodeEquivalenceLongue) return texte(mm->Libelle.Texte());
    // la pastille : une fois et demie la hauteur de ligne, à gauche, puis le nom court
    const int largeur = int(rect.Height() * 1.5);
    TRect pastille = rect;
    // With a row 20 high the swatch is 30 wide: in a cell from 100 to 150 it ends at 130 and the
    // name takes the rest. In a cell only 25 wide it is cut at 125, and the name gets no width.
    pastille.Right = std::min(rect.Right, rect.Left + largeur);
    b.RemplirFondCellule(c, pastille, TColor(mm->Couleur), true);
    // The label is written only on equivalents whose Modifiable is 0; the others show plain
    // colour.
    if (mm->Modifiable == 0) {
        const bool noire = mm->Couleur == 0;
        b.DefinirPoliceCellule(c, noire ? clWhite : clBlack, 0);
        // la pastille noire le reste en noir et blanc : le blanc y garde "Bv" lisible
        if (noire) c.Font.SetColor(clWhite);
        b.EcrireTexteCellule(c, pastille, TraduireCle("TvlConstBv"), DT_CENTER | DT_TOP, true, ".");
    }
    // Borders come after the fill and the label, so that neither covers them.
    TQRVCLBande::TracerBordsCellule(c, pastille, 15, clBlack);
    TRect reste = rect;
    reste.Left = pastille.Right;
    b.DessinerCellule(c, reste, mm->Nom.Texte(), DT_LEFT | DT_TOP, 15, clWhite, 0, clBlack, true);
}

bool LancerImpListeMatiere(bool requeteSeule) {
    // The function that reads the list is passed on, not called at this point.
    return LancerFicheImpListe<TFicheImpListeMatiere>(requeteSeule, LireListeMatieresMontree);
}

void InitialiserImpListeMatiere() { InscrireImpressionEcran(kOptionsEcnImpListeMatiere, LancerImpListeMatiere); }

// Uses the same key as InitialiserImpListeMatiere, and the pointer whose address the constructor
// supplied.
void FinaliserImpListeMatiere() { FermerFicheImpListe(OuverteEcnImpListeMatiere, kOptionsEcnImpListeMatiere); }

} // namespace tvl
