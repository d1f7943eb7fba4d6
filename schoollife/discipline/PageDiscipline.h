#pragma once
// A discipline page: the panel of the view shown and its bar of buttons, which the shown view borrows
// into its title. The punishments and sanctions pages are two descriptors of it; what each keeps of
// its own is which view is current, which buttons a user sees and what a click opens.
#include <array>
#include <span>
#include <string>

#include "controls/EcranAncre.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "schoollife/discipline/BarreBoutonsPage.h"

namespace tvl {

template <int N>
struct FormePageDiscipline {
    const char* NomFiche;
    const char* NomPanneauVues;
    const char* NomPanneauBoutons;
    std::array<BoutonBarrePage, N> Boutons; // entry 0 shows nothing and has no button
    bool (*Montre)(int vue);                // the button stands in the bar for this user
    int (*Courante)();
    void (*Choisir)(int vue);
};

template <int N>
class TFichePageDiscipline : public vcl::TForm {
public:
    explicit TFichePageDiscipline(const FormePageDiscipline<N>& forme) : TForm(nullptr), forme_(forme) {
        setObjectName(forme.NomFiche);
        PanelVues = vcl::Child<TVyxPanel>(this, forme.NomPanneauVues);
        PanelVues->SetBevelOuter(TBevelCut::bvNone);
        PanelBoutons = vcl::Child<TVyxPanel>(this, forme.NomPanneauBoutons);
        PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
        for (int v = 1; v < N; ++v) {
            TVyxSpeedButton* b = CreerBoutonBarrePage(PanelBoutons, forme.Boutons[size_t(v)], v);
            b->OnClick = [this, b](vcl::TObject*) { BtnAfficherClick(b); };
            Boutons[size_t(v)] = b;
        }
    }

    void FormCreate() {
        PanelVues->Hide();
        PanelBoutons->Hide();
        for (int v = 1; v < N; ++v) HabillerBoutonBarrePage(Boutons[size_t(v)], forme_.Boutons[size_t(v)]);
        MontrerBoutons();
    }
    void BtnAfficherClick(TVyxSpeedButton* bouton) {
        bouton->SetDown(true);
        // The click only ended the entry typed in place: the buttons show the view still there.
        if (TerminerSaisieEnCours(false)) {
            PoserBoutons(forme_.Courante());
            return;
        }
        forme_.Choisir(int(bouton->Tag));
    }
    void PoserBoutons(int enfonce) {
        for (int v = 1; v < N; ++v) Boutons[size_t(v)]->SetDown(v == enfonce);
    }
    void MontrerBoutons() { DisposerBoutonsBarrePage(PanelBoutons, std::span(Boutons).subspan(1), forme_.Montre); }
    // The views' panel fills the host, the bar at its top right when at home.
    void PlacerPanneaux(const QWidget* hote) {
        if (!hote) return;
        PanelVues->SetBounds(0, 0, hote->width(), hote->height());
        PlacerBarrePage(PanelBoutons, hote);
    }

    TVyxPanel* PanelVues = nullptr;
    TVyxPanel* PanelBoutons = nullptr;
    std::array<TVyxSpeedButton*, N> Boutons{};

private:
    const FormePageDiscipline<N>& forme_;
};

// The page docked in its host: the panels it lends, and the bar lent to the title of the view shown.
template <class F>
struct EcranPageDiscipline {
    F* Fiche = nullptr;
    TEcranAncre<F> Ecran;

    bool Creee() const { return Ecran.Affichee() && Fiche; }

    // Docks like every discipline page; `poser` opens the first view, `retirer` closes the shown one
    // and `disposer` lays the page out again.
    void Construire(void (*poser)(), void (*retirer)(), void (*disposer)()) {
        Ecran = TEcranAncre<F>(&Fiche);
        Ecran.Panneaux = {&F::PanelVues, &F::PanelBoutons};
        Ecran.Masquer = true;
        Ecran.MasquerAuRetour = true;
        Ecran.MontrerAuRetour = true;
        Ecran.SuivreTailleHote = true;
        Ecran.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
        Ecran.SurPoser = [this, poser](F& f, QWidget*, int32_t) {
            f.MontrerBoutons();
            f.PlacerPanneaux(Ecran.Hote());
            poser();
        };
        Ecran.SurAfficher = [disposer](F&, QWidget*, int32_t) { disposer(); };
        Ecran.SurRetirer = [retirer](F&) { retirer(); };
        Ecran.SurRedimensionner = [disposer](F&, QWidget*) { disposer(); };
    }
    void PlacerPanneaux() {
        if (Fiche) Fiche->PlacerPanneaux(Ecran.Hote());
    }
    QWidget* BoutonsPret() { return Creee() ? Fiche->PanelBoutons : nullptr; }
    void Emprunter(QWidget* titre) {
        if (TVyxPanel* boutons = Creee() ? Fiche->PanelBoutons : nullptr; boutons && titre) EmprunterBarrePage(boutons, titre);
    }
    void Rendre() {
        if (!Fiche) return;
        TVyxPanel* boutons = Fiche->PanelBoutons;
        QWidget* chez = Ecran.Affichee() && Ecran.Hote() ? Ecran.Hote() : static_cast<QWidget*>(Fiche);
        if (!RendreBarrePage(boutons, chez)) return;
        PlacerPanneaux();
        if (Ecran.Affichee()) boutons->Show();
    }
    QWidget* Bouton(int vue) { return Creee() && vue >= 1 && size_t(vue) < Fiche->Boutons.size() ? Fiche->Boutons[size_t(vue)] : nullptr; }
    QWidget* PanneauVues() { return Creee() ? Fiche->PanelVues : nullptr; }
};

} // namespace tvl
