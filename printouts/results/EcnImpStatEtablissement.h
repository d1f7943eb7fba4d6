#pragma once
// L'impression des statistiques d'établissement telles que l'écran les a calculées : par rubrique,
// une ligne par valeur, le nombre d'élèves de tout l'établissement et de chaque colonne (une classe
// du niveau choisi, ou un niveau), chacun suivi de son pourcentage ; les colonnes en blocs, le
// premier avec la colonne du total. Rien n'est recalculé.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "results/statistics/DemandesImpStatistiques.h"
#include "results/statistics/StatEtablissement.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

constexpr uint32_t kColonnesImpStatEtablissement = 24;

enum : uint8_t {
    kGenreImpStatEtabVide = 0,
    kGenreImpStatEtabNoms = 1,
    kGenreImpStatEtabTitres = 2,
    kGenreImpStatEtabValeur = 3,
    kGenreImpStatEtabEleves = 4,
};

// Une ligne imprimée ; ses textes tiennent entiers (un nombre de 1234 avec son pourcentage garde sa
// parenthèse, un nom de classe ou de niveau n'est pas coupé avant d'être dessiné).
struct LigneImpStatEtablissement {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<100> LibelleRubrique;
    ShortString<100> LibelleValeur;
    int32_t LignesRubrique;
    std::array<ShortString<50>, kColonnesImpStatEtablissement> Textes;
    uint8_t AvecTotal;
    int32_t ColonnesUtilisees;
    uint8_t Entete;
};

// Les colonnes pour une police de f points et une largeur imprimable W (dixièmes de millimètre).
struct ColonnesImpStatEtablissement {
    double Unite = 0;
    uint32_t ParPage = 1;          // N, de 1 à 24
    bool Tiennent = false;         // W > 3 u
    std::vector<double> Comptes;   // la largeur de chaque colonne de compte
};
ColonnesImpStatEtablissement CalculerColonnesImpStatEtablissement(double largeurImprimable, double taillePolice);

// Les lignes du document, N colonnes de compte par bande et R lignes par page.
std::vector<LigneImpStatEtablissement> LignesImpStatEtablissement(const DonneesStatEtablissement& d, uint32_t parPage,
                                                                  uint32_t lignesParPage);

class TFicheImpStatEtablissement : public vcl::TForm {
public:
    explicit TFicheImpStatEtablissement(QWidget* owner = nullptr);
    explicit TFicheImpStatEtablissement(DemandeImpStatEtablissement demande, QWidget* owner = nullptr);
    ~TFicheImpStatEtablissement() override;

    const DemandeImpStatEtablissement Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    ColonnesImpStatEtablissement ColonnesPage() const;
    void DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    TLignesImpression<LigneImpStatEtablissement> lignes_;
};

// Sous la clé "impStatEtablissement" : la fiche ouverte sur les statistiques montrées.
bool LancerImpStatEtablissement(bool requeteSeule);

void InitialiserImpStatEtablissement();
void FinaliserImpStatEtablissement();

} // namespace tvl
