#pragma once
// La petite liste à cocher : une fenêtre modale à une seule liste, où l'on coche plusieurs objets d'un
// genre ou bien où l'on édite en place une courte table de référence. Elle ne sait pas ce qu'elle
// montre : l'appelant donne une routine de remplissage qui déclare les colonnes et pose les crochets ;
// les lignes viennent de la table de travail des coches (ci-dessous) ou d'une table de la base. Une
// seule instance, recréée à chaque ouverture et gardée après la fermeture pour que l'appelant la lise.
#include <QImage>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// Une ligne de la table de travail des coches.
struct LigneListeSelection {
    uint8_t Coche;
    uint8_t Modifiable; // lu seulement en mode verrouillé
    uint8_t Remplissage[2];
    uint32_t Ordre;
    int32_t NumeroRecord; // 0 : la ligne « aucun »
    ShortString<255> Libelle;
    ShortString<255> Complement;
    uint32_t Couleur;
};

constexpr uint32_t kIndexListeNumero = 1, kIndexListeOrdre = 2, kIndexListeCoche = 3;

extern TTableStockage* TableListeSelection;
extern bool CochesVerrouillees;
extern int32_t RecordListeSelectionSauve;
inline LigneListeSelection& LigneListe() { return EnregistrementCourant<LigneListeSelection>(TableListeSelection); }

void CreerTableListeSelection();
void LibererTableListeSelection();
// Ajoute une ligne ; False quand son numéro est déjà dans la table (la ligne n'est pas ajoutée).
bool AjouterLigneListeSelection(int32_t numero, uint32_t ordre, const std::string& libelle, bool coche,
                                bool modifiable = false, const std::string& complement = "", uint32_t couleur = 0);
// Vide l'ensemble et y met le numéro de chaque ligne cochée (-1 y devient 0xFFFFFFFF).
void RecupererCochesListeSelection(LongSet& ensemble);

using TProcListeCellule = std::function<bool(TVyxCustomList* liste, TListCoord cellule)>;

class TFicheListeSelection : public vcl::TForm {
public:
    explicit TFicheListeSelection(QWidget* owner = nullptr);
    ~TFicheListeSelection() override;

    vcl::TMemo* MemoCommentaire;
    TVyxPanel* PanelBtnCoche;
    vcl::TButton* BtnCocher;
    vcl::TButton* BtnDecocher;
    TVyxSortedStringList* ListeSelection;
    TVyxPanel* PanelBouton;
    vcl::TButton* BtnAnnuler;
    vcl::TButton* BtnValider;

    int32_t NombreLignes = 0;
    std::function<void(TFicheListeSelection*, vcl::TCloseAction&)> ProcValidation;
    TProcListeCellule ProcAccederAuPremier, ProcAvancer;
    std::function<bool(TVyxCustomList*)> ProcSelection;
    std::function<void(TVyxCustomList*)> ProcSuppression;
    std::function<void()> ProcSauverPointeurs, ProcRestaurerPointeurs;
    std::function<std::string(TVyxCustomList*, int col, int row)> ProcAccederInfoFantome;
    std::function<int32_t(TVyxCustomList*, const std::string&)> ProcParseur;
    uint8_t ModeCoche = 0; // 0 liste simple, 1 à cocher (Valider suit les coches), 2 à cocher, Valider libre
    // Posé par un remplissage dont les lignes se déplient : les lignes dont la liste prend la hauteur à
    // l'ouverture, à la place du nombre de lignes montrées.
    int32_t LignesHauteur = 0;
    // La coche de la fenêtre, puis les coches verte et grise du mode verrouillé.
    QImage ImageCoche, ImageCocheVerte, ImageCocheGrise;

    void FormShow();
    void FormClose(vcl::TCloseAction& action);
    void ListeSelectionSurSelection();
    // Valider suit la sélection d'une liste simple ; aussi après une sélection posée par le programme,
    // que la liste n'annonce pas.
    void ValiderSelonSelection();
    void ListeSelectionDblClick();
    void ListeSelectionKeyDown(uint16_t& key);
    void PanelBtnCochePreResize();
    void BtnCocherClick();
    void BtnDecocherClick();

protected:
    bool event(QEvent* e) override;
};

extern TFicheListeSelection* FicheListeSelection;

// Le temps d'une saisie en place dans la fenêtre, quand elle existe : Annuler cesse d'être le bouton
// d'annulation (Échap) et Valider le bouton par défaut (Entrée) ; l'un et l'autre reprennent leur
// rôle d'avant à la fin.
class TBoutonsSuspendusListeSelection {
public:
    TBoutonsSuspendusListeSelection();
    ~TBoutonsSuspendusListeSelection();
    TBoutonsSuspendusListeSelection(const TBoutonsSuspendusListeSelection&) = delete;
    TBoutonsSuspendusListeSelection& operator=(const TBoutonsSuspendusListeSelection&) = delete;

private:
    QPointer<TFicheListeSelection> fiche_;
    bool defaut_ = false;
};

// Ouvre la fenêtre : 2 sans routine de remplissage ; sinon 1 Valider, 2 Annuler, fermeture ou fin
// du programme. position : 0 au point donné, 4 au centre de l'écran.
int32_t OuvrirListeSelection(vcl::TPoint point, const std::string& titre, const std::string& commentaire,
                             std::function<void()> remplir,
                             std::function<void(TFicheListeSelection*, vcl::TCloseAction&)> validation = nullptr,
                             int position = 0);
void PreparerFicheListeSelection(const std::string& titre);
void DimensionnerFicheListeSelection(TFicheListeSelection* fiche, vcl::TPoint point, const std::string& commentaire);

// Les routines que posent les remplissages.
void DessinerCocheListeSelection(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void BasculerCocheListeSelection(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
bool AllerALaLigneListeSelection(TVyxCustomList* liste, TListCoord cellule);
bool AvancerListeSelection(TVyxCustomList* liste, TListCoord cellule);
void SauverPointeurListeSelection();
void RestaurerPointeurListeSelection();
void DessinerLibelleListeSelection(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerLibelleNormalListeSelection(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void ActualiserBoutonValiderListeSelection();

void InitialiserListeSelection();
void FinaliserListeSelection();

} // namespace tvl
