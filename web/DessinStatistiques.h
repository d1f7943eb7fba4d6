#pragma once
// The charting toolkit of the web-usage statistics: a document records text zones, histograms and
// bar graphs, then builds each as plain panels stacked in a scroll box, so the page resizes and
// scrolls as ordinary controls. A switchable histogram and bar graph are recorded once per month;
// a click on a bar of a clickable histogram puts the definitions of that bar's number on the page.
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/StdCtrls.h"

class QWidget;

namespace tvl {

// Element kinds of the page.
enum : int32_t {
    kElementHistogramme = 0,
    kElementZoneTexte = 1,
    kElementGraphBarres = 2,
    kElementHistogrammeBasculable = 3,
    kElementGraphBarresBasculable = 4
};
// Slots of composed controls of each kind; slot 0 stays empty, so a page holds nine of each.
constexpr int kEmplacementsObjetsStatistiques = 10;
// The bar colour that stands for the histogram's colour.
constexpr vcl::TColor kCouleurBarreDuGraphe = 0xFFFFFF;

struct BlocPoliceStatistique {
    std::string Nom = "arial";  // at most 35 characters
    int32_t Taille = 9;
    uint32_t Couleur = vcl::clBlack;
    vcl::TFontStyles Style = 0;
};

struct ElementGraphique {
    uint32_t Numero = 0;
    int32_t Hauteur = 0;
    int32_t Largeur = 0;
    int32_t Genre = 0;
    uint32_t Definition = 0;  // number of the definition in the store of its kind
};

struct DefinitionHistogramme {
    uint32_t Numero = 0;
    int32_t Maximum = 0;
    int32_t Pas = 0;
    std::string Legende;
    std::string SecondeLegende;
    bool ASecondeLegende = false;
    std::string TexteGraphe;
    std::string Message;
    vcl::TColor Couleur = 0;
    bool Cliquable = false;
    int32_t BarreSelectionnee = 0;
};

struct BarreHistogramme {
    uint32_t Histogramme = 0;
    uint32_t Numero = 0;
    int32_t Valeur = 0;
    int32_t ValeurEncadree = 0;
    std::string Libelle;
    vcl::TColor Couleur = kCouleurBarreDuGraphe;
};

struct BasculeHistogramme {
    uint32_t NumeroBascule = 0;
    uint32_t NombreAvant = 0;  // non-switchable definitions before it
    uint32_t Definition = 0;
    std::string Titre;
};

struct DefinitionGraphBarres {
    uint32_t Numero = 0;
    int32_t NombreLignes = 0;
    std::string Titre;  // short strings of at most 255 characters
    std::string LegendeGauche;
    std::string LegendeDroite;
};

struct LigneGraphBarres {
    uint32_t Graphe = 0;
    uint32_t Numero = 0;
    int32_t ValeurGauche = 0;
    int32_t ValeurDroite = 0;
    std::string Libelle;
    vcl::TColor CouleurGauche = 0;
    vcl::TColor CouleurDroite = 0;
};

struct BasculeGraphBarres {
    uint32_t NumeroBascule = 0;
    uint32_t Histogramme = 0;  // the histogram definition current when the bar graph was added
    uint32_t Definition = 0;
};

using ActionClicHistogramme = std::function<void(int32_t numero, vcl::TColor couleur)>;

// One drawn histogram: y-axis band, legends, silver graph area with its bars, labels and message.
class TObjetComposeHistogramme : public TVyxPanel {
public:
    explicit TObjetComposeHistogramme(QWidget* parent);
    void DisposerCadre(int32_t hauteur, int32_t largeur, const DefinitionHistogramme& definition, int32_t nombreBarres,
                       ActionClicHistogramme clic);
    void AjouterColonne(int32_t valeur, int32_t valeurEncadree, vcl::TColor couleur, const std::string& libelle, bool gras,
                        bool cliquable, bool afficherCase);
    void AjusterLargeur(int32_t largeur);
    void Vider();
    void DonneeGraphClick(vcl::TObject* sender);

    TVyxPanel* PanelOrdonnee = nullptr;
    TVyxPanel* PanelContenant = nullptr;
    TVyxPanel* PanelLegende = nullptr;
    TVyxPanel* PanelMessage = nullptr;
    TVyxPanel* PanelAbscisse = nullptr;
    TVyxPanel* PanelSup = nullptr;
    TVyxPanel* PanelGraphe = nullptr;
    TVyxPanel* PanelLegendeCarre = nullptr;
    TVyxPanel* PanelLegendeTexte = nullptr;

    // What a test reads of the drawing.
    int32_t HauteurGraphe() const { return hauteurGraphe_; }
    int32_t LargeurBarre() const { return largeurBarre_; }
    int32_t NombreGraduations() const { return int32_t(graduations_.size()); }
    const std::vector<TVyxPanel*>& Barres() const { return barres_; }
    const std::vector<TVyxPanel*>& Libelles() const { return libelles_; }
    const std::vector<TVyxPanel*>& Cases() const { return cases_; }
    const std::vector<vcl::TLabel*>& EtiquettesOrdonnee() const { return etiquettes_; }

private:
    struct Colonne {
        int32_t Valeur = 0;
        int32_t Hauteur = 0;
    };
    TVyxPanel* NouveauPanneau(QWidget* parent);
    void PlacerColonne(size_t i, int32_t& x);

    int32_t hauteurGraphe_ = 0;
    int32_t largeurBarre_ = 0;
    int32_t maximum_ = 0;
    int32_t nombreLegendes_ = 1;
    ActionClicHistogramme clic_;
    std::vector<TVyxPanel*> legendes_;
    std::vector<Colonne> colonnes_;
    std::vector<TVyxPanel*> barres_, libelles_, cases_, reperes_;
    std::vector<TVyxPanel*> graduations_, intervalles_;
    std::vector<vcl::TLabel*> etiquettes_;
    std::vector<QWidget*> crees_;  // every control made here, freed by Vider
};

// One drawn bar graph: a title, the two column captions, then one row of two percentage bars each.
class TObjetComposeGraphBarres : public TVyxPanel {
public:
    explicit TObjetComposeGraphBarres(QWidget* parent);
    void DisposerCadre(int32_t hauteur, int32_t largeur, const std::string& titre, const std::string& legendeGauche,
                       const std::string& legendeDroite, int32_t nombreLignes);
    void AjouterLigne(int32_t valeurGauche, int32_t valeurDroite, const std::string& libelle, vcl::TColor couleurGauche,
                      vcl::TColor couleurDroite);
    void AjusterLargeur(int32_t largeur);
    void Vider();

    struct Ligne {
        int32_t ValeurGauche = 0, ValeurDroite = 0;
        TVyxPanel* Rangee = nullptr;
        TVyxPanel* Espace = nullptr;
        TVyxPanel* Libelle = nullptr;
        TVyxPanel* Client = nullptr;
        std::array<TVyxPanel*, 2> Moities{};
        std::array<TVyxPanel*, 2> Barres{};
        std::array<TVyxPanel*, 2> Textes{};
    };
    const std::vector<Ligne>& Lignes() const { return lignes_; }
    TVyxPanel* PanelTitre = nullptr;
    std::array<TVyxPanel*, 2> PanelsLegendes{};

private:
    void PlacerLigne(Ligne& l) const;
    TVyxPanel* NouveauPanneau(QWidget* parent);
    int32_t largeur_ = 0;  // W - 50
    int32_t moitie_ = 0;
    TVyxPanel* client_ = nullptr;
    std::vector<Ligne> lignes_;
    std::vector<QWidget*> crees_;
};

// One drawn text zone: a white band showing its text in its font.
class TObjetComposeZoneTexte : public TVyxPanel {
public:
    explicit TObjetComposeZoneTexte(QWidget* parent);
    void DisposerCadre(int32_t hauteur, const BlocPoliceStatistique& police, const std::string& texte);
    void DefinirTexte(const std::string& texte);
};

// The scrolling host of a page; every element stacks in PanelPrincipal.
class TObjetComposeGraphique : public vcl::TScrollBox {
public:
    explicit TObjetComposeGraphique(QWidget* parent);
    TVyxPanel* PanelPrincipal = nullptr;
    TVyxPanel* PanelZoneVide = nullptr;
};

// The stores of the definitions of each kind, and the composed controls built from them.
class TObjetHistogramme : public vcl::TObject {
public:
    std::vector<DefinitionHistogramme> Definitions;
    std::vector<BarreHistogramme> Barres;  // by histogram then bar number
    std::vector<BasculeHistogramme> Bascules;
    std::array<QPointer<TObjetComposeHistogramme>, kEmplacementsObjetsStatistiques> Emplacements{};
    const DefinitionHistogramme* Definition(uint32_t numero) const;
    int32_t CompterBarres(uint32_t histogramme) const;
};

class TObjetGraphBarres : public vcl::TObject {
public:
    std::vector<DefinitionGraphBarres> Definitions;
    std::vector<LigneGraphBarres> Lignes;  // by graph then row number
    std::vector<BasculeGraphBarres> Bascules;
    std::array<QPointer<TObjetComposeGraphBarres>, kEmplacementsObjetsStatistiques> Emplacements{};
    const DefinitionGraphBarres* Definition(uint32_t numero) const;
    int32_t CompterLignes(uint32_t graphe) const;
};

class TObjetZoneTexte : public vcl::TObject {
public:
    struct Definition {
        uint32_t Numero = 0;
        std::string Texte;
        BlocPoliceStatistique Police;
    };
    std::vector<Definition> Definitions;
    std::array<QPointer<TObjetComposeZoneTexte>, kEmplacementsObjetsStatistiques> Emplacements{};
    BlocPoliceStatistique PoliceTitre{"arial", 9, vcl::clBlack, vcl::fsBold};
    BlocPoliceStatistique PoliceNormale{"arial", 9, vcl::clBlack, 0};
};

// The document of one statistics page. One is live at a time: its stores are the program-wide ones
// until it is destroyed, which frees its scroll box and every control built in it.
class TObjetGraphique : public vcl::TObject {
public:
    explicit TObjetGraphique(QWidget* hote);
    ~TObjetGraphique() override;
    TObjetGraphique(const TObjetGraphique&) = delete;
    TObjetGraphique& operator=(const TObjetGraphique&) = delete;

    // The adding calls answer false when they refuse the element: a tenth element of a kind has no
    // slot (its definition is still recorded, so its bars or rows do not go to another one).
    bool AjouterZoneTexte(const std::string& texte, const BlocPoliceStatistique* police = nullptr);
    bool AjouterHistogramme(int32_t maximum, int32_t pas, const std::string& legende, const std::string& secondeLegende,
                            const std::string& texteGraphe, const std::string& message, vcl::TColor couleur, bool cliquable,
                            int32_t barreSelectionnee);
    bool AjouterHistogrammeBasculable(int32_t maximum, int32_t pas, const std::string& legende, const std::string& secondeLegende,
                                      const std::string& texteGraphe, const std::string& message, vcl::TColor couleur,
                                      bool cliquable, const std::string& titre, bool affiche);
    void AjouterBarre(int32_t valeur, int32_t valeurEncadree, vcl::TColor couleur, const std::string& libelle);
    bool AjouterGraphBarres(int32_t nombreLignes, const std::string& titre, const std::string& legendeGauche,
                            const std::string& legendeDroite, bool affiche);
    void AjouterLigneGraphBarres(int32_t valeurGauche, int32_t valeurDroite, const std::string& libelle,
                                 vcl::TColor couleurGauche, vcl::TColor couleurDroite);
    void Construire();
    void Redimensionner(QWidget* hote);
    void Basculer(int32_t numero, vcl::TColor couleur);

    TObjetComposeGraphique* Defilement() const { return defilement_; }
    const std::vector<ElementGraphique>& Elements() const { return elements_; }
    int32_t LargeurDernierRedimensionnement() const { return largeurRedimensionnement_; }
    TObjetHistogramme& Histogrammes() { return *histogrammes_; }
    TObjetGraphBarres& GraphesBarres() { return *graphBarres_; }
    TObjetZoneTexte& ZonesTexte() { return *zonesTexte_; }

private:
    bool AjouterElement(int32_t hauteur, int32_t largeur, int32_t genre, uint32_t definition);
    void ConstruireHistogramme(TObjetComposeHistogramme& c, const ElementGraphique& e, int32_t largeur, uint32_t definition,
                               ActionClicHistogramme clic, const vcl::TColor* couleurForcee);
    void ConstruireGraphBarres(TObjetComposeGraphBarres& c, const ElementGraphique& e, int32_t largeur, uint32_t definition);
    void AjusterColonne();

    QPointer<TObjetComposeGraphique> defilement_;
    std::unique_ptr<TObjetHistogramme> histogrammes_;
    std::unique_ptr<TObjetGraphBarres> graphBarres_;
    std::unique_ptr<TObjetZoneTexte> zonesTexte_;
    std::vector<ElementGraphique> elements_;
    int32_t largeurRedimensionnement_ = 0;
    int emplacementHistogrammeBasculable_ = 0;
    int emplacementGraphBarresBasculable_ = 0;
};

// The live document and its stores (null when none).
TObjetGraphique* ObjetGraphique();
TObjetHistogramme* ObjetHistogramme();
TObjetGraphBarres* ObjetGraphBarres();
TObjetZoneTexte* ObjetZoneTexte();

} // namespace tvl
