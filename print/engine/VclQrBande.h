#pragma once
// La bande de page des impressions en tableau : le tableau d'une page, dont l'impression déclare les
// colonnes (une largeur et une routine de dessin chacune) et que la bande peint elle-même, ligne par
// ligne et cellule par cellule, en demandant à l'impression de se placer sur chaque ligne (OnLire),
// puis en ajoutant les traits de séparation et le cadre. Elle offre aussi les opérations de dessin des
// cellules, la géométrie des lignes et des colonnes et les formes des graphes (barres 3D, textes tournés).
// Unités : dixièmes de millimètre pour les largeurs et la hauteur de ligne, pixels de l'imprimante
// pour les rectangles.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

class TQRVCLReport;
class TQRVCLBande;

// L'état de la ligne que la bande peint, passé à chaque routine de dessin de cellule.
struct TEtatLigne {
    bool LigneTitre = false;               // une des LignesFixes de titre
    bool LigneDonnee = false;              // une ligne de données
    bool PremiereLigneDonnee = false;      // la première ligne de données de la page
    bool DerniereLignePage = false;        // la dernière ligne de la page
    bool DerniereLigneImpression = false;  // les lignes peintes égalent le nombre de lignes de l'impression
    bool LigneLue = false;                 // la ligne porte des données (OnLire a été appelé pour elle)
};
// Le nom que lui donnent les impressions des autres sous-systèmes.
using TInfoLigneBande = TEtatLigne;

// Une seule forme de routine de cellule : l'état par référence constante, le rectangle par référence.
using TDessinCelluleBande =
    std::function<void(TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas, vcl::TRect& rect)>;
using TDessinCelluleBandeIndicee = std::function<void(TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat,
                                                      vcl::TCanvas& canvas, vcl::TRect& rect, int32_t indice)>;

struct TColonneBande {
    double Numero = 0;     // rang (à partir de 1) de la colonne quand elle a été ajoutée
    double Largeur = 0;    // dixièmes de millimètre
    uint8_t Attribut1 = 0;
    int32_t Attribut2 = 0;
    TDessinCelluleBande Dessiner;
    TDessinCelluleBandeIndicee DessinerIndicee;
    TDessinCelluleBande DessinerMethode;
    TDessinCelluleBandeIndicee DessinerMethodeIndicee;
    int32_t Indice = 0;
};

// Les colonnes ajoutées depuis la création de la dernière bande (lu par PreparerPages après la dernière page).
extern int32_t NombreColonnesAjoutees;

// Bits des bords de cellule : 8 haut, 4 droite, 2 bas, 1 gauche.
enum : uint8_t { bcGauche = 1, bcBas = 2, bcDroite = 4, bcHaut = 8 };

class TQRVCLBande : public report::Printable {
public:
    // Posée sur sa bande porteuse, sa hauteur étant mise ensuite par le rapport.
    TQRVCLBande(report::Band* porteuse, TQRVCLReport* rapport);
    ~TQRVCLBande() override;

    TQRVCLReport* Rapport() const { return rapport_; }
    std::vector<std::unique_ptr<TColonneBande>> Colonnes;
    int32_t NombreColonnes = 0;
    double HauteurLigne = 0;  // dixièmes de millimètre, copiée du rapport à chaque impression

    // Colonnes, depuis OnDefinirColonne. largeur en dixièmes de millimètre.
    void AjouterColonne(uint8_t attribut1, int32_t attribut2, double largeur, TDessinCelluleBande dessiner);
    void AjouterColonneIndicee(uint8_t attribut1, int32_t attribut2, double largeur, TDessinCelluleBandeIndicee dessiner,
                               int32_t indice);
    void AjouterColonneMethode(uint8_t attribut1, int32_t attribut2, double largeur, TDessinCelluleBande methode);
    void AjouterColonneMethodeIndicee(uint8_t attribut1, int32_t attribut2, double largeur,
                                      TDessinCelluleBandeIndicee methode, int32_t indice);
    void LibererColonnes();
    int32_t RecupereNombreColonnes() const { return NombreColonnes; }

    // Géométrie, en pixels de l'imprimante, depuis l'origine de la bande en cours d'impression.
    void CalculerPositionColonnes(vcl::TRect& rect, int32_t premiere, int32_t derniere) const;
    void CalculerPositionLignes(vcl::TRect& rect, int32_t premiere, int32_t derniere) const;
    void DonnerRectLigneEntiere(const vcl::TRect& rect, vcl::TRect& rectLigne) const;
    void DonnerRectZone(vcl::TRect& rect) const;

    // Dessin des cellules.
    void DessinerCellule(vcl::TCanvas& canvas, const vcl::TRect& rect, std::string texte, uint16_t format, uint8_t bords,
                         vcl::TColor couleurFond, vcl::TFontStyles style, vcl::TColor couleurTexte, bool ajuster) const;
    void RemplirFondCellule(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TColor couleur,
                            bool blanchirEnNoirEtBlanc) const;
    void DefinirPoliceCellule(vcl::TCanvas& canvas, vcl::TColor couleur, vcl::TFontStyles style) const;
    void EcrireTexteCellule(vcl::TCanvas& canvas, const vcl::TRect& rect, std::string texte, uint16_t format, bool ajuster,
                            const std::string& suffixe) const;
    void EcrireLigneTexte(vcl::TCanvas& canvas, vcl::TRect& rect, const std::string& texte, uint16_t format,
                          int32_t hauteurMin) const;
    static void TracerBordsCellule(vcl::TCanvas& canvas, const vcl::TRect& rect, uint8_t bords, vcl::TColor couleur);
    static bool TronquerTexte(std::string& texte, vcl::TCanvas& canvas, const vcl::TRect& rect, const std::string& suffixe,
                              int32_t largeur);
    static bool AjusterPoliceTexte(vcl::TCanvas& canvas, std::string& texte, const vcl::TRect& rect, int32_t tailleMin,
                                   bool tronquer, const std::string& suffixe);
    static bool ReduirePoliceTexte(vcl::TCanvas& canvas, const std::string& texte, int32_t largeur, int32_t tailleMin);

    // Formes des graphes ; angles en degrés, profondeur en fraction de la hauteur du rectangle.
    void DessinerFaceBarre3D(vcl::TCanvas& canvas, const vcl::TRect& rect, double profondeur, double angle, bool surLigne,
                             int32_t ligne, vcl::TColor couleur) const;
    void DessinerBarre3D(vcl::TCanvas& canvas, const vcl::TRect& rect, double profondeur, double angle,
                         int32_t premiereColonne, int32_t nombreColonnes, bool surLigne, int32_t ligne, bool avecAretes,
                         double profondeurArete, vcl::TColor couleur) const;
    void TracerAreteOblique(vcl::TCanvas& canvas, const vcl::TRect& rect, double profondeur, double angle, bool surLigne,
                            int32_t ligne, bool aDroite) const;
    static void CalculerPointOblique(const vcl::TRect& rect, vcl::TPoint& point, double profondeur, double angle);
    static void DessinerParallelogramme(vcl::TCanvas& canvas, const vcl::TRect& rect, const vcl::TPoint& point,
                                        double angle, vcl::TColor couleur);
    static void TracerTraitVertical(vcl::TCanvas& canvas, const vcl::TRect& rect);
    static void EcrireTexteVertical(vcl::TCanvas& canvas, const vcl::TRect& rect, std::string texte, double angle,
                                    int32_t alignement);

    // Les traits automatiques (séparateurs et cadre) de la cellule de la colonne donnée (à partir de 1)
    // pour l'état courant du rapport : ce que l'impression de la bande trace après chaque cellule.
    uint8_t BordsAutomatiques(bool ligneTitre, int32_t colonne) const;

    // L'impression de la bande par le moteur, une fois par page.
    void Print(double decalageX, double decalageY) override;

    // Pendant une préparation à blanc : chaque texte qu'une cellule d'une seule colonne couperait à sa
    // largeur (EcrireTexteCellule avec ajustement) y laisse la largeur qu'il demande, en dixièmes de
    // millimètre, au rang de sa colonne (à partir de 0) ; nul : la bande dessine.
    void MesurerTextes(std::vector<double>* besoins) { besoins_ = besoins; }
    // Les colonnes après les nombre premières sont retirées.
    void GarderColonnes(int32_t nombre);

private:
    void MesurerLignesParPage(double h);
    TColonneBande& NouvelleColonne(uint8_t attribut1, int32_t attribut2, double largeur);
    const report::ReportPrinter& Imprimante() const;

    TQRVCLReport* rapport_;
    std::vector<double>* besoins_ = nullptr;
    // La colonne (à partir de 0) et la cellule que la bande peint, -1 hors de ses cellules.
    int32_t colonneCourante_ = -1;
    vcl::TRect celluleCourante_{};
};

} // namespace tvl
