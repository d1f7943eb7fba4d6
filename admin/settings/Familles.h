#pragma once
// L'onglet des familles de la fenêtre des paramètres : par genre (professeurs, classes, élèves), les
// familles et leurs rubriques, créées, renommées et supprimées dans deux listes à saisie en place.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tvl {

class TOngletsVeto;

class TFicheParametreFamille : public vcl::TForm {
public:
    explicit TFicheParametreFamille(QWidget* owner = nullptr);

    QWidget* PanelParametresFamille;
    TOngletsVeto* Onglets; // Professeurs, Classes, Elèves
    QWidget* PanelDetail;
    QLabel* LabelFamilles;
    QListWidget* ListeFamille;
    QListWidget* ListeSousFamille;

    uint8_t Genre = 1;
    uint32_t FamilleChoisie = 0;  // numéro d'enregistrement, 0 : aucune
    uint32_t RubriqueChoisie = 0;
    // Les familles du genre et les rubriques de la famille choisie, dans l'ordre de leurs noms.
    std::vector<uint32_t> Familles, Rubriques;

    // La sous-page 0, 1 ou 2 devient courante ; un autre numéro garde la courante.
    void MontrerSousPage(int sousPage);
    void RemplirFamilles();
    void RemplirRubriques();
    // La saisie en place sur la ligne donnée (0 : la ligne de création), si la liste le permet.
    void Saisir(QListWidget* liste, int ligne);
    // La saisie validée : vrai quand elle est prise (l'éditeur se ferme).
    bool NommerFamille(int ligne, const std::string& texte);
    bool NommerRubrique(int ligne, const std::string& texte);
    void SupprimerFamille();
    void SupprimerRubrique();
    QLineEdit* Editeur() const { return editeur_; }
    // La saisie en cours validée comme par Entrée (refusée, elle reste ouverte avec son texte) ;
    // vrai quand il y en avait une.
    bool TerminerSaisie();
    void FermerEditeur();

private:
    QLineEdit* editeur_ = nullptr;
    void ChangerSousPage(int index);
    bool Modifiable() const;
    // Après chaque changement : le menu des professeurs suit au repos ; la famille de la colonne
    // des listes suit celle qu'elle désignait, ou la nouvelle.
    void Informer(uint32_t choisieAvant, uint32_t creee);
    uint32_t FamilleDeLaColonne() const;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

extern TFicheParametreFamille* FicheParametreFamille;

int32_t OuvrirOngletFamilles(QWidget* hote, int32_t sousPage);
void FermerOngletFamilles();

void InitialiserOngletFamilles();
void FinaliserOngletFamilles();

} // namespace tvl
