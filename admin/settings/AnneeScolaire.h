#pragma once
// L'onglet de l'année scolaire de la fenêtre des paramètres : les dates de l'année et son libellé,
// les demi-journées ouvrées, le calendrier mensuel des vacances et jours fériés avec la liste de
// leurs périodes ; puis les sous-pages des périodes de notation, construites par leur propre unité.
// Chaque changement s'écrit aussitôt ; la fermeture porte seulement les suites des dates et du
// calendrier dans les données.
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/vcl/Forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace tvl {

class TCustomGrille;
class TOngletsVeto;
class TPageHorsPeriodes;
class TPagePeriodesNotation;
class TSaisieDate;
class TVyxPanel;
class TVyxStringList;
struct TCoordonneeGrille;

class TFicheParametreAnneeScolaire : public vcl::TForm {
public:
    explicit TFicheParametreAnneeScolaire(QWidget* owner = nullptr);

    // Le panneau accueilli par l'onglet de la fenêtre des paramètres, et ses trois sous-pages.
    QWidget* PanelParametresAnneeScolaire;
    TOngletsVeto* OngletParametreAnneeScolaire;
    QWidget* TabCalendriers;
    QWidget* TabPeriodesNotation;
    QWidget* TabHorsPeriodes;
    // Les trois places de la bande des dates, une par sous-page.
    std::array<QWidget*, 3> PlacesBande{};
    TPagePeriodesNotation* PagePeriodesNotation;
    TPageHorsPeriodes* PageHorsPeriodes;

    // La bande : libellé et dates de l'année.
    QWidget* PanelPremierLundi;
    QLabel* LabelTitreAnneeScolaire;
    TVyxPanel* AnneeScolaire;
    QLabel* LabelDu;
    TSaisieDate* DT1erJour;
    QLabel* LabelAu;
    TSaisieDate* DTDernierJour;
    QPushButton* BtnInfosChangement1ereDate;

    QGroupBox* GroupBox1;
    TCustomGrille* GrilleSaisieOuvres;
    std::array<QCheckBox*, 7> CBJour{};
    QLabel* LabelCommentaireFerie;
    QLabel* LabelCommentaireJoursOuvres;

    QGroupBox* GroupBox2;
    QLabel* PanelJoursFeries;
    QPushButton* BtnCalculJoursFeries;
    QTabBar* TabSetCalendrier;
    TCustomGrille* GrilleSaisieQuinzaine;
    TVyxStringList* ListeJoursFeries;

    // 0, 1 ou 2 rend la sous-page active ; le changement de sous-page suit dans tous les cas.
    void AfficherSousPage(int sousPage);
    // La sous-page courante a changé : la bande y est placée et la sous-page relue.
    void OngletParametreAnneeScolaireChange();
    void ActualiserCalendrier();
    void ActualiserListeJoursFeries(int premiere);
    void ActualiserCheckBoxs();
    void ActiverDesactiverCheckBoxes();

    // La date de la case (colonne, ligne) de la grille du mois montré, et celle de sa première case.
    double PremiereDateGrilleMois() const;
    double DateCellule(int colonne, int ligne) const { return PremiereDateGrilleMois() + 7 * ligne + colonne; }
    // Les périodes de la liste, dans l'ordre de leurs débuts (numéros d'enregistrement).
    const std::vector<uint32_t>& PeriodesListe() const { return periodes_; }
    // Le jour (0 lundi) de la colonne k des grilles.
    static int IndiceJourColonne(int k);

    // Les événements, sous les noms de la fiche.
    void VyxEdit1erJourCloseUp();
    void DTDernierJourCloseUp();
    void AnneeScolaireDblClick();
    void BtnInfosChangement1ereDateClick();
    void CBJourClick(int colonne);
    void GrilleSaisieOuvresSurGrilleMouseDown(TCoordonneeGrille cellule);
    void GrilleSaisieOuvresSurGrilleMouseUp();
    void TabSetCalendrierChange(int onglet);
    void GrilleSaisieQuinzaineSurGrilleMouseDown(TCoordonneeGrille cellule);
    void GrilleSaisieQuinzaineSurGrilleMouseMove(TCoordonneeGrille cellule);
    void GrilleSaisieQuinzaineSurGrilleMouseUp();
    void BtnCalculJoursFeriesClick();
    // Les dates que montrent les sélecteurs, tapées ou pas encore écrites, écrites comme à la fin de
    // leur saisie.
    void TerminerSaisieDates();
    void ListeJoursFeriesSurSelection();
    void ListeJoursFeriesSurSuppression();
    void AllerAuMoisPeriodeFeriee(double debut);

    // L'état pris à l'ouverture, que la fermeture compare.
    double OrigineOuverture = 0;
    double DerniereDateOuverture = 0;
    std::array<uint8_t, 7> JoursOuvresOuverture{};
    // Posé une fois l'onglet fermé : un second fermeur ne refait rien.
    bool Fermee = false;

private:
    void Construire();
    void BornerDates();
    void BornerDerniereDate();
    void RemplirBande();
    void ApresChangementDates();
    void ChargerDemiJournees();
    void MarquerJoursFeriesMois();
    void DessinerJour(int colonne, int ligne, const vcl::TRect& r);
    void DessinerDemiJournee(int colonne, int ligne, const vcl::TRect& r);
    bool AppliquerGlissement();

    bool garde_ = false;
    std::array<uint8_t, 14> demiJournees_{};
    std::array<bool, 42> marques_{}, marquesSauvees_{};
    int pressee_ = -1, derniere_ = -1;
    bool nouvelleMarque_ = false;
    bool glisse_ = false;
    std::vector<uint32_t> periodes_;
};

extern TFicheParametreAnneeScolaire* FicheParametreAnneeScolaire;
// Ce que l'unité garde tant que le programme tourne : l'onglet du mois (-1 : aucun choisi encore),
// le calendrier modifié depuis la dernière fermeture, la sous-page retenue.
extern int MoisCourantCalendrier;
extern bool CalendrierModifie;
extern int SousPageAnneeScolaire;

int32_t OuvrirOngletAnneeScolaire(QWidget* hote, int32_t sousPage);
void FermerOngletAnneeScolaire();

// Inscrit l'onglet 7 de la fenêtre des paramètres.
void InitialiserAnneeScolaire();
void FinaliserAnneeScolaire();

} // namespace tvl
