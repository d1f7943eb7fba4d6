#pragma once
// The printout of the footer appraisals grid of the report card, as the grid shows it: one line per
// pupil with his general average and the appraisal of one heading, or per pupil a grey header line
// and one line per active heading of the block. A pupil's lines never straddle a page when they fit
// on one; the print command opens it while the footer view is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

struct LigneImpPiedBulletin {
    uint32_t Numero;
    uint32_t LignesSup;  // the following lines this line's cells cover
    uint8_t Gris;
    uint8_t Remplissage; // a line that only keeps room: nothing is drawn on it
    ShortString<100> Texte;
    ShortString<10> Moyenne;
    ShortString<255> Appreciation;
};

// A text wrapped at spaces into a width of printer pixels, in the font (name, points, bold) at the
// printer's resolution; a word wider than the width stands alone on its line. Empty: no line.
std::vector<std::string> CouperLignesImp(const std::string& texte, const std::string& police, int32_t points, bool gras,
                                         int32_t resolution, int32_t largeurPixels);
// The width of a text in that font, in printer pixels.
int32_t LargeurTexteImp(const std::string& texte, const std::string& police, int32_t points, bool gras, int32_t resolution);
// Lines of a text wrapped as above, in the regular font; at least 1.
int32_t CompterLignesImp(const std::string& texte, const std::string& police, int32_t points, int32_t resolution,
                         int32_t largeurPixels);

class TFicheImpAppPiedBulletin : public vcl::TForm {
public:
    explicit TFicheImpAppPiedBulletin(QWidget* owner = nullptr);
    ~TFicheImpAppPiedBulletin() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;

    void FormShow();
    void FormClose();
    // Back from the preview window: printed from there, the form has done its work.
    void FormActivate();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview) and 2 (print); true when the report says it printed.
    bool Imprimer(bool apercu);

    // What the last run built, for the tests (the table itself is freed after each run).
    struct LigneConstruite {
        uint32_t LignesSup;
        bool Gris, Remplissage;
        std::string Texte, Moyenne, Appreciation;
    };
    std::vector<LigneConstruite> LignesConstruites;
    uint32_t LignesParPage = 0;

private:
    void CalculerLignesImpPiedBulletin();
    void AjouterLignesImpEleve(size_t rang);
    void VerifierPlacePageImp(uint32_t lignes);
    void CompleterPageImp();
    void AjouterLigne(const LigneImpPiedBulletin& l);
    int32_t DecouperTexteImp(size_t rang, std::string& appreciation) const;
    TTableStockage* lignes_ = nullptr;
    uint32_t numero_ = 0;
};

// The print command while the footer view is shown: with requeteSeule only whether it answers;
// otherwise the form is opened, or, with an empty grid, the reason shown instead.
bool LancerImpressionAppPiedBulletin(bool requeteSeule);

void InitialiserImpAppPiedBulletin();
void FinaliserImpAppPiedBulletin();

} // namespace tvl
