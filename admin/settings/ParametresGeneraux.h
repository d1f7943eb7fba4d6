#pragma once
// La fenêtre des paramètres : neuf onglets, chacun accueillant le panneau d'une fiche d'onglet que
// son ouvreur construit et que son fermeur reprend. Il n'y a pas d'annulation : chaque contrôle
// écrit aussitôt ; fermer un onglet ou la fenêtre n'applique que ce qui doit être recalculé.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "platform/vcl/Forms.h"

class QStackedWidget;

namespace tvl {

// Les numéros des onglets, ceux que passent les appelants.
enum OngletParametres : int {
    opEtablissement = 0,
    opGeneraux = 1,
    opPreferences = 2,
    opAbsences = 3,
    opSanctions = 4,
    opOrientations = 5,
    opInternet = 6,
    opAnneeScolaire = 7,
    opFamilles = 8,
};

// L'ouvreur et le fermeur d'un onglet. L'ouvreur construit la fiche de l'onglet dans l'hôte, sur la
// sous-page donnée, et rend ce que l'appelant de la fenêtre reçoit (l'onglet des paramètres
// généraux seul s'en sert). Le fermeur peut être appelé à tout moment, autant de fois qu'on veut ;
// sans fiche il ne touche pas aux données de l'onglet. Un onglet sans ouvreur n'est montré ni dans la
// fenêtre ni dans le menu.
struct TOngletParametresFiche {
    std::function<int32_t(QWidget* hote, int32_t sousPage)> Ouvrir;
    std::function<void()> Fermer;
    // Demandé avant de quitter l'onglet ou de fermer la fenêtre : faux garde l'onglet ouvert, sur
    // ce qu'il a montré à corriger. Sans lui, on sort toujours.
    std::function<bool()> PeutFermer = {};
};
// Termine la saisie des dates en cours de l'onglet de l'année scolaire, s'il est ouvert ; la fenêtre
// l'appelle en se fermant (écrite avec l'onglet, admin/settings/AnneeScolaire.cpp).
void TerminerSaisieAnneeScolaire();

// Remplis par le module de chaque onglet ; lus à chaque ouverture et à chaque fermeture.
extern std::array<TOngletParametresFiche, kNombreOngletsParametres> OngletsParametres;
// False pour un numéro hors de 0..8.
bool EnregistrerOngletParametres(int onglet, TOngletParametresFiche fiche);

// L'ordre des onglets de gauche à droite, et celui des fermeurs à la fermeture.
inline constexpr std::array<int, kNombreOngletsParametres> kOrdreOngletsParametres{
    opEtablissement, opAnneeScolaire, opGeneraux, opPreferences, opAbsences, opSanctions, opOrientations, opInternet, opFamilles};
inline constexpr std::array<int, kNombreOngletsParametres> kOrdreFermeursParametres{
    opAbsences, opEtablissement, opGeneraux, opPreferences, opOrientations, opInternet, opSanctions, opAnneeScolaire, opFamilles};

class TFicheParamGeneraux : public vcl::TForm {
public:
    explicit TFicheParamGeneraux(QWidget* owner = nullptr);

    // La barre des onglets dans l'ordre de l'affichage ; les pages et leurs hôtes par numéro.
    TBarreOngletsVeto* Onglets;
    QStackedWidget* Pile;
    std::array<QWidget*, kNombreOngletsParametres> Pages{};
    std::array<QWidget*, kNombreOngletsParametres> Hotes{};
    TVyxSpeedButton* BtnFermer;
    // La première date de l'année telle qu'à la création de la fenêtre.
    double PremiereDateCreation = 0;

    // Le numéro d'onglet d'une place de la barre, et inversement.
    static int OngletDeLaPlace(int place);
    static int PlaceDeLOnglet(int onglet);
    // La page de ce numéro devient active, sans événement de changement.
    void MontrerOnglet(int onglet);
    bool OngletVisible(int onglet) const;

private:
    bool ChangementPermis(int place);
    void OngletChange(int place);
};

extern TFicheParamGeneraux* FicheParamGeneraux;
// L'onglet courant (0..8), écrit à l'ouverture et à chaque changement d'onglet.
extern int OngletParametresCourant;

// Ouvre la fenêtre sur un onglet et une sous-page, de façon modale ; rend ce qu'a rendu l'ouvreur
// de l'onglet des paramètres généraux quand c'est lui, sinon 0.
int32_t OuvrirParametresGeneraux(int onglet, int32_t sousPage);
// La page de ce numéro (le bit de poids fort ignoré) devient active ; les autres numéros ne font rien.
void SelectionnerOngletParametres(int onglet);
// Les neuf fermeurs dans leur ordre.
void FermerOngletsParametres();
// Chaque onglet qui le demande accepte d'être quitté (PeutFermer).
bool OngletsParametresPeuventFermer();

// Le port des écrans et le menu des paramètres.
void InitialiserParametresGeneraux();
void FinaliserParametresGeneraux();

} // namespace tvl
