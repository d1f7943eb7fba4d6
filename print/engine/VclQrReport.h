#pragma once
// Le rapport de toutes les impressions en tableau : la mise en page calculée une fois (zone
// imprimable, libellés d'en-tête et de pied, hauteur de ligne, lignes par page), une bande de page par
// page dont l'impression définit les colonnes (OnDefinirColonne), l'aperçu ou l'impression avec une
// confirmation au-delà d'un nombre de pages, et les images et la géométrie de la zone imprimable.
//
// Le protocole que suivent toutes les impressions : CalculerMiseEnPage, lire LignesParPage (0 : page
// trop petite), remplir les données, PreparerPages(lignes, true), LancerImpression(apercu, confirmer),
// LibererPages. La bande appelle OnLire pour chaque ligne dont elle a besoin.
//
// Unités : millimètres hors génération (réglages de page, HauteurCorps, LargeurCorps), dixièmes de
// millimètre pendant la génération (hauteur de ligne, largeurs de colonne et de caractère).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "print/engine/VclQrBande.h"

namespace tvl {

// Les largeurs des colonnes d'une page (dixièmes de millimètre) d'après la place que leurs textes
// demandent (0 : rien de mesuré, la colonne garde la sienne) et la largeur de la page : des colonnes
// qui tiennent la page sans texte coupé restent telles quelles ; sinon une colonne trop étroite prend
// ce qu'il lui faut (au plus le tiers de la page) sur ce que les autres ont de trop, et celles qui
// dépassent la page rendent ce qu'elles ont de trop ; quand cela ne suffit pas, les premières colonnes
// qui tiennent entières sont imprimées, élargies à la page, et les suivantes ne le sont pas (une colonne
// coupée à quelques millimètres ne montrerait que des points). Rend le nombre de colonnes gardées.
int32_t RepartirLargeursColonnes(std::vector<double>& largeurs, const std::vector<double>& besoins, double page);

// L'argument confirmer de LancerImpression pour une impression de nombrePages pages : l'utilisateur
// veut être averti au-delà d'un nombre de pages.
bool ConfirmerGrandeImpression(int32_t nombrePages);

// Une entrée de la liste des pages : la bande porteuse du moteur et la bande de page.
struct TPageRapport {
    report::Band* Porteuse = nullptr;
    std::unique_ptr<TQRVCLBande> Bande;
};

class TQRVCLReport : public report::Report {
public:
    TQRVCLReport();
    ~TQRVCLReport() override;

    std::function<void(TQRVCLReport& sender, TQRVCLBande*& bande)> OnDefinirColonne;
    std::function<bool(TQRVCLBande& sender, uint32_t numeroLigne)> OnLire;
    bool Couleur = true;
    uint32_t LignesFixes = 1;
    uint32_t LignesFinHorsCadre = 0;
    bool ImprimeNomBaseEnTete = false;
    bool ImprimeDate = true;
    bool ImprimeNumeroPage = true;
    bool ImprimeEtablissement = false;
    bool ImprimePiedDePage = true;
    bool ImprimeEnteteDePage = true;
    bool ImprimeCopyRight = true;
    int32_t ProportionFontBande = 0;
    double CoeffHauteurLigne = 1.0;

    std::string TitrePage;
    std::string SousTitre;
    std::string TextePied;
    std::string NomEtablissement;
    std::string NomBase;
    std::string TitreDocument;
    bool ImprimerTraitSeparation = false;
    bool ImprimerTraitSeparationColonne = false;
    bool EncadreImpression = false;
    uint8_t ModeImpression = 0;  // 0 normal, 1 panneau incorporé, 2 lot silencieux
    // Le prochain LancerImpression sans aperçu écrit un PDF choisi par l'utilisateur au lieu du papier.
    bool VersPdf = false;
    // Les listes aux colonnes choisies : PreparerPages élargit chaque colonne dont un texte serait
    // coupé, aux dépens de la place que les autres laissent (RepartirLargeursColonnes).
    bool AjusterColonnesAuTexte = false;
    bool EnMesure = false;
    bool LibererLibellesApresMesure = true;
    double HauteurCorps = 0;   // millimètres
    double LargeurCorps = 0;   // millimètres
    double HauteurLigne = 0;   // dixièmes de millimètre
    uint32_t LignesParPage = 0;
    int32_t NombrePages = 0;
    uint32_t PageEnCours = 0;
    uint32_t NombreLignes = 0;
    uint32_t LignesImprimees = 0;
    std::vector<std::unique_ptr<TPageRapport>> Pages;
    std::string TexteEchantillon;
    std::string PoliceEchantillon;
    int32_t TailleEchantillon = 0;
    vcl::TFontStyles StyleEchantillon = 0;
    double LargeurEchantillon = 0;
    int32_t NombreZonesEchantillon = 0;
    double LargeurCaractereW = 0;
    double LargeurChiffre = 0;
    int32_t ResolutionImprimante = 0;

    std::unique_ptr<report::Label> LibelleTitre;
    std::unique_ptr<report::ExpressionLabel> ExpressionDatePage;
    std::unique_ptr<report::Label> LibelleEtablissement;
    std::unique_ptr<report::Label> LibelleNomBase;
    std::unique_ptr<report::Label> LibelleSousTitre;
    std::unique_ptr<report::Label> LibellePied;
    std::unique_ptr<report::Label> LibelleMention;

    void CalculerMiseEnPage();
    bool PreparerPages(uint32_t nombreLignes, bool recalculer);
    // Mesure à blanc les textes des colonnes de chaque page et les y fait tenir.
    void AjusterColonnes();
    bool LancerImpression(bool apercu, bool confirmer);
    void LibererPages();
    void SurAvantImpression();
    void SurDebutPage();

    // Zone imprimable, en pixels de l'imprimante.
    int32_t DonnerGaucheZone() const;
    int32_t DonnerDroiteZone() const;
    int32_t DonnerHautZone() const;
    int32_t DonnerBasZone() const;
    int32_t DonnerHautCorps() const;
    int32_t DonnerBasLignesFixes() const;
    int32_t DonnerBasCorps() const;

    // Images et formes dans les cellules. couleurFond clNone : la couleur de la brosse du canevas.
    void DessinerImage(vcl::TCanvas& canvas, const vcl::TRect& rect, const vcl::TGraphic* image,
                       vcl::TColor couleurFond) const;
    void AjusterRectImage(const vcl::TCanvas& canvas, vcl::TRect& rect, const vcl::TGraphic* image) const;
    static void CalculerTailleProportionnelle(int32_t largeur, int32_t hauteur, int32_t largeurImage,
                                              int32_t hauteurImage, int32_t& largeurSortie, int32_t& hauteurSortie);
    static void ReduireRectCarreCentre(vcl::TRect& rect, double proportion);

    // L'imprimante de la génération en cours, sinon l'imprimante virtuelle (mesures hors génération).
    const report::ReportPrinter& Imprimante() const;

private:
    void CreerEnteteEtPied();
    void LibererLibelles();
    void LibererBandes();
    void CreerPage(uint32_t i);
    void Message(const char* cle);
    // Le titre du travail d'impression, celui du document tant que la génération ne l'a pas posé.
    std::string TitreTravail() const { return ReportTitle.empty() ? TitreDocument : ReportTitle; }
};

} // namespace tvl
