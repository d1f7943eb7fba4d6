#pragma once
// L'impression des services des ressources (Ctrl+P sur un affichage des services : toutes les
// matières, les services d'un professeur, l'affichage 7 des classes, la vue 5 des groupes, la
// sous-vue 4 des élèves, et l'onglet des services pour le genre qu'il montre). Un tableau aux
// colonnes fixes, titré par le nombre de services et la période, pour toutes les ressources ou, avec
// l'option "EstUnTableauParRessource" (gardée sous la clé de chaque genre), un tableau par ressource
// commençant sur une page neuve. Les lignes viennent de la liste des services construite dans une
// liste propre à l'impression : celle de l'écran n'en est pas changée.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

enum class TypeLigneImpServices : uint8_t { Vide, Titre, EnTete1, EnTete2, Service };

// Une ligne d'un tableau : son genre, pour un titre s'il est la suite d'une page précédente, pour
// une ligne de service sa place (à partir de 0) dans la liste des services.
struct PlaceLigneImpServices {
    TypeLigneImpServices Type;
    bool Suite = false;
    uint32_t Indice = 0;
};

// Les lignes d'un tableau de `services` lignes de liste, ajouté après `faites` lignes à des pages de
// `parPage` lignes : le bloc de titre (titre, ligne vide, deux lignes d'en-tête), répété et dit
// "(suite)" en haut de chaque page que le tableau commence, puis des lignes vides jusqu'au bout de
// sa dernière page. Une liste vide ne donne rien.
std::vector<PlaceLigneImpServices> DisposerTableauServices(uint32_t services, uint32_t parPage, uint32_t faites);

// Une ligne imprimée : son numéro et sa place dans les contenus de la fiche.
struct LigneImpServices {
    uint32_t Numero;
    uint32_t Contenu;
};

// Les colonnes, dans leur ordre.
enum class ColonneImpServices : uint8_t { Matiere, ClasseGroupe, Professeur, Facultatif, Devoirs, Volume, Coefficient, Periode, Actives };

// Ce qu'une ligne imprime, lu pendant le remplissage (la liste des services de l'impression ne vit
// que le temps d'un tableau).
struct ContenuLigneImpServices {
    TypeLigneImpServices Type = TypeLigneImpServices::Vide;
    bool EstService = false, AvecGroupe = false, ServicePropre = true, CoEnseigne = false, Facultatif = false;
    // Sa classe, ou son groupe qui a des élèves dans la période ; sa classe a des élèves sur l'année
    // (sans classe : vrai) ; active dans la période ; avec des coefficients.
    bool Presente = true, ClasseAvecEleves = true, Active = true, CoefficientsDefinis = false;
    uint32_t Rattaches = 0, SousServicesActifs = 0;
    std::string Matiere, ClasseGroupe, Professeur, Devoirs, Volume, PeriodesActives;
    // Titre : le nombre et la ressource (Matiere) et la période (Volume). En-tête 2 : le jeu de
    // coefficients ou la période (CoefficientTitre).
    std::string CoefficientTitre;
    // 0 : le coefficient général, i : la période i ; codes de couleur 0 à 4, styles 0 (ligne de
    // service, en rouge) et 1.
    std::vector<std::string> Coefficients;
    std::vector<uint8_t> Couleurs, Styles;
};

// Le coefficient montré d'une ligne de la liste des services, "x,xx" quand le service a des
// coefficients mais aucun pour cette période ; vide sans coefficient.
std::string TexteCoefficientImpServices(int32_t coefficient, bool coefficientsDefinis);

// Ce qui décide d'une cellule de coefficient : l'entrée générale (0) ou celle d'une période.
struct EntreeCoefficientImpServices {
    bool Generale = true;
    bool EstService = true, Active = true, Presente = true, Definis = true;
    uint32_t Rattaches = 0;
    // La période pour la classe, ou le groupe : 0 vaut, 1 ne vaut pas, kExclusionPartielle pour une
    // partie de ses classes seulement.
    uint32_t Statut = 0;
    // Un élève de la classe suit un jeu qui ne donne pas le coefficient de la ligne.
    bool Multi = false;
    // Entrée générale : le coefficient diffère d'une classe ou d'une période à l'autre.
    bool Varie = false;
    int32_t Coefficient = -1; // 256 = 1,00 ; -1 aucun
};
struct CelluleCoefficientImpServices {
    std::string Texte;
    uint8_t Couleur = 4;
    uint8_t Style = 1;
};
CelluleCoefficientImpServices CalculerCelluleCoefficientImpServices(const EntreeCoefficientImpServices& e);

// Le fond, la couleur et le style du texte d'une cellule d'une ligne de service (entree : celle des
// coefficients d'une colonne de coefficient).
struct StyleCelluleImpServices {
    vcl::TColor Fond = vcl::clWhite;
    vcl::TColor Texte = vcl::clBlack;
    vcl::TFontStyles Style = 0;
};
StyleCelluleImpServices CalculerStyleCelluleImpServices(ColonneImpServices colonne, const ContenuLigneImpServices& l,
                                                         uint8_t genre, size_t entree = 0);
// La coche du facultatif : sur une ligne de service facultative sans service rattaché, ou active.
bool CocheFacultatifImpServices(const ContenuLigneImpServices& l);

// Ce que les écrans des services donnent à l'impression quand la commande l'ouvre ; un appelant
// sans écran donne la sienne (vide : rien de sélectionné, le tri par défaut, aucune période nommée).
struct DemandeImpServices {
    std::vector<uint32_t> Selection;       // les ressources de la liste des services montrée, de ce genre
    std::string ColonneTri1, ColonneTri2;  // son tri ; vides : le tri par défaut
    std::string Periode;                   // le libellé de la période choisie
};
// La demande que les écrans donnent maintenant pour ce genre.
DemandeImpServices DemandeServicesMontres(uint8_t genre);

class TFicheImpServicesRessources : public vcl::TForm {
public:
    // genre : 1 matières à 5 élèves (la liste des services, tables/notes/ListeServices.h).
    explicit TFicheImpServicesRessources(uint8_t genre, QWidget* owner = nullptr);
    TFicheImpServicesRessources(uint8_t genre, DemandeImpServices demande, QWidget* owner = nullptr);
    ~TFicheImpServicesRessources() override;

    const uint8_t Genre;
    const DemandeImpServices Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* CheckBoxUnTableauParRessource = nullptr;
    std::string Erreur;
    bool UnTableauParRessource = false;
    // Les périodes des colonnes de coefficient, fixées à la création.
    std::vector<uint32_t> Periodes;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);
    ResultatPassage DernierPassage;
    // Les ressources (numéros d'enregistrement) des boutons radio, dans l'ordre de l'impression.
    std::vector<uint32_t> Ressources(TRessourceImpression ressource) const;
    // Les titres des tableaux du dernier passage et ce que ses lignes imprimaient, gardés jusqu'au
    // suivant (pour les essais).
    std::vector<std::string> Titres;
    const std::vector<ContenuLigneImpServices>& Contenus() const { return contenus_; }

private:
    void Remplir(uint32_t parPage);
    void ImprimerServices(const std::vector<uint32_t>& ressources, bool uneRessource, uint32_t parPage);
    void DessinerCellule(ColonneImpServices colonne, int32_t indice, TQRVCLBande& bande, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpServices> lignes_;
    std::vector<ContenuLigneImpServices> contenus_;
    TRessourceImpression ressourceImprimee_ = TRessourceImpression::Tout;
};

bool LancerImpServicesRessources(uint8_t genre, bool requeteSeule);

void InitialiserImpServicesRessources();
void FinaliserImpServicesRessources();

} // namespace tvl
