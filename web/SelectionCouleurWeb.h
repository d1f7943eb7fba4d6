#pragma once
// The web-safe colour picker: a modal window with a grid of the 216 colours whose components are
// multiples of 51, a preview and the colour's "#RRGGBB" text. It is made once and kept, so the colour
// chosen last is the one it opens on; pointing shows a colour, a click chooses it.
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// The grid: 18 columns by 12 rows of 20-pixel cells.
constexpr int kColonnesCouleurWeb = 18, kLignesCouleurWeb = 12, kCoteCaseCouleurWeb = 20;
constexpr int kLargeurGrilleCouleurWeb = kColonnesCouleurWeb * kCoteCaseCouleurWeb;  // 360
constexpr int kHauteurGrilleCouleurWeb = kLignesCouleurWeb * kCoteCaseCouleurWeb;    // 240

// The colour of a cell (red in the low byte); a column or row outside the grid is brought back to its
// nearest edge.
vcl::TColor CouleurCaseWeb(int colonne, int ligne);
// The colour of the cell under a point of the grid, the point first brought back inside the grid.
vcl::TColor CouleurPointWeb(int x, int y);

class TFicheSelectionCouleurWeb : public vcl::TForm {
public:
    explicit TFicheSelectionCouleurWeb(QWidget* owner = nullptr);
    ~TFicheSelectionCouleurWeb() override;

    TVyxPanel* Panel1;
    vcl::TImage* ImageGrilleCouleur;
    TVyxSpeedButton* VyxSpeedButton1;
    TVyxPanel* PanelVisualisationCouleur;
    TVyxPanel* PanelAffichageValeurHexa;

    // Black until a first choice; kept from one use to the next.
    vcl::TColor CouleurChoisie = vcl::clBlack;

    void FormShow();
    void ImageGrilleCouleurMouseMove(int x, int y);
    void ImageGrilleCouleurMouseDown(int x, int y);
    void VyxSpeedButton1Click();

private:
    void MontrerCouleur(vcl::TColor couleur);
};

extern TFicheSelectionCouleurWeb* FicheSelectionCouleurWeb;

// Makes the window once, hidden, with its texts; later calls do nothing.
void PreparerCouleurWeb();
// The window prepared and shown modally: true when a colour was clicked, which `couleur` then holds;
// false on cancel, `couleur` untouched.
bool ChoisirCouleurWeb(vcl::TColor& couleur);
// Module end.
void FinaliserSelectionCouleurWeb();

} // namespace tvl
