#pragma once
// The step chooser of the guidance statistics: the guidance steps of the year (4 rows for
// whole-year classes, 6 otherwise), of which at most two are chosen; the upper one and the lower
// one (0 none) outlive the chooser. Every change of the choice recomputes the statistics.
#include <QWidget>
#include <cstdint>

class QListWidget;

namespace tvl {

void ActiverChoixEtapes(QWidget* hote);
void DesactiverChoixEtapes();
void ActualiserChoixEtapes();
void RedimensionnerChoixEtapes(int gauche, int haut, int largeur, int hauteur);
bool ChoixEtapesAffiche();
QListWidget* ListeChoixEtapes();

// The chosen steps as guidance kinds.
uint8_t EtapeHauteChoisie();
uint8_t EtapeBasseChoisie();
void DefinirEtapesChoisies(uint8_t haute, uint8_t basse);
// The kind a row (1 based) shows under a period scheme.
uint8_t GenreLigneChoixEtapes(int ligne, uint8_t genrePeriodes);

// What the chooser recomputes when its choice changes (the class statistics).
void DefinirRecalculChoixEtapes(void (*recalculer)());

void InitialiserChoixEtapes();
void FinaliserChoixEtapes();

} // namespace tvl
