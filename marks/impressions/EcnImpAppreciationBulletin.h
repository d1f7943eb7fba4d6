#pragma once
// The printout of what the pupil appraisal screen shows for a pupil in a service: his marks and
// averages by period beside the class's figures, the year, the report-card appraisals, the guidance
// wishes, the absences and a progression graph; for the pupil shown, every pupil of the list, every
// service of the pupil or both. A line document of kinds and texts is built first, then cut into
// pages of P rows; the page band draws each line by its kind.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace tvl {

class TQRVCLImprimante;

// One line of the document: its number (the report's row r is the r-th by number), its kind and the
// texts of the fourteen printed columns.
struct LigneImpression {
    uint32_t Numero;
    ShortString<255> Code;
    std::array<ShortString<255>, 14> Textes;
};
static_assert(sizeof(LigneImpression) == 3844);

// Page arithmetic over the number of the last line N and the rows per page P (P > 0). The empty
// lines that bring the next line to the top of a page: none when N mod P is 0, else P - N mod P + 1,
// so that a block ending right at a page end is followed by a whole empty page.
uint32_t LignesCompleterPage(uint32_t numero, uint32_t lignesParPage);
// Whether n more lines overflow the page (the reservation then starts a page with a title).
bool ReservationDeborde(uint32_t numero, uint32_t lignesParPage, uint32_t n);

// The graph's series as a "GRAPHE" line holds them: values units x 100 + hundredths (9999: no
// numeric mark of the pupil), at most 200 each.
struct SeriesGraphe {
    std::array<int, 3> DevoirsPeriodes{};
    std::vector<int> Eleve;
    std::vector<int> Classe;
};
SeriesGraphe LireLigneGraphe(const LigneImpression& l);
// Points of the graph in the rectangle: x of value i (from 0), y of a value; separators' x.
struct GeometrieGraphe {
    int L = 0, T = 0, R = 0, B = 0;
    int g = 0, pas = 0, h = 0, rayon = 0;
    int X(int i) const { return L + g + i * pas; }
    int Y(int v) const;
    // The x of the red separators after the tests of each period (none with a single test).
    std::vector<int> Separateurs(const SeriesGraphe& s, int m) const;
};
GeometrieGraphe CalculerGeometrieGraphe(const vcl::TRect& r, int m);
void DessinerGrapheProgression(vcl::TCanvas& canvas, const vcl::TRect& r, const SeriesGraphe& s);

class TFicheImpResultatApreciation : public vcl::TForm {
public:
    explicit TFicheImpResultatApreciation(QWidget* owner = nullptr);
    ~TFicheImpResultatApreciation() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QRadioButton* Imp1 = nullptr;
    QRadioButton* Imp2 = nullptr;
    QRadioButton* Imp3 = nullptr;
    QRadioButton* Imp4 = nullptr;
    QCheckBox* ImprimerLeGraphe = nullptr;
    // Left by the creation when the screen has no pupil or no service: shown instead of the form.
    std::string Erreur;

    struct Options {
        bool Graphe = true;
        bool Imp1 = true, Imp2 = false, Imp3 = false, Imp4 = false;
    } OptionsImp;

    void FormShow();
    void FormActivate();
    void FormClose();
    void ImpClick();
    void ImprimerLeGrapheClick();
    void ChargerOptionsImpAppreciationBulletin();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview) and 2 (print); true when the report says it printed.
    bool Imprimer(bool apercu);

    // The line document, for a run (and the tests): P must be set before building.
    uint32_t LignesParPage = 0;
    void CreerLignesImpression();
    void LibererLignesImpression();
    void ConstruireImpressionAppreciationsBulletin();
    uint32_t NumeroLigneCourante() const;
    uint32_t NombreLignesDocument() const;
    // The line at position p (from 1), null past the end or without a document.
    const LigneImpression* LireLigne(uint32_t position) const;

private:
    void ViderLigneImpression();
    void AjouterLigne();
    void AjouterLigneVide();
    void EcrireColonneDevoir(int j, const std::string& texte);
    void ReserverLignes(uint32_t n);
    void CompleterPage();
    void ConstruireBlocEleveService();
    void AjouterSectionAppreciations();
    void AjouterSectionOrientations();
    void AjouterSectionAbsences();
    void AjouterLigneGraphe(const std::vector<int>& eleve, const std::vector<int>& classe, const std::array<int, 3>& devoirs);
    void DessinerCelluleLigne(TQRVCLBande& b, int colonne, int32_t ligne, vcl::TCanvas& c, vcl::TRect& rect);
    LigneImpression& Tampon() const;

    TTableStockage* lignes_ = nullptr;
    uint32_t numero_ = 1;
};

// The building flag: the appraisal screen and the pupil sheet do not redraw while it is set.
extern bool ImpressionAppreciationEnCours;

// The print command while the pupil appraisal screen is shown: with requeteSeule only whether there
// is a printout; otherwise the form is opened, or the reason it cannot be shown. False when the
// screen is not shown.
bool LancerImpressionAppreciationBulletin(bool requeteSeule);

void InitialiserImpAppreciationBulletin();
void FinaliserImpAppreciationBulletin();

} // namespace tvl
