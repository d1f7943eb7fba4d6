#pragma once
// La liste de diagnostic des cours importés de l'emploi du temps (page cachée des cours de l'onglet
// des données) : pour les semaines choisies, une ligne par cours et par semaine où il a lieu, hors
// jours fériés et avant l'année, avec son ident, sa durée, sa date, sa matière, ses professeurs, sa
// classe ou son groupe, sa quinzaine, sa salle, l'appel et l'entrée du cahier de textes. En lecture
// seule ; deux curseurs de tri.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TObjetDomaine;

// Une ligne : une occurrence d'un cours.
struct LigneCoursVyx {
    uint32_t Ident = 0;
    int32_t Duree = 0;
    double Date = 0, Debut = 0;
    uint8_t Periodicite = 0;
    std::string Salle;
    bool Appel = false;
    int32_t Semaine = 0;
    bool AvecCahier = false;
    uint32_t IdentCahier = 0;
    std::string TitreCahier;
    uint32_t Cle1 = 0, Cle2 = 0;
    uint32_t Cours = 0, Classe = 0, Groupe = 0, Matiere = 0;
    std::string Professeurs;
};

extern const char* const kColonnesCoursVyx[10];

// Les lignes des semaines choisies, de la première à la dernière (celles entre elles comprises).
void ConstruireListeCoursVyx();
void CalculerClesListeCoursVyx(const std::string& colonne1, const std::string& colonne2);
int NombreCoursVyx();
const std::vector<LigneCoursVyx>& LignesCoursVyx();
void LibererListeCoursVyx();
std::string TexteColonneCoursVyx(const LigneCoursVyx& l, int colonne);
TypeDomaineHebdomadaire& SemainesChoisiesCoursVyx();

class TFicheDonneeVyxCours : public vcl::TForm {
public:
    explicit TFicheDonneeVyxCours(QWidget* owner = nullptr);
    TVyxPanel* PanelAffichageVyxCours;
    TVyxPanel* PanelDomaine;
    TObjetDomaine* ObjetDomaine;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelEcart;
    TVyxPanel* PanelDetail;
    TVyxSortedStringList* ListeVyxCours;
    // L'ordre d'affichage : rangs de l'index 1 (clé 1 puis clé 2).
    std::vector<size_t> Ordre;
    void Trier();
};

void OuvrirListeCoursVyx(QWidget* panel);
void FermerListeCoursVyx();
void ActualiserListeCoursVyx();
void DisposerListeCoursVyx();
TFicheDonneeVyxCours* FicheListeCoursVyx();

void InscrireListeCoursVyx();
void FinaliserListeCoursVyx();

} // namespace tvl
