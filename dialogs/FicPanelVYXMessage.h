#pragma once
// Le constructeur d'un panneau de message : un titre en gras, un texte replié et une liste de choix
// (cases à cocher, boutons radio ou boutons) décrite par un petit tableau, avec une barre de
// défilement quand le contenu dépasse la hauteur permise. L'appelant remet le panneau rendu à la
// boîte de message comme contrôle incorporé ; la fiche n'est jamais montrée.
#include <QRadioButton>
#include <array>
#include <string>

#include "controls/VclPanel.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

struct TypeTexteEventCheckedPourCheckBox {
    std::string Texte;
    vcl::TNotifyEvent Evenement;
    bool Coche = false;
};
struct TypeTexteEventPourBouton {
    std::string Texte;
    vcl::TNotifyEvent Evenement;
};
using DescriptionsCases = std::array<TypeTexteEventCheckedPourCheckBox, 10>;
using DescriptionsBoutons = std::array<TypeTexteEventPourBouton, 4>;

class TRadioBouton : public vcl::TControlT<QRadioButton> {
public:
    explicit TRadioBouton(QWidget* parent = nullptr) : TControlT(parent) {}
};

class TFichePanelVYXMessage : public vcl::TForm {
public:
    explicit TFichePanelVYXMessage(QWidget* owner = nullptr);

    TVyxPanel* ConteneurPanel;
    TVyxPanel* PanelTexteEtScrollBar;
    vcl::TScrollBar* ScrollBarPanel;
    TVyxPanel* PanelTexte;
    vcl::TLabel* Titre;
    vcl::TLabel* TexteMessage;
    TVyxPanel* PanelCheckBoxEtRadioBouton;
    vcl::TCheckBox* CheckBox1;
    // Les cases à cocher construites, par numéro de choix (1 à 10).
    std::array<vcl::TCheckBox*, 11> CasesACocher{};

    TVyxPanel* CreerPanelVYXMessageAvecCheckBox(const std::string& titre, const std::string& texte,
                                                const DescriptionsCases& descriptions, int nombre, bool radio, bool enBas,
                                                int hauteurMax, int hauteurMin, int largeur);
    TVyxPanel* CreerPanelVYXMessageAvecBouton(const std::string& titre, const std::string& texte,
                                              const DescriptionsBoutons& descriptions, int nombre, int hauteurMax,
                                              int hauteurMin, int largeur);
    void InitialiserListeDeBoiteACoche(int largeur, int nombre, TVyxPanel* parent, const DescriptionsCases& descriptions);
    void InitialiserListeDeRadioBouton(int largeur, int nombre, TVyxPanel* parent, const DescriptionsCases& descriptions);
    void InitialiserListeDeBouton(int largeur, int nombre, TVyxPanel* parent, const DescriptionsBoutons& descriptions);
    // Le premier composant du conteneur dont l'étiquette vaut le numéro ; nul sinon.
    static QWidget* RetournerCheckBox(QWidget* conteneur, int numero);
    void ScrollBarPanelChange();

private:
    // Étapes 1 à 4 : les largeurs, le titre, le texte et le panneau du texte ; rend sa hauteur.
    int DisposerTexte(const std::string& titre, const std::string& texte, int largeur);
    // Les hauteurs minimale et maximale, et la barre de défilement au-delà du maximum.
    void AjusterHauteur(int contenu, int hauteurMax, int hauteurMin);
    void ListeDeChoix(int largeur, int nombre, TVyxPanel* parent, const DescriptionsCases& descriptions, bool radio);
};

} // namespace tvl
