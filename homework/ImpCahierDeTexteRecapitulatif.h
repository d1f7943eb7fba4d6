#pragma once
// The printout of the notebook recap of a class or group: the recap's entry rows over the recap
// period, under a heading per day, all the chosen subjects at once or one subject a page, with on
// request the entries' files and links. The recap's screen opens it on the print command.
#include <cstdint>
#include <string>
#include <vector>

#include "homework/ImpCahierRecapFamille.h"
#include "homework/RecapitulatifCahierDeTexte.h"

namespace tvl {

// Its own row kinds: 3 day, 4 time and subject, 5 content line, 6 work line.
enum : uint8_t {
    kImpRecapCdTJour = 3,
    kImpRecapCdTCours = 4,
    kImpRecapCdTContenu = 5,
    kImpRecapCdTTravail = 6,
};

class TFicheImpCdTRecapitulatif : public TFicheImpCdTRecapFamille {
public:
    explicit TFicheImpCdTRecapitulatif(QWidget* owner = nullptr);
    // Opened by the recap's screen, which gives its class or group, its chosen subjects and the
    // period's label through the request.
    explicit TFicheImpCdTRecapitulatif(DemandeImpRecapCdT demande, QWidget* owner = nullptr);
    ~TFicheImpCdTRecapitulatif() override;

    QCheckBox* CheckBoxUnePageParMatiere = nullptr;

    void Remplir(uint32_t parPage) override;
    // The rows into the row table (created by the caller), R rows a page; `matieres` the subjects
    // printed, in their order; the recap's rows built for them with the saved options over the recap
    // period.
    void ConstruireLignes(uint32_t lignesParPage, const std::vector<uint32_t>& matieres);
    // The subjects printed: the request's chosen ones, or every subject of the period.
    std::vector<uint32_t> MatieresAImprimer(bool selection) const;

protected:
    void PreparerRessources(TQRVCLImprimante& p) override;
    void DefinirRessources(TQRVCLImprimante& p) override;
    const char* CleCaseUneParPage() const override { return "EcnImpCdTRecapitulatifUneMatiereParPage"; }

private:
    void LignesDuRecap(const std::vector<LigneRecapCahierDeTexte>& rangs, bool uneParPage);
    CibleRecapCahierDeTexte Cible() const { return {Demande.Groupes, Demande.Numero}; }

    std::vector<uint32_t> periode_;
};

// The print command's answer while the recap is shown, the form opened with the screen's request
// (AffCahierDeTexteRecapitulatif.cpp).
bool LancerImpCdTRecapitulatif(bool requeteSeule);

void InitialiserImpCahierDeTexteRecapitulatif();
void FinaliserImpCahierDeTexteRecapitulatif();

} // namespace tvl
