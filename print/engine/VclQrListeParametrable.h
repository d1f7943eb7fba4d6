#pragma once
// La liste paramétrable des impressions de listes : sous le panneau de réglages, une liste d'une
// ligne montre les colonnes imprimées, que l'utilisateur réordonne à la souris et dont il règle la
// largeur, affichée et saisie en millimètres. Un bandeau montre la largeur de la zone imprimée et
// un trait rouge la fin de la page : une colonne qui commence au-delà n'est pas imprimée, la
// dernière imprimée est coupée au trait. Le panneau ne garde rien : colonnes, ordre et largeurs
// vivent dans la liste, et le gestionnaire de colonnes de l'impression les enregistre.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"

namespace tvl {

// Ce que la liste paramétrable et le panneau de réglages disent au gestionnaire de colonnes d'une
// impression de liste.
class IGestionnaireColonnes {
public:
    virtual ~IGestionnaireColonnes() = default;
    // La liste a changé : ses rangs et largeurs passent dans le catalogue.
    virtual void ActualiserInfosColonnes() = 0;
    // Le sélecteur de colonnes se remplit de nouveau depuis le catalogue.
    virtual void RemplirSelection() = 0;
    virtual void TrierColonnes(int32_t valeur) = 0;
    // Bouton de descente du sélecteur : colonne passe sous autre.
    virtual void DescendreColonne(uint32_t colonne, uint32_t autre) = 0;
    // Bouton de montée du sélecteur : colonne passe au-dessus d'autre.
    virtual void MonterColonne(uint32_t colonne, uint32_t autre) = 0;
    // Le contenu du sélecteur a changé : il passe dans le catalogue et dans la liste.
    virtual void AppliquerColonnes() = 0;
    virtual bool EstColonneDeplacable(uint32_t colonne) = 0;
};

// L'étendue d'une cellule de titre fusionnée : rangs imprimés des colonnes, lignes de titre.
struct TEtendueGroupe {
    int32_t PremiereColonne = 0, DerniereColonne = 0;
    int32_t PremiereLigne = 0, DerniereLigne = 0;
};

class TQRVCLListeParametrable : public TVyxCustomPanel {
public:
    explicit TQRVCLListeParametrable(QWidget* parent = nullptr);
    ~TQRVCLListeParametrable() override;

    // ---- Propriétés publiées ----
    vcl::TColor CouleurTexteZoneImprimee() const { return couleurTexteZone_; }
    void SetCouleurTexteZoneImprimee(vcl::TColor c);
    vcl::TColor CouleurBandeListe() const { return couleurBande_; }
    void SetCouleurBandeListe(vcl::TColor c);
    vcl::TColor CouleurSeparation() const { return couleurSeparation_; }
    void SetCouleurSeparation(vcl::TColor c);
    double RapportPositionHorsZone() const { return rapport_; }
    // Pris quand 0 < valeur <= 1.
    void SetRapportPositionHorsZone(double v);
    int32_t NombreLignesTitre() const { return lignesTitre_; }
    void SetNombreLignesTitre(int32_t n);
    int32_t NombreTris() const;
    void SetNombreTris(int32_t n);
    int32_t HauteurLigneListe() const;
    void SetHauteurLigneListe(int32_t h);
    std::function<void(QObject*, int32_t de, int32_t vers)> SurColonneDeplacee;
    std::function<void(QObject*)> SurTailleColonneChangee;
    std::function<void(QObject*, int32_t valeur)> SurTrierColonnes;
    std::function<void(QObject*)> SurDefinirColonne;
    std::function<void(QObject*, int32_t colonne, int32_t ligne, std::string& texte)> SurAccederInfoFantome;
    std::function<void(QObject*)> ActualiserPointeurInfosColonne;

    int32_t LargeurZoneMm = 0;
    int32_t LargeurZonePixels = 0;
    int32_t LargeurUtile = 0;
    vcl::TColor CouleurHorsZone = 0xFEC1FF;
    std::string TexteZone;
    std::string TexteMm;
    // Le gestionnaire qui tient lieu des événements non posés ; non possédé.
    IGestionnaireColonnes* Gestionnaire = nullptr;

    // ---- Ce que les impressions lisent en définissant les colonnes de la bande ----
    // Les colonnes se font à leurs textes à l'impression (TQRVCLReport::AjusterColonnesAuTexte) : toutes
    // les colonnes montrées vont à la page, chacune à sa largeur, et c'est la page qui décide de ce qui
    // n'y tient pas.
    bool ToutesColonnesALaPage = false;
    int32_t NombreColonnesImprimees() const;
    // i compté à partir de 1.
    void DonnerCodeColonne(int32_t i, std::string& code) const;
    // En dixièmes de millimètre.
    double DonnerLargeurColonne(int32_t i) const;
    bool EstColonneImprimee(const std::string& nom) const;
    int32_t RangColonneImprimee(const std::string& nom) const;
    void DefinirGroupeTitre(const std::string& nom, int32_t groupe, int32_t ligneTitre);
    int32_t DonnerEtendueGroupe(const std::string& nom, int32_t ligneTitre, TEtendueGroupe& etendue) const;
    void DefinirLargeurZone(int32_t mm);

    // Les routines que l'impression donne à la liste pour ses colonnes (par son gestionnaire).
    void DessinerTitreColonne(TVyxCustomList* liste, int32_t colonne, int32_t ligne, vcl::TRect& rect);
    void SaisirLargeurColonne(TVyxCustomList* liste, int32_t colonne, int32_t ligne, bool& accepte, bool& fin);

    int32_t ListeEnMm(int32_t pixels) const;
    int32_t MmEnListe(int32_t mm) const;

    // La création de la fenêtre : libellés traduits, puis SurDefinirColonne.
    void CreerFenetre();
    void TraduireLibelles();

    // Les contrôles, nommés pour les essais.
    TVyxPanel* PanneauClient = nullptr;
    TVyxPanel* PanneauInterieur = nullptr;
    TVyxPanel* BandeauZone = nullptr;
    vcl::TLabel* LibelleZone = nullptr;
    vcl::TLabel* LibelleHorsZone = nullptr;
    TVyxSortedStringList* Liste = nullptr;
    TVyxPanel* BandeauAide = nullptr;
    vcl::TLabel* AideHaut = nullptr;
    vcl::TLabel* AideBas = nullptr;
    TVyxPanel* Separation = nullptr;

    void Resize() override;
    // La disposition suit aussi un panneau encore caché.
    void SetBounds(int l, int t, int w, int h) override;

private:
    void Disposer();
    void AfficherZone();
    void GarderLargeursMm(int32_t ancienMm);
    void Actualiser();
    void AvantDefilement(TListCoord ancien, TListCoord nouveau);
    void PlacerBandeau(int32_t decalage);
    // L'abscisse du trait de séparation dans la liste intérieure.
    int32_t AbscisseSeparation() const;
    int32_t LargeurAffichee(int32_t i) const;
    int32_t NombreAffichees() const;
    int32_t Groupe(int32_t ligne, const std::string& nom) const;

    vcl::TColor couleurTexteZone_ = vcl::clWhite;
    vcl::TColor couleurBande_ = vcl::clBtnShadow;
    vcl::TColor couleurSeparation_ = vcl::clRed;
    double rapport_ = 0.8;
    int32_t lignesTitre_ = 1;
    int32_t decalageBandeau_ = 0;
    std::map<std::string, int32_t> groupes_;
};

} // namespace tvl
