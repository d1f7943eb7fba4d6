/*
 * Prints one row per counter table through a form that joins a print panel to a report. Showing
 * the form loads the panel's options and closing it saves them under the same key. A print run
 * first fills document_ with all the rows; the report then asks for them by line number and each
 * cell is drawn from the current row. Widths, titles and the choice of field in DessinerCellule
 * share one column order, so a new column must be added to all three.
 */
#include "admin/ImpCompteurs.h"

#include "tables/TvlCompteur.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpCompteurs = "impCompteurs";
constexpr const char* kTitreImpCompteurs = "EcnCompteurTitre";
constexpr uint8_t kQuatreBordsImpCompteurs = 15;
// Shares of the printable width; they add up to 1 (0.55 + 3 × 0.15), so the columns reach exactly
// from margin to margin.
constexpr double kPartsImpCompteurs[] = {0.55, 0.15, 0.15, 0.15};
constexpr const char* kTitresImpCompteurs[] = {"Libelle", "Compteur", "Ident", "Nbr"};

} // namespace

TFicheImpCompteurs::TFicheImpCompteurs(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpCompteurs");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
}

void TFicheImpCompteurs::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 498, 382, TraduireCle(kTitreImpCompteurs));
    ChargerPanneauImpression(p, kOptionsImpCompteurs);
    p.SetA_Titre(TraduireCle(kTitreImpCompteurs));
}

void TFicheImpCompteurs::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpCompteurs); }

void TFicheImpCompteurs::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(kTitreImpCompteurs));
}

void TFicheImpCompteurs::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpCompteurs::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(kTitreImpCompteurs);
    p.LignesFixes = 1;
    p.Remplir = [this](uint32_t) {
        if (!document_.Existe()) return;
        for (int32_t n = 0; n < NombreTablesCompteur(); ++n) {
            LigneImpCompteurs& r = document_.Nouvelle();
            // Cut to 80 characters, the capacity of Nom.
            r.Nom.Affecter(NomTableCompteur(n).substr(0, 80));
            r.Compteur.Affecter(CompteurTable(n));
            r.Ident.Affecter(DernierIdentTable(n));
            r.Nombre.Affecter(NombreEnregistrementsTable(n));
            document_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, document_, p);
    return DernierPassage.Imprime;
}

void TFicheImpCompteurs::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Columns from an earlier call go first, otherwise each call would add four more.
    bande->LibererColonnes();
    // Width between the margins, times 10: a printable width of 190 gives W = 1900 and a first
    // column of 0.55 × 1900 = 1045.
    const double W = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    int colonne = 0;
    for (const double part : kPartsImpCompteurs) {
        ++colonne;
        // colonne is captured by value, so each callback keeps its own number, from 1 to 4, while
        // the loop goes on.
        bande->AjouterColonne(0, 255, part * W, [this, colonne](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(b, colonne, etat, c, rect);
        });
    }
}

bool TFicheImpCompteurs::QRVCLReport1Lire(uint32_t ligne) { return document_.Lire(ligne); }

void TFicheImpCompteurs::DessinerCellule(TQRVCLBande& b, int colonne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    // The title needs no record, so it is tested before document_ is.
    if (etat.LigneTitre) {
        b.DessinerCellule(c, rect, kTitresImpCompteurs[colonne - 1], DT_CENTER | DT_VCENTER, kQuatreBordsImpCompteurs, clSilver, fsBold,
                          clBlack, true);
        return;
    }
    // A line that was not read leaves its cell untouched, borders included.
    if (!etat.LigneLue || !document_.Existe()) return;
    const LigneImpCompteurs& l = document_.Courante();
    const std::string texte = colonne == 1 ? l.Nom.Texte() : colonne == 2 ? l.Compteur.Texte() : colonne == 3 ? l.Ident.Texte() : l.Nombre.Texte();
    b.DessinerCellule(c, rect, texte, (colonne == 1 ? DT_LEFT : DT_RIGHT) | DT_VCENTER, kQuatreBordsImpCompteurs, clWhite, 0, clBlack, true);
}

void ImprimerCompteurs() { OuvrirFicheImpression<TFicheImpCompteurs>(); }

} // namespace tvl
