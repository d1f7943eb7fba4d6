#pragma once
// La liste des matières (sous-vue de ressources 1) : code, libellé, libellé long, matière
// d'équivalence et discipline du brevet. En modification, un administrateur crée une matière sur la
// ligne de création (le libellé d'abord, puis le code proposé en majuscules), corrige les textes en
// place, rattache les matières choisies à une matière d'équivalence ou change la couleur de
// celle-ci. Les matières sans matière d'équivalence ne sont pas listées.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/CoquillePourEcrans.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/LignesMatieres.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheListeMatieres : public vcl::TForm {
public:
    explicit TFicheListeMatieres(QWidget* owner = nullptr);
    ~TFicheListeMatieres() override;
    TVyxPanel* PanelFenetreMatieres;
    TVyxPanel* PanelListeMatieres;
    TVyxSortedStringList* ListeMatieres;
    TVyxPanel* PanelTitreMatieres;
    TVyxPanel* TitreListeMatieres;
    vcl::TLabel* LabelMatieres;
    TVyxPanel* TitreSelectionListeMatieres;
    // L'hôte du choix de la période ancré dans le titre.
    TVyxPanel* PanelPeriode;
    TVyxSpeedButton* SButtonEditerColonnesMatieres;

    struct Ligne {
        std::string Cle1, Cle2;
        uint32_t Matiere = 0;
    };
    std::vector<Ligne> Lignes;
    std::string ColonneTri = "ColMatiereCode";
    bool Active = false;
    bool TableExiste = false;
    // La ligne de création : code, libellé, libellé long tapés.
    std::string CodeEnSaisie, LibelleEnSaisie, LibelleLongEnSaisie;
    // L'appui de la souris tombait sur la pastille de couleur d'une matière d'équivalence.
    bool ClicSurPastille = false;
    // Le choix de la période est ancré dans le titre.
    bool PeriodeAncree = false;

    void Activer(QWidget* hote, bool avecPeriode = false);
    void Desactiver();
    void Actualiser();
    void Trier();
    void Memoriser(LongSet& ensemble);
    void Retablir(const LongSet& ensemble);
    void Disposer();
    void AfficherTitre();
    bool AllerALigne(int r);
    int LigneDe(uint32_t matiere) const;
    bool Modifiable() const;
    // La clé de tri d'une colonne pour la matière courante.
    std::string Cle(const std::string& colonne) const;
    void SupprimerSelection();
    void ToutSelectionner();
    // Les matières choisies rattachées à une matière d'équivalence (le choix de la liste partagée).
    void ChoisirMetaMatiere();
    void ChoisirCouleur();
    // Ancre (True) ou retire le choix de la période ; rien quand l'état ne change pas.
    void AfficherPeriode(bool afficher);
    void PanelTitreMatieresPreResize();
    // Une saisie en place en cours se termine et le clic est ignoré ; sinon le choix des colonnes.
    void SButtonEditerColonnesMatieresClick();

private:
    void DeclarerColonnes();
    void ChangerSelection();
};

TFicheListeMatieres* FicheListeMatieres();
void ActualiserListeMatieres();
// Les colonnes de la liste selon le catalogue (largeur de la classe d'écran, rang, affichage).
void AppliquerColonnesListeMatieres();
// La matière courante de la vue : la première choisie.
uint32_t MatiereCouranteListe();

void InitialiserListeMatieres();
void FinaliserListeMatieres();

} // namespace tvl
