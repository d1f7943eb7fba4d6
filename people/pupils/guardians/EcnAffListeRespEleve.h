#pragma once
// La page des élèves des responsables choisis, dans l'écran des données des responsables : une ligne
// de cinq lignes de texte par élève (nom et prénom, naissance, classe de l'année, numéro national,
// redoublement), triée par nom, prénom et date de naissance, un élève n'y figurant qu'une fois. Un
// double clic sur un élève ouvre sa fiche dans la page Élèves de l'onglet des données, sauf pour un
// professeur connecté. Une seule instance, ancrée dans le panneau qu'on lui donne puis retirée.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

struct LigneEleveDuResponsable {
    uint32_t Eleve = 0; // numéro d'enregistrement
    std::string Nom;    // 25 caractères au plus
    std::string Prenom; // normalisé, 25 caractères au plus
    double Naissance = 0;
    std::string Classes; // la classe de l'année, 30 caractères au plus
    std::string NumeroNational; // 13 caractères au plus
    uint8_t Redoublant = 0;
};

class TFicheAffichageListeRespEleve : public vcl::TForm {
public:
    explicit TFicheAffichageListeRespEleve(QWidget* owner = nullptr);
    ~TFicheAffichageListeRespEleve() override;

    TVyxPanel* PanelListeRespEleve;
    TVyxPanel* PanelTitreListeRespEleve;
    TVyxSortedStringList* ListeEleves;

    // La colonne unique "1" ; l'ouverture d'un élève seulement sans professeur connecté.
    void DeclarerColonne();
    void ListeElevesMouseMove(int x, int y);
};

void AttacherListeRespEleve(QWidget* hote);
void DetacherListeRespEleve();
// Ancrée et reconstruire : les lignes refaites, la liste à leur nombre, la vue courante redisposée.
void ActualiserListeRespEleve(bool reconstruire);
void DisposerListeRespEleve();
// La largeur de la page pour la classe de largeur de la fenêtre.
int LargeurListeRespEleve();

// Les lignes : les élèves des responsables sélectionnés dans la vue des responsables.
void ElevesDuResponsableConstruire();
// L'élève courant ajouté ; False quand un élève de mêmes nom, prénom et date de naissance y est déjà.
bool AjouterEleveDuResponsable();
const std::vector<LigneEleveDuResponsable>& ElevesDuResponsable();
// L'élève de la ligne (à partir de 1) devient la sélection des élèves, et sa fiche s'ouvre dans la
// page Élèves de l'onglet des données.
void OuvrirEleveDuResponsable(int ligne);

bool ListeRespEleveAncree();
// La fiche ancrée, nulle sinon.
TFicheAffichageListeRespEleve* FicheListeRespEleve();
void FinaliserListeRespEleve();

} // namespace tvl
