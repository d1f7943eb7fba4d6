#pragma once
// L'impression de la liste des élèves (Ctrl+P sur la liste des élèves de l'onglet des données) : une
// ligne par élève, les colonnes que l'utilisateur choisit parmi celles du genre 9 du catalogue, dans
// son ordre et à ses largeurs ; à la première utilisation, celles que la liste montre. Les lignes
// suivent l'écran : la sélection dans l'ordre de la liste, l'extraction dans l'ordre de l'écran, tout
// (sans les élèves historiques) trié comme l'écran trie ; l'écran n'en est pas changé. L'exemple
// complet des impressions de listes aux colonnes choisies (print/panel/SqueletteImpression.h et
// ColonnesImpressionListe.h).
#include <cstdint>
#include <string>
#include <vector>

#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/FicheImpListeColonnes.h"

namespace tvl {

struct SourceRessourcesEcran;

// Une ligne imprimée : l'élève (numéro d'enregistrement).
struct LigneImpListeEleve {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

class TFicheImpListeEleve : public TFicheImpListeColonnes<LigneImpListeEleve> {
public:
    explicit TFicheImpListeEleve(QWidget* owner = nullptr);
    ~TFicheImpListeEleve() override;

protected:
    void MontrerRessources() override;
    std::vector<ColonneEcran> ColonnesEcran() override;
    void Remplir() override;
    int CodeColonne(const std::string& nom) const override;
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect) override;
};

// Ce que l'impression lit de la liste des élèves pour ses trois boutons radio.
SourceRessourcesEcran SourceListeEleves();

// Sous la clé "impListeEleve" de l'aiguillage : la fiche ouverte (requeteSeule : rien de créé).
bool LancerImpListeEleve(bool requeteSeule);

void InitialiserImpListeEleve();
void FinaliserImpListeEleve();

} // namespace tvl
