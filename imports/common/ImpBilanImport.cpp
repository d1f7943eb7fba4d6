/*
 * Prints an import's report as a two-column table. ImprimerBilanImport runs the form over a set of
 * rows, to which LignesImprimeesBilanImport can first append the pupil lists. Each preview or
 * print goes through Imprimer, whose pass copies lignes_ into document_. The report then has its
 * columns defined, its rows read by QRVCLReport1Lire and its cells drawn by DessinerCellule from
 * the current record.
 */
#include "imports/common/ImpBilanImport.h"

#include <utility>

#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

// Set by ImprimerBilanImport, not by the constructor: a form created directly is not reachable
// from here.
TFicheImpBilanImport* FicheImpBilanImport = nullptr;

namespace {

// the name the print settings are saved under since the pupils import had the report alone
constexpr const char* kOptionsImpBilanImport = "impBilanImportSconet";
constexpr const char* kTitreImpBilanImport = "EcnBilanImportElevesTitre";
constexpr uint8_t kQuatreBordsImpBilanImport = 15;
// the text, then the file and line of a record not written
constexpr double kPartsImpBilanImport[] = {0.72, 0.28};
// Columns count from 1, in the order of the width shares above.
constexpr int kColonneTexte = 1, kColonneSource = 2;

// Adds one section row, then one indented row per pupil with no source. Two pupils give three
// rows, the first ending in 2; an empty list gives just its message, still as a section.
void AjouterListe(std::vector<LigneBilanImprimee>& l, const std::vector<EleveImportImprime>& eleves, const char* cleTitre,
                  const char* cleVide) {
    l.push_back({eleves.empty() ? TraduireCle(cleVide) : TraduireCle(cleTitre) + " " + std::to_string(eleves.size()), {}, true});
    for (const EleveImportImprime& e : eleves) l.push_back({"    " + e.Nom + " " + e.Prenom, {}, false});
}

} // namespace

// Works on its own copy of the report and returns it lengthened. The deletion marks and the origin
// carried by the lists are not used here.
std::vector<LigneBilanImprimee> LignesImprimeesBilanImport(std::vector<LigneBilanImprimee> rapport,
                                                                 const ListesNouveauxEleves& listes) {
    AjouterListe(rapport, listes.Nouveaux, "EcnMAJElevesPostImportGEPNouveauxEleves", "EcnImpImportNouveauxElevesGEPAucunNouvelEleve");
    AjouterListe(rapport, listes.Absents, "EcnImpImportNouveauxElevesAbsentsExtrait", "EcnImpImportNouveauxElevesTousDansExtrait");
    return rapport;
}

// The title's key is kept as a pointer, not copied. The form outlives ImprimerBilanImport, so the
// key must too, as a string literal does.
TFicheImpBilanImport::TFicheImpBilanImport(std::vector<LigneBilanImprimee> lignes, QWidget* owner, const char* cleTitre)
    : TForm(owner), lignes_(std::move(lignes)), cleTitre_(cleTitre ? cleTitre : kTitreImpBilanImport) {
    setObjectName("FicheImpBilanImport");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
}

TFicheImpBilanImport::~TFicheImpBilanImport() {
    if (FicheImpBilanImport == this) FicheImpBilanImport = nullptr;
}

void TFicheImpBilanImport::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 498, 382, TraduireCle(cleTitre_));
    ChargerPanneauImpression(p, kOptionsImpBilanImport);
    // Set after the loading, so that the title is this import's: the settings are saved under one
    // name whatever the title key.
    p.SetA_Titre(TraduireCle(cleTitre_));
}

void TFicheImpBilanImport::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpBilanImport); }

void TFicheImpBilanImport::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(cleTitre_));
}

void TFicheImpBilanImport::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpBilanImport::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(cleTitre_);
    // The single fixed row is the column headers, drawn by the LigneTitre branch of
    // DessinerCellule.
    p.LignesFixes = 1;
    p.Remplir = [this](uint32_t) {
        if (!document_.Existe()) return;
        for (const LigneBilanImprimee& l : lignes_) {
            LigneImpBilanImport& r = document_.Nouvelle();
            // The record's fields hold at most 255 and 120 characters, so longer texts are cut: of
            // 300 characters, the first 255 are printed.
            r.Texte.Affecter(l.Texte.substr(0, 255));
            r.Source.Affecter(l.Source.substr(0, 120));
            r.Section = l.Section ? 1 : 0;
            // Adds the record obtained from Nouvelle, so its fields must be filled before this
            // call.
            document_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, document_, p);
    return DernierPassage.Imprime;
}

void TFicheImpBilanImport::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Columns left from an earlier definition would otherwise add up with the new ones.
    bande->LibererColonnes();
    // the printable width, in the band's tenths of millimetre
    const double W = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    int colonne = 0;
    for (const double part : kPartsImpBilanImport) {
        ++colonne;
        // The column number is captured by value, so each cell routine keeps its own; the loop's
        // variable is gone when drawing starts. On a 210 mm page with 10 mm margins, W is 1900 and
        // the columns are 1368 and 532 wide.
        bande->AjouterColonne(0, 255, part * W, [this, colonne](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(b, colonne, etat, c, rect);
        });
    }
}

bool TFicheImpBilanImport::QRVCLReport1Lire(uint32_t ligne) { return document_.Lire(ligne); }

void TFicheImpBilanImport::DessinerCellule(TQRVCLBande& b, int colonne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) {
        const std::string texte =
            TraduireCle(colonne == kColonneTexte ? "EcnBilanImportColonneTexte" : "EcnBilanImportColonneSource");
        b.RemplirFondCellule(c, rect, clSilver, true);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, rect, texte, DT_CENTER | DT_VCENTER, false, "");
        TQRVCLBande::TracerBordsCellule(c, rect, kQuatreBordsImpBilanImport, clBlack);
        return;
    }
    // Without a row read there is no current record to draw, and the cell stays blank.
    if (!etat.LigneLue || !document_.Existe()) return;
    const LigneImpBilanImport& l = document_.Courante();
    if (l.Section) {
        // a section's title across both columns, as the report shows it
        if (colonne != kColonneTexte) return;
        // A copy is widened over both columns, so the caller's rectangle keeps its own width. The
        // second column has drawn nothing, which leaves the title uncovered.
        TRect r = rect;
        b.CalculerPositionColonnes(r, kColonneTexte, kColonneSource);
        b.DessinerCellule(c, r, l.Texte.Texte(), DT_LEFT | DT_VCENTER, kQuatreBordsImpBilanImport, clSilver, fsBold, clBlack, true);
        return;
    }
    const std::string texte = colonne == kColonneTexte ? l.Texte.Texte() : l.Source.Texte();
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, kQuatreBordsImpBilanImport, clWhite, 0, clBlack, true);
}

void ImprimerBilanImport(std::vector<LigneBilanImprimee> lignes, const char* cleTitre) {
    // Deleting the old form also runs its destructor, which clears the global; the next line
    // covers the case where nothing was deleted.
    if (FicheImpBilanImport && DesinscrireFicheOuverte(FicheImpBilanImport)) delete FicheImpBilanImport;
    FicheImpBilanImport = nullptr;
    auto* f = FicheImpBilanImport = new TFicheImpBilanImport(std::move(lignes), nullptr, cleTitre);
    f->ShowModal();
    InscrireFicheOuverte(f, &FicheImpBilanImport);
}

} // namespace tvl
