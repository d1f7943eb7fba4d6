#pragma once
// L'impression du tableau de la page des statistiques Zentil (Ctrl+P sur cette page, les classes
// choisies à côté) : la fiche, les options, les modes et les ressources de l'impression des moyennes
// des classes ; ses lignes, ses pages et ses colonnes de printouts/results/TvlImpResultatZentil.h.
#include <vector>

#include "printouts/results/EcnImpResultatClasseMoyenne.h"
#include "printouts/results/TvlImpResultatZentil.h"

namespace tvl {

class TFicheImpResultatZentil : public TFicheImpResultatMoyennes {
public:
    explicit TFicheImpResultatZentil(QWidget* owner = nullptr);

    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande) override;
    bool QRVCLReport1Lire(uint32_t ligne) override;

    // Le plan des pages du dernier passage.
    PlanZentil PlanZentilImp;

protected:
    TDocumentImpression& Document() override { return lignesZentil_; }
    void CommencerPassage(uint32_t lignesParPage) override;
    bool ColonnesTiennent() const override;
    void AjouterTableau(const std::vector<uint32_t>& ressources) override;

private:
    MesuresZentil MesuresZentilImp() const;
    void PeindreZentil(int genre, int32_t indice, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, const vcl::TRect& rect);

    TLignesImpression<TLigneTableauZentil> lignesZentil_;
};

// Sous la clé "impResultatZentil" de l'aiguillage : la fiche ouverte sur la page des statistiques
// Zentil quand son tableau des moyennes est ancré.
bool LancerImpResultatZentil(bool requeteSeule);

void InitialiserImpResultatZentil();
void FinaliserImpResultatZentil();

} // namespace tvl
