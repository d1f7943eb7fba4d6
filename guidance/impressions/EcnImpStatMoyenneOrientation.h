#pragma once
// The printout of the averages observed by orientation (view 2 of the guidance statistics host):
// a label column and eighteen value columns, six orientations of three values a page of
// orientations; the title, step and level rows and the orientations' headers again at the top of
// every page; each subject or class row, then the general row. It lays out the view's figures and
// computes none.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"
#include "tables/orientation/TvlAffStatMoyenneOrientation.h"

namespace tvl {

class TQRVCLImprimante;

constexpr int kValeursImpStatMoyOrientation = 18, kOrientationsParPageImpStatMoy = 6;
// The title and header block, and the fewest rows a page must hold: that block, and a note row never
// started with four rows or fewer left.
constexpr uint32_t kLignesEnteteImpStatMoy = 10, kLignesParPageMinImpStatMoy = kLignesEnteteImpStatMoy + 5;

// The kinds of a printed row; a new row is a blank one.
enum : uint8_t {
    kVideImpStatMoy = 0,
    kTitrePageImpStatMoy,
    kEtapeImpStatMoy,
    kNiveauImpStatMoy,
    kOrientationImpStatMoy,
    kMoyenneImpStatMoy,
    kNoteImpStatMoy,
    kMoyenneGeneraleImpStatMoy,
};

struct LigneImpStatMoyenneOrientation {
    uint32_t Numero;
    uint32_t ColonnesUtilisees; // 3 × the orientations of the page + 1
    uint8_t Genre;
    ShortString<100> Libelle;
    std::array<ShortString<50>, kValeursImpStatMoyOrientation> Cellules;
};

// What the printout reads from the view.
struct SourceImpStatMoyenneOrientation {
    std::vector<std::string> Orientations; // the columns' codes
    std::vector<LigneStatMoyennes> Lignes;
    LigneStatMoyennes Generale;
    int Ordonnee = 0; // 0 by subject, 1 by class
    std::string TexteOrdonnee, TexteEtape, Niveau;
};

// The view's figures and texts; nothing while it is not shown.
SourceImpStatMoyenneOrientation SourceEcranStatMoyenneOrientation();

// The printed rows for pages of `parPage` rows; none below kLignesParPageMinImpStatMoy.
std::vector<LigneImpStatMoyenneOrientation> LignesImpStatMoyenneOrientation(const SourceImpStatMoyenneOrientation& source,
                                                                             uint32_t parPage);

class TFicheImpStatMoyenneOrientation : public vcl::TForm {
public:
    explicit TFicheImpStatMoyenneOrientation(std::function<SourceImpStatMoyenneOrientation()> source, QWidget* owner = nullptr);
    ~TFicheImpStatMoyenneOrientation() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    std::function<SourceImpStatMoyenneOrientation()> lire_;
    SourceImpStatMoyenneOrientation source_;
    TLignesImpression<LigneImpStatMoyenneOrientation> lignes_;
};

// The print command's answer while view 2 of the statistics host is shown.
bool LancerImpStatMoyenneOrientation(bool requeteSeule);

void InitialiserImpStatMoyenneOrientation();
void FinaliserImpStatMoyenneOrientation();

} // namespace tvl
