/*
 * Builds and prints a two-column table of families and their reusable texts, from a form that also
 * holds the print options. OuvrirImpEditionDesAppreciations refuses when no family is displayed,
 * otherwise it opens the form, which copies the catalogue's category and tab as it is built.
 * Imprimer writes one record per printed row into lignes_, each with its offset inside its family
 * cell and its text cell. The drawing callbacks later read those records back and use the offsets
 * to draw cells that span several rows. The row count of RangsFamilleEdition and the rows made by
 * Imprimer must follow the same division, or the page breaks fall in the wrong place.
 */
#include "marks/impressions/EcnImpEditionDesAppreciations.h"

#include <algorithm>
#include <cstring>

#include "basefile/EnteteBase.h"
#include "controls/OngletsVeto.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/ComparateursCles.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/appreciations/EcnParamAppreciation.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

using namespace vcl;

constexpr const char* kOptionsEcnImpEditionDesAppreciations = "impEditionDesAppreciations";
constexpr const char* kTitre = "EcnParamAppreciationEditionDesAppreciations";
constexpr uint8_t kTousBordsEcnImpEditionDesAppreciations = bcGauche | bcBas | bcDroite | bcHaut;
constexpr const char* kTitresOnglets[5] = {"EcnParamAppreciationTitreProfesseur", "EcnParamAppreciationTitreCommentaire",
                                           "EcnParamAppreciationTitreGenerale", "EcnParamAppreciationTitreVieScolaire",
                                           "EcnParamAppreciationTitreBilan"};

// Characters a row holds at that font size.
size_t CaracteresParRang(int32_t taille) { return std::max<size_t>(1, size_t(680 / std::max(1, taille))); }

// The families of the embedded list, in its display order.
std::vector<uint32_t> FamillesAffichees() {
    std::vector<uint32_t> v;
    // Without the catalogue form the list is empty, which the opening function treats as nothing
    // to print.
    if (!FicheAppreciation) return v;
    for (const TFicheAppreciation::LigneFamille& f : FicheAppreciation->Familles)
        if (f.Famille != 0 && f.Visible) v.push_back(f.Famille);
    return v;
}

// The family's texts as the list shows them: the connected teacher's, then the common ones.
std::vector<std::string> TextesFamille(uint32_t famille) {
    std::vector<std::string> textes;
    TTableStockage* t = UniteAppreciationsGeneriques().Table();
    if (!t) return textes;
    // The walk below moves the table's current record, so the position is saved first for whoever
    // else is reading this table.
    TPositionSauvee garde(t);
    auto ajouter = [&](uint32_t proprietaire) {
        if (!AppreciationsGeneriquesAllerAuPremier(famille, proprietaire)) return;
        do {
            const AppreciationGenerique& a = AppreciationGeneriqueCourante();
            // The walk relies on the text index keeping one family and owner together: the first
            // record that is deleted, or of another family or owner, ends it.
            if (a.Supprime != 0 || a.Famille != famille || a.Proprietaire != proprietaire) break;
            textes.push_back(a.Texte.Texte());
        } while (StockageAllerAuSuivant(t, kIndexTexteAppreciationGenerique));
    };
    ajouter(ProfesseurConnecte);
    // With no teacher number the call above has already read owner 0, so a second pass would list
    // the common texts twice.
    if (ProfesseurConnecte != 0) ajouter(0);
    return textes;
}

std::string NomFamille(uint32_t famille) {
    TTableStockage* t = UniteFamillesGeneriques().Table();
    if (!t) return "";
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, famille)) return "";
    return EnregistrementCourant<FamilleGenerique>(t).Nom.Texte();
}

TFicheImpEditionDesAppreciations* OuverteEcnImpEditionDesAppreciations = nullptr;

} // namespace

uint32_t RangsFamilleEdition(const std::vector<size_t>& longueurs, int32_t taillePolice) {
    const size_t k = CaracteresParRang(taillePolice);
    uint32_t rangs = 0;
    // At font size 10 a row holds 68 characters, so texts of 30 and 150 characters take 1 + 3 = 4
    // rows. A text of exactly 68 characters counts 2 rows, and Imprimer makes the same 2.
    for (size_t n : longueurs) rangs += uint32_t(1 + n / k);
    // An empty list still counts one row, the one Imprimer writes with the family's name alone.
    return std::max<uint32_t>(1, rangs);
}

TFicheImpEditionDesAppreciations::TFicheImpEditionDesAppreciations(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpEditionDesAppreciations");
    SetCaption("Impression");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    if (FicheParamAppreciation) {
        categorie_ = FicheParamAppreciation->CategorieAffichee();
        // The index later picks one of the five tab titles, so it is held to 0 to 4; a tab control
        // without a current page gives -1, which becomes 0.
        onglet_ = std::clamp(FicheParamAppreciation->OngletGeneraux->currentIndex(), 0, 4);
    }
    OuverteEcnImpEditionDesAppreciations = this;
}

TFicheImpEditionDesAppreciations::~TFicheImpEditionDesAppreciations() {
    if (lignes_) StockageLibererTable(lignes_);
    // The pointer is cleared only if it still designates this form, as a form built later may have
    // replaced it.
    if (OuverteEcnImpEditionDesAppreciations == this) OuverteEcnImpEditionDesAppreciations = nullptr;
}

void TFicheImpEditionDesAppreciations::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 497, 382, "");
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpEditionDesAppreciations);
    // The title is set after the stored settings are loaded, so the translated title is the one
    // that stands whatever was saved.
    QRVCLImprimante1->SetA_Titre(TraduireCle(kTitre));
}

void TFicheImpEditionDesAppreciations::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsEcnImpEditionDesAppreciations);
}

void TFicheImpEditionDesAppreciations::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(kTitre));
}

void TFicheImpEditionDesAppreciations::QRVCLImprimante1ClickButton(uint32_t bouton) {
    RepondreBoutonImpression(*this, bouton);
}

// Fills the table's current record, appends it and advances numero_, which therefore always equals
// the number of rows written since Imprimer reset it. The padding loop in Imprimer depends on
// that.
void TFicheImpEditionDesAppreciations::AjouterLigne(const std::string& famille, int32_t decalageFamille, const std::string& texte,
                                                    int32_t decalageTexte) {
    LigneImpEditionAppreciations& l = EnregistrementCourant<LigneImpEditionAppreciations>(lignes_);
    // The record buffer is reused from row to row, so it is cleared before the new values go in.
    std::memset(&l, 0, sizeof l);
    l.Numero = ++numero_;
    // The name is cut to the 50 characters its field can hold, as the text is to 250 below.
    l.NomFamille.Affecter(famille.substr(0, 50));
    l.DecalageFamille = decalageFamille;
    l.TexteAppreciation.Affecter(texte.substr(0, 250));
    l.DecalageTexte = decalageTexte;
    StockageAjouterRecord(lignes_);
    LignesConstruites.push_back({l.NomFamille.Texte(), l.TexteAppreciation.Texte(), decalageFamille, decalageTexte});
}

// Returns true only when the print was launched and went through; too little room on the page, or
// pages that cannot be prepared, give false.
bool TFicheImpEditionDesAppreciations::Imprimer(bool apercu) {
    TQRVCLReport& r = QRVCLReport1;
    r.TitreDocument = "TAVELIN - " + TraduireCle(kTitre);
    r.LignesFixes = 3;
    r.SetPrinter(VyxPrinter().Handle());
    LignesConstruites.clear();
    numero_ = 0;
    // Declared before the table is created so that its end-of-scope work also covers the early
    // return below.
    TFinPassageImpression liberer{lignes_, r};
    CreerLignesImpression<LigneImpEditionAppreciations>(lignes_);
    r.CalculerMiseEnPage();
    const uint32_t n = LignesParPage = r.LignesParPage;
    if (n == 0) {
        // the framework's words; the page rule below divides by this count
        AfficherMessage(true, TraduireCle("VclQrReportEspaceImpressionInsuffisant"), TraduireCle("VclQrReportImpressionImpossible"),
                        gmInformation, mbOK);
        return false;
    }
    const int32_t taille = r.Font.Size();
    const size_t k = CaracteresParRang(taille);
    for (uint32_t famille : FamillesAffichees()) {
        const std::vector<std::string> textes = TextesFamille(famille);
        // the estimate counts the rows the family really makes, so that it never straddles a page
        // it fits in; a family longer than a page starts a page rather than leave one blank
        std::vector<size_t> longueurs;
        // Lengths are capped at 250 like the text written below; a longer text would otherwise be
        // counted for rows that are never made.
        for (const std::string& t : textes) longueurs.push_back(std::min<size_t>(t.size(), 250));
        const uint32_t e = RangsFamilleEdition(longueurs, taille);
        // When the block must start a page, blank rows fill the current one: with 40 rows a page
        // and 37 written, three are added. At an exact multiple of the page none is added.
        if (PageNeuveAvantBloc(numero_, e, n))
            while (numero_ % n != 0) AjouterLigne("", 0, "", 0);
        const std::string nom = NomFamille(famille);
        int32_t decalageFamille = 0;
        if (textes.empty()) AjouterLigne(nom, 0, "", 0);
        for (size_t i = 0; i < textes.size(); ++i) {
            const std::string texte = textes[i].substr(0, 250);
            if (i > 0) ++decalageFamille;
            AjouterLigne(nom, decalageFamille, texte, 0);
            // With 68 characters a row, texts of 30 and 150 characters give family offsets 0, 1,
            // 2, 3 and text offsets 0, 0, 1, 2. The full text is repeated in each of its rows,
            // since each row redraws the cell.
            const size_t suite = texte.size() / k;
            for (size_t j = 1; j <= suite; ++j) AjouterLigne(nom, ++decalageFamille, texte, int32_t(j));
        }
    }
    bool imprime = false;
    if (r.PreparerPages(numero_, true)) {
        imprime = r.LancerImpression(apercu, ConfirmerGrandeImpression(r.NombrePages));
        // A real print closes the form; a preview leaves it open so that options can still be
        // changed.
        if (imprime && !apercu) Close();
        r.LibererPages();
    }
    return imprime;
}

void TFicheImpEditionDesAppreciations::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    // The body width is used once it is known; before that, the width is worked out from the page
    // and its margins. Both are multiplied by 10, then shared 30 to 70 between the columns.
    const double w = r.LargeurCorps > 0 ? r.LargeurCorps * 10 : (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    for (int colonne = 1; colonne <= 2; ++colonne) {
        bande->AjouterColonne(0, 255, w * (colonne == 1 ? 0.3 : 0.7),
                              [this, colonne](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                  const int32_t fixes = int32_t(QRVCLReport1.LignesFixes);
                                  if (etat.LigneTitre) {
                                      // Of the three fixed rows, the first carries the tab's title
                                      // across both columns, the second stays empty and the third
                                      // holds the column headings. Only column 1 draws the title,
                                      // or it would appear twice.
                                      if (ligne == 0 && colonne == 1) {
                                          b.CalculerPositionColonnes(rect, 1, 2);
                                          const int32_t taille = canvas.Font.Size();
                                          canvas.Font.SetSize(taille + 2);
                                          b.DessinerCellule(canvas, rect, TraduireCle(kTitresOnglets[onglet_]),
                                                            DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, fsBold, clBlack, true);
                                          // The canvas is used again for the next cells, so the
                                          // size raised by 2 is put back.
                                          canvas.Font.SetSize(taille);
                                      } else if (ligne == 2) {
                                          const std::string titre = colonne == 1 ? TraduireCle("EcnAppreciationGeneriqueCategories")
                                                                                 : LibelleCategorieGenerique(categorie_);
                                          b.DessinerCellule(canvas, rect, titre, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kTousBordsEcnImpEditionDesAppreciations,
                                                            clSilver, fsBold, clBlack, true);
                                      }
                                      return;
                                  }
                                  if (!etat.LigneLue || !lignes_) return;
                                  const LigneImpEditionAppreciations& l = EnregistrementCourant<LigneImpEditionAppreciations>(lignes_);
                                  const std::string texte = colonne == 1 ? l.NomFamille.Texte() : l.TexteAppreciation.Texte();
                                  // The rows that pad a page have empty texts and leave here, so
                                  // they get no border.
                                  if (texte.empty()) return;
                                  // the cell from its first row, or from the page's first row when it
                                  // began on the page before
                                  const int32_t decalage = colonne == 1 ? l.DecalageFamille : l.DecalageTexte;
                                  // On row 5 with 3 fixed rows, an offset of 1 starts the cell at
                                  // row 4, while an offset of 4 would give row 1 and is held at
                                  // row 3, just under the headings.
                                  b.CalculerPositionLignes(rect, std::max(fixes, ligne - decalage), ligne);
                                  b.DessinerCellule(canvas, rect, texte, DT_LEFT | DT_TOP | DT_WORDBREAK, kTousBordsEcnImpEditionDesAppreciations, clWhite, 0,
                                                        clBlack, false);
                              });
    }
}

bool TFicheImpEditionDesAppreciations::QRVCLReport1Lire(uint32_t ligne) { return LireLigneImpression<LigneImpEditionAppreciations>(lignes_, ligne); }

void OuvrirImpEditionDesAppreciations() {
    // Entry in progress is ended before the families are looked at, so the test and the printout
    // come after it.
    TerminerSaisieEnCours(false);
    if (FamillesAffichees().empty()) {
        RefuserImpression(TraduireCle("VclQrReportAucuneDonneeAImprimer"));
        return;
    }
    OuvrirFicheImpression<TFicheImpEditionDesAppreciations>();
}

} // namespace tvl
