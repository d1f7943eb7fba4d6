#pragma once
// L'impression des moyennes par professeur (Ctrl+P sur la page Professeurs de l'onglet des
// résultats, quand sa vue des moyennes est ancrée) : un tableau par professeur, ses classes en lignes,
// ou un tableau comparatif, les professeurs en lignes ; une colonne par matière de référence (et par
// niveau dans le comparatif). Les colonnes qui ne tiennent pas sur la largeur de la page partent dans
// des tranches suivantes, chacune sur des pages à elle, « # » marquant les places au-delà de la
// dernière colonne. Les moyennes sont celles de la vue (tables/notes/ResultatsProfesseurs.h) : rien
// n'est calculé ici.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"
#include "tables/notes/ResultatsProfesseurs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace tvl {

class TQRVCLImprimante;
class TProprietes;

constexpr uint32_t kColonnesTrancheResultatProfesseur = 25;

// Les genres de ligne du document.
enum : uint8_t { kRpTitre = 0, kRpEntete = 1, kRpMoyennesNiveau = 2, kRpLigne = 3, kRpVide = 4 };

// Une ligne imprimée : la colonne des noms (A), celle des moyennes (B), les colonnes de matière de la
// tranche et leur fond sur les lignes d'en-tête.
struct TLigneImpResultatProfesseur {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<150> TexteA;
    ShortString<150> TexteB;
    ShortString<50> Textes[kColonnesTrancheResultatProfesseur];
    uint32_t Fonds[kColonnesTrancheResultatProfesseur];
};

// Un tableau à imprimer : celui des résultats par professeur, lu en valeurs.
using TableauImpResultatProfesseur = TableauResultatsProfesseursLu;

// Le texte de la période des résultats : la plage de dates du mode par dates, sinon ce que montre le
// choix de période, sinon la période de la sélection partagée.
std::string TextePeriodeImpResultats();

// Le texte d'une cellule : la note, « - » pour une valeur jamais saisie (0xFFFF), rien pour l'autre vide.
std::string TexteCelluleImpResultatProfesseur(TNote valeur);

// Les largeurs des colonnes d'une bande, en dixièmes de millimètre, pour la largeur utile de la page
// (dixièmes de millimètre) et la taille de police du panneau.
struct DispositionImpResultatProfesseur {
    bool NomEtMoyenne = false;
    double Nom = 0, Moyenne = 0;
    uint32_t ColonnesTranche = 1;   // les colonnes de matière d'une tranche
    std::vector<double> Matieres;   // celles qui reçoivent une place
    // Le nom, la moyenne et une colonne de matière ont leur place.
    bool Suffisante() const { return NomEtMoyenne && !Matieres.empty(); }
};
DispositionImpResultatProfesseur DisposerColonnesResultatProfesseur(double largeurUtile, int32_t taille);

// Le document d'un passage, ligne à ligne, pour R lignes par page et n colonnes par tranche.
class ConstructionImpResultatProfesseur {
public:
    ConstructionImpResultatProfesseur(uint32_t lignesParPage, uint32_t colonnesTranche, bool comparatif, std::string periode);
    // Toutes ses tranches, chacune commençant une page ; rien sans colonne.
    void AjouterTableau(const TableauImpResultatProfesseur& tableau);
    std::vector<TLigneImpResultatProfesseur> Lignes;

private:
    TLigneImpResultatProfesseur& Ajouter(uint8_t genre);
    void AjouterTitres();
    void AjouterEnteteColonnes();
    void ReserverLignes(uint32_t lignes);
    void CompleterPage();
    uint32_t Place() const { return uint32_t(Lignes.size()) % r_; }

    const uint32_t r_, n_;
    const bool comparatif_;
    const std::string periode_;
    const TableauImpResultatProfesseur* tableau_ = nullptr;
    uint32_t decalage_ = 0, nombre_ = 0;
};

// Ce que la page des professeurs donne à l'impression quand la commande l'ouvre.
struct DemandeImpResultatProfesseur {
    std::vector<uint32_t> Selection; // les professeurs choisis, dans l'ordre de l'index des noms
    std::string Periode;             // le texte de la période des moyennes
};
DemandeImpResultatProfesseur DemandeResultatsProfesseurs();

class TFicheImpResultatProfesseurMoyenne : public vcl::TForm {
public:
    explicit TFicheImpResultatProfesseurMoyenne(QWidget* owner = nullptr);
    explicit TFicheImpResultatProfesseurMoyenne(DemandeImpResultatProfesseur demande, QWidget* owner = nullptr);

    const DemandeImpResultatProfesseur Demande;
    ~TFicheImpResultatProfesseurMoyenne() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QLabel* LabelChoixModeImpression = nullptr;
    QComboBox* ComboBoxModeImpression = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBoxAlternerCouleurFondLigne = nullptr;

    bool Comparatif = false;
    bool AlternerCouleurFond = true;
    // Pourquoi la fiche ne s'ouvre pas (aucun professeur hors historique) ; vide sinon.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void CheckBoxAlternerCouleurFondLigneClick();
    void ComboBoxModeImpressionChange();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // Ce que le dernier passage a fait (le document est libéré après lui).
    ResultatPassage DernierPassage;

private:
    TProprietes* ArbreMode() const;
    void ChargerOptionsModeResultatProfesseur();
    void AppliquerOptionsResultatProfesseur();
    void SauverOptionsResultatProfesseur();
    void ActiverSelection();
    uint32_t NombreChoisi() const;
    void Construire(uint32_t lignesParPage);
    void Peindre(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);

    TLignesImpression<TLigneImpResultatProfesseur> lignes_;
    bool noirEtBlanc_ = false;
    bool enChargement_ = false;
};

// Sous la clé "impResultatProfesseurMoyenne" de l'aiguillage : la fiche ouverte quand la vue des
// moyennes par professeur est ancrée (requeteSeule : rien de créé).
bool LancerImpResultatProfesseurMoyenne(bool requeteSeule);

void InitialiserImpResultatProfesseurMoyenne();
void FinaliserImpResultatProfesseurMoyenne();

} // namespace tvl
