#pragma once
// Le patron commun des écrans de données à pages : une table de pages (l'entrée 0 ne fait rien),
// chacune une vue avec l'argument de son ouverture, sa couleur et ses routines (ouvrir dans un
// panneau hôte, fermer, rafraîchir, disposer). Montrer une page ferme toutes les autres ; la page courante
// est gardée d'une ouverture de l'écran à l'autre. Une seule instance de chaque écran, avec son
// drapeau « ancré ».
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/EcranAncre.h"

namespace tvl {

class TTablePages {
public:
    // Les pages 1 à nombre − 1.
    explicit TTablePages(int nombre);
    int Nombre() const { return int(pages_.size()); }
    // False hors bornes (et pour l'entrée 0).
    bool Definir(int page, TVueCoquille p);
    // L'entrée de la page, l'entrée 0 hors bornes.
    const TVueCoquille& Page(int page) const;
    int Courante() const { return courante_; }
    // Toutes les entrées remises à rien, la page courante effacée.
    void Vider();
    // Une autre page que la courante : les autres fermées, puis celle-ci ouverte dans l'hôte avec
    // l'argument de son entrée. La même : seulement rouverte dans l'hôte.
    void Afficher(int page, QWidget* hote);
    // Toutes les pages fermées ; la page courante reste connue pour la prochaine ouverture.
    void FermerTout();
    // Toutes les pages fermées et la page courante effacée.
    void Masquer();
    void Actualiser(int32_t argument) const;
    void Disposer() const;

private:
    std::vector<TVueCoquille> pages_;
    int courante_ = 0;
};

// Un clic arrive pendant une saisie en place : la saisie est terminée (validée) et le clic ne doit
// rien changer d'autre. False quand aucune saisie n'était en cours.
bool TerminerSaisieEnCoursPourClic();

// Un panneau prend tout son hôte (l'hôte reçoit une mise en page vide au besoin).
void PoserDansHote(QWidget* panneau, QWidget* hote);

// Un écran dont la fiche entière se pose dans l'hôte, même absent ; il la rend sans parent lui-même.
template <class Fiche>
TEcranAncre<Fiche> EcranFicheEntiere() {
    TEcranAncre<Fiche> e;
    e.HoteFacultatif = true;
    e.SurPoser = [](Fiche& f, QWidget* hote, int32_t) { PoserDansHote(&f, hote); };
    return e;
}

} // namespace tvl
