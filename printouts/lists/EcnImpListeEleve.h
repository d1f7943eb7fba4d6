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

// Ce que la liste des élèves de l'onglet des données donne à son impression quand la commande
// l'ouvre ; un appelant sans la liste donne la sienne (vide : "Tout" seul).
struct DemandeImpListeEleve {
    std::vector<uint32_t> Montres;       // les élèves des lignes montrées, dans l'ordre de l'écran
    std::vector<uint32_t> Selection;     // les élèves des lignes sélectionnées, dans l'ordre de la liste
    std::vector<ColonneEcran> Colonnes;  // les colonnes montrées, dans l'ordre de la liste
};
// La demande que la liste des élèves donne maintenant.
DemandeImpListeEleve DemandeListeEleves();

// Une ligne imprimée : l'élève (numéro d'enregistrement).
struct LigneImpListeEleve {
    uint32_t Numero;
    uint32_t NumeroEnregistrement;
};

class TFicheImpListeEleve : public TFicheImpListeColonnes<LigneImpListeEleve> {
public:
    explicit TFicheImpListeEleve(QWidget* owner = nullptr);
    explicit TFicheImpListeEleve(DemandeImpListeEleve demande, QWidget* owner = nullptr);

    const DemandeImpListeEleve Demande;

protected:
    void MontrerRessources() override;
    std::vector<ColonneEcran> ColonnesEcran() override;
    void Remplir() override;
    int CodeColonne(const std::string& nom) const override;
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect) override;
};

// Les élèves des trois boutons radio de la demande, dans l'ordre de l'impression.
std::vector<uint32_t> ElevesAImprimer(const DemandeImpListeEleve& demande, TRessourceImpression ressource);
// Tous les élèves à imprimer (sans les historiques), triés comme la liste trie les siens.
SourceRessourcesEcran SourceListeEleves();

// Sous la clé "impListeEleve" de l'aiguillage : la fiche ouverte (requeteSeule : rien de créé).
bool LancerImpListeEleve(bool requeteSeule);

void InitialiserImpListeEleve();
void FinaliserImpListeEleve();

} // namespace tvl
