#pragma once
// L'impression de la liste des groupes, jumelle de celle des classes (EcnImpListeClasse.h) : la liste
// des groupes (genre 5 du catalogue) ou leurs élèves groupe par groupe (genre 11), chaque groupe sur
// une page neuve sous son nom.
#include "printouts/lists/EcnImpListeClasse.h"

namespace tvl {

class TFicheImpListeGroupe : public TFicheImpListeRessource {
public:
    explicit TFicheImpListeGroupe(QWidget* owner = nullptr);
    explicit TFicheImpListeGroupe(DemandeImpListeRessource demande, QWidget* owner = nullptr);
    ~TFicheImpListeGroupe() override;

protected:
    std::vector<LigneTriRessource> Ressources(TRessourceImpression ressource) const override;
    uint32_t NombreTout() const override;
    uint32_t NombreSelection() const override;
    uint32_t NombreExtraction() const override;
    std::string NomRessource(uint32_t ressource) const override;

public:
    bool ColonneListeImprimee(int code) const override;
    CelluleImpListeRessource CelluleListe(int code, const LigneImpListeRessource& ligne) const override;
};

bool LancerImpListeGroupe(bool requeteSeule);

void InitialiserImpListeGroupe();
void FinaliserImpListeGroupe();

} // namespace tvl
