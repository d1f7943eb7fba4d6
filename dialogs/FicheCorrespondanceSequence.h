#pragma once
// L'écran où l'utilisateur donne, à la souris sur une grille de la journée, la plage de places de
// chaque séquence horaire de l'ancienne base administrative que la table des séquences n'a pas su
// traduire (tables/viescolaire/TvlSequencesNonComprises.h). Chaque plage marquée est gardée dans
// la table de ces séquences ; la base n'est changée qu'à la validation : fermer la fenêtre sans
// valider ne change rien.
//
// Point d'entrée de l'importation : MettreEnCorrespondanceSequences(), après la lecture des
// séquences, quand NombreSequencesNonComprises() > 0 ; rend 1 après validation.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/viescolaire/TvlSequencesNonComprises.h"

class QPoint;
class QWidget;
class QTableWidget;

namespace tvl {

class TGrilleSequence;

class TFicheCorrespondanceSequence : public vcl::TForm {
public:
    explicit TFicheCorrespondanceSequence(QWidget* owner = nullptr);
    ~TFicheCorrespondanceSequence() override;

    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TLabel* TitreListe;
    QTableWidget* ListeSequence;
    QWidget* GrilleSequence;
    vcl::TButton* BtnValider;

    // Relit la table des séquences non comprises et remplit la liste (la ligne choisie gardée).
    void ActualiserListeSequence();
    // La ligne de la liste choisie (à partir de 0), -1 sans ligne.
    int LigneChoisie() const;
    void ChoisirLigne(int ligne);
    // Le texte d'une cellule de la liste.
    std::string TexteCellule(int ligne, int colonne) const;

    // Le marquage à la souris, place par place (la grille a une seule colonne : place = rangée).
    void Appuyer(int32_t place);
    void Deplacer(int32_t place);
    void Relacher(int32_t place);
    // Le milieu de la rangée d'une place, dans la grille.
    QPoint CentrePlace(int32_t place) const;
    // Les places peintes en vert, dans l'ordre.
    std::vector<int32_t> PlacesEnVert() const;

    void Valider();

private:
    friend class TGrilleSequence;
    TGrilleSequence* grille_ = nullptr;
    std::vector<SequenceNonComprise> lignes_;
    int32_t ancre_ = 0, fin_ = 0, sousPointeur_ = -1;
    bool glisse_ = false, premierDeplacement_ = false;
};

extern TFicheCorrespondanceSequence* FicheCorrespondanceSequence;

// L'écran ouvert en modal ; l'instance d'un appel précédent, encore inscrite comme fiche ouverte,
// est libérée d'abord, la nouvelle est inscrite après son passage. Rend le résultat modal.
int MettreEnCorrespondanceSequences();

} // namespace tvl
