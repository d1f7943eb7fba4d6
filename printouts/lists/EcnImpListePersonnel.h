#pragma once
// L'impression de la liste des personnels (Ctrl+P sur l'écran des personnels, sauf quand il montre
// la fiche d'identité d'un membre) : une ligne par membre du personnel, inspecteurs exclus, les
// colonnes choisies parmi celles du genre 21 du catalogue ; à la première utilisation, celles que la
// liste montre.
#include <cstdint>
#include <string>
#include <vector>

#include "people/LignesAgents.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/FicheImpListeColonnes.h"
#include "printouts/lists/LignesEcranImpression.h"

namespace tvl {

struct LigneImpListePersonnel {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

class TFicheImpListePersonnel : public TFicheImpListeColonnes<LigneImpListePersonnel> {
public:
    explicit TFicheImpListePersonnel(QWidget* owner = nullptr);
    explicit TFicheImpListePersonnel(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner = nullptr);
    const DemandeImpLignes<LigneListeAgents> Demande;

protected:
    void MontrerRessources() override;
    std::vector<ColonneEcran> ColonnesEcran() override;
    void Remplir() override;
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect) override;
};

// Le texte imprimé d'une colonne pour le membre courant ; "1" ou "0" pour une case, qui n'est cochée
// qu'avec son numéro ou son adresse ; l'identifiant vide et le mot de passe masqué quand un
// professeur est connecté.
std::string TexteImpListePersonnel(int code);

// La demande que la liste des personnels donne maintenant, et les lignes de ses trois boutons radio.
DemandeImpLignes<LigneListeAgents> DemandeListePersonnels();
SourceLignesEcran<LigneListeAgents> SourceListePersonnels(const DemandeImpLignes<LigneListeAgents>& demande);
bool LancerImpListePersonnel(bool requeteSeule);
void InitialiserImpListePersonnel();
void FinaliserImpListePersonnel();

} // namespace tvl
