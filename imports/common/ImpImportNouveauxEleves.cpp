/*
 * Prints two pupil lists side by side, the right one with a deletion mark per pupil.
 * ImprimerImportNouveauxEleves runs the form, and each call of Imprimer launches a pass that pairs
 * the lists row by row into lignes_. The report then defines its columns for each page, reads a
 * row at a time and calls DessinerCellule for the cells. Since the lists may differ in length, the
 * drawing works out from the page number which of them still needs its titles.
 */
#include "imports/common/ImpImportNouveauxEleves.h"

#include <algorithm>
#include <utility>

#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/LignesEcranImpression.h"

namespace tvl {

using namespace vcl;

// Assigned by ImprimerImportNouveauxEleves before the form is shown, and cleared by the
// destructor.
TFicheImpImportNouveauxEleves* FicheImpImportNouveauxEleves = nullptr;

namespace {

constexpr const char* kOptionsImpImportNouveauxEleves = "impImportNouveauxElevesGEP";
constexpr const char* kTitreImpImportNouveauxEleves = "EcnImpImportNouveauxElevesGEPImportDesNouveauxEleves";
constexpr uint8_t kQuatreBordsImpImportNouveauxEleves = 15;
// new pupils, a gap, former pupils, the deletion mark
constexpr double kPartsImpImportNouveauxEleves[] = {0.45, 0.05, 0.45, 0.05};
// Columns count from 1. The second one is the gap between the lists: it has no constant because
// nothing is drawn in it.
constexpr int kColonneNouveaux = 1, kColonneAbsents = 3, kColonneMarque = 4;

std::string NomImpImportNouveauxEleves(const EleveImportImprime& e) { return e.Nom + " " + e.Prenom; }

// The right list's title depends on which import supplied the lists; every origin other than Gep
// shares the extract's wording.
const char* CleTitreAbsents(TOrigineNouveauxEleves o) {
    return o == TOrigineNouveauxEleves::Gep ? "EcnMAJElevesPostImportGEPElevesGEP" : "EcnImpImportNouveauxElevesAbsentsExtrait";
}
const char* CleAucunAbsent(TOrigineNouveauxEleves o) {
    return o == TOrigineNouveauxEleves::Gep ? "EcnImpImportNouveauxElevesGEPTousLesElevesSontDansGEP"
                                            : "EcnImpImportNouveauxElevesTousDansExtrait";
}

} // namespace

// Division rounded up: 40 rows at 20 a page give 59 / 20 = 2 pages, 41 give 60 / 20 = 3. An empty
// list gives 0, so no page counts as one of its own, and 0 rows per page also gives 0 instead of
// dividing by zero.
uint32_t PagesListeImportNouveauxEleves(uint32_t n, uint32_t parPage) {
    if (parPage == 0) return 0;
    return (n + parPage - 1) / parPage;
}

// Row r pairs the r-th pupil of each list, and the longer list sets the number of rows. With 3 new
// pupils and 5 absent ones there are 5 rows, the last two with no text on the left;
// DessinerCellule takes an empty text as the sign that the list has ended.
void RemplirLignesImportNouveauxEleves(const ListesNouveauxEleves& listes, TLignesImpImportNouveauxEleves& lignes) {
    if (!lignes.Existe()) return;
    // both lists empty: one blank line, so that a page carries the two messages
    const size_t n = std::max<size_t>({listes.Nouveaux.size(), listes.Absents.size(), 1});
    for (size_t r = 0; r < n; ++r) {
        LigneImpImportNouveauxEleves& l = lignes.Nouvelle();
        // Past the end of a list its fields are not written, so they count on Nouvelle handing out
        // a blank record.
        if (r < listes.Nouveaux.size()) l.TexteGauche.Affecter(NomImpImportNouveauxEleves(listes.Nouveaux[r]));
        if (r < listes.Absents.size()) {
            l.TexteDroite.Affecter(NomImpImportNouveauxEleves(listes.Absents[r]));
            l.MarqueSuppression = listes.Absents[r].ASupprimer ? 1 : 0;
        }
        lignes.Ajouter();
    }
}

// The lists are moved into the form and stay there, so a preview followed by a print can fill its
// rows from them again.
TFicheImpImportNouveauxEleves::TFicheImpImportNouveauxEleves(ListesNouveauxEleves listes, QWidget* owner)
    : TForm(owner), listes_(std::move(listes)) {
    setObjectName("FicheImpImportNouveauxEleves");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
}

TFicheImpImportNouveauxEleves::~TFicheImpImportNouveauxEleves() {
    if (FicheImpImportNouveauxEleves == this) FicheImpImportNouveauxEleves = nullptr;
}

void TFicheImpImportNouveauxEleves::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 498, 382, TraduireCle(kTitreImpImportNouveauxEleves));
    ChargerPanneauImpression(p, kOptionsImpImportNouveauxEleves);
    // Comes after the loading, so the title shown is the translated one, whatever the saved
    // settings put there.
    p.SetA_Titre(TraduireCle(kTitreImpImportNouveauxEleves));
}

void TFicheImpImportNouveauxEleves::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpImportNouveauxEleves); }

void TFicheImpImportNouveauxEleves::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(kTitreImpImportNouveauxEleves));
}

void TFicheImpImportNouveauxEleves::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpImportNouveauxEleves::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(kTitreImpImportNouveauxEleves);
    // Two fixed rows: row 0 carries the lists' titles, row 1 the column headers. DessinerCellule
    // tells them apart by their number.
    p.LignesFixes = 2;
    p.Remplir = [this](uint32_t) { RemplirLignesImportNouveauxEleves(listes_, lignes_); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpImportNouveauxEleves::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The columns are defined afresh each time, so those of the previous definition must go first.
    bande->LibererColonnes();
    // the printable width, in the band's tenths of millimetre
    const double W = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    // each band is one page: its number is kept for the titles
    const uint32_t page = QRVCLReport1.PageEnCours;
    int colonne = 0;
    for (const double part : kPartsImpImportNouveauxEleves) {
        ++colonne;
        // Column and page are captured by value: both belong to this band, while the loop's
        // variable ends here and PageEnCours changes as the report advances. With a printable
        // width of 190 mm, W is 1900 and the columns are 855, 95, 855 and 95 wide.
        bande->AjouterColonne(0, 255, part * W,
                              [this, colonne, page](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  DessinerCellule(b, colonne, page, ligne, etat, c, rect);
                              });
    }
}

bool TFicheImpImportNouveauxEleves::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Handles three kinds of row: the lists' titles, the column headers and the pupils. Pages count
// from 1.
void TFicheImpImportNouveauxEleves::DessinerCellule(TQRVCLBande& b, int colonne, uint32_t page, int32_t ligne,
                                                    const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const uint32_t parPage = QRVCLReport1.LignesParPage;
    const uint32_t nouveaux = uint32_t(listes_.Nouveaux.size()), absents = uint32_t(listes_.Absents.size());
    // a list's titles are on the pages its rows reach, not beyond
    const bool pageNouveaux = page <= PagesListeImportNouveauxEleves(nouveaux, parPage);
    const bool pageAbsents = page <= PagesListeImportNouveauxEleves(absents, parPage);
    if (etat.LigneTitre) {
        if (ligne == 0) {
            std::string texte;
            TRect r = rect;
            // A list with pupils repeats its title and total on each page it reaches. An empty one
            // has no page of its own, so its message is tied to page 1.
            if (colonne == kColonneNouveaux) {
                if (nouveaux > 0 && pageNouveaux)
                    texte = TraduireCle("EcnMAJElevesPostImportGEPNouveauxEleves") + " " + std::to_string(nouveaux);
                else if (nouveaux == 0 && page == 1)
                    texte = TraduireCle("EcnImpImportNouveauxElevesGEPAucunNouvelEleve");
            } else if (colonne == kColonneAbsents) {
                // over the mark's column too
                b.CalculerPositionColonnes(r, kColonneAbsents, kColonneMarque);
                if (absents > 0 && pageAbsents)
                    texte = TraduireCle(CleTitreAbsents(listes_.Origine)) + " " + std::to_string(absents);
                else if (absents == 0 && page == 1)
                    texte = TraduireCle(CleAucunAbsent(listes_.Origine));
            }
            // The title is drawn without borders. When there is no text nothing is painted, which
            // leaves that side of the page blank once its list has ended.
            if (!texte.empty()) b.DessinerCellule(c, r, texte, DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
            return;
        }
        std::string texte;
        if (colonne == kColonneNouveaux && nouveaux > 0 && pageNouveaux) texte = TraduireCle("EcnMAJElevesPostImportGEPNom");
        if (colonne == kColonneAbsents && absents > 0 && pageAbsents) texte = TraduireCle("EcnMAJElevesPostImportGEPNom");
        if (colonne == kColonneMarque && absents > 0 && pageAbsents) texte = TraduireCle("EcnMAJElevesPostImportGEPSuppr");
        // Covers the gap column and a list that has ended: neither gets a grey header.
        if (texte.empty()) return;
        b.RemplirFondCellule(c, rect, clSilver, true);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        // the narrow mark column's header in a smaller font rather than cut
        const int taille = c.Font.Size();
        TQRVCLBande::AjusterPoliceTexte(c, texte, rect, 5, true, ".");
        b.EcrireTexteCellule(c, rect, texte, DT_CENTER | DT_VCENTER, false, "");
        c.Font.SetSize(taille);
        TQRVCLBande::TracerBordsCellule(c, rect, kQuatreBordsImpImportNouveauxEleves, clBlack);
        return;
    }
    // A row that was not read has no current record, so nothing is drawn for it.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpImportNouveauxEleves& l = lignes_.Courante();
    // The right-hand text also governs the mark column: a pupil without a mark still gets a cell,
    // a row without a pupil gets none. The blank row added for two empty lists therefore draws no
    // cell at all.
    const std::string gauche = l.TexteGauche.Texte(), droite = l.TexteDroite.Texte();
    if (colonne == kColonneNouveaux && !gauche.empty())
        b.DessinerCellule(c, rect, gauche, DT_LEFT | DT_VCENTER, kQuatreBordsImpImportNouveauxEleves, clWhite, 0, clBlack, true);
    if (colonne == kColonneAbsents && !droite.empty())
        b.DessinerCellule(c, rect, droite, DT_LEFT | DT_VCENTER, kQuatreBordsImpImportNouveauxEleves, clWhite, 0, clBlack, true);
    // "V" in black and white, the check mark in colour
    if (colonne == kColonneMarque && !droite.empty())
        DessinerCaseOuiNon(b, QRVCLReport1, c, rect, l.MarqueSuppression == 1, DT_CENTER | DT_VCENTER, 0.75);
}

void ImprimerImportNouveauxEleves(ListesNouveauxEleves listes) {
    // Deletes the form left by the previous call only if it was still registered. The next line
    // then drops the pointer in either case.
    if (FicheImpImportNouveauxEleves && DesinscrireFicheOuverte(FicheImpImportNouveauxEleves)) delete FicheImpImportNouveauxEleves;
    FicheImpImportNouveauxEleves = nullptr;
    auto* f = FicheImpImportNouveauxEleves = new TFicheImpImportNouveauxEleves(std::move(listes));
    f->ShowModal();
    // Registered once the modal run is over, so the form stays alive, with DernierPassage
    // readable, until the next call.
    InscrireFicheOuverte(f, &FicheImpImportNouveauxEleves);
}

} // namespace tvl
