/*
 * Walks teaching services, calling a printout's routine on each, and draws the block of a
 * service's three averages. The two resource walks rebuild the shared temporary list for one class
 * or group at a time and copy its service numbers before the first call. The walk over selected
 * rows reads that list as it stands, so it must still be the one the chooser's row numbers refer
 * to. Progress goes to the waiting window's gauge: first the total, then the step reached.
 */
#include "marks/impressions/ParcoursServicesImpression.h"

#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/Jauge.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/engine/VclQrBande.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// The classes' index sorting active, then extracted classes first, then by name; the groups' name
// index. The default record (empty name) is the first of each.
constexpr uint32_t kIndexClassesActives = 3;
constexpr uint32_t kIndexGroupesNom = 2;

TJauge* JaugeAttente() { return PatienterImp ? PatienterImp->Jauge : nullptr; }

void JaugeArrivee(uint32_t n) {
    if (TJauge* j = JaugeAttente()) j->SetArrive(n);
}

void JaugeProgres(uint32_t i) {
    if (TJauge* j = JaugeAttente()) {
        j->SetProgress(i);
        j->repaint();
    }
}

TTableStockage* TableRessources(uint8_t genre) {
    return genre == kParcoursClasses ? UniteClasses().Table() : UniteGroupes().Table();
}

// The services the temporary list names, in its order; read before any call, so that a routine
// that rebuilds the list changes nothing to the walk.
std::vector<uint32_t> ServicesDeLaListe() {
    std::vector<uint32_t> services;
    for (const LigneService& l : ListeServices().Lignes) services.push_back(l.Service);
    return services;
}

// Makes each service current again just before its call, so the routine may move the services
// cursor. A number whose record is gone is passed over. The cursor is not put back here: the
// caller must hold a TPositionSauvee on the table.
void AppelerSurServices(const std::vector<uint32_t>& services, const RoutineServiceImpression& routine, uint32_t donnee) {
    TTableStockage* t = UniteServices().Table();
    for (uint32_t s : services) {
        if (!StockageAllerAuRecord(t, s)) continue;
        routine(s, donnee);
    }
}

// One class or group: the list rebuilt for it alone, in the order the chooser shows.
void ParcourirUneRessource(uint8_t genre, uint32_t ressource, const RoutineServiceImpression& routine, uint32_t donnee) {
    // Taken before the rebuild, so that the cursor returns to where it stood whatever the build,
    // the sort or the routine did to it. The list itself is not restored and stays that of this
    // resource.
    TPositionSauvee services(UniteServices().Table());
    ConstruireListeServices(genre, {ressource}, true, 0);
    TrierListeServices("", "");
    AppelerSurServices(ServicesDeLaListe(), routine, donnee);
}

// The active classes (or groups) other than the default one, in index order.
std::vector<uint32_t> RessourcesActives(uint8_t genre) {
    std::vector<uint32_t> ressources;
    TTableStockage* t = TableRessources(genre);
    if (!t) return ressources;
    TPositionSauvee garde(t);
    if (genre == kParcoursClasses) {
        // Position 1 of this index holds the default class, hence p + 1: with 3 active classes,
        // positions 2, 3 and 4 are read.
        const uint32_t n = NombreClassesActives();
        for (uint32_t p = 1; p <= n; ++p)
            if (StockageAllerALaPosition(t, kIndexClassesActives, p + 1)) ressources.push_back(StockageNumeroRecordCourant(t));
        return ressources;
    }
    // The groups have no activity: the named ones, by name (the unnamed one sorts first).
    const uint32_t n = GroupesCompter();
    // The count bounds the groups kept, not the positions read, since an unnamed group uses up a
    // position. With n = 2 and one unnamed group before A and B, position 1 is skipped, 2 and 3
    // are kept and the loop stops; it also stops when the index runs out.
    for (uint32_t p = 1; ressources.size() < n && StockageAllerALaPosition(t, kIndexGroupesNom, p); ++p)
        if (!GroupeSansNom()) ressources.push_back(StockageNumeroRecordCourant(t));
    return ressources;
}

// Guards the public walks: SelectionRessources is indexed with the kind, and TableRessources would
// take any unknown kind for groups.
bool GenreConnu(uint8_t genre) { return genre == kParcoursClasses || genre == kParcoursGroupes; }

struct CleLibelle {
    const char *Long, *Moyen, *Court;
};
// The order general, lowest, highest must match the array of values in DessinerBlocMoyennes, which
// uses one index for both.
constexpr CleLibelle kLibellesMoyennes[3] = {
    {"EcnAffBulletinClientMoyenneGenerale", "EcnAffBulletinClientMoyGen", "EcnAffBulletinClientMGen"},
    {"EcnAffBulletinClientMoyennePlusBasse", "EcnAffBulletinClientMoyBas", "EcnAffBulletinClientMBas"},
    {"EcnAffBulletinClientMoyennePlusHaute", "EcnAffBulletinClientMoyHaut", "EcnAffBulletinClientMHaut"},
};

} // namespace

uint32_t NombreClassesActives() { return UniteClasses().Table() ? ClassesCompterActivesParIndex() : 0; }

void ParcourirServicesSelectionnes(const TVyxSortedStringList& liste, const RoutineServiceImpression& routine,
                                   uint32_t donnee) {
    const int n = liste.NombreLignesSelectionnees();
    JaugeArrivee(uint32_t(n > 0 ? n : 0));
    TTableStockage* t = UniteServices().Table();
    if (!t) return;
    TPositionSauvee garde(t);
    for (int i = 1; i <= n; ++i) {
        const int ligne = liste.LigneSelectionnee(i);
        const auto& lignes = ListeServices().Lignes;
        // Row numbers start at 1. The list is read again on each turn, so if the routine shortened
        // it, rows now outside are skipped rather than read past the end.
        if (ligne < 1 || size_t(ligne) > lignes.size()) continue;
        const uint32_t service = lignes[size_t(ligne) - 1].Service;
        if (StockageAllerAuRecord(t, service)) routine(service, donnee);
        JaugeProgres(uint32_t(i));
    }
}

void ParcourirServicesRessourcesSelectionnees(uint8_t genre, const RoutineServiceImpression& routine, uint32_t donnee) {
    if (!GenreConnu(genre)) return;
    const LongSet& selection = SelectionRessources[genre].Ensemble();
    std::vector<uint32_t> ressources;
    // The selection is copied first (its elements are numbered from 1), so a routine that changes
    // it does not affect the walk.
    for (uint32_t k = 1; k <= selection.Nombre; ++k) ressources.push_back(selection[k]);
    JaugeArrivee(uint32_t(ressources.size()));
    for (size_t k = 0; k < ressources.size(); ++k) {
        ParcourirUneRessource(genre, ressources[k], routine, donnee);
        JaugeProgres(uint32_t(k + 1));
    }
}

void ParcourirServicesToutesRessources(uint8_t genre, const RoutineServiceImpression& routine, uint32_t donnee) {
    if (!GenreConnu(genre)) return;
    const std::vector<uint32_t> ressources = RessourcesActives(genre);
    JaugeArrivee(uint32_t(ressources.size()));
    TTableStockage* t = TableRessources(genre);
    if (!t) return;
    TPositionSauvee garde(t);
    for (size_t k = 0; k < ressources.size(); ++k) {
        // the routine finds the class (or group) it prints current, as when the screen shows it
        StockageAllerAuRecord(t, ressources[k]);
        ParcourirUneRessource(genre, ressources[k], routine, donnee);
        JaugeProgres(uint32_t(k + 1));
    }
}

uint32_t CompterServicesToutesRessources(uint8_t genre) {
    if (!GenreConnu(genre) || !UniteServices().Table()) return 0;
    TPositionSauvee services(UniteServices().Table());
    const std::vector<uint32_t> ressources = RessourcesActives(genre);
    ConstruireListeServices(genre, ressources, !ProfesseurIndividuelConnecte(), 0);
    return uint32_t(ListeServices().Lignes.size());
}

std::string LibelleBlocMoyennes(vcl::TCanvas& canvas, const vcl::TRect& boite, int rang) {
    const CleLibelle& c = kLibellesMoyennes[rang < 0 ? 0 : rang > 2 ? 2 : rang];
    for (const char* cle : {c.Long, c.Moyen}) {
        // The text is translated afresh for each key because TronquerTexte shortens it in place; a
        // true result means it was cut, and the next key is tried.
        std::string texte = TraduireCle(cle);
        if (!TQRVCLBande::TronquerTexte(texte, canvas, boite, ".", 0)) return texte;
    }
    std::string texte = TraduireCle(c.Court);
    TQRVCLBande::TronquerTexte(texte, canvas, boite, ".", 0);
    return texte;
}

void DessinerBlocMoyennes(TQRVCLBande& bande, int32_t ligne, vcl::TCanvas& canvas, vcl::TRect& rect,
                          const std::string& moyenneGenerale, const std::string& moyenneBasse,
                          const std::string& moyenneHaute) {
    bande.CalculerPositionLignes(rect, ligne, ligne + 1);
    bande.CalculerPositionColonnes(rect, 1, bande.RecupereNombreColonnes());
    const int32_t h = rect.Height(), w = rect.Width();
    const int32_t w9 = canvas.TextWidth("99,99");
    const int32_t wi = 2 * canvas.TextWidth("i");
    // Room taken by one value: its box (w9 + wi) and a gap of wi before the next label. With w =
    // 800, w9 = 40 and wi = 10, d is 60 and each label gets (800 - 180) / 5 = 124, so the block
    // ends 542 from the left.
    const int32_t d = 2 * wi + w9;
    rect.Top += h / 5;
    rect.Bottom -= h / 5;
    const std::string* valeurs[3] = {&moyenneGenerale, &moyenneBasse, &moyenneHaute};
    const uint8_t tous = bcGauche | bcBas | bcDroite | bcHaut;
    const int32_t largeurLibelle = (w - 3 * d) / 5;
    vcl::TRect valeur = rect;
    for (int k = 0; k < 3; ++k) {
        vcl::TRect libelle = rect;
        if (k > 0) libelle.Left = valeur.Left + d;
        libelle.Right = libelle.Left + largeurLibelle;
        // Bold is set before the label is chosen, because LibelleBlocMoyennes fits the text on
        // this canvas.
        bande.DefinirPoliceCellule(canvas, vcl::clBlack, vcl::fsBold);
        const std::string texte = LibelleBlocMoyennes(canvas, libelle, k);
        bande.RemplirFondCellule(canvas, libelle, vcl::clSilver, true);
        bande.EcrireTexteCellule(canvas, libelle, texte, vcl::DT_VCENTER, false, "");
        TQRVCLBande::TracerBordsCellule(canvas, libelle, tous, vcl::clBlack);

        valeur = libelle;
        valeur.Left = libelle.Right;
        valeur.Right = valeur.Left + w9 + wi;
        bande.DefinirPoliceCellule(canvas, vcl::clBlack, 0);
        bande.RemplirFondCellule(canvas, valeur, vcl::clWhite, true);
        bande.EcrireTexteCellule(canvas, valeur, *valeurs[k], vcl::DT_CENTER | vcl::DT_VCENTER, false, "");
        TQRVCLBande::TracerBordsCellule(canvas, valeur, tous, vcl::clBlack);
    }
    rect = valeur;
}

} // namespace tvl
