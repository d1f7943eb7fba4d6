#include "dialogs/CatalogueListeEleves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ChoixFamille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EntreesSelection.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/TvlFamilles.h"

namespace tvl {

namespace {

constexpr uint8_t kGenreEcranEleves = 8;
constexpr uint32_t kIndexGenreOrdre = 2;

int ClasseLargeur() {
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 10);
}

std::vector<ColonneCatalogueEleves> Lignes() {
    std::vector<ColonneCatalogueEleves> v;
    TTableStockage* t = CatalogueColonnesListes;
    if (!t) return v;
    ColonnesListesSauverPosition();
    for (bool ok = StockageAllerAuPremier(t, kIndexGenreOrdre); ok; ok = StockageAllerAuSuivant(t, kIndexGenreOrdre)) {
        const LigneColonneListe& l = LigneCouranteColonnes();
        if (l.GenreListe != kGenreEcranEleves) continue;
        v.push_back({l.Nom.Texte(), l.Largeurs[size_t(ClasseLargeur() - 1)], l.Ordre, l.Drapeaux});
    }
    ColonnesListesRestaurerPosition();
    return v;
}

void Ecrire(const std::string& nom, const std::function<void(LigneColonneListe&)>& changer) {
    if (!CatalogueColonnesListes) return;
    ColonnesListesSauverPosition();
    if (ChercherColonneListe(kGenreEcranEleves, nom)) {
        changer(LigneCouranteColonnes());
        StockageModifierRecord(CatalogueColonnesListes);
    }
    ColonnesListesRestaurerPosition();
}

} // namespace

void InitialiserCatalogueListeEleves() {
    CatalogueListeEleves.Lignes = Lignes;
    CatalogueListeEleves.EcrireOrdre = [](const std::string& nom, uint32_t ordre) {
        Ecrire(nom, [ordre](LigneColonneListe& l) { l.Ordre = ordre; });
    };
    CatalogueListeEleves.Libelles = [](const std::string& nom) {
        std::pair<std::string, std::string> l;
        if (!CatalogueColonnesListes) return l;
        ColonnesListesSauverPosition();
        if (ChercherColonneListe(kGenreEcranEleves, nom))
            l = {LigneCouranteColonnes().LibelleCourt.Texte(), LigneCouranteColonnes().LibelleLong.Texte()};
        ColonnesListesRestaurerPosition();
        return l;
    };
    CatalogueListeEleves.EcrireLargeur = [](const std::string& nom, int largeur) {
        Ecrire(nom, [largeur](LigneColonneListe& l) { l.Largeurs[size_t(ClasseLargeur() - 1)] = largeur; });
    };
    // en liste déroulante pour les bulletins, sans le libellé des dates
    DialoguesListeEleves.AncrerPeriode = [](QWidget* hote, bool combo) { AfficherPanelPeriode(hote, combo ? 1 : 0, false); };
    DialoguesListeEleves.RetirerPeriode = RetirerPanelPeriode;
    DialoguesListeEleves.DisposerPeriode = [] { DisposerPanelPeriode(true, false); };
    const auto niveau = [](bool (*selectionner)(QWidget*)) {
        return [selectionner](QWidget* sur, int& ligne) {
            if (!selectionner(sur)) return false;
            const std::vector<int> lignes = LignesChoisies();
            if (lignes.empty()) return false;
            ligne = lignes.front();
            return true;
        };
    };
    DialoguesListeEleves.ChoisirNiveauASSR = niveau(SelectionnerNiveauASSR);
    DialoguesListeEleves.ChoisirNiveauB2I = niveau(SelectionnerNiveauB2I);
    AutresColonnesEleve.LibelleFamille = [] {
        std::string t;
        RecupererLibelleColonneFamille(t);
        return t;
    };
    CatalogueListeEleves.ModifierDrapeaux = [](uint8_t genre, const std::string& nom, bool activer, uint8_t masque) {
        ColonnesListesSauverPosition();
        ModifierDrapeauxColonneListe(genre, nom, activer, masque);
        ColonnesListesRestaurerPosition();
    };
    FamillesListeEleves.TitreColonne = [] {
        std::string t;
        RecupererTitreColonneFamille(t);
        return t;
    };
    FamillesListeEleves.ChoisirFamilles = [] {
        bool resultat = false;
        return ChoisirFamilles(resultat);
    };
    FamillesListeEleves.Familles = [] {
        std::vector<std::string> v;
        if (!FamillesChoixFamille.Familles) return v;
        for (uint32_t f : FamillesChoixFamille.Familles(kFamilleEleves))
            v.push_back(FamillesChoixFamille.LibelleFamille ? FamillesChoixFamille.LibelleFamille(f) : std::string());
        return v;
    };
    FamillesListeEleves.AllerAFamille = [](int rang) {
        const size_t n = FamillesChoixFamille.Familles ? FamillesChoixFamille.Familles(kFamilleEleves).size() : 0;
        if (rang < 1 || size_t(rang) > n) return false;
        FamillesAffichees[kFamilleEleves] = rang;
        return true;
    };
    FamillesListeEleves.OuvrirParametresGeneraux = [](int onglet, int page) {
        if (TextesEntreesSelection.OuvrirParametresGeneraux) TextesEntreesSelection.OuvrirParametresGeneraux(onglet, page);
    };
}

void FinaliserCatalogueListeEleves() {
    CatalogueListeEleves = {};
    DialoguesListeEleves.AncrerPeriode = nullptr;
    DialoguesListeEleves.RetirerPeriode = nullptr;
    DialoguesListeEleves.DisposerPeriode = nullptr;
    DialoguesListeEleves.ChoisirNiveauASSR = [](QWidget*, int&) { return false; };
    DialoguesListeEleves.ChoisirNiveauB2I = [](QWidget*, int&) { return false; };
    AutresColonnesEleve.LibelleFamille = nullptr;
    FamillesListeEleves = {};
}

} // namespace tvl
