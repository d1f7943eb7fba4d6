#pragma once
// La fenêtre des modèles de travail à faire : un professeur y liste, crée, renomme et supprime les
// libellés tout prêts qu'il retrouvera en saisissant le travail d'une séance ; les modèles communs
// viennent d'abord, sur fond gris, et les modèles par défaut ne se renomment ni ne se suppriment.
#include <cstdint>

#include "controls/VclListeTriee.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"

class QGroupBox;
class QRadioButton;

namespace tvl {

class TFicheCreationModeleTAF : public vcl::TForm {
public:
    explicit TFicheCreationModeleTAF(QWidget* owner = nullptr);
    ~TFicheCreationModeleTAF() override;

    QGroupBox* PanelSelectionGenreTAF;
    QRadioButton* RBGenreApprendre;
    QRadioButton* RBGenreFaire;
    TVyxSortedStringList* ListeModeleTAF;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;

    // Le professeur (0 : les seuls modèles communs) et le genre (1 apprendre, 2 faire) montrés.
    uint32_t Professeur = 0;
    uint8_t Genre = 1;
    // Vrai le temps que les boutons radio sont posés : leur clic n'est pas celui de l'utilisateur.
    bool RadiosMuets = false;
    // Une ligne par modèle montré : sa position dans l'index propriétaire-libellé des modèles.
    TTableStockage* Lignes = nullptr;
    int NombreLignes = 0;

    void RBGenreClick(QRadioButton* bouton);
    // Les lignes refaites : les modèles communs du genre, puis ceux du professeur, par libellé.
    void ConstruireListeModelesTAF();
    // Le rang (depuis 1) de la ligne du modèle de ce numéro, tel que la sélection le prend ; 0 quand
    // il n'y est pas.
    int LigneDuModele(uint32_t modele) const;

protected:
    bool event(QEvent* e) override;
};

extern TFicheCreationModeleTAF* FicheCreationModeleTAF;

// Montre la fenêtre, modale, pour le genre (0 : au choix, 1 apprendre, 2 faire) et le professeur ;
// vrai quand elle est fermée par « Fermer ».
bool OuvrirCreationModeleTAF(uint8_t genre, uint32_t professeur);

void FinaliserCreationModeleTAF();

} // namespace tvl
