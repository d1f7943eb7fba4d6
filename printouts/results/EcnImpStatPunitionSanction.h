#pragma once
// L'impression du tableau des statistiques de punitions (ou de sanctions) tel que l'écran l'a
// calculé : une ligne par classe, suivie de ses lignes de motifs montrées (toutes avec l'option de
// déploiement), puis la ligne du total ; une colonne par nature, chaque case avec son nombre et sa
// part du total de la nature ; la colonne du nombre moyen par élève. Les natures qui ne tiennent pas
// sur la largeur forment des pages de colonnes imprimées l'une après l'autre pour chaque groupe de
// lignes. Rien n'est recalculé.
#include <QCheckBox>
#include <QGroupBox>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "results/statistics/DemandesImpStatistiques.h"
#include "results/statistics/StatPunitions.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

enum : uint8_t { kGenreImpStatPunClasse = 0, kGenreImpStatPunMotif = 1, kGenreImpStatPunTotal = 2, kGenreImpStatPunVide = 3 };

// Une ligne imprimée ; ses textes par nature sont à la place `Textes` des textes du passage. Le
// libellé et la moyenne tiennent entiers.
struct LigneImpStatPunition {
    uint32_t Numero;
    int32_t PageColonnes;
    uint8_t Genre;
    ShortString<100> Libelle;
    int32_t Textes;  // -1 : aucun
    ShortString<50> Moyenne;
    uint32_t Fond;
};

// Les pages de colonnes : largeur d'une colonne de nature (la colonne du libellé aussi, celle de la
// moyenne la moitié), natures par page, pages de colonnes ; ParPage 0 : la page ne tient pas deux
// colonnes.
struct PlanImpStatPunition {
    int32_t LargeurColonne = 0;
    int32_t ParPage = 0;
    int32_t Pages = 0;
    int32_t Natures = 0;
    // Les natures de la page de colonnes c (à partir de 1), la moyenne sur la dernière seulement.
    int32_t NaturesDeLaPage(int32_t c) const;
};
PlanImpStatPunition CalculerPlanImpStatPunition(double largeurImprimable, double largeurEchantillon, int32_t natures);

// Les lignes et leurs textes (nombre, part) par nature.
struct DocumentImpStatPunition {
    std::vector<LigneImpStatPunition> Lignes;
    std::vector<std::vector<std::pair<std::string, std::string>>> Textes;
};
// Les lignes montrées des données (toutes les lignes de motifs avec `deploye`, sans toucher aux
// données), p lignes par page, le total après la dernière.
DocumentImpStatPunition ConstruireImpStatPunition(const DonneesStatPunitionSanction& d, const PlanImpStatPunition& plan,
                                                  uint32_t lignesParPage, bool deploye);
// "Période : " et le texte du choix de période, sinon "du … au …".
std::string TextePeriodeImpStatPunition(const std::string& periode, double debut, double fin);
// Le nombre de natures de punition (ou de sanction) et le nom de la nature de rang i (à partir de 1).
int32_t NombreNaturesImpStatPunition(bool punitions);
std::string NomNatureImpStatPunition(bool punitions, int32_t rang);

class TFicheImpStatPunitionSanction : public vcl::TForm {
public:
    explicit TFicheImpStatPunitionSanction(QWidget* owner = nullptr);
    explicit TFicheImpStatPunitionSanction(DemandeImpStatPunition demande, QWidget* owner = nullptr);
    ~TFicheImpStatPunitionSanction() override;

    const DemandeImpStatPunition Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* CheckBoxDeploye = nullptr;
    bool AvecDeploiement = false;
    std::string Erreur;
    ResultatPassage DernierPassage;
    PlanImpStatPunition Plan;

    const char* Cle() const { return Demande.Punitions ? "impStatPunition" : "impStatSanction"; }
    void FormShow();
    void FormClose();
    void CheckBoxDeployeClick();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    PlanImpStatPunition PlanPage() const;
    void DessinerTitre(int colonne, int32_t indice, int32_t page, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerCellule(int colonne, int32_t indice, int32_t page, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c,
                         vcl::TRect& rect);
    int32_t natures_ = 0;
    std::vector<std::string> nomsNatures_;
    std::vector<std::vector<std::pair<std::string, std::string>>> textes_;
    TLignesImpression<LigneImpStatPunition> lignes_;
};

// Sous les clés "impStatPunition" et "impStatSanction" : la fiche ouverte sur les statistiques
// montrées, du type que l'écran montre.
bool LancerImpStatPunitionSanction(bool requeteSeule);

void InitialiserImpStatPunitionSanction();
void FinaliserImpStatPunitionSanction();

} // namespace tvl
