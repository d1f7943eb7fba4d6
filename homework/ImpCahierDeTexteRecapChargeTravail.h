#pragma once
// The printout of the classes' workload: for each class printed, its works due within the recap
// period under a heading per due day and a row per subject, each work with the day it was given
// and on request its files and links beside it; all the classes one after the other or one class a
// page. The workload's screen opens it on the print command.
#include <cstdint>
#include <vector>

#include "homework/ChargeDeTravail.h"
#include "homework/ImpCahierRecapFamille.h"

namespace tvl {

// Its own row kinds: 3 class, 4 due day, 5 subject, 6 work line.
enum : uint8_t {
    kImpChargeCdTClasse = 3,
    kImpChargeCdTJour = 4,
    kImpChargeCdTMatiere = 5,
    kImpChargeCdTTravail = 6,
};

class TFicheImpCdTRecapitulatifChargeTravail : public TFicheImpCdTRecapFamille {
public:
    explicit TFicheImpCdTRecapitulatifChargeTravail(QWidget* owner = nullptr);
    // Opened by the workload's screen, which gives the class list's selection and rows and the
    // period's label through the request.
    explicit TFicheImpCdTRecapitulatifChargeTravail(DemandeImpRecapCdT demande, QWidget* owner = nullptr);
    ~TFicheImpCdTRecapitulatifChargeTravail() override;

    QCheckBox* CheckBoxUnePageParClasse = nullptr;

    void Remplir(uint32_t parPage) override;
    // The rows for those classes, in their order, R rows a page (the row table created by the caller);
    // each class's workload rows built for it over the recap period.
    void ConstruireLignes(uint32_t parPage, const std::vector<uint32_t>& classes);
    // The classes the radio chooses: the list's selected rows, the extracted classes, every class.
    std::vector<uint32_t> ClassesAImprimer(TRessourceImpression ressource) const;

protected:
    void PreparerRessources(TQRVCLImprimante& p) override;
    void DefinirRessources(TQRVCLImprimante& p) override;
    const char* CleCaseUneParPage() const override { return "EcnImpCdTRecapChargeUneClasseParPage"; }

private:
    void LignesDeLaClasse(const std::vector<LigneChargeDeTravail>& rangs, const std::string& nom, bool uneParPage);
};

// The print command's answer while the workload is shown, the form opened with the screen's request
// (AffCahierDeTexteRecapitulatif.cpp).
bool LancerImpCdTRecapitulatifChargeTravail(bool requeteSeule);

void InitialiserImpCahierDeTexteRecapChargeTravail();
void FinaliserImpCahierDeTexteRecapChargeTravail();

} // namespace tvl
