#pragma once
// L'écran des utilisateurs et des groupes : à gauche deux listes où chaque groupe est suivi de ses
// utilisateurs, celle des groupes d'administration et de modification et, dessous, celle des
// groupes de consultation, dont les utilisateurs ouvrent la base sans pouvoir la modifier. On y crée
// un utilisateur (code, nom, mot de passe saisis dans les cellules), un groupe (son nom), on déplace
// un utilisateur vers un autre groupe en glissant sa ligne, et on supprime en la lâchant hors des
// listes. À droite, les droits du groupe
// choisi. Chaque changement va aussitôt à la base des utilisateurs puis au fichier des profils.
#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>

#include "admin/users/PanelAutorisations.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// La liste des groupes : le lâcher d'une ligne glissée lève l'événement de suppression où que
// soit le pointeur (l'écran regarde lui-même où il est), et le clic dans la première colonne de
// la ligne d'un groupe y ouvre la saisie d'un nouvel utilisateur.
class TListeGroupesAdministration : public TVyxStringList {
public:
    using TVyxStringList::TVyxStringList;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    // La saisie d'une cellule comme après un double-clic, chaîne comprise.
    void Modifier(int col, int row);
    // Ouvre la saisie d'une cellule comme la liste le fait, marques comprises.
    void Editer(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    // Le dernier point connu du pointeur, en coordonnées de la liste, et s'il y est.
    vcl::TPoint DernierPoint{0, 0};
    bool PointDansListe() const;
    // Vrai pendant l'événement de suppression levé par un lâcher (faux pour la touche Suppr).
    bool LacherEnCours = false;
    // Le clic relâché sans glisser (colonne, ligne de la grille).
    std::function<void(int col, int row)> SurClicRelache;
};

class TFicheAdministrationUtilisateurs : public vcl::TForm {
public:
    explicit TFicheAdministrationUtilisateurs(QWidget* owner = nullptr);
    ~TFicheAdministrationUtilisateurs() override;

    TVyxPanel* PanelAdministrationUtilisateurs;
    TVyxPanel* PanelGroupes;
    TVyxPanel* PanelGroupesModif;
    TVyxPanel* PanelTitreModif;
    TVyxSpeedButton* BtnGroupesModif;
    TListeGroupesAdministration* ListeGroupesModif;
    TVyxPanel* PanelGroupesConsult;
    TVyxPanel* PanelTitreConsult;
    TVyxSpeedButton* BtnGroupesConsult;
    TListeGroupesAdministration* ListeGroupesConsult;
    TPanelAutorisations* PanelAutorisations;
    TVyxPanel* PanelBoutons;
    TVyxSpeedButton* BtnFermer;

    // La copie de la ligne choisie (numéros d'enregistrement de la base des utilisateurs).
    SelectionAutorisations Selection;
    bool NouvelUtilisateurEnAttente = false;
    bool NouveauGroupeEnAttente = false;

    // La ligne de données (1 = la première) d'un groupe ou d'un utilisateur dans la liste qui le
    // montre, 0 sans elle ; et cette liste.
    int LigneDuGroupe(uint32_t numeroGroupe) const;
    int LigneDeUtilisateur(uint32_t numeroUtilisateur) const;
    TListeGroupesAdministration* ListeDuGroupe(uint32_t numeroGroupe) const;
    TListeGroupesAdministration* ListeDeUtilisateur(uint32_t numeroUtilisateur) const;
    // La liste d'un Tag : 1 les groupes d'administration et de modification, 2 ceux de consultation.
    TListeGroupesAdministration* Liste(int tag) const;
    void BtnCreerGroupesClick();
    // Un groupe créé dans la liste de ce Tag, de sa nature, puis la saisie de son nom.
    void CreerGroupe(int tag);
    void Disposer();

    // Les cellules et leurs saisies (la ligne est celle de la grille).
    void EditerCodeUtilisateur(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void EditerNom(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void EditerMotDePasse(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);

private:
    void DeclarerColonnesGroupesModif(TListeGroupesAdministration* l);
    void PreparerListe(TListeGroupesAdministration* l);
    TListeGroupesAdministration* ListeSousPoint(const QPoint& global, int& ligne) const;
    void Reconstruire();
    void Actualiser();
    void GererSelection(int tag);
    void SelectionnerLigne(TListeGroupesAdministration* l, int ligne);
    void ViderSelection();
    void SelectionnerUtilisateurCourant(uint32_t numero);
    void SelectionnerGroupeCourant(uint32_t numero);
    void SurSuppressionListe(int tag);
    void DeplacerUtilisateur(uint32_t groupeCible);
    void SupprimerLigneChoisie();
    // Chaque appel à la base des utilisateurs se fait fiche désactivée ; un changement fait part
    // au fichier des profils.
    bool Sync(const std::function<bool()>& operation, bool enregistrerToujours = false);
};

// Ouvre l'écran, après le mot de passe du superviseur sauf quand sansConnexion ; faux quand la
// connexion est refusée.
bool OuvrirAdministrationUtilisateurs(bool sansConnexion);
TFicheAdministrationUtilisateurs* FicheAdministrationUtilisateurs();

void InitialiserAdministrationUtilisateurs();
void FinaliserAdministrationUtilisateurs();

} // namespace tvl
