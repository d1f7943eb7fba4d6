#pragma once
// The printout of the guidance statistics (Ctrl+P on the orientation rates): the rows of the upper
// list as it shows them (same order, same detail level, same texts), with the model's shown
// rubriques in the model's order and the percentage column, in landscape. Its printed widths are
// its own: the model is not written.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"
#include "tables/orientation/StatOrientationClasse.h"

namespace tvl {

class TQRVCLImprimante;

struct LigneImpOrientationStatistique {
    uint32_t Numero;
    int32_t Cle2, Cle3, Cle4;
    int32_t NiveauDetail;
    std::array<ShortString<50>, kNombreRubriquesOrientation> Textes; // by rubrique
    uint16_t FormatEleve; // 0 left on a pupil row, 2 right (a count)
    ShortString<30> TextePourcentage;
};

// The printed widths of rubriques 0 to 13 and of the percentage, in tenths of a millimetre before
// scaling.
inline constexpr std::array<double, 14> kLargeursImpOrientationStatistique = {80,  80,  120, 120, 180, 180, 60,
                                                                              160, 130, 130, 150, 130, 120, 180};
inline constexpr double kLargeurPourcentageImpOrientationStatistique = 70;

// The rows copied from the upper list of the statistics shown.
std::vector<LigneImpOrientationStatistique> LignesImpOrientationStatistique();

// A printed column: its rubrique (-1 the percentage) and its width before the page's scale.
struct ColonneImpOrientationStatistique {
    int Rubrique;
    double Largeur;
};
// The columns of a model: its shown rubriques but the origin in order-code order, then the
// percentage; and the scale that makes them fill the printable width W (tenths of a millimetre),
// the origin's width counted when it is shown.
std::vector<ColonneImpOrientationStatistique> ColonnesImpOrientationStatistique(const ModeleOrientation& m, double w,
                                                                                double& echelle);

class TFicheImpOrientationStatistique : public vcl::TForm {
public:
    explicit TFicheImpOrientationStatistique(QWidget* owner = nullptr);
    ~TFicheImpOrientationStatistique() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    ResultatPassage DernierPassage;
    // The model and the titles taken when the form was made.
    ModeleOrientation Modele{};
    std::string LibelleEtape;
    std::vector<std::string> TitresColonnes; // of the last run, for the tests

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void DessinerCellule(int rubrique, int position, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                         vcl::TCanvas& c, vcl::TRect& r);
    TLignesImpression<LigneImpOrientationStatistique> lignes_;
};

bool LancerImpOrientationStatistique(bool requeteSeule);

void InitialiserImpOrientationStatistique();
void FinaliserImpOrientationStatistique();

} // namespace tvl
