#pragma once
// L'impression des appréciations du brevet d'une discipline (Ctrl+P sur l'écran des appréciations
// du brevet) : classe par classe, un titre avec la discipline, la ligne des titres de colonnes, une
// ligne par élève (nom, série, moyenne, appréciation) et la moyenne de la classe. Chaque ligne tient
// deux lignes de bande ; chaque classe commence une page, et une classe qui déborde continue sous
// ses titres répétés, suivis de « (suite) ». Les lignes sont celles de l'écran (results/brevet).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "results/brevet/ListeAppreciationBrevet.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Une ligne imprimée : son genre ("TITRE", "TITRECOL", "ELEVE", "MOYCLASSE", vide pour une ligne
// blanche) et ses quatre textes.
struct TLigneImpResultatBrevetProf {
    int32_t Numero;
    ShortString<100> Genre;
    ShortString<100> Texte1;
    ShortString<100> Texte2;
    ShortString<100> Texte3;
    ShortString<250> Texte4;
};

// Les lignes d'un passage pour R lignes de bande par page : une classe par bloc.
class ConstructionImpResultatBrevetProf {
public:
    explicit ConstructionImpResultatBrevetProf(uint32_t lignesParPage) : r_(lignesParPage ? lignesParPage : 1) {}
    // La classe, la discipline et les lignes de l'écran construites pour elles.
    void AjouterClasse(const std::string& nomClasse, const std::string& discipline);
    std::vector<TLigneImpResultatBrevetProf> Lignes;

private:
    TLigneImpResultatBrevetProf& Ajouter(const char* genre);
    void Blanche();
    void Titres(const std::string& nomClasse, const std::string& discipline, uint32_t suite);
    void CompleterPage();
    const uint32_t r_;
};

class TFicheImpResultatBrevetProf : public vcl::TForm {
public:
    explicit TFicheImpResultatBrevetProf(QWidget* owner = nullptr);
    explicit TFicheImpResultatBrevetProf(DemandeImpressionAppreciationsBrevet demande, QWidget* owner = nullptr);
    ~TFicheImpResultatBrevetProf() override;

    const DemandeImpressionAppreciationsBrevet Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Pourquoi la fiche ne s'ouvre pas (l'écran n'offre aucune classe) ; vide sinon.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);
    ResultatPassage DernierPassage;

private:
    void Construire(uint32_t lignesParPage);
    void Peindre(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);
    TLignesImpression<TLigneImpResultatBrevetProf> lignes_;
};

bool LancerImpResultatBrevetProf(bool requeteSeule);
void InitialiserImpResultatBrevetProf();
void FinaliserImpResultatBrevetProf();

} // namespace tvl
