#pragma once
// The printout of a pupil's absence and lateness totals: for each pupil, on a page of his own, the
// half-days of absence (all, receivable, not receivable) and the lateness count, per period of his
// class and then per month of the school year, as DefinirLibellesPeriodesClasse computes them. Each
// table opens with its two heading rows, repeated at the top of a page it goes on to; every page
// opens with the school year and the pupil.
//
// Only the batch of documents per pupil makes it: mode 1 shows its options inside the batch's run,
// mode 2 prints silently, pupil by pupil, with the options saved.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/ElevesLotImpression.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLBande;
class TQRVCLImprimante;

// A printed row's kind.
enum : uint8_t { kLigneCumulVide = 0, kLigneCumulEntete1 = 1, kLigneCumulEntete2 = 2, kLigneCumulPeriode = 3, kLigneCumulMois = 4 };

struct LigneImpCumulAbsRet {
    uint32_t Numero;
    uint8_t TypeLigne;
    uint32_t Eleve;  // kept on every row of the pupil, spacers included
    // label, all absences, receivable, not receivable, lateness
    std::array<ShortString<50>, 5> Cellules;
    uint8_t FinDeBloc;  // the last period, or the twelfth month
};

// A figure with one decimal, in the user's decimal separator: "0.0" for none.
std::string TexteChiffreCumulAbsRet(float valeur);

// The pupil's rows after those already in `lignes`, with R rows a page; `completer` pads his last
// page so that the next pupil starts on a page of his own.
void AjouterEleveImpCumulAbsRet(std::vector<LigneImpCumulAbsRet>& lignes, uint32_t eleve, const ChiffresAbsencesVS& chiffres,
                                uint32_t parPage, bool completer);

class TFicheImpEleveAbsenceRetardCumul : public vcl::TForm {
public:
    // The batch's constructor: mode 1 embedded, 2 silent; `lot` gives the pupils at each run,
    // ImprimerSelection says which of its lists.
    TFicheImpEleveAbsenceRetardCumul(QWidget* owner, uint8_t mode, std::function<ElevesLotImpression()> lot);
    ~TFicheImpEleveAbsenceRetardCumul() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    bool ImprimerSelection = true;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu) { return Imprimer(apercu ? 1 : 2, 0); }
    // The run: 1 preview, 2 print, 3 closes; `eleve` alone when given. True when pages were prepared.
    bool Imprimer(uint32_t bouton, uint32_t eleve);
    std::vector<uint32_t> ElevesAImprimer() const;
    const std::vector<LigneImpCumulAbsRet>& Lignes() const { return construites_; }
    uint8_t Mode() const { return mode_; }

private:
    void Dessiner(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect, int32_t colonne);

    std::function<ElevesLotImpression()> lot_;
    ElevesLotImpression eleves_;
    uint8_t mode_ = 0;
    uint32_t eleve_ = 0;
    bool lue_ = false;
    TLignesImpression<LigneImpCumulAbsRet> lignes_;
    std::vector<LigneImpCumulAbsRet> construites_;
};

} // namespace tvl
