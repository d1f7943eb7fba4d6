#pragma once
// L'impression de la liste des matières (Ctrl+P sur la liste des matières de l'onglet des données) :
// une ligne par matière, code, libellé, libellé long et matière d'équivalence (sa pastille de couleur
// et son nom court, son libellé), les colonnes choisies parmi celles du genre 1 du catalogue ; à la
// première utilisation, celles que la liste montre. La matière par défaut n'est jamais imprimée.
// "Tout" imprime toutes les autres, même sans matière d'équivalence (cellules d'équivalence vides),
// triées comme la liste trie ; son nombre est celui des lignes imprimées.
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/LignesMatieres.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/FicheImpListeColonnes.h"

namespace tvl {

// Une ligne imprimée : la matière (numéro d'enregistrement).
struct LigneImpListeMatiere {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

// Les colonnes de la liste des matières par code (0 la colonne fictive, 1 à 5) ; -1 pour un autre nom.
int CodeColonneMatiere(const std::string& nom);

// Les matières à imprimer, dans l'ordre de l'impression : la sélection dans l'ordre de la liste,
// les lignes de la liste, ou toutes sauf la matière par défaut triées comme la liste ; la liste
// telle que la commande la donne, la liste de l'onglet des données maintenant sans elle.
std::vector<uint32_t> MatieresAImprimer(TRessourceImpression ressource,
                                        const ListeMatieresMontree& liste = LireListeMatieresMontree());

class TFicheImpListeMatiere : public TFicheImpListeColonnes<LigneImpListeMatiere> {
public:
    explicit TFicheImpListeMatiere(QWidget* owner = nullptr);
    explicit TFicheImpListeMatiere(ListeMatieresMontree demande, QWidget* owner = nullptr);
    const ListeMatieresMontree Demande;
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande) override;

protected:
    void MontrerRessources() override;
    std::vector<ColonneEcran> ColonnesEcran() override;
    void Remplir() override;
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect) override;

private:
    void DessinerTitre(int code, TQRVCLBande& bande, int32_t ligne, vcl::TCanvas& canvas, vcl::TRect& rect);
    // Les positions imprimées (à partir de 1) des deux colonnes d'équivalence, 0 non imprimée.
    int32_t positionEquivalence_ = 0, positionEquivalenceLongue_ = 0;
};

bool LancerImpListeMatiere(bool requeteSeule);

void InitialiserImpListeMatiere();
void FinaliserImpListeMatiere();

} // namespace tvl
