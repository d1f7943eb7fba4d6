#pragma once
// The printouts of the recap list and of the missed-meals recap: one line per pupil (and per class
// when the view groups by class), then a totals line, under fixed title rows with the period and the
// criteria. Each takes from its view a source: the rows' texts as the view formats them, in the
// view's order as if every class were open, each row saying whether the view shows it. The option
// "print every class expanded" then only chooses which rows print: the view is never touched, so it
// shows the same rows, order and open classes after any print, preview, refusal or stop.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "schoollife/recap/TableauLignesRecap.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// A view's row as the printouts take it.
struct LigneSourceImpRecap {
    bool Classe = false;       // a class heading row
    bool Visible = false;      // shown by the view (a pupil of a closed class is not)
    uint32_t NombreEleves = 0; // on a class row, its pupils
    // The row's texts by the view's column: recap list name, classes, number of absences, duration,
    // receivable yes and no, outside yes and no, health yes and no, lateness; meals name, classes,
    // regime, absences, lunches, dinners.
    std::array<std::string, 11> Textes;
};

// What a recap printout reads from its view.
struct SourceImpRecap {
    bool ParClasse = false;                 // the view groups pupils by class
    bool Absences = true, Retards = true;   // the recap list shows its absence, its lateness columns
    std::string Periode;                    // the period chooser's label
    std::string Classes, Motifs, MotifsRetard, Regimes; // the criteria panel's chosen labels
    std::string Comptage;                   // the counting mode's text
    std::vector<LigneSourceImpRecap> Lignes;
    std::array<std::string, 11> Totaux;     // the totals row's texts, by column
};

// The rows of a view's table in its display order with every class open, each with the view's own
// visible flag; `textes` fills a row's texts. The table is read, a copy is opened.
template <class L, class Textes>
std::vector<LigneSourceImpRecap> LignesSourceImpRecap(const TableauLignesRecap<L>& t, Textes textes) {
    TableauLignesRecap<L> ouverte = t;
    std::vector<uint8_t> visibles(t.Nombre());
    for (size_t i = 0; i < t.Nombre(); ++i) {
        visibles[i] = t.Lignes()[i].Visible;
        ouverte.Ligne(i).Visible = 1;
    }
    std::vector<LigneSourceImpRecap> v;
    v.reserve(t.Nombre());
    for (uint32_t p = 1; p <= ouverte.Nombre(); ++p) {
        const size_t i = ouverte.IndiceALaPosition(p);
        const L& l = ouverte.Lignes()[i];
        LigneSourceImpRecap s;
        s.Classe = l.Eleve == 0;
        s.Visible = visibles[i] != 0;
        textes(l, s);
        v.push_back(std::move(s));
    }
    return v;
}

// The rows a printout prints: every row with the option, else those the view shows.
std::vector<const LigneSourceImpRecap*> LignesImprimeesRecap(const SourceImpRecap& source, bool deployer);

// A printed row of the recap list.
struct LigneImpRecapListe {
    uint32_t Numero;
    uint8_t EstTotal;
    std::array<ShortString<100>, 11> Textes;
    uint32_t CouleurFond;
    uint32_t CouleurTexte;
    uint8_t StyleTexte; // 1 bold
};

// The title rows repeated on every page.
constexpr uint32_t kLignesFixesImpRecapListe = 6;

// The columns printed, by the view's column index, in their order: names and classes (classes first
// when grouped by class), the eight absence columns, the lateness column.
std::vector<int> ColonnesImpRecapListe(const SourceImpRecap& source);

// What sets the two recap printouts' forms apart, beside their rows and cells.
struct ReglagesImpRecap {
    const char* Nom;            // the form's object name
    const char* Options;        // the printout's key in the print-options registry
    const char* TitreFenetre;   // the window's caption key
    const char* TitrePage;      // the page and document title key
    int Hauteur, HauteurParClasse; // the window's height, without and with the option shown
    uint32_t LignesFixes;
};

// The form both recap printouts share: its panel with the option "print every class expanded"
// shown when the view groups by class and kept under the printout's key, the source read at the
// opening (nothing to print: Erreur) and again at each fill, the run of buttons 1, 2 and PDF.
class TFicheImpRecap : public vcl::TForm {
public:
    TFicheImpRecap(const ReglagesImpRecap& reglages, std::function<SourceImpRecap()> source, QWidget* owner);

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* CheckBoxDeploiement = nullptr;
    bool BAvecDeploiement = false;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void CheckBoxDeploiementClick();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    virtual void QRVCLReport1DefinirColonne(TQRVCLBande*& bande) = 0;
    virtual bool QRVCLReport1Lire(uint32_t ligne) = 0;
    bool Imprimer(bool apercu);

    // The rows into the row table (created by the caller) from the source read again.
    virtual void Remplir() = 0;
    const SourceImpRecap& Source() const { return source_; }

protected:
    virtual TDocumentImpression& Document() = 0;
    // The source read again; false when the view has nothing left.
    bool RelireSource();

    ReglagesImpRecap reglages_;
    std::function<SourceImpRecap()> lire_;
    SourceImpRecap source_;
};

class TFicheImpRecapListeAbsRet : public TFicheImpRecap {
public:
    explicit TFicheImpRecapListeAbsRet(std::function<SourceImpRecap()> source, QWidget* owner = nullptr);
    ~TFicheImpRecapListeAbsRet() override;

    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande) override;
    bool QRVCLReport1Lire(uint32_t ligne) override;
    void Remplir() override;
    TLignesImpression<LigneImpRecapListe>& Lignes() { return lignes_; }

protected:
    TDocumentImpression& Document() override { return lignes_; }

private:
    void DessinerCellule(int colonne, int rang, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerTitres(int colonne, int rang, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);

    std::vector<int> colonnes_;
    TLignesImpression<LigneImpRecapListe> lignes_;
};

// The view's source as it stands (RecapListe.cpp); empty while the view is not shown.
SourceImpRecap SourceEcranRecapListe();
// The print command's answer while the recap list is the recaps host's current view.
bool LancerImpRecapListeAbsRet(bool requeteSeule);

void InitialiserImpRecapListeAbsRet();
void FinaliserImpRecapListeAbsRet();

} // namespace tvl
