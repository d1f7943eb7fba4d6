#pragma once
// Les sous-pages des motifs d'absence et des motifs de retard de l'onglet des absences, qui se
// partagent une seule liste posée sur celle qu'on montre, et la sous-page des options de saisie des
// absences. Chaque modification passe par les écritures journalisées des tables de motifs et des
// paramètres de la base.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tvl {

class TVyxSortedStringList;
class TVyxSpeedButton;

// Le texte de la ligne des absences et retards saisis sans motif.
std::string LibelleMotifNonEncoreConnu();

class TPagesMotifs {
public:
    // Les pages hôtes : motifs d'absence, motifs de retard, options.
    TPagesMotifs(QWidget* pageAbsence, QWidget* pageRetard, QWidget* pageOptions);
    ~TPagesMotifs();

    TVyxSortedStringList* ListeMotifs;
    // Par sous-page des motifs (0 absence, 1 retard) : le titre compté et le bouton de suppression.
    std::array<QLabel*, 2> LabelsMotifs{};
    std::array<TVyxSpeedButton*, 2> BtnSuppressionMotif{};
    QLabel* NombreSelectionnes;

    QGroupBox* GroupeSaisie;
    QRadioButton* RBDemiJourneeBrute;
    QRadioButton* RBDemiJourneeCalculee;
    QCheckBox* CBReglementAbsenceAuto;
    QCheckBox* CBAfficherAppelsNonFaits;
    // Les courriers envoyés gardés chacun dans un fichier numéroté.
    QCheckBox* CBArchiverCourriers;
    QGroupBox* GroupeRetard;
    QLineEdit* OVCDureeRetardDefaut;
    QGroupBox* GroupeFilieres;
    QCheckBox* CBFiliere;

    // 1 motifs d'absence, 2 motifs de retard ; 0 la grille, 3 les options.
    int SousPage = 0;
    void MontrerSousPage(int sousPage);
    void ActualiserListeMotifs();
    // La liste crée, corrige et supprime des motifs.
    bool Modifiable() const;
    // Le motif d'une ligne de données (1 = la première) ; 0 pour la ligne des motifs inconnus.
    uint32_t MotifDeLigne(int ligne) const;
    int LigneDuMotif(uint32_t motif) const;
    void SupprimerMotifsSelectionnes();

    // Ce que la ligne de création a reçu.
    std::string CodeEnSaisie, LibelleEnSaisie;

private:
    struct Ligne {
        uint32_t Motif; // 0 : la ligne des motifs inconnus
        std::string Cle;
    };
    void DeclarerColonnes();
    void Trier();
    // La sélection tenue par motif, pour la retrouver quand les lignes changent de place.
    std::vector<uint32_t> MotifsChoisis() const;
    void ChoisirMotifs(const std::vector<uint32_t>& motifs);
    void RemplirOptions();
    void ConstruireOptions(QWidget* page);
    std::array<QWidget*, 2> pagesMotifs_{};
    std::vector<Ligne> lignes_;
    bool remplissage_ = false;
    // l'ordre de la colonne de tri est inversé (curseur reposé sur sa colonne)
    bool triInverse_ = false;
};

} // namespace tvl
