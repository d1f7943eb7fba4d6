#pragma once
// La liste des élèves d'une vue de classes ou de groupes : les élèves des classes (groupes)
// sélectionnés sur l'année scolaire, une ligne par élève, triée par la colonne choisie (un clic sur
// son titre). Une seule fiche, ancrée dans le panneau qu'on lui donne puis retirée ; l'ancrer deux
// fois ou retirer une fiche qui ne l'est pas ne fait rien. D'autres écrans lisent son drapeau
// d'ancrage, sa liste et sa table de travail pour se placer sur un élève.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QTableWidget;

namespace tvl {

// Le contexte de la liste : le genre (3 classes, 4 groupes), la colonne de tri et son sens.
struct ContexteListeEleves {
    uint8_t Genre = 3;
    std::string ColonneTri = "ColNomEleve";
    bool Decroissant = false;
};

// Une ligne de la table de travail.
struct LigneListeEleves {
    uint32_t Eleve = 0;      // numéro d'enregistrement
    double Debut = 0, Fin = 0; // l'appartenance sur l'année
    uint32_t Classe = 0;     // la classe de l'élève sur l'année (listes de groupes)
    bool PartiAvantFin = false; // plus dans la classe (le groupe) au dernier jour de l'année
};

// Le cours choisi dans l'emploi du temps (écran d'un sous-système ultérieur) : la liste d'une
// classe montre alors les élèves du groupe du cours, ou de sa classe pour un cours de classe.
// Non posé : aucun cours choisi.
struct CoursPourListeEleves {
    std::function<bool(uint32_t& classe, uint32_t& groupe)> CoursChoisi = [](uint32_t&, uint32_t&) { return false; };
};
extern CoursPourListeEleves CoursListeEleves;

class TFicheAffichageEleve : public QWidget {
public:
    TFicheAffichageEleve();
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
    // "ColClasseEleve", "ColDateDebut", "ColDateFin") ; la même colonne une seconde fois inverse.
    void Trier(const std::string& colonne);

private:
    void Construire(const std::vector<uint32_t>& ressources, uint8_t genre);
    void Ordonner();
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

void FinaliserAffichageEleve();

} // namespace tvl
