#pragma once
// L'onglet des absences de la fenêtre des paramètres : la fiche qui porte la page de la grille
// horaire et les sous-pages des motifs et des options. La grille prend son instantané quand
// l'onglet s'ouvre et convertit les données rangées quand il se ferme.
#include <QWidget>
#include <array>
#include <cstdint>

#include "platform/vcl/Forms.h"

class QTabWidget;

namespace tvl {

class TPageGrilleHoraire;
class TPagesMotifs;

// Les sous-pages, dans l'ordre de leurs onglets.
enum SousPageAbsences : int { spaGrilleHoraire = 0, spaMotifAbsence = 1, spaMotifRetard = 2, spaOptions = 3 };

class TFicheParametreGrille : public vcl::TForm {
public:
    explicit TFicheParametreGrille(QWidget* owner = nullptr);
    ~TFicheParametreGrille() override;

    // Le panneau accueilli par l'onglet de la fenêtre des paramètres, et ses quatre sous-pages.
    QWidget* PanelAbsences;
    QTabWidget* PageAbsences;
    std::array<QWidget*, 4> SousPages{};
    TPageGrilleHoraire* PageGrille;
    // Les deux sous-pages des motifs, qui se partagent une liste, et celle des options.
    TPagesMotifs* Motifs = nullptr;
    bool Fermee = false;

    // Montre la sous-page demandée quand son onglet est visible, sinon la grille quand la sienne
    // l'est (en lecture seule pour qui ne peut la modifier), sinon rien. Rend la sous-page montrée,
    // -1 pour aucune.
    int AfficherSousPage(int sousPage);
};

extern TFicheParametreGrille* FicheParametreGrille;
// La sous-page demandée à la dernière ouverture.
extern int SousPageAbsencesRetenue;

// La sous-page de la grille horaire est offerte hors mode enseignant, en modification, à qui a
// accès aux absences.
bool SousPageGrilleVisible();

int32_t OuvrirOngletAbsences(QWidget* hote, int32_t sousPage);
void FermerOngletAbsences();

void InitialiserOngletAbsences();
void FinaliserOngletAbsences();

} // namespace tvl
