#pragma once
// L'impression de la liste des inspecteurs (Ctrl+P sur la liste de l'écran des inspecteurs) : une
// ligne par inspecteur, les colonnes choisies parmi celles du genre 23 du catalogue ; à la première
// utilisation, celles que la liste montre. "Tout" construit sa propre table : l'écran n'en est pas
// changé.
#include <cstdint>
#include <string>
#include <vector>

#include "people/LignesAgents.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/FicheImpListeColonnes.h"
#include "printouts/lists/LignesEcranImpression.h"

namespace tvl {

struct LigneImpListeInspecteur {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

class TFicheImpListeInspecteur : public TFicheImpListeColonnes<LigneImpListeInspecteur> {
public:
    explicit TFicheImpListeInspecteur(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner = nullptr);
    const DemandeImpLignes<LigneListeAgents> Demande;

protected:
    void MontrerRessources() override;
    std::vector<ColonneEcran> ColonnesEcran() override;
    void Remplir() override;
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect) override;
};

// Le texte imprimé d'une colonne pour l'inspecteur courant, comme la liste le montre : le mot de passe
// masqué pour qui ne peut modifier la liste, l'identifiant vide quand un professeur est connecté.
std::string TexteImpListeInspecteur(int code);

DemandeImpLignes<LigneListeAgents> DemandeListeInspecteurs();
SourceLignesEcran<LigneListeAgents> SourceListeInspecteurs(const DemandeImpLignes<LigneListeAgents>& demande);
bool LancerImpListeInspecteur(bool requeteSeule);
void InitialiserImpListeInspecteur();
void FinaliserImpListeInspecteur();

} // namespace tvl
