#pragma once
// The printout of the missed-meals recap: one line per pupil (and per class when the view groups by
// class) with classes, regime, absences, lunches and dinners missed, then a totals line, under three
// title rows. It takes its view's source as the recap list's printout does (ImpRecapListeAbsRet.h).
#include <cstdint>
#include <functional>
#include <string>

#include "schoollife/recap/ImpRecapListeAbsRet.h"

namespace tvl {

// A printed row of the missed-meals recap.
struct LigneImpRecapRepas {
    uint32_t Numero;
    uint8_t EstTotal;
    uint8_t EstClasse;
    ShortString<100> Nom, Classes, Regime, Absences, Midi, Soir;
};

constexpr uint32_t kLignesFixesImpRecapRepas = 3;

class TFicheImpRecapRepasAbsRet : public TFicheImpRecap {
public:
    explicit TFicheImpRecapRepasAbsRet(std::function<SourceImpRecap()> source, QWidget* owner = nullptr);
    ~TFicheImpRecapRepasAbsRet() override;

    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande) override;
    bool QRVCLReport1Lire(uint32_t ligne) override;
    void Remplir() override;
    TLignesImpression<LigneImpRecapRepas>& Lignes() { return lignes_; }

protected:
    TDocumentImpression& Document() override { return lignes_; }

private:
    void DessinerCellule(int champ, int rang, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    TLignesImpression<LigneImpRecapRepas> lignes_;
};

// The view's source as it stands (RecapRepas.cpp); empty while the view is not shown.
SourceImpRecap SourceEcranRecapRepas();
// The print command's answer while the missed-meals recap is the recaps host's current view.
bool LancerImpRecapRepasAbsRet(bool requeteSeule);

void InitialiserImpRecapRepasAbsRet();
void FinaliserImpRecapRepasAbsRet();

} // namespace tvl
