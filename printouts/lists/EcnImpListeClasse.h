#pragma once
// Les impressions jumelles des listes de classes et de groupes (Ctrl+P sur la liste d'une vue de
// classes ou de groupes de l'onglet des données), chacune en deux modes choisis dans une liste
// déroulante : la liste des classes (groupes), une ligne par classe, ou les élèves classe par classe,
// chaque classe sur une page neuve sous un bandeau à son nom. Chaque mode garde ses propres réglages
// (sous-arbre de la clé de l'impression) et ses colonnes (genres 7 et 12 du catalogue pour les
// classes, 5 et 11 pour les groupes). Les écrans des classes et des groupes ne montrent que des
// noms : la première utilisation part des colonnes par défaut du catalogue. L'écran n'est pas
// changé : "Tout" construit sa propre table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "people/LignesRessources.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"

class QComboBox;
class QLabel;

namespace tvl {

class TColonnesImpressionListe;
class TProprietes;
class TQRVCLImprimante;

// Une ligne imprimée. Mode liste : la ressource et son effectif ; mode élèves : la ressource, l'élève
// (0 sur une ligne qui complète la page), ses dates dans la ressource et s'il est hors de la période.
struct LigneImpListeRessource {
    uint32_t Numero;
    uint32_t Ressource;
    uint32_t Effectif;
    uint32_t Eleve;
    double Entree;
    double Sortie;
    uint8_t HorsPeriode;
};

// Les lignes vides qui suivent un bloc de `lignes` lignes commencé en haut de page, pour que le bloc
// suivant commence une page neuve ; aucune pour un bloc vide ou sans taille de page.
uint32_t LignesDeRemplissage(uint32_t lignes, uint32_t parPage);
// Une cellule de données du mode liste : son texte, sa couleur et son alignement (en haut à gauche
// par défaut, les nombres à droite).
struct CelluleImpListeRessource {
    std::string Texte;
    vcl::TColor Encre = vcl::clBlack;
    uint16_t Format = vcl::DT_LEFT | vcl::DT_TOP;
};

// La date de sortie imprimée : vide sans date ou à partir du dernier jour de l'année scolaire
// (premier jour + 364).
std::string TexteDateSortieRessource(double sortie, double premierJourAnnee);

// Ce que montre une place du mode élèves (genres 11 et 12 du catalogue). Aux places 18 à 30 les noms
// du catalogue ne disent pas le contenu, ses titres le disent : 18 la date d'entrée dans la ressource,
// 19 celle de sortie, 20 toutes les options, 21 à 26 les options 1 à 6, 27 la qualité, 28 le statut,
// 29 la dernière formation, 30 la dernière classe ; ailleurs la colonne de même nom de la liste des
// élèves. La fictive, pupille et orphelin ne montrent rien : pas de colonne.
struct ColonneModeEleves {
    enum Contenu : uint8_t { Aucun, Entree, Sortie, ColonneEleve } Genre = Aucun;
    std::string Nom;  // la colonne de la liste des élèves
};
ColonneModeEleves ColonneModeElevesRessource(int code);

// Ce qui distingue les deux impressions.
struct DescriptionImpListeRessource {
    const char* Cle;
    int Largeur, Hauteur;
    const char* TitreFenetre;
    const char* DrapeauMode;
    const char* ArbreListe;
    const char* ArbreEleves;
    const char* ChoixListe;
    const char* ChoixEleves;
    const char* TitrePageListe;
    const char* TitrePageEleves;
    const char* TitreDocument;
    const char* EspaceInsuffisant;
    uint8_t GenreListe, GenreEleves;
    uint8_t GenreListeEleves;  // la liste temporaire des élèves (classes 3, groupes 4)
    bool BandeauTitre;         // le bandeau de titre du panneau (caché pour les groupes)
};

// Ce que la liste des classes (des groupes) donne à son impression quand la commande l'ouvre ; un
// appelant sans la liste donne la sienne (vide : "Tout" seul).
struct DemandeImpListeRessource {
    std::vector<uint32_t> Selection;  // les ressources sélectionnées
    std::vector<uint32_t> Montrees;   // les ressources des lignes de la liste, dans son ordre
    TriElevesMontre TriEleves;        // le tri de la liste des élèves de la ressource montrée
};
// Les demandes que les listes des classes et des groupes donnent maintenant.
DemandeImpListeRessource DemandeListeClasses();
DemandeImpListeRessource DemandeListeGroupes();

class TFicheImpListeRessource : public vcl::TForm {
public:
    TFicheImpListeRessource(const DescriptionImpListeRessource& d, DemandeImpListeRessource demande, QWidget* owner);
    ~TFicheImpListeRessource() override;

    const DescriptionImpListeRessource& Description;
    const DemandeImpListeRessource Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QComboBox* ComboBoxModeImpression = nullptr;
    QLabel* LabelModeImpression = nullptr;
    // Les colonnes du mode liste et du mode élèves ; celles du mode montré sont liées au panneau.
    std::unique_ptr<TColonnesImpressionListe> ColonnesListe, ColonnesEleves;
    std::string Erreur;
    bool SurImpressionListe = true;

    TColonnesImpressionListe& Colonnes() const { return SurImpressionListe ? *ColonnesListe : *ColonnesEleves; }

    void FormShow();
    void FormClose();
    void ComboBoxModeImpressionChange();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);
    ResultatPassage DernierPassage;

    // Le mode liste : une colonne sans routine n'est pas imprimée (aucun vide à sa place) ; la cellule
    // d'une colonne pour la ressource de la ligne.
    virtual bool ColonneListeImprimee(int code) const = 0;
    virtual CelluleImpListeRessource CelluleListe(int code, const LigneImpListeRessource& ligne) const = 0;

protected:
    // Les ressources à imprimer et leur effectif sur l'année, dans l'ordre de l'impression.
    virtual std::vector<LigneTriRessource> Ressources(TRessourceImpression ressource) const = 0;
    virtual uint32_t NombreTout() const = 0;
    virtual uint32_t NombreSelection() const = 0;
    virtual uint32_t NombreExtraction() const = 0;
    virtual std::string NomRessource(uint32_t ressource) const = 0;
    // Les réglages par défaut propres à une impression.
    virtual void InitialiserColonnes() {}
    // Le code d'une colonne : sa place dans la table des noms du genre du mode montré.
    int CodeColonne(const std::string& nom) const;
    TLignesImpression<LigneImpListeRessource> lignes_;

private:
    TProprietes* ArbreMode() const;
    void ChargerProprietesModeListe();
    void SauverProprietesModeListe();
    void LierColonnes();
    void Remplir(uint32_t parPage);
    void DessinerCelluleEleve(int code, TQRVCLBande& bande, vcl::TCanvas& canvas, vcl::TRect& rect);
    void DessinerBandeau(TQRVCLBande& bande, vcl::TCanvas& canvas, vcl::TRect& rect);
    int32_t colonnesImprimees_ = 0;
};

class TFicheImpListeClasse : public TFicheImpListeRessource {
public:
    explicit TFicheImpListeClasse(QWidget* owner = nullptr);
    explicit TFicheImpListeClasse(DemandeImpListeRessource demande, QWidget* owner = nullptr);
    ~TFicheImpListeClasse() override;

protected:
    std::vector<LigneTriRessource> Ressources(TRessourceImpression ressource) const override;
    uint32_t NombreTout() const override;
    uint32_t NombreSelection() const override;
    uint32_t NombreExtraction() const override;
    std::string NomRessource(uint32_t ressource) const override;
    void InitialiserColonnes() override;

public:
    bool ColonneListeImprimee(int code) const override;
    CelluleImpListeRessource CelluleListe(int code, const LigneImpListeRessource& ligne) const override;
};

bool LancerImpListeClasse(bool requeteSeule);

void InitialiserImpListeClasse();
void FinaliserImpListeClasse();

} // namespace tvl
