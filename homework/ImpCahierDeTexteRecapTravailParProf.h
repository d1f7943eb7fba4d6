#pragma once
// The printout of the work given by a teacher: for each class (or group) printed, the works the
// teacher set that are due within the recap period, under a heading per subject and per due day,
// each with the day it was given and on request its files and links beside it; the classes one
// after the other or one a page. The work-given screen opens it on the print command.
#include <cstdint>
#include <vector>

#include "homework/ImpCahierRecapFamille.h"
#include "homework/TravailDonne.h"

namespace tvl {

// Its own row kinds: 3 subject, 4 due day, 5 work line.
enum : uint8_t {
    kImpTravailProfCdTMatiere = 3,
    kImpTravailProfCdTJour = 4,
    kImpTravailProfCdTTravail = 5,
};

class TFicheImpCdTRecapitulatifTravailParProf : public TFicheImpCdTRecapFamille {
public:
    explicit TFicheImpCdTRecapitulatifTravailParProf(QWidget* owner = nullptr);
    // Opened by the work-given screen, which takes its table back and gives the teacher, the resource
    // list's kind, selection and rows and the period's label through the request.
    explicit TFicheImpCdTRecapitulatifTravailParProf(DemandeImpRecapCdT demande, QWidget* owner = nullptr);
    ~TFicheImpCdTRecapitulatifTravailParProf() override;

    QCheckBox* CheckBoxUnePageParClasse = nullptr;
    // The teacher whose work is printed (0 none), and whether groups are printed rather than classes.
    uint32_t Professeur = 0;
    bool Groupes = false;

    void Remplir(uint32_t parPage) override;
    // The rows for those classes or groups, in their order, R rows a page (the row table created by
    // the caller).
    void ConstruireLignes(uint32_t parPage, const std::vector<uint32_t>& ressources);
    // The classes or groups the radio chooses: the list's selected rows, else every extracted one.
    std::vector<uint32_t> RessourcesAImprimer(TRessourceImpression ressource) const;

protected:
    void PreparerRessources(TQRVCLImprimante& p) override;
    void DefinirRessources(TQRVCLImprimante& p) override;
    const char* CleCaseUneParPage() const override;

private:
    void LignesDeLaRessource(const std::vector<LigneTravailDonne>& rangs, const std::string& nom, bool uneParPage);
};

// The print command's answer while the work given is shown, the form opened with the screen's request
// (AffCahierDeTexteRecapitulatif.cpp).
bool LancerImpCdTRecapitulatifTravailParProf(bool requeteSeule);

void InitialiserImpCahierDeTexteRecapTravailParProf();
void FinaliserImpCahierDeTexteRecapTravailParProf();

} // namespace tvl
