#pragma once
// The settings windows of the web spaces: the establishment's and the teachers'. The composition
// screen docks one beside its grid and tells it the tab of the selected row. Each window is a stack
// of pages, one per kind of tab, under a title bar; a page shows a fixed text or hosts the option
// pages of its tab.
#include <QWidget>
#include <array>
#include <cstddef>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

void AfficherPublicationInternet(QWidget* panneau);
void MasquerPublicationInternet();
// The page of a tab (0 to 127); a number without a page changes neither page nor title.
void OngletSelectionnePublicationInternet(int onglet);

void AfficherPublicationProfesseurInternet(QWidget* panneau);
void MasquerPublicationProfesseurInternet();
void OngletSelectionnePublicationProfesseurInternet(int onglet);

// The pages of the establishment's window, in the order of their tabs.
constexpr size_t kNombrePagesPublicationInternet = 22;

class TFichePublicationInternet : public vcl::TForm {
public:
    TFichePublicationInternet();
    void OngletSelectionne(int onglet);
    // The page shown (a page of PageControl), null before the first known tab.
    TVyxPanel* PageActive() const { return active_; }

    TVyxPanel* PanelPrincipal = nullptr;
    TVyxPanel* PanelCacheOnglets = nullptr;
    TVyxPanel* PanelEspaceur = nullptr;
    TVyxPanel* PageControl = nullptr;
    // Page and panel of each row of the table of tabs.
    std::array<TVyxPanel*, kNombrePagesPublicationInternet> Pages{};
    std::array<TVyxPanel*, kNombrePagesPublicationInternet> Panels{};
    // The second panel of the guidance entry page.
    TVyxPanel* PanelTextesInformatifs = nullptr;

private:
    void PageSaisieOrientationsResize();
    TVyxPanel* active_ = nullptr;
};

class TFichePublicationProfesseurInternet : public vcl::TForm {
public:
    TFichePublicationProfesseurInternet();
    void OngletSelectionne(int onglet);
    TVyxPanel* PageActive() const { return active_; }

    TVyxPanel* PanelPrincipal = nullptr;
    TVyxPanel* PanelCacheOnglets = nullptr;
    TVyxPanel* PanelEspaceur = nullptr;
    TVyxPanel* PageControl = nullptr;
    TVyxPanel* PageGeneral = nullptr;
    TVyxPanel* PanelGeneral = nullptr;
    TVyxPanel* PageVide = nullptr;
    TVyxPanel* PanelVide = nullptr;

private:
    TVyxPanel* active_ = nullptr;
};

// The windows while they exist (docked or waiting for their release), else null.
extern TFichePublicationInternet* FichePublicationInternet;
extern TFichePublicationProfesseurInternet* FichePublicationProfesseurInternet;
extern bool PublicationInternetAffichee;
extern bool PublicationProfesseurInternetAffichee;

// Module end: both windows leave and are freed.
void FinaliserFichesPublicationInternet();

} // namespace tvl
