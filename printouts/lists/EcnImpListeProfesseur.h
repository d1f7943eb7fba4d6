#pragma once
// L'impression de la liste des professeurs (Ctrl+P sur la liste des professeurs de l'onglet des
// données) : une ligne par professeur, les colonnes choisies parmi celles du genre 3 du catalogue ;
// à la première utilisation, celles que la liste montre. Deux lignes de titre : les colonnes des
// identifiants partagent leurs intitulés de groupe sans qu'aucun n'en couvre un autre.
#include <cstdint>
#include <string>
#include <vector>

#include "people/LignesProfesseurs.h"
#include "print/panel/SqueletteImpression.h"
#include "printouts/lists/FicheImpListeColonnes.h"
#include "printouts/lists/LignesEcranImpression.h"

namespace tvl {


struct LigneImpListeProfesseur {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

// Le titre d'une colonne sur les deux lignes de titre : sur la ligne 0, un intitulé de groupe sur les
// colonnes imprimées Premiere à Derniere (à partir de 1), et sur la ligne 1 le texte de la colonne ;
// sans groupe, une cellule sur les deux lignes.
struct TitreColonneProfesseur {
    bool Groupe = false;
    int32_t Premiere = 0, Derniere = 0;
    std::string CleGroupe, CleLigne1;  // CleLigne1 vide : le titre du catalogue
};
// Le titre de la colonne de ce code parmi les codes imprimés (dans l'ordre de la page). Les deux mots
// de passe se groupent quand celui des notes hors ligne suit immédiatement celui d'Internet ;
// l'identifiant garde alors son propre titre, pour que deux intitulés ne se couvrent pas.
TitreColonneProfesseur TitreIdentifiantsProfesseur(int code, const std::vector<int>& imprimes);

class TFicheImpListeProfesseur : public TFicheImpListeColonnes<LigneImpListeProfesseur> {
public:
    explicit TFicheImpListeProfesseur(QWidget* owner = nullptr);
    explicit TFicheImpListeProfesseur(DemandeImpLignes<LigneTriProfesseur> demande, QWidget* owner = nullptr);
    const DemandeImpLignes<LigneTriProfesseur> Demande;
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande) override;

protected:
    void MontrerRessources() override;
    std::vector<ColonneEcran> ColonnesEcran() override;
    void Remplir() override;
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect) override;

private:
    void DessinerTitre(int code, TQRVCLBande& bande, int32_t ligne, vcl::TCanvas& canvas, vcl::TRect& rect);
    std::vector<int> codesImprimes_;
};

// Le titre d'une colonne dans la liste d'aperçu, sur sa seule ligne de titre de la largeur donnée
// (pixels du canevas) : le titre long, repliable sur deux lignes, tant que la cellule en a la moitié
// plus 8 pixels, sinon le court.
std::string TitreApercuListeProfesseur(const TColonnesImpressionListe& colonnes, const std::string& nom, vcl::TCanvas& canvas,
                                       int32_t largeur);

// Le texte imprimé d'une colonne pour le professeur courant : les identifiants vides et le mot de
// passe masqué quand un professeur est connecté.
std::string TexteImpListeProfesseur(int code);

// La demande que la liste des professeurs donne maintenant, et les lignes de ses trois boutons radio.
DemandeImpLignes<LigneTriProfesseur> DemandeListeProfesseurs();
SourceLignesEcran<LigneTriProfesseur> SourceListeProfesseurs(const DemandeImpLignes<LigneTriProfesseur>& demande);
bool LancerImpListeProfesseur(bool requeteSeule);
void InitialiserImpListeProfesseur();
void FinaliserImpListeProfesseur();

} // namespace tvl
