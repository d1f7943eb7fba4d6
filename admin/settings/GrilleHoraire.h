#pragma once
// La page de la grille horaire de l'onglet des absences : le pas, le nombre de séquences, le premier
// jour, les demi-journées ouvertes, l'heure de chaque borne et la mi-journée. Chaque valeur est
// écrite aussitôt ; les données rangées (absences, retards, punitions, infirmerie, cours) ne sont
// converties qu'à la fermeture, contre l'instantané pris à la création.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;

namespace tvl {

// Lit l'heure tapée dans une borne : deux chiffres d'heure, un séparateur, deux de minutes, des
// blancs permis. Vrai quand elle se lit ; resultat est alors "hhhmm", ou vide pour une saisie blanche.
bool LireSaisieHeureBorne(const std::string& saisie, std::string& resultat);

// Le décalage en places quand le début de la journée passe d'ancien à nouveau (heures du jour) :
// négatif quand le nouveau début est plus tard.
int32_t DecalageDebutJournee(double ancien, double nouveau, int32_t minutesParPlace);
// Une place (jour × placesParJour + rang) décalée : le rang reste dans [−1, placesParJour] pour une
// place de fin, dans [0, placesParJour] sinon ; −1 tombe sur la veille, placesParJour sur le lendemain.
int32_t DecalerPlaceGrille(int32_t place, int32_t decalage, int32_t placesParJour, bool fin);
// Le créneau (1.., 0 aucun) d'une punition à l'heure : 0 en dessous de 1, placesParJour + 1 au-delà.
int32_t DecalerCreneauPunition(int32_t creneau, int32_t decalage, int32_t placesParJour);
// La mi-journée après un changement de pas ou de séquences : la place où tombe encore l'ancien
// libellé quand elle est dans la journée, sinon le milieu.
int32_t PlaceMiJourneeConservee(int32_t placeDuLibelle, int32_t placesParJour);

// Ce qu'un nouveau début de journée ferait perdre (kPertePunitions... admin/parameters/
// VoisinsParametres.h), sans rien écrire.
uint8_t PertesDecalageDebut(double ancienDebut, double nouveauDebut);
// Décale les données rangées après un changement de l'heure de début de la journée.
void DecalerDonneesHoraires(double ancienDebut, double nouveauDebut);

// Les titres des lignes de la grille : quand les noms des séquences sont montrés, le nom suivant de
// la table des séquences sur la ligne du milieu de chaque heure ; sinon le libellé de chaque borne
// qui marque une heure pleine. Vide ailleurs.
std::vector<std::string> TitresLignesGrilleHoraire();

class TVueGrilleHoraire;

class TPageGrilleHoraire : public QWidget {
public:
    explicit TPageGrilleHoraire(QWidget* parent = nullptr);
    ~TPageGrilleHoraire() override;

    QGroupBox* GroupePremierJour;
    QComboBox* ComboPremierJour;
    QGroupBox* GroupeSequences;
    QComboBox* ComboSequences;
    QGroupBox* GroupePas;
    QGroupBox* GroupeMiJournee;
    // Au-dessus de la grille : la consigne du début de journée, ou le titre d'une grille importée.
    QLabel* TitreGrille = nullptr;
    QLabel* LabelHorairesSequences = nullptr;
    QComboBox* ComboMiJournee;
    std::array<QRadioButton*, 4> BoutonsPas{};
    QCheckBox* CaseHeuresPleines;
    QScrollArea* Defilement;
    TVueGrilleHoraire* Grille;
    // Une étiquette par borne, 0 à places par jour (aucune pour une grille importée).
    std::vector<QLabel*> Bornes;

    // Les changements, tels que les contrôles les appellent.
    void ChangerPremierJour(int entree);
    void ChangerSequences(int entree);
    void ChangerPas(int tag);
    void ChangerMiJournee(int entree);
    void PlacerMiJournee(int place);
    void ChangerHeuresPleines(bool active);
    void CliquerCellule(int colonne, int rang);
    void CliquerBorne(int n);
    // L'heure saisie pour la borne n ; faux quand elle est refusée (rien n'a changé).
    bool ModifierBorne(int n, const std::string& saisie);

    // Ce que la fermeture de l'onglet applique, dans l'ordre ; les étiquettes des bornes libérées.
    void AppliquerFermeture();

    // Les colonnes : les jours ouverts (0 lundi) en commençant par le premier jour de la semaine.
    const std::vector<int>& JoursColonnes() const { return jours_; }
    bool DemiJourneeOuverte(int colonne, int rang) const;
    bool Modifiable() const;
    QWidget* VueGrille() const;
    // Le rectangle de la cellule dans la vue de la grille.
    QRect RectangleCellule(int colonne, int rang) const;
    bool GrilleChangee() const { return grilleChangee_; }
    bool CoupureChangee() const { return coupureChangee_; }
    bool FinAvancee() const { return finAvancee_; }

protected:
    // la grille prend la hauteur que l'onglet lui laisse
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Instantane {
        double Debut = 0, MiJournee = 0, Origine = 0;
        int32_t PlaceMiJournee = 0;
        std::array<uint8_t, 14> DemiJournees{};
        std::array<int32_t, 8> Bloc{};
        std::vector<double> Bornes;
    } instantane_;
    bool grilleChangee_ = false, coupureChangee_ = false, finAvancee_ = false;
    bool construction_ = true, fermee_ = false;
    std::string libelleMiJournee_;
    std::vector<int> jours_;

    // Vrai quand le poste, en consultation, refuse le changement : le message dit, les contrôles
    // reprennent les valeurs de la base.
    bool Refuser();
    void CalculerColonnes();
    void RemplirMiJournee();
    void RecalculerCoupure();
    void RecalculerPlaces();
    void ReconstruireBornes();
    void PoserEtiquettes();
    void Redessiner();
};

} // namespace tvl
