/*
 * Lists the modules of the web publication in one constant table, each with a name, an initialiser
 * or nullptr, and a finaliser, and hands it out through ModulesPublication. The order of the rows
 * is part of the behaviour: a screen that docks others comes after them. The SaisiesInfosDiverses
 * row does more than start its panel: its pair of functions also fills and empties
 * ListeSaisiesInfosDiverses, the set of links through which the modification dialog calls the news
 * list.
 */
#include "web/ModulesPublication.h"

#include "web/AgendaInternet.h"
#include "web/BufferRequetesTavelin.h"
#include "web/CompositionSite.h"
#include "web/FicheImpInternetMenus.h"
#include "web/FichePublicationInternet.h"
#include "web/InternetBulletins.h"
#include "web/InternetStyleCaractere.h"
#include "web/InternetTextesInformatifs.h"
#include "web/ListeAlimentsInternet.h"
#include "web/FicheImpInternetActualite.h"
#include "web/InternetInfosDiverses.h"
#include "web/ListeCategories.h"
#include "web/ListeInfosDiversesInternet.h"
#include "web/ListeInfosDiversesPourSaisies.h"
#include "web/ListeReponsesInternet.h"
#include "web/ModificationsInfosDiverses.h"
#include "web/ReponsesInfosDiversesInternet.h"
#include "web/ResumeReponsesInfosDiverses.h"
#include "web/SaisiesInfosDiverses.h"
#include "web/MenusInternet.h"
#include "web/PagesCochesInternet.h"
#include "web/PanneauxStatistiquesInternet.h"
#include "web/SelectionCouleurWeb.h"
#include "web/SelectionInternetNiveau.h"
#include "web/VueNet.h"

namespace tvl {

namespace {
// The news list docks the entry panel and opens the modification dialog, which reach it back here.
void InitialiserSaisiesEtListeInfosDiverses() {
    // ModifierInformationDiverse calls LigneSelectionnee and PositionnerItem without testing them
    // for null, so the links must be in place before that dialog can open.
    ListeInfosDiversesPourSaisies& l = ListeSaisiesInfosDiverses;
    l.LigneSelectionnee = ListeInfosDiversesLigneSelectionnee;
    l.PositionnerItem = ListeInfosDiversesPositionnerItem;
    l.MettreAJourLigne = ListeInfosDiversesMettreAJourLigne;
    l.SelectionnerNumero = ListeInfosDiversesSelectionnerNumero;
    l.ActualiserBoutons = ListeInfosDiversesActualiserBoutons;
    // ButtonValiderClick uses this link to rebuild the row's audience text after a new choice is
    // applied.
    l.TextePublic = InformationDiverseTextePublic;
    l.Categorie = ListeInfosDiversesCategorie;
    // Started last, so the panel finds every link already filled.
    InitialiserSaisiesInfosDiverses();
}
// The reverse of the start: the panel ends while the links still hold, and only then are they
// emptied.
void FinaliserSaisiesEtListeInfosDiverses() {
    FinaliserSaisiesInfosDiverses();
    ListeSaisiesInfosDiverses = {};
}

// Add a row after the modules it depends on. A nullptr initialiser means nothing to prepare, as
// for ModificationsInfosDiverses, whose form is created at its first opening; its finaliser
// deletes the form that was kept. An empty lambda also does nothing, but gives a pointer that is
// not null.
constexpr Module kModulesPublication[] = {
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
    {"SelectionCouleurWeb", nullptr, FinaliserSelectionCouleurWeb},
    {"InternetStyleCaractere", nullptr, FinaliserInternetStyleCaractere},
    {"InternetTextesInformatifs", nullptr, FinaliserInternetTextesInformatifs},
    {"InternetBulletins", nullptr, FinaliserInternetBulletins},
    {"PagesCochesInternet", [] {}, FinaliserPagesCochesInternet},
    {"FichesPublicationInternet", [] {}, FinaliserFichesPublicationInternet},
    // after the settings windows it docks: it leaves first
    {"CompositionSite", InitialiserCompositionSite, FinaliserCompositionSite},
    {"ListeCategoriesActualites", InitialiserListeCategoriesActualites, FinaliserListeCategoriesActualites},
    {"ListeAlimentsInternet", nullptr, FinaliserListeAlimentsInternet},
    {"ListeReponsesInternet", nullptr, FinaliserListeReponsesInternet},
    {"ModificationsInfosDiverses", nullptr, FinaliserModificationsInfosDiverses},
    {"ReponsesInfosDiversesInternet", nullptr, FinaliserReponsesInfosDiversesInternet},
    {"ResumeReponsesInfosDiverses", nullptr, FinaliserResumeReponsesInfosDiverses},
    {"SaisiesInfosDiverses", InitialiserSaisiesEtListeInfosDiverses, FinaliserSaisiesEtListeInfosDiverses},
    // after the panels it docks: it leaves first
    {"ListeInfosDiversesInternet", InitialiserListeInfosDiversesInternet, FinaliserListeInfosDiversesInternet},
    {"InternetInfosDiverses", InitialiserInternetInfosDiverses, FinaliserInternetInfosDiverses},
    {"ImpInternetActualite", InitialiserImpInternetActualite, FinaliserImpInternetActualite},
    {"MenusInternet", InitialiserMenusInternet, FinaliserMenusInternet},
    {"ImpInternetMenus", InitialiserImpInternetMenus, FinaliserImpInternetMenus},
    {"AgendaInternet", InitialiserAgendaInternet, FinaliserAgendaInternet},
    {"PanneauxStatistiquesInternet", InitialiserPanneauxStatistiquesInternet, FinaliserPanneauxStatistiquesInternet},
    // after the screens its pages dock: it leaves first
    {"VueNet", InitialiserVueNet, FinaliserVueNet},
};
} // namespace

// The table has static storage, so a list that refers to it stays valid until the program ends.
ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
