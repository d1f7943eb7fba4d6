#pragma once
// L'impression de la liste des responsables (Ctrl+P sur l'écran des responsables, dans ses deux
// affichages) : une ligne par responsable nommé (deux au plus par fiche), les colonnes choisies parmi
// celles du genre 14 du catalogue ; à la première utilisation, celles que la liste montre.
#include <cstdint>
#include <string>
#include <vector>

#include "people/pupils/guardians/LignesResponsables.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/FicheImpListeColonnes.h"
#include "printouts/lists/LignesEcranImpression.h"

namespace tvl {


struct LigneImpListeResponsable {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
    uint32_t NumeroResponsable;  // 1 ou 2
};

class TFicheImpListeResponsable : public TFicheImpListeColonnes<LigneImpListeResponsable> {
public:
    explicit TFicheImpListeResponsable(QWidget* owner = nullptr);
    explicit TFicheImpListeResponsable(DemandeImpLignes<LigneTriResponsable> demande, QWidget* owner = nullptr);
    const DemandeImpLignes<LigneTriResponsable> Demande;

protected:
    void MontrerRessources() override;
    std::vector<ColonneEcran> ColonnesEcran() override;
    void Remplir() override;
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect) override;
};

// Le texte imprimé d'une colonne pour le responsable de ce rang de la fiche courante : les identifiants
// vides et le mot de passe masqué quand un professeur est connecté ; "1" ou "0" pour une case.
std::string TexteImpListeResponsable(int code, uint32_t rang);

// La demande que la liste des responsables donne maintenant, et les lignes de ses trois boutons radio.
DemandeImpLignes<LigneTriResponsable> DemandeListeResponsables();
SourceLignesEcran<LigneTriResponsable> SourceListeResponsables(const DemandeImpLignes<LigneTriResponsable>& demande);
bool LancerImpListeResponsable(bool requeteSeule);
void InitialiserImpListeResponsable();
void FinaliserImpListeResponsable();

} // namespace tvl
