#pragma once
// The chooser of a sheet's views: the host panel where the view shown docks, the strip of toggle
// buttons that choose a view and the classes-or-groups combo of the services' views. The report-card
// and the transcript sheets are this one form; each declares its names, its buttons and what its
// clicks call.
#include <QComboBox>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

// A button of the strip: the view it chooses (its "Tag"), its icon, its hint when the base is only
// consulted and when it is entered, whether it shows, and the views that keep it down.
struct BoutonChoixVue {
    QToolButton** Bouton;
    const char* Nom;
    int Tag;
    QStyle::StandardPixmap Image;
    const char* BulleConsultation;
    const char* BulleSaisie;
    std::function<bool()> Visible;
    std::vector<int> VuesEnfoncees;
};

struct DeclarationChoixVues {
    const char* Nom;
    QWidget** Affichage;
    const char* NomAffichage;
    QWidget** Boutons;
    const char* NomBoutons;
    QWidget** ChoixClasseGroupe;
    const char* NomChoixClasseGroupe;
    QComboBox** Combo;
    const char* NomCombo;
    std::vector<BoutonChoixVue> BoutonsVues;
    // The classes' view, the groups' one the next: the combo's two items.
    int VueClasses;
    // False: outside the services' views the combo keeps the kind last chosen.
    bool ComboSurChaqueVue;
    std::function<int()> VueCourante;
    // True when the click only ended the entry in progress.
    std::function<bool()> TerminerSaisie;
    std::function<void(int vue)> Choisir;
    // After the services' button chose its view; may be empty.
    std::function<void()> ApresBoutonServices;
};

class TFicheChoixVues : public QWidget {
public:
    // The buttons' down states and the combo's index from the current view.
    void AfficherEtatBoutons();
    // Hints, visibility and placing of the buttons.
    void DisposerBoutons();
    void BtnAffichageClick(QToolButton* bouton);

protected:
    // Called by the sheet's constructor, its members named in d being there to receive the children.
    void Construire(DeclarationChoixVues d);

private:
    void ComboChange(int index);
    DeclarationChoixVues d_;
};

} // namespace tvl
