#pragma once
// La liste latérale des matières d'équivalence que deux écrans des résultats posent dans leur
// panneau : l'historique sur plusieurs années (toutes les matières d'équivalence, plusieurs lignes
// choisies possibles) et la saisie des fiches du brevet (les disciplines d'examen des élèves des
// classes choisies). La liste ne modifie rien ; la matière d'équivalence de la première ligne
// choisie est gardée pour ces écrans.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheListeMetaMatiere : public vcl::TForm {
public:
    explicit TFicheListeMetaMatiere(QWidget* owner = nullptr);
    TVyxPanel* PanelListeMetaMatiere;
    TVyxSortedStringList* ListeMetaMatiere;
    TVyxPanel* PanelFenetreMetaMatiere;
    TVyxPanel* PanelTitreMetaMatiere;
    TVyxPanel* TitreListeMetaMatiere;
    vcl::TLabel* LabelMetaMatiere;
    TVyxPanel* TitreSelectionListeMetaMatiere;
    // Les lignes : les matières d'équivalence dans l'ordre de leurs noms.
    std::vector<uint32_t> Lignes;
    bool ModeFicheBrevet = false;

    void DeclarerColonne();
    void DefinirLignes(std::vector<uint32_t> metas);
    void EnregistrerSelection();
    void AfficherInfos();
    int LigneDe(uint32_t meta) const;
};

// Posée dans l'hôte (rien quand elle l'est déjà), puis remplie.
void AfficherListeMetaMatieres(QWidget* hote, bool modeFicheBrevet);
void RetirerListeMetaMatieres();
void RemplirListeMetaMatieres();
void RemplirListeDisciplinesBrevet();
void DisposerListeMetaMatieres();
TFicheListeMetaMatiere* FicheListeMetaMatiere();
bool ListeMetaMatieresAncree();
// La matière d'équivalence choisie, 0 sans choix.
uint32_t MetaMatiereChoisie();
// Le professeur enseigne dans la classe une matière rattachée à cette matière d'équivalence.
bool ProfesseurEnseigneMetaMatiereDansClasse(uint32_t professeur, uint32_t classe, uint32_t metaMatiere);

void InitialiserListeMetaMatiere();
void FinaliserListeMetaMatiere();

} // namespace tvl
