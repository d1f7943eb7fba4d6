/*
 * Prints the report of an import as a two-column table, the text on the left and its source on the
 * right. ImprimerBilanImportSconet takes the finished lines, shows the form modally and leaves it
 * registered afterwards. Imprimer copies the lines into document_ when the pass asks for them; the
 * report's callbacks then lay out the columns, read the rows one by one and draw their cells.
 * LignesImprimeesBilanImportSconet adds the lists of pupils beforehand, as ordinary lines the form
 * does not distinguish from the rest.
 */
#include "imports/eleves/ImpBilanImportSconet.h"

#include <utility>

#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

TFicheImpBilanImportSconet* FicheImpBilanImportSconet = nullptr;

namespace {

constexpr const char* kOptionsImpBilanImportSconet = "impBilanImportSconet";
constexpr const char* kTitreImpBilanImportSconet = "EcnBilanImportSconetTitre";
constexpr uint8_t kQuatreBordsImpBilanImportSconet = 15;
// the text, then the file and line of a record not written
constexpr double kPartsImpBilanImportSconet[] = {0.72, 0.28};
constexpr int kColonneTexte = 1, kColonneSource = 2;

// Three pupils give four lines: the title followed by " 3", then three indented names. An empty
// list still gives one section line, with the wording of cleVide and no count.
void AjouterListe(std::vector<LigneBilanImprimee>& l, const std::vector<EleveImportImprime>& eleves, const char* cleTitre,
                  const char* cleVide) {
    l.push_back({eleves.empty() ? TraduireCle(cleVide) : TraduireCle(cleTitre) + " " + std::to_string(eleves.size()), {}, true});
    for (const EleveImportImprime& e : eleves) l.push_back({"    " + e.Nom + " " + e.Prenom, {}, false});
}

} // namespace

std::vector<LigneBilanImprimee> LignesImprimeesBilanImportSconet(std::vector<LigneBilanImprimee> rapport,
                                                                 const ListesNouveauxEleves& listes) {
    AjouterListe(rapport, listes.Nouveaux, "EcnMAJElevesPostImportGEPNouveauxEleves", "EcnImpImportNouveauxElevesGEPAucunNouvelEleve");
    AjouterListe(rapport, listes.Absents, "EcnImpImportNouveauxElevesAbsentsExtrait", "EcnImpImportNouveauxElevesTousDansExtrait");
    return rapport;
}

TFicheImpBilanImportSconet::TFicheImpBilanImportSconet(std::vector<LigneBilanImprimee> lignes, QWidget* owner, const char* cleTitre)
    : TForm(owner), lignes_(std::move(lignes)), cleTitre_(cleTitre ? cleTitre : kTitreImpBilanImportSconet) {
    setObjectName("FicheImpBilanImportSconet");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
}

TFicheImpBilanImportSconet::~TFicheImpBilanImportSconet() {
    // Cleared only if it still designates this form: destroying another instance must not lose the
    // current one.
    if (FicheImpBilanImportSconet == this) FicheImpBilanImportSconet = nullptr;
}

void TFicheImpBilanImportSconet::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 498, 382, TraduireCle(cleTitre_));
    ChargerPanneauImpression(p, kOptionsImpBilanImportSconet);
    // Set after the options are loaded, so that the title of this report has the last word.
    p.SetA_Titre(TraduireCle(cleTitre_));
}

void TFicheImpBilanImportSconet::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpBilanImportSconet); }

void TFicheImpBilanImportSconet::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(cleTitre_));
}

void TFicheImpBilanImportSconet::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpBilanImportSconet::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(cleTitre_);
    p.LignesFixes = 1;
    p.Remplir = [this](uint32_t) {
        if (!document_.Existe()) return;
        for (const LigneBilanImprimee& l : lignes_) {
            LigneImpBilanImportSconet& r = document_.Nouvelle();
            // Cut before the assignment: of a text of 300 bytes the first 255 are kept, and of a
            // source the first 120. An empty source stays empty.
            r.Texte.Affecter(l.Texte.substr(0, 255));
            r.Source.Affecter(l.Source.substr(0, 120));
            r.Section = l.Section ? 1 : 0;
            document_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, document_, p);
    return DernierPassage.Imprime;
}

void TFicheImpBilanImportSconet::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The earlier columns go first, or a second call would add two more to them.
    bande->LibererColonnes();
    // the printable width, in the band's tenths of millimetre
    const double W = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    int colonne = 0;
    // The shares add up to 1, so the table fills the printable width: with 190 mm between the
    // margins, W is 1900 and the columns take 1368 and 532.
    for (const double part : kPartsImpBilanImportSconet) {
        ++colonne;
        // The column number is captured by value, since the loop's counter has moved on by the
        // time a cell is drawn. It starts at 1, to agree with kColonneTexte.
        bande->AjouterColonne(0, 255, part * W, [this, colonne](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(b, colonne, etat, c, rect);
        });
    }
}

bool TFicheImpBilanImportSconet::QRVCLReport1Lire(uint32_t ligne) { return document_.Lire(ligne); }

void TFicheImpBilanImportSconet::DessinerCellule(TQRVCLBande& b, int colonne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        const std::string texte =
            TraduireCle(colonne == kColonneTexte ? "EcnBilanImportSconetColonneTexte" : "EcnBilanImportSconetColonneSource");
        b.RemplirFondCellule(c, rect, clSilver, true);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, rect, texte, DT_CENTER | DT_VCENTER, false, "");
        TQRVCLBande::TracerBordsCellule(c, rect, kQuatreBordsImpBilanImportSconet, clBlack);
        return;
    }
    if (!etat.LigneLue || !document_.Existe()) return;
    const LigneImpBilanImportSconet& l = document_.Courante();
    // The first column draws the whole section line, over a copy of its rectangle widened to the
    // second; the second column draws nothing, or it would cover the title.
    if (l.Section) {
        // a section's title across both columns, as the report shows it
        if (colonne != kColonneTexte) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, kColonneTexte, kColonneSource);
        b.DessinerCellule(c, r, l.Texte.Texte(), DT_LEFT | DT_VCENTER, kQuatreBordsImpBilanImportSconet, clSilver, fsBold, clBlack, true);
        return;
    }
    const std::string texte = colonne == kColonneTexte ? l.Texte.Texte() : l.Source.Texte();
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, kQuatreBordsImpBilanImportSconet, clWhite, 0, clBlack, true);
}

void ImprimerBilanImportSconet(std::vector<LigneBilanImprimee> lignes, const char* cleTitre) {
    // The previous form is deleted only if DesinscrireFicheOuverte answers true; otherwise its
    // pointer is dropped without touching the object.
    if (FicheImpBilanImportSconet && DesinscrireFicheOuverte(FicheImpBilanImportSconet)) delete FicheImpBilanImportSconet;
    FicheImpBilanImportSconet = nullptr;
    auto* f = FicheImpBilanImportSconet = new TFicheImpBilanImportSconet(std::move(lignes), nullptr, cleTitre);
    f->ShowModal();
    // The form is not destroyed when the dialog closes: it is registered with the address of the
    // global, and the next call disposes of it.
    InscrireFicheOuverte(f, &FicheImpBilanImportSconet);
}

} // namespace tvl
