#pragma once
// L'impression du profil des classes d'un niveau, tel que l'écran du profil l'a calculé : par
// rubrique et catégorie, le nombre d'élèves de chaque classe avec son pourcentage et la moyenne de
// ces élèves, à côté d'une colonne de total ; les classes en blocs côte à côte, le premier bloc avec
// le total. Rien n'est recalculé.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "results/statistics/DemandesImpStatistiques.h"
#include "results/statistics/ProfilClasseCalcul.h"
#include "tables/ShortString.h"

class QLineEdit;

namespace tvl {

class TQRVCLImprimante;

constexpr uint32_t kPairesImpProfilClasse = 12;

enum : uint8_t {
    kGenreImpProfilRedoublant = 0,
    kGenreImpProfilSexe = 1,
    kGenreImpProfilTranche = 2,
    kGenreImpProfilEtablissement = 3,
    kGenreImpProfilAnnee = 4,
    kGenreImpProfilTotaux = 5,
    kGenreImpProfilClasses = 6,
    kGenreImpProfilTitres = 7,
    kGenreImpProfilVide = 8,
};

// Une ligne imprimée. Les textes tiennent entiers : une moyenne, un nombre et son pourcentage, un nom
// de classe ne sont jamais coupés avant d'être dessinés.
struct LigneImpProfilClasse {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<100> LibelleRubrique;
    ShortString<100> LibelleCategorie;
    std::array<ShortString<50>, kPairesImpProfilClasse> Effectifs;
    std::array<ShortString<50>, kPairesImpProfilClasse> Moyennes;
    uint8_t PremiereLigneRubrique;
    // Sur la première ligne d'une rubrique : ses lignes (la cellule de la rubrique les couvre).
    uint8_t LignesRubrique;
    uint8_t AvecTotal;
    uint32_t NombrePaires;
};

// Les colonnes d'une bande, en dixièmes de millimètre, pour une police de f points et une largeur
// imprimable W : la rubrique, la catégorie, puis les paires (nombre, moyenne) qui tiennent.
struct ColonnesImpProfilClasse {
    double Rubrique = 0;
    double Categorie = 0;             // 0 : la page ne tient pas les colonnes
    std::vector<double> Paires;       // largeur de chaque colonne des paires 1, 2...
    uint32_t NombrePaires = 1;        // P, de 1 à 12
    double LargeurCategorieCm = 0;    // l'option ramenée à ce qui tient
};
ColonnesImpProfilClasse CalculerColonnesImpProfilClasse(double largeurImprimable, double taillePolice, double optionCm);

// Ce que montre l'écran, et les noms des classes gardées dans leur ordre.
struct SourceImpProfilClasse {
    const TDonneesProfilClasses* Donnees = nullptr;
    std::vector<int32_t> BornesInf, BornesSup;
    std::vector<std::string> NomsClasses;
    std::vector<std::string> NomsEtablissements;  // par catégorie d'établissement, vide : inconnu
};
// Les lignes du document, P paires par bande et R lignes par page.
std::vector<LigneImpProfilClasse> LignesImpProfilClasse(const SourceImpProfilClasse& s, uint32_t paires, uint32_t lignesParPage);

// "#0.#" (total) ou "##.#" (classe), le séparateur décimal du programme.
std::string PourcentageImpProfilClasse(double valeur, bool zeroDevant);
// La largeur saisie, au dixième, ramenée entre 1,0 et 9,9 ; faux pour un texte qui n'est pas un nombre.
bool LireLargeurImpProfilClasse(const std::string& texte, double& largeur);

class TFicheImpProfilClasse : public vcl::TForm {
public:
    explicit TFicheImpProfilClasse(QWidget* owner = nullptr);
    explicit TFicheImpProfilClasse(DemandeImpProfilClasse demande, QWidget* owner = nullptr);
    ~TFicheImpProfilClasse() override;

    const DemandeImpProfilClasse Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GBContenu = nullptr;
    vcl::TLabel* LabelColonne = nullptr;
    QLineEdit* EditColonne = nullptr;
    double TailleColonneCm = 1.9;
    std::string Erreur;
    ResultatPassage DernierPassage;
    ColonnesImpProfilClasse Colonnes;

    void FormShow();
    void FormClose();
    void EditColonneExit();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void DessinerTitre(TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, const vcl::TRect& rect);
    void DessinerCellule(int colonne, int paire, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpProfilClasse> lignes_;
};

// Sous la clé "impProfilClasse" : la fiche ouverte sur le profil montré.
bool LancerImpProfilClasse(bool requeteSeule);

void InitialiserImpProfilClasse();
void FinaliserImpProfilClasse();

} // namespace tvl
