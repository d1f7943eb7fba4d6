#pragma once
// The printout of the establishment's month table (view 7): two header rows, one row per month as
// the view's getters write it, the two header rows again at every page start, then the totals row;
// the level or class of the view in the title rows. It lays out the view's texts and computes none.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// The view's columns, months first.
constexpr int kColonnesImpStatEtab = 17;

// The kinds of a printed row; a new row is an empty one.
enum : uint8_t {
    kEnteteHautImpStatEtab = 0,
    kEnteteBasImpStatEtab = 1,
    kMoisImpStatEtab = 2,
    kTotalImpStatEtab = 3,
    kVideImpStatEtab = 4,
};

struct LigneImpStatAbsenceEtab {
    uint32_t Numero;
    uint8_t Genre;
    std::array<ShortString<40>, kColonnesImpStatEtab> Textes;
    uint8_t Style;
    uint32_t CouleurTexte;
    uint32_t CouleurFond;
};

using TextesImpStatEtab = std::array<std::string, kColonnesImpStatEtab>;

// What the printout reads from the view: the months' texts in its order, the totals row's, the
// class or level line, the counting mode's text.
struct SourceImpStatEtab {
    std::vector<TextesImpStatEtab> Mois;
    TextesImpStatEtab Total;
    std::string Filtre;
    std::string Comptage;
};

// The view's texts as its getters give them (StatEtabAbsEcran.cpp); no month while the view is not
// shown.
SourceImpStatEtab SourceEcranStatEtab();

// The printed rows for pages of `parPage` data rows (at least the two header rows and a month).
std::vector<LigneImpStatAbsenceEtab> LignesImpStatEtab(const SourceImpStatEtab& source, uint32_t parPage);

// The relative widths of the seventeen columns.
extern const std::array<double, kColonnesImpStatEtab> LargeursImpStatEtab;

constexpr uint32_t kLignesFixesImpStatEtab = 2, kLignesParPageMinImpStatEtab = 4;

class TFicheImpStatAbsenceEtablissement : public vcl::TForm {
public:
    explicit TFicheImpStatAbsenceEtablissement(std::function<SourceImpStatEtab()> source, QWidget* owner = nullptr);
    ~TFicheImpStatAbsenceEtablissement() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    TLignesImpression<LigneImpStatAbsenceEtab>& Lignes() { return lignes_; }
    const SourceImpStatEtab& Source() const { return source_; }

private:
    void DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    std::function<SourceImpStatEtab()> lire_;
    SourceImpStatEtab source_;
    TLignesImpression<LigneImpStatAbsenceEtab> lignes_;
};

// The print command's answer (StatEtabAbsEcran.cpp) while view 7 is the statistics host's current view.
bool LancerImpStatAbsenceEtablissement(bool requeteSeule);

void InitialiserImpStatEtabAbs();
void FinaliserImpStatEtabAbs();

} // namespace tvl
