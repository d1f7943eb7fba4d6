#pragma once
// La liste des élèves d'une vue de classes ou de groupes : les élèves des classes (groupes)
// sélectionnés sur l'année scolaire, une ligne par élève (sa liste temporaire), triée par la
// colonne choisie (un clic sur son titre) ; grisée pour un élève parti avant la fin de la période
// d'affichage, en italique pour un élève absent de toute la période. Une seule fiche, ancrée dans le panneau qu'on lui donne puis retirée ; l'ancrer deux
// fois ou retirer une fiche qui ne l'est pas ne fait rien. D'autres écrans lisent son drapeau
// d'ancrage, sa liste et sa table de travail pour se placer sur un élève.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "people/ListeElevesTemporaire.h"

class QTableWidget;

namespace tvl {

// Une ligne de la liste montrée, tirée de la liste temporaire des élèves.
struct LigneListeEleves {
    uint32_t Eleve = 0;      // numéro d'enregistrement
    double Debut = 0, Fin = 0; // l'appartenance sur la période
    uint32_t Classe = 0;     // listes de groupes : la classe de l'élève ; de classes : son autre classe
    bool PartiAvantFin = false; // plus dans la classe (le groupe) au dernier jour de la période
    bool Absent = false;     // hors de la classe (du groupe) sur toute la période
};

class TFicheAffichageEleve : public QWidget {
public:
    TFicheAffichageEleve();
    ~TFicheAffichageEleve() override;
    QTableWidget* Liste;
    ContexteListeEleves Contexte;
    // La table de travail, dans l'ordre affiché.
    std::vector<LigneListeEleves> Lignes;
    bool Ancree() const { return ancree_; }
    void Attacher(QWidget* panel, uint8_t genre);
    void Detacher();
    void Actualiser();
    void Disposer();
    // Trie sur une colonne ("ColNomEleve", "ColPrenomEleve", "ColDateNaissanceEleve",
    // "ColClasseEleve", "ColDateDebut", "ColDateFin", les options "1" à "12") ; la même colonne
    // une seconde fois inverse.
    void Trier(const std::string& colonne);

private:
    void Lire();
    void Afficher();
    bool ancree_ = false;
};

// La fiche unique, nulle tant qu'aucune vue ne l'a ancrée.
TFicheAffichageEleve* FicheAffichageEleve();
void AttacherAffichageEleve(QWidget* panel, uint8_t genre);
void DetacherAffichageEleve();
void ActualiserAffichageEleve();
void DisposerAffichageEleve();

// L'onglet de la liste des élèves d'une classe.
void AfficherListeElevesClasse(QWidget* panel);
void MasquerListeElevesClasse();
void ActualiserListeElevesClasse();

// Le drapeau de groupe que lisent les listes de sélection : la liste est ancrée sur un groupe.
bool AffichageEleveEnModeGroupe();
void InitialiserAffichageEleve();
void FinaliserAffichageEleve();

} // namespace tvl
