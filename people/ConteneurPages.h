#pragma once
// Ce que partagent les écrans de données à pages : le clic qui ne fait que clore une saisie en
// place, et la pose d'un panneau ou d'une fiche entière dans son hôte. Leurs pages sont tenues par
// une TTableVues (controls/TableVues.h).
#include <QWidget>
#include <cstdint>
#include <functional>

#include "controls/EcranAncre.h"
#include "controls/OngletsVeto.h"
#include "controls/VclPanel.h"

namespace tvl {

// Un clic arrive pendant une saisie en place : la saisie est terminée (validée) et le clic ne doit
// rien changer d'autre. False quand aucune saisie n'était en cours.
bool TerminerSaisieEnCoursPourClic();

// Un panneau prend tout son hôte (l'hôte reçoit une mise en page vide au besoin).
void PoserDansHote(QWidget* panneau, QWidget* hote);

// Le contrôle de pages d'un onglet principal, qui remplit sa fiche : `nombre` pages nommées, chacune
// tenant tout entière son panneau hôte (rendu dans `hotes`), libellées par les clés données (vides
// sans clés) ; un clic pendant une saisie en place ne fait que la clore ; `changement` suit chaque
// changement de page. Le contrôle reste caché jusqu'à ce que l'onglet le montre.
TOngletsVeto* ConstruireOngletsAPanneaux(QWidget* fiche, const char* nom, int nombre, const char* const* pages,
                                         const char* const* nomsHotes, const char* const* libelles, TVyxPanel** hotes,
                                         std::function<void()> changement);

// Un écran dont la fiche entière se pose dans l'hôte, même absent ; il la rend sans parent lui-même.
template <class Fiche>
TEcranAncre<Fiche> EcranFicheEntiere() {
    TEcranAncre<Fiche> e;
    e.HoteFacultatif = true;
    e.SurPoser = [](Fiche& f, QWidget* hote, int32_t) { PoserDansHote(&f, hote); };
    return e;
}

} // namespace tvl
