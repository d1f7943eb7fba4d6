#pragma once
// What the three screens of the notebook's recaps share (the work given, the notebook recap, the
// workload): their form (the title with the chooser's buttons, the period chooser and the weeks, the
// docked classes-or-groups list at the left, the list of rows beside it), their docking, their rows
// and the current one, their layout at the window's size class, their list's columns and row
// heights, and their list title's rule. Each screen says what it is as a descriptor and keeps its
// own cells, refresh and choices.
#include <QComboBox>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/VclListe.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// A screen's rows, those of its last build (none before the first and once it is hidden), and the
// current one, at a position of the display order (from 1, 0 none).
template <class Ligne>
class TLignesEcranRecapCdT {
public:
    const std::vector<Ligne>* Table() const { return lignes_ ? &*lignes_ : nullptr; }
    std::vector<Ligne>* Table() { return lignes_ ? &*lignes_ : nullptr; }
    void Prendre(std::vector<Ligne> lignes) {
        lignes_ = std::move(lignes);
        courante_ = 0;
    }
    void Liberer() {
        lignes_.reset();
        courante_ = 0;
    }
    uint32_t Nombre() const { return lignes_ ? uint32_t(lignes_->size()) : 0; }
    // The row at that position, null outside them.
    Ligne* A(uint32_t position) { return lignes_ && position >= 1 && position <= lignes_->size() ? &(*lignes_)[position - 1] : nullptr; }
    const Ligne* A(uint32_t position) const { return const_cast<TLignesEcranRecapCdT*>(this)->A(position); }
    bool Aller(uint32_t position) {
        if (!A(position)) return false;
        courante_ = position;
        return true;
    }
    const Ligne* CouranteOuNul() const { return A(courante_); }
    // An empty row without a current one.
    const Ligne& Courante() const {
        static const Ligne vide;
        const Ligne* l = CouranteOuNul();
        return l ? *l : vide;
    }

private:
    std::optional<std::vector<Ligne>> lignes_;
    uint32_t courante_ = 0;
};

// A screen's form as it describes itself: its names, and what it adds to the panels every screen
// has, each where the layout aligns it.
struct FormeEcranRecapCdT {
    const char* Nom;            // the form's object name
    const char* Fond;           // the docked panel's name
    const char* Contenu;        // the name of the panel of the list and its title
    const char* Liste;          // the list's name
    int LargeurLibelle;         // the screen title's width
    bool ChoixListe;            // a classes-or-groups combo above the docked list
    vcl::TColor Couleur;        // of the title, the weeks and the dates
    // The title panel's own widgets, after the screen title; the panels below the left list; the
    // list's title, in the content panel, before the list.
    std::function<void(TVyxPanel* titre)> DansTitre = nullptr;
    std::function<void(TVyxPanel* fond)> SousListeClasse = nullptr;
    std::function<void(TVyxPanel* contenu)> TitreContenu = nullptr;
};

// The form every screen has: its common panels under their common names, and the docked panel, the
// panel of the list and its title, and the list, which each screen also keeps under its own names.
class TFicheEcranRecapCdT : public vcl::TForm {
public:
    TVyxPanel* PanelTitre = nullptr;
    vcl::TLabel* LabelTitreAffichage = nullptr;
    TVyxPanel* PanelSemaines = nullptr;
    TVyxPanel* PanelDates = nullptr;
    TObjetDomaine* ObjetDomaine = nullptr;
    TVyxPanel* PanelEcart = nullptr;
    TVyxPanel* PanelListeClasse = nullptr;
    TVyxPanel* PanelChoixListe = nullptr;         // with the combo only
    QComboBox* CBChoixListeClasseGroupe = nullptr;
    TVyxPanel* PanelDetailListe = nullptr;
    TVyxPanel* Fond = nullptr;
    TVyxPanel* Contenu = nullptr;
    TVyxStringList* Liste = nullptr;

protected:
    TFicheEcranRecapCdT() = default;
    // The panels made in their order, the week selector prepared (its changes go to
    // `domaineModifie`), the title, weeks and dates coloured, the combo's two choices put in. The
    // screen's constructor calls it first, once its own members hold their first values, which the
    // form's hooks then set.
    void Batir(const FormeEcranRecapCdT& forme, std::function<void()> domaineModifie);
};

// A list column: its name and its width before the first layout.
struct ColonneEcranRecapCdT {
    const char* Nom;
    int Largeur;
};
using DessinColonneRecapCdT = std::function<void(const std::string& colonne, int col, int row, vcl::TRect& r)>;
using ValidationColonneRecapCdT = std::function<void(const std::string& colonne, int row)>;
// The list's columns, one title row, no fixed column; a row reached by the list's walk becomes the
// current one through `aller` (its position, from 1).
void DeclarerColonnesRecapCdT(TVyxStringList* l, std::initializer_list<ColonneEcranRecapCdT> colonnes, const DessinColonneRecapCdT& titre,
                              const DessinColonneRecapCdT& cellule, const ValidationColonneRecapCdT& validation = {});
void SuivreLignesRecapCdT(TVyxStringList* l, std::function<bool(uint32_t position)> aller);

// `n` rows (the list's counting mode `mode`), each as high as its lines (at least one) of the
// default row height and `ecart` more.
void PoserHauteursRecapCdT(TVyxStringList* l, uint32_t n, int mode, int ecart, const std::function<int(uint32_t position)>& lignes);
// The width the vertical scroll bar takes: its own when the rows are higher than the list.
int AscenseurRecapCdT(TVyxStringList* l);

// The window's size class (0 narrowest to 5), 4 without a window.
int ClasseTailleRecapCdT();
// The docked panel over the host, the list's font and row height, the left list (half the height
// when it shares its column with a panel below it) and the content panel side by side, this one at
// most `largeurPanel` wide and at least `minimum`.
struct PlaceEcranRecapCdT {
    int Haut = 0, LargeurPanel = 0, HauteurPanel = 0, Gauche = 0;
};
PlaceEcranRecapCdT PlacerEcranRecapCdT(const TFicheEcranRecapCdT& f, QWidget* hote, int police, int hauteurLigne, int largeurPanel, int minimum,
                                       bool listePartagee = false);

// The list's title: there is no class (group) to list, none is chosen, or the chosen one's name after
// its key and `suite`; in red when it asks for something.
struct ClesTitreRecapCdT {
    const char* AucuneClasse;
    const char* AucunGroupe;
    const char* ChoisirClasse;
    const char* ChoisirGroupe;
    const char* PourClasse;
    const char* PourGroupe;
};
struct TitreRecapCdT {
    std::string Texte;
    vcl::TColor Couleur;
};
TitreRecapCdT TitreListeRecapCdT(const ClesTitreRecapCdT& cles, bool avecLignes, bool groupes, uint32_t numero,
                                 const std::function<std::string()>& suite = {});
template <class Cible>
void PoserTitreListeRecapCdT(Cible* cible, const TitreRecapCdT& t) {
    cible->Font().SetColor(t.Couleur);
    cible->SetCaption("  " + t.Texte);
}

// What a docked screen keeps: its form, its docking, the chooser's buttons it takes into its title
// while shown, the period it sets itself.
template <class F>
struct EtatEcranRecapCdT {
    bool Affiche = false;
    F* Fiche = nullptr;
    QWidget* Boutons = nullptr;
    QWidget* ParentBoutons = nullptr;
    // set while the screen sets the period itself: the chooser's answer is not the user's
    bool EnPeriode = false;
    int RafraichissementsPeriode = 0;
};

// The chooser's buttons into the title, at its right end; back to their own parent.
void PrendreBoutonsRecapCdT(QWidget* boutons, QWidget*& parent, QWidget* titre);
void PlacerBoutonsRecapCdT(QWidget* boutons, QWidget* titre);
void RendreBoutonsRecapCdT(QWidget* boutons, QWidget* parent, QWidget* titre);

// The period chooser docked in `dates` on the recap period; its answers become the recap period
// and, unless the screen is setting it, `modifiee` runs.
void AfficherPeriodeRecapCdT(bool& enPeriode, int& rafraichissements, TVyxPanel* dates, std::function<TObjetDomaine*()> domaine,
                             std::function<void()> modifiee);

// The docking every screen has: its docked panel hidden while it moves, the host's size followed
// (`disposer`), the chooser's buttons taken into the title once shown and the screen refreshed
// (`actualiser`), its rows freed once back in the form (`liberer`).
template <class F>
TEcranAncre<F> AncreEcranRecapCdT(EtatEcranRecapCdT<F>& e, std::function<void()> actualiser, std::function<void()> disposer,
                                  std::function<void()> liberer) {
    TEcranAncre<F> a(&e.Fiche, &e.Affiche);
    a.Panneaux = {&F::Fond};
    a.Masquer = true;
    a.MasquerAuRetour = true;
    a.SuivreTailleHote = true;
    a.SurAfficher = [&e, actualiser](F& f, QWidget*, int32_t) {
        PrendreBoutonsRecapCdT(e.Boutons, e.ParentBoutons, f.PanelTitre);
        actualiser();
    };
    a.SurRendre = [liberer](F&) { liberer(); };
    a.SurRedimensionner = [disposer](F&, QWidget*) { disposer(); };
    return a;
}

} // namespace tvl
